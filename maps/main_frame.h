#pragma once
// CMainFrame: Cartolin's main frame. It owns the bars: the tools bar, the
// colour bar, the bar of the level, grid and section boxes, one tile bar
// per map level and the status bar; switches and pages the tile bars, draws
// the pen-width picture under the tile bar, hides the bars during print
// preview, sets menu items by level, and opens the 3D or the normal window
// on the active map. The bars' commands are the editing view's.

#include "platform/ui/controls.h"
#include "platform/ui/mdi.h"

// Bars and boxes by number.
constexpr UINT IDC_LEVEL_BOX = 101;
constexpr UINT IDC_GRID_BOX = 104;
constexpr UINT IDC_SECTION_BOX = 106;
constexpr UINT IDR_MAPTYPE = 128;
constexpr UINT IDR_3DTYPE = 148;
constexpr UINT IDR_TOOLS_OLD = 452;
constexpr UINT IDR_COLOR_BAR = 405;
constexpr UINT IDB_COMBO_BAR = 352;
constexpr UINT IDB_PEN_NONE = 415;
constexpr UINT IDB_PEN_DOTTED = 388;
constexpr UINT IDB_PEN_WIDTH1 = 409; // 409-413: widths 1-5
constexpr UINT ID_3D_MAP = 33022;
constexpr UINT ID_NORMAL_MAP = 33023;
constexpr UINT ID_AUTO_FILL = 32987;
constexpr UINT ID_ZOOM = 33003;
constexpr UINT ID_COPY_MAP = 57634;

// Each program has a main frame of this name: Cartolin's, with its bars,
// lives in its own namespace so that the three stay three classes.
namespace cartolin {

class CComboBar : public CToolBar {
public:
    CComboBox m_wndGridBox;
    CComboBox m_wndLevelBox;
    CComboBox m_wndSectionBox;
};

class CTileBar : public CToolBar {
public:
    void OnLButtonDown(UINT flags, CPoint point) override;
    int m_nWidthIndex = 1;
};

class CMainFrame : public CMDIFrameWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CMainFrame();

    int OnCreate(LPCREATESTRUCT cs) override;
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override;
    void OnSetPreviewMode(BOOL preview) override;

    void SetLevel(int level);
    void ShowBarsForLevel();
    void NextTileBar();
    void PrevTileBar();
    void ToggleTileBar();
    void ToggleToolBar();
    void SetPicture(UINT id);
    CView* ShowViewOfClass(CDocTemplate* docTemplate, const CRuntimeClass* viewClass);
    void On3DMap();
    void OnNormalMap();

    // The tile bar of a number (1 State wide, 2 City, 3 Building), or null.
    CTileBar* TileBar(int number);
    // The item rectangle of the anchor button of the level's tile bar, in that bar.
    CRect AnchorRect(CTileBar* bar) const;
    // Paints the pen-width picture into the bar being painted.
    void PaintPenPicture(CToolBar* bar, CDC* dc);

    int m_bNotPreview = 1;
    int m_bUndo = 0;
    int m_bWin4 = 1;
    int m_bTileBarHidden = 0;
    int m_nLevel = 0;
    int m_nAnchorButton = 50;
    int m_nTileBar = 1;
    UINT m_nPicture = IDB_PEN_NONE;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CToolBar m_wndColorBar;
    CComboBar m_wndComboBar;
    CTileBar m_wndCityBar;
    CTileBar m_wndBuildingBar;
    CTileBar m_wndStateBar;

private:
    BOOL CreateTileBar(CTileBar& bar, UINT resource, UINT id, BOOL visible);
    BOOL CreateComboBar();
    void ShowTileBarOfLevel(int level, bool setTileBar);
};

} // namespace cartolin
