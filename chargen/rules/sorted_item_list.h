#pragma once
// The contents of a sorted list box as the wizard pages' rules see them: the
// texts in the layer's case-free order, each with an item number. Searches
// find the first text that begins with the searched text, case ignored, as
// the pages' list boxes do; the pages show these lists as they stand.

#include "platform/core/cstring.h"

#include <vector>

namespace chargen {

struct ListItem {
    CString text;
    int data = 0;
};

class SortedItemList {
public:
    // Inserts after the texts that sort equal to it; returns its position.
    int Add(const CString& text, int data = 0);
    // Adds `items` as Add would one by one in their order, with one sort.
    void AddAll(std::vector<ListItem> items);
    // The first item that begins with `prefix` (case ignored), or -1.
    int FindPrefix(const CString& prefix) const;
    bool Contains(const CString& prefix) const { return FindPrefix(prefix) >= 0; }
    // Deletes the first item that begins with `prefix`; false when none does.
    bool DeleteFirst(const CString& prefix);
    void RemoveAt(int index);
    void Clear() { m_items.clear(); }

    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    const ListItem& At(int index) const { return m_items.at(static_cast<std::size_t>(index)); }
    const CString& TextAt(int index) const { return At(index).text; }
    std::vector<CString> Texts() const;

private:
    std::vector<ListItem> m_items;
};

// Whether `text` begins with `prefix`, case ignored.
bool BeginsWithNoCase(const CString& text, const CString& prefix);

} // namespace chargen
