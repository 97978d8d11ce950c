#pragma once
// An ordered list of (text, value) entries, as the generator's hidden
// scratch lists hold them: entries stay in the order added, and a text is
// found only whole, without regard to case.

#include "platform/core/cstring.h"

#include <vector>

namespace npc {

class CNPCWorkList {
public:
    struct Entry {
        CString text;
        int value = 0;
    };

    void Add(const CString& text, int value) { m_entries.push_back({text, value}); }
    // The first entry whose whole text equals `text` without regard to case; -1 for none.
    int FindExact(const CString& text) const {
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].text.CompareNoCase(text) == 0)
                return static_cast<int>(i);
        }
        return -1;
    }
    bool Contains(const CString& text) const { return FindExact(text) >= 0; }
    void Clear() { m_entries.clear(); }
    bool Empty() const { return m_entries.empty(); }
    int Count() const { return static_cast<int>(m_entries.size()); }
    const Entry& At(int i) const { return m_entries[static_cast<std::size_t>(i)]; }
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

} // namespace npc
