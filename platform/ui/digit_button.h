#pragma once
// CDigitButton: a number shown as a row of digit pictures drawn from its
// parent's glyphs in the parent's palette, in small or large glyphs,
// optionally zero-padded and right-aligned. Reserved values: 9999 shows
// nothing, 99999 a decimal point, -100 a percent sign, -101 a slash.

#include "platform/ui/controls.h"
#include "platform/ui/dib.h"

#include <utility>
#include <vector>

// Glyph numbers of the digit displays.
inline constexpr int kGlyphMinus = 10;
inline constexpr int kGlyphBlank = 11;
inline constexpr int kGlyphSlash = 12;
inline constexpr int kGlyphPercent = 13;
inline constexpr int kGlyphPoint = 14;
inline constexpr int kGlyphLargeZero = 20;

// What a digit display uses of its parent (a wizard page or a picture dialog).
class IDigitParent {
public:
    virtual ~IDigitParent() = default;
    // 1 for a wizard page, 0 for a picture dialog.
    virtual int DigitParentKind() const = 0;
    // The parent's picture of a glyph; 0 for a number it does not hold.
    virtual HDIB GetDigitGlyph(int glyph) = 0;
    virtual CPalette* GetDigitPalette() = 0;
};

class CDigitButton : public CButton {
public:
    CDigitButton() = default;

    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DrawItem(LPDRAWITEMSTRUCT dis) override;
    HDIB GetGlyph(int glyph);
    CPalette* GetParentPalette();

    // The cells the display draws, as (glyph number, x) in drawing order;
    // formats the text first when the value changed. Painting draws exactly these.
    std::vector<std::pair<int, int>> Layout();

    int m_cells = 0;
    int m_glyphSize = 0;
    int m_currentDigit = 0;
    int m_zeroPad = 0;
    CString m_digitChar;
    CString m_text = "0";
    int m_lastFormatted = 2147483647;
    int m_value = 0;
    int m_rightAligned = 0;
    int m_parentKind = 0;
    CWnd* m_parent = nullptr;
    CDibPainter m_painter;
};
