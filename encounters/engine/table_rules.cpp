/*
 * Turns the stored frequency lists into the rows of a random encounter table. RefillTableLists
 * loads one list at a time and hands it to AddFrequencyEntries, which drops the entries the filter
 * rejects and files the other names in sorted order. FillTableRowsAtRandom then draws each row
 * from the list RarityListOfRow gives for it, so the lists must be filled first. The dice roll and
 * the blink counter use none of this data.
 */
#include "encounters/engine/table_rules.h"

#include "encounters/engine/mon_freq.h"
#include "monsters/mon_abbreviated.h"
#include "platform/core/collate.h"

#include <algorithm>
#include <cstdlib>

namespace encounters {

bool PassesTableFilters(const CMonAbrID& entry, const CTableFilter& filter) {
    if (entry.m_nHitDice < filter.minHitDice || entry.m_nHitDice > filter.maxHitDice)
        return false;
    if (filter.activity != 0 && entry.m_nActivity != 0 && entry.m_nActivity != filter.activity)
        return false;
    // One shared terrain is enough, and a flag counts only when it is exactly 1. An entry with no
    // such flag fails even under a filter that accepts all terrains.
    for (std::size_t i = 0; i < filter.terrain.size(); ++i) {
        if (filter.terrain[i] == 1 && entry.m_nTerrain[i] == 1)
            return true;
    }
    return false;
}

void CTableLists::Add(int list, const CString& name) {
    auto& entries = m_lists[static_cast<std::size_t>(list)];
    // upper_bound finds the place behind names that compare equal, so a repeated name goes after
    // the earlier ones and the list stays sorted without another sort.
    auto place = std::upper_bound(
        entries.begin(), entries.end(), name,
        [](const CString& a, const CString& b) { return vyx::CollateNoCase(a, b) < 0; });
    entries.insert(place, name);
}

bool CTableLists::AnyEmpty() const {
    return std::any_of(m_lists.begin(), m_lists.end(), [](const auto& l) { return l.empty(); });
}

void AddFrequencyEntries(const CMonFreq& freq, const CTableFilter& filter, CTableLists& lists) {
    // The name stored in the list itself chooses the target lists; a name other than the four
    // below adds nothing.
    const CString& list = freq.m_strName;
    CMonAbrID held;
    for (CObject* object : freq.m_entries) {
        const CMonAbrID& entry = *static_cast<const CMonAbrID*>(object);
        if (!PassesTableFilters(entry, filter))
            continue;
        const CString name = entry.GetName();
        if (list == "Rare") {
            lists.Add(kListRare, name);
            lists.Add(kListVeryRareOrRare, name);
        } else if (list == "VeryRare") {
            if (name == "AAarakocra" || name == "Aarakocra") {
                // A later match overwrites an earlier one, which is how two spellings end up as a
                // single name after the loop.
                held.CopyFrom(entry);
                continue;
            }
            lists.Add(kListVeryRare, name);
            lists.Add(kListVeryRareOrRare, name);
        } else if (list == "Common") {
            lists.Add(kListCommon, name);
        } else if (list == "Uncommon") {
            lists.Add(kListUncommon, name);
        }
    }
    if (list == "VeryRare" && PassesTableFilters(held, filter)) {
        lists.Add(kListVeryRare, "Aarakocra");
        lists.Add(kListVeryRareOrRare, "Aarakocra");
    }
}

void RefillTableLists(CMonFreq& freq, const CTableFilter& filter, CTableLists& lists) {
    struct Step {
        const char* name;
        std::vector<int> emptied;
    };
    // Very Rare must come before Rare. Its step empties the shared Very Rare or Rare list, and the
    // Rare step adds to that list without emptying it; in the reverse order the Rare names would
    // be wiped out.
    const Step steps[] = {{"VeryRare", {kListVeryRare, kListVeryRareOrRare}},
                          {"Rare", {kListRare}},
                          {"Common", {kListCommon}},
                          {"Uncommon", {kListUncommon}}};
    for (const Step& step : steps) {
        for (int list : step.emptied)
            lists.Clear(list);
        // A list the store lacks leaves its entries empty, without a word.
        freq.LoadByName(step.name);
        AddFrequencyEntries(freq, filter, lists);
    }
}

int RarityListOfRow(int row) {
    switch (row) {
    case 2:
    case 3:
    case 19:
    case 20:
        return kListVeryRare;
    case 4:
    case 18:
        return kListVeryRareOrRare;
    case 5:
    case 6:
    case 16:
    case 17:
        return kListRare;
    case 7:
    case 8:
    case 14:
    case 15:
        return kListUncommon;
    // Rows 9 to 13 end here, and so does a number outside 2 to 20.
    default:
        return kListCommon;
    }
}

bool FillTableRowsAtRandom(const CTableLists& lists, std::array<CString, kRowCount>& rows) {
    // The sizes of the lists are divisors in the draw below, so an empty list would mean a
    // division by zero.
    if (lists.AnyEmpty())
        return false;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        const auto& list = lists.List(RarityListOfRow(row));
        rows[static_cast<std::size_t>(row - kFirstRow)] =
            list[static_cast<std::size_t>(std::rand()) % list.size()];
    }
    return true;
}

int RollTableDice() {
    // Two statements fix which die takes the first draw. Of the 96 pairs, 8 give each total from 9
    // to 13, but just one gives 2 and one gives 20.
    const int d8 = std::rand() % 8 + 1;
    const int d12 = std::rand() % 12 + 1;
    return d8 + d12;
}

CRowBlink::Step CRowBlink::Tick() {
    ++m_ticks;
    // Going back to 0 makes Running() false, and the tenth tick leaves the row visible.
    if (m_ticks >= 10) {
        m_ticks = 0;
        return kShowAndStop;
    }
    return m_ticks % 2 == 1 ? kHide : kShow;
}

} // namespace encounters
