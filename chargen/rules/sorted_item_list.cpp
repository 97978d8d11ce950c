/*
 * Keeps texts with item numbers in collation order and finds or deletes them by a case-ignored
 * prefix. Single adds use a binary search and bulk adds a sort and a merge; both rely on m_items
 * being sorted already and must place equal texts alike. Searches run from the front, so the match
 * that sorts first wins. A position holds only until the next insertion or removal.
 */
#include "chargen/rules/sorted_item_list.h"

#include "platform/core/collate.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace chargen {

bool BeginsWithNoCase(const CString& text, const CString& prefix) {
    return text.GetLength() >= prefix.GetLength() &&
           text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

int SortedItemList::Add(const CString& text, int data) {
    // upper_bound stops behind the texts that compare equal, so duplicates stay in the order they
    // were added.
    const auto at = std::upper_bound(m_items.begin(), m_items.end(), text,
                                     [](const CString& t, const ListItem& item) {
                                         return vyx::CollateNoCase(t, item.text) < 0;
                                     });
    const auto inserted = m_items.insert(at, ListItem{text, data});
    return static_cast<int>(inserted - m_items.begin());
}

void SortedItemList::AddAll(std::vector<ListItem> items) {
    // Sorted by their keys, each made once; stable, and the merge takes the
    // items already listed first among equals: the order of one Add after
    // another.
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        keys.emplace_back(vyx::CollationKey(items[i].text), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ListItem> sorted;
    sorted.reserve(items.size());
    for (const auto& key : keys)
        sorted.push_back(std::move(items[key.second]));
    items = std::move(sorted);
    const auto before = [](const ListItem& a, const ListItem& b) {
        return vyx::CollateNoCase(a.text, b.text) < 0;
    };
    std::vector<ListItem> merged;
    merged.reserve(m_items.size() + items.size());
    // The merge moves the texts out of m_items, which is unusable until the assignment below
    // replaces it.
    std::merge(std::make_move_iterator(m_items.begin()), std::make_move_iterator(m_items.end()),
               std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()),
               std::back_inserter(merged), before);
    m_items = std::move(merged);
}

int SortedItemList::FindPrefix(const CString& prefix) const {
    // A plain walk, as the prefix test uses CompareNoCase and not the collation that orders the
    // list. An empty prefix matches the first item.
    for (int i = 0; i < Count(); ++i)
        if (BeginsWithNoCase(TextAt(i), prefix))
            return i;
    return -1;
}

bool SortedItemList::DeleteFirst(const CString& prefix) {
    const int at = FindPrefix(prefix);
    if (at < 0)
        return false;
    RemoveAt(at);
    return true;
}

void SortedItemList::RemoveAt(int index) {
    // An index outside the list, such as a -1 for no selection, is ignored.
    if (index >= 0 && index < Count())
        m_items.erase(m_items.begin() + index);
}

std::vector<CString> SortedItemList::Texts() const {
    std::vector<CString> texts;
    for (const ListItem& item : m_items)
        texts.push_back(item.text);
    return texts;
}

} // namespace chargen
