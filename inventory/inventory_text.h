#pragma once
// Text tests the inventory rules make over and over: lower case, substrings
// and word lists. Internal to inventory/.

#include "platform/core/cstring.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string_view>

namespace inventory_text {

inline CString Lower(CString text) {
    text.MakeLower();
    return text;
}

inline CString TrimmedLower(CString text) {
    text.Trim();
    text.MakeLower();
    return text;
}

// The parts are searched as views of known length: a fill asks these of
// every line and item, with word lists of twenty and more.
inline bool Contains(const CString& text, const char* part) {
    return text.str().find(part) != std::string::npos;
}

inline bool ContainsAny(const CString& text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts)
        if (text.str().find(part) != std::string::npos)
            return true;
    return false;
}

inline bool IsOneOf(const CString& text, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (text == word)
            return true;
    return false;
}

inline bool IsCoins(const CString& label) {
    return Contains(label, "Piece(s)");
}

// "%d %s": a count and a name.
inline CString Counted(int count, const CString& name) {
    CString label;
    label.Format("%d %s", count, name);
    return label;
}

// The number a text starts with, as atoi reads it, but held within the
// range of an int: stored lines come from files.
inline int LeadingNumber(const CString& text) {
    int i = 0;
    const int length = text.GetLength();
    while (i < length && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL << 31);
    if (negative)
        return static_cast<int>(std::max<long long>(-value, INT_MIN));
    return static_cast<int>(std::min<long long>(value, INT_MAX));
}

// Blanks at the start of a line, once its end is trimmed.
inline int Indentation(CString line) {
    line.TrimRight();
    int blanks = 0;
    while (blanks < line.GetLength() && line[blanks] == ' ')
        ++blanks;
    return blanks;
}

} // namespace inventory_text
