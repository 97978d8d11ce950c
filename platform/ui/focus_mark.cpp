/*
 * Draws a button's dotted focus frame and decides when it shows: NoteFocusReason stores on the
 * button's WndHost whether a key moved the focus, and ShowsFocusMark reads that flag back together
 * with the live focus.
 */
#include "platform/ui/focus_mark.h"

#include "platform/ui/dc.h"
#include "platform/ui/wnd_host.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

void vyx::detail::DrawFocusMark(CDC& dc, const CRect& rect) {
    QPainter* painter = dc.Painter();
    if (!painter || rect.Width() < 2 || rect.Height() < 2)
        return;
    painter->save();
    // The inverting mode is set on the raster engine; on another engine the dots are plain black.
    if (painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster)
        painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    // Every other pixel of the frame, as the system's dotted focus rectangle.
    for (int x = rect.left; x < rect.right; x += 2) {
        painter->fillRect(x, rect.top, 1, 1, Qt::black);
        painter->fillRect(x, rect.bottom - 1, 1, 1, Qt::black);
    }
    // Starts at top + 2 and stops before the bottom row: a corner dot painted twice would invert
    // back and vanish.
    for (int y = rect.top + 2; y < rect.bottom - 1; y += 2) {
        painter->fillRect(rect.left, y, 1, 1, Qt::black);
        painter->fillRect(rect.right - 1, y, 1, 1, Qt::black);
    }
    painter->restore();
}

void vyx::detail::NoteFocusReason(QWidget* button, Qt::FocusReason reason) {
    // Tab and Shift+Tab, the arrows between buttons and mnemonics.
    if (WndHost* host = WndHost::Of(button))
        host->focusByKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                reason == Qt::ShortcutFocusReason;
}

bool vyx::detail::ShowsFocusMark(const QWidget* button) {
    const WndHost* host = WndHost::Of(button);
    return button->hasFocus() && host && host->focusByKeyboard;
}
