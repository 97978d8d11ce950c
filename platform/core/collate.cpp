#include "platform/core/collate.h"

#include <utility>

namespace {

// Windows-1252 letters with their base letter (0 for a non-letter).
char BaseLetter(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c);
    static const char* const high = // 0xC0 .. 0xFF
        "AAAAAAACEEEEIIIIDNOOOOO\0OUUUUYTS"
        "AAAAAAACEEEEIIIIDNOOOOO\0OUUUUYTY";
    if (c >= 0xC0)
        return high[c - 0xC0];
    switch (c) {
    case 0x8A:
    case 0x9A:
        return 'S';
    case 0x8E:
    case 0x9E:
        return 'Z';
    case 0x8C:
    case 0x9C:
        return 'O';
    case 0x9F:
        return 'Y';
    default:
        return 0;
    }
}

// Sort key of one character: class (0 punctuation, 1 digit, 2 letter), then value.
std::pair<int, int> Key(unsigned char c) {
    if (char base = BaseLetter(c))
        return {2, static_cast<unsigned char>(base)};
    if (c >= '0' && c <= '9')
        return {1, c};
    return {0, c};
}

int CompareKeys(const CString& a, const CString& b, bool skipHyphens) {
    int i = 0, j = 0;
    const int na = a.GetLength(), nb = b.GetLength();
    while (true) {
        if (skipHyphens) {
            while (i < na && (a[i] == '-' || a[i] == '\''))
                ++i;
            while (j < nb && (b[j] == '-' || b[j] == '\''))
                ++j;
        }
        if (i >= na || j >= nb)
            return (i >= na ? 0 : 1) - (j >= nb ? 0 : 1);
        const auto ka = Key(static_cast<unsigned char>(a[i]));
        const auto kb = Key(static_cast<unsigned char>(b[j]));
        if (ka != kb)
            return ka < kb ? -1 : 1;
        ++i, ++j;
    }
}

} // namespace

int vyx::CollateNoCase(const CString& a, const CString& b) {
    if (int r = CompareKeys(a, b, true))
        return r;
    if (int r = CompareKeys(a, b, false))
        return r;
    // Same letters: accented forms after plain ones.
    CString la = a, lb = b;
    la.MakeLower(), lb.MakeLower();
    const int r = la.Compare(lb);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}
