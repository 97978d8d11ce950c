#pragma once
// Telling a failure report that says why from one that does not. A report
// opens with what failed ("Failed to save document.", "... could not be
// opened ...") and ends with why ("The disk is full."); one whose last
// paragraph is still a statement of what failed, with no reason after a
// colon, gives no cause.

#include <string>

namespace stress {

// True for a box that reports a failure: every box with an OK button alone
// that a store's change shows (a question has other buttons).
bool IsFailureBox(unsigned type);
// True when the report's last paragraph says why. Paragraphs are split by
// an empty line, written "||" in a log line.
bool SaysWhy(const std::string& flatText);

} // namespace stress
