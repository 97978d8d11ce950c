#include "platform/ui/unseen_controls.h"

#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace vyx::detail {

bool ShowsInItsWindow(const QWidget* widget) {
    QRect area = widget->rect();
    for (const QWidget* w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        area = area.translated(w->pos()) & w->parentWidget()->rect();
        if (area.isEmpty())
            return false;
    }
    return !area.isEmpty();
}

bool StepFocusPastUnseen(QWidget* window, bool next, const std::function<bool(bool)>& step) {
    // The toolkit's own step, with the unseen controls out of the tab chain
    // for its length: its rules (focus proxies, scroll areas, wrapping round)
    // stay the toolkit's.
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> held;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const Qt::FocusPolicy policy = w->focusPolicy();
        if ((policy & Qt::TabFocus) && w->window() == window && w->isVisibleTo(window) &&
            !ShowsInItsWindow(w)) {
            held.emplace_back(w, policy);
            w->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy & ~Qt::TabFocus));
        }
    }
    const bool moved = step(next);
    for (const auto& [w, policy] : held)
        if (w)
            w->setFocusPolicy(policy);
    return moved;
}

} // namespace vyx::detail
