#pragma once
// An ordered list of (text, value) entries, as the generator's hidden
// scratch lists hold them: entries stay in the order added, and a text is
// found only whole, without regard to case. A set of the texts kept beside
// the entries answers Contains at once, however long the list grows.

#include "platform/core/cstring.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace npc {

class CNPCWorkList {
public:
    struct Entry {
        CString text;
        int value = 0;
    };

    void Add(const CString& text, int value) {
        m_entries.push_back({text, value});
        m_keys.insert(Key(text));
    }
    // The first entry whose whole text equals `text` without regard to case; -1 for none.
    int FindExact(const CString& text) const {
        if (!Contains(text))
            return -1;
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].text.CompareNoCase(text) == 0)
                return static_cast<int>(i);
        }
        return -1;
    }
    bool Contains(const CString& text) const { return m_keys.count(Key(text)) > 0; }
    void Clear() {
        m_entries.clear();
        m_keys.clear();
    }
    bool Empty() const { return m_entries.empty(); }
    int Count() const { return static_cast<int>(m_entries.size()); }
    const Entry& At(int i) const { return m_entries[static_cast<std::size_t>(i)]; }
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    static std::string Key(const CString& text) {
        CString key = text;
        key.MakeLower();
        return key.str();
    }
    std::vector<Entry> m_entries;
    std::unordered_set<std::string> m_keys;
};

} // namespace npc
