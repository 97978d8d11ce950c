#include "chargen/rules/first_level_rules.h"

#include "platform/core/random.h"

#include <algorithm>

namespace chargen {

namespace {

// A table indexed by a score or an index from `first` up; values outside
// its range read its first or last entry.
template <std::size_t N> int ByScore(const int (&table)[N], int score, int first) {
    return table[std::clamp(score - first, 0, static_cast<int>(N) - 1)];
}

// Constitution 1 to 19.
const int kConHitWarrior[19] = {-3, -2, -2, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5};
const int kConHitOther[19] = {-3, -2, -2, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2};
// Dexterity 1 to 19.
const int kDexDefense[19] = {5, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1, -2, -3, -4, -4};
const int kDexMissile[19] = {-6, -4, -3, -2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2, 3};
// Strength index 1 to 24.
const int kStrHit[24] = {-5, -3, -3, -2, -2, -1, -1, 0, 0, 0, 0, 0,
                         0,  0,  0,  0,  1,  1,  1,  2, 2, 2, 3, 3};
const int kStrDamage[24] = {-4, -2, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0,
                            0,  0,  0,  1,  1,  2, 3, 3, 4, 5, 6, 7};
// Constitution 1 to 19: the save bonus of Dwarves, Gnomes and Halflings.
const int kConSaveBonus[19] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5};
// Dexterity 1 to 19: the ranger skills' adjustments.
const int kDexMoveSilently[19] = {0, 0, 0, 0, 0, 0, 0, 0, -20, -15, -10, -5, 0, 0, 0, 0, 5, 10, 15};
const int kDexHideInShadows[19] = {0, 0, 0, 0, 0, 0, 0, 0, -10, -5, 0, 0, 0, 0, 0, 0, 5, 10, 15};

const int kBaseMovement[kRaceCount] = {12, 12, 6, 6, 12, 6};
const int kRangerRaceMoveSilently[kRaceCount] = {0, 0, 5, 10, 5, 0};
const int kRangerRaceHideInShadows[kRaceCount] = {0, 5, 5, 15, 10, 0};

// By class code: warrior d10, priest d8, rogue d6, wizard d4.
const int kHitDie[kClassCount] = {10, 10, 10, 8, 8, 6, 6, 4, 4, 4, 4, 4, 4, 4, 4, 4};

enum SaveRow { kWarriorRow, kPaladinRow, kPriestRow, kRogueRow, kWizardRow };
const SavingThrows kSaveRows[5] = {{14, 16, 15, 17, 17},
                                   {12, 14, 13, 15, 15},
                                   {10, 14, 13, 16, 15},
                                   {13, 14, 12, 16, 15},
                                   {14, 11, 13, 15, 12}};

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

ClassFlags ClassFlags::From(int classCount, const std::array<int, 3>& codes) {
    ClassFlags f;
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
    return ByScore(warrior ? kConHitWarrior : kConHitOther, constitution, 1);
}

int DexterityDefenseAdjustment(int dexterity) {
    return ByScore(kDexDefense, dexterity, 1);
}

int DexterityMissileAdjustment(int dexterity) {
    return ByScore(kDexMissile, dexterity, 1);
}

int StrengthIndex(int strength, int exceptional) {
    if (strength >= 19)
        return 24;
    if (strength != 18)
        return std::max(strength, 1);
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
    return ByScore(kStrHit, strengthIndex, 1);
}

int StrengthDamageAdjustment(int strengthIndex) {
    return ByScore(kStrDamage, strengthIndex, 1);
}

int HitDie(int classCode) {
    return ByScore(kHitDie, classCode, 0);
}

int BaseMovement(int race) {
    return ByScore(kBaseMovement, race, 0);
}

int HitPointsFrom(int diceTotal, int classCount, int constitution, bool warrior) {
    const int hp =
        ConstitutionHitAdjustment(constitution, warrior) + diceTotal / std::max(classCount, 1);
    return std::max(hp, 1);
}

HitPointRoll RollHitPoints(int classCount, const std::array<int, 3>& codes, int constitution) {
    HitPointRoll roll;
    const int count = std::clamp(classCount, 1, 3);
    for (int i = 0; i < count; ++i)
        roll.diceTotal += RollDie(HitDie(codes[static_cast<std::size_t>(i)]));
    roll.hitPoints = HitPointsFrom(roll.diceTotal, count, constitution,
                                   ClassFlags::From(count, codes).warrior != 0);
    return roll;
}

int RollStartingGold(const ClassFlags& flags) {
    if (flags.warrior)
        return RollDice(5, 4) * 10;
    if (flags.priest)
        return RollDice(3, 6) * 10;
    if (flags.rogue)
        return RollDice(2, 6) * 10;
    return (RollDie(4) + 1) * 10;
}

SavingThrows SavingThrowsFor(const ClassFlags& flags, int race, int constitution) {
    SavingThrows best{99, 99, 99, 99, 99};
    auto take = [&](const SavingThrows& row) {
        best.paralyzation = std::min(best.paralyzation, row.paralyzation);
        best.rodStaffWand = std::min(best.rodStaffWand, row.rodStaffWand);
        best.petrification = std::min(best.petrification, row.petrification);
        best.breathWeapon = std::min(best.breathWeapon, row.breathWeapon);
        best.spell = std::min(best.spell, row.spell);
    };
    if (flags.paladin)
        take(kSaveRows[kPaladinRow]);
    else if (flags.warrior)
        take(kSaveRows[kWarriorRow]);
    if (flags.priest)
        take(kSaveRows[kPriestRow]);
    if (flags.rogue)
        take(kSaveRows[kRogueRow]);
    if (flags.wizard)
        take(kSaveRows[kWizardRow]);
    if (best.paralyzation == 99) // no class at all: the wizard row, like the money
        best = kSaveRows[kWizardRow];
    if (race == kDwarf || race == kGnome || race == kHalfling) {
        const int bonus = ByScore(kConSaveBonus, constitution, 1);
        best.rodStaffWand -= bonus;
        best.spell -= bonus;
    }
    return best;
}

RangerSkills RangerSkillsFor(const ClassFlags& flags, int race, int dexterity) {
    if (!flags.ranger)
        return {};
    const int r = std::clamp(race, 0, kRaceCount - 1);
    return {15 + kRangerRaceMoveSilently[r] + ByScore(kDexMoveSilently, dexterity, 1),
            10 + kRangerRaceHideInShadows[r] + ByScore(kDexHideInShadows, dexterity, 1)};
}

int RollAge(int race) {
    const LooksRule& rule = LooksOf(race);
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
