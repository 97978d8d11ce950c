/*
 * Gives the frame its runtime class and leaves window creation to CFrameWnd, passing on a failed
 * OnCreate as -1.
 */
#include "viewer/main_frame.h"

namespace beastglass {

const CRuntimeClass CMainFrame::runtimeClass =
    CRuntimeClass::Dynamic<CMainFrame>("CMainFrame", &CFrameWnd::runtimeClass);

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    return 0;
}

} // namespace beastglass
