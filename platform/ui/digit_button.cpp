/*
 * Shows a number by turning it into a list of glyph cells and painting the parent's picture for
 * each. Painting asks Layout for the cells, and Layout reformats the text only when the value has
 * changed. The width of the zero glyph in the chosen size sets the distance between cells. Glyphs
 * and palette come from the parent through IDigitParent; a parent without that interface yields
 * neither.
 */
#include "platform/ui/digit_button.h"

#include "platform/ui/picture_buttons.h"

namespace {
bool IsDigitCharacter(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

int CDigitButton::OnCreate(LPCREATESTRUCT cs) {
    if (CButton::OnCreate(cs) == -1)
        return -1;
    // A display only: the keyboard's focus passes it by.
    m_hWnd->setFocusPolicy(Qt::NoFocus);
    // Kept for later glyph and palette requests; until it is set, those ask GetParent() each time.
    m_parent = GetParent();
    if (auto* parent = dynamic_cast<IDigitParent*>(m_parent))
        m_parentKind = parent->DigitParentKind();
    return 0;
}

// Valid numbers are 0 to 14 and 20 to 29. Anything else gives null without asking the parent.
HDIB CDigitButton::GetGlyph(int glyph) {
    const bool known = (glyph >= 0 && glyph <= kGlyphPoint) ||
                       (glyph >= kGlyphLargeZero && glyph <= kGlyphLargeZero + 9);
    auto* parent = dynamic_cast<IDigitParent*>(m_parent ? m_parent : GetParent());
    return known && parent ? parent->GetDigitGlyph(glyph) : nullptr;
}

CPalette* CDigitButton::GetParentPalette() {
    auto* parent = dynamic_cast<IDigitParent*>(m_parent ? m_parent : GetParent());
    return parent ? parent->GetDigitPalette() : nullptr;
}

std::vector<std::pair<int, int>> CDigitButton::Layout() {
    std::vector<std::pair<int, int>> cells;
    void* header = GlobalLock(GetGlyph(m_glyphSize == 0 ? 0 : kGlyphLargeZero));
    const int w = CDibPainter::DIBWidth(header);
    if (m_value != m_lastFormatted) {
        if (m_zeroPad == 0 || m_value < 0) {
            m_text.Format("%ld", m_value);
        } else {
            // Builds the format in two steps, the %c supplying the percent sign. A pad of 3 gives
            // "%03.3ld", which turns 7 into "007".
            CString format;
            format.Format("%c0%d.%dld", '%', m_zeroPad, m_zeroPad);
            m_text.Format(format, m_value);
        }
        m_lastFormatted = m_value;
    }
    // The reserved values override the text length: right-aligned 9999 and -101 use m_cells
    // positions, and 99999 uses a single one, for its point.
    int n = m_text.GetLength();
    if (m_rightAligned && m_value == 9999)
        n = m_cells;
    if (m_value == 99999)
        n = 1;
    if (m_rightAligned && m_value == -101)
        n = m_cells;
    // Negative numbers other than the two signs are laid out like the others,
    // the minus glyph standing in the cell of the minus character.
    const bool sign = m_value == -100 || m_value == -101;
    for (int i = 0; i < n || i < m_cells; ++i) {
        // Right-aligned numbers are walked from the last character back. For 42 in 4 cells, '2'
        // goes to 3w, '4' to 2w, and blanks fill w and 0.
        const int k = m_rightAligned ? n - 1 - i : i;
        char ch = 0;
        if (i < n) {
            // The count can exceed the text for reserved values, so positions outside it read as
            // '0' instead of indexing past the end.
            ch = k >= 0 && k < m_text.GetLength() ? m_text[k] : '0';
            m_currentDigit = IsDigitCharacter(ch) ? ch - '0' : 0;
            m_digitChar = CString(ch, 1);
        }
        int x;
        if (sign)
            x = 0;
        else if (m_rightAligned)
            x = (std::max(m_cells, n) - 1 - i) * w;
        else
            x = i * w;
        if (i >= n) {
            cells.emplace_back(kGlyphBlank, x);
            continue;
        }
        int glyph = -1;
        // The order matters: reserved values and blanked zeros must be caught before the plain
        // digit case. With a pad of 3, 5 shows two blanks and a 5, while 42 keeps its leading zero
        // and shows 042.
        if (m_value == 9999)
            glyph = kGlyphBlank;
        else if (m_currentDigit == 0 && m_value >= 1 && m_value <= 9)
            glyph = kGlyphBlank;
        // Zero keeps its last digit: the padding before it stays blank, as
        // it does before a single digit.
        else if (m_value == 0 && k < m_text.GetLength() - 1)
            glyph = kGlyphBlank;
        else if (m_value == -101)
            glyph = kGlyphSlash;
        else if (m_value == -100)
            glyph = kGlyphPercent;
        else if (m_value == 99999)
            glyph = kGlyphPoint;
        else if (ch == '-' && m_value < 0)
            glyph = kGlyphMinus;
        else if (IsDigitCharacter(ch))
            glyph = (m_glyphSize == 0 ? 0 : kGlyphLargeZero) + (ch - '0');
        // A character that no case covers leaves the glyph at -1 and gets no cell.
        if (glyph >= 0)
            cells.emplace_back(glyph, x);
    }
    return cells;
}

void CDigitButton::OnPaint() {
    CPaintDC dc(this);
    HDIB zero = GetGlyph(m_glyphSize == 0 ? 0 : kGlyphLargeZero);
    void* header = GlobalLock(zero);
    const int w = CDibPainter::DIBWidth(header), h = CDibPainter::DIBHeight(header);
    const std::vector<std::pair<int, int>> cells = Layout();
    CPalette* palette = GetParentPalette();
    // The parent's palette must be selected and realized before the indexed pictures are drawn;
    // the previous one is put back afterwards.
    CPalette* old = palette ? dc.SelectPalette(palette, FALSE) : nullptr;
    if (palette)
        dc.RealizePalette();
    for (const auto& [glyph, x] : cells) {
        HDIB picture = GetGlyph(glyph);
        if (!picture)
            continue;
        // Each cell shows the glyph from its origin, cut to the cell.
        void* glyphHeader = GlobalLock(picture);
        // The zero glyph's size is the limit: larger pictures are cut to it, and smaller ones are
        // drawn at their own size, without stretching.
        const int gw = std::min(w, CDibPainter::DIBWidth(glyphHeader));
        const int gh = std::min(h, CDibPainter::DIBHeight(glyphHeader));
        CRect dest(x, 0, x + gw, gh);
        CRect source(0, 0, gw, gh);
        m_painter.PaintDIBIndexed(&dc, &dest, picture, &source);
    }
    if (palette)
        dc.SelectPalette(old, FALSE);
}

void CDigitButton::OnRButtonDown(UINT flags, CPoint point) {
    vyx::PassRightClickToParent(this, flags, point);
}

// Left empty because OnPaint does all the drawing.
void CDigitButton::DrawItem(LPDRAWITEMSTRUCT) {}
