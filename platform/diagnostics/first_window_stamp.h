#pragma once
// The start-up benchmark's mark (bench/startup.py): with VYX_FIRST_WINDOW_STAMP
// set, the program writes "vyx-first-window <ns>" to standard error when its
// first top-level window has painted on the screen for the first time (the
// paint finished and sent to the display), <ns> being the system's
// monotonic clock, which the benchmark compares with the moment it started
// the program. Without the variable nothing is watched. With
// VYX_FIRST_WINDOW_EXIT set as well the program ends right there, so that a
// tool counting what it ran (the benchmark's instruction count) stops at
// the first window.

namespace vyx {

// Call once, right after the application object is made.
void StampFirstWindowFromEnvironment();

} // namespace vyx
