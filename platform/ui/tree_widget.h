/*
 * Turns a left-button drag on an item into one TVN_BEGINDRAG sent to the parent. A press records
 * its position and item and re-arms the notification; moves are then measured against that press.
 * Once the notification has gone out, later moves are swallowed until the next press, so the base
 * class never extends the selection during the drag.
 */
#pragma once
// The toolkit widget behind a tree control: a drag of an item tells the
// parent TVN_BEGINDRAG instead of moving the selection.

#include "platform/ui/control_items.h"
#include "platform/ui/controls.h"
#include "platform/ui/wnd_host.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

namespace vyx::detail {

class TreeWidget : public HostWidget<QTreeWidget> {
public:
    explicit TreeWidget(QWidget* parent) : HostWidget<QTreeWidget>(parent) {}
    QPoint pressPos;
    QTreeWidgetItem* pressItem = nullptr;
    bool dragSent = false;
    bool programmatic = false;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        pressPos = e->position().toPoint();
        pressItem = itemAt(pressPos);
        dragSent = false;
        QTreeWidget::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if ((e->buttons() & Qt::LeftButton) && pressItem && !dragSent &&
            (e->position().toPoint() - pressPos).manhattanLength() >=
                QApplication::startDragDistance()) {
            dragSent = true;
            NMTREEVIEW nm;
            nm.hdr.code = TVN_BEGINDRAG;
            nm.action = 0;
            nm.itemNew.hItem = reinterpret_cast<HTREEITEM>(pressItem);
            nm.itemNew.lParam = static_cast<LPARAM>(pressItem->data(0, kDataRole).toULongLong());
            // Mouse positions are relative to the viewport, but ptDrag is relative to the whole
            // widget: with the viewport at (1, 21), a press at (30, 10) is reported as (31, 31).
            const QPoint p = viewport()->mapTo(this, pressPos);
            nm.ptDrag = POINT{p.x(), p.y()};
            NotifyParent(this, nm.hdr);
            return;
        }
        if (!dragSent)
            QTreeWidget::mouseMoveEvent(e);
    }
};

// Null when the control has no widget or its widget is of another kind.
inline TreeWidget* TreeOf(const CWnd* wnd) {
    return dynamic_cast<TreeWidget*>(wnd->GetSafeHwnd());
}

} // namespace vyx::detail
