#pragma once
// A control the user cannot see takes no focus. A window's template may
// keep controls where the window does not reach (right of the picture that
// sizes a dialog): Tab and Shift+Tab pass them by, and neither a dialog's
// first focus nor a mnemonic goes to them.

#include <functional>

class QWidget;

namespace vyx::detail {

// Whether some part of `widget` lies inside its window, within every
// parent between the two.
bool ShowsInItsWindow(const QWidget* widget);

// The toolkit's step of the focus through `window` (`step`, forwards when
// `next`), passing by the controls that lie outside it.
bool StepFocusPastUnseen(QWidget* window, bool next, const std::function<bool(bool)>& step);

} // namespace vyx::detail
