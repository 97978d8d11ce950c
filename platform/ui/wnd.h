#pragma once
// CWnd: a window object over a toolkit widget. Toolkit events become the
// window messages of the framework and reach the message-style virtual
// handlers (OnPaint, OnLButtonDown, OnTimer, ...) through WindowProc. A
// handler that calls its base class's handler gets the default processing,
// which for a toolkit control is the control's own behaviour.
//
// Commands and custom messages are wired with small tables filled in the
// constructor of a window class:
//     OnCommandId(IDC_ROLL, [this] { OnRoll(); });
//     OnNotifyCode(IDC_TREE, TVN_SELCHANGED, [this](NMHDR*, LRESULT*) { ... });
//     OnMessage(WM_DISPLAYCHANGE, [this](WPARAM w, LPARAM l) { return OnDisplayChange(w, l); });

#include "platform/core/cstring.h"
#include "platform/core/object.h"
#include "platform/ui/wintypes.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CDC;
class CFont;
class CBrush;
class CMenu;
class CFrameWnd;
class CWnd;
class CDataExchange;
using HBRUSH = CBrush*;

namespace vyx::detail {
class WndHost;
}

class CWnd : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The widget this window stands on (the client area), or null.
    QPointer<QWidget> m_hWnd;
    QWidget* GetSafeHwnd() const { return m_hWnd.data(); }
    bool IsWindowValid() const { return !m_hWnd.isNull(); }
    // The window object of a widget, or null.
    static CWnd* FromWidget(const QWidget* widget);

    // Creation. The class name chooses the kind of widget ("BUTTON", "EDIT",
    // "STATIC", "LISTBOX", "COMBOBOX", "msctls_updown32", "SysTreeView32";
    // anything else is a plain window). Children take WS_CHILD positions in
    // the parent's client coordinates; top-level windows screen positions.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Not virtual: each kind of window has a Create of arguments of its own,
    // which stands beside this one rather than overriding it.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id, void* context = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                  int width, int height, CWnd* parent, UINT id, void* param = nullptr);
    virtual BOOL DestroyWindow();
    // Called after the window is gone; windows that delete themselves do it here.
    virtual void PostNcDestroy() {}
    // Makes this object the window object of the control `id` of `parent`.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    BOOL SubclassWidget(QWidget* widget);
    void UnsubclassWindow();

    // Messages.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default();
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Command routing: this window's command table; frames add their view and the application.
    virtual BOOL OnCmdMsg(UINT id, int code);

    // Tables of handlers.
    void OnCommandId(UINT id, std::function<void()> handler);
    void OnCommandRange(UINT first, UINT last, std::function<void(UINT)> handler);
    void OnControlNotify(UINT id, WORD code, std::function<void()> handler);
    void OnNotifyCode(UINT id, UINT code, std::function<void(NMHDR*, LRESULT*)> handler);
    void OnMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler);

    // Text, style and identity.
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    CString GetWindowText() const;
    int GetWindowTextLength() const { return GetWindowText().GetLength(); }
    // The window's font: what its text is drawn with and what a client DC
    // starts with. Null for the system font. The font stays the caller's and
    // must outlive the window.
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const { return m_pFont; }
    DWORD GetStyle() const { return m_style; }
    DWORD GetExStyle() const { return m_exStyle; }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    int GetDlgCtrlID() const;
    void SetDlgCtrlID(int id);
    CWnd* GetParent() const;
    CWnd* GetOwner() const { return m_owner ? m_owner : GetParent(); }
    void SetOwner(CWnd* owner) { m_owner = owner; }
    CWnd* GetTopLevelParent() const;
    CFrameWnd* GetParentFrame() const;
    BOOL IsChild(const CWnd* wnd) const;
    CWnd* GetDlgItem(int id) const;
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int first, int last, int check);
    int GetCheckedRadioButton(int first, int last) const;
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    CWnd* GetWindow(UINT command) const;

    // Showing, placing and painting.
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    // Whether the window's own painting covers every pixel of it, as a
    // window's does on the original system: then nothing of the windows
    // behind it is painted first. Off by default, since children here let
    // their parent's picture show where they draw nothing.
    void SetPaintsWholeArea(bool whole);
    bool PaintsWholeArea() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    // `insertAfter` is one of the wndTop/wndBottom markers or a sibling.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;
    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const;
    // Turns a client rectangle into the window rectangle that holds it.
    virtual void CalcWindowRect(LPRECT clientRect, UINT adjustType = 0);
    void CenterWindow(CWnd* alternateOwner = nullptr);
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void ValidateRect(LPCRECT rect);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT update = nullptr, void* region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL BringWindowToTop();
    void SetForegroundWindow();
    CDC* GetDC();
    int ReleaseDC(CDC* dc);

    // Focus and capture.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    static BOOL ReleaseCapture();
    static CWnd* GetActiveWindow();
    static CWnd* GetDesktopWindow();

    // Data exchange between the controls and the members (dialogs and form views).
    virtual void DoDataExchange(CDataExchange* dx);
    // Runs DoDataExchange; FALSE when a field failed (its message was shown
    // and the focus is on it).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Timers: WM_TIMER with the id every `elapse` milliseconds until killed.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* unusedCallback = nullptr);
    BOOL KillTimer(UINT_PTR id);

    // Menus of frames.
    virtual CMenu* GetSystemMenu(BOOL revert);

    // Message-style handlers. A handler's base call is the default processing.
    virtual int OnCreate(LPCREATESTRUCT cs);
    virtual BOOL OnInitDialog();
    virtual void OnShowWindow(BOOL show, UINT status);
    virtual BOOL OnEraseBkgnd(CDC* dc);
    virtual void OnPaint();
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    virtual void OnKeyUp(UINT ch, UINT repeat, UINT flags);
    virtual void OnSysKeyDown(UINT ch, UINT repeat, UINT flags);
    virtual void OnChar(UINT ch, UINT repeat, UINT flags);
    virtual BOOL OnNcActivate(BOOL active);
    virtual BOOL OnQueryNewPalette();
    virtual void OnPaletteChanged(CWnd* focusWindow);
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    virtual void OnSetFocus(CWnd* oldWnd);
    virtual void OnKillFocus(CWnd* newWnd);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnMove(int x, int y);
    virtual void OnDestroy();
    virtual void OnClose();
    virtual void OnSysCommand(UINT id, LPARAM lParam);
    virtual void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT dis);
    virtual void OnTimer(UINT_PTR id);
    virtual void OnVScroll(UINT code, UINT pos, CWnd* scrollBar);
    virtual void OnHScroll(UINT code, UINT pos, CWnd* scrollBar);
    // WM_SETCURSOR, sent before every mouse move over the window: a handler
    // that calls SetCursor sets this window's cursor; TRUE when it did.
    virtual BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    // Owner-drawn controls draw themselves here (the parent's WM_DRAWITEM is reflected).
    virtual void DrawItem(LPDRAWITEMSTRUCT dis);

    // The toolkit-side of the window, for the layer's own code.
    vyx::detail::WndHost* Host() const;
    // Client coordinates of a point in the widget's coordinates are the same;
    // screen coordinates are the toolkit's global coordinates.

protected:
    // Makes the widget for a class name and style; controls override this.
    virtual QWidget* CreateWidget(LPCTSTR className, DWORD style, QWidget* parent);
    // Called once the widget exists and is attached, before WM_CREATE.
    virtual void OnWidgetAttached() {}
    void Attach(QWidget* widget);

    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    CWnd* m_owner = nullptr;
    CFont* m_pFont = nullptr;

private:
    friend class vyx::detail::WndHost;
    struct CommandEntry {
        UINT first;
        UINT last;
        int code; // -1: any
        std::function<void(UINT)> handler;
    };
    struct NotifyEntry {
        UINT id;
        UINT code;
        std::function<void(NMHDR*, LRESULT*)> handler;
    };
    struct MessageEntry {
        UINT message;
        std::function<LRESULT(WPARAM, LPARAM)> handler;
    };
    std::vector<CommandEntry> m_commands;
    std::vector<NotifyEntry> m_notifies;
    std::vector<MessageEntry> m_messages;
    std::shared_ptr<bool> m_alive;

public:
    // Guards code that may see this object deleted by a handler.
    std::weak_ptr<bool> AliveToken() const { return m_alive; }
};

// Helpers of the window system.
int GetSystemMetrics(int index);
SHORT GetKeyState(int virtualKey);
BOOL GetCursorPos(LPPOINT point);
BOOL MessageBeep(UINT type);
// The desktop rectangle (the screen, or the size given to SetDesktopSize).
CRect GetDesktopRect();
namespace vyx {
// A desktop of this size instead of the screen's (a fixed size for layouts
// that must not depend on the screen); 0, 0 restores the screen's.
void SetDesktopSize(int width, int height);

// While one lives, a window asked to paint at once (UpdateWindow, RedrawWindow
// with RDW_UPDATENOW) inside the top-level window that `window` is in is
// painted with the next turn of the event loop instead: a command that
// changes many controls, each of them asking for it, paints the window once,
// with everything changed. Other windows (a message box the command shows)
// paint as they ask.
class DeferredPainting {
public:
    explicit DeferredPainting(const CWnd& window);
    ~DeferredPainting();
    DeferredPainting(const DeferredPainting&) = delete;
    DeferredPainting& operator=(const DeferredPainting&) = delete;

private:
    QPointer<QWidget> m_topLevel;
};
} // namespace vyx

// The timer service: real timers in the program, a fake clock in tests.
namespace vyx {
class ITimerService {
public:
    virtual ~ITimerService() = default;
    virtual void Start(CWnd* wnd, UINT_PTR id, UINT elapse) = 0;
    virtual bool Stop(CWnd* wnd, UINT_PTR id) = 0;
    virtual void StopAll(CWnd* wnd) = 0;
};
ITimerService& Timers();
std::shared_ptr<ITimerService> SetTimers(std::shared_ptr<ITimerService> service);
} // namespace vyx
