/*
 * Stands in for the clock, the modal loop and the user's hands in tests. FakeTimers and
 * ModalScript install themselves as the timer service and the modal runner, and hand back what was
 * there before when destroyed, so nested ones must go in reverse order. The input helpers find the
 * receiving widget and send it Qt events directly, not through the event queue, so its handlers
 * have run when a helper returns. A handler may destroy its own window, which is why Click and
 * PressKey check for that between press and release.
 */
#include "platform/testing/test_driver.h"

#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/wnd_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vyx::test {

FakeTimers::FakeTimers() {
    // The empty deleter makes the shared pointer a plain reference: the test owns this object,
    // usually on its stack, and the service must not delete it.
    m_previous = SetTimers(std::shared_ptr<ITimerService>(this, [](ITimerService*) {}));
}

FakeTimers::~FakeTimers() {
    SetTimers(m_previous);
}

void FakeTimers::Start(CWnd* wnd, UINT_PTR id, UINT elapse) {
    // Starting a running timer restarts it, so a window and id have at most one entry.
    Stop(wnd, id);
    // The period is at least 1: with 0, a due time would never pass the end in Advance and its
    // loop would not finish.
    m_timers.push_back({wnd, id, std::max<DWORD>(elapse, 1), m_now + std::max<DWORD>(elapse, 1),
                        wnd->AliveToken()});
}

bool FakeTimers::Stop(CWnd* wnd, UINT_PTR id) {
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
        if (it->wnd == wnd && it->id == id) {
            m_timers.erase(it);
            return true;
        }
    return false;
}

void FakeTimers::StopAll(CWnd* wnd) {
    std::erase_if(m_timers, [wnd](const Timer& t) { return t.wnd == wnd; });
}

bool FakeTimers::IsRunning(CWnd* wnd, UINT_PTR id) const {
    for (const Timer& t : m_timers)
        if (t.wnd == wnd && t.id == id)
            return true;
    return false;
}

// Steps the clock from one due time to the next rather than straight to the end, so that handlers
// see the time at which their timer fell due. With a period of 10 from time 0, Advance(25) fires
// at 10 and 20 and leaves the clock at 25; a further Advance(5) fires at 30.
void FakeTimers::Advance(DWORD milliseconds) {
    const DWORD end = m_now + milliseconds;
    while (true) {
        // Searched afresh each round, since a handler may start or stop timers. Of timers due at
        // the same time, the one earlier in the list goes first.
        Timer* next = nullptr;
        for (Timer& t : m_timers)
            if (t.due <= end && (!next || t.due < next->due))
                next = &t;
        if (!next)
            break;
        m_now = next->due;
        // The next due time is set and the entry copied before the handler runs, because a handler
        // that changes m_timers can leave the pointer dangling.
        next->due += next->period;
        Timer fired = *next;
        // The window is gone, so its pointer serves only as a key to drop the entry and is not
        // followed.
        if (fired.alive.expired()) {
            Stop(fired.wnd, fired.id);
            continue;
        }
        // The tick is offered to the pre-translate step first, as a message loop would do; that
        // step may take it or destroy the window, hence the second check of the token.
        MSG msg{fired.wnd, WM_TIMER, fired.id, 0, m_now, {}};
        if (!detail::RunPreTranslate(msg) && !fired.alive.expired())
            fired.wnd->SendMessage(WM_TIMER, fired.id, 0);
    }
    m_now = end;
}

ModalScript::ModalScript() {
    m_previous = SetModalRunner(std::shared_ptr<IModalRunner>(this, [](IModalRunner*) {}));
}

ModalScript::~ModalScript() {
    SetModalRunner(m_previous);
}

ModalScript& ModalScript::Expect(UINT templateId, Action action) {
    m_expected.emplace_back(templateId, std::move(action));
    return *this;
}

// Dialogs must come in the order of the Expect calls. One that does not match the front entry is
// cancelled without using that entry up, so Pending still counts it.
void ModalScript::RunModal(CDialog& dialog) {
    auto alive = dialog.AliveToken();
    if (m_expected.empty() || m_expected.front().first != dialog.GetTemplateId()) {
        CString problem;
        problem.Format("unexpected dialog %u", dialog.GetTemplateId());
        m_problems.push_back(problem);
        dialog.EndDialog(IDCANCEL);
        return;
    }
    // The entry is taken out before its action runs, so that a second dialog opened from within
    // the action is matched against the next entry.
    Action action = std::move(m_expected.front().second);
    m_expected.erase(m_expected.begin());
    action(dialog);
    // The action may have destroyed the dialog, and then there is nothing left to ask or end.
    if (alive.expired())
        return;
    if (!dialog.HasEnded()) {
        CString problem;
        problem.Format("dialog %u was left open", dialog.GetTemplateId());
        m_problems.push_back(problem);
        dialog.EndDialog(IDCANCEL);
    }
}

namespace {

// Gives the window's widget, or null when it has none. A point with both coordinates negative is
// replaced by the centre, also for the caller: in a widget of 100 by 30, (-1, -1) becomes (50,
// 15), while (-1, 5) stays as it is.
QWidget* Target(CWnd* wnd, CPoint& point) {
    QWidget* widget = wnd ? wnd->GetSafeHwnd() : nullptr;
    if (!widget)
        return nullptr;
    if (point.x < 0 && point.y < 0)
        point = CPoint(widget->width() / 2, widget->height() / 2);
    return widget;
}

// The deepest widget under the point, with the point in its coordinates.
QWidget* Deepest(QWidget* widget, QPoint& p) {
    // childAt already looks through all levels, so one call is enough.
    QWidget* child = widget->childAt(p);
    if (!child)
        return widget;
    p = child->mapFrom(widget, p);
    return child;
}

// A press from the desktop gives the focus before it is delivered: to the
// first window from the one under the mouse up to its top-level window that
// takes the focus by click, unless one on the way has it already.
void GiveFocusAsAPressDoes(QWidget* target, QPoint local) {
    for (QWidget* w = target; w; w = w->parentWidget()) {
        if (w->isEnabled() && w->rect().contains(local) &&
            (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (w->isWindow() || w->hasFocus())
            return;
        // Moves the point into the parent's coordinates for the next round: (5, 5) in a child
        // placed at (10, 20) is (15, 25) in its parent.
        local += w->pos();
    }
}

void SendMouse(QWidget* top, QPoint local, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QPoint p = local;
    QWidget* target = Deepest(top, p);
    // sendEvent skips the window system's part of a press, so the focus is moved here.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        GiveFocusAsAPressDoes(target, p);
    QMouseEvent event(type, QPointF(p), QPointF(target->mapToGlobal(p)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

void Press(CWnd* wnd, CPoint point, bool right) {
    QWidget* widget = Target(wnd, point);
    if (!widget)
        return;
    const Qt::MouseButton b = right ? Qt::RightButton : Qt::LeftButton;
    SendMouse(widget, QPoint(point.x, point.y), QEvent::MouseButtonPress, b, b);
}

void Release(CWnd* wnd, CPoint point, bool right) {
    QWidget* widget = Target(wnd, point);
    if (!widget)
        return;
    const Qt::MouseButton b = right ? Qt::RightButton : Qt::LeftButton;
    // On a release, Qt names the button in button() but no longer lists it in buttons().
    SendMouse(widget, QPoint(point.x, point.y), QEvent::MouseButtonRelease, b, Qt::NoButton);
}

void Move(CWnd* wnd, CPoint point, bool leftDown) {
    QWidget* widget = Target(wnd, point);
    if (!widget)
        return;
    SendMouse(widget, QPoint(point.x, point.y), QEvent::MouseMove, Qt::NoButton,
              leftDown ? Qt::LeftButton : Qt::NoButton);
}

void Click(CWnd* wnd, CPoint point) {
    // The token is taken before the press because its handler may delete wnd, after which only the
    // token can be asked.
    auto alive = wnd->AliveToken();
    Press(wnd, point);
    if (!alive.expired())
        Release(wnd, point);
}

void RightClick(CWnd* wnd, CPoint point) {
    auto alive = wnd->AliveToken();
    Press(wnd, point, true);
    if (!alive.expired())
        Release(wnd, point, true);
}

// Sends the sequence Qt gives for a double click: press, release, double click, release. Target
// has already put the centre into point, so all four hit the same spot.
void DoubleClick(CWnd* wnd, CPoint point) {
    QWidget* widget = Target(wnd, point);
    if (!widget)
        return;
    auto alive = wnd->AliveToken();
    Click(wnd, point);
    if (alive.expired())
        return;
    SendMouse(widget, QPoint(point.x, point.y), QEvent::MouseButtonDblClick, Qt::LeftButton,
              Qt::LeftButton);
    if (!alive.expired())
        Release(wnd, point);
}

void Drag(CWnd* wnd, CPoint from, CPoint to) {
    QWidget* widget = wnd ? wnd->GetSafeHwnd() : nullptr;
    if (!widget)
        return;
    QPoint start(from.x, from.y);
    // The widget under the starting point gets the whole drag, as the mouse grab of a held button
    // would have it, even where the path leaves that widget.
    QWidget* target = Deepest(widget, start);
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent event(type, QPointF(p), QPointF(target->mapToGlobal(p)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    // Turns window coordinates into the target's: for a child at (10, 20) it is (-10, -20).
    const QPoint offset = start - QPoint(from.x, from.y);
    GiveFocusAsAPressDoes(target, start);
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i) {
        // Four even steps, the last exactly at the end: from (0, 0) to (40, 8) they are (10, 2),
        // (20, 4), (30, 6) and (40, 8).
        const QPoint p(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
        send(QEvent::MouseMove, p + offset, Qt::NoButton, Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, QPoint(to.x, to.y) + offset, Qt::LeftButton, Qt::NoButton);
}

void PressKey(CWnd* wnd, UINT virtualKey, bool alt, bool shift, bool ctrl) {
    QWidget* widget = wnd ? wnd->GetSafeHwnd() : nullptr;
    if (!widget)
        return;
    if (widget->isWindow() && widget->focusWidget())
        widget = widget->focusWidget();
    Qt::KeyboardModifiers mods;
    if (alt)
        mods |= Qt::AltModifier;
    if (shift)
        mods |= Qt::ShiftModifier;
    if (ctrl)
        mods |= Qt::ControlModifier;
    const int key = detail::QtKeyFromVirtualKey(virtualKey);
    QString text;
    // Keys with Alt or Ctrl carry no text. Letters have the code of their capital, so 'A' without
    // Shift gives 65 + 32, which is "a".
    if (!alt && !ctrl) {
        if (virtualKey >= 'A' && virtualKey <= 'Z')
            text = QChar(static_cast<char16_t>(shift ? virtualKey : virtualKey + 32));
        else if ((virtualKey >= '0' && virtualKey <= '9') || virtualKey == VK_SPACE)
            text = QChar(static_cast<char16_t>(virtualKey));
        else if (virtualKey == VK_RETURN)
            text = "\r";
        else if (virtualKey == VK_ESCAPE)
            text = QChar(0x1B);
        else if (virtualKey == VK_TAB)
            text = "\t";
        else if (virtualKey == VK_BACK)
            text = QChar(0x08);
    }
    // A key such as Escape may close and delete the widget; the guard then turns null and no
    // release is sent.
    QPointer<QWidget> guard(widget);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(widget, &press);
    if (!guard)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(widget, &release);
}

void Type(CWnd* wnd, const CString& text) {
    QWidget* widget = wnd ? wnd->GetSafeHwnd() : nullptr;
    if (!widget)
        return;
    if (widget->isWindow() && widget->focusWidget())
        widget = widget->focusWidget();
    const QString q = QStringFromCp1252(text);
    for (QChar ch : q) {
        // Qt's letter keys have the codes of the capitals: 'b' becomes 'B', one after 'A', and so
        // Key_B. Other characters use their own code as the key.
        const int key = ch.isLetter() ? Qt::Key_A + (ch.toUpper().unicode() - 'A') : ch.unicode();
        QKeyEvent press(QEvent::KeyPress, key, ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier,
                        QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

void ClickButton(CWnd* dialog, int id) {
    CWnd* item = dialog->GetDlgItem(id);
    if (!item)
        return;
    // click() works the button without a mouse position and does nothing on a disabled one; other
    // controls get a real mouse click at their centre.
    if (auto* button = qobject_cast<QAbstractButton*>(item->GetSafeHwnd()))
        button->click();
    else
        Click(item);
}

void SetText(CWnd* dialog, int id, const CString& text) {
    if (CWnd* item = dialog->GetDlgItem(id))
        item->SetWindowText(text);
}

// A missing control reads as an empty text, the same as an empty control.
CString Text(CWnd* dialog, int id) {
    CWnd* item = dialog->GetDlgItem(id);
    return item ? item->GetWindowText() : CString();
}

bool IsChecked(CWnd* dialog, int id) {
    // A three-state box in its middle state counts as not checked.
    return dialog->IsDlgButtonChecked(id) == BST_CHECKED;
}

bool IsEnabled(CWnd* dialog, int id) {
    CWnd* item = dialog->GetDlgItem(id);
    return item && item->IsWindowEnabled();
}

bool IsVisible(CWnd* dialog, int id) {
    CWnd* item = dialog->GetDlgItem(id);
    // isHidden asks about the control itself, so a control not hidden on its own counts as visible
    // even while its dialog is not shown.
    return item && item->GetSafeHwnd() && !item->GetSafeHwnd()->isHidden();
}

bool HasFocus(CWnd* dialog, int id) {
    CWnd* item = dialog->GetDlgItem(id);
    CWnd* focus = CWnd::GetFocus();
    // The test of item matters when nothing has the focus: a missing control would otherwise equal
    // the null focus.
    return item && focus == item;
}

QImage Grab(CWnd* wnd) {
    QWidget* widget = wnd ? wnd->GetSafeHwnd() : nullptr;
    // grab() has the widget paint itself into a pixmap, so nothing needs to be on a screen.
    return widget ? widget->grab().toImage() : QImage();
}

} // namespace vyx::test
