/*
 * Paints a caption bar for a frame and turns mouse input on it into frame commands. The bar is a
 * child widget over the top of its window, and an event filter on that window refits or repaints
 * it. Painting and hit testing use the same rectangles, so a box answers exactly where it is
 * drawn. A press on a box is only remembered; the release sends WM_SYSCOMMAND if it is still over
 * that box. Other left presses open the system menu or move the window.
 */
#include "platform/ui/caption_bar.h"

#include "platform/ui/frame.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/whole_pixel_text.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QWindow>

namespace {

const QColor kActive(0, 0, 128);
const QColor kInactive(128, 128, 128);
const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);
constexpr int kBoxWidth = 16;
constexpr int kBoxHeight = 14;

} // namespace

namespace vyx::detail {

CaptionBar::CaptionBar(CFrameWnd& frame, QWidget* window) : QWidget(window), m_frame(frame) {
    setObjectName("vyxCaption");
    // Resizes and title changes are told to the window and not to its children, so the bar has to
    // listen there.
    window->installEventFilter(this);
    FitToWindow();
}

QRect CaptionBar::IconRect() const {
    return QRect(2, 2, 16, 16);
}

// The boxes are placed from the right edge: in a bar 300 wide, Close starts at 300 - 2 - 16 = 282,
// Maximize at 282 - 18 = 264 and Minimize at 264 - 16 = 248.
QRect CaptionBar::CloseBoxRect() const {
    return QRect(width() - 2 - kBoxWidth, 3, kBoxWidth, kBoxHeight);
}

QRect CaptionBar::MaximizeBoxRect() const {
    return CloseBoxRect().translated(-kBoxWidth - 2, 0);
}

QRect CaptionBar::MinimizeBoxRect() const {
    return MaximizeBoxRect().translated(-kBoxWidth, 0);
}

void CaptionBar::FitToWindow() {
    setGeometry(0, 0, parentWidget()->width(), kHeight);
    // Sibling widgets made later stack above the bar; raising it on each fit puts it back on top.
    raise();
}

// Gives the SC_ command of the box under the point, or 0. A greyed box also gives 0, so a left
// press on it moves the window like a press on the bare bar.
UINT CaptionBar::BoxCommandAt(QPoint point) const {
    const DWORD style = m_frame.GetStyle();
    if (CloseBoxRect().contains(point))
        return SC_CLOSE;
    // Minimise and maximise boxes are drawn together when either is asked for.
    if (!(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)))
        return 0;
    if (MaximizeBoxRect().contains(point))
        return (style & WS_MAXIMIZEBOX) ? SC_MAXIMIZE : 0;
    if (MinimizeBoxRect().contains(point))
        return (style & WS_MINIMIZEBOX) ? SC_MINIMIZE : 0;
    return 0;
}

void CaptionBar::PaintBox(QPainter& p, QRect box, UINT command) const {
    const DWORD style = m_frame.GetStyle();
    const bool enabled = command == SC_CLOSE ||
                         (command == SC_MINIMIZE && (style & WS_MINIMIZEBOX)) ||
                         (command == SC_MAXIMIZE && (style & WS_MAXIMIZEBOX));
    const bool pressed = m_pressedBox == command && enabled;
    p.fillRect(box, kFace);
    // White above and left with black below and right looks raised; swapping the two looks sunk.
    p.setPen(pressed ? Qt::black : Qt::white);
    p.drawLine(box.topLeft(), box.topRight());
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.setPen(pressed ? Qt::white : Qt::black);
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomRight());
    const QPoint shift = pressed ? QPoint(1, 1) : QPoint(0, 0);
    // The inset leaves 8 by 8 pixels of the 16 by 14 box, moved one pixel right and down while
    // pressed.
    const QRect glyph = box.adjusted(4, 3, -4, -3).translated(shift);
    p.setPen(QPen(enabled ? Qt::black : kShadow, 1));
    switch (command) {
    case SC_CLOSE:
        p.drawLine(glyph.topLeft(), glyph.bottomRight());
        p.drawLine(glyph.topLeft() + QPoint(1, 0), glyph.bottomRight() + QPoint(1, 0));
        p.drawLine(glyph.bottomLeft(), glyph.topRight());
        p.drawLine(glyph.bottomLeft() + QPoint(1, 0), glyph.topRight() + QPoint(1, 0));
        break;
    case SC_MINIMIZE:
        p.fillRect(QRect(glyph.left(), glyph.bottom() - 1, 6, 2), p.pen().color());
        break;
    default:
        p.setBrush(Qt::NoBrush);
        p.drawRect(glyph.adjusted(0, 0, -1, -1));
        p.drawLine(glyph.topLeft() + QPoint(0, 1), glyph.topRight() + QPoint(-1, 1));
        break;
    }
}

void CaptionBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool active = window()->isActiveWindow();
    p.fillRect(rect(), active ? kActive : kInactive);

    // The icon: the window's own, or the program's gem.
    const QIcon icon = window()->windowIcon();
    if (!icon.isNull()) {
        icon.paint(&p, IconRect());
    } else {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF gem = QRectF(IconRect()).adjusted(1.5, 1.5, -1.5, -1.5);
        QRadialGradient light(gem.center() - QPointF(2, 2), 8);
        light.setColorAt(0, QColor(170, 255, 170));
        light.setColorAt(1, QColor(0, 110, 0));
        p.setBrush(light);
        p.setPen(QPen(QColor(58, 40, 24), 1));
        p.drawEllipse(gem);
        // Antialiasing would blur the one-pixel lines of the boxes drawn below.
        p.setRenderHint(QPainter::Antialiasing, false);
    }

    QFont font = vyx::OnWholePixels(QFont("Arial"));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(active ? Qt::white : kFace);
    const DWORD style = m_frame.GetStyle();
    const int boxesLeft = (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) ? MinimizeBoxRect().left()
                                                                      : CloseBoxRect().left();
    // The icon's right() is 2 + 16 - 1 = 17, so the title starts at 22. With Minimize at 248 it
    // gets 248 - 17 - 8 = 223 pixels, which leaves 3 free before the box; a longer title ends in
    // an ellipsis.
    const QRect text(IconRect().right() + 5, 0, boxesLeft - IconRect().right() - 8, height());
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
               p.fontMetrics().elidedText(vyx::ShownWindowTitle(window()->windowTitle()),
                                          Qt::ElideRight, text.width()));

    if (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) {
        PaintBox(p, MinimizeBoxRect(), SC_MINIMIZE);
        PaintBox(p, MaximizeBoxRect(), SC_MAXIMIZE);
    }
    PaintBox(p, CloseBoxRect(), SC_CLOSE);
}

void CaptionBar::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    event->accept();
    if (event->button() == Qt::RightButton) {
        m_frame.ShowSystemMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (IconRect().contains(point)) {
        m_frame.ShowSystemMenu(mapToGlobal(QPoint(0, height())));
        return;
    }
    if (const UINT box = BoxCommandAt(point)) {
        m_pressedBox = box;
        update();
        return;
    }
    // The window manager moves the window when there is one; else the bar does.
    QWindow* handle = window()->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    m_dragging = true;
    // Keeps the pointer's distance from the window's corner, so the same spot stays under the
    // pointer while dragging: a press at (110, 60) on a window at (100, 50) keeps (10, 10).
    m_dragOffset = event->globalPosition().toPoint() - window()->pos();
}

void CaptionBar::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging)
        window()->move(event->globalPosition().toPoint() - m_dragOffset);
    event->accept();
}

void CaptionBar::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    m_dragging = false;
    // The pressed box is copied and cleared before the command goes out, and nothing follows
    // SendMessage, since handling SC_CLOSE may destroy the window and this bar with it.
    const UINT box = m_pressedBox;
    m_pressedBox = 0;
    update();
    if (box && BoxCommandAt(event->position().toPoint()) == box)
        m_frame.SendMessage(WM_SYSCOMMAND, box, 0);
}

void CaptionBar::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first click of a double click did all there is to do.
    event->accept();
}

bool CaptionBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        switch (event->type()) {
        case QEvent::Resize:
            FitToWindow();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            update();
            break;
        default:
            break;
        }
    }
    // The base filter returns false, so the window still receives the events watched here.
    return QWidget::eventFilter(watched, event);
}

} // namespace vyx::detail
