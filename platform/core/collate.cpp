#include "platform/core/collate.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

// Windows-1252 letters with their base letter (0 for a non-letter).
constexpr char BaseLetter(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c);
    constexpr const char* high = // 0xC0 .. 0xFF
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

// Sort key of one character: class (0 punctuation, 1 digit, 2 letter), then
// value, as one number. A table made when the program is built: sorted
// lists and their keys look a character up at every step.
constexpr std::array<std::uint16_t, 256> kKeys = [] {
    std::array<std::uint16_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        const auto ch = static_cast<unsigned char>(i);
        if (const char base = BaseLetter(ch))
            table[ch] = static_cast<std::uint16_t>(2 * 256 + static_cast<unsigned char>(base));
        else if (ch >= '0' && ch <= '9')
            table[ch] = static_cast<std::uint16_t>(1 * 256 + ch);
        else
            table[ch] = ch;
    }
    return table;
}();

int Key(unsigned char c) {
    return kKeys[c];
}

int CompareKeys(const CString& left, const CString& right, bool skipHyphens) {
    const std::string& a = left.str();
    const std::string& b = right.str();
    std::size_t i = 0, j = 0;
    const std::size_t na = a.size(), nb = b.size();
    while (true) {
        if (skipHyphens) {
            while (i < na && (a[i] == '-' || a[i] == '\''))
                ++i;
            while (j < nb && (b[j] == '-' || b[j] == '\''))
                ++j;
        }
        if (i >= na || j >= nb)
            return (i >= na ? 0 : 1) - (j >= nb ? 0 : 1);
        const int ka = Key(static_cast<unsigned char>(a[i]));
        const int kb = Key(static_cast<unsigned char>(b[j]));
        if (ka != kb)
            return ka < kb ? -1 : 1;
        ++i, ++j;
    }
}

// Each character's key in two bytes, high first, then two zero bytes: a
// text that ends sorts before a longer one, as CompareKeys has it.
void AppendKeys(std::string& key, const std::string& text, bool skipHyphens) {
    std::size_t at = key.size();
    key.resize(at + 2 * text.size() + 2);
    for (char c : text) {
        if (skipHyphens && (c == '-' || c == '\''))
            continue;
        const int k = Key(static_cast<unsigned char>(c));
        key[at++] = static_cast<char>(k >> 8);
        key[at++] = static_cast<char>(k & 0xFF);
    }
    key[at++] = '\0';
    key[at++] = '\0';
    key.resize(at);
}

} // namespace

std::string vyx::CollationKey(const CString& text) {
    std::string key;
    key.reserve(4 * text.str().size() + 4 + text.str().size());
    AppendKeys(key, text.str(), true);
    AppendKeys(key, text.str(), false);
    CString lower = text;
    lower.MakeLower();
    key += lower.str();
    return key;
}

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
