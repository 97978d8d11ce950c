/*
 * Measures where a fixed-pitch list draws given character columns and letters the damage heading
 * there: horizontal places come from the list's left edge and font, and only the vertical ones
 * from the caption's box.
 */
#include "tools/datagen/weapon_heading.h"

#include "chargen/rules/shop_model.h"
#include "platform/ui/dc.h"
#include "tools/datagen/picture_canvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace datagen::picture {

QRect ListColumn(int listLeft, int first, int width) {
    // The font the shops' lists show their lines in: Courier New, 10 pixels,
    // in the face the programs draw it in.
    QFont fixed = Face(MapFontFace("Courier New", FIXED_PITCH));
    fixed.setPixelSize(10);
    fixed.setStyleHint(QFont::TypeWriter);
    // One digit's advance stands for each character, which holds only in a fixed-pitch font. With
    // an advance of 6, first 10 and width 5 give x = listLeft + 64 and a width of 30.
    const int advance = QFontMetrics(fixed).horizontalAdvance(QLatin1Char('0'));
    return {listLeft + kListTextInset + first * advance, 0, width * advance, 0};
}

void DrawDamageHeading(QPainter& painter, int listLeft, const QRect& box, const QFont& font,
                       const QColor& colour) {
    const int row = QFontMetrics(font).height();
    // With text rows of 15, a box 20 high counts as one row, while one 30 high is split at 15.
    const bool oneRow = box.height() < 2 * row;
    const int middle = oneRow ? box.top() : box.top() + box.height() / 2;
    const int top = oneRow ? box.top() - row : box.top();
    // QRect's bottom() is the last row inside, so one is added to get the edge.
    const int bottom = box.bottom() + 1;
    const QRect small =
        ListColumn(listLeft, chargen::kSmallDamageColumn.first, chargen::kSmallDamageColumn.width);
    const QRect large =
        ListColumn(listLeft, chargen::kLargeDamageColumn.first, chargen::kLargeDamageColumn.width);
    painter.setFont(font);
    painter.setPen(colour);
    const QRect both(small.left(), top, large.right() - small.left() + 1, middle - top);
    Letter(painter, both, Qt::AlignCenter, QStringLiteral("Damage"));
    Letter(painter, QRect(small.left(), middle, small.width(), bottom - middle), Qt::AlignCenter,
           QStringLiteral("S-M"));
    Letter(painter, QRect(large.left(), middle, large.width(), bottom - middle), Qt::AlignCenter,
           QStringLiteral("L"));
}

} // namespace datagen::picture
