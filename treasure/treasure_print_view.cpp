/*
 * Lays out the treasure result in twips and breaks it into pages itself. DoPrint hands over to the
 * framework, which comes back through OnPrepareDC and OnPrint, and OnPrint walks the coins,
 * values, art, gems and magic items once. The text helpers share m_pDC, the columns, the line
 * height and m_y, which starts at 0 and falls as the text goes down the page. CheckPageBreak
 * frames and ends a full page, and the first text sent through TextOutAt starts the next.
 */
#include "treasure/treasure_print_view.h"

#include "platform/core/line_breaker.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"

namespace {

// Heights are in twips, 20 to the point, so 240 gives 12 point and 200 gives 10. The minus asks
// for character height, not cell height.
void MakeFont(CFont& font, int height, int weight, BYTE family, const char* face) {
    font.CreateFont(-height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, family, face);
}

} // namespace

CTreasurePrintView::CTreasurePrintView(const CStringArray& magicItems,
                                       const CStringArray& artObjects, const CStringArray& gems,
                                       int copper, int silver, int gold, int platinum, int artValue,
                                       int gemValue, int magicXP)
    : m_pMagicItems(&magicItems), m_pArtObjects(&artObjects), m_pGems(&gems), m_copper(copper),
      m_silver(silver), m_gold(gold), m_platinum(platinum), m_artValue(artValue),
      m_gemValue(gemValue), m_magicXP(magicXP) {
    MakeFont(m_fontTitle, 240, FW_BOLD, FF_ROMAN, "TimesNewRoman");
    MakeFont(m_fontBody, 200, FW_NORMAL, FF_ROMAN, "TimesNewRoman");
    MakeFont(m_fontHeading, 200, FW_BOLD, FF_ROMAN, "TimesNewRoman");
    MakeFont(m_fontFixed, 200, FW_NORMAL, FF_MODERN | FIXED_PITCH, "Courier New");
    // The print job bears the document's title.
    m_doc.SetTitle(kDocumentTitle);
    m_pDocument = &m_doc;
}

CTreasurePrintView::~CTreasurePrintView() {
    // m_doc is a member and is destroyed before the base class destructor runs, so the pointer to
    // it is cleared first.
    m_pDocument = nullptr;
}

BOOL CTreasurePrintView::DoPrint() {
    return OnFilePrint();
}

BOOL CTreasurePrintView::OnPreparePrinting(CPrintInfo* info) {
    return DoPreparePrinting(info);
}

void CTreasurePrintView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    dc->SetMapMode(MM_TWIPS);
    CView::OnPrepareDC(dc, info);
    // Set after the base call so that this view's flag has the last word. It is 1 until OnPrint
    // has run and 0 afterwards, so the framework does not ask for another page.
    if (info)
        info->m_bContinuePrinting = m_bContinuePrinting;
}

void CTreasurePrintView::OnDraw(CDC*) {}

CString CTreasurePrintView::FormatThousands(int value) {
    const std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: 1234567 gets one before index
        // 1 (six left) and one before index 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return CString(((value < 0 ? "-" : "") + text).c_str());
}

void CTreasurePrintView::SetColumns(const double (&inches)[8]) {
    for (int i = 0; i < 8; ++i)
        m_columns[i] = static_cast<int>(inches[i] * 1440);
}

// The helpers move down by m_lineHeight, so a font selected without this method would be spaced by
// the previous font's height.
void CTreasurePrintView::SelectPrintFont(CFont& font) {
    m_pDC->SelectObject(&font);
    m_pDC->GetTextMetrics(&m_tm);
    m_lineHeight = m_tm.tmHeight + m_tm.tmExternalLeading;
    m_charWidth = m_tm.tmAveCharWidth;
}

void CTreasurePrintView::TextOutAt(int x, int y, const CString& text) {
    StartPendingPage();
    m_pDC->TextOut(x, y, text);
}

void CTreasurePrintView::PrintLine(int x, const CString& text) {
    TextOutAt(x, m_y, text);
    m_y -= m_lineHeight;
}

void CTreasurePrintView::PrintAt(int x, const CString& text) {
    TextOutAt(x, m_y, text);
}

void CTreasurePrintView::PrintLabelValue(int x1, const CString& label, int x2,
                                         const CString& value) {
    TextOutAt(x1, m_y, label);
    // Right-aligned to end at x2: with x2 at 7200, a value 600 wide starts at 6600.
    TextOutAt(x2 - m_pDC->GetTextExtent(value).cx, m_y, value);
    m_y -= m_lineHeight;
}

void CTreasurePrintView::PrintCentredTitle(const CString& title) {
    SelectPrintFont(m_fontTitle);
    m_y -= m_lineHeight;
    PrintCentredAt(m_y, title);
    m_y -= 2 * m_lineHeight;
    m_yTop = m_y;
}

void CTreasurePrintView::PrintCentredAt(int y, const CString& title) {
    const CRect& area = m_pInfo->m_rectDraw;
    TextOutAt(area.left + (area.right - area.left - m_pDC->GetTextExtent(title).cx) / 2, y, title);
}

void CTreasurePrintView::OnPrint(CDC* dc, CPrintInfo* info) {
    m_pDC = dc;
    m_pInfo = info;
    m_lineHeight = m_charWidth = m_yTop = m_y = m_continuedTitleY = 0;
    m_bPagePending = false;
    SetColumns({1, 3, 5, 5, 7.5, 7, 8, 9});
    PrintCentredTitle("Treasure Generator Items");

    SelectPrintFont(m_fontHeading);
    PrintAt(m_columns[0], "Total Pieces Found:");
    SelectPrintFont(m_fontBody);
    const std::pair<const char*, int> coins[] = {
        {"Platinum:", m_platinum}, {"Gold:", m_gold}, {"Silver:", m_silver}, {"Copper:", m_copper}};
    for (const auto& [label, value] : coins)
        PrintLabelValue(m_columns[1], label, m_columns[2], FormatThousands(value));
    m_y -= 2 * m_lineHeight;
    SelectPrintFont(m_fontHeading);
    PrintAt(m_columns[0], "Total Value:");
    SelectPrintFont(m_fontBody);
    const std::pair<const char*, int> values[] = {
        {"Art (gp):", m_artValue}, {"Gems (gp):", m_gemValue}, {"Magic (XP):", m_magicXP}};
    for (const auto& [label, value] : values)
        PrintLabelValue(m_columns[1], label, m_columns[2], FormatThousands(value));
    m_y -= 2 * m_lineHeight;

    SetColumns({1, 1, 4, 5, 7, 7, 8, 9});
    if (!m_pArtObjects->IsEmpty()) {
        SelectPrintFont(m_fontHeading);
        PrintLine(m_columns[0], "Art Items (gold pieces):");
        SelectPrintFont(m_fontFixed);
        CString paragraph;
        for (int i = 0; i < m_pArtObjects->GetSize(); ++i)
            paragraph += (i ? ", " : "") + m_pArtObjects->GetAt(i);
        PrintWrapped(paragraph, m_columns[1], m_columns[4]);
        m_y -= m_lineHeight;
        CheckPageBreak();
    }
    // Gems and magic items: a heading, then a wrapped paragraph per line.
    const std::pair<const char*, const CStringArray*> lists[] = {{"Gems:", m_pGems},
                                                                 {"Magic Items:", m_pMagicItems}};
    for (const auto& [heading, lines] : lists) {
        if (lines->IsEmpty())
            continue;
        SelectPrintFont(m_fontHeading);
        PrintLine(m_columns[0], heading);
        SelectPrintFont(m_fontFixed);
        for (int i = 0; i < lines->GetSize(); ++i) {
            PrintWrapped(lines->GetAt(i), m_columns[0], m_columns[4]);
            CheckPageBreak();
        }
        if (lines == m_pGems)
            m_y -= m_lineHeight;
    }
    // A page laid out for what did not come is never started.
    if (!m_bPagePending)
        DrawFrame();
    m_bContinuePrinting = 0;
}

int CTreasurePrintView::PrintWrapped(const CString& text, int left, int right) {
    CString trimmed = text;
    const int width = right - left;
    // The whole text is broken up before anything is printed, measured in the font selected now.
    // CheckPageBreak leaves the fixed font selected, so the widths still hold after a page break
    // only for callers that print in that font.
    const std::vector<vyx::BrokenLine> lines = vyx::BreakLines(
        trimmed.Trim(), [&](const CString& line) { return m_pDC->GetTextExtent(line).cx < width; });
    for (const vyx::BrokenLine& line : lines) {
        // Each line checks the page first, so a paragraph never runs off it.
        CheckPageBreak();
        PrintLine(left, line.text);
    }
    return static_cast<int>(lines.size());
}

// m_y falls down the page, so the bottom is the lower number. With a bottom of -15840 and lines of
// 240 the limit is -15120: at -15120 printing goes on, at -15121 the page ends. A pending page is
// already laid out and still empty, so it is left alone.
void CTreasurePrintView::CheckPageBreak() {
    if (m_bPagePending || m_y >= m_pInfo->m_rectDraw.bottom + 3 * m_lineHeight)
        return;
    // Drawn while m_yTop and m_y still describe the page being ended.
    DrawFrame();
    m_yTop = m_y = 0;
    m_pDC->EndPage();
    // The next page is laid out at once, its title's line kept, and started
    // only when something is printed on it.
    SelectPrintFont(m_fontTitle);
    m_y -= m_lineHeight;
    m_continuedTitleY = m_y;
    m_y -= 2 * m_lineHeight;
    m_yTop = m_y;
    SelectPrintFont(m_fontFixed);
    m_bPagePending = true;
}

void CTreasurePrintView::StartPendingPage() {
    if (!m_bPagePending)
        return;
    // Cleared before the title is printed, because PrintCentredAt comes back here through
    // TextOutAt and would otherwise recurse.
    m_bPagePending = false;
    // A page that cannot be started ends the job when the printout returns.
    if (m_pDC->StartPage() <= 0)
        return;
    m_pDC->SetMapMode(MM_TWIPS);
    // Swapped with SelectObject alone, so m_lineHeight keeps the value the interrupted caller is
    // about to move down by; the caller's font is put back below.
    CFont* font = m_pDC->SelectObject(&m_fontTitle);
    PrintCentredAt(m_continuedTitleY, "Treasure Generator Items - Continued");
    m_pDC->SelectObject(font);
}

// y grows upwards, so adding a line height puts the top edge above the first line. With columns 0
// and 4 at 1 and 7 inches, the sides stand at 1440 - 432 = 1008 and 10080 + 576 = 10656.
void CTreasurePrintView::DrawFrame() {
    const int left = m_columns[0] - 432;
    const int right = m_columns[4] + 576;
    const int top = m_yTop + m_lineHeight;
    const int bottom = m_y - m_lineHeight;
    m_pDC->MoveTo(left, top);
    m_pDC->LineTo(right, top);
    m_pDC->LineTo(right, bottom);
    m_pDC->LineTo(left, bottom);
    m_pDC->LineTo(left, top);
}
