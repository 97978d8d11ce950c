// Printing: the off-screen picture of a section, named in its bottom
// margin, stretched over the printable area of a page; Print Entire Map
// prints every section made so far, each on a page of its own.

#include "maps/cartolin_doc.h"
#include "maps/cartolin_view.h"
#include "maps/dib_support.h"
#include "maps/main_frame.h"
#include "platform/core/failure_report.h"
#include "platform/core/message_box.h"
#include "platform/ui/print.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const char* SectionName(int section) {
    static const char* const kNames[kSectionCount] = {"NorthWest", "North",  "NorthEast",
                                                      "West",      "Center", "East",
                                                      "SouthWest", "South",  "SouthEast"};
    return section >= 0 && section < kSectionCount ? kNames[section] : "";
}

// The printed part of the picture: the map with its margins and the name.
const CRect kPrintedArea(0, 0, 790, 1070);

// "1, 2 and 3"
CString Listed(const std::vector<int>& numbers) {
    CString text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += i + 1 == numbers.size() ? " and " : ", ";
        CString number;
        number.Format("%d", numbers[i]);
        text += number;
    }
    return text;
}

// "row 1, columns 1, 2 and 3; row 4, column 2" for cells in ascending order.
CString CellsNamed(const std::vector<int>& cells) {
    CString text;
    for (std::size_t i = 0; i < cells.size();) {
        const int row = cells[i] / CCartolinDoc::kColumns;
        std::vector<int> columns;
        for (; i < cells.size() && cells[i] / CCartolinDoc::kColumns == row; ++i)
            columns.push_back(cells[i] % CCartolinDoc::kColumns + 1);
        CString named;
        named.Format("row %d, %s ", row + 1, columns.size() == 1 ? "column" : "columns");
        text += (text.IsEmpty() ? "" : "; ") + named + Listed(columns);
    }
    return text;
}

} // namespace

// Each file, with what befell it, and the cells that lack it.
CString CCartolinView::CellsWithoutPictureText(const std::map<int, MissingPicture>& cells,
                                               int section) {
    std::vector<std::pair<CString, std::vector<int>>> files;
    for (const auto& [cell, missing] : cells) {
        const CString said = missing.file + " " + missing.failure;
        auto same = std::find_if(files.begin(), files.end(),
                                 [&said](const auto& entry) { return entry.first == said; });
        if (same == files.end())
            same = files.insert(files.end(), {said, {}});
        same->second.push_back(cell);
    }
    CString text;
    text.Format("%d %s of the %s section %s no picture: ", static_cast<int>(cells.size()),
                cells.size() == 1 ? "cell" : "cells", SectionName(section),
                cells.size() == 1 ? "has" : "have");
    for (std::size_t i = 0; i < files.size(); ++i)
        text += (i ? "; " : "") + files[i].first + " (" + CellsNamed(files[i].second) + ")";
    return text;
}

CString CCartolinView::LackingCellsText() {
    CString text;
    if (m_bRenderCancelled)
        text += " its drawing was cancelled at a cell without its picture.";
    if (!m_cellsWithoutPicture.empty()) {
        CCartolinDoc* document = GetDocument();
        text += " " +
                CellsWithoutPictureText(m_cellsWithoutPicture,
                                        document ? document->CurrentSection() : m_nSection) +
                ".";
    }
    return text;
}

BOOL CCartolinView::OnPreparePrinting(CPrintInfo* info) {
    if (!m_bNewShell && m_nBitsPerPixel > 8 &&
        AfxMessageBox("Printing the map with resolution greater than 256 colors may take several "
                      "minutes.  To improve printing performance, run Cartolin.exe with 256 "
                      "colors.    Press OK to continue print job or press Cancel to stop print "
                      "job.",
                      MB_OKCANCEL) == IDCANCEL) {
        m_bPrintAll = 0;
        return FALSE;
    }
    // A section prints on one page; the whole map on a page per made
    // section, which the job's device takes a range of.
    if (!m_bPrintAll)
        info->SetMaxPage(1);
    if (!DoPreparePrinting(info)) {
        // A cancelled Print Entire Map does not carry over to the next print.
        m_bPrintAll = 0;
        return FALSE;
    }
    return TRUE;
}

void CCartolinView::WriteSectionName(int section) {
    m_dcMem.SetBkMode(TRANSPARENT);
    m_dcMem.TextOut(350, 1030, SectionName(section));
}

bool CCartolinView::MakePrintPicture(CDC* dc) {
    if (m_hPrintDIB)
        GlobalFree(m_hPrintDIB);
    // 24 bits: paper shows the colours the screen does (a custom tile of
    // 24 bits whole, not through the map's 256-colour palette).
    m_hPrintDIB = BitmapToDIB(&m_bmpMem, BI_RGB, 24, m_pPalette);
    if (m_hPrintDIB)
        return true;
    // The picture is the page: without it the job stops rather than print
    // an empty page as if all went well.
    vyx::ReportFailure(
        "The map could not be printed: there was not enough memory to make its picture.");
    dc->AbortDoc();
    return false;
}

bool CCartolinView::PictureLacksCells(CDC* dc) {
    const CString lacking = LackingCellsText();
    if (lacking.IsEmpty())
        return false;
    vyx::ReportFailure("The map could not be printed:" + lacking);
    dc->AbortDoc();
    return true;
}

void CCartolinView::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
    // A picture a cancelled drawing left unfinished, or drew without some
    // cells' pictures, before this job is drawn again, its files read
    // again; pictures already asked about and still missing are drawn
    // without a word. A map printed before it was ever shown (the print
    // switch prints without showing it) is drawn first, in the tiles' own
    // colours. A page holds the whole section.
    WholePictureReadAgain();
    if (!m_pPalette)
        BuildViewPalette();
    // Paper gets the picture whole or not at all: a drawing cancelled for
    // this job ends it at once, the whole map's too, and a section's
    // cells without their picture end a section's print. The preview
    // shows the picture as it is.
    if (!info->m_bPreview && m_bRenderCancelled && PictureLacksCells(dc))
        return;
    if (m_bPrintPrepared || m_bPrintAll)
        return;
    m_bPrintPrepared = 1;
    if (CMainFrame* frame = MainFrame())
        m_nSection = frame->m_wndComboBar.m_wndSectionBox.GetCurSel();
    if (!info->m_bPreview && PictureLacksCells(dc))
        return;
    WriteSectionName(m_nSection);
    MakePrintPicture(dc);
}

void CCartolinView::OnPrint(CDC* dc, CPrintInfo* info) {
    if (m_bPrintAll)
        PrintAllSections(dc, info);
    else
        PrintSectionPage(dc, info);
}

void CCartolinView::OnEndPrinting(CDC*, CPrintInfo*) {
    m_bPrintPrepared = 0;
    if (m_hPrintDIB)
        GlobalFree(m_hPrintDIB);
    m_hPrintDIB = nullptr;
}

void CCartolinView::PrintSectionPage(CDC* dc, CPrintInfo*) {
    dc->SetMapMode(MM_LOENGLISH);
    // The printable area in the page's logical units (y pointing up).
    CRect area(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
    dc->DPtoLP(&area);
    if (m_hPrintDIB)
        PaintDIB(dc, FALSE, CRect(0, 0, area.right, area.bottom), m_hPrintDIB, nullptr,
                 kPrintedArea, m_pPalette);
}

void CCartolinView::PrintAllSections(CDC* dc, CPrintInfo* info) {
    CCartolinDoc* document = GetDocument();
    if (!document)
        return;
    // A page that cannot be started ends the sections; the job's loop
    // ends the job and says so.
    const bool started = dc->StartDoc("Map") > 0;
    for (int i = 0; started && i < kSectionCount; ++i) {
        if (!document->m_bSectionMade[i])
            continue;
        document->SelectSection(i);
        RenderSection();
        if (!info->m_bPreview && PictureLacksCells(dc))
            break;
        WriteSectionName(i);
        if (!MakePrintPicture(dc) || dc->StartPage() <= 0)
            break;
        PrintSectionPage(dc, info);
        dc->EndPage();
    }
    if (started && dc->IsInDoc() && !dc->PageFailed())
        dc->EndDoc();
    if (CMainFrame* frame = MainFrame())
        m_nSection = frame->m_wndComboBar.m_wndSectionBox.GetCurSel();
    SwitchSection(m_nSection);
    m_bPrintAll = 0;
}

void CCartolinView::OnPrintEntireMap() {
    m_bPrintAll = 1;
    OnFilePrint(FALSE);
    // Whatever ended the job, the flag does not carry over.
    m_bPrintAll = 0;
}
