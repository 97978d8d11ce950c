#pragma once
// Control bars of frames: CToolBar (buttons from an image strip, with
// separators, places for controls, rows, tooltips and status prompts) and
// CStatusBar (a message pane and the key indicators). A frame lays its
// visible bars out along its sides in RecalcLayout (vyx::LayoutBars) and
// gives the rest to its client area.

#include "platform/ui/command_ui.h"
#include "platform/ui/wnd.h"

#include <QImage>

#include <functional>
#include <vector>

class CFrameWnd;
class CDC;

// Bar styles.
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0040;
inline constexpr DWORD CBRS_SIZE_FIXED = 0x0080;
inline constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
// Button styles.
inline constexpr UINT TBBS_BUTTON = 0x0000;
inline constexpr UINT TBBS_SEPARATOR = 0x0001;
inline constexpr UINT TBBS_CHECKBOX = 0x0002;
inline constexpr UINT TBBS_WRAPPED = 0x0100;
inline constexpr UINT TBBS_CHECKED = 0x0800;
inline constexpr UINT TBBS_DISABLED = 0x0400;
constexpr UINT ID_SEPARATOR = 0;
inline constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
inline constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT ID_INDICATOR_CAPS = 0xE701;
constexpr UINT ID_INDICATOR_NUM = 0xE702;
constexpr UINT ID_INDICATOR_SCRL = 0xE703;
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;

class CControlBar : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    DWORD GetBarStyle() const { return m_dwBarStyle; }
    void SetBarStyle(DWORD style) { m_dwBarStyle = style; }
    void EnableDocking(DWORD) {}
    // The size the bar takes along its side, given the length it may use.
    virtual CSize CalcFixedLayout(int length, BOOL horizontal) = 0;
    // The frame's update handlers reach the bar's items through this.
    virtual void UpdateItems() {}
    // Notifications of controls on the bar (combo boxes) go to the bar's owner.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        CWnd* owner = GetOwner();
        return owner && owner != this ? owner->OnCommand(wParam, lParam) : FALSE;
    }

protected:
    DWORD m_dwBarStyle = 0;
};

class CToolBar : public CControlBar {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    struct Button {
        UINT id = 0;
        UINT style = TBBS_BUTTON;
        int image = -1; // image index, or a separator's width
    };

    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                UINT id = AFX_IDW_TOOLBAR);
    // A bar of a registered tool bar resource (vyx::RegisterToolBarResource).
    // Its images are drawn when the bar is first painted: a bar kept hidden
    // costs the program's start nothing.
    BOOL LoadToolBar(UINT resourceId);
    // An image strip from a numbered bitmap resource, images `imageSize`
    // wide, made when the bar is first painted as well.
    BOOL LoadBitmap(UINT resourceId);
    void SetBitmapImage(const QImage& strip);
    void SetSizes(SIZE button, SIZE image);
    BOOL SetButtons(const UINT* ids, int count);
    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    void SetButtonInfo(int index, UINT id, UINT style, int image);
    void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    void SetButtonStyle(int index, UINT style);
    UINT GetButtonStyle(int index) const;
    // In the bar's client coordinates.
    void GetItemRect(int index, LPRECT rect) const;
    // Button index under a point, or -1.
    int HitTest(CPoint point) const;

    CSize CalcFixedLayout(int length, BOOL horizontal) override;
    void UpdateItems() override;

    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

    // Painting the frame does over the bar's empty part (set by the frame).
    std::function<void(CToolBar*, CDC*)> m_paintOver;

protected:
    void Layout() const;
    const QImage& Strip();
    CSize m_sizeButton{23, 22};
    CSize m_sizeImage{16, 15};
    std::vector<Button> m_buttons;
    QImage m_strip;
    std::function<QImage()> m_stripMaker; // until the strip is first needed
    mutable std::vector<CRect> m_rects;
    int m_pressed = -1;
    int m_hover = -1;
};

class CStatusBar : public CControlBar {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT id = AFX_IDW_STATUS_BAR);
    BOOL SetIndicators(const UINT* ids, int count);
    BOOL SetPaneText(int index, LPCTSTR text, BOOL update = TRUE);
    CString GetPaneText(int index) const;
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    // The message pane's text (pane 0).
    void SetMessageText(const CString& text) { SetPaneText(0, text); }

    CSize CalcFixedLayout(int length, BOOL horizontal) override;
    void OnPaint() override;

private:
    struct Pane {
        UINT id;
        CString text;
    };
    std::vector<Pane> m_panes;
};

namespace vyx {
// A tool bar resource: its button and image sizes, its buttons (ID_SEPARATOR
// for a separator) and its image strip, one image per button in order.
struct ToolBarResource {
    SIZE button{23, 22};
    SIZE image{16, 15};
    std::vector<UINT> ids;
    std::function<QImage()> strip;
};
void RegisterToolBarResource(UINT id, ToolBarResource resource);
const ToolBarResource* FindToolBarResource(UINT id);

// Lays out the visible bars of `frame` along its sides in `area` (top bars
// first, then bottom, then left and right) and returns what is left.
CRect LayoutBars(const std::vector<CControlBar*>& bars, CRect area);

// The text of a key indicator when its key is on, else empty.
CString IndicatorText(UINT id);
} // namespace vyx
