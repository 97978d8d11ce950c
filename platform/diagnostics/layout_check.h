#pragma once
// What a window shows on a real screen, checked: its frame (caption
// included) on the screen, no control cut by its parent's client area's edge
// (one wholly outside is parked out of sight), no two visible controls
// covering each other (a plain static text covers only its text), and each
// static text's and button's text fitting its rectangle in the font it is
// drawn in.

#include <QSize>
#include <QString>
#include <QStringList>

#include <span>

class QWidget;

namespace vyx {

// Two controls of a window that lie over each other on purpose: the window's
// caption (a page's caption for a page) and the two control ids, in any order.
struct AllowedOverlap {
    const char* window;
    int first;
    int second;
};

// One line per fault of `window` and its controls, each naming the window
// and the controls (id and text), empty when it reads well.
QStringList LayoutFaults(QWidget* window, std::span<const AllowedOverlap> allowed = {});

// The width and height `text` needs in `control`'s font, mnemonic marks
// taken out; wrapped at the control's width when the control wraps.
QSize TextNeeds(const QWidget* control, const QString& text);

} // namespace vyx
