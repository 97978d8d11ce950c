#pragma once
// The rules of the 2-20 encounter tables without a window: which frequency
// entries the filters let through and into which of the five rarity lists
// they go, the random fill of the nineteen rows, the roll of one d8 and one
// d12, and the ten ticks of the rolled row's blink. The table dialog shows
// the lists in its sorted list boxes; the lists here keep the same order
// (vyx::CollateNoCase), so an index names the same entry in both.

#include "platform/core/cstring.h"

#include <array>
#include <vector>

class CMonAbrID;
class CMonFreq;

namespace encounters {

enum TableList {
    kListVeryRare,
    kListRare,
    kListCommon,
    kListUncommon,
    kListVeryRareOrRare,
    kTableListCount
};
// The list boxes of the table dialog, in the order of TableList.
inline constexpr unsigned kTableListIds[kTableListCount] = {3082, 3084, 3085, 3086, 3087};

inline constexpr int kFirstRow = 2;
inline constexpr int kLastRow = 20;
inline constexpr int kRowCount = kLastRow - kFirstRow + 1;

struct CTableFilter {
    CTableFilter() { terrain.fill(1); }
    int activity = 0; // 0 any, 1 day, 2 night
    int minHitDice = 0;
    int maxHitDice = 100;
    std::array<int, 150> terrain; // 1 = accepted
};

// Hit dice within the range, activity any or equal (an entry's 0 passes
// every filter), and at least one climate/terrain flag set in both.
bool PassesTableFilters(const CMonAbrID& entry, const CTableFilter& filter);

class CTableLists {
public:
    const std::vector<CString>& List(int list) const {
        return m_lists[static_cast<std::size_t>(list)];
    }
    // Inserts in the sorted lists' order; a name may be there twice.
    void Add(int list, const CString& name);
    void Clear(int list) { m_lists[static_cast<std::size_t>(list)].clear(); }
    bool AnyEmpty() const;

private:
    std::array<std::vector<CString>, kTableListCount> m_lists;
};

// Adds the loaded list's entries that pass the filters to the lists its
// name feeds: "Rare" to Rare and Very Rare or Rare, "VeryRare" to Very Rare
// and Very Rare or Rare, "Common" and "Uncommon" to their own. In
// "VeryRare" the entries named "AAarakocra" or "Aarakocra" are held back
// and the last of them is added once, as "Aarakocra", when it passes.
void AddFrequencyEntries(const CMonFreq& freq, const CTableFilter& filter, CTableLists& lists);
// Empties and fills all five lists from the four frequency lists, each
// loaded into `freq` in turn (Very Rare, Rare, Common, Uncommon).
void RefillTableLists(CMonFreq& freq, const CTableFilter& filter, CTableLists& lists);

// The list that feeds row `row` (2 to 20).
int RarityListOfRow(int row);
// One draw per row, 2 to 20 in turn, picking an entry of the row's list.
// FALSE, no row changed and no draw taken, when a list is empty.
bool FillTableRowsAtRandom(const CTableLists& lists, std::array<CString, kRowCount>& rows);
// d8 + d12, drawn in that order: 2 to 20.
int RollTableDice();

// The blink of a rolled row: ten ticks of 100 ms; odd ticks hide the row,
// even ticks show it, the tenth ends the blink. Rolls wait while it runs.
class CRowBlink {
public:
    enum Step { kHide, kShow, kShowAndStop };
    bool Running() const { return m_ticks != 0; }
    int Ticks() const { return m_ticks; }
    Step Tick();

private:
    int m_ticks = 0;
};

} // namespace encounters
