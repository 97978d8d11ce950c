/*
 * Paints a group box: an etched frame whose top line is broken by the title. Font metrics place
 * the frame and the title, so both follow a font change, and paintEvent works from the two
 * results.
 */
#include "platform/ui/group_box_widget.h"

#include "platform/ui/gdi.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace vyx::detail {

namespace {
// How far the title stands in from the box's left edge.
constexpr int kTitleIndent = 8;

} // namespace

// Puts the top line near the middle of the title's height: a font 16 high gives 7. Tiny fonts stop
// at 0.
int GroupBoxWidget::FrameTop() const {
    return std::max(0, fontMetrics().height() / 2 - 1);
}

QRect GroupBoxWidget::TitleRect() const {
    if (title().isEmpty())
        return {};
    // Keeps the indent on both sides: a width of 100 leaves 84. A narrow box gives no room, not a
    // negative width.
    const QRect room(kTitleIndent, 0, std::max(0, width() - 2 * kTitleIndent),
                     fontMetrics().height());
    return fontMetrics()
        .boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title())
        .intersected(room);
}

void GroupBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect title = TitleRect();
    const int top = FrameTop(), right = width() - 1, bottom = height() - 1;
    // The etched frame: a shadow line with a highlight line inside and below it.
    auto frame = [&](int inset, const QColor& colour) {
        painter.setPen(colour);
        // The far edges stop one short to leave space for the inset line: at width 100 the shadow
        // spans 0 to 98, the highlight 1 to 99.
        const int left = inset, topRow = top + inset, rightCol = right - 1 + inset,
                  bottomRow = bottom - 1 + inset;
        if (title.isEmpty()) {
            painter.drawLine(left, topRow, rightCol, topRow);
        } else {
            painter.drawLine(left, topRow, title.left() - 2, topRow);
            painter.drawLine(title.right() + 2, topRow, rightCol, topRow);
        }
        painter.drawLine(left, topRow, left, bottomRow);
        painter.drawLine(left, bottomRow, rightCol, bottomRow);
        painter.drawLine(rightCol, topRow, rightCol, bottomRow);
    };
    // Highlight first, so the shadow stays on top where the lines cross.
    frame(1, vyx::SystemColour(COLOR_BTNHIGHLIGHT));
    frame(0, vyx::SystemColour(COLOR_BTNSHADOW));
    if (!title.isEmpty())
        style()->drawItemText(&painter, title, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                              palette(), isEnabled(), this->title(), QPalette::WindowText);
}

} // namespace vyx::detail
