#pragma once
// Breaking a text into the lines of a block: the one rule of every printout
// and of the screens that show the same texts. The caller measures; a line
// is whatever its `fits` accepts.

#include "platform/core/cstring.h"

#include <functional>
#include <vector>

namespace vyx {

// Whether a line fits the block (its font and width). A text never fits
// where a beginning of it does not: longer text is never narrower.
using LineFits = std::function<bool(const CString&)>;

struct BrokenLine {
    CString text;
    bool endsWithLineBreak = false; // a carriage return and line feed ended it
};

// The pieces of `word` in order, each the longest that fits: a beginning
// that fits and is followed by a blank ends there (the blank goes with it),
// else up to and including the last hyphen or blank that leaves a piece that
// fits, else as many characters as fit. A piece holds at least one
// character, so a line too narrow for any character still moves on.
std::vector<CString> BreakWideWord(const CString& word, const LineFits& fits);

// The lines of `text`. A word runs up to and including `separator` (a
// blank, or ", " between the items of a list), or up to a line break
// ("\r\n"); it joins the line while the line with it fits. A word too wide
// for a line of its own is cut by BreakWideWord, its last piece beginning
// the next line; the separator at its end stays with it. Two line breaks in
// a row leave an empty line; there is always at least one line, and the
// last is never ended by a line break.
std::vector<BrokenLine> BreakLines(const CString& text, const LineFits& fits,
                                   const char* separator = " ");
// The same lines, each handed to `take` as it is made: `fits` may change
// its width for the lines after it (a block that goes on wider on the next
// page).
void ForEachLine(const CString& text, const LineFits& fits,
                 const std::function<void(const BrokenLine&)>& take, const char* separator = " ");

} // namespace vyx
