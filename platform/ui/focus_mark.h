#pragma once
// The mark an owner-drawn button shows while it has the keyboard focus: the
// framework's focus rectangle, a dotted frame that inverts what lies under
// it, so that it shows on any picture. As on the original system the mark is
// a keyboard cue: only a button the keyboard moved the focus to shows it,
// not one a press of the mouse or the program gave the focus.

#include <QtCore/qnamespace.h>

class CDC;
class CRect;
class QWidget;

namespace vyx::detail {
// Draws the focus rectangle along the inside of `rect`.
void DrawFocusMark(CDC& dc, const CRect& rect);
// Keeps how `button` got the focus.
void NoteFocusReason(QWidget* button, Qt::FocusReason reason);
// Whether `button` shows the mark now: it has the focus, and the keyboard
// moved it there.
bool ShowsFocusMark(const QWidget* button);
} // namespace vyx::detail
