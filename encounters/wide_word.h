#pragma once
// A word too wide for a line of the encounter sheet, cut into pieces that
// each fit, so that every character is printed inside the page.

#include "platform/core/cstring.h"

#include <functional>
#include <vector>

// The pieces of `word` in order, each the longest that `fits`: up to and
// including the last hyphen that leaves a piece that fits, else as many
// characters as fit. A piece holds at least one character, so a line too
// narrow for any character still moves on. `fits` must hold for every
// beginning of a piece that fits (longer text is never narrower).
std::vector<CString> BreakWideWord(const CString& word,
                                   const std::function<bool(const CString&)>& fits);
