/*
 * Realises a window's own palette through a client device context that lives only for the call.
 */
#include "kit/window_palette.h"

#include "platform/ui/dc.h"
#include "platform/ui/wnd.h"

void RealizeWindowPalette(CWnd* wnd, CPalette* palette) {
    CClientDC dc(wnd);
    CPalette* old = dc.SelectPalette(palette, FALSE);
    dc.RealizePalette();
    if (old) {
        dc.SelectPalette(old, TRUE);
        dc.RealizePalette();
    }
}
