/*
 * Finds a map window's level when it is first needed, on showing or on activation, and keeps it.
 * Activation passes the level on to the main frame and the profile, but only once the active view
 * has painted.
 */
#include "maps/child_frame.h"

#include "maps/cartolin_doc.h"
#include "maps/cartolin_view.h"
#include "maps/main_frame.h"
#include "maps/map_folders.h"

const CRuntimeClass CChildFrame::runtimeClass =
    CRuntimeClass::Dynamic<CChildFrame>("CChildFrame", &CMDIChildWnd::runtimeClass);

namespace {
// Asks the active map window, which need not be the caller. Without one, or with another kind of
// document, the answer is kLevelUnknown, so the caller can try again later.
int LevelOfActiveMap(CMDIFrameWnd* main) {
    CMDIChildWnd* active = main ? main->MDIGetActive() : nullptr;
    auto* document = active ? dynamic_cast<CCartolinDoc*>(active->GetActiveDocument()) : nullptr;
    return document ? document->m_nLevel : CChildFrame::kLevelUnknown;
}
} // namespace

void CChildFrame::OnChildActivate() {
    CMDIChildWnd::OnChildActivate();
    auto* main = dynamic_cast<cartolin::CMainFrame*>(GetMDIFrame());
    CMDIChildWnd* active = main ? main->MDIGetActive() : nullptr;
    auto* view = active ? dynamic_cast<CCartolinView*>(active->GetActiveView()) : nullptr;
    if (!view || !view->m_bBitmapReady)
        return;
    // A level once found is not read again here, so a later change in the document does not reach
    // this window by itself.
    if (m_nLevel == kLevelUnknown)
        m_nLevel = LevelOfActiveMap(main);
    if (m_nLevel == kLevelUnknown)
        return;
    main->m_wndComboBar.m_wndLevelBox.SetCurSel(m_nLevel);
    CString level;
    level.Format("%d", m_nLevel);
    CartolinProfile().WriteProfileString("Level", "Level", level);
    main->SetLevel(m_nLevel);
}

void CChildFrame::OnShowWindow(BOOL show, UINT status) {
    CMDIChildWnd::OnShowWindow(show, status);
    if (show && m_nLevel == kLevelUnknown)
        m_nLevel = LevelOfActiveMap(GetMDIFrame());
}
