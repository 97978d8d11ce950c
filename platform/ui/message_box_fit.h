#pragma once
// The geometry of the toolkit's message box: as wide as its caption needs,
// so that a window manager does not shorten the caption, and its text
// wrapped within the screen even where a word is longer than a line.

class QMessageBox;
class QString;
class QFont;

namespace vyx::detail {
// Sizes the box for its caption and lets its text wrap; call once its
// caption and text are set.
void FitMessageBox(QMessageBox& box);
// `text` with break opportunities inside each word wider than `width` in
// `font`, so that a long name wraps instead of running past the box's edge.
QString BreakLongWords(const QString& text, const QFont& font, int width);
} // namespace vyx::detail
