/*
 * Builds the frame's bars and keeps them in step with the map level. OnCreate makes the bars
 * before the first layout; after that, level changes, paging, toggling and print preview show and
 * hide them through m_nLevel and m_nTileBar. A click on a tile bar is tested against the pen-width
 * bands, updates the active document's pen and sets m_nPicture, which the bars' paint hook then
 * draws. ShowViewOfClass finds or opens a 3D or normal window on the active document.
 */
#include "maps/main_frame.h"

#include "maps/cartolin_app.h"
#include "maps/cartolin_doc.h"
#include "maps/cartolin_view.h"
#include "maps/map3d_view.h"
#include "maps/tile_catalogue.h"
#include "platform/ui/app.h"
#include "platform/ui/gdi.h"
#include "platform/ui/string_table.h"

namespace cartolin {

const CRuntimeClass CMainFrame::runtimeClass =
    CRuntimeClass::Dynamic<CMainFrame>("CMainFrame", &CMDIFrameWnd::runtimeClass);

namespace {

constexpr DWORD kTileBarStyle = WS_CHILD | CBRS_LEFT | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_FIXED;

// Null when the bar's parent is not this frame class; CTileBar::OnLButtonDown then acts as a plain
// tool bar.
CMainFrame* MainFrameOf(const CWnd* bar) {
    return dynamic_cast<CMainFrame*>(bar->GetParent());
}

// The pen-width bands below the anchor button: picture, width and style.
struct Band {
    // A band runs from the previous band's bottom to its own, the first from 45. The last ends at
    // 110, so the six together cover the 65 rows of the pen picture.
    int bottom; // from the anchor's top
    UINT picture;
    int width;
    int style;
};
constexpr Band kBands[6] = {
    {57, IDB_PEN_DOTTED, 1, PS_DOT},       {64, IDB_PEN_WIDTH1, 1, PS_SOLID},
    {72, IDB_PEN_WIDTH1 + 1, 2, PS_SOLID}, {82, IDB_PEN_WIDTH1 + 2, 3, PS_SOLID},
    {93, IDB_PEN_WIDTH1 + 3, 4, PS_SOLID}, {110, IDB_PEN_WIDTH1 + 4, 5, PS_SOLID}};

} // namespace

CMainFrame::CMainFrame() {
    // Copied once at construction. It picks the tool bar resource in OnCreate and the menu items
    // that OnInitMenuPopup deletes.
    if (auto* app = dynamic_cast<CCartolinApp*>(AfxGetApp()))
        m_bWin4 = app->m_bWin4;
    m_updates.Add(ID_3D_MAP, [this](CCmdUI* ui) { ui->Enable(MDIGetActive() != nullptr); });
    m_updates.Add(ID_NORMAL_MAP, [this](CCmdUI* ui) { ui->Enable(MDIGetActive() != nullptr); });
    OnCommandId(ID_3D_MAP, [this] { On3DMap(); });
    OnCommandId(ID_NORMAL_MAP, [this] { OnNormalMap(); });
    // 104 is IDC_GRID_BOX; the empty handler takes that command at the frame and does nothing with
    // it.
    OnCommandId(104, [] {});
}

// Returning -1 at any failed step makes the creation of the whole frame window fail.
int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CMDIFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY |
                                       CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(m_bWin4 ? IDR_MAPTYPE : IDR_TOOLS_OLD))
        return -1;
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                      ID_INDICATOR_SCRL};
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 4))
        return -1;
    m_wndStatusBar.SetPaneText(0, vyx::LoadStringResource(AFX_IDS_IDLEMESSAGE));
    // The bar and the frame must both allow docking before DockControlBar. The tile bars are not
    // made dockable, so they stay direct children of the frame, which MainFrameOf relies on.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar, AFX_IDW_DOCKBAR_LEFT);
    m_wndToolBar.SetWindowText("Cartolin Tools");
    // Only the state-wide bar starts visible, matching the starting values m_nLevel 0 and
    // m_nTileBar 1.
    if (!CreateComboBar() || !CreateTileBar(m_wndStateBar, kStateBar, 215, TRUE) ||
        !CreateTileBar(m_wndCityBar, kCityBar, 215, FALSE) ||
        !CreateTileBar(m_wndBuildingBar, kBuildingBar, kBuildingBar, FALSE))
        return -1;
    m_wndStateBar.SetWindowText("Map Symbols");
    m_wndCityBar.SetWindowText("Map Symbols");
    m_wndBuildingBar.SetWindowText("Map Textures");
    if (!m_wndColorBar.Create(this,
                              WS_CHILD | WS_VISIBLE | CBRS_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY,
                              IDR_COLOR_BAR) ||
        !m_wndColorBar.LoadToolBar(IDR_COLOR_BAR))
        return -1;
    // Comes last so that one layout pass places all the bars made above.
    RecalcLayout();
    return 0;
}

// Reserves wide separators in the bar and then lays the three combo boxes over them.
BOOL CMainFrame::CreateComboBar() {
    CComboBar& bar = m_wndComboBar;
    if (!bar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, 215) ||
        !bar.LoadBitmap(IDB_COMBO_BAR))
        return FALSE;
    bar.SetSizes(CSize(64, 22), CSize(56, 14));
    static const UINT places[9] = {IDC_LEVEL_BOX,   ID_SEPARATOR, 32827,
                                   ID_SEPARATOR,    IDC_GRID_BOX, ID_SEPARATOR,
                                   IDC_SECTION_BOX, ID_SEPARATOR, 57670};
    bar.SetButtons(places, 9);
    // For a separator the last argument is its width in pixels, for a button its image index.
    // Place 0 is thus a gap of 150 pixels for the level box, and place 8 shows image 1.
    bar.SetButtonInfo(0, IDC_LEVEL_BOX, TBBS_SEPARATOR, 150);
    bar.SetButtonInfo(1, ID_SEPARATOR, TBBS_SEPARATOR, 12);
    bar.SetButtonInfo(2, 32827, TBBS_BUTTON, 0);
    bar.SetButtonInfo(3, ID_SEPARATOR, TBBS_SEPARATOR, 12);
    bar.SetButtonInfo(4, IDC_GRID_BOX, TBBS_SEPARATOR, 125);
    bar.SetButtonInfo(5, ID_SEPARATOR, TBBS_SEPARATOR, 12);
    bar.SetButtonInfo(6, IDC_SECTION_BOX, TBBS_SEPARATOR, 125);
    bar.SetButtonInfo(7, ID_SEPARATOR, TBBS_SEPARATOR, 12);
    bar.SetButtonInfo(8, 57670, TBBS_BUTTON, 1);
    struct Box {
        CComboBox* box;
        int place;
        UINT id;
        std::vector<const char*> entries;
        int selected;
        DWORD extra;
    };
    // The entry order carries meaning: SetLevel selects the level box's entry by level number, so
    // "State wide view" must stay at 0, "City view" at 1 and "Building view" at 2. The section box
    // starts at 4, "Center".
    const Box boxes[] = {
        {&bar.m_wndLevelBox,
         0,
         IDC_LEVEL_BOX,
         {"State wide view", "City view", "Building view"},
         0,
         0},
        {&bar.m_wndGridBox, 4, IDC_GRID_BOX, {"Square Grid", "Hex Grid", "No Grid"}, 0, 0},
        {&bar.m_wndSectionBox,
         6,
         IDC_SECTION_BOX,
         {"Northwest", "North", "Northeast", "West", "Center", "East", "Southwest", "South",
          "Southeast"},
         4,
         WS_VSCROLL}};
    for (const Box& b : boxes) {
        CRect rect;
        // Gives the separator's place, so the widths must have been set by SetButtonInfo before
        // this.
        bar.GetItemRect(b.place, &rect);
        rect.top = 2;
        // The height of a drop-down box includes its opened list: from 2 to 102 leaves 100 pixels
        // for both.
        rect.bottom = 102;
        if (!b.box->Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | b.extra, rect, &bar, b.id))
            return FALSE;
        // Makes the frame, not the bar, receive the box's notifications.
        b.box->SetOwner(this);
        for (const char* entry : b.entries)
            b.box->AddString(entry);
        b.box->SetCurSel(b.selected);
    }
    bar.SetWindowText("Map Textures");
    return TRUE;
}

BOOL CMainFrame::CreateTileBar(CTileBar& bar, UINT resource, UINT id, BOOL visible) {
    if (!bar.Create(this, kTileBarStyle | (visible ? WS_VISIBLE : 0), id) ||
        !bar.LoadToolBar(resource))
        return FALSE;
    // Every fifth button ends a row.
    for (int i = 4; i < bar.GetCount(); i += 5)
        bar.SetButtonStyle(i, bar.GetButtonStyle(i) | TBBS_WRAPPED);
    // The hook runs with the frame's state at paint time, so a changed picture or level needs only
    // a repaint, not a new hook.
    bar.m_paintOver = [this](CToolBar* painted, CDC* dc) { PaintPenPicture(painted, dc); };
    return TRUE;
}

CTileBar* CMainFrame::TileBar(int number) {
    switch (number) {
    case 1:
        return &m_wndStateBar;
    case 2:
        return &m_wndCityBar;
    case 3:
        return &m_wndBuildingBar;
    default:
        return nullptr;
    }
}

// Shows the bar of the level and hides the other two; a level outside 0 to 2 changes nothing. The
// anchor button moves along because the pen picture and the click bands are measured from it. With
// setTileBar, paging also restarts from this bar.
void CMainFrame::ShowTileBarOfLevel(int level, bool setTileBar) {
    const int number = level == 0 ? 1 : level == 1 ? 2 : level == 2 ? 3 : 0;
    if (!number)
        return;
    for (int n = 1; n <= 3; ++n)
        ShowControlBar(TileBar(n), n == number, FALSE);
    m_nAnchorButton = number == 1 ? 50 : number == 2 ? 26 : 30;
    if (setTileBar)
        m_nTileBar = number;
}

void CMainFrame::SetLevel(int level) {
    if (level == m_nLevel)
        return;
    // Set before the bars change, since PaintPenPicture chooses its bar by m_nLevel.
    m_nLevel = level;
    m_wndComboBar.m_wndLevelBox.SetCurSel(level);
    ShowTileBarOfLevel(level, true);
    RecalcLayout();
}

void CMainFrame::ShowBarsForLevel() {
    ShowTileBarOfLevel(m_nLevel, false);
    ShowControlBar(&m_wndToolBar, TRUE, FALSE);
    ShowControlBar(&m_wndStatusBar, TRUE, FALSE);
    ShowControlBar(&m_wndComboBar, TRUE, FALSE);
    RecalcLayout();
}

void CMainFrame::NextTileBar() {
    ShowControlBar(TileBar(m_nTileBar), FALSE, FALSE);
    // Wraps round within 1 to 3: from 1 to 2, from 2 to 3, and from 3 to 3 % 3 + 1 = 1. The level
    // and the anchor button stay as they are.
    m_nTileBar = m_nTileBar % 3 + 1;
    ShowControlBar(TileBar(m_nTileBar), TRUE, FALSE);
}

void CMainFrame::PrevTileBar() {
    ShowControlBar(TileBar(m_nTileBar), FALSE, FALSE);
    m_nTileBar = m_nTileBar == 1 ? 3 : m_nTileBar - 1;
    ShowControlBar(TileBar(m_nTileBar), TRUE, FALSE);
}

void CMainFrame::ToggleTileBar() {
    CTileBar* bar = TileBar(m_nTileBar);
    if (!bar)
        return;
    // Read before the bar is switched, so a bar visible here is the one that m_bTileBarHidden then
    // reports as hidden.
    const BOOL visible = bar->IsWindowVisible();
    ShowControlBar(bar, !visible, FALSE);
    m_bTileBarHidden = visible ? 1 : 0;
    RecalcLayout();
}

void CMainFrame::ToggleToolBar() {
    ShowControlBar(&m_wndToolBar, !m_wndToolBar.IsWindowVisible(), FALSE);
    RecalcLayout();
}

void CMainFrame::OnSetPreviewMode(BOOL preview) {
    CMDIFrameWnd::OnSetPreviewMode(preview);
    if (preview) {
        // Cleared before the bars are hidden and set again before they return, because
        // PaintPenPicture draws nothing while it is 0.
        m_bNotPreview = 0;
        for (CControlBar* bar : std::initializer_list<CControlBar*>{
                 &m_wndStateBar, &m_wndCityBar, &m_wndBuildingBar, &m_wndToolBar, &m_wndStatusBar,
                 &m_wndComboBar, &m_wndColorBar})
            ShowControlBar(bar, FALSE, FALSE);
    } else {
        m_bNotPreview = 1;
        ShowBarsForLevel();
    }
}

// The rectangle is in the bar's own coordinates, as the paint hook's drawing needs.
CRect CMainFrame::AnchorRect(CTileBar* bar) const {
    CRect r;
    bar->GetItemRect(m_nAnchorButton, &r);
    return r;
}

// Called for each tile bar that paints, but draws only into the bar of the current level, and not
// while that bar is hidden or in print preview. A picture that fails to load is skipped.
void CMainFrame::PaintPenPicture(CToolBar* painted, CDC* dc) {
    CTileBar* bar = TileBar(m_nLevel == 0 ? 1 : m_nLevel == 1 ? 2 : 3);
    if (painted != bar || m_bTileBarHidden || !m_bNotPreview)
        return;
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(m_nPicture))
        return;
    const CRect r = AnchorRect(bar);
    // Source and target are both 47 by 65 (67 - 20 and 110 - 45), so the picture is drawn
    // unscaled.
    dc->DrawImage(CRect(r.left + 20, r.top + 45, r.left + 67, r.top + 110), bitmap.m_image,
                  CRect(0, 0, 47, 65));
}

// Repaints the tile bars so that their paint hook draws the new picture. The window check allows a
// call before the bars exist, and an unchanged picture causes no repaint.
void CMainFrame::SetPicture(UINT id) {
    if (id == m_nPicture)
        return;
    m_nPicture = id;
    for (int n = 1; n <= 3; ++n)
        if (CTileBar* bar = TileBar(n); bar->GetSafeHwnd())
            bar->RedrawWindow();
}

// Without a pen picture this is an ordinary tool bar click. Otherwise the point is tested against
// the bands first, and the document's pen is rebuilt before the tool bar handles the click.
void CTileBar::OnLButtonDown(UINT flags, CPoint point) {
    CMainFrame* frame = MainFrameOf(this);
    if (!frame || frame->m_nPicture == IDB_PEN_NONE) {
        CToolBar::OnLButtonDown(flags, point);
        return;
    }
    CRect r;
    GetItemRect(frame->m_nAnchorButton, &r);
    const int left = r.left + (frame->m_nAnchorButton == 50 ? 40 : 20);
    int hit = -1;
    int top = r.top + 45;
    for (int band = 0; band < 6; ++band) {
        // PtInRect leaves out the right and bottom edges, so neighbouring bands never overlap. A
        // point 57 below the anchor's top misses the dotted band and falls into the next, width 1
        // solid; one at 80 gives width 3.
        const CRect area(left, top, left + 47, r.top + kBands[band].bottom);
        if (area.PtInRect(point)) {
            hit = band;
            break;
        }
        top = r.top + kBands[band].bottom;
    }
    if (hit >= 0) {
        // A click outside the bands leaves this as it was, so the document gets the bar's last
        // width again.
        m_nWidthIndex = kBands[hit].width;
        frame->SetPicture(kBands[hit].picture);
    }
    CCartolinDoc* document = GetActiveMapDoc();
    if (!document) {
        // With no active map there is no pen to set. Taking the picture away sends later clicks
        // down the plain path above.
        frame->SetPicture(IDB_PEN_NONE);
        return;
    }
    document->m_nPenWidth = m_nWidthIndex;
    document->m_nPenStyle = hit == 0 ? PS_DOT : PS_SOLID;
    // Must follow the width and style, which describe the pen to be made.
    document->CreatePen();
    CToolBar::OnLButtonDown(flags, point);
}

// Runs for each popup as it opens. Its own settings come after the base class call, so here the
// level, and not the constructor's test for an active window, decides ID_3D_MAP.
void CMainFrame::OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) {
    CMDIFrameWnd::OnInitMenuPopup(popup, index, sysMenu);
    popup->EnableMenuItem(ID_EDIT_UNDO, m_bUndo ? MF_ENABLED : MF_GRAYED);
    // Deleting by command does nothing in a popup without the item, so repeated openings do no
    // harm.
    if (!m_bWin4)
        popup->DeleteMenu(ID_COPY_MAP, MF_BYCOMMAND);
    popup->EnableMenuItem(ID_3D_MAP, m_nLevel == 2 ? MF_ENABLED : MF_GRAYED);
    popup->EnableMenuItem(ID_AUTO_FILL, m_nLevel == 0 ? MF_ENABLED : MF_GRAYED);
    if (!m_bWin4)
        popup->DeleteMenu(ID_ZOOM, MF_BYCOMMAND);
}

// Brings forward the active document's first view of the class, or opens a new frame on the same
// document. Returns null without an active document, for a template that is not a
// CMultiDocTemplate, or when no frame can be made.
CView* CMainFrame::ShowViewOfClass(CDocTemplate* docTemplate, const CRuntimeClass* viewClass) {
    CMDIChildWnd* child = MDIGetActive();
    CDocument* document = child ? child->GetActiveDocument() : nullptr;
    auto* multi = dynamic_cast<CMultiDocTemplate*>(docTemplate);
    if (!document || !multi)
        return nullptr;
    for (POSITION p = document->GetFirstViewPosition(); p;) {
        CView* view = document->GetNextView(p);
        if (view && view->IsKindOf(viewClass)) {
            if (auto* frame = dynamic_cast<CMDIChildWnd*>(view->GetParentFrame()))
                frame->MDIActivate();
            return view;
        }
    }
    CFrameWnd* frame = multi->CreateNewFrame(document, child);
    if (!frame)
        return nullptr;
    // Sends the new view its initial update; for the 3D view this is where it takes the grid.
    multi->InitialUpdateFrame(frame, document, TRUE);
    // CreateNewFrame hands back a frame, not a view, so the new view is looked up in the
    // document's list.
    for (POSITION p = document->GetFirstViewPosition(); p;) {
        CView* view = document->GetNextView(p);
        if (view && view->IsKindOf(viewClass))
            return view;
    }
    return nullptr;
}

void CMainFrame::On3DMap() {
    if (auto* app = dynamic_cast<CCartolinApp*>(AfxGetApp()))
        ShowViewOfClass(app->m_p3DTemplate, RUNTIME_CLASS(CMap3DView));
}

void CMainFrame::OnNormalMap() {
    if (auto* app = dynamic_cast<CCartolinApp*>(AfxGetApp()))
        ShowViewOfClass(app->m_pMapTemplate, RUNTIME_CLASS(CCartolinView));
}

} // namespace cartolin

// Asks only for an MDI main window, not for this frame class. Null when there is no main window,
// no active child, or a child with another kind of document.
CCartolinDoc* GetActiveMapDoc() {
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* child = main ? main->MDIGetActive() : nullptr;
    return child ? dynamic_cast<CCartolinDoc*>(child->GetActiveDocument()) : nullptr;
}
