/*
 * Implements a byte string over std::string, a printf-style formatter, and the conversions between
 * Windows-1252, UTF-8 and file names. The string methods take int positions and bring them into
 * range, or refuse them, before std::string sees them, because substr and insert throw on a
 * position past the end. Format and AppendFormat reduce their arguments to a variant in the
 * header, and FormatArgs then walks the format and consumes them in order. The name conversions
 * share one table and one escape form: ProgramFormOfSystemName writes escapes and Utf8FromCp1252
 * turns them back into the bytes they stand for.
 */
#include "platform/core/cstring.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// The set is fixed, so it does not change with the locale. It also takes bytes of 0x80 and above,
// which std::isspace may not be given as negative chars.
bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

int Clamp(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

} // namespace

std::string_view TrimmedView(std::string_view text) {
    // The empty test must come first, since front() of an empty view is undefined. Text made only
    // of blanks is used up here, and the second loop then does nothing.
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

char CString::GetAt(int index) const {
    // The position just past the end gives NUL as well, so a loop that reads until NUL ends there.
    // operator[] comes through here.
    if (index < 0 || index >= GetLength())
        return '\0';
    return m_text[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, char ch) {
    // A position outside the text is ignored; writing here never lengthens the string.
    if (index >= 0 && index < GetLength())
        m_text[static_cast<std::size_t>(index)] = ch;
}

CString CString::Left(int count) const {
    return CString(m_text.substr(0, static_cast<std::size_t>(Clamp(count, 0, GetLength()))));
}

CString CString::Mid(int first) const {
    // The whole length is more than can remain after `first`; the other overload cuts it down.
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    first = Clamp(first, 0, GetLength());
    // `first` must be clamped before this, as the limit depends on it. For "abcdef", Mid(4, 10)
    // has 2 characters left, so count becomes 2 and the result is "ef".
    count = Clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const {
    // Cutting the count first keeps the start from going negative: Right(5) of "abc" becomes 3 and
    // starts at 0.
    count = Clamp(count, 0, GetLength());
    return CString(m_text.substr(static_cast<std::size_t>(GetLength() - count)));
}

CString CString::SpanIncluding(const char* charSet) const {
    // When every character is in the set the search gives npos, the largest size_t, and min turns
    // that into the whole length. "123ab" with the digits as the set gives 3, so "123".
    return Left(static_cast<int>(std::min(m_text.find_first_not_of(charSet), m_text.size())));
}

CString CString::SpanExcluding(const char* charSet) const {
    return Left(static_cast<int>(std::min(m_text.find_first_of(charSet), m_text.size())));
}

int CString::Find(char ch, int start) const {
    if (start < 0 || start >= GetLength())
        return -1;
    auto pos = m_text.find(ch, static_cast<std::size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const {
    // Unlike the search for a character, a start equal to the length is allowed, because an empty
    // `sub` is found there.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    auto pos = m_text.find(sub, static_cast<std::size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const {
    auto pos = m_text.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* charSet) const {
    // A null set counts as an empty one, which matches nothing and gives -1.
    auto pos = m_text.find_first_of(charSet ? charSet : "");
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString& CString::TrimLeft() {
    auto it = std::find_if_not(m_text.begin(), m_text.end(), IsSpace);
    m_text.erase(m_text.begin(), it);
    return *this;
}

CString& CString::TrimLeft(char target) {
    // A string made only of `target` gives npos, which min turns into the full length, so
    // everything is erased.
    m_text.erase(0, std::min(m_text.find_first_not_of(target), m_text.size()));
    return *this;
}

CString& CString::TrimLeft(const char* targets) {
    // With a null or empty set the first character is already outside it, so nothing is removed.
    m_text.erase(0, std::min(m_text.find_first_not_of(targets ? targets : ""), m_text.size()));
    return *this;
}

CString& CString::TrimRight() {
    auto it = std::find_if_not(m_text.rbegin(), m_text.rend(), IsSpace);
    // base() of the reverse iterator points just after the last character that is not blank. If
    // there is none it is begin(), and the whole string goes.
    m_text.erase(it.base(), m_text.end());
    return *this;
}

CString& CString::TrimRight(char target) {
    auto pos = m_text.find_last_not_of(target);
    // npos means that no other character was found, so the erase starts at 0; otherwise the
    // character at `pos` is the last one kept.
    m_text.erase(pos == std::string::npos ? 0 : pos + 1);
    return *this;
}

CString& CString::TrimRight(const char* targets) {
    auto pos = m_text.find_last_not_of(targets ? targets : "");
    m_text.erase(pos == std::string::npos ? 0 : pos + 1);
    return *this;
}

CString& CString::Trim() {
    // Either order gives the same text; cutting the end first leaves TrimLeft fewer bytes to move
    // down.
    return TrimRight().TrimLeft();
}

void CString::MakeUpper() {
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiUpper);
}
void CString::MakeLower() {
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiLower);
}
void CString::MakeReverse() {
    std::reverse(m_text.begin(), m_text.end());
}

int CString::Compare(const char* other) const {
    // strcmp stops at the first NUL and compares bytes as unsigned, so accented letters sort after
    // ASCII. The result is reduced to -1, 0 or 1.
    int result = std::strcmp(m_text.c_str(), other ? other : "");
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* other) const {
    const auto* a = reinterpret_cast<const unsigned char*>(m_text.c_str());
    const auto* b = reinterpret_cast<const unsigned char*>(other ? other : "");
    for (;; ++a, ++b) {
        int ca = static_cast<unsigned char>(AsciiLower(static_cast<char>(*a)));
        int cb = static_cast<unsigned char>(AsciiLower(static_cast<char>(*b)));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // Both strings end here together. If one had ended earlier, its 0 would have differed from
        // the other's byte and returned above, so neither is read past its terminator.
        if (ca == 0)
            return 0;
    }
}

int CString::Replace(char oldCh, char newCh) {
    int count = 0;
    for (char& ch : m_text) {
        if (ch == oldCh) {
            ch = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText) {
    // An empty text would be found at `pos` again and again without moving it, and the loop below
    // would not end.
    if (!oldText || !*oldText)
        return 0;
    std::string_view from(oldText);
    std::string_view to(newText ? newText : "");
    std::string result;
    int count = 0;
    std::size_t pos = 0;
    for (;;) {
        auto hit = m_text.find(from, pos);
        if (hit == std::string::npos)
            break;
        result.append(m_text, pos, hit - pos);
        result.append(to);
        // The search goes on after the match in the old text, so inserted text is not searched
        // again: "a" to "aa" in "aba" gives "aabaa" and a count of 2.
        pos = hit + from.size();
        ++count;
    }
    // m_text is changed only now, after the last use of `from` and `to`, so both arguments may
    // point into this very string. The append brings over the tail after the last match.
    if (count) {
        result.append(m_text, pos);
        m_text = std::move(result);
    }
    return count;
}

int CString::Remove(char ch) {
    auto before = m_text.size();
    std::erase(m_text, ch);
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, char ch) {
    // A negative index inserts at the front and one past the end appends.
    m_text.insert(static_cast<std::size_t>(Clamp(index, 0, GetLength())), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text) {
    m_text.insert(static_cast<std::size_t>(Clamp(index, 0, GetLength())), text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count) {
    // erase itself cuts a count that is too large: Delete(1, 10) on "abc" leaves "a" and returns
    // 1.
    if (index >= 0 && index < GetLength() && count > 0)
        m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return GetLength();
}

char* CString::GetBuffer(int minLength) {
    // The string only grows here, and the added bytes are NUL. They count in the length until
    // ReleaseBuffer is called, and the pointer holds only until the string is next changed.
    if (minLength > GetLength())
        m_text.resize(static_cast<std::size_t>(minLength));
    return m_text.data();
}

char* CString::GetBufferSetLength(int length) {
    // The length becomes exactly this: longer text is cut and shorter text is filled with NULs.
    m_text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
    // A negative length means that the text ends at the first NUL the caller left in the buffer.
    if (newLength < 0)
        newLength = static_cast<int>(std::strlen(m_text.c_str()));
    // The minimum keeps this from lengthening the string; a length beyond the present one changes
    // nothing.
    m_text.resize(static_cast<std::size_t>(std::min(newLength, GetLength())));
}

// Each conversion of the format is handed to snprintf on its own, with its
// argument converted to the type the conversion names. That keeps printf's
// exact rounding and padding while no argument is ever read as the wrong type.
std::string CString::FormatArgs(const char* format, std::vector<FormatArg> args) {
    std::string out;
    if (!format)
        return out;
    std::size_t next = 0;
    // Uses up one argument whatever its type. A double loses its fraction, a string or pointer
    // gives 0, and so does a missing argument.
    auto takeInt = [&]() -> long long {
        if (next >= args.size())
            return 0;
        const FormatArg& a = args[next++];
        if (auto* v = std::get_if<long long>(&a))
            return *v;
        if (auto* u = std::get_if<unsigned long long>(&a))
            return static_cast<long long>(*u);
        if (auto* d = std::get_if<double>(&a))
            return static_cast<long long>(*d);
        return 0;
    };
    // Looks without consuming, so the cases that use `arg` must advance `next` themselves, while
    // those that call takeInt must not.
    auto peek = [&]() -> const FormatArg* { return next < args.size() ? &args[next] : nullptr; };

    const char* p = format;
    while (*p) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        // The start is remembered so that an unknown or unfinished directive can be copied out as
        // written.
        const char* specStart = p++;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        std::string directive = "%";
        // The test of *p is needed because strchr also finds the terminating NUL, and the loop
        // would run past the end of the format.
        while (*p && std::strchr("-+ #0", *p))
            directive += *p++;
        // A width or precision: digits, or '*' taken from the arguments.
        auto copyNumber = [&] {
            if (*p == '*') {
                // The number is written into the directive as digits, so snprintf gets just one
                // value: "%*d" with 5 and 42 becomes "%5lld". A width of -5 reads as the flag '-'
                // and width 5.
                directive += std::to_string(takeInt());
                ++p;
                return;
            }
            while (std::isdigit(static_cast<unsigned char>(*p)))
                directive += *p++;
        };
        copyNumber();
        if (*p == '.') {
            directive += *p++;
            copyNumber();
        }
        // Length modifiers are irrelevant: arguments carry their own types.
        while (*p && std::strchr("hlLqjzt", *p))
            ++p;
        // I64 is Microsoft's 64-bit length prefix, dropped like the others. The tests stop at the
        // first mismatch, so a short format is not read past its NUL.
        if (p[0] == 'I' && p[1] == '6' && p[2] == '4')
            p += 3;
        char conversion = *p;
        if (!conversion) {
            // The format ended inside a directive, so its text is kept: "50%" stays "50%".
            out.append(specStart);
            break;
        }
        ++p;

        char buffer[512];
        std::string piece;
        // The type of `value` must fit the conversion at the end of `directive`, so each case
        // appends the conversion before it prints.
        auto print = [&](auto value) {
            int n = std::snprintf(buffer, sizeof buffer, directive.c_str(), value);
            // snprintf returns the length the full text needs without its NUL. From 512 on the
            // buffer holds only a part, so the text is printed again with n + 1 bytes. A negative
            // result leaves `piece` empty.
            if (n >= static_cast<int>(sizeof buffer)) {
                std::string big(static_cast<std::size_t>(n) + 1, '\0');
                std::snprintf(big.data(), big.size(), directive.c_str(), value);
                big.resize(static_cast<std::size_t>(n));
                piece = std::move(big);
            } else if (n > 0) {
                piece.assign(buffer, static_cast<std::size_t>(n));
            }
        };
        const FormatArg* arg = peek();
        switch (conversion) {
        case 'd':
        case 'i':
            directive += "lld";
            print(takeInt());
            break;
        case 'u':
        case 'x':
        case 'X':
        case 'o': {
            // An unsigned conversion of a negative 32-bit value prints it as the
            // 32-bit unsigned number it was on the original machine.
            long long v = takeInt();
            // For -1 this gives 4294967295, so "%x" prints ffffffff and not sixteen f's. Values
            // below INT32_MIN keep all 64 bits.
            unsigned long long u = v < 0 && v >= INT32_MIN ? static_cast<std::uint32_t>(v)
                                                           : static_cast<unsigned long long>(v);
            directive += "ll";
            directive += conversion;
            print(u);
            break;
        }
        case 'c':
            directive += 'c';
            print(static_cast<int>(static_cast<char>(takeInt())));
            break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G': {
            // An integer is converted, so 3 with "%.2f" prints 3.00. An argument of another kind
            // is used up and prints as 0.
            double d = 0;
            if (arg) {
                ++next;
                if (auto* v = std::get_if<double>(arg))
                    d = *v;
                else if (auto* i = std::get_if<long long>(arg))
                    d = static_cast<double>(*i);
                else if (auto* u = std::get_if<unsigned long long>(arg))
                    d = static_cast<double>(*u);
            }
            directive += conversion;
            print(d);
            break;
        }
        case 's': {
            // Stays in place for a missing or null argument and for one that is not text, so a
            // number given to %s is not followed as an address.
            const char* s = "(null)";
            if (arg) {
                ++next;
                if (auto* v = std::get_if<const char*>(arg); v && *v)
                    s = *v;
            }
            directive += 's';
            print(s);
            break;
        }
        case 'p': {
            const void* v = nullptr;
            if (arg) {
                ++next;
                if (auto* ptr = std::get_if<const void*>(arg))
                    v = *ptr;
                else if (auto* cs = std::get_if<const char*>(arg))
                    v = *cs;
            }
            directive += 'p';
            print(v);
            break;
        }
        default:
            // Copied as written without taking an argument, except those a '*' already took. %n
            // lands here too, so nothing is stored through an argument.
            piece.assign(specStart, static_cast<std::size_t>(p - specStart));
            break;
        }
        out += piece;
    }
    return out;
}

namespace {
// The 32 characters that Windows-1252 places in 0x80..0x9F (0 where unused).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Splits the code point into six-bit groups behind a lead byte that tells the length: 0x20AC gives
// E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The byte a kept name byte stands for at `at` (its escape), or -1.
int EscapedNameByte(std::string_view text, std::size_t at) {
    // An escape is four bytes long, so one cut off by the end of the text does not count.
    if (at + 4 > text.size() || text[at] != kNameByteEscape)
        return -1;
    int value = 0;
    for (std::size_t k = 1; k <= 3; ++k) {
        const char digit = text[at + k];
        if (digit < '0' || digit > '9')
            return -1;
        value = value * 10 + (digit - '0');
    }
    // Only a backslash and bytes that are no character of the code page are
    // ever escaped.
    return value == '\\' || (value >= 0x80 && value <= 0xFF) ? value : -1;
}

// The Windows-1252 byte of a character, or -1 when the code page has none.
int Cp1252ByteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int k = 0; k < 32; ++k) {
        // The unused entries are 0 and cannot match here, because a `cp` of 0 has already returned
        // above.
        if (kCp1252High[k] == cp)
            return 0x80 + k;
    }
    return -1;
}

// The length of the UTF-8 sequence at `at` that stands for one character of
// Windows-1252, with that character's byte; {0, 0} when there is none. A
// sequence counts only in its one shortest form, so that the name's bytes
// come back as they were.
std::pair<std::size_t, char> Cp1252CharacterAt(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // C0 and C1 could only begin overlong forms, and four-byte leads stand for characters from
    // 0x10000 up, which the code page does not have.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                                                              : 0;
    if (length == 0 || at + length > bytes.size())
        return {0, 0};
    char32_t cp = lead & (length == 2 ? 0x1F : 0x0F);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[at + k]);
        if ((next & 0xC0) != 0x80)
            return {0, 0};
        cp = (cp << 6) | (next & 0x3F);
    }
    const int byte = Cp1252ByteOf(cp);
    // Refuses both -1 and an ASCII character written in a longer form than its single byte.
    if (byte < 0x80)
        return {0, 0};
    std::string shortest;
    AppendUtf8(shortest, cp);
    // E0 83 A9 decodes to 0xE9, whose shortest form is C3 A9, so it is refused here and its bytes
    // are escaped one by one.
    if (shortest != bytes.substr(at, length))
        return {0, 0};
    return {length, static_cast<char>(byte)};
}
} // namespace

std::string Utf8FromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Escapes must be tried before the plain mapping, which would turn the 0x81 into a
        // character of its own. The 3 skipped here and the loop's ++i pass over all four bytes.
        if (const int kept = EscapedNameByte(bytes, i); kept >= 0) {
            out += static_cast<char>(kept);
            i += 3;
            continue;
        }
        auto b = static_cast<unsigned char>(bytes[i]);
        char32_t cp = b;
        // An unused byte keeps its own number as code point, so 0x81 without a valid escape after
        // it becomes U+0081.
        if (b >= 0x80 && b < 0xA0)
            cp = kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : b;
        AppendUtf8(out, cp);
    }
    return out;
}

CString ProgramFormOfSystemName(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // A backslash goes on to the escape below, since it is no lead byte and Cp1252CharacterAt
        // gives length 0 for it.
        if (b < 0x80 && b != '\\') {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        if (const auto [length, byte] = Cp1252CharacterAt(bytes, i); length > 0) {
            out += byte;
            i += length;
            continue;
        }
        // Only this byte is escaped, and the next one is looked at afresh: CE 94 gives the escapes
        // 206 and 148. A raw 0x81 becomes 129, so each 0x81 in the result begins an escape.
        out += kNameByteEscape;
        out += static_cast<char>('0' + b / 100);
        out += static_cast<char>('0' + b / 10 % 10);
        out += static_cast<char>('0' + b % 10);
        ++i;
    }
    return CString(std::move(out));
}

CString Cp1252FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto b = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        int extra = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
        } else {
            // A continuation byte without a lead, or a byte from 0xF8 up, costs one '?' and one
            // step.
            out += '?';
            ++i;
            continue;
        }
        // The last sequence is cut off by the end of the text; one '?' stands for all that is
        // left.
        if (extra && i + static_cast<std::size_t>(extra) >= utf8.size()) {
            out += '?';
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // After a bad continuation byte only the lead is skipped, so the byte that broke the
        // sequence is read again as a start: C3 41 gives "?A".
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
        if (!valid) {
            out += '?';
            continue;
        }
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        // Code points 0x80 to 0x9F are not in the table and become '?', so an unused byte sent
        // through Utf8FromCp1252 does not come back here. Names that must survive go through
        // ProgramFormOfSystemName.
        char mapped = '?';
        for (int k = 0; k < 32; ++k) {
            if (kCp1252High[k] == cp) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        }
        out += mapped;
    }
    return CString(std::move(out));
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 1;
        unsigned char low = 0x80, high = 0xBF; // the second byte's range
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a second byte below A0 would be an overlong form; after ED one above 9F
            // would be a surrogate, D800 to DFFF.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
            // 10FFFF, the last code point.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            // Only the second byte has the narrowed range; later ones may be anything from 80 to
            // BF.
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                return false;
        }
        i += length;
    }
    // Empty text and plain ASCII count as UTF-8 too.
    return true;
}
