#pragma once
// Whole numbers as users type them into edits. Every reading of a typed
// number goes through here, so that no value is ever wrapped into its type:
// a value outside the range asked for is no value at all.

#include "platform/core/cstring.h"

#include <optional>

namespace vyx {

// The whole text as a number: blanks around it, an optional sign, digits and
// nothing else. Nothing when the text is no such number, when it has a minus
// and `allowMinus` is false, or when its value lies outside low..high.
std::optional<long long> ParseWholeNumber(const CString& text, long long low, long long high,
                                          bool allowMinus = true);

// The number a text starts with, as atoi reads it: leading blanks, a sign and
// digits, whatever follows ignored, 0 when no digit comes. Nothing when the
// value lies outside low..high.
std::optional<long long> LeadingWholeNumber(const CString& text, long long low, long long high);

// The characters an edit needs to take every value of low..high, a minus
// sign included ("-2147483648" needs 11).
int CharactersForRange(long long low, long long high);

} // namespace vyx
