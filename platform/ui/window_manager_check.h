#pragma once
// Whether a window manager runs on the display the program's windows are
// shown on. A window manager frames a top-level window only after it is
// mapped; the layer waits for that frame (platform/ui/screen_fit) only where
// one is to come.

#include <functional>

class QWidget;

namespace vyx {
// True when a window manager runs on the X screen `window` is on: the root
// window names, in _NET_SUPPORTING_WM_CHECK, a window that names itself
// there too (the mark a running window manager keeps, by the
// freedesktop.org window manager hints). Off X (the offscreen platform,
// Wayland) no frame arrives after a window is shown: the answer is no.
bool WindowManagerRuns(const QWidget* window);

// Replaces the question asked of the display (a desktop stood in for);
// returns the one it replaces. An empty check asks the display again.
using WindowManagerCheck = std::function<bool(const QWidget* window)>;
WindowManagerCheck SetWindowManagerCheck(WindowManagerCheck check);
} // namespace vyx
