#pragma once
// The NPC generator's own tables: the racial limits, subtractions and floors
// of the six ability rolls with the class floors and the dual-class
// minimums, the age categories, the chance to learn a wizard spell, and the
// experience bands that bring a multi-class NPC's levels into line.
// Races and classes are chargen's codes; every look-up clamps its index.

#include "chargen/rules/combinations.h"

#include <array>

namespace npc {

inline constexpr int kMaxClasses = 4;
using ClassFlags16 = std::array<int, chargen::kClassCount>;

// One ability roll's bounds for a race: 3d6 is held within [rollMin,
// rollMax], `subtract` is taken off, then the floor applies.
struct AbilityRoll {
    int rollMin = 3, rollMax = 18, subtract = 0;
};
AbilityRoll AbilityRollFor(chargen::Ability ability, int race);
// The floor of an ability: the race's base floor, replaced by the floor of
// every class among `hasClass` in the table's test order (the last wins).
int AbilityFloor(chargen::Ability ability, int race, const ClassFlags16& hasClass, bool wizard);
// The dual-class minimums: 15 for the first class's prime requisites, 17 for
// a later class's, a later position overwriting; 0 where none applies.
chargen::Scores DualClassMinimums(int classCount, const std::array<int, kMaxClasses>& codes);

// The experience column of a class: 0 Fighter, 1 Paladin and Ranger, 2 Thief
// and Bard, 3 Cleric, 4 Druid, 5 the wizards.
int ExperienceColumn(int classCode);
inline constexpr long kExperienceCap = 9999999;
// The start of a level's band (level 0: 0; level 21 and above: the cap) and
// its end, where the next level starts. A druid's bands above 15 start at
// 0, 500,000, ... 2,000,000: the update sheet counts a druid past 15 from the
// step-down, so these points reload as the level they were given for.
long BandStart(int column, int level);
long BandEnd(int column, int level);

// Age: category 0 young adult, 1 middle age, 2 old, 3 venerable, from a
// d100; a category's base age lies this far above the young adult's.
int AgeCategory(int d100);
int AgeAboveYoungAdult(int category, int race);

// Percent chance to learn a wizard spell, by Intelligence 0 to 25.
int SpellLearnChance(int intelligence);

// A uniform draw from low to high (one die of high - low + 1 sides).
int RollBetween(int low, int high);
// The gear's chance at a level: d100 <= 5 x level.
bool LevelChance(int level);

} // namespace npc
