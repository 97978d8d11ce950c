/*
 * Places and draws the text, rules and boxes of a printed sheet at a running current line that
 * moves down into negative y. A font is selected first, because the line height it yields drives
 * the advances and the drop of a box. Drawing goes to the output device and is skipped without
 * one, while line advances still happen, so a measuring run moves through the page too. Methods
 * that change the text colour put back the one the setter returned. A section's box is drawn after
 * its contents, once top and bottom are stored.
 */
#include "sheet/sheet_layout.h"

#include "platform/core/line_breaker.h"
#include "platform/ui/print.h"

#include <cmath>

namespace {

// A negative height asks for the character height without internal leading; at 20 twips to the
// point, -240 gives 12 points.
void MakeFont(CFont& font, int height, int weight, BYTE underline, BYTE family, const char* face) {
    font.CreateFont(height, 0, 0, 0, weight, 0, underline, 0, 0, 0, 0, 0, family, face);
}

} // namespace

CSheetFonts::CSheetFonts() {
    // "TimesNewRoman" without spaces: the roman family picks the face.
    MakeFont(heading, -240, 700, 0, FF_ROMAN, "TimesNewRoman");
    MakeFont(boxTitle, -220, 700, 0, FF_ROMAN, "TimesNewRoman");
    MakeFont(times10Bold, -200, 700, 0, FF_ROMAN, "TimesNewRoman");
    MakeFont(body, -200, 400, 0, FF_ROMAN, "TimesNewRoman");
    MakeFont(underlined, -200, 400, 1, FF_ROMAN, "TimesNewRoman");
    MakeFont(columnHeading, -200, 700, 1, FF_ROMAN, "TimesNewRoman");
    MakeFont(times8, -160, 400, 0, FF_ROMAN, "TimesNewRoman");
    MakeFont(superscript, -160, 700, 0, FF_ROMAN, "TimesNewRoman");
    MakeFont(arial12Bold, -240, 700, 0, FF_SWISS, "Arial");
    MakeFont(arial11Bold, -220, 700, 0, FF_SWISS, "Arial");
    MakeFont(arial10Bold, -200, 700, 0, FF_SWISS, "Arial");
    MakeFont(pageNumber, -200, 400, 0, FF_SWISS, "Arial");
    MakeFont(arial10Underlined, -200, 400, 1, FF_SWISS, "Arial");
    rulePen.CreatePen(PS_DOT, 1, RGB(0, 0, 0));
}

int CSheetLayout::PageBottom() const {
    return m_pInfo ? m_pInfo->m_rectDraw.bottom : 0;
}

// Measures on the output device if there is one, else on the attribute device, so widths are known
// in the measuring pass too; with neither it is 0.
int CSheetLayout::TextWidth(const CString& text) const {
    CDC* dc = m_pOutputDC ? m_pOutputDC : m_pAttributeDC;
    return dc ? dc->GetTextExtent(text).cx : 0;
}

bool CSheetLayout::FitsWidth(const CString& text, int width) const {
    CDC* dc = m_pOutputDC ? m_pOutputDC : m_pAttributeDC;
    if (!dc)
        return width >= 0;
    // On paper a text is shaped at the print resolution, as dear as drawing
    // it, while a letter's width is kept by the device once measured. A text
    // whose letters side by side come within the width, each with a quarter
    // of itself and a twip to spare for the pairs the font sets apart and
    // for rounding, fits without being shaped whole.
    long long letters = 0;
    // Letters 100 wide count 126 apiece: seven make 882 and pass a width of 1000, an eighth makes
    // 1008 and ends the loop, leaving the answer to TextWidth.
    for (int i = 0; i < text.GetLength() && letters <= width; ++i) {
        const long long letter = dc->GetTextExtent(text.c_str() + i, 1).cx;
        letters += letter + letter / 4 + 1;
    }
    return letters <= width || TextWidth(text) <= width;
}

COLORREF CSheetLayout::SetSheetTextColor(COLORREF color) {
    if (!m_pOutputDC)
        return 0;
    return m_pOutputDC->SetTextColor(color);
}

void CSheetLayout::TextHere(int x, const CString& text) {
    if (!m_pOutputDC)
        return;
    // y falls down the page, so a line's lower edge is the current line less its height: with the
    // bottom at -15000 and a height of 230, a line at -14770 is drawn and one at -14771 is not.
    if (m_bCutAtPageBottom && m_nCurrentLine - m_nLineHeight < PageBottom())
        return;
    m_pOutputDC->TextOut(x, m_nCurrentLine, text);
}

void CSheetLayout::TextLine(int x, const CString& text) {
    TextHere(x, text);
    LinesDown(1);
}

void CSheetLayout::TwoTexts(int x, const CString& label, const CString& value) {
    if (!m_pOutputDC)
        return;
    const COLORREF old = SetSheetTextColor(m_colors[kPrompt]);
    TextHere(x, label);
    SetSheetTextColor(m_colors[kValue]);
    TextHere(x + TextWidth(label), value);
    SetSheetTextColor(old);
}

int CSheetLayout::TwoTextsWithin(int x, const CString& label, const CString& value, int right) {
    const int left = x + TextWidth(label);
    const std::vector<vyx::BrokenLine> lines =
        vyx::BreakLines(value, [&](const CString& line) { return FitsWidth(line, right - left); });
    // The first line is taken unchecked, so BreakLines must give at least one line even for an
    // empty value.
    TwoTexts(x, label, lines.front().text);
    const int top = m_nCurrentLine;
    const COLORREF old = SetSheetTextColor(m_colors[kValue]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        LinesDown(1);
        TextHere(left, lines[i].text);
    }
    SetSheetTextColor(old);
    // Back to the first line, so that other columns can share the row; the returned count tells
    // the caller how far to move down.
    m_nCurrentLine = top;
    return static_cast<int>(lines.size());
}

void CSheetLayout::LabelInt(int x, const CString& label, int n) {
    CString value;
    value.Format("%d", n);
    TwoTexts(x, label, value);
}

void CSheetLayout::ValueInt(int x, int n) {
    if (!m_pOutputDC)
        return;
    CString value;
    value.Format("%d", n);
    const COLORREF old = SetSheetTextColor(m_colors[kValue]);
    TextHere(x, value);
    SetSheetTextColor(old);
}

// 2.0 inches gives 2880 - 360 = 2520. The last column also sets the right edge of boxes and rules
// through FrameRight, so it matters even where no text stands in it.
void CSheetLayout::SetColumns(double c0, double c1, double c2, double c3, double c4, double c5,
                              double c6, double c7) {
    const double inches[8] = {c0, c1, c2, c3, c4, c5, c6, c7};
    for (int k = 0; k < 8; ++k)
        m_nColumns[k] = static_cast<int>(std::trunc(inches[k] * 1440.0)) - 360;
}

void CSheetLayout::SelectSheetFont(CFont* font) {
    if (!m_pAttributeDC)
        return;
    m_pAttributeDC->SelectObject(font);
    TEXTMETRIC tm;
    m_pAttributeDC->GetTextMetrics(&tm);
    m_nLineHeight = tm.tmHeight + tm.tmExternalLeading;
    m_nAveCharWidth = tm.tmAveCharWidth;
}

void CSheetLayout::LinesDown(double k) {
    // Cut to whole twips: 2.5 lines of 229 move down 572.
    m_nCurrentLine -= static_cast<int>(std::trunc(m_nLineHeight * k));
}

int CSheetLayout::WrapText(CString text, int left, int right) {
    text.Trim();
    const int width = right - left;
    if (!m_pOutputDC) {
        // 80 twips per character, and one line more.
        const double perLine = width * 0.0125;
        // Across 4000 twips 50 characters count as a line, so 120 give 3.4, cut to 3 lines. A
        // width of zero or less counts a line per character and one more, which avoids dividing by
        // zero.
        const int n =
            perLine > 0 ? static_cast<int>(text.GetLength() / perLine + 1.0) : text.GetLength() + 1;
        LinesDown(n);
        return n;
    }
    const COLORREF old = SetSheetTextColor(m_colors[kValue]);
    // Unlike in TwoTextsWithin, a line must be strictly narrower than the width, and the current
    // line ends below the block.
    const std::vector<vyx::BrokenLine> lines =
        vyx::BreakLines(text, [&](const CString& line) { return TextWidth(line) < width; });
    for (const vyx::BrokenLine& line : lines) {
        TextHere(left, line.text);
        LinesDown(1);
    }
    SetSheetTextColor(old);
    return static_cast<int>(lines.size());
}

// Needs the section's top and bottom set beforehand. The title font stays selected after printing
// but is not selected while measuring, so callers select their own font again to keep the line
// heights of both passes equal.
void CSheetLayout::DrawSectionBox(CString title, CFont* font) {
    if (!m_pOutputDC)
        return;
    const COLORREF old = SetSheetTextColor(m_colors[kBox]);
    SelectSheetFont(font);
    const int left = m_nColumns[0] - 144;
    const int right = FrameRight();
    // The top edge runs through the title: with a line height of 240 and a section top of -1000,
    // the title starts at -760 and the edge lies at -820.
    const int top = static_cast<int>(std::trunc(m_nLineHeight * 0.75 + m_nSectionTop));
    // The stored bottom is the top of the last text line; one more line height takes that line
    // into the box.
    int bottom = m_nSectionBottom - m_nLineHeight;
    if (m_bCutAtPageBottom)
        bottom = std::max(bottom, PageBottom());
    CPen pen(PS_SOLID, 15, m_colors[kBox]);
    CPen* oldPen = m_pOutputDC->SelectObject(&pen);
    m_pOutputDC->MoveTo(left, top);
    m_pOutputDC->LineTo(m_nColumns[0] - 40, top);
    m_pOutputDC->MoveTo(m_nColumns[0] + TextWidth(title) + 20, top);
    m_pOutputDC->LineTo(right, top);
    m_pOutputDC->LineTo(right, bottom);
    m_pOutputDC->LineTo(left, bottom);
    m_pOutputDC->LineTo(left, top);
    m_pOutputDC->TextOut(m_nColumns[0], m_nSectionTop + m_nLineHeight, title);
    // The pen is local and must leave the device before it is destroyed.
    m_pOutputDC->SelectObject(oldPen);
    SetSheetTextColor(old);
}

void CSheetLayout::DrawRowRule() {
    if (!m_pOutputDC)
        return;
    CPen* old = m_pOutputDC->SelectObject(&m_fonts.rulePen);
    m_pOutputDC->MoveTo(m_nColumns[0] - 144, m_nCurrentLine);
    m_pOutputDC->LineTo(FrameRight(), m_nCurrentLine);
    m_pOutputDC->SelectObject(old);
}

int CSheetLayout::CenterUnder(CString heading, CString value) const {
    if (!m_pOutputDC)
        return 0;
    heading.Trim();
    value.Trim();
    // Widths of 600 and 200 give 200; a value wider than its heading gives a negative offset and
    // starts further left.
    return (TextWidth(heading) - TextWidth(value)) / 2;
}

void CSheetLayout::DrawPageNumber(int page) {
    if (m_pOutputDC) {
        CString text;
        text.Format("Page %d", page);
        const COLORREF old = SetSheetTextColor(m_colors[kPlain]);
        m_pOutputDC->TextOut(10080, PageBottom() + 2 * m_nLineHeight, text);
        SetSheetTextColor(old);
    }
    LinesDown(3);
}
