#pragma once
// The rules that give a new character its first-level figures from its race,
// classes and six final scores: class groups, hit points, armour class and
// attack values, Strength damage, saving throws, movement, starting money,
// the two ranger skills, and age, height and weight by race. Every look-up
// clamps its index to its table. Dice come from the program's rand().

#include "chargen/rules/combinations.h"

namespace chargen {

// Flags derived from a combination's class codes: 1 when any class matches.
struct ClassFlags {
    int warrior = 0, priest = 0, rogue = 0, wizard = 0;
    int fighter = 0, paladin = 0, ranger = 0, cleric = 0, druid = 0, thief = 0, bard = 0;

    static ClassFlags From(int classCount, const std::array<int, 3>& codes);
};

// One die of `sides` sides: rand() % sides + 1; and the sum of `count` such dice.
int RollDie(int sides);
int RollDice(int count, int sides);

int ConstitutionHitAdjustment(int constitution, bool warrior);
int DexterityDefenseAdjustment(int dexterity); // added to the armour class
int DexterityMissileAdjustment(int dexterity);
// Strength itself for 1 to 17; 18 to 23 for Strength 18 by exceptional
// Strength (0, 1-50, 51-75, 76-90, 91-99, 100); 24 for Strength 19.
int StrengthIndex(int strength, int exceptional);
int StrengthHitAdjustment(int strengthIndex);
int StrengthDamageAdjustment(int strengthIndex);
int HitDie(int classCode);
int BaseMovement(int race);

// Hit points: each class rolls its group's die; the total divided by the
// class count plus the Constitution adjustment, at least 1.
struct HitPointRoll {
    int diceTotal = 0;
    int hitPoints = 0;
};
HitPointRoll RollHitPoints(int classCount, const std::array<int, 3>& codes, int constitution);
int HitPointsFrom(int diceTotal, int classCount, int constitution, bool warrior);

// Starting money in gold pieces: the dice of the first group the character
// belongs to in the order warrior, priest, rogue, wizard.
int RollStartingGold(const ClassFlags& flags);

struct SavingThrows {
    int paralyzation = 0, rodStaffWand = 0, petrification = 0, breathWeapon = 0, spell = 0;
    bool operator==(const SavingThrows&) const = default;
};
SavingThrows SavingThrowsFor(const ClassFlags& flags, int race, int constitution);

struct RangerSkills {
    int moveSilently = 0, hideInShadows = 0;
    bool operator==(const RangerSkills&) const = default;
};
RangerSkills RangerSkillsFor(const ClassFlags& flags, int race, int dexterity);

// Age, height and weight by race: a base plus dice.
int RollAge(int race);
int RollHeight(int race, bool female);
int RollWeight(int race, bool female);

} // namespace chargen
