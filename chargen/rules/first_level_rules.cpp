/*
 * Turns race, class codes, level and ability scores into a character's figures by reading fixed
 * tables and adding dice rolled with rand(). GroupOf reduces a class code to one of four groups,
 * which picks the rows for hit dice, saving throws and THAC0, while ClassFlags::From gathers the
 * flags of up to three classes. Strength must pass through StrengthIndex before its two tables are
 * read. The random sequence is the only state the functions share, so the order and number of
 * rolls decide what later rolls give.
 */
#include "chargen/rules/first_level_rules.h"

#include "platform/core/random.h"

#include <algorithm>

namespace chargen {

namespace {

// A table indexed by a score or an index from `first` up; values outside
// its range read its first or last entry.
template <std::size_t N> int ByScore(const int (&table)[N], int score, int first) {
    // The subtraction comes before the clamp, so `first` lands on entry 0: with 26 entries and
    // `first` 0, a score of 30 reads entry 25 and -2 reads entry 0.
    return table[std::clamp(score - first, 0, static_cast<int>(N) - 1)];
}

// Constitution 0 to 25 (0 gives 0).
const int kConHitWarrior[26] = {0, -3, -2, -2, -1, -1, -1, 0, 0, 0, 0, 0, 0,
                                0, 0,  1,  2,  3,  4,  5,  5, 6, 6, 6, 7, 7};
const int kConHitOther[26] = {0, -3, -2, -2, -1, -1, -1, 0, 0, 0, 0, 0, 0,
                              0, 0,  1,  2,  2,  2,  2,  2, 2, 2, 2, 2, 2};
// Dexterity 0 to 25.
const int kDexDefense[26] = {0, 5, 5,  4,  3,  2,  1,  0,  0,  0,  0,  0,  0,
                             0, 0, -1, -2, -3, -4, -4, -4, -5, -5, -5, -6, -6};
const int kDexMissile[26] = {0, -6, -4, -3, -2, -1, 0, 0, 0, 0, 0, 0, 0,
                             0, 0,  0,  1,  2,  2,  3, 3, 4, 4, 4, 5, 5};
// Strength index 0 to 30.
const int kStrHit[31] = {0, -5, -3, -3, -2, -2, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0,
                         0, 1,  1,  1,  2,  2,  2,  3,  3, 3, 4, 4, 5, 6, 7};
// Read with a StrengthIndex result, not a plain score: 18/100 becomes index 23 and gives 6 here
// and 3 in the hit table, while plain 18 gives 2 and 1.
const int kStrDamage[31] = {0, -4, -2, -1, -1, -1, 0, 0, 0, 0, 0, 0,  0,  0,  0, 0,
                            1, 1,  2,  3,  3,  4,  5, 6, 7, 8, 9, 10, 11, 12, 14};
// Constitution 0 to 25: the save bonus of Dwarves, Gnomes and Halflings.
const int kConSaveBonus[26] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3,
                               3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 7};
// Dexterity 0 to 25: the ranger skills' adjustments.
const int kDexMoveSilently[26] = {0, 0, 0, 0, 0, 0,  0,  0,  0,  -20, -15, -10, -5,
                                  0, 0, 0, 0, 5, 10, 15, 15, 15, 15,  15,  15,  15};
const int kDexHideInShadows[26] = {0, 0, 0, 0, 0, 0,  0,  0,  0,  -10, -5, 0,  0,
                                   0, 0, 0, 0, 5, 10, 15, 15, 15, 15,  15, 15, 15};
// Ranger level 0 to 20.
const int kRangerMoveSilently[21] = {0,  15, 21, 27, 33, 40, 47, 55, 62, 70, 78,
                                     86, 94, 99, 99, 99, 99, 99, 99, 99, 99};
const int kRangerHideInShadows[21] = {0,  10, 15, 20, 25, 31, 37, 43, 49, 56, 63,
                                      70, 77, 85, 93, 99, 99, 99, 99, 99, 99};

// The race tables here are laid out in the order of the Race enum, human first and dwarf last, so
// a change to that enum must move their entries too.
const int kBaseMovement[kRaceCount] = {12, 12, 6, 6, 12, 6};
const int kRangerRaceMoveSilently[kRaceCount] = {0, 0, 5, 10, 5, 0};
const int kRangerRaceHideInShadows[kRaceCount] = {0, 5, 5, 15, 10, 0};

// Hit dice by group, for the levels 1-9, 10 and 11 on: the lowest and highest roll.
const HitDieRange kHitDice[kGroupCount][3] = {{{1, 10}, {3, 3}, {3, 3}},
                                              {{1, 8}, {2, 2}, {2, 2}},
                                              {{1, 6}, {1, 6}, {2, 2}},
                                              {{1, 4}, {1, 4}, {1, 1}}};

// Saving throws by group: the first row whose levels hold the group's level.
struct SaveRow {
    int low, high;
    SavingThrows saves;
};
const SaveRow kWarriorSaves[] = {{0, 0, {16, 18, 17, 20, 19}}, {1, 2, {14, 16, 15, 17, 17}},
                                 {3, 4, {13, 15, 14, 16, 16}}, {5, 6, {11, 13, 12, 13, 14}},
                                 {7, 8, {10, 12, 11, 12, 13}}, {9, 10, {8, 10, 9, 9, 11}},
                                 {11, 12, {7, 9, 8, 8, 10}},   {13, 14, {5, 7, 6, 5, 8}},
                                 {15, 16, {4, 6, 5, 4, 7}},    {17, 99, {3, 5, 4, 4, 6}}};
const SaveRow kPriestSaves[] = {{1, 3, {10, 14, 13, 16, 15}}, {4, 6, {9, 13, 12, 15, 14}},
                                {7, 9, {7, 11, 10, 13, 12}},  {10, 12, {6, 10, 9, 12, 11}},
                                {13, 15, {5, 9, 8, 11, 10}},  {16, 18, {4, 8, 7, 10, 9}},
                                {19, 99, {2, 6, 5, 8, 7}}};
const SaveRow kRogueSaves[] = {{1, 4, {13, 14, 12, 16, 15}},  {5, 8, {12, 12, 11, 15, 13}},
                               {9, 12, {11, 10, 10, 14, 11}}, {13, 16, {10, 8, 9, 13, 9}},
                               {17, 21, {9, 6, 8, 12, 7}},    {21, 99, {8, 4, 7, 11, 5}}};
const SaveRow kWizardSaves[] = {{1, 5, {14, 11, 13, 15, 12}},
                                {6, 10, {13, 9, 11, 13, 10}},
                                {11, 15, {11, 7, 9, 11, 8}},
                                {16, 20, {10, 5, 7, 9, 6}},
                                {21, 99, {8, 3, 5, 7, 4}}};

template <std::size_t N> const SavingThrows& SaveRowAt(const SaveRow (&rows)[N], int level) {
    // Only the warrior table has a row for level 0; elsewhere level 0 takes the row that starts at
    // level 1.
    if (level < rows[0].low)
        return rows[0].saves;
    for (const SaveRow& row : rows) {
        if (level >= row.low && level <= row.high)
            return row.saves;
    }
    return rows[N - 1].saves;
}

// THAC0 by level 1-3, 4-6, ..., 19-20 of the priest and wizard groups.
const int kPriestThac0[7] = {20, 18, 16, 14, 12, 10, 8};
const int kWizardThac0[7] = {20, 19, 18, 17, 16, 15, 14};

// A base, a number of dice and their sides for each figure. Height and weight have a base for each
// sex but share the dice: a human man weighs 140 + 6d10, so 146 to 200.
struct LooksRule {
    int ageBase, ageDice, ageSides;
    int heightMale, heightFemale, heightDice, heightSides;
    int weightMale, weightFemale, weightDice, weightSides;
};
const LooksRule kLooks[kRaceCount] = {
    {15, 1, 4, 60, 59, 2, 10, 140, 100, 6, 10}, {15, 1, 6, 60, 58, 2, 6, 110, 85, 3, 12},
    {60, 3, 12, 38, 36, 1, 6, 72, 68, 5, 4},    {20, 3, 4, 32, 30, 2, 8, 52, 48, 5, 4},
    {100, 5, 6, 55, 50, 1, 10, 90, 70, 3, 10},  {40, 5, 6, 43, 41, 1, 10, 130, 105, 4, 10}};

const LooksRule& LooksOf(int race) {
    return kLooks[std::clamp(race, 0, kRaceCount - 1)];
}

} // namespace

// Compares with the last code of each group, so it depends on ClassCode listing warriors, priests,
// rogues and wizards in that order. A code below 0 counts as a warrior and one past the last as a
// wizard.
ClassGroup GroupOf(int classCode) {
    if (classCode <= kRanger)
        return kWarriorGroup;
    if (classCode <= kDruid)
        return kPriestGroup;
    if (classCode <= kBard)
        return kRogueGroup;
    return kWizardGroup;
}

ClassFlags ClassFlags::From(int classCount, const std::array<int, 3>& codes) {
    ClassFlags f;
    // Unused code slots hold 0, which is also kFighter, so the loop must stop at the class count
    // or a single-class mage would gain the fighter and warrior flags.
    for (int i = 0; i < std::clamp(classCount, 0, 3); ++i) {
        const int code = codes[static_cast<std::size_t>(i)];
        f.warrior |= code <= kRanger;
        f.priest |= code == kCleric || code == kDruid;
        f.rogue |= code == kThief || code == kBard;
        f.wizard |= code >= kMage;
        f.fighter |= code == kFighter;
        f.paladin |= code == kPaladin;
        f.ranger |= code == kRanger;
        f.cleric |= code == kCleric;
        f.druid |= code == kDruid;
        f.thief |= code == kThief;
        f.bard |= code == kBard;
    }
    return f;
}

int RollDie(int sides) {
    return sides > 0 ? rand() % sides + 1 : 0;
}

int RollDice(int count, int sides) {
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += RollDie(sides);
    return total;
}

int ConstitutionHitAdjustment(int constitution, bool warrior) {
    return ByScore(warrior ? kConHitWarrior : kConHitOther, constitution, 0);
}

int DexterityDefenseAdjustment(int dexterity) {
    return ByScore(kDexDefense, dexterity, 0);
}

int DexterityMissileAdjustment(int dexterity) {
    return ByScore(kDexMissile, dexterity, 0);
}

// Maps Strength and its exceptional part to one rising index. The exceptional value counts only at
// exactly 18: 18 with 76 gives 21, 19 gives 24 whatever the exceptional value, and 25 or more
// gives 30.
int StrengthIndex(int strength, int exceptional) {
    if (strength >= 19)
        return std::min(strength, 25) + 5;
    if (strength != 18)
        return std::max(strength, 0);
    if (exceptional <= 0)
        return 18;
    if (exceptional <= 50)
        return 19;
    if (exceptional <= 75)
        return 20;
    if (exceptional <= 90)
        return 21;
    if (exceptional <= 99)
        return 22;
    return 23;
}

int StrengthHitAdjustment(int strengthIndex) {
    return ByScore(kStrHit, strengthIndex, 0);
}

int StrengthDamageAdjustment(int strengthIndex) {
    return ByScore(kStrDamage, strengthIndex, 0);
}

HitDieRange HitDieAt(ClassGroup group, int level) {
    // Levels of 9 and below, including 0, read the rolled die. Warriors get a fixed 3 from level
    // 10, while rogues still roll 1 to 6 at level 10 and take a fixed 2 from 11.
    const int row = level <= 9 ? 0 : level == 10 ? 1 : 2;
    return kHitDice[std::clamp(static_cast<int>(group), 0, kGroupCount - 1)][row];
}

int HitDie(int classCode) {
    // Works because each level-1 range starts at 1, so its high end is the number of sides: 10 for
    // a ranger, 4 for a mage.
    return HitDieAt(GroupOf(classCode), 1).high;
}

int RollHitDie(ClassGroup group, int level) {
    const HitDieRange range = HitDieAt(group, level);
    return range.low + rand() % (range.high - range.low + 1);
}

int BaseMovement(int race) {
    return ByScore(kBaseMovement, race, 0);
}

int HitPointsFrom(int diceTotal, int classCount, int constitution, bool warrior) {
    // The division drops the fraction and the Constitution adjustment is added whole after it:
    // dice of 9 over two classes with a warrior's Constitution 17 give 4 + 3 = 7. A negative
    // adjustment can take the sum below 1, hence the floor.
    const int hp =
        ConstitutionHitAdjustment(constitution, warrior) + diceTotal / std::max(classCount, 1);
    return std::max(hp, 1);
}

HitPointRoll RollHitPoints(int classCount, const std::array<int, 3>& codes, int constitution) {
    HitPointRoll roll;
    // The count is held to at least 1, so a class count of 0 still rolls one die, for the first
    // code.
    const int count = std::clamp(classCount, 1, 3);
    for (int i = 0; i < count; ++i)
        roll.diceTotal += RollHitDie(GroupOf(codes[static_cast<std::size_t>(i)]), 1);
    // One warrior class is enough for the whole character to use the warrior Constitution table,
    // as with a fighter/mage.
    roll.hitPoints = HitPointsFrom(roll.diceTotal, count, constitution,
                                   ClassFlags::From(count, codes).warrior != 0);
    return roll;
}

// The first matching flag wins, so a fighter/thief rolls the warrior's 5d4 x 10, 50 to 200. With
// no flag set the wizard's dice apply, (1d4 + 1) x 10, 20 to 50.
int RollStartingGold(const ClassFlags& flags) {
    if (flags.warrior)
        return RollDice(5, 4) * 10;
    if (flags.priest)
        return RollDice(3, 6) * 10;
    if (flags.rogue)
        return RollDice(2, 6) * 10;
    return (RollDie(4) + 1) * 10;
}

SavingThrows GroupSaves(ClassGroup group, int level) {
    switch (group) {
    case kWarriorGroup:
        return SaveRowAt(kWarriorSaves, level);
    case kPriestGroup:
        return SaveRowAt(kPriestSaves, level);
    case kRogueGroup:
        return SaveRowAt(kRogueSaves, level);
    default:
        return SaveRowAt(kWizardSaves, level);
    }
}

SavingThrows BetterSaves(const SavingThrows& a, const SavingThrows& b) {
    // Each save is chosen on its own, so the result can mix two rows: the level-1 rogue and wizard
    // rows give 13, 11, 12, 15 and 12.
    return {std::min(a.paralyzation, b.paralyzation), std::min(a.rodStaffWand, b.rodStaffWand),
            std::min(a.petrification, b.petrification), std::min(a.breathWeapon, b.breathWeapon),
            std::min(a.spell, b.spell)};
}

int RacialSaveBonus(int race, int constitution) {
    if (race != kDwarf && race != kGnome && race != kHalfling)
        return 0;
    return ByScore(kConSaveBonus, constitution, 0);
}

SavingThrows SavingThrowsFor(const ClassFlags& flags, int race, int constitution) {
    // 99 is higher than every table entry, so the first group's row replaces it whole, and a 99
    // left after the loop means that no group flag was set.
    SavingThrows best{99, 99, 99, 99, 99};
    // Indexed by ClassGroup, so the flags must stand in the order of that enum.
    const int groups[kGroupCount] = {flags.warrior, flags.priest, flags.rogue, flags.wizard};
    for (int g = 0; g < kGroupCount; ++g) {
        if (groups[g])
            best = BetterSaves(best, GroupSaves(static_cast<ClassGroup>(g), 1));
    }
    if (best.paralyzation == 99) // no class at all: the wizard row, like the money
        best = GroupSaves(kWizardGroup, 1);
    if (flags.paladin) {
        for (int* save : {&best.paralyzation, &best.rodStaffWand, &best.petrification,
                          &best.breathWeapon, &best.spell})
            *save -= 2;
    }
    // Taken off after the groups are merged. A dwarf fighter with Constitution 17 has a bonus of
    // 4, so the rod save goes from 16 to 12 and the spell save from 17 to 13.
    const int bonus = RacialSaveBonus(race, constitution);
    best.rodStaffWand -= bonus;
    best.spell -= bonus;
    return best;
}

int GroupThac0(ClassGroup group, int level) {
    if (level <= 0)
        return 20;
    // Progress stops at level 20. Rogues gain a point every two levels, so level 5 gives 20 - 4 /
    // 2 = 18; priests gain two points every three, so level 7 gives 16.
    const int l = std::min(level, 20);
    switch (group) {
    case kWarriorGroup:
        return 21 - l;
    case kPriestGroup:
        return kPriestThac0[(l - 1) / 3];
    case kRogueGroup:
        return 20 - (l - 1) / 2;
    default:
        return kWizardThac0[(l - 1) / 3];
    }
}

RangerSkills RangerSkillsAt(int rangerLevel, int race, int dexterity) {
    const int r = std::clamp(race, 0, kRaceCount - 1);
    const int move = ByScore(kRangerMoveSilently, rangerLevel, 0) + kRangerRaceMoveSilently[r] +
                     ByScore(kDexMoveSilently, dexterity, 0);
    const int hide = ByScore(kRangerHideInShadows, rangerLevel, 0) + kRangerRaceHideInShadows[r] +
                     ByScore(kDexHideInShadows, dexterity, 0);
    // A low Dexterity can outweigh the level entry: a human level-1 ranger with Dexterity 9 has 15
    // + 0 - 20 = -5 and ends at 0.
    return {std::clamp(move, 0, 99), std::clamp(hide, 0, 99)};
}

RangerSkills RangerSkillsFor(const ClassFlags& flags, int race, int dexterity) {
    if (!flags.ranger)
        return {};
    return RangerSkillsAt(1, race, dexterity);
}

int RollAge(int race) {
    const LooksRule& rule = LooksOf(race);
    // Each die gives at least 1, so the base itself is never the result: an elf's 100 + 5d6 runs
    // from 105 to 130.
    return rule.ageBase + RollDice(rule.ageDice, rule.ageSides);
}

int RollHeight(int race, bool female) {
    const LooksRule& rule = LooksOf(race);
    return (female ? rule.heightFemale : rule.heightMale) +
           RollDice(rule.heightDice, rule.heightSides);
}

int RollWeight(int race, bool female) {
    const LooksRule& rule = LooksOf(race);
    return (female ? rule.weightFemale : rule.weightMale) +
           RollDice(rule.weightDice, rule.weightSides);
}

} // namespace chargen
