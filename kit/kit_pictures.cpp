/*
 * Holds the picture work that several windows need: building a palette, measuring and drawing a
 * picture, and keeping a set of digit glyphs. Load fills the set, Get maps a glyph number to its
 * handle, and Free releases the handles. The struct has no destructor and copies only handles, so
 * one holder must call Free once while the other copies merely borrow.
 */
#include "kit/kit_pictures.h"

#include "kit/window_palette.h"
#include "platform/ui/dc.h"
#include "platform/ui/digit_button.h"

// The caller owns the returned palette and must delete it.
CPalette* MakeBackgroundPalette(CDibPainter& painter, HDIB picture, CWnd& wnd) {
    if (!picture)
        return nullptr;
    auto* palette = new CPalette;
    if (!painter.CreateDIBPalette(picture, palette, FALSE)) {
        delete palette;
        return nullptr;
    }
    // Without a window the palette is still returned, and the caller has to realise it later.
    if (wnd.GetSafeHwnd())
        RealizeWindowPalette(&wnd, palette);
    return palette;
}

CSize PictureSize(HDIB picture) {
    if (!picture)
        return CSize(0, 0);
    // The header pointer is valid only while the block is locked, so both sizes are read before
    // unlocking.
    auto* header = GlobalLock(picture);
    const CSize size(CDibPainter::DIBWidth(header), CDibPainter::DIBHeight(header));
    GlobalUnlock(picture);
    return size;
}

void PaintPictureAtOrigin(CDibPainter& painter, CDC* dc, HDIB picture, CPalette* palette) {
    CRect source(CPoint(0, 0), PictureSize(picture));
    CRect destination = source;
    painter.m_noStretch = 1;
    painter.PaintDIB(dc, &destination, picture, &source, palette);
}

HDIB DigitGlyphs::Get(int glyph) const {
    if (glyph >= 0 && glyph < 10)
        return small[glyph];
    if (glyph >= kGlyphLargeZero && glyph < kGlyphLargeZero + 10)
        return large[glyph - kGlyphLargeZero];
    switch (glyph) {
    case kGlyphMinus:
        return minus;
    case kGlyphBlank:
        return blank;
    case kGlyphSlash:
        return slash;
    case kGlyphPercent:
        return percent;
    case kGlyphPoint:
        return point;
    default:
        return nullptr;
    }
}

void DigitGlyphs::Load(CDibPainter& painter) {
    // Each set has consecutive resource ids in digit order: 7 loads 465 for the small glyph and
    // 548 for the large one.
    for (int digit = 0; digit < 10; ++digit) {
        small[digit] = painter.LoadDIBResource(458 + digit);
        large[digit] = painter.LoadDIBResource(541 + digit);
    }
    minus = painter.LoadDIBResource(598);
    blank = painter.LoadDIBResource(507);
    slash = painter.LoadDIBResource(589);
    percent = painter.LoadDIBResource(591);
    point = painter.LoadDIBResource(626);
}

void DigitGlyphs::Free() {
    for (int digit = 0; digit < 10; ++digit) {
        FreeDibHandle(&small[digit]);
        FreeDibHandle(&large[digit]);
    }
    for (HDIB* h : {&minus, &blank, &slash, &percent, &point})
        FreeDibHandle(h);
}
