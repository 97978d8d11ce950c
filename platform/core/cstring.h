#pragma once
// CString: the framework's single-byte string. Characters are Windows-1252
// bytes; conversion to the toolkit's Unicode strings lives in platform/ui.

#include "platform/core/types.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    CString(const char* text, int length)
        : m_text(text ? std::string(text, length) : std::string()) {}
    CString(char ch, int repeat = 1) : m_text(repeat > 0 ? repeat : 0, ch) {}
    CString(std::string text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }
    operator const char*() const { return m_text.c_str(); }
    const char* c_str() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;

    // Positions are 0-based; -1 when not found.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* charSet) const;

    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(const char* targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(const char* targets);
    CString& Trim();

    void MakeUpper();
    void MakeLower();
    void MakeReverse();

    // Byte comparison like strcmp; the no-case form folds ASCII letters only.
    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;
    int Collate(const char* other) const { return Compare(other); }

    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    // Direct access for code that fills the string through a pointer.
    char* GetBuffer(int minLength);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // printf-style formatting (%d %i %ld %u %c %s %f %g %e %x %X %o %p %%, flags,
    // width, precision and '*'). Arguments of any integer type, floating type,
    // char pointers and CStrings are accepted; each is converted to what its
    // conversion asks for, so a "%ld" with an int prints the int.
    template <class... Args> void Format(const char* format, const Args&... args) {
        m_text = FormatArgs(format, {MakeArg(args)...});
    }
    template <class... Args> void AppendFormat(const char* format, const Args&... args) {
        m_text += FormatArgs(format, {MakeArg(args)...});
    }

    CString& operator=(const char* text) {
        m_text = text ? text : "";
        return *this;
    }
    CString& operator=(char ch) {
        m_text.assign(1, ch);
        return *this;
    }
    CString& operator+=(const CString& other) {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(const char* text) {
        if (text)
            m_text += text;
        return *this;
    }
    CString& operator+=(char ch) {
        m_text += ch;
        return *this;
    }

    friend CString operator+(const CString& a, const CString& b) {
        return CString(a.m_text + b.m_text);
    }
    friend CString operator+(const CString& a, const char* b) {
        return CString(a.m_text + (b ? b : ""));
    }
    friend CString operator+(const char* a, const CString& b) {
        return CString((a ? a : "") + b.m_text);
    }
    friend CString operator+(const CString& a, char b) { return CString(a.m_text + b); }
    friend CString operator+(char a, const CString& b) { return CString(a + b.m_text); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(a == b); }
    friend bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
    friend bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
    friend bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
    friend bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
    friend bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
    friend bool operator>(const char* a, const CString& b) { return b.Compare(a) < 0; }
    friend bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
    friend bool operator<=(const CString& a, const char* b) { return a.Compare(b) <= 0; }
    friend bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
    friend bool operator>=(const CString& a, const char* b) { return a.Compare(b) >= 0; }

    // One argument of Format, already reduced to what printf can take.
    using FormatArg = std::variant<long long, unsigned long long, double, const char*, const void*>;

private:
    template <class T> static FormatArg MakeArg(const T& value) {
        using U = std::decay_t<T>;
        if constexpr (std::is_same_v<U, CString>)
            return value.c_str();
        else if constexpr (std::is_same_v<U, std::string>)
            return value.c_str();
        else if constexpr (std::is_same_v<U, char*> || std::is_same_v<U, const char*>)
            return static_cast<const char*>(value);
        else if constexpr (std::is_pointer_v<U>)
            return static_cast<const void*>(value);
        else if constexpr (std::is_enum_v<U>)
            return static_cast<long long>(value);
        else if constexpr (std::is_floating_point_v<U>)
            return static_cast<double>(value);
        else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>)
            return static_cast<long long>(value);
        else if constexpr (std::is_integral_v<U>)
            return static_cast<unsigned long long>(value);
        else
            static_assert(sizeof(U) == 0, "unsupported Format argument");
    }
    static std::string FormatArgs(const char* format, std::vector<FormatArg> args);

    std::string m_text;
};

// `ch` with the letters a-z made A-Z (AsciiUpper) or A-Z made a-z
// (AsciiLower), whatever the locale; other bytes as they are.
inline char AsciiUpper(char ch) {
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch;
}
inline char AsciiLower(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch;
}

// A copy of `text` without blanks at either end.
inline CString Trimmed(CString text) {
    text.Trim();
    return text;
}

// `text` without the blanks CString::Trim takes off either end, viewed in
// place instead of copied.
std::string_view TrimmedView(std::string_view text);
inline std::string_view TrimmedView(const CString& text) {
    return TrimmedView(std::string_view(text.str()));
}

template <> struct std::hash<CString> {
    std::size_t operator()(const CString& s) const noexcept {
        return std::hash<std::string>()(s.str());
    }
};

// Windows-1252 <-> UTF-8, for the toolkit's strings and the files of texts.
// Characters outside the code page become "?" on the way in.
std::string Utf8FromCp1252(std::string_view bytes);
CString Cp1252FromUtf8(std::string_view utf8);

// A name of this system (a path, any bytes but NUL) in the programs' form,
// with nothing lost: a character of Windows-1252 is itself, as it always
// was, and every other byte of the name (of a character outside the code
// page, or of no character at all) is kept as an escape, kNameByteEscape and
// the byte's value in three decimal digits. Utf8FromCp1252 gives the name's
// bytes back, so a name shows as the user reads it and opens as it is on
// disk; an escape holds no letter, dot or separator, so the programs' own
// work on paths (case, extensions, folders) leaves it whole. A backslash of
// the system's name is escaped too: in the programs' form "\\" is the
// separator of Windows-era names (paths.h), and a name's own backslash is
// a character of it like any other.
inline constexpr char kNameByteEscape = '\x81'; // unused in Windows-1252
CString ProgramFormOfSystemName(std::string_view bytes);
// Whether `bytes` are UTF-8 throughout (shortest forms, no surrogates).
bool IsUtf8(std::string_view bytes);
