#pragma once
// The heading the weapon shops' pictures letter over their lists' damage
// columns: "Damage" over both, "S-M" and "L" each over the column the list
// draws its values in.

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;

namespace datagen::picture {

// A weapon list's text starts this far in from its left edge: its border
// and the margin the list keeps before a line.
inline constexpr int kListTextInset = 4;

// Where the list at `listLeft` draws the characters of a line from `first`,
// `width` of them, in the shops' fixed-pitch list font.
QRect ListColumn(int listLeft, int first, int width);

// Letters the heading in `box` over the list at `listLeft`: "Damage" in its
// upper half and the column names in its lower, or "Damage" just above a box
// of one row.
void DrawDamageHeading(QPainter& painter, int listLeft, const QRect& box, const QFont& font,
                       const QColor& colour);

} // namespace datagen::picture
