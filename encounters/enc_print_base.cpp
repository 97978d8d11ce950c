/*
 * Prints without a visible window: DoPrint starts the framework's print run, which calls back into
 * the overrides here for the dialog, the page range and the mapping mode. The drawing helpers work
 * on m_pDC and m_pInfo and draw nothing while those are null. SetColumns and UseFont must come
 * before DrawFrame, which builds on the columns and the measured line height.
 */
#include "encounters/enc_print_base.h"

#include "platform/core/line_breaker.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"

namespace {

constexpr int kFrameLeftMargin = 432;  // 0.3 inch
constexpr int kFrameRightMargin = 576; // 0.4 inch

// Heights are in twips, 20 to a point, so -240 is 12 points; the minus sign asks for character
// height rather than cell height.
void MakeFont(CFont& font, int height, int weight) {
    font.CreateFont(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_ROMAN,
                    "TimesNewRoman");
}

} // namespace

CEncounterPrintBase::CEncounterPrintBase(const char* documentTitle) {
    MakeFont(m_fontTitle, -240, FW_BOLD);
    MakeFont(m_fontBold, -200, FW_BOLD);
    MakeFont(m_fontNormal, -200, FW_NORMAL);
    m_doc.SetTitle(documentTitle);
    m_pDocument = &m_doc;
}

// m_doc is destroyed before the CView base destructor runs, which would otherwise still reach the
// document through m_pDocument.
CEncounterPrintBase::~CEncounterPrintBase() {
    // The embedded document does not list this view among its views.
    m_pDocument = nullptr;
    m_pDC = nullptr;
    m_pInfo = nullptr;
}

BOOL CEncounterPrintBase::DoPrint() {
    return OnFilePrint();
}

BOOL CEncounterPrintBase::OnPreparePrinting(CPrintInfo* info) {
    // Must be set before DoPreparePrinting, which brings up the dialog.
    info->m_pPD->m_pd.Flags |= PD_NOPAGENUMS;
    return DoPreparePrinting(info);
}

void CEncounterPrintBase::OnBeginPrinting(CDC*, CPrintInfo* info) {
    info->m_pPD->m_pd.Flags &= ~PD_PAGENUMS;
}

void CEncounterPrintBase::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    dc->SetMapMode(MM_TWIPS);
    CView::OnPrepareDC(dc, info);
}

void CEncounterPrintBase::OnDraw(CDC*) {}

void CEncounterPrintBase::PrintText(int x, int y, const CString& text) {
    if (m_pDC && !text.IsEmpty())
        m_pDC->TextOut(x, y, text);
}

void CEncounterPrintBase::SetColumns(const double (&inches)[8]) {
    for (int i = 0; i < 8; ++i)
        m_nCol[i] = static_cast<int>(inches[i] * 1440);
}

void CEncounterPrintBase::UseFont(CFont& font) {
    if (!m_pDC)
        return;
    m_pDC->SelectObject(&font);
    m_pFont = &font;
    TEXTMETRIC metrics{};
    m_pDC->GetTextMetrics(&metrics);
    m_nLineHeight = metrics.tmHeight + metrics.tmExternalLeading;
}

int CEncounterPrintBase::TextWidth(const CString& text) const {
    return m_pDC ? m_pDC->GetTextExtent(text).cx : 0;
}

// The width test is strict: at a width of 3000, text measuring 3000 is broken and 2999 fits.
std::vector<CString> CEncounterPrintBase::LinesWithin(const CString& text, int width) const {
    CString trimmed = text;
    std::vector<CString> lines;
    for (vyx::BrokenLine& line : vyx::BreakLines(
             trimmed.Trim(), [&](const CString& part) { return TextWidth(part) < width; }))
        lines.push_back(std::move(line.text));
    return lines;
}

void CEncounterPrintBase::PrintCentred(const CString& title) {
    PrintCentredAt(m_nY, title);
}

void CEncounterPrintBase::PrintCentredAt(int y, const CString& title) {
    if (!m_pInfo)
        return;
    const CRect& area = m_pInfo->m_rectDraw;
    // An area from 0 to 11520 and a title 1520 wide give x = 5000.
    PrintText(area.left + (area.right - area.left - TextWidth(title)) / 2, y, title);
}

void CEncounterPrintBase::DrawFrame(int top, int bottom) {
    if (!m_pDC)
        return;
    const int left = m_nCol[0] - kFrameLeftMargin;
    const int right = m_nCol[7] + kFrameRightMargin;
    // In MM_TWIPS y grows upwards, so adding a line height moves the top edge up and subtracting
    // one moves the bottom edge down.
    const int lineTop = top + m_nLineHeight;
    const int lineBottom = bottom - m_nLineHeight;
    m_pDC->MoveTo(left, lineTop);
    m_pDC->LineTo(right, lineTop);
    m_pDC->LineTo(right, lineBottom);
    m_pDC->LineTo(left, lineBottom);
    m_pDC->LineTo(left, lineTop);
}
