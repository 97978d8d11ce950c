/*
 * Prints a list of character records as framed blocks over as many pages as they need. For each
 * page OnPrepareDC tells the print loop whether to go on, and OnPrint draws from the first record
 * not yet printed. OnPrint runs each block twice through PrintBlock, once to measure and once to
 * draw, with m_nY as the shared pen position. The next record and the more-pages flag carry over
 * from page to page, so pages must be printed in order and one view serves one print job.
 */
#include "npc/npc_print_view.h"

#include "platform/core/line_breaker.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"
#include "records/char_record.h"

#include <algorithm>

namespace {

// A negative height asks for a character height without internal leading. In twips -240 is 12
// points and -200 is 10.
void MakeFont(CFont& font, int height, int weight) {
    font.CreateFont(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_ROMAN,
                    "TimesNewRoman");
}

} // namespace

CNPCPrintView::CNPCPrintView(const std::vector<const CCharRecord*>& records) : m_pRecords(records) {
    MakeFont(m_fontTitle, -240, FW_BOLD);
    MakeFont(m_fontName, -200, FW_BOLD);
    MakeFont(m_fontText, -200, FW_NORMAL);
    // The print job bears the document's title.
    m_doc.SetTitle(kDocumentTitle);
    m_pDocument = &m_doc;
}

CNPCPrintView::~CNPCPrintView() {
    // m_doc is destroyed before the base class destructor runs, so the base must not find a
    // pointer to it.
    m_pDocument = nullptr;
}

BOOL CNPCPrintView::DoPrint() {
    return OnFilePrint();
}

void CNPCPrintView::SetCatalogue(std::shared_ptr<const npc::INPCCatalogue> catalogue) {
    m_catalogue = std::move(catalogue);
}

BOOL CNPCPrintView::OnPreparePrinting(CPrintInfo* info) {
    return DoPreparePrinting(info);
}

void CNPCPrintView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    dc->SetMapMode(MM_TWIPS);
    CView::OnPrepareDC(dc, info);
    // Set after the base call so that this value stands. The flag starts at 1, which lets the
    // first page print.
    if (info)
        info->m_bContinuePrinting = m_bMorePages;
}

void CNPCPrintView::OnDraw(CDC*) {}

// --- text drawing ---

void CNPCPrintView::UseFont(CFont& font) {
    // Measuring selects on the page's device too, so that it breaks lines
    // and moves down as drawing does.
    CDC* dc = m_pDC ? m_pDC : m_pMeasureDC;
    if (!dc)
        return;
    dc->SelectObject(&font);
    dc->GetTextMetrics(&m_tm);
    m_nLineHeight = m_tm.tmHeight + m_tm.tmExternalLeading;
    m_nCharWidth = m_tm.tmAveCharWidth;
}

void CNPCPrintView::DrawTextAt(int x, int y, const CString& text) {
    if (m_pDC)
        m_pDC->TextOut(x, y, text);
}

void CNPCPrintView::SetColumns(double c0, double c1, double c2, double c3, double c4, double c5,
                               double c6, double c7) {
    const double inches[8] = {c0, c1, c2, c3, c4, c5, c6, c7};
    for (int i = 0; i < 8; ++i)
        m_nCol[i] = static_cast<int>(inches[i] * 1440);
}

void CNPCPrintView::DrawPair(int x1, const CString& text1, int x2, const CString& text2) {
    DrawTextAt(x1, m_nY, text1);
    DrawTextAt(x2, m_nY, text2);
}

void CNPCPrintView::DrawLabelValue(int x1, const CString& label, int x2, int value) {
    if (value == -99)
        return;
    m_strWork.Format("%d", value);
    DrawPair(x1, label, x2, m_strWork);
}

void CNPCPrintView::DrawLines(const CString& text, int left, int right, const char* separator) {
    const int width = right - left;
    // The comparison is strict: a line exactly as wide as the column does not fit.
    auto fits = [&](const CString& line) {
        // Without the page's device (never on the print loop) a line takes any word.
        return !m_pMeasureDC || m_pMeasureDC->GetTextExtent(line).cx < width;
    };
    for (const vyx::BrokenLine& line : vyx::BreakLines(text, fits, separator)) {
        DrawTextAt(left, m_nY, line.text);
        m_nY -= m_nLineHeight;
    }
}

void CNPCPrintView::DrawWrappedList(const CString& text, int left, int right) {
    DrawLines(text, left, right, ", ");
}

// --- pages ---

void CNPCPrintView::OnPrint(CDC* dc, CPrintInfo* info) {
    m_pDC = dc;
    m_pMeasureDC = dc;
    m_pInfo = info;
    m_nLineHeight = 0;
    m_nCharWidth = 0;
    m_nY = 0;
    m_strWork.Empty();
    SetColumns(1.0, 3.5, 4.5, 7.0, 7.0, 7.0, 7.0, 7.0);

    UseFont(m_fontTitle);
    m_nY -= m_nLineHeight;
    const CString title = "Non-Player Characters";
    const CRect& area = info->m_rectDraw;
    const int width = dc->GetTextExtent(title).cx;
    DrawTextAt(area.left + (area.right - area.left - width) / 2, m_nY, title);
    m_nY -= 2 * m_nLineHeight;
    UseFont(m_fontText);

    const int count = static_cast<int>(m_pRecords.size());
    const int pageFirst = m_nFirstRecord;
    for (int i = m_nFirstRecord; i < count; ++i) {
        const CCharRecord& record = *m_pRecords[static_cast<std::size_t>(i)];
        const int top = m_nY;
        // With m_pDC null DrawTextAt draws nothing, yet m_nY still moves down, so the pass yields
        // the block's height.
        m_pDC = nullptr;
        PrintBlock(record);
        m_pDC = dc;
        // Downwards is negative: with a bottom of -14400, a block ending at -14000 fits and one
        // ending at -14400 does not.
        const bool fits = area.bottom < m_nY;
        // The first block of a page is never put off, or it would move on to a new page forever.
        if (!fits && i > pageFirst) {
            m_bMorePages = 1;
            m_nFirstRecord = i;
            return;
        }
        m_nY = top;
        PrintBlock(record);
        const int left = m_nCol[0] - 432, right = m_nCol[7] + 576;
        const int frameTop = top + m_nLineHeight, frameBottom = m_nY - m_nLineHeight;
        dc->MoveTo(left, frameTop);
        dc->LineTo(right, frameTop);
        dc->LineTo(right, frameBottom);
        dc->LineTo(left, frameBottom);
        dc->LineTo(left, frameTop);
        // Leaves one line height between frames: with a height of 230 and m_nY at -5000, this
        // frame ends at -5230, the next starts at -5460 and its text at -5690.
        m_nY -= 3 * m_nLineHeight;
        if (!fits && i + 1 < count) {
            // Taller than an empty page: drawn here, cut at the bottom.
            m_bMorePages = 1;
            m_nFirstRecord = i + 1;
            return;
        }
    }
    // Reached when the last record is drawn, even if cut, or when the list is empty, which prints
    // a page with the title alone.
    m_bMorePages = 0;
}
