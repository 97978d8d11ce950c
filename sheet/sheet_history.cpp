// Sections 80 to 99: the character's history over up to twenty pages, and
// the portrait framed at the top right of the first history page.

#include "platform/core/file.h"
#include "platform/core/line_breaker.h"
#include "platform/core/paths.h"
#include "platform/ui/dib.h"
#include "platform/ui/print.h"
#include "records/program_folders.h"
#include "sheet/character_sheet.h"

namespace {
// History beyond the twentieth page is not printed, even though WrapHistory may cut more pieces
// than that.
constexpr int kHistoryPages = 20;
} // namespace

// Cuts the history into one string per page, which DrawHistoryPage prints by number. Nothing is
// drawn: m_nCurrentLine just serves to count the lines down a trial page.
void CCharacterSheet::WrapHistory() {
    m_historyLines.RemoveAll();
    SelectSheetFont(&m_fonts.pageNumber);
    SetSheetTextColor(SheetColor(kValue));
    // These columns must match those of the first history page, or the text would wrap differently
    // there. The first page stops at 5.0 to leave room for the portrait.
    SetColumns(1.0, 5.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0);
    CString text = m_record.GetHistory();
    text.Trim();
    const int left = m_nColumns[0];
    int right = m_nColumns[1];
    int piece = 0;
    m_nCurrentLine = 0;
    LinesDown(3);

    // A page's string is created when its first line arrives, so text that ends exactly at a
    // page's end leaves no empty page behind.
    const auto append = [&](const CString& line) {
        while (m_historyLines.GetSize() <= piece)
            m_historyLines.Add(CString());
        m_historyLines[piece] += line;
    };
    const auto pageTest = [&] {
        // Positions fall down the page; a piece ends once fewer than about five lines remain. The
        // width then grows to 7.0 for the following pages.
        if (static_cast<long long>(m_nCurrentLine) <=
            static_cast<long long>(PageBottom()) + 5LL * m_nLineHeight) {
            ++piece;
            right = m_nColumns[7];
            m_nCurrentLine = 0;
            LinesDown(3);
        }
    };
    // A page's piece is broken again where it prints, as wide as here.
    vyx::ForEachLine(
        text, [&](const CString& line) { return TextWidth(line) < right - left; },
        [&](const vyx::BrokenLine& line) {
            // Just the text's own line breaks are stored; the wrapping breaks are made again by
            // WrapText.
            append(line.endsWithLineBreak ? line.text + "\r\n" : line.text);
            LinesDown(1);
            pageTest();
        });
}

// Pages count from 1, so page n prints entry n - 1. WrapHistory must have run before.
void CCharacterSheet::DrawHistoryPage(int n) {
    if (m_historyLines.GetSize() < n || n > kHistoryPages)
        return;
    CString piece = m_historyLines[n - 1];
    piece.Trim();
    CString portrait = m_record.GetPortraitFile();
    portrait.Trim();
    if (piece.IsEmpty() && portrait.IsEmpty()) {
        // Nothing to print: the document ends on this page.
        m_pInfo->SetMaxPage(m_pInfo->m_nCurPage);
        return;
    }
    if (!StartsPage())
        return;
    SelectSheetFont(&m_fonts.arial12Bold);
    SetSheetTextColor(SheetColor(kTitle1));
    CString heading;
    if (n == 1) {
        if (!portrait.IsEmpty())
            DrawPortrait(portrait, 0.5f);
        SetColumns(1.0, 5.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0);
        heading = "Character History:";
    } else {
        SetColumns(1.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0);
        heading = "Character History Continued:";
    }
    TextHere(m_nColumns[0], heading);
    LinesDown(2);
    SelectSheetFont(&m_fonts.pageNumber);
    SetSheetTextColor(SheetColor(kValue));
    // The piece was cut to fit the page: the measuring pass need not wrap it.
    if (m_pOutputDC)
        WrapText(piece, m_nColumns[0], m_nColumns[1]);
    // The last piece ends the document: with 3 pieces that is page 3, with 25 it is page 20.
    if (n == std::min(m_historyLines.GetSize(), kHistoryPages))
        m_pInfo->SetMaxPage(m_pInfo->m_nCurPage);
}

void CCharacterSheet::DrawPortrait(CString file, float top) {
    CDC* dc = m_pOutputDC;
    if (!dc)
        return;
    // A portrait moved with its character keeps only its name: look for it
    // in the CD folder's portraits.
    if (!vyx::FileExists(file))
        file = vyx::CdromFolder() + "\\Portrait\\" + vyx::BaseName(file);
    // The portrait is laid out in device pixels. Each way out from here must restore MM_TWIPS,
    // which the text printed afterwards relies on.
    dc->SetMapMode(MM_TEXT);
    CDibPainter painter;
    CFile picture;
    HDIB dib = nullptr;
    if (picture.Open(file, CFile::modeRead | CFile::shareDenyWrite)) {
        dib = painter.ReadDIBFile(picture);
        picture.Close();
    }
    CPalette palette;
    // The DIB's memory belongs to this method, so it is freed on this path as well as at the end.
    if (!dib || !painter.CreateDIBPalette(dib, &palette, FALSE)) {
        if (dib)
            GlobalFree(dib);
        dc->SetMapMode(MM_TWIPS);
        return;
    }
    CPalette* oldPalette = dc->SelectPalette(&palette, TRUE);
    dc->RealizePalette();
    const int width = dc->GetDeviceCaps(HORZRES);
    const int px = dc->GetDeviceCaps(LOGPIXELSX), py = dc->GetDeviceCaps(LOGPIXELSY);
    CRect frame;
    // A square of 2.5 inches, half an inch from the right edge. At 600 dots per inch and a width
    // of 4800 it runs from 3000 to 4500.
    frame.left = width - static_cast<int>(2.5 * px) - px / 2;
    frame.right = width - px / 2;
    frame.top = static_cast<int>(top * py);
    frame.bottom = frame.top + static_cast<int>(2.5 * py);
    CPen pen(PS_SOLID, 15, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&pen);
    dc->MoveTo(frame.left, frame.top);
    dc->LineTo(frame.right, frame.top);
    dc->LineTo(frame.right, frame.bottom);
    dc->LineTo(frame.left, frame.bottom);
    dc->LineTo(frame.left, frame.top);
    // The pen must leave the device context before its destructor deletes it; the same holds for
    // the palette below.
    dc->SelectObject(oldPen);
    // The lock is needed just to read the picture's size; the whole picture is then painted into
    // the frame.
    const void* header = GlobalLock(dib);
    CRect source(0, 0, CDibPainter::DIBWidth(header), CDibPainter::DIBHeight(header));
    GlobalUnlock(dib);
    painter.m_noStretch = 0;
    painter.PaintDIB(dc, &frame, dib, &source, &palette);
    dc->SelectPalette(oldPalette, TRUE);
    GlobalFree(dib);
    dc->SetMapMode(MM_TWIPS);
}
