// The inventory page's own pictures: the nineteen small images of its tree,
// drawn on white (the images' mask colour), and the cursor a drag shows
// when the tree gives no drag image.

#include "chargen/inventory_pane.h"
#include "platform/ui/dib.h"
#include "platform/ui/program_cursors.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

using Drawing = std::function<void(QPainter&)>;

// Draws one 14 by 14 tree image. Since white is the mask colour, a subject must not use pure white
// for a part that should be seen.
QImage Icon(const Drawing& draw) {
    QImage image(14, 14, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

// Sets both outline and filling, and they stay set until changed. A subject that needs only
// another filling can therefore replace the brush alone and keep the outline.
void Fill(QPainter& p, QColor fill, QColor line = QColor(40, 30, 20)) {
    p.setPen(QPen(line, 1));
    p.setBrush(fill);
}

// The subjects in image order.
const Drawing kSubjects[CInventoryPane::kImageCount] = {
    // an empty frame: the category picture
    [](QPainter& p) {
        // A one-pixel line is centred on its coordinate, so 1.5 covers exactly pixel 1. The far
        // side is at 1.5 + 11 = 12.5, pixel 12, which leaves an even margin of one pixel all
        // round.
        p.setPen(QPen(QColor(110, 80, 30), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 1.5, 11, 11));
    },
    // a shield
    [](QPainter& p) {
        Fill(p, QColor(150, 40, 40));
        QPainterPath path;
        path.moveTo(2, 2);
        path.lineTo(12, 2);
        path.lineTo(12, 7);
        // The two curves meet in the point at (7, 13), and their control points at y 11 make the
        // sides bulge.
        path.quadTo(12, 11, 7, 13);
        path.quadTo(2, 11, 2, 7);
        path.closeSubpath();
        p.drawPath(path);
    },
    // a sword
    [](QPainter& p) {
        p.setPen(QPen(QColor(150, 150, 165), 2));
        p.drawLine(QPointF(3, 11), QPointF(12, 2));
        p.setPen(QPen(QColor(120, 80, 20), 2));
        // The guard crosses the blade at right angles in (4, 10); the short line after it carries
        // on past the guard as the grip.
        p.drawLine(QPointF(2, 8), QPointF(6, 12));
        p.drawLine(QPointF(1.5, 12.5), QPointF(3.5, 10.5));
    },
    // a boot
    [](QPainter& p) {
        Fill(p, QColor(110, 70, 30));
        QPainterPath path;
        path.moveTo(4, 1);
        path.lineTo(8, 1);
        path.lineTo(8, 8);
        path.lineTo(13, 10);
        path.lineTo(13, 13);
        path.lineTo(3, 13);
        path.closeSubpath();
        p.drawPath(path);
    },
    // a chest
    [](QPainter& p) {
        Fill(p, QColor(140, 90, 40));
        p.drawRect(QRectF(1.5, 5.5, 11, 7));
        // Qt measures angles in sixteenths of a degree, so 180 * 16 is the upper half of the
        // ellipse. That ellipse spans y 2 to 9 with its middle at 5.5, so the lid's flat side lies
        // on the top edge of the box.
        p.drawChord(QRectF(1.5, 2, 11, 7), 0, 180 * 16);
        // Only the brush changes, so the lock keeps the dark outline.
        p.setBrush(QColor(220, 190, 60));
        p.drawRect(QRectF(6, 7, 2, 2));
    },
    // an apple
    [](QPainter& p) {
        Fill(p, QColor(200, 30, 30));
        p.drawEllipse(QRectF(2, 4, 10, 9));
        p.setPen(QPen(QColor(60, 120, 30), 1.5));
        p.drawLine(QPointF(7, 4), QPointF(8, 1));
    },
    // a gold coin
    [](QPainter& p) {
        // A darker gold replaces the default outline, which lets the inner ring show as a rim on
        // the coin.
        Fill(p, QColor(230, 190, 40), QColor(150, 110, 10));
        p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
        p.drawEllipse(QRectF(4.5, 4.5, 5, 5));
    },
    // a horse
    [](QPainter& p) {
        Fill(p, QColor(120, 75, 40));
        p.drawEllipse(QRectF(2, 5, 8, 4));
        QPainterPath neck;
        neck.moveTo(8, 6);
        neck.lineTo(11, 1);
        neck.lineTo(13, 3);
        neck.lineTo(10, 7);
        neck.closeSubpath();
        p.drawPath(neck);
        p.setPen(QPen(QColor(80, 50, 25), 1.2));
        // The body reaches down to y 9 at its lowest, so legs that start at 8.5 join it without a
        // gap.
        for (double x : {3.0, 5.0, 7.5, 9.0})
            p.drawLine(QPointF(x, 8.5), QPointF(x, 13));
    },
    // a hand with a feather
    [](QPainter& p) {
        Fill(p, QColor(236, 196, 160));
        p.drawRoundedRect(QRectF(1.5, 7, 7, 6), 2, 2);
        p.setPen(QPen(QColor(60, 90, 160), 1.5));
        p.drawLine(QPointF(5, 9), QPointF(12, 1));
        p.drawLine(QPointF(9, 4), QPointF(12, 4));
    },
    // a wheel
    [](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(110, 70, 30), 1.5));
        p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
        // Two full diameters cross in the centre (7, 7) and give four spokes.
        p.drawLine(QPointF(7, 1.5), QPointF(7, 12.5));
        p.drawLine(QPointF(1.5, 7), QPointF(12.5, 7));
    },
    // a fiery ball
    [](QPainter& p) {
        // The gradient has the same centre and radius as the ball drawn below, so the dark orange
        // is reached exactly at the rim.
        QRadialGradient fire(QPointF(7, 7), 6);
        fire.setColorAt(0, QColor(255, 240, 120));
        fire.setColorAt(1, QColor(220, 60, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(fire);
        p.drawEllipse(QRectF(1, 1, 12, 12));
    },
    // a harp
    [](QPainter& p) {
        p.setPen(QPen(QColor(170, 120, 30), 1.5));
        p.setBrush(Qt::NoBrush);
        QPainterPath frame;
        frame.moveTo(3, 13);
        frame.lineTo(3, 1);
        frame.quadTo(12, 3, 12, 13);
        frame.closeSubpath();
        p.drawPath(frame);
        p.setPen(QPen(QColor(90, 90, 90), 0.7));
        // Three thin strings, drawn after the frame so that they lie over it.
        for (double x : {5.0, 7.0, 9.0})
            p.drawLine(QPointF(x, 3), QPointF(x, 13));
    },
    // gold bars
    [](QPainter& p) {
        Fill(p, QColor(230, 190, 40), QColor(150, 110, 10));
        p.drawRect(QRectF(1.5, 8.5, 5, 4));
        p.drawRect(QRectF(7.5, 8.5, 5, 4));
        // The upper bar spans 4.5 to 9.5, centred on 7 like the lower pair, which spans 1.5 to
        // 12.5.
        p.drawRect(QRectF(4.5, 3.5, 5, 4));
    },
    // a standing figure
    [](QPainter& p) {
        Fill(p, QColor(90, 90, 120));
        p.drawEllipse(QRectF(5, 1, 4, 4));
        p.drawRect(QRectF(5, 5.5, 4, 5));
        p.drawLine(QPointF(6, 10.5), QPointF(5, 13));
        p.drawLine(QPointF(8, 10.5), QPointF(9, 13));
    },
    // an orb
    [](QPainter& p) {
        // The gradient's centre lies up and to the left of the orb's own centre (7, 7), which
        // makes a highlight there.
        QRadialGradient glass(QPointF(5, 5), 7);
        glass.setColorAt(0, QColor(230, 240, 255));
        glass.setColorAt(1, QColor(80, 110, 180));
        p.setPen(QPen(QColor(40, 50, 90), 1));
        p.setBrush(glass);
        p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    },
    // a blue book
    [](QPainter& p) {
        Fill(p, QColor(40, 70, 170));
        p.drawRect(QRectF(2.5, 1.5, 9, 11));
        p.setPen(QPen(QColor(220, 190, 60), 1));
        p.drawLine(QPointF(4, 2), QPointF(4, 12));
    },
    // three blue sparks
    [](QPainter& p) {
        p.setPen(QPen(QColor(60, 110, 230), 1.5));
        // Each point is the centre of a plus with arms of two pixels: the one at (4, 4) runs from
        // 2 to 6 both ways.
        for (QPointF c : {QPointF(4, 4), QPointF(10, 5), QPointF(6, 10)}) {
            p.drawLine(c - QPointF(2, 0), c + QPointF(2, 0));
            p.drawLine(c - QPointF(0, 2), c + QPointF(0, 2));
        }
    },
    // a green gem
    [](QPainter& p) {
        Fill(p, QColor(30, 160, 70), QColor(10, 80, 30));
        QPolygonF gem({{4, 2}, {10, 2}, {13, 6}, {7, 13}, {1, 6}});
        p.drawPolygon(gem);
    },
    // a framed picture
    [](QPainter& p) {
        Fill(p, QColor(120, 170, 220), QColor(150, 100, 30));
        p.drawRect(QRectF(1.5, 2.5, 11, 9));
        // The outline is switched off so that the hills do not get a frame of their own; they stay
        // inside the picture's border.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 130, 60));
        p.drawPolygon(QPolygonF({{2, 11}, {6, 6}, {9, 9}, {12, 7}, {12, 11}}));
    },
};

// A small open hand holding a box: the item being carried.
QImage DragCursor() {
    // This format has an alpha channel, unlike that of the tree images, so the cursor needs no
    // mask colour.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // The tip is at (0, 0), the hot spot given at registration; moving one means moving the other.
    p.drawPolygon(QPolygonF({{0, 0}, {0, 14}, {4, 10}, {10, 10}}));
    p.setBrush(QColor(160, 110, 50));
    p.drawRect(QRectF(10.5, 12.5, 12, 9));
    return image;
}

} // namespace

void RegisterCarryPictures() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (int i = 0; i < CInventoryPane::kImageCount; ++i) {
        // Subject and resource number are paired by index alone, so a subject moved in kSubjects
        // appears under another image.
        const Drawing& draw = kSubjects[i];
        // The lambda holds a reference into kSubjects, which stays valid because the array lives
        // as long as the program.
        vyx::RegisterBitmapResource(CInventoryPane::kImageResources[i],
                                    [&draw] { return Icon(draw); });
    }
    vyx::RegisterCursorResource(IDC_CARRY_DRAG_CURSOR, DragCursor, QPoint(0, 0));
}
