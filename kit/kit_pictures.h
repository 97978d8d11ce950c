#pragma once
// Picture chores the picture dialogs and the wizard pages share: their
// background palette, and the glyphs their digit displays draw.

#include "platform/ui/wnd.h"
// (the window header first: the picture header builds on its types)
#include "platform/ui/dib.h"

// A palette built from the picture's colours, realised in `wnd` when the
// window exists; null when the picture has no colour table.
CPalette* MakeBackgroundPalette(CDibPainter& painter, HDIB picture, CWnd& wnd);

// The width and height of a picture; 0 by 0 without one.
CSize PictureSize(HDIB picture);
// Draws the whole picture at its own size at the device's origin: the
// background of a picture window.
void PaintPictureAtOrigin(CDibPainter& painter, CDC* dc, HDIB picture, CPalette* palette);

// The glyph pictures of a window's digit displays.
struct DigitGlyphs {
    HDIB small[10] = {};
    HDIB large[10] = {};
    HDIB minus = nullptr;
    HDIB blank = nullptr;
    HDIB slash = nullptr;
    HDIB percent = nullptr;
    HDIB point = nullptr;

    // The picture of a glyph number (digit_button.h); 0 for any other number.
    HDIB Get(int glyph) const;
    // Loads every glyph from the program's bitmap resources.
    void Load(CDibPainter& painter);
    void Free();
};
