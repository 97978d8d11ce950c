/*
 * Turns typed text into whole numbers within a caller's range. One scanner reads blanks, sign and
 * digits; the two public readers differ in how strictly they judge its result, and neither clamps.
 */
#include "platform/core/typed_number.h"

#include <algorithm>
#include <string>

namespace vyx {

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

// Reads a sign and digits from `p`. Digits beyond what any range can hold
// make the value unreadable rather than wrapping it.
struct Reading {
    bool digits = false;
    bool tooLong = false;
    bool negative = false;
    long long value = 0;
    const char* end = nullptr;
};

Reading ReadDigits(const char* p) {
    Reading r;
    while (Blank(*p))
        ++p;
    if (*p == '+' || *p == '-')
        r.negative = *p++ == '-';
    unsigned long long magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        r.digits = true;
        // Testing before the multiplication keeps the magnitude at most 1,000,000,000,000,000,009,
        // which a long long holds, so the negation below cannot overflow.
        if (magnitude > 100000000000000000ull) // 18 digits: past every int of the programs
            r.tooLong = true;
        else
            magnitude = magnitude * 10 + static_cast<unsigned long long>(*p - '0');
    }
    r.value = r.negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    r.end = p;
    return r;
}

} // namespace

std::optional<long long> ParseWholeNumber(const CString& text, long long low, long long high,
                                          bool allowMinus) {
    const Reading r = ReadDigits(text.c_str());
    // Without allowMinus even "-0" is refused, since the sign is judged and not the value.
    if (!r.digits || r.tooLong || (r.negative && !allowMinus))
        return std::nullopt;
    const char* rest = r.end;
    while (Blank(*rest))
        ++rest;
    if (*rest != '\0' || r.value < low || r.value > high)
        return std::nullopt;
    return r.value;
}

std::optional<long long> LeadingWholeNumber(const CString& text, long long low, long long high) {
    const Reading r = ReadDigits(text.c_str());
    // Text without digits reads as 0 and still meets the range: "abc" gives nothing for 1..10.
    if (r.tooLong || r.value < low || r.value > high)
        return std::nullopt;
    return r.value;
}

int CharactersForRange(long long low, long long high) {
    const auto width = [](long long n) { return static_cast<int>(std::to_string(n).size()); };
    // Width grows away from zero, so one of the ends is widest: -5..100 gives 3.
    return std::max(width(low), width(high));
}

} // namespace vyx
