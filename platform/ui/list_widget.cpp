#include "platform/ui/list_widget.h"

#include <QPointer>

namespace vyx::detail {

namespace {

// The lists whose lines changed while painting was deferred.
std::vector<QPointer<ListWidget>>& ChangedLists() {
    static std::vector<QPointer<ListWidget>> lists;
    return lists;
}

} // namespace

void ListWidget::LayOutSoon() {
    if (!m_layoutNeeded && vyx::detail::PaintingDeferred())
        ChangedLists().emplace_back(this);
    m_layoutNeeded = true;
    if (m_layoutPosted)
        return;
    m_layoutPosted = true;
    // Changed outside a deferred paint: laid out with the next events,
    // before the window's paint, which the toolkit posts at low priority.
    QCoreApplication::postEvent(this, new QEvent(LayoutEvent()), Qt::HighEventPriority);
}

void LayOutChangedLists() {
    std::vector<QPointer<ListWidget>> lists;
    lists.swap(ChangedLists());
    for (const QPointer<ListWidget>& list : lists)
        if (list)
            list->LayOutNow();
}

} // namespace vyx::detail
