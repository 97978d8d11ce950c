#pragma once
// Realising a picture window's own palette: selected into a client device
// context as the foreground palette and realised, then the previous palette
// selected back as a background palette.

class CWnd;
class CPalette;

void RealizeWindowPalette(CWnd* wnd, CPalette* palette);
