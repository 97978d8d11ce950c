/*
 * Keeps the program's own record of top-level window order and moves the real windows to match.
 * Raising a window takes it out of the list, appends it, then does the same for the visible
 * windows it owns, recursively, so owned windows end up above their owner. The record is kept even
 * where the platform does no stacking, and TopLevelStackingOrder reads it back. The remaining
 * functions link a window to its owner through the toolkit, without touching the list.
 */
#include "platform/ui/window_stacking.h"

#include "platform/ui/app.h"
#include "platform/ui/wnd_host.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace {

// Bottom first.
std::vector<QPointer<QWidget>>& Order() {
    static std::vector<QPointer<QWidget>> order;
    return order;
}

// Destroyed widgets leave null entries behind. The public functions that use the list call this
// first, and TopLevelStackingOrder relies on it when it dereferences entries unchecked.
void DropGone() {
    auto& order = Order();
    order.erase(std::remove_if(order.begin(), order.end(),
                               [](const QPointer<QWidget>& w) { return w.isNull(); }),
                order.end());
}

void Remove(QWidget* window) {
    auto& order = Order();
    order.erase(std::remove(order.begin(), order.end(), window), order.end());
}

bool HasStacking() {
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// The top-level widget of the window that owns `window`, or null.
QWidget* OwnerWindow(const QWidget* window) {
    // An owner that is a child control counts as the top-level window it sits in.
    vyx::detail::WndHost* host = vyx::detail::WndHost::Of(window);
    if (!host || !host->owner)
        return nullptr;
    CWnd* owner = host->owner->GetOwner();
    return owner && owner->GetSafeHwnd() ? owner->GetSafeHwnd()->window() : nullptr;
}

void PlaceOnTop(QWidget* window, int depth);

// Owned windows follow their owner up; a chain of owners is short.
void PlaceOwnedOnTop(QWidget* window, int depth) {
    // The limit also ends the recursion if two windows were to own each other.
    if (depth > 16)
        return;
    // In their present order, so that they keep it among themselves.
    std::vector<QWidget*> owned;
    for (const QPointer<QWidget>& other : std::vector<QPointer<QWidget>>(Order()))
        if (other && other != window && other->isVisible() && OwnerWindow(other) == window)
            owned.push_back(other);
    // Visible owned windows that were never placed in the list come after the recorded ones.
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && OwnerWindow(other) == window &&
            std::find(owned.begin(), owned.end(), other) == owned.end())
            owned.push_back(other);
    // Runs only after collecting, because each placement reorders the list. With A owning D1 and
    // D2, raising A turns [A, D1, D2, B] into [B, A, D1, D2].
    for (QWidget* other : owned)
        PlaceOnTop(other, depth + 1);
}

void PlaceOnTop(QWidget* window, int depth) {
    Remove(window);
    Order().emplace_back(window);
    if (HasStacking())
        window->raise();
    PlaceOwnedOnTop(window, depth);
}

} // namespace

namespace vyx::detail {

void StackOnTop(QWidget* window) {
    if (!window)
        return;
    DropGone();
    PlaceOnTop(window, 0);
}

// For a window that has already been raised: only the record moves it to the top, while its owned
// windows are really raised.
void KeepOwnedAbove(QWidget* window) {
    if (!window)
        return;
    DropGone();
    Remove(window);
    Order().emplace_back(window); // where the window manager put it
    PlaceOwnedOnTop(window, 0);
}

// Moves this window alone; windows it owns keep their places.
void StackAtBottom(QWidget* window) {
    if (!window)
        return;
    DropGone();
    Remove(window);
    Order().insert(Order().begin(), window);
    if (HasStacking())
        window->lower();
}

void SetWindowOwner(QWidget* window, QWidget* owner) {
    if (!window || !owner)
        return;
    // Both need their system windows for the system to link them.
    window->winId();
    // winId() forces the native window into being; before that windowHandle() may be null and
    // there would be nothing to link.
    owner->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(owner->windowHandle());
}

void MakeModalWindow(QWidget* window, QWidget* owner) {
    if (!window)
        return;
    // Only the type bits change; the other flags stay. Changing flags hides a visible widget and
    // can replace its native window, so this comes before the owner is linked.
    if (window->windowType() == Qt::Window)
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window->setWindowModality(Qt::ApplicationModal);
    if (owner)
        SetWindowOwner(window, owner->window());
}

void MakeOwnedDialog(QWidget* window, QWidget* owner) {
    if (!window || !owner)
        return;
    if (window->windowType() == Qt::Window)
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    SetWindowOwner(window, owner->window());
}

// Without a parent, the active window is preferred and ModalOwner is the fallback; the result can
// still be null.
QWidget* ToolkitDialogOwner(CWnd* parent) {
    if (!parent) {
        if (QWidget* active = QApplication::activeWindow())
            return active;
        parent = ModalOwner(nullptr);
    }
    return parent && parent->GetSafeHwnd() ? parent->GetSafeHwnd()->window() : nullptr;
}

} // namespace vyx::detail

// Bottom first. Hidden windows are left out but keep their place in the record, as do widgets with
// no CWnd.
std::vector<CWnd*> vyx::TopLevelStackingOrder() {
    DropGone();
    std::vector<CWnd*> windows;
    for (const QPointer<QWidget>& widget : Order()) {
        if (!widget->isVisible())
            continue;
        if (CWnd* wnd = CWnd::FromWidget(widget.data()))
            windows.push_back(wnd);
    }
    return windows;
}
