// The window object's side of toolkit events: each event a layer widget gets
// becomes the window message the programs handle, with the toolkit's own
// handling behind Default().

#include "platform/ui/wnd_host.h"

#include "platform/ui/boxes_after_paint.h"
#include "platform/ui/caption_room.h"
#include "platform/ui/dc.h"
#include "platform/ui/focus_cause.h"
#include "platform/ui/focus_mark.h"
#include "platform/ui/leaving_field.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/screen_fit.h"
#include "platform/ui/window_stacking.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>

#include <utility>
#include <vector>

namespace vyx::detail {
// Paint runs this before WM_ERASEBKGND is sent, ahead of any drawing in the window.
void ApplyControlColors(WndHost* host);
} // namespace vyx::detail

namespace {

// Contexts of the messages now being delivered, innermost last. The pointers are not owned: each
// context is a local of the function delivering the message. Nothing locks the vector, so use it
// from one thread only.
std::vector<vyx::detail::MessageContext*>& MessageContextStack() {
    static std::vector<vyx::detail::MessageContext*> stack;
    return stack;
}

// Qt's buttons() is the state after the event, so a released button is already missing: a left
// press with Shift gives MK_LBUTTON | MK_SHIFT, and letting go of the left button alone gives 0.
UINT MouseFlags(const QMouseEvent* e) {
    UINT flags = 0;
    if (e->buttons() & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (e->buttons() & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (e->buttons() & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (e->modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (e->modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

// Tab, shortcuts, window activation and the remaining reasons all count as Other.
vyx::FocusCause FocusCauseOf(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::MouseFocusReason:
        return vyx::FocusCause::Press;
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return vyx::FocusCause::MenuClosed;
    default:
        return vyx::FocusCause::Other;
    }
}

} // namespace

namespace vyx::detail {

// The static registers the type once. Registering on each call would give a new number every time,
// and the comparison in Dispatch would never match.
QEvent::Type PostedMessageEvent::Kind() {
    static const QEvent::Type kind = static_cast<QEvent::Type>(QEvent::registerEventType());
    return kind;
}

// The context must outlive the scope, since only its address is kept. The destructor pops whatever
// is on top, so scopes have to end in the reverse order of their start, as locals do.
MessageContextScope::MessageContextScope(MessageContext* context) {
    MessageContextStack().push_back(context);
}

MessageContextScope::~MessageContextScope() {
    MessageContextStack().pop_back();
}

// Searches from the newest entry back, because a handler can cause another message to the same
// window before it returns, and the inner one is then meant. Null when no message of this window
// is in progress; the result is good only while its scope lives.
MessageContext* CurrentContext(const CWnd* wnd) {
    auto& stack = MessageContextStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if ((*it)->wnd == wnd)
            return *it;
    return nullptr;
}

// Increments before returning, so the first number is 1 and 0 is never handed out. The counter is
// shared by all hosts.
unsigned long long WndHost::NextCreationOrder() {
    static unsigned long long next = 0;
    return ++next;
}

// Timers are kept by window object, so they are stopped here unless the host has already lost its
// owner.
WndHost::~WndHost() {
    if (owner)
        vyx::Timers().StopAll(owner);
}

// The dynamic_cast crosses from the widget to its host side and gives null for a plain toolkit
// widget. The const_cast is there because the host returned is not const.
WndHost* WndHost::Of(const QWidget* widget) {
    return widget ? dynamic_cast<WndHost*>(const_cast<QWidget*>(widget)) : nullptr;
}

// Carries a toolkit event through the window's handlers and tells whether default processing was
// reached. The event travels in the context, where the default finds it; a null event leaves the
// default nothing of the toolkit's to handle. The result is read from the local context, so no
// member is touched after WindowProc. Needs an owner.
bool WndHost::Deliver(QEvent* event, UINT message, WPARAM wParam, LPARAM lParam) {
    MessageContext ctx{owner, message, wParam, lParam, event, this, false};
    MessageContextScope scope(&ctx);
    owner->WindowProc(message, wParam, lParam);
    return ctx.defaultDone;
}

// True means the event is dealt with here; false leaves it to the caller. Posted messages come
// before the owner check because they are consumed even when the window object is gone.
bool WndHost::Dispatch(QEvent* event) {
    if (event->type() == PostedMessageEvent::Kind()) {
        auto* posted = static_cast<PostedMessageEvent*>(event);
        if (!owner)
            return true;
        MSG msg{owner, posted->message, posted->wParam, posted->lParam, 0, {}};
        // A message that RunPreTranslate takes goes no further.
        if (!RunPreTranslate(msg))
            owner->SendMessage(posted->message, posted->wParam, posted->lParam);
        return true;
    }
    if (!owner)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        if (passesMouseThrough)
            return false;
        auto* me = static_cast<QMouseEvent*>(event);
        // A move has no button of its own, so both flags are false and the message stays
        // WM_MOUSEMOVE. On presses and releases, whatever is neither right nor middle is reported
        // as left.
        UINT message = WM_MOUSEMOVE;
        const bool right = me->button() == Qt::RightButton;
        const bool middle = me->button() == Qt::MiddleButton;
        if (event->type() == QEvent::MouseButtonPress)
            message = right ? WM_RBUTTONDOWN : middle ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
        else if (event->type() == QEvent::MouseButtonRelease)
            message = right ? WM_RBUTTONUP : middle ? WM_MBUTTONUP : WM_LBUTTONUP;
        else if (event->type() == QEvent::MouseButtonDblClick)
            message = right ? WM_RBUTTONDBLCLK : middle ? WM_MBUTTONDOWN : WM_LBUTTONDBLCLK;
        const QPoint p = ClientPoint(me);
        if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
            // The WM_SETCURSOR handler may delete or detach the window. The token is tested before
            // `owner`, so the member is not read once the window object is gone.
            auto alive = owner->AliveToken();
            vyx::detail::SetCursorTarget(m_self);
            owner->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(owner),
                               MAKELPARAM(HTCLIENT, message));
            vyx::detail::SetCursorTarget(nullptr);
            if (alive.expired() || !owner)
                return true;
        }
        Deliver(event, message, MouseFlags(me), MAKELPARAM(p.x(), p.y()));
        // An ignored mouse event would be passed on by Qt to the parent widget, which would then
        // see the same click again.
        event->accept();
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return Key(event);
    case QEvent::Paint:
        return Paint(event);
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const bool in = event->type() == QEvent::FocusIn;
        // Lives to the end of this case, so the cause also holds while the parent's notifications
        // run.
        const vyx::detail::FocusCauseScope cause(
            FocusCauseOf(static_cast<QFocusEvent*>(event)->reason()));
        if (ownerDrawn) {
            // Its focus mark comes or goes.
            if (in)
                vyx::detail::NoteFocusReason(m_self, static_cast<QFocusEvent*>(event)->reason());
            m_self->update();
        }
        Deliver(event, in ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0);
        // An edit control tells its parent when the user comes to it or
        // leaves it for another control of its window, not when another
        // window takes the focus or gives it back (platform/ui/leaving_field.h).
        if (!qobject_cast<QLineEdit*>(m_self) && !qobject_cast<QPlainTextEdit*>(m_self))
            return true;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (in) {
            // The exchange clears focusLent on every arrival, so one loan excuses only one missing
            // EN_SETFOCUS.
            if (!vyx::detail::ComesBack(std::exchange(focusLent, false), reason))
                NotifyParent(m_self, EN_SETFOCUS);
            return true;
        }
        // A QPointer, because the parent's EN_KILLFOCUS handler may destroy the widget that took
        // the focus; it is used again after that.
        const QPointer<QWidget> to = QApplication::focusWidget();
        focusLent = vyx::detail::LentToAnotherWindow(m_self, to);
        if (vyx::detail::TellsLeaving(m_self, to, reason)) {
            NotifyParent(m_self, EN_KILLFOCUS);
            vyx::detail::EndPressUnlessFocusKept(to, reason);
        }
        return true;
    }
    case QEvent::Resize: {
        // The toolkit's own handling goes first, so WM_SIZE handlers find its work done.
        BaseEvent(event);
        const QSize s = static_cast<QResizeEvent*>(event)->size();
        // Minimized is tested first because a maximized window that is minimized carries both
        // states in Qt.
        UINT kind = m_self->isMinimized()   ? SIZE_MINIMIZED
                    : m_self->isMaximized() ? SIZE_MAXIMIZED
                                            : SIZE_RESTORED;
        owner->SendMessage(WM_SIZE, kind, MAKELPARAM(s.width(), s.height()));
        if (m_self->isWindow()) {
            MakeRoomOnceRestored(m_self);
            FitFrameOnceRestored(m_self);
        }
        return true;
    }
    case QEvent::Move: {
        BaseEvent(event);
        // For a top-level window this is the frame's corner on the screen, for a child its place
        // in the parent.
        const QPoint p = m_self->pos();
        owner->SendMessage(WM_MOVE, 0, MAKELPARAM(p.x(), p.y()));
        if (m_self->isWindow()) {
            FitFrameOnceRestored(m_self);
            KeepFrameOnScreen(m_self);
        }
        return true;
    }
    case QEvent::Show:
    case QEvent::Hide:
        BaseEvent(event);
        if (event->type() == QEvent::Show && m_self->isWindow()) {
            StackOnTop(m_self); // a window shown comes to the top
            // Spontaneous events come from the window system, such as a restore from the task bar.
            // Only a show the program asked for fits the frame here, and only such shows and hides
            // send WM_SHOWWINDOW.
            if (!event->spontaneous()) {
                MakeRoomForCaption(m_self);
                FitFrameWhenPlaced(m_self);
            }
        }
        if (!event->spontaneous() && owner)
            owner->SendMessage(WM_SHOWWINDOW, event->type() == QEvent::Show ? TRUE : FALSE, 0);
        return true;
    case QEvent::WindowTitleChange:
        BaseEvent(event);
        if (m_self->isWindow() && m_self->isVisible()) {
            MakeRoomForCaption(m_self);
            FitFrameWhenPlaced(m_self);
        }
        return true;
    case QEvent::Close:
        // Ignoring the event keeps Qt from closing the widget itself. Whether the window goes is
        // up to the WM_CLOSE handlers, which get no toolkit event.
        event->ignore();
        Deliver(nullptr, WM_CLOSE, 0, 0);
        return true;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate: {
        BaseEvent(event);
        const BOOL active = event->type() == QEvent::WindowActivate;
        if (active && m_self->isWindow())
            KeepOwnedAbove(m_self);
        // The owner is checked before each message, since the handler of the first may detach the
        // window.
        if (owner)
            owner->SendMessage(WM_NCACTIVATE, active, 0);
        if (owner)
            owner->SendMessage(WM_ACTIVATE, active, 0);
        return true;
    }
    default:
        return false;
    }
}

// Turns one key event into key and character messages. A release sends one message; a press
// without printable text sends the key message and perhaps a control character; a printable press
// sends WM_KEYDOWN and, if its default was reached, WM_CHAR. Dispatch has already made sure of an
// owner.
bool WndHost::Key(QEvent* event) {
    auto* ke = static_cast<QKeyEvent*>(event);
    UINT vk = VirtualKeyFromQt(ke->key());
    const bool alt = ke->modifiers() & Qt::AltModifier;
    const bool ctrl = ke->modifiers() & Qt::ControlModifier;
    // Repeat count 1 in the low bits, bit 29 for Alt: Alt with a key gives 0x20000001. A release
    // adds bits 30 and 31, so without Alt it is 0xC0000001.
    LPARAM lParam = 1 | (alt ? (1 << 29) : 0);
    if (event->type() == QEvent::KeyRelease) {
        lParam |= (1u << 30) | (1u << 31);
        Deliver(event, alt ? WM_SYSKEYUP : WM_KEYUP, vk, lParam);
        event->accept();
        return true;
    }
    const QString text = ke->text();
    const bool printable = !text.isEmpty() && text[0].isPrint() && !alt && !ctrl;
    if (!printable) {
        auto alive = owner->AliveToken();
        // Alt with a character key is a mnemonic or nothing, never text: the
        // controls' own handling (an edit typing it, a list looking it up)
        // does not see it. AltGr, which types characters, is no Alt here.
        const bool altCharacter = alt && !ctrl && !text.isEmpty() && text[0].isPrint();
        Deliver(altCharacter ? nullptr : event, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, lParam);
        // Control characters follow even if the handler skipped the default: Enter with text 0x0D
        // sends VK_RETURN and then WM_CHAR 13. The toolkit event is not passed again, as it went
        // with the key message.
        if (!alive.expired() && owner && !text.isEmpty() && !alt && text[0].unicode() < 0x20)
            owner->SendMessage(WM_CHAR, text[0].unicode(), lParam);
        event->accept();
        return true;
    }
    // A character key: the key message first; its default lets the character
    // message follow, whose default types the character.
    MessageContext ctx{owner, WM_KEYDOWN, vk, lParam, nullptr, this, false};
    {
        // This context has a null event, so the control does not type yet; the event goes with
        // WM_CHAR below and is handled once.
        MessageContextScope scope(&ctx);
        owner->WindowProc(WM_KEYDOWN, vk, lParam);
    }
    if (ctx.defaultDone && owner) {
        const QByteArray bytes = Cp1252FromQString(text).str().c_str();
        // WM_CHAR carries one Windows-1252 byte: the euro sign, U+20AC, arrives as 0x80. The BYTE
        // cast keeps bytes above 0x7F from turning into huge values where char is signed.
        const UINT ch = bytes.isEmpty() ? '?' : static_cast<BYTE>(bytes[0]);
        Deliver(event, WM_CHAR, ch, lParam);
    }
    event->accept();
    return true;
}

// Erases, then paints: WM_ERASEBKGND gets a DC on a painter of its own, then WM_PAINT is delivered
// with the event, so its default is the control's own painting. BeginPaint and EndPaint bracket
// both, on the early return too.
bool WndHost::Paint(QEvent* event) {
    const BoxesAfterPaint boxesAfterPaint;
    auto alive = owner->AliveToken();
    QWidget* w = m_self;
    const QRegion invalid = painting.TakeInvalid();
    ApplyControlColors(this);
    // Any other event type repaints the whole widget.
    const QRect updated =
        event->type() == QEvent::Paint ? static_cast<QPaintEvent*>(event)->rect() : w->rect();
    painting.BeginPaint(updated);
    {
        // The block ends this painter before WM_PAINT, because Qt allows only one active painter
        // on a widget. The DC is declared after it and so is destroyed first.
        QPainter painter(w);
        painting.SharePainter(&painter);
        CDC dc;
        dc.AttachPainter(&painter);
        // QRect's right and bottom are the last pixels inside, CRect's lie one past them: an area
        // of 100 by 50 at 0, 0 has right 99 and bottom 49 and becomes 0, 0, 100, 50.
        dc.SetUpdateRect(
            CRect(updated.left(), updated.top(), updated.right() + 1, updated.bottom() + 1));
        dc.m_pWnd = owner;
        owner->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
        painting.SharePainter(nullptr);
    }
    if (alive.expired() || !owner) {
        painting.EndPaint();
        return true;
    }
    Deliver(event, WM_PAINT, 0, 0);
    painting.EndPaint();
    painting.ShowDrawingOutsidePaint(w, invalid);
    return true;
}

// Letters and digits have the same codes in both sets. Keys without a counterpart give 0, and Key
// still sends the message with that 0.
UINT VirtualKeyFromQt(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<UINT>(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<UINT>(key);
    // Both ranges run without gaps, so the offset carries over: Key_F5 becomes VK_F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        return 0;
    }
}

// Reverses VirtualKeyFromQt except where that folds two keys into one: VK_TAB gives Key_Tab, never
// Key_Backtab, and VK_RETURN gives Key_Return, never Key_Enter. Unmapped codes give 0.
int QtKeyFromVirtualKey(UINT vk) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return static_cast<int>(vk);
    if (vk >= VK_F1 && vk < VK_F1 + 24)
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    switch (vk) {
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_SHIFT:
        return Qt::Key_Shift;
    case VK_CONTROL:
        return Qt::Key_Control;
    case VK_MENU:
        return Qt::Key_Alt;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_PRIOR:
        return Qt::Key_PageUp;
    case VK_NEXT:
        return Qt::Key_PageDown;
    case VK_END:
        return Qt::Key_End;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_UP:
        return Qt::Key_Up;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_DELETE:
        return Qt::Key_Delete;
    default:
        return 0;
    }
}

} // namespace vyx::detail
