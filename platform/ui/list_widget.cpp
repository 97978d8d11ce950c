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

int ListWidget::WidestText(const QFontMetrics& metrics) {
    if (m_widestText < 0) {
        m_widestText = 0;
        for (int row = 0; row < count(); ++row)
            m_widestText = std::max(m_widestText, metrics.horizontalAdvance(item(row)->text()));
    }
    return m_widestText;
}

QSize LineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (auto* list = dynamic_cast<ListWidget*>(parent())) {
        // The line's own margins around the widest text.
        const int own =
            option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
        size.setWidth(
            std::max(size.width(), size.width() - own + list->WidestText(option.fontMetrics)));
    }
    return size;
}

} // namespace vyx::detail
