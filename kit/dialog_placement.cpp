/*
 * Works out where picture dialogs stand and moves windows to doubled coordinates.
 */
#include "kit/dialog_placement.h"

#include "platform/ui/wnd.h"

CPoint PictureDialogPosition(const CRect& desktop, const CSize& windowSize) {
    constexpr int kClearOfTaskBar = 570;
    int x = (desktop.right - windowSize.cx) / 2;
    int y = (desktop.bottom - windowSize.cy) / 2;
    // A window 560 high would start at 20 and end at 580, so it moves up to 5; one of 570 or more
    // starts at 0.
    if (desktop.Height() == 600 && y + windowSize.cy > kClearOfTaskBar)
        y = windowSize.cy < kClearOfTaskBar ? (kClearOfTaskBar - windowSize.cy) / 2 : 0;
    return CPoint(x, y);
}

void MoveWindowDoubled(CWnd* window, int x, int y) {
    window->SetWindowPos(&CWnd::wndTop, 2 * x, 2 * y, 0, 0, SWP_NOSIZE);
}
