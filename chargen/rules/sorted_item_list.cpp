#include "chargen/rules/sorted_item_list.h"

#include "platform/core/collate.h"

#include <algorithm>

namespace chargen {

bool BeginsWithNoCase(const CString& text, const CString& prefix) {
    return text.GetLength() >= prefix.GetLength() &&
           text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

int SortedItemList::Add(const CString& text, int data) {
    const auto at = std::upper_bound(m_items.begin(), m_items.end(), text,
                                     [](const CString& t, const ListItem& item) {
                                         return vyx::CollateNoCase(t, item.text) < 0;
                                     });
    const auto inserted = m_items.insert(at, ListItem{text, data});
    return static_cast<int>(inserted - m_items.begin());
}

int SortedItemList::FindPrefix(const CString& prefix) const {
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
