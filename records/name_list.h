#pragma once
// records::NameList: a list of names held in one block of text. A store's
// lists hold thousands of short names; a string object each would take ten
// times the pages, and the first open of a store in a program pays for
// every fresh page it touches. A name is made into a CString only where a
// caller asks for one. Each name is held as the archive writes a string,
// its length (in its shortest form) before its characters, so a store's
// index takes a list in one copy (Encoded), not a name at a time.

#include "platform/core/collections.h"
#include "platform/core/cstring.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace records {

class NameList {
public:
    // Walks the names in order, each made into a CString as it is read.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = CString;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = CString;

        Iterator(const NameList& list, int position) : m_list(&list), m_position(position) {}
        CString operator*() const { return m_list->GetAt(m_position); }
        Iterator& operator++() {
            ++m_position;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++m_position;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_position == other.m_position; }

    private:
        const NameList* m_list;
        int m_position;
    };

    int GetSize() const { return static_cast<int>(m_count); }
    bool IsEmpty() const { return m_count == 0; }
    // The name at `i`; empty when there is none, as an array's GetAt.
    std::string_view View(int i) const;
    CString GetAt(int i) const { return CString(View(i)); }
    CString operator[](int i) const { return GetAt(i); }
    Iterator begin() const { return Iterator(*this, 0); }
    Iterator end() const { return Iterator(*this, GetSize()); }

    void Add(std::string_view name);
    // Adds a name of `length` characters and gives where they go, for a
    // reader that copies them straight from its input.
    char* AddUnfilled(std::size_t length);

    // The names as the archive writes them, one after another (the list's
    // count is not among them).
    std::string_view Encoded() const { return m_text; }
    // Encoded() without the name at `i`: the bytes before it and after it.
    std::pair<std::string_view, std::string_view> EncodedWithout(int i) const;
    // Removes the name at `i`; nothing when there is none.
    void RemoveAt(int i);
    void RemoveAll();
    // Room for `count` names of `bytes` in all as the archive writes them,
    // taken without being touched: the list then grows without moving.
    void Reserve(std::size_t count, std::size_t bytes);
    void Swap(NameList& other) noexcept;

    CStringArray ToArray() const;

private:
    // Names of one length (a store's data-file names) need no ends: they
    // are kept only once a name of another length joins the list.
    bool OfOneLength() const { return m_ends.empty(); }
    // Where the name at `i` begins and ends in m_text, its length included.
    std::size_t StartOf(std::size_t i) const;
    std::size_t EndOf(std::size_t i) const;
    void KeepEnds();
    // Appends the length of a name of `length` characters, as the archive
    // writes it, after counting the name.
    void AddLength(std::size_t length);

    std::string m_text;
    std::size_t m_count = 0;
    // The bytes every name takes (its length included) while all take the
    // same.
    std::size_t m_length = 0;
    // Where each name ends, once names differ in length. 32-bit: a list
    // never holds more text than an index file's 32-bit lengths describe.
    std::vector<std::uint32_t> m_ends;
    std::size_t m_reservedCount = 0;
};

} // namespace records
