#include "platform/ui/list_widget.h"

namespace vyx::detail {

void ListWidget::LayOutSoon() {
    // Changed while the window defers its paint: laid out when it ends, so
    // that the one paint finds the lines and the scroll bars ready.
    if (!m_layoutNeeded) {
        m_layoutNeeded = true;
        if (WindowPainting* top = TopLevelPaintingOf(this); top && top->Deferred())
            top->WhenResumed(this, [this] { LayOutNow(); });
    }
    if (m_layoutPosted)
        return;
    m_layoutPosted = true;
    // Changed outside a deferred paint: laid out with the next events,
    // before the window's paint, which the toolkit posts at low priority.
    QCoreApplication::postEvent(this, new QEvent(LayoutEvent()), Qt::HighEventPriority);
}

} // namespace vyx::detail
