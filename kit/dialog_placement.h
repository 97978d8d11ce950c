#pragma once
// Where the picture dialogs stand on the desktop.

#include "platform/ui/wintypes.h"

class CWnd;

// Where a picture dialog whose window is `windowSize` stands on `desktop`:
// centred, but on a desktop exactly 600 pixels high it keeps clear of the
// task bar (the bottom 30 pixels).
CPoint PictureDialogPosition(const CRect& desktop, const CSize& windowSize);

// Moves a window to twice the given position in its parent, keeping its
// size, on top of its siblings (positions given in half pixels).
void MoveWindowDoubled(CWnd* window, int x, int y);
