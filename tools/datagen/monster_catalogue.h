#pragma once
// What the catalogue monsters give the rest of the CD folder: the four
// monster-frequency lists of the encounter tables ("\Monsters\Freq\") and the
// monster help file "MONSTERS.HLP", whose topic numbers are the monsters' ids.

#include "tools/datagen/monster_source.h"

#include <vector>

class CMonAbrID;

namespace datagen {

// The lists, rarest first, as the encounter tables load them by name.
inline constexpr const char* kFrequencyLists[4] = {"VeryRare", "Rare", "Uncommon", "Common"};

// The list of a frequency percentage: the named frequencies (4, 11, 20, 65)
// go to their own list, any other percentage to the list of the nearest
// band (1-7, 8-15, 16-42, 43-99); -1 for a percentage of 0 or outside 1-99.
int FrequencyListOf(int percent);

// A monster's entry in its list: name, activity code (0 any, 1 day, 2 night),
// hit dice, treasure letters and climate and terrain flags.
void FillAbbreviatedEntry(const CMon& mon, CMonAbrID& entry);

void WriteFrequencyLists(const CString& cd, const std::vector<MonsterSource>& monsters);
void WriteMonsterHelp(const CString& cd, const std::vector<MonsterSource>& monsters);

} // namespace datagen
