/*
 * Answers how many spells a class level or an ability score gives at one spell level, from
 * constant tables. The class and Wisdom functions hand their table, and the level its first row
 * stands for, to one shared lookup that turns the level into a row and the spell level into a
 * column. The two Intelligence limits index flat arrays by the score itself. Nothing is kept
 * between calls, so their order is free.
 */
#include "charupdate/rules/spell_progressions.h"

#include <algorithm>

namespace charupdate {

namespace {

// Row r holds class level `first` + r; a level below the first row reads no
// spells, one above the last reads the last row.
template <int Rows, int Columns>
int Lookup(const int (&table)[Rows][Columns], int first, int level, int spellLevel) {
    // A level below `first` has to leave here, since level - first would be a negative row.
    if (level < first || spellLevel < 1 || spellLevel > Columns)
        return 0;
    // Paladin level 11, spell level 2: row min(11 - 9, 11) = 2 is {2, 1} and column 1 gives 1.
    // Level 25 takes min(16, 11) = 11, the level 20 row.
    return table[std::min(level - first, Rows - 1)][spellLevel - 1];
}

// Entries a row leaves out are zero, so wizard level 5, {4, 2, 1}, has no spells of level 4. The
// row count must equal the rows written: a spare row would be all zero and become the last row,
// which higher levels read.
const int kWizard[20][9] = {{1},
                            {2},
                            {2, 1},
                            {3, 2},
                            {4, 2, 1},
                            {4, 2, 2},
                            {4, 3, 2, 1},
                            {4, 3, 3, 2},
                            {4, 3, 3, 2, 1},
                            {4, 4, 3, 2, 2},
                            {4, 4, 4, 3, 3},
                            {4, 4, 4, 4, 4, 1},
                            {5, 5, 5, 4, 4, 2},
                            {5, 5, 5, 4, 4, 2, 1},
                            {5, 5, 5, 5, 5, 2, 1},
                            {5, 5, 5, 5, 5, 3, 2, 1},
                            {5, 5, 5, 5, 5, 3, 3, 2},
                            {5, 5, 5, 5, 5, 3, 3, 2, 1},
                            {5, 5, 5, 5, 5, 3, 3, 3, 1},
                            {5, 5, 5, 5, 5, 4, 3, 3, 2}};

// Bard levels 2 to 20.
const int kBard[19][6] = {{1},
                          {2},
                          {2, 1},
                          {3, 1},
                          {3, 2},
                          {3, 2, 1},
                          {3, 3, 1},
                          {3, 3, 2},
                          {3, 3, 2, 1},
                          {3, 3, 3, 1},
                          {3, 3, 3, 2},
                          {3, 3, 3, 2, 1},
                          {3, 3, 3, 3, 1},
                          {3, 3, 3, 3, 2},
                          {4, 3, 3, 3, 2, 1},
                          {4, 4, 3, 3, 3, 1},
                          {4, 4, 4, 3, 3, 2},
                          {4, 4, 4, 4, 3, 2},
                          {4, 4, 4, 4, 4, 3}};

const int kPriest[20][7] = {{1},
                            {2},
                            {2, 1},
                            {3, 2},
                            {3, 3, 1},
                            {3, 3, 2},
                            {3, 3, 2, 1},
                            {3, 3, 3, 2},
                            {4, 4, 3, 2, 1},
                            {4, 4, 3, 3, 2},
                            {5, 4, 4, 3, 2, 1},
                            {6, 5, 5, 3, 2, 2},
                            {6, 6, 6, 4, 2, 2},
                            {6, 6, 6, 5, 3, 2, 1},
                            {6, 6, 6, 6, 4, 2, 1},
                            {7, 7, 7, 6, 4, 3, 1},
                            {7, 7, 7, 7, 5, 3, 2},
                            {8, 8, 8, 8, 6, 4, 2},
                            {9, 9, 8, 8, 6, 4, 2},
                            {9, 9, 9, 8, 7, 5, 2}};

// Paladin levels 9 to 20.
const int kPaladin[12][4] = {{1},          {2},          {2, 1},       {2, 2},
                             {2, 2, 1},    {3, 2, 1},    {3, 2, 1, 1}, {3, 3, 2, 1},
                             {3, 3, 3, 1}, {3, 3, 3, 1}, {3, 3, 3, 2}, {3, 3, 3, 3}};

// Ranger levels 8 to 16; 16 and above read the last row.
const int kRanger[9][3] = {{1},       {2},       {2, 1},    {2, 2},   {2, 2, 1},
                           {3, 2, 1}, {3, 2, 2}, {3, 3, 2}, {3, 3, 3}};

// Wisdom 13 to 25.
const int kWisdomBonus[13][7] = {{1},
                                 {2},
                                 {2, 1},
                                 {2, 2},
                                 {2, 2, 1},
                                 {2, 2, 1, 1},
                                 {3, 2, 2, 1},
                                 {3, 3, 2, 2},
                                 {3, 3, 3, 2, 1},
                                 {3, 3, 3, 3, 2},
                                 {4, 3, 3, 3, 2, 1},
                                 {4, 3, 3, 3, 3, 2},
                                 {4, 3, 3, 3, 3, 3, 1}};

// Intelligence 0 to 25.
const int kHighestLevel[26] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 5, 6,
                               6, 7, 7, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9};
const int kMostPerLevel[19] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 7, 7, 7, 9, 9, 11, 11, 14, 18};

} // namespace

int WizardSpellsPerDay(int wizardLevel, int spellLevel) {
    return Lookup(kWizard, 1, wizardLevel, spellLevel);
}

int BardSpellsPerDay(int bardLevel, int spellLevel) {
    // The 2 is the level of the table's first row and must change with it if a row is ever put in
    // front.
    return Lookup(kBard, 2, bardLevel, spellLevel);
}

int HighestWizardSpellLevel(int intelligence) {
    // Clamping keeps the index within the 26 entries: -3 reads entry 0 and 30 reads entry 25.
    return kHighestLevel[std::clamp(intelligence, 0, 25)];
}

int MostSpellsPerLevel(int intelligence) {
    // Has to come before the array is read: kMostPerLevel ends at 18, so this test is its upper
    // bound and std::max below sees only to the lower one.
    if (intelligence >= 19)
        return kNoSpellLimit;
    return kMostPerLevel[std::max(intelligence, 0)];
}

// The Wisdom bonus is not in these numbers; WisdomBonusSpells gives it separately.
int PriestSpellSlots(int priestLevel, int spellLevel) {
    return Lookup(kPriest, 1, priestLevel, spellLevel);
}

int PaladinSpellSlots(int paladinLevel, int spellLevel) {
    return Lookup(kPaladin, 9, paladinLevel, spellLevel);
}

int RangerSpellSlots(int rangerLevel, int spellLevel) {
    return Lookup(kRanger, 8, rangerLevel, spellLevel);
}

// Each row is the whole bonus at that score, not a step from the row above: Wisdom 18 reads row 5,
// {2, 2, 1, 1}. The priest level plays no part, so a bonus comes back even for a spell level where
// PriestSpellSlots gives 0.
int WisdomBonusSpells(int wisdom, int spellLevel) {
    return Lookup(kWisdomBonus, 13, wisdom, spellLevel);
}

} // namespace charupdate
