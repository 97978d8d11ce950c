#include "npc/npc_print_view.h"

#include "platform/ui/dc.h"
#include "platform/ui/print.h"
#include "records/char_record.h"

namespace {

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
    m_pDocument = nullptr;
}

void CNPCPrintView::DoPrint() {
    OnFilePrint();
}

BOOL CNPCPrintView::OnPreparePrinting(CPrintInfo* info) {
    return DoPreparePrinting(info);
}

void CNPCPrintView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    dc->SetMapMode(MM_TWIPS);
    CView::OnPrepareDC(dc, info);
    if (info)
        info->m_bContinuePrinting = m_bMorePages;
}

void CNPCPrintView::OnDraw(CDC*) {}

void CNPCPrintView::UseFont(CFont& font) {
    if (!m_pDC)
        return;
    m_pDC->SelectObject(&font);
    m_pDC->GetTextMetrics(&m_tm);
    m_nLineHeight = m_tm.tmHeight + m_tm.tmExternalLeading;
    m_nCharWidth = m_tm.tmAveCharWidth;
}

void CNPCPrintView::DrawTextAt(int x, int y, const CString& text) {
    if (m_pDC)
        m_pDC->TextOut(x, y, text);
}

void CNPCPrintView::OnPrint(CDC* dc, CPrintInfo* info) {
    m_pDC = dc;
    m_pInfo = info;
    m_nLineHeight = 0;
    m_nCharWidth = 0;
    m_nY = 0;
    const double columns[8] = {1.0, 3.5, 4.5, 7.0, 7.0, 7.0, 7.0, 7.0};
    for (int i = 0; i < 8; ++i)
        m_nCol[i] = static_cast<int>(columns[i] * 1440);

    UseFont(m_fontTitle);
    m_nY -= m_nLineHeight;
    const CString title = "Non-Player Characters";
    const CRect& area = info->m_rectDraw;
    const int width = dc->GetTextExtent(title).cx;
    DrawTextAt(area.left + (area.right - area.left - width) / 2, m_nY, title);
    m_nY -= 2 * m_nLineHeight;
    UseFont(m_fontText);

    // One line per character for now: its name. A character that no
    // longer fits starts the next page.
    const int count = static_cast<int>(m_pRecords.size());
    for (int i = m_nFirstRecord; i < count; ++i) {
        if (area.bottom >= m_nY - m_nLineHeight && i > m_nFirstRecord) {
            m_bMorePages = 1;
            m_nFirstRecord = i;
            return;
        }
        DrawTextAt(m_nCol[0], m_nY, m_pRecords[static_cast<std::size_t>(i)]->GetName());
        m_nY -= m_nLineHeight;
    }
    m_bMorePages = 0;
}
