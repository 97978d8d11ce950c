/*
 * Implements CWnd, a Win32-style window object, on top of Qt widgets. A CWnd points to its widget
 * through m_hWnd, and the widget's WndHost points back through its owner field; creation,
 * subclassing and destruction have to keep the two in step. A message goes through SendMessage and
 * WindowProc to a registered handler or an On... method, whose base version calls Default and so
 * reaches DefWindowProc. Handlers may destroy windows or delete their objects, so code that goes
 * on after a message checks a weak AliveToken first. Helpers for the desktop, key state and a
 * replaceable timer service complete the layer.
 */
#include "platform/ui/wnd.h"

#include "platform/core/message_box.h"
#include "platform/core/typed_number.h"
#include "platform/ui/dc.h"
#include "platform/ui/focus_mark.h"
#include "platform/ui/modal_focus.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/screen_fit.h"
#include "platform/ui/unseen_controls.h"
#include "platform/ui/window_background.h"
#include "platform/ui/window_stacking.h"
#include "platform/ui/wnd_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <climits>
#include <map>
#include <utility>

const CRuntimeClass CWnd::runtimeClass = CRuntimeClass::Plain("CWnd", &CObject::runtimeClass);
// These four objects serve as marks: SetWindowPos compares the address it is given with theirs and
// does not use them as windows.
const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

namespace vyx::detail {
QWidget* MakeWidget(LPCTSTR className, DWORD style, QWidget* parent);
void SetWidgetText(QWidget* widget, const CString& text);
CString GetWidgetText(const QWidget* widget);
} // namespace vyx::detail

namespace {

// Width 0 means that no size is forced and GetDesktopRect asks the screen; vyx::SetDesktopSize
// sets it.
CSize g_desktopOverride;

// Never destroyed: windows and services may still refer to it while the
// program's other statics are torn down.
CWnd& DesktopWnd() {
    // This object gets no widget. GetClientRect and GetWindowRect recognise it by its address and
    // answer with the desktop's size.
    static CWnd* desktop = new CWnd;
    return *desktop;
}

} // namespace

namespace vyx::detail {

// Reports a control's event to its parent as WM_COMMAND: control 1001 (0x03E9) with EN_CHANGE
// sends wParam 0x030003E9. The message is sent, not posted, so the parent's handler has finished
// on return. A control without a window object or parent reports nothing.
void NotifyParent(QWidget* control, WORD code) {
    WndHost* host = WndHost::Of(control);
    if (!host || !host->owner)
        return;
    CWnd* parent = host->owner->GetParent();
    if (!parent)
        return;
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(host->ctrlId), code),
                        reinterpret_cast<LPARAM>(host->owner));
}

// The WM_NOTIFY counterpart: the caller sets the code, the sender's fields are filled in here, and
// the parent's answer comes back. Zero is also the answer when there is nobody to ask.
LRESULT NotifyParent(QWidget* control, NMHDR& header) {
    WndHost* host = WndHost::Of(control);
    if (!host || !host->owner)
        return 0;
    header.hwndFrom = host->owner;
    header.idFrom = static_cast<UINT_PTR>(host->ctrlId);
    CWnd* parent = host->owner->GetParent();
    if (!parent)
        return 0;
    return parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(host->ctrlId),
                               reinterpret_cast<LPARAM>(&header));
}

// Top-level windows go through the layer's own stacking order, which brings their owned windows
// along. For a child, raise() also moves it to the end of its parent's children, the list that
// GetNextDlgTabItem walks; on the offscreen platform that order is left alone.
void Raise(QWidget* widget) {
    if (widget && widget->isWindow())
        StackOnTop(widget);
    else if (widget && QGuiApplication::platformName() != QLatin1String("offscreen"))
        widget->raise();
}

// Looks through the direct children for the first visible, enabled control whose text marks the
// letter with &, ignoring case. In "Save && E&xit" the doubled && stands for a literal ampersand
// and is skipped, so the letter is x.
CWnd* FindMnemonicControl(CWnd* parent, QChar ch) {
    if (!parent || !parent->m_hWnd)
        return nullptr;
    const QChar wanted = ch.toUpper();
    for (QObject* child : parent->m_hWnd->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        WndHost* host = WndHost::Of(widget);
        if (!host || !host->owner || widget->isHidden() || !widget->isEnabled() ||
            !ShowsInItsWindow(widget))
            continue;
        const CString text = host->owner->GetWindowText();
        // Stops one short of the end because the letter after the & is read too; an & at the very
        // end marks nothing.
        for (int i = 0; i + 1 < text.GetLength(); ++i) {
            if (text[i] != '&')
                continue;
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            // Through BYTE, letters above 0x7F stay positive where char is signed.
            if (QChar(static_cast<BYTE>(text[i + 1])).toUpper() == wanted)
                return host->owner;
            // The first real mark decides for this control; the search goes on with the next one.
            break;
        }
    }
    return nullptr;
}

// A button is clicked; for another control, such as a label, the focus moves to the next control
// in tab order. A field is therefore reached by the mnemonic of the label directly before it.
void ActivateMnemonic(CWnd* control) {
    QWidget* widget = control->GetSafeHwnd();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A check box or radio button takes the focus first; one that did
        // not keep it (the field left refused) is not clicked.
        if (button->isCheckable()) {
            button->setFocus(Qt::ShortcutFocusReason);
            if (button->window()->focusWidget() != button)
                return;
        }
        // Runs the command handler before returning, and that handler may destroy the window.
        // Nothing here touches the control afterwards.
        button->click();
        return;
    }
    CWnd* parent = control->GetParent();
    if (parent)
        if (CWnd* next = parent->GetNextDlgTabItem(control))
            next->SetFocus();
}

} // namespace vyx::detail

using vyx::detail::WndHost;

// The colour is kept in the widget's host, so the call has no effect before the window is created.
// DefWindowProc uses it for WM_ERASEBKGND, and no repaint is requested here.
void vyx::SetWindowBackground(CWnd& window, COLORREF colour) {
    if (WndHost* host = window.Host())
        host->background = colour;
}

// ---------------------------------------------------------------------------
// CWnd

CWnd::CWnd() : m_alive(std::make_shared<bool>(true)) {}

// Ends the link between object and widget without sending WM_DESTROY. The token goes first, so
// that code holding a weak copy sees the object as gone, then the timers, whose entries are keyed
// by this address.
CWnd::~CWnd() {
    m_alive.reset();
    vyx::Timers().StopAll(this);
    if (m_hWnd) {
        WndHost* host = WndHost::Of(m_hWnd);
        if (host && host->owner == this) {
            // The widget was taken over by SubclassWidget: it survives and goes back to the object
            // that had it before.
            if (host->fallbackOwner && host->fallbackOwner != this) {
                host->owner = host->fallbackOwner;
                host->fallbackOwner = nullptr;
            } else {
                // The host forgets this object before hide(), so that events caused by hiding do
                // not reach a half-destroyed window. Deletion is deferred because the destructor
                // may be running inside one of the widget's own events.
                host->owner = nullptr;
                QWidget* widget = m_hWnd;
                m_hWnd = nullptr;
                widget->hide();
                widget->deleteLater();
            }
        } else if (host && host->fallbackOwner == this) {
            // Another object has subclassed this widget and keeps it; it just must not hand it
            // back to an object that no longer exists.
            host->fallbackOwner = nullptr;
        }
    }
}

// Climbs from a widget to the nearest one with a window object, so that an inner toolkit widget,
// such as the field within a combo box, counts as its control.
CWnd* CWnd::FromWidget(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (WndHost* host = WndHost::Of(w))
            if (host->owner)
                return host->owner;
        // The window itself has been looked at by now. Stopping here keeps the search from passing
        // on to the window that owns it.
        if (w->isWindow())
            break;
    }
    return nullptr;
}

vyx::detail::WndHost* CWnd::Host() const {
    return WndHost::Of(m_hWnd);
}

// An override may change the fields, which CreateEx reads back afterwards, or return FALSE to
// cancel before a widget exists.
BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

// Adds WS_CHILD and turns the edges into a size, so a parent with a widget is required.
BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void* context) {
    return CreateEx(0, className, windowName, style | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, parent, id, context);
}

QWidget* CWnd::CreateWidget(LPCTSTR className, DWORD style, QWidget* parent) {
    return vyx::detail::MakeWidget(className, style, parent);
}

// Links both directions at once. Unlike SubclassWidget, it does not remember an earlier owner.
void CWnd::Attach(QWidget* widget) {
    WndHost* host = WndHost::Of(widget);
    if (host)
        host->owner = this;
    m_hWnd = widget;
}

// Makes the widget, links it to this object, places it, sends WM_CREATE and at last shows it. An
// object that already has a widget is refused. FALSE may also mean that the object was deleted
// during WM_CREATE, so a caller with a heap object must allow for that.
BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                    int width, int height, CWnd* parent, UINT id, void* param) {
    if (m_hWnd)
        return FALSE;
    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hwndParent = parent;
    cs.x = x, cs.y = y, cs.cx = width, cs.cy = height;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    if (!PreCreateWindow(cs))
        return FALSE;
    // From here on the style that PreCreateWindow left in cs counts, including whether the window
    // is a child at all.
    m_style = static_cast<DWORD>(cs.style);
    m_exStyle = cs.dwExStyle;
    const bool child = (m_style & WS_CHILD) != 0;
    if (child && (!parent || !parent->m_hWnd))
        return FALSE;
    QWidget* parentWidget = parent ? parent->GetSafeHwnd() : nullptr;
    vyx::detail::EnsureMessageFilter();
    // A top-level window gets no Qt parent, as Qt would delete it together with that parent. Its
    // owner is kept in m_owner instead.
    QWidget* widget = CreateWidget(cs.lpszClass, m_style, child ? parentWidget : nullptr);
    if (!widget)
        return FALSE;
    if (!child) {
        m_owner = parent;
        Qt::WindowFlags flags = Qt::Window;
        // An owned pop-up without a caption is a tool window of its owner:
        // the kind a window manager keeps above the window it belongs to.
        if (!(m_style & WS_CAPTION) && (m_style & WS_POPUP))
            flags = (parentWidget ? Qt::Tool : Qt::Window) | Qt::FramelessWindowHint;
        else {
            // CustomizeWindowHint switches off the title bar's default buttons, so that those the
            // style asks for are the ones added.
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            if (m_style & WS_SYSMENU)
                flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (m_style & WS_MINIMIZEBOX)
                flags |= Qt::WindowMinimizeButtonHint;
            if (m_style & WS_MAXIMIZEBOX)
                flags |= Qt::WindowMaximizeButtonHint;
        }
        // Has to happen before the window is shown, since setWindowFlags hides a widget.
        widget->setWindowFlags(flags);
        // Closing goes through WM_CLOSE and DestroyWindow, which delete the widget themselves.
        widget->setAttribute(Qt::WA_DeleteOnClose, false);
        if (parentWidget)
            vyx::detail::SetWindowOwner(widget, parentWidget->window());
    }
    // Must come before the id and text are set, because Host() and SetWindowText work through
    // m_hWnd.
    Attach(widget);
    if (WndHost* host = Host())
        host->ctrlId = static_cast<int>(id);
    if (child) {
        int height = cs.cy;
        // A drop-down combo box's height in a template includes its list;
        // the box itself is one field high, as on the original system.
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && (m_style & 0x3) != CBS_SIMPLE)
            height = std::min(height, combo->sizeHint().height());
        widget->setGeometry(cs.x, cs.y, cs.cx, height);
    } else {
        widget->move(cs.x, cs.y);
        // At least one pixel each way, so that a size of zero still gives a usable window. Without
        // WS_THICKFRAME that size is then fixed and the user cannot drag the border.
        widget->resize(std::max(cs.cx, 1), std::max(cs.cy, 1));
        if (!(m_style & WS_THICKFRAME))
            widget->setFixedSize(widget->size());
    }
    if (cs.lpszName)
        SetWindowText(cs.lpszName);
    if (m_style & WS_DISABLED)
        widget->setEnabled(false);
    OnWidgetAttached();
    // Taken before the message because a WM_CREATE handler may delete this object. Afterwards the
    // local token is the one thing that can be asked without touching a member.
    auto alive = AliveToken();
    const LRESULT created = SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs));
    if (alive.expired())
        return FALSE;
    // The handler refused. DestroyWindow ends in PostNcDestroy, which may delete the object, so
    // nothing but the return follows.
    if (created == -1) {
        DestroyWindow();
        return FALSE;
    }
    // The handler may have destroyed the window without deleting the object, hence the tests of
    // m_hWnd. A child without WS_VISIBLE is hidden explicitly, because Qt would otherwise show it
    // along with its parent.
    if (m_hWnd && (m_style & WS_VISIBLE))
        m_hWnd->show();
    else if (m_hWnd && child)
        m_hWnd->hide();
    return m_hWnd ? TRUE : FALSE;
}

namespace {
// Collects a window object before those of its children. Widgets without a window object are
// passed through, so that controls nested inside them are found too.
void CollectWindowObjects(QWidget* widget, std::vector<CWnd*>& out) {
    if (WndHost* host = WndHost::Of(widget))
        if (host->owner)
            out.push_back(host->owner);
    for (QObject* child : widget->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            CollectWindowObjects(w, out);
}
} // namespace

// Takes down the window and the window objects inside it in separate passes: WM_DESTROY for each,
// then detaching, then the widget, then PostNcDestroy. The objects themselves remain unless a
// handler deletes them.
BOOL CWnd::DestroyWindow() {
    if (!m_hWnd)
        return FALSE;
    QWidget* widget = m_hWnd;
    std::vector<CWnd*> objects;
    CollectWindowObjects(widget, objects);
    // Tokens for the whole list are taken before the first message, since a handler may delete its
    // own object or another one in the list.
    std::vector<std::weak_ptr<bool>> alive;
    for (CWnd* wnd : objects)
        alive.push_back(wnd->AliveToken());
    // Sent while the whole tree is still attached, parents first, so that a parent's OnDestroy can
    // still read its controls.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (!alive[i].expired())
            objects[i]->SendMessage(WM_DESTROY);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (alive[i].expired())
            continue;
        // The timers stop and both owner links are cleared before the widget goes, so that no late
        // tick or event finds an object without its window.
        vyx::Timers().StopAll(objects[i]);
        if (WndHost* host = objects[i]->Host()) {
            host->owner = nullptr;
            host->fallbackOwner = nullptr;
        }
        objects[i]->m_hWnd = nullptr;
    }
    // A grab held by this widget or one inside it would otherwise keep the mouse tied to a hidden
    // window.
    if (QWidget::mouseGrabber() &&
        (QWidget::mouseGrabber() == widget || widget->isAncestorOf(QWidget::mouseGrabber())))
        QWidget::mouseGrabber()->releaseMouse();
    widget->hide();
    // Deferred because this may run inside an event of the same widget, as when WM_CLOSE leads
    // here.
    widget->deleteLater();
    // Children first, this window last: PostNcDestroy may delete the object.
    for (std::size_t i = objects.size(); i-- > 0;)
        if (!alive[i].expired())
            objects[i]->PostNcDestroy();
    // This object may already be deleted by its own PostNcDestroy, so no member may be used from
    // here on.
    return TRUE;
}

// Looks among the parent's direct children and takes over the first whose id matches, whether or
// not it has a window object yet.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!parent || !parent->m_hWnd)
        return FALSE;
    for (QObject* child : parent->m_hWnd->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        WndHost* host = WndHost::Of(widget);
        if (host && host->ctrlId == static_cast<int>(id))
            return SubclassWidget(widget);
    }
    return FALSE;
}

// Puts this object in front of the widget's present one: messages now come here, and the former
// owner is kept as fallbackOwner until UnsubclassWindow or the destructor gives the widget back.
// The styles are copied along so that code testing m_style sees the control's own. An object that
// already has a widget is refused.
BOOL CWnd::SubclassWidget(QWidget* widget) {
    WndHost* host = WndHost::Of(widget);
    if (!host || m_hWnd)
        return FALSE;
    if (host->owner && host->owner != this) {
        host->fallbackOwner = host->owner;
        m_style = host->owner->m_style;
        m_exStyle = host->owner->m_exStyle;
    }
    host->owner = this;
    m_hWnd = widget;
    OnWidgetAttached();
    return TRUE;
}

// Returns the widget to the former owner. If there was none, the widget stays but has no window
// object.
void CWnd::UnsubclassWindow() {
    WndHost* host = Host();
    if (host && host->owner == this) {
        host->owner = host->fallbackOwner;
        host->fallbackOwner = nullptr;
    }
    m_hWnd = nullptr;
}

// --- messages ---

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Records the message and its parameters so that a handler can call Default() without
    // arguments. The null pointer is the Qt event: a message sent by code has none for
    // DefWindowProc to pass on.
    vyx::detail::MessageContext ctx{this, message, wParam, lParam, nullptr, Host(), false};
    vyx::detail::MessageContextScope scope(&ctx);
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd)
        return FALSE;
    // Qt takes over the event and delivers it later from the event loop; if the widget is deleted
    // first, the event is dropped.
    QCoreApplication::postEvent(m_hWnd,
                                new vyx::detail::PostedMessageEvent(message, wParam, lParam));
    return TRUE;
}

// FALSE lets the message go on to its window. For timer ticks the service checks this answer
// before it sends WM_TIMER.
BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

// Runs the default treatment of the message now being handled, at most once: a second call, or one
// outside a message, returns 0.
LRESULT CWnd::Default() {
    vyx::detail::MessageContext* ctx = vyx::detail::CurrentContext(this);
    if (!ctx || ctx->defaultDone)
        return 0;
    // Set before the call, so that a Default() reached again from inside the default treatment
    // does not repeat it.
    ctx->defaultDone = true;
    return DefWindowProc(ctx->message, ctx->wParam, ctx->lParam);
}

// Default treatment in three stages: an owner-drawn control is painted through WM_DRAWITEM, a
// message that stems from a Qt event is given to the widget's base class, and the rest is answered
// by the switch.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    vyx::detail::MessageContext* ctx = vyx::detail::CurrentContext(this);
    WndHost* host = Host();
    // Covers handlers that call DefWindowProc directly: a later Default() then does nothing.
    if (ctx)
        ctx->defaultDone = true;
    if (message == WM_PAINT && host && host->ownerDrawn) {
        auto* button = qobject_cast<QPushButton*>(m_hWnd.data());
        CDC dc;
        dc.AttachWindow(m_hWnd);
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = static_cast<UINT>(host->ctrlId);
        dis.itemAction = ODA_DRAWENTIRE;
        // The bits add up: a control that is pressed and has the focus reports 0x1 | 0x10 = 0x11.
        dis.itemState = (button && button->isDown() ? ODS_SELECTED : 0) |
                        (!m_hWnd->isEnabled() ? ODS_DISABLED : 0) |
                        (m_hWnd->hasFocus() ? ODS_FOCUS : 0);
        dis.hwndItem = this;
        dis.hDC = &dc;
        GetClientRect(&dis.rcItem);
        // The parent is asked first; its OnDrawItem sends the job back to this control's DrawItem
        // unless overridden. Both dc and dis are locals, so they are valid just for this call.
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        else
            DrawItem(&dis);
        // Drawn last, so that the control's own picture does not cover it.
        if (vyx::detail::ShowsFocusMark(m_hWnd))
            vyx::detail::DrawFocusMark(dc, dis.rcItem);
        return 0;
    }
    // Passes on the event when the message is the one that came with it; calling the default with
    // a different message does not use it up.
    if (ctx && ctx->event && ctx->message == message && host) {
        QEvent* event = ctx->event;
        // Cleared before the call, so that a nested default for the same message cannot hand the
        // event over twice.
        ctx->event = nullptr;
        host->BaseEvent(event);
        return 0;
    }
    switch (message) {
    case WM_ERASEBKGND: {
        auto* dc = reinterpret_cast<CDC*>(wParam);
        // Zero tells the sender that nothing was filled. The same holds below when no background
        // colour was set with SetWindowBackground.
        if (!dc || !m_hWnd || (host && host->passesMouseThrough))
            return 0;
        const WndHost* host = Host();
        if (!host || !host->background)
            return 0;
        CRect client;
        GetClientRect(&client);
        dc->FillSolidRect(&client, *host->background);
        return 1;
    }
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits may carry extra information: 0xF012 & 0xFFF0 is 0xF010, SC_MOVE.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            // Posted, so the current handler finishes before the window can be destroyed.
            PostMessage(WM_CLOSE);
            break;
        case SC_MINIMIZE:
            if (m_hWnd)
                m_hWnd->showMinimized();
            break;
        case SC_MAXIMIZE:
            if (m_hWnd)
                m_hWnd->showMaximized();
            break;
        case SC_RESTORE:
            if (m_hWnd)
                m_hWnd->showNormal();
            break;
        case SC_MOVE:
            // The window manager moves the window with the mouse.
            if (m_hWnd && m_hWnd->window()->windowHandle())
                m_hWnd->window()->windowHandle()->startSystemMove();
            break;
        default:
            break;
        }
        return 0;
    case WM_NCACTIVATE:
        return TRUE;
    default:
        return 0;
    }
}

// Chooses the handler for a message and unpacks its parameters. Handlers registered with OnMessage
// come first and replace the On... method altogether; of two for the same message, the one
// registered earlier runs.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    for (const MessageEntry& entry : m_messages)
        if (entry.message == message)
            return entry.handler(wParam, lParam);
    switch (message) {
    case WM_CREATE:
        // The result goes back to CreateEx, where -1 cancels the creation.
        return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_SHOWWINDOW:
        OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBkgnd(reinterpret_cast<CDC*>(wParam));
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_LBUTTONDOWN:
        // CPoint reads both halves as signed, so a position left of or above the window, as
        // happens during a mouse capture, stays negative.
        OnLButtonDown(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_RBUTTONDOWN:
        OnRButtonDown(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_RBUTTONUP:
        OnRButtonUp(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_KEYDOWN:
        // The low word of lParam is the repeat count, the high word holds the key flags.
        OnKeyDown(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD>(lParam)),
                  HIWORD(static_cast<DWORD>(lParam)));
        return 0;
    case WM_KEYUP:
        OnKeyUp(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD>(lParam)),
                HIWORD(static_cast<DWORD>(lParam)));
        return 0;
    case WM_SYSKEYDOWN:
        OnSysKeyDown(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD>(lParam)),
                     HIWORD(static_cast<DWORD>(lParam)));
        return 0;
    case WM_CHAR:
        OnChar(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD>(lParam)),
               HIWORD(static_cast<DWORD>(lParam)));
        return 0;
    case WM_NCACTIVATE:
        return OnNcActivate(static_cast<BOOL>(wParam));
    case WM_QUERYNEWPALETTE:
        return OnQueryNewPalette();
    case WM_SETCURSOR:
        return OnSetCursor(reinterpret_cast<CWnd*>(wParam), LOWORD(static_cast<DWORD>(lParam)),
                           HIWORD(static_cast<DWORD>(lParam)));
    case WM_PALETTECHANGED:
        OnPaletteChanged(reinterpret_cast<CWnd*>(wParam));
        return 0;
    case WM_CTLCOLOR: {
        // The kind of control comes from the control's host. Without a control the question is
        // about the window itself, which counts as a dialog.
        auto* control = reinterpret_cast<CWnd*>(lParam);
        return reinterpret_cast<LRESULT>(
            OnCtlColor(reinterpret_cast<CDC*>(wParam), control,
                       control && control->Host() ? control->Host()->ctlColorType : CTLCOLOR_DLG));
    }
    case WM_SETFOCUS:
        OnSetFocus(reinterpret_cast<CWnd*>(wParam));
        return 0;
    case WM_KILLFOCUS:
        OnKillFocus(reinterpret_cast<CWnd*>(wParam));
        return 0;
    case WM_SIZE:
        OnSize(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD>(lParam)),
               HIWORD(static_cast<DWORD>(lParam)));
        return 0;
    case WM_MOVE:
        // Positions are read as signed, sizes above as unsigned: a window may stand at -20 but
        // cannot be -20 wide.
        OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_SYSCOMMAND:
        OnSysCommand(static_cast<UINT>(wParam), lParam);
        return 0;
    case WM_DRAWITEM:
        OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    case WM_TIMER:
        OnTimer(static_cast<UINT_PTR>(wParam));
        return 0;
    case WM_VSCROLL:
        // The low word is the scroll code, the high word the thumb position; lParam points to the
        // sending bar's window object.
        OnVScroll(LOWORD(static_cast<DWORD>(wParam)), HIWORD(static_cast<DWORD>(wParam)),
                  reinterpret_cast<CWnd*>(lParam));
        return 0;
    case WM_HSCROLL:
        OnHScroll(LOWORD(static_cast<DWORD>(wParam)), HIWORD(static_cast<DWORD>(wParam)),
                  reinterpret_cast<CWnd*>(lParam));
        return 0;
    case WM_COMMAND:
        if (OnCommand(wParam, lParam))
            return 0;
        return DefWindowProc(message, wParam, lParam);
    case WM_NOTIFY: {
        // Stays 0 unless the handler writes an answer; the BOOL of OnNotify says merely whether
        // there was a handler.
        LRESULT result = 0;
        if (OnNotify(wParam, lParam, &result))
            return result;
        return DefWindowProc(message, wParam, lParam);
    }
    default:
        return DefWindowProc(message, wParam, lParam);
    }
}

// Splits wParam into id and code: 0x030003E9 becomes id 1001 with code 0x300, EN_CHANGE. The
// sending control in lParam is not used.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
    const UINT id = LOWORD(static_cast<DWORD>(wParam));
    const int code = HIWORD(static_cast<DWORD>(wParam));
    return OnCmdMsg(id, code);
}

// Runs the first registered entry whose id range and code fit, and reports whether there was one.
// Later entries for the same id are not tried.
BOOL CWnd::OnCmdMsg(UINT id, int code) {
    for (const CommandEntry& entry : m_commands) {
        if (id < entry.first || id > entry.last)
            continue;
        // An entry with code -1 stands for a plain command and accepts only code 0, which is
        // BN_CLICKED; other entries need their exact code. OnCommandId(1001) thus answers a click
        // on control 1001 but not its EN_CHANGE.
        if (entry.code >= 0 ? entry.code != code : code != BN_CLICKED)
            continue;
        auto handler = entry.handler; // the table may change while it runs
        handler(id);
        return TRUE;
    }
    return FALSE;
}

// Tells whether OnCmdMsg would find an entry for a click on this id, without running it. The
// matching rule has to stay the same in both places.
bool vyx::detail::WndHost::HasCommandHandler(const CWnd* wnd, UINT id) {
    if (!wnd)
        return false;
    for (const CWnd::CommandEntry& entry : wnd->m_commands)
        if (id >= entry.first && id <= entry.last && (entry.code < 0 || entry.code == BN_CLICKED))
            return true;
    return false;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FALSE;
    for (const NotifyEntry& entry : m_notifies) {
        if (entry.id == header->idFrom && entry.code == header->code) {
            // Copied for the same reason as in OnCmdMsg: the handler may register further entries
            // and so move the table.
            auto handler = entry.handler;
            handler(header, result);
            return TRUE;
        }
    }
    return FALSE;
}

// Code -1 marks the entry as a command. The lambda drops the id, which OnCommandRange passes on to
// its handler instead.
void CWnd::OnCommandId(UINT id, std::function<void()> handler) {
    m_commands.push_back({id, id, -1, [h = std::move(handler)](UINT) { h(); }});
}
void CWnd::OnCommandRange(UINT first, UINT last, std::function<void(UINT)> handler) {
    m_commands.push_back({first, last, -1, std::move(handler)});
}
void CWnd::OnControlNotify(UINT id, WORD code, std::function<void()> handler) {
    m_commands.push_back({id, id, code, [h = std::move(handler)](UINT) { h(); }});
}
void CWnd::OnNotifyCode(UINT id, UINT code, std::function<void(NMHDR*, LRESULT*)> handler) {
    m_notifies.push_back({id, code, std::move(handler)});
}
// Replaces WindowProc's own treatment of the message; a handler that still wants it has to call
// Default() or the On... method.
void CWnd::OnMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler) {
    m_messages.push_back({message, std::move(handler)});
}

// --- text, style, relations ---

void CWnd::SetFont(CFont* font, BOOL redraw) {
    // The pointer is kept, not a copy of the font, so the CFont must live as long as this window
    // may use m_pFont. Without a widget nothing more happens.
    m_pFont = font;
    if (!m_hWnd)
        return;
    if (font) {
        const CDC screen;
        m_hWnd->setFont(screen.DeviceFont(font));
    } else {
        // An empty QFont gives the widget back the font it inherits from its parent.
        m_hWnd->setFont(QFont());
    }
    if (redraw)
        m_hWnd->update();
}

void CWnd::SetWindowText(LPCTSTR text) {
    if (!m_hWnd)
        return;
    // Null is treated as an empty text.
    const CString value(text ? text : "");
    if (m_hWnd->isWindow())
        m_hWnd->setWindowTitle(vyx::ToolkitWindowTitle(QStringFromCp1252(value)));
    vyx::detail::SetWidgetText(m_hWnd, value);
}

void CWnd::GetWindowText(CString& text) const {
    text = GetWindowText();
}

CString CWnd::GetWindowText() const {
    if (!m_hWnd)
        return CString();
    return vyx::detail::GetWidgetText(m_hWnd);
}

// Removes first and adds second, so a bit named in both ends up set. Returns whether the style
// changed. On the widget only two removals have an effect: without WS_THICKFRAME a top-level
// window is fixed at its present size, and without WS_MAXIMIZEBOX it loses that button.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    const DWORD old = m_style;
    m_style = (m_style & ~remove) | add;
    if (m_hWnd && m_hWnd->isWindow()) {
        if ((remove & WS_THICKFRAME) && (old & WS_THICKFRAME))
            m_hWnd->setFixedSize(m_hWnd->size());
        if (remove & WS_MAXIMIZEBOX)
            m_hWnd->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    }
    return old != m_style;
}

int CWnd::GetDlgCtrlID() const {
    WndHost* host = Host();
    return host ? host->ctrlId : 0;
}

void CWnd::SetDlgCtrlID(int id) {
    if (WndHost* host = Host())
        host->ctrlId = id;
}

// Two different relations: a top-level window answers with the owner given at creation, a child
// with the nearest window object among its enclosing widgets.
CWnd* CWnd::GetParent() const {
    if (!m_hWnd)
        return nullptr;
    if (m_hWnd->isWindow())
        return m_owner;
    return FromWidget(m_hWnd->parentWidget());
}

CWnd* CWnd::GetTopLevelParent() const {
    if (!m_hWnd)
        return nullptr;
    return FromWidget(m_hWnd->window());
}

BOOL CWnd::IsChild(const CWnd* wnd) const {
    return wnd && m_hWnd && wnd->m_hWnd && m_hWnd->isAncestorOf(wnd->m_hWnd) ? TRUE : FALSE;
}

// Searches the direct children, not deeper ones. When several share an id, as labels with
// IDC_STATIC do, the lowest creationOrder decides, so raising a control does not change the
// answer.
CWnd* CWnd::GetDlgItem(int id) const {
    if (!m_hWnd)
        return nullptr;
    // The child order changes as windows are raised; the first made wins.
    const WndHost* found = nullptr;
    for (QObject* child : m_hWnd->children()) {
        const WndHost* host = WndHost::Of(qobject_cast<QWidget*>(child));
        if (host && host->owner && host->ctrlId == id &&
            (!found || host->creationOrder < found->creationOrder))
            found = host;
    }
    return found ? found->owner : nullptr;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

// A missing control gives an empty text and length 0, the same as an empty one.
int CWnd::GetDlgItemText(int id, CString& text) const {
    CWnd* item = GetDlgItem(id);
    text = item ? item->GetWindowText() : CString();
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    CString text;
    // The same bits read in two ways: 0xFFFFFFFF is written as "-1" when signed and as
    // "4294967295" when not.
    if (isSigned)
        text.Format("%d", static_cast<int>(value));
    else
        text.Format("%u", value);
    SetDlgItemText(id, text);
}

// Returns 0 when the text is no number in range, so `translated` is what tells a failure from a
// typed 0. A signed -1 comes back as 0xFFFFFFFF and is meant to be cast to int.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    CString text;
    GetDlgItemText(id, text);
    // A value its type cannot hold is no value, never a wrapped one.
    const std::optional<long long> value = isSigned
                                               ? vyx::ParseWholeNumber(text, INT_MIN, INT_MAX)
                                               : vyx::ParseWholeNumber(text, 0, UINT_MAX, false);
    if (translated)
        *translated = value ? TRUE : FALSE;
    return value ? static_cast<UINT>(*value) : 0;
}

// Any nonzero state sets the check, BST_INDETERMINATE included. An id without a button is ignored.
void CWnd::CheckDlgButton(int id, UINT check) {
    if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id) ? GetDlgItem(id)->GetSafeHwnd()
                                                                     : nullptr))
        button->setChecked(check != 0);
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    CWnd* item = GetDlgItem(id);
    auto* button = qobject_cast<QAbstractButton*>(item ? item->GetSafeHwnd() : nullptr);
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

// Visits the ids from first to last, both included, so the buttons of a group need ids within one
// range that no other checkable control uses.
void CWnd::CheckRadioButton(int first, int last, int check) {
    for (int id = first; id <= last; ++id)
        CheckDlgButton(id, id == check ? BST_CHECKED : BST_UNCHECKED);
}

// Zero means that none is checked, so 0 cannot serve as the id of a button in the group.
int CWnd::GetCheckedRadioButton(int first, int last) const {
    for (int id = first; id <= last; ++id)
        if (IsDlgButtonChecked(id))
            return id;
    return 0;
}

// Finds the neighbour of a control in the order of the parent's children, wrapping around at
// either end. With a label, a field and a button, the step from the label leads to the field, from
// the button back to the field, and backwards from the field to the button.
CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
    if (!m_hWnd)
        return nullptr;
    // The controls that take the focus, those the user can see first: the
    // others only while none shows (a window not yet given its size).
    std::vector<CWnd*> items;
    std::vector<CWnd*> unseen;
    for (QObject* child : m_hWnd->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        WndHost* host = WndHost::Of(widget);
        if (host && host->owner && !widget->isHidden() && widget->isEnabled() &&
            widget->focusPolicy() != Qt::NoFocus)
            (vyx::detail::ShowsInItsWindow(widget) ? items : unseen).push_back(host->owner);
    }
    // Hidden or disabled controls are in neither list, so this fallback concerns just those that
    // lie outside the visible part of the window.
    if (items.empty())
        items = std::move(unseen);
    if (items.empty())
        return nullptr;
    // The control itself may not take the focus (a label): find its place among all children.
    std::vector<CWnd*> all;
    for (QObject* child : m_hWnd->children())
        if (WndHost* host = WndHost::Of(qobject_cast<QWidget*>(child)))
            if (host->owner)
                all.push_back(host->owner);
    auto at = std::find(all.begin(), all.end(), control);
    // A null control, or one that is not a direct child, starts the round at the first item.
    if (at == all.end())
        return items.front();
    if (!previous) {
        for (auto it = at + 1; it != all.end(); ++it)
            if (std::find(items.begin(), items.end(), *it) != items.end())
                return *it;
        return items.front();
    }
    // The reverse iterator made from `at` starts at the element before it, so the control itself
    // is not found first.
    for (auto it = std::make_reverse_iterator(at); it != all.rend(); ++it)
        if (std::find(items.begin(), items.end(), *it) != items.end())
            return *it;
    return items.back();
}

CWnd* CWnd::GetWindow(UINT command) const {
    // GW_CHILD (5): the first child window object.
    if (command == 5 && m_hWnd)
        for (QObject* child : m_hWnd->children())
            if (WndHost* host = WndHost::Of(qobject_cast<QWidget*>(child)))
                if (host->owner)
                    return host->owner;
    // Other commands, and a window without children, yield null.
    return nullptr;
}

// --- showing and placing ---

void CWnd::SetPaintsWholeArea(bool whole) {
    // Tells Qt that the window paints each of its pixels, so Qt does not clear the area before a
    // paint.
    if (m_hWnd)
        m_hWnd->setAttribute(Qt::WA_OpaquePaintEvent, whole);
}

bool CWnd::PaintsWholeArea() const {
    return m_hWnd && m_hWnd->testAttribute(Qt::WA_OpaquePaintEvent);
}

// Returns whether the window was visible before, not whether the call worked. m_style follows
// along, so that WS_VISIBLE agrees with the last command.
BOOL CWnd::ShowWindow(int command) {
    if (!m_hWnd)
        return FALSE;
    const BOOL wasVisible = m_hWnd->isVisible();
    switch (command) {
    case SW_HIDE:
        m_hWnd->hide();
        m_style &= ~WS_VISIBLE;
        return wasVisible;
    case SW_SHOWMAXIMIZED:
        m_hWnd->showMaximized();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        m_hWnd->showMinimized();
        break;
    case SW_RESTORE:
        m_hWnd->showNormal();
        break;
    default:
        m_hWnd->show();
        break;
    }
    m_style |= WS_VISIBLE;
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    return m_hWnd && m_hWnd->isVisible();
}

// Returns whether the window was disabled before the call, by the Win32 convention, so FALSE is
// the usual answer for a window that was enabled.
BOOL CWnd::EnableWindow(BOOL enable) {
    if (!m_hWnd)
        return FALSE;
    const BOOL wasDisabled = !m_hWnd->isEnabled();
    m_hWnd->setEnabled(enable != FALSE);
    if (enable)
        m_style &= ~WS_DISABLED;
    else
        m_style |= WS_DISABLED;
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    return m_hWnd && m_hWnd->isEnabled();
}

namespace {
// Width of the frame on each side, from the outer and inner rectangle: frame left 100 and client
// left 104 give 4. A child has no such frame, and before a window is shown its frame is not known,
// so both give zeros.
QMargins FrameMargins(const QWidget* widget) {
    if (!widget || !widget->isWindow() || !widget->isVisible())
        return {};
    const QRect frame = widget->frameGeometry();
    const QRect client = widget->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}
} // namespace

// For a top-level window the size includes the frame and the position is on the screen; for a
// child, the position is relative to its parent widget.
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    if (!m_hWnd)
        return;
    if (m_hWnd->isWindow()) {
        const QMargins m = FrameMargins(m_hWnd);
        // Qt sizes the inside of a window, so the frame is taken off: 300 by 200 with margins 4,
        // 22, 4 and 4 becomes 292 by 174.
        const QSize size(std::max(1, width - m.left() - m.right()),
                         std::max(1, height - m.top() - m.bottom()));
        m_hWnd->move(x, y);
        // A fixed window limits its size to one value, and resize() alone would be held to the old
        // one.
        if (!(m_style & WS_THICKFRAME))
            m_hWnd->setFixedSize(size);
        else
            m_hWnd->resize(size);
        vyx::detail::FitFrameWhenPlaced(m_hWnd);
    } else {
        int fieldHeight = std::max(0, height);
        // As at creation: a drop-down combo box's height includes its list,
        // the box itself stays one field high.
        if (auto* combo = qobject_cast<QComboBox*>(m_hWnd); combo && (m_style & 0x3) != CBS_SIMPLE)
            fieldHeight = std::min(fieldHeight, combo->sizeHint().height());
        m_hWnd->setGeometry(x, y, std::max(0, width), fieldHeight);
    }
    if (repaint)
        m_hWnd->update();
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// Does up to three things in turn: moves or resizes, changes the stacking order, and shows or
// hides. Parts switched off by a flag keep their present state.
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    if (!m_hWnd)
        return FALSE;
    CRect window;
    GetWindowRect(&window);
    // GetWindowRect answers in screen coordinates, while MoveWindow wants a child's position
    // relative to its parent. Without this step a child would jump when just its size changes.
    if (!m_hWnd->isWindow() && GetParent())
        GetParent()->ScreenToClient(&window);
    const int nx = (flags & SWP_NOMOVE) ? window.left : x;
    const int ny = (flags & SWP_NOMOVE) ? window.top : y;
    const int nw = (flags & SWP_NOSIZE) ? window.Width() : cx;
    const int nh = (flags & SWP_NOSIZE) ? window.Height() : cy;
    if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE))
        MoveWindow(nx, ny, nw, nh, !(flags & SWP_NOREDRAW));
    if (!(flags & SWP_NOZORDER)) {
        // Null counts as the top, so a caller that does not want to change the order has to pass
        // SWP_NOZORDER.
        if (insertAfter == &wndTop || insertAfter == &wndTopMost || insertAfter == nullptr)
            vyx::detail::Raise(m_hWnd);
        else if (insertAfter == &wndBottom && m_hWnd->isWindow())
            vyx::detail::StackAtBottom(m_hWnd);
        else if (insertAfter == &wndBottom)
            m_hWnd->lower();
        else if (insertAfter != &wndNoTopMost && insertAfter->m_hWnd)
            m_hWnd->stackUnder(insertAfter->m_hWnd);
    }
    // Comes after placing and stacking, so that the window appears where it belongs.
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::GetClientRect(LPRECT rect) const {
    // The desktop object has no widget, so it must be recognised before m_hWnd is looked at.
    if (this == &DesktopWnd()) {
        const CRect desktop = GetDesktopRect();
        *rect = CRect(0, 0, desktop.Width(), desktop.Height());
        return;
    }
    *rect = m_hWnd ? CRect(0, 0, m_hWnd->width(), m_hWnd->height()) : CRect();
}

void CWnd::GetWindowRect(LPRECT rect) const {
    if (this == &DesktopWnd()) {
        *rect = GetDesktopRect();
        return;
    }
    if (!m_hWnd) {
        *rect = CRect();
        return;
    }
    if (m_hWnd->isWindow()) {
        // The right edge is computed as left + width, because QRect::right() is one less: left 10
        // and width 20 give 29 there but 30 in a RECT. Until the window is visible, its inner
        // geometry stands in for the frame.
        const QRect frame = m_hWnd->isVisible() ? m_hWnd->frameGeometry() : m_hWnd->geometry();
        *rect = CRect(frame.left(), frame.top(), frame.left() + frame.width(),
                      frame.top() + frame.height());
        return;
    }
    const QPoint origin = m_hWnd->mapToGlobal(QPoint(0, 0));
    *rect =
        CRect(origin.x(), origin.y(), origin.x() + m_hWnd->width(), origin.y() + m_hWnd->height());
}

// Without a widget the point is left as it is.
void CWnd::ClientToScreen(LPPOINT point) const {
    if (!m_hWnd)
        return;
    const QPoint p = m_hWnd->mapToGlobal(QPoint(point->x, point->y));
    point->x = p.x(), point->y = p.y();
}

void CWnd::ClientToScreen(LPRECT rect) const {
    POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
    ClientToScreen(&a), ClientToScreen(&b);
    *rect = CRect(a, b);
}

void CWnd::ScreenToClient(LPPOINT point) const {
    if (!m_hWnd)
        return;
    const QPoint p = m_hWnd->mapFromGlobal(QPoint(point->x, point->y));
    point->x = p.x(), point->y = p.y();
}

void CWnd::ScreenToClient(LPRECT rect) const {
    POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
    ScreenToClient(&a), ScreenToClient(&b);
    *rect = CRect(a, b);
}

// Converts through screen coordinates, in place. With a null target the points stay in screen
// coordinates.
void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const {
    for (UINT i = 0; i < count; ++i) {
        ClientToScreen(&points[i]);
        if (to)
            to->ScreenToClient(&points[i]);
    }
}

// Grows a client rectangle to the outer one by adding the frame that MoveWindow takes off. For a
// child or a hidden window the margins are zero and the rectangle is unchanged.
void CWnd::CalcWindowRect(LPRECT clientRect, UINT) {
    const QMargins m = FrameMargins(m_hWnd);
    clientRect->left -= m.left();
    clientRect->top -= m.top();
    clientRect->right += m.right();
    clientRect->bottom += m.bottom();
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
    if (!m_hWnd)
        return;
    CRect window;
    GetWindowRect(&window);
    CRect area;
    CWnd* owner = alternateOwner ? alternateOwner : GetOwner();
    // A child is centred in its parent's client area, whatever owner was passed.
    if (!m_hWnd->isWindow()) {
        GetParent()->GetClientRect(&area);
        MoveWindow(area.left + (area.Width() - window.Width()) / 2,
                   area.top + (area.Height() - window.Height()) / 2, window.Width(),
                   window.Height());
        return;
    }
    // An owner that is hidden or has no widget gives no useful place, so the desktop is used
    // instead.
    if (owner && owner->m_hWnd && owner->m_hWnd->isVisible())
        owner->GetWindowRect(&area);
    else
        area = GetDesktopRect();
    int x = area.left + (area.Width() - window.Width()) / 2;
    int y = area.top + (area.Height() - window.Height()) / 2;
    const CRect desktop = GetDesktopRect();
    // Keeps the window on the desktop, and the outer max wins if it is too large: with a desktop
    // 800 wide and a window of 1000, x starts at -100, becomes -200 and ends at 0, so the left
    // edge stays in view.
    x = std::max<int>(desktop.left, std::min<int>(x, desktop.right - window.Width()));
    y = std::max<int>(desktop.top, std::min<int>(y, desktop.bottom - window.Height()));
    m_hWnd->move(x, y);
    vyx::detail::FitFrameWhenPlaced(m_hWnd);
}

void CWnd::Invalidate(BOOL) {
    if (!m_hWnd)
        return;
    // The area is noted with the host's painting as well as with Qt. Qt's update() merely
    // schedules a paint; UpdateWindow is for painting at once.
    if (WndHost* host = Host())
        host->painting.InvalidateAll(m_hWnd->rect());
    m_hWnd->update();
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
    if (!m_hWnd)
        return;
    // Null stands for the whole client area.
    if (!rect)
        return Invalidate(erase);
    const QRect area(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    if (WndHost* host = Host())
        host->painting.Invalidate(area);
    m_hWnd->update(area);
}

void CWnd::ValidateRect(LPCRECT) {}

void CWnd::UpdateWindow() {
    if (m_hWnd)
        vyx::detail::WindowPainting::PaintNow(m_hWnd);
}

BOOL CWnd::RedrawWindow(LPCRECT update, void*, UINT flags) {
    if (!m_hWnd)
        return FALSE;
    // Invalidating comes first, so that an immediate paint already covers the new area.
    if (flags & RDW_INVALIDATE)
        InvalidateRect(update, (flags & RDW_ERASE) != 0);
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW))
        UpdateWindow();
    return TRUE;
}

BOOL CWnd::IsIconic() const {
    return m_hWnd && m_hWnd->isMinimized();
}
BOOL CWnd::IsZoomed() const {
    return m_hWnd && m_hWnd->isMaximized();
}

BOOL CWnd::BringWindowToTop() {
    if (!m_hWnd)
        return FALSE;
    vyx::detail::Raise(m_hWnd);
    return TRUE;
}

void CWnd::SetForegroundWindow() {
    if (m_hWnd) {
        vyx::detail::Raise(m_hWnd);
        m_hWnd->activateWindow();
    }
}

// The caller owns the result and has to give it to ReleaseDC, which deletes it. A CDC on the stack
// must not be passed there.
CDC* CWnd::GetDC() {
    return new CClientDC(this);
}

int CWnd::ReleaseDC(CDC* dc) {
    delete dc;
    return 1;
}

// --- focus and capture ---

CWnd* CWnd::SetFocus() {
    // Read before anything changes, as it is the return value.
    CWnd* old = GetFocus();
    if (m_hWnd) {
        QWidget* top = m_hWnd->window();
        // QApplication::focusWidget() names a widget of the active window, so the window is
        // activated first. Otherwise GetFocus straight after this call would not find the control.
        if (top && QApplication::activeWindow() != top) {
            vyx::detail::ActivateAtOnce(top);
        }
        m_hWnd->setFocus(Qt::OtherFocusReason);
    }
    return old;
}

CWnd* CWnd::GetFocus() {
    return FromWidget(QApplication::focusWidget());
}

CWnd* CWnd::SetCapture() {
    CWnd* old = GetCapture();
    if (m_hWnd)
        m_hWnd->grabMouse();
    return old;
}

CWnd* CWnd::GetCapture() {
    return FromWidget(QWidget::mouseGrabber());
}

BOOL CWnd::ReleaseCapture() {
    // Releases whichever widget holds the mouse, not necessarily one of this window.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    return TRUE;
}

CWnd* CWnd::GetActiveWindow() {
    return FromWidget(QApplication::activeWindow());
}

CWnd* CWnd::GetDesktopWindow() {
    return &DesktopWnd();
}

// The id belongs to this window, so two windows may use the same number. Setting an id that is
// running restarts it with the new interval.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*) {
    vyx::Timers().Start(this, id, elapse);
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    return vyx::Timers().Stop(this, id) ? TRUE : FALSE;
}

// Callers must be ready for null.
CMenu* CWnd::GetSystemMenu(BOOL) {
    return nullptr;
}

// --- default handlers ---

int CWnd::OnCreate(LPCREATESTRUCT) {
    // The base handlers from here on mostly just call Default(), which takes the original message
    // from the current context. An override that calls its base version thus gets the default
    // treatment; one that does not suppresses it. Here the default is 0, which lets the creation
    // go on.
    return static_cast<int>(Default());
}
BOOL CWnd::OnInitDialog() {
    return TRUE;
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnPaint() {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
BOOL CWnd::OnNcActivate(BOOL) {
    return static_cast<BOOL>(Default());
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    // FALSE by the Win32 convention: no cursor was chosen here.
    return FALSE;
}

BOOL CWnd::OnQueryNewPalette() {
    return static_cast<BOOL>(Default());
}
void CWnd::OnPaletteChanged(CWnd*) {
    Default();
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) {
    return reinterpret_cast<HBRUSH>(Default());
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnDestroy() {
    Default();
}
// The default destroys the window. An override that asks the user first calls this version to
// close and leaves it out to stay open.
void CWnd::OnClose() {
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CWnd*) {
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CWnd*) {
    Default();
}
void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT dis) {
    // Owner-drawn controls draw themselves.
    if (dis && dis->hwndItem)
        dis->hwndItem->DrawItem(dis);
}

// ---------------------------------------------------------------------------
// System helpers

CRect GetDesktopRect() {
    // The width alone decides, so a forced size needs a positive width, and SetDesktopSize(0, 0)
    // returns to the real screen.
    if (g_desktopOverride.cx > 0)
        return CRect(0, 0, g_desktopOverride.cx, g_desktopOverride.cy);
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen there is still a plausible area to compute with.
    if (!screen)
        return CRect(0, 0, 800, 600);
    const QRect g = screen->geometry();
    return CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
}

void vyx::SetDesktopSize(int width, int height) {
    g_desktopOverride = CSize(width, height);
}

// The frame sizes are fixed numbers, not those of the running desktop. SM_CYFULLSCREEN takes off
// the same 18 that SM_CYCAPTION reports, so 600 gives 582; change both together.
int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return GetDesktopRect().Width();
    case SM_CYSCREEN:
        return GetDesktopRect().Height();
    case SM_CXVSCROLL:
        return 16;
    case SM_CYCAPTION:
        return 18;
    case SM_CXFULLSCREEN:
        return GetDesktopRect().Width();
    case SM_CYFULLSCREEN:
        return GetDesktopRect().Height() - 18;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    default:
        return 0;
    }
}

// Knows the five keys listed here; others count as up. The toggle state in the lowest bit is not
// reported.
SHORT GetKeyState(int virtualKey) {
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    bool down = false;
    switch (virtualKey) {
    case VK_SHIFT:
        down = mods & Qt::ShiftModifier;
        break;
    case VK_CONTROL:
        down = mods & Qt::ControlModifier;
        break;
    case VK_MENU:
        down = mods & Qt::AltModifier;
        break;
    case VK_LBUTTON:
        down = QGuiApplication::mouseButtons() & Qt::LeftButton;
        break;
    case VK_RBUTTON:
        down = QGuiApplication::mouseButtons() & Qt::RightButton;
        break;
    default:
        break;
    }
    // A key that is down sets the top bit, which makes the SHORT negative (-32768), so callers may
    // test either the bit or the sign.
    return down ? static_cast<SHORT>(0x8000) : 0;
}

BOOL GetCursorPos(LPPOINT point) {
    const QPoint p = QCursor::pos();
    point->x = p.x(), point->y = p.y();
    return TRUE;
}

BOOL MessageBeep(UINT) {
    QApplication::beep();
    return TRUE;
}

// ---------------------------------------------------------------------------
// Timers

namespace {

// Keeps one Qt timer for each pair of window and id, and turns its ticks into WM_TIMER. Windows
// have to be removed with StopAll before they go, as ~CWnd does, because the key is just their
// address and a later object could get the same one.
class QtTimerService : public vyx::ITimerService {
public:
    void Start(CWnd* wnd, UINT_PTR id, UINT elapse) override {
        // Looking up a new key creates an empty slot, which is filled below. A known key keeps its
        // timer and connection and is merely started anew.
        auto& timer = m_timers[{wnd, id}];
        if (!timer) {
            timer = std::make_unique<QTimer>();
            // The connection holds a weak token besides the bare pointer, so that a tick after the
            // window's end is noticed before the pointer is used.
            std::weak_ptr<bool> alive = wnd->AliveToken();
            QObject::connect(timer.get(), &QTimer::timeout, [wnd, id, alive] {
                if (alive.expired())
                    return;
                MSG msg{wnd, WM_TIMER, id, 0, 0, {}};
                // The tick is offered to the pre-translation first, which may consume it. It may
                // also delete the window, so the token is checked a second time.
                if (!vyx::detail::RunPreTranslate(msg) && !alive.expired())
                    wnd->SendMessage(WM_TIMER, id, 0);
            });
        }
        // At least 1 ms: an interval of 0 would make the QTimer fire on every pass of the event
        // loop.
        timer->start(static_cast<int>(std::max<UINT>(elapse, 1)));
    }
    bool Stop(CWnd* wnd, UINT_PTR id) override {
        auto it = m_timers.find({wnd, id});
        if (it == m_timers.end())
            return false;
        // Deferred because a WM_TIMER handler may stop its own timer; deleting the QTimer at once
        // would destroy the object whose signal is still running.
        it->second.release()->deleteLater();
        m_timers.erase(it);
        return true;
    }
    void StopAll(CWnd* wnd) override {
        for (auto it = m_timers.begin(); it != m_timers.end();) {
            if (it->first.first == wnd) {
                it->second.release()->deleteLater();
                // erase() returns the entry after the removed one, so the loop advances by itself
                // in this branch.
                it = m_timers.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    std::map<std::pair<CWnd*, UINT_PTR>, std::unique_ptr<QTimer>> m_timers;
};

// Never destroyed, like the desktop window: a window destroyed during exit
// still stops its timers here, and the Qt timers must not outlive Qt.
std::shared_ptr<vyx::ITimerService>& TimerSlot() {
    static auto* service =
        new std::shared_ptr<vyx::ITimerService>(std::make_shared<QtTimerService>());
    return *service;
}

} // namespace

vyx::ITimerService& vyx::Timers() {
    return *TimerSlot();
}

// Installs another service, for instance one that a test drives by hand, and returns the former
// one so that it can be put back. Null installs a fresh Qt service. Timers already running stay
// with the old service, which ends with its last holder, while later Stop calls go to the new one.
std::shared_ptr<vyx::ITimerService> vyx::SetTimers(std::shared_ptr<ITimerService> service) {
    auto old = TimerSlot();
    TimerSlot() = service ? std::move(service) : std::make_shared<QtTimerService>();
    return old;
}
