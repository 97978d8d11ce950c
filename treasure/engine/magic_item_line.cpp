/*
 * Builds the main text line of a magic item and converts integers to decimal text and back.
 */
#include "treasure/engine/magic_item_line.h"

#include <cctype>
#include <climits>
#include <string>

CString FormatMagicItemLine(const CString& itemText, const CString& categoryText, int xp) {
    CString line;
    if (xp != -1)
        line = IntToText(xp) + " XP ";
    return line + categoryText + ": " + itemText;
}

CString IntToText(int n) {
    return CString(std::to_string(n));
}

int TextToInt(const CString& text) {
    const std::string& s = text.str();
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    long long value = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        value = value * 10 + (s[i] - '0');
        // Capping after each digit keeps a long text from overflowing `value`. The cap is one
        // above INT_MAX so that "-2147483648" still converts exactly; a positive value is cut to
        // INT_MAX at the end.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        return static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
