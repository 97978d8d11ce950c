#pragma once
// The picture dialog base: a modal dialog that shows a full-size background
// picture instead of the system's dialog face, sized and centred to that
// picture, with the narrator's gem in its top-left corner.

#include "platform/ui/wintypes.h"

// Where a picture dialog whose window is `windowSize` stands on `desktop`:
// centred, but on a desktop exactly 600 pixels high it keeps clear of the
// task bar (the bottom 30 pixels).
CPoint PictureDialogPosition(const CRect& desktop, const CSize& windowSize);
