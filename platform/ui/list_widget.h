#pragma once
// The toolkit widget behind a list box: lines with tab stops, the program's
// sideways extent, the user's clicks as the list box's own mouse messages,
// and a layout of changed lines before the window paints.

#include "platform/ui/wnd_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

namespace vyx::detail {

// Every line of a list is as wide as its widest text. With lines of one
// size the toolkit sizes them all as the last one, so a longer line before
// it would be cut short with "..." and no scrolling would reach the rest.
class LineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Draws a line's tab-separated parts at the list's tab stops.
class TabStopDelegate : public LineDelegate {
public:
    using LineDelegate::LineDelegate;
    std::vector<int> stops; // pixels
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.contains(u'\t'))
            return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text.clear();
        // The style itself, so that the toolkit does not draw the text once more.
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        painter->save();
        painter->setPen(option.state & QStyle::State_Selected
                            ? option.palette.highlightedText().color()
                            : option.palette.text().color());
        const QStringList parts = text.split(u'\t');
        int x = option.rect.left() + 2;
        for (int i = 0; i < parts.size(); ++i) {
            painter->drawText(
                QRect(x, option.rect.top(), option.rect.right() - x, option.rect.height()),
                Qt::AlignVCenter | Qt::AlignLeft, parts[i]);
            if (i + 1 < parts.size()) {
                const int used =
                    x + painter->fontMetrics().horizontalAdvance(parts[i]) - option.rect.left();
                int next = 0;
                for (int stop : stops)
                    if (stop > used) {
                        next = stop;
                        break;
                    }
                if (next == 0)
                    next = ((used / 48) + 1) * 48;
                x = option.rect.left() + next;
            }
        }
        painter->restore();
    }
};

// The user's clicks land on the list's viewport; they reach the window
// object as the list box's own mouse messages, in its client coordinates,
// so that a subclassing object sees them (right clicks for help, say).
class ListWidget : public HostWidget<QListWidget> {
public:
    explicit ListWidget(QWidget* parent) : HostWidget<QListWidget>(parent) {
        setItemDelegate(new LineDelegate(this));
    }
    bool sorted = false;
    TabStopDelegate* tabs = nullptr;
    // The width in pixels the lines scroll over sideways (0: the lines' own width).
    int horizontalExtent = 0;

    void ApplyHorizontalExtent() {
        if (horizontalExtent <= 0)
            return;
        QScrollBar* bar = horizontalScrollBar();
        const int shown = viewport()->width();
        bar->setRange(0, std::max(0, horizontalExtent - shown));
        bar->setPageStep(shown);
        // The view decides by its lines whether the bar shows; the extent decides here.
        const Qt::ScrollBarPolicy policy =
            horizontalExtent > shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        if (horizontalScrollBarPolicy() != policy)
            setHorizontalScrollBarPolicy(policy);
    }

    bool BaseEvent(QEvent* event) override {
        if (event == m_viewportEvent)
            return QListWidget::viewportEvent(event);
        return HostWidget<QListWidget>::BaseEvent(event);
    }
    // The width of the widest line's text in `metrics`, measured again
    // after the lines or the font changed.
    int WidestText(const QFontMetrics& metrics);

    bool event(QEvent* event) override {
        if (event->type() == QEvent::FontChange)
            m_widestText = -1;
        if (event->type() == LayoutEvent()) {
            m_layoutPosted = false;
            LayOutNow();
            return true;
        }
        return HostWidget<QListWidget>::event(event);
    }
    // Lays the lines out now if they changed since the last layout: then the
    // scroll bars they show or hide, and the lines again in the room the bars
    // leave. (The view's own layout waits for a timer, after the window's
    // paint, and the bars it shows ask for a second paint.)
    void LayOutNow() {
        if (!m_layoutNeeded)
            return;
        doItemsLayout();
        const QSize room = viewport()->size();
        QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
        if (viewport()->size() != room)
            doItemsLayout();
        // The bars shown ask for their paint now, with the window's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    }
    QPoint ClientPoint(const QMouseEvent* event) const override {
        const QPoint p = event->position().toPoint();
        return event == m_viewportEvent ? viewport()->mapTo(this, p) : p;
    }

protected:
    // The view sets its scroll range from the lines after every layout; the
    // program's extent takes its place.
    void updateGeometries() override {
        QListWidget::updateGeometries();
        ApplyHorizontalExtent();
    }
    // Lines added or taken away are laid out once the command that changed
    // them is done, before the window paints.
    void rowsInserted(const QModelIndex& parent, int start, int end) override {
        m_widestText = -1;
        QListWidget::rowsInserted(parent, start, end);
        LayOutSoon();
    }
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override {
        m_widestText = -1;
        QListWidget::rowsAboutToBeRemoved(parent, start, end);
        LayOutSoon();
    }
    void reset() override {
        m_widestText = -1;
        QListWidget::reset();
        LayOutSoon();
    }
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override {
        m_widestText = -1;
        QListWidget::dataChanged(topLeft, bottomRight, roles);
    }
    void doItemsLayout() override {
        m_layoutNeeded = false;
        QListWidget::doItemsLayout();
    }
    bool viewportEvent(QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            QEvent* outer = m_viewportEvent;
            m_viewportEvent = event;
            const bool handled = Dispatch(event);
            m_viewportEvent = outer;
            return handled || QListWidget::viewportEvent(event);
        }
        default:
            return QListWidget::viewportEvent(event);
        }
    }

private:
    static QEvent::Type LayoutEvent() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    void LayOutSoon();

    QEvent* m_viewportEvent = nullptr;
    int m_widestText = -1; // -1: to be measured
    bool m_layoutPosted = false;
    bool m_layoutNeeded = false;
};

inline ListWidget* ListOf(const CWnd* wnd) {
    return dynamic_cast<ListWidget*>(wnd->GetSafeHwnd());
}

} // namespace vyx::detail
