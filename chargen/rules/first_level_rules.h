#pragma once
// The rules that give a character its figures from its race, classes, levels
// and scores: class groups, hit dice, armour class and attack values,
// Strength damage, saving throws and THAC0 by group and level, movement,
// starting money, the two ranger skills, and age, height and weight by race.
// A new character reads the level-1 rows; the update wizard reads every
// level and every score from 0 to 25. Every look-up clamps its index to its
// table. Dice come from the program's rand().

#include "chargen/rules/combinations.h"

namespace chargen {

// Flags derived from a combination's class codes: 1 when any class matches.
struct ClassFlags {
    int warrior = 0, priest = 0, rogue = 0, wizard = 0;
    int fighter = 0, paladin = 0, ranger = 0, cleric = 0, druid = 0, thief = 0, bard = 0;

    static ClassFlags From(int classCount, const std::array<int, 3>& codes);
};

enum ClassGroup { kWarriorGroup, kPriestGroup, kRogueGroup, kWizardGroup };
inline constexpr int kGroupCount = 4;
ClassGroup GroupOf(int classCode);

// One die of `sides` sides: rand() % sides + 1; and the sum of `count` such dice.
int RollDie(int sides);
int RollDice(int count, int sides);

// Constitution 0 to 25 (0 gives 0).
int ConstitutionHitAdjustment(int constitution, bool warrior);
// Dexterity 0 to 25 (0 gives 0).
int DexterityDefenseAdjustment(int dexterity); // added to the armour class
int DexterityMissileAdjustment(int dexterity);
// Strength itself for 0 to 17; 18 to 23 for Strength 18 by exceptional
// Strength (0, 1-50, 51-75, 76-90, 91-99, 100); 24 to 30 for Strength 19 to 25.
int StrengthIndex(int strength, int exceptional);
int StrengthHitAdjustment(int strengthIndex);
int StrengthDamageAdjustment(int strengthIndex);
// The sides of a class's first-level hit die.
int HitDie(int classCode);
// A group's hit die at a level: levels 1-9, 10, and 11 on (fixed rolls there).
struct HitDieRange {
    int low = 1, high = 1;
};
HitDieRange HitDieAt(ClassGroup group, int level);
// low + rand() % (high - low + 1): one random number even for a fixed roll.
int RollHitDie(ClassGroup group, int level);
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
// A group's saving throws at a level (levels below its first row read that row).
SavingThrows GroupSaves(ClassGroup group, int level);
// Each save the lowest of both.
SavingThrows BetterSaves(const SavingThrows& a, const SavingThrows& b);
// Constitution 0 to 25: what Dwarves, Gnomes and Halflings take off their
// rod and spell saves; 0 for the other races.
int RacialSaveBonus(int race, int constitution);
// A new character's: the lowest of its groups' level-1 rows, 2 off every
// save of a Paladin, then the racial bonus.
SavingThrows SavingThrowsFor(const ClassFlags& flags, int race, int constitution);

// A group's THAC0 at a level (level 0 gives 20).
int GroupThac0(ClassGroup group, int level);

struct RangerSkills {
    int moveSilently = 0, hideInShadows = 0;
    bool operator==(const RangerSkills&) const = default;
};
// A ranger's two skills at a level, held within 0 to 99.
RangerSkills RangerSkillsAt(int rangerLevel, int race, int dexterity);
// A new character's: level 1 for a ranger, else none.
RangerSkills RangerSkillsFor(const ClassFlags& flags, int race, int dexterity);

// Age, height and weight by race: a base plus dice.
int RollAge(int race);
int RollHeight(int race, bool female);
int RollWeight(int race, bool female);

} // namespace chargen
