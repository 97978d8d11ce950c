#pragma once
// The caption a frame draws itself: the system-menu icon, the title, and
// the minimise, maximise and close boxes. It stands in for the window
// manager's decorations on frames whose system menu carries the program's
// own items, so that the icon, a right click on the caption and Alt+Space
// open that menu and not the window manager's. Dragging the caption moves
// the window (through the window manager when there is one).

#include "platform/ui/wintypes.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class CFrameWnd;

namespace vyx::detail {

class CaptionBar : public QWidget {
public:
    static constexpr int kHeight = 20;

    CaptionBar(CFrameWnd& frame, QWidget* window);

    // Where the parts lie, in the bar's coordinates.
    QRect IconRect() const;
    QRect MinimizeBoxRect() const;
    QRect MaximizeBoxRect() const;
    QRect CloseBoxRect() const;
    // Keeps the bar across the top of its window.
    void FitToWindow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The system command of the box under `point`, or 0.
    UINT BoxCommandAt(QPoint point) const;
    void PaintBox(class QPainter& painter, QRect box, UINT command) const;

    CFrameWnd& m_frame;
    UINT m_pressedBox = 0;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

} // namespace vyx::detail
