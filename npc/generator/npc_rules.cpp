/*
 * Answers the number questions behind building an NPC: ability ranges and floors, dual-class
 * minimums, experience bands, ages and the chance to learn a spell. The functions keep no state;
 * they read constant tables or the advancement rules, and race, column, age category and
 * Intelligence are clamped before they index a table. ExperienceColumn turns a class code into the
 * column that BandStart and BandEnd take, and a level's band runs from one to the other. Only
 * RollBetween and LevelChance draw dice, one each per call.
 */
#include "npc/generator/npc_rules.h"

#include "chargen/rules/first_level_rules.h"
#include "charupdate/rules/advancement.h"

#include <algorithm>

using namespace chargen;

namespace npc {

namespace {

struct ClassFloor {
    int classCode; // -1: any wizard class
    int floor;
};

// The first four arrays are indexed by race code. Class floors left out of an initialiser are
// zero-filled, which is what ends a short list.
struct AbilityRule {
    std::array<int, kRaceCount> rollMin, rollMax, subtract, baseFloor;
    std::array<ClassFloor, 7> classFloors; // in test order; floor 0 ends the list
};

constexpr int kAnyWizard = -1;

// Races in code order: Human, Half-Elf, Gnome, Halfling, Elf, Dwarf.
const AbilityRule kAbilityRules[kAbilityCount] = {
    // Strength
    {{3, 3, 6, 7, 3, 8},
     {18, 18, 18, 18, 18, 18},
     {0, 0, 0, 1, 0, 0},
     {3, 3, 3, 3, 3, 3},
     {{{kFighter, 9}, {kPaladin, 12}, {kRanger, 13}}}},
    // Dexterity
    {{3, 6, 3, 7, 6, 3},
     {18, 18, 18, 18, 18, 17},
     {0, 0, 0, 0, 0, 0},
     {3, 3, 3, 4, 4, 3},
     {{{kThief, 9}, {kBard, 12}, {kRanger, 13}, {kTransmuter, 15}, {kIllusionist, 16}}}},
    // Constitution
    {{3, 6, 8, 10, 7, 11},
     {18, 18, 18, 18, 18, 18},
     {0, 0, 0, 0, 0, 0},
     {3, 3, 3, 3, 2, 4},
     {{{kRanger, 14}, {kConjurer, 15}, {kInvoker, 16}, {kPaladin, 9}}}},
    // Intelligence
    {{3, 4, 6, 6, 8, 3},
     {18, 18, 18, 18, 18, 18},
     {0, 0, 0, 0, 0, 0},
     {3, 3, 4, 3, 3, 3},
     {{{kAnyWizard, 9}, {kBard, 13}}}},
    // Wisdom
    {{3, 3, 3, 3, 3, 3},
     {18, 18, 18, 17, 18, 18},
     {0, 0, 0, 0, 0, 0},
     {3, 3, 2, 3, 3, 3},
     {{{kCleric, 9},
       {kDruid, 12},
       {kPaladin, 13},
       {kRanger, 14},
       {kAbjurer, 15},
       {kDiviner, 16},
       {kNecromancer, 16}}}},
    // Charisma
    {{3, 3, 3, 3, 8, 3},
     {18, 18, 18, 18, 18, 17},
     {0, 0, 0, 0, 0, 1},
     {3, 3, 3, 3, 3, 3},
     {{{kDruid, 15}, {kBard, 15}, {kEnchanter, 16}, {kPaladin, 17}}}}};

// An unknown race code falls to the nearest end of the tables, Human below and Dwarf above.
int RaceIndex(int race) {
    return std::clamp(race, 0, kRaceCount - 1);
}

// The class code that stands for an experience column.
constexpr int kColumnClass[6] = {kFighter, kPaladin, kThief, kCleric, kDruid, kMage};
constexpr int kDruidColumn = 4;
// From this level a Druid's experience counts from 0 again, 500000 a level: 0 at level 16, 500000
// at 17, 2000000 at 20.
constexpr int kDruidStepLevel = 16;
constexpr long kDruidStep = 500000;

// Young adult, middle age, old, venerable, above the young adult's base
// age (45, 60 and 90 for a Human); races in code order.
const int kAgeAbove[4][kRaceCount] = {{0, 0, 0, 0, 0, 0},
                                      {30, 47, 40, 30, 75, 85},
                                      {45, 68, 73, 47, 133, 127},
                                      {75, 110, 140, 80, 250, 210}};

// Percent by Intelligence 0 to 25: nothing up to 8, 35 at 9, 85 at 18.
const int kLearnChance[26] = {0,  0,  0,  0,  0,  0,  0,  0,  0,  35, 40, 45,  50,
                              55, 60, 65, 70, 75, 85, 95, 96, 97, 98, 99, 100, 100};

} // namespace

AbilityRoll AbilityRollFor(Ability ability, int race) {
    const AbilityRule& rule = kAbilityRules[ability];
    const auto r = static_cast<std::size_t>(RaceIndex(race));
    return {rule.rollMin[r], rule.rollMax[r], rule.subtract[r]};
}

int AbilityFloor(Ability ability, int race, const ClassFlags16& hasClass, bool wizard) {
    const AbilityRule& rule = kAbilityRules[ability];
    int floor = rule.baseFloor[static_cast<std::size_t>(RaceIndex(race))];
    // The last matching entry wins, not the highest, so the table order is part of the rule. A
    // Thief who is also an Illusionist needs Dexterity 16, because the later entry replaces the
    // Thief's 9.
    for (const ClassFloor& test : rule.classFloors) {
        if (test.floor == 0)
            break;
        // The wizard marker is -1 and must be caught before the code is used as an index.
        const bool set = test.classCode == kAnyWizard
                             ? wizard
                             : hasClass[static_cast<std::size_t>(test.classCode)] != 0;
        if (set)
            floor = test.floor;
    }
    return floor;
}

Scores DualClassMinimums(int classCount, const std::array<int, kMaxClasses>& codes) {
    Scores minimum{};
    for (int p = 0; p < std::min(classCount, kMaxClasses); ++p) {
        // The first class asks for 15 and each later one for 17. Later classes overwrite, so
        // Fighter then Ranger ends with Strength 17.
        const int value = p == 0 ? 15 : 17;
        auto give = [&](std::initializer_list<Ability> abilities) {
            for (Ability a : abilities)
                minimum[a] = value;
        };
        switch (codes[static_cast<std::size_t>(p)]) {
        case kFighter:
            give({kStrength});
            break;
        case kPaladin:
            give({kStrength, kCharisma});
            break;
        case kRanger:
            give({kStrength, kDexterity, kWisdom});
            break;
        case kCleric:
            give({kWisdom});
            break;
        case kDruid:
            give({kWisdom, kCharisma});
            break;
        case kThief:
        case kBard:
            break;
        default:
            give({kIntelligence});
            break;
        }
    }
    minimum[kConstitution] = 0;
    return minimum;
}

int ExperienceColumn(int classCode) {
    switch (classCode) {
    case kFighter:
        return 0;
    case kPaladin:
    case kRanger:
        return 1;
    case kThief:
    case kBard:
        return 2;
    case kCleric:
        return 3;
    case kDruid:
        return 4;
    // Every wizard class shares this column, and so does a code that matches no class.
    default:
        return 5;
    }
}

long BandStart(int column, int level) {
    const int c = std::clamp(column, 0, 5);
    if (level <= 0)
        return 0;
    // Levels past the top give the cap, so the top level's band has an end too. This must precede
    // the Druid test, which would otherwise go on counting in steps.
    if (level > charupdate::kTopLevel)
        return kExperienceCap;
    if (c == kDruidColumn && level >= kDruidStepLevel)
        return (level - kDruidStepLevel) * kDruidStep;
    return charupdate::ExperienceFor(kColumnClass[c], level);
}

long BandEnd(int column, int level) {
    // The next level's start would be 0 here because the Druid's count restarts at 16, putting the
    // end below the start. The advancement table's own figure for level 16 closes the band
    // instead.
    if (std::clamp(column, 0, 5) == kDruidColumn && level == kDruidStepLevel - 1)
        return charupdate::ExperienceFor(kDruid, kDruidStepLevel);
    return BandStart(column, level + 1);
}

// The four categories take 40, 30, 20 and 10 of the hundred results.
int AgeCategory(int d100) {
    if (d100 <= 40)
        return 0;
    if (d100 <= 70)
        return 1;
    if (d100 <= 90)
        return 2;
    return 3;
}

int AgeAboveYoungAdult(int category, int race) {
    return kAgeAbove[std::clamp(category, 0, 3)][RaceIndex(race)];
}

int SpellLearnChance(int intelligence) {
    return kLearnChance[std::clamp(intelligence, 0, 25)];
}

} // namespace npc

namespace npc {

// Both ends are included: 3 to 18 rolls a d16 and adds 2. high must not be below low, or the die
// has no sides; equal ends still draw a die.
int RollBetween(int low, int high) {
    return chargen::RollDie(high - low + 1) + low - 1;
}

// Five percent per level: 35 in 100 at level 7, certain at 20, impossible at 0. The die is drawn
// in every case.
bool LevelChance(int level) {
    return chargen::RollDie(100) <= 5 * level;
}

} // namespace npc
