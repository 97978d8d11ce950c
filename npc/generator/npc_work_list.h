#pragma once
// An ordered list of (text, value) entries, as the generator's hidden
// scratch lists hold them: entries stay in the order added, and a text is
// found only whole, without regard to case. A table of the entries' places,
// hashed with ASCII letters folded, answers Contains at once however long the
// list grows; neither a look-up nor an addition makes a folded copy of the text.

#include "platform/core/cstring.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace npc {

class CNPCWorkList {
public:
    struct Entry {
        CString text;
        int value = 0;
    };

    void Add(const CString& text, int value);
    // The first entry whose whole text equals `text` without regard to case; -1 for none.
    int FindExact(const CString& text) const;
    bool Contains(const CString& text) const { return FindExact(text) >= 0; }
    // Keeps the room of the entries and of the table for the next filling.
    void Clear();
    bool Empty() const { return m_entries.empty(); }
    int Count() const { return static_cast<int>(m_entries.size()); }
    const Entry& At(int i) const { return m_entries[static_cast<std::size_t>(i)]; }
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    // The slot that holds the first entry of `text`, or the empty slot where it would go.
    std::size_t SlotOf(std::string_view text, std::size_t hash) const;
    void Index(std::size_t entry);
    void Grow();

    std::vector<Entry> m_entries;
    // Open addressing by linear probing: an entry's place plus one, 0 for an empty slot.
    // Its size is a power of two, at least twice the entries.
    std::vector<std::uint32_t> m_slots;
};

} // namespace npc
