/*
 * Pins down the first-level rules: which race and class combinations a set of rolled scores
 * allows, the figures derived from scores, class groups and levels, and the movement table. The
 * combination cases walk the table by index through two helpers that collect matching indices into
 * sets. The rolling cases queue raw draws first and then call the roll, a draw of n showing n + 1
 * on a die with more than n sides. Many of the other cases are tables of inputs and expected
 * results, chosen around the limits where a row changes or an index is clamped.
 */
#include "chargen/rules/combinations.h"
#include "chargen/rules/first_level_rules.h"
#include "chargen/rules/movement_table.h"
#include "platform/testing/scripted_random.h"

#include <gtest/gtest.h>

#include <set>

using namespace chargen;

namespace {

// Gathers indices rather than rows, so that a case can compare the exact set: a combination
// wrongly allowed fails it just as one wrongly refused does.
std::set<int> AllowedCombinations(const Scores& rolled) {
    std::set<int> allowed;
    for (int k = 0; k < kCombinationCount; ++k)
        if (CombinationAllowed(k, rolled))
            allowed.insert(k);
    return allowed;
}

// Scans the whole table instead of relying on the races standing together, so it works whatever
// the order of the rows.
std::set<int> CombinationsOfRace(int race) {
    std::set<int> of;
    for (int k = 0; k < kCombinationCount; ++k)
        if (CombinationAt(k).race == race)
            of.insert(k);
    return of;
}

} // namespace

TEST(Combinations, TableHoldsEveryRaceInOrderWithItsClassCodes) {
    int lastRace = 0;
    for (int k = 0; k < kCombinationCount; ++k) {
        const Combination& c = CombinationAt(k);
        // Race codes may repeat but never fall from one row to the next, so a new row has to go in
        // among those of its race.
        EXPECT_GE(c.race, lastRace) << k;
        lastRace = c.race;
        // The class text names the classes in code order.
        std::string text;
        // Joins the names with a slash, so codes for Fighter and Mage must give "Fighter/Mage".
        // Swapping two codes in a row breaks the match with its text.
        for (int i = 0; i < c.classCount; ++i)
            text += (i ? "/" : "") + std::string(ClassName(c.classes[i]));
        EXPECT_EQ(text, c.classText) << k;
        bool warrior = false;
        // Relies on the warrior classes having the codes up to kRanger. One such class is enough
        // to make the whole combination a warrior.
        for (int i = 0; i < c.classCount; ++i)
            warrior |= c.classes[i] <= kRanger;
        EXPECT_EQ(warrior, c.warrior) << k;
        EXPECT_STREQ(PictureName(c.picture), c.classText) << k;
        // The rolled form is never below the race's limit.
        for (int a = 0; a < kAbilityCount; ++a)
            EXPECT_GE(c.rolledMin[a], RaceAt(c.race).rolledMin[a]) << k << " " << a;
    }
    EXPECT_EQ(CombinationsOfRace(kHuman).size(), 16u);
    EXPECT_EQ(CombinationsOfRace(kHalfElf).size(), 22u);
    EXPECT_EQ(CombinationsOfRace(kDwarf).size(), 5u);
    // Look-ups clamp to their tables.
    EXPECT_STREQ(CombinationAt(-4).classText, "Fighter");
    // An index out of range gives the first or last row and no error, so a wrong index looks like
    // a valid combination to the caller.
    EXPECT_STREQ(CombinationAt(400).classText, "Fighter/Thief");
    EXPECT_STREQ(RaceAt(9).name, "Dwarf");
    EXPECT_EQ(PictureResource(0), 577);
    // Index 36 and anything above it share one picture resource.
    EXPECT_EQ(PictureResource(36), 557);
    EXPECT_EQ(PictureResource(99), 557);
}

TEST(Combinations, RolledScoresAllowRacesAndCombinations) {
    // Scores stand in the order Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma.
    EXPECT_TRUE(AllowedCombinations({3, 3, 3, 3, 3, 3}).empty());

    const Scores strong{15, 18, 15, 15, 15, 15};
    // A maximum bars a race as well as a minimum does, and a barred race takes all its
    // combinations with it.
    EXPECT_FALSE(RaceAllowed(kDwarf, strong)) << "Dwarf Dexterity is at most 17";
    for (int k : CombinationsOfRace(kDwarf))
        EXPECT_FALSE(CombinationAllowed(k, strong));

    const Scores wise{15, 15, 15, 15, 18, 15};
    for (int k : CombinationsOfRace(kHalfling))
        EXPECT_FALSE(CombinationAllowed(k, wise)) << "Halfling Wisdom is at most 17";

    // Wisdom 3 keeps the Gnome with adjusted Wisdom 2, but no Gnome cleric.
    const Scores dull{12, 16, 12, 12, 3, 12};
    // Race limits are checked on the rolled score, here 3, and the adjustment of -1 comes after
    // that. This is how an allowed character can end up with 2.
    EXPECT_EQ(AdjustedScores(kGnome, dull)[kWisdom], 2);
    std::set<int> gnomes;
    for (int k : AllowedCombinations(dull))
        if (CombinationAt(k).race == kGnome)
            gnomes.insert(k);
    // These are positions in the table, so adding or moving rows before them means changing this
    // set.
    EXPECT_EQ(gnomes, (std::set<int>{38, 40, 41, 43, 44, 47}));

    // Constitution 6 excludes every Elf although the adjusted minimum is 6.
    const Scores frail{12, 12, 6, 12, 12, 12};
    EXPECT_FALSE(RaceAllowed(kElf, frail));
    // For a barred race all six scores come back as 0, not as the adjusted values, so the result
    // is only of use once the race is allowed.
    EXPECT_EQ(AdjustedScores(kElf, frail), (Scores{0, 0, 0, 0, 0, 0}));

    // Strength 18 makes a Halfling's 17; adjustments are not clamped.
    const Scores mighty{18, 18, 12, 12, 12, 12};
    EXPECT_EQ(AdjustedScores(kHalfling, mighty)[kStrength], 17);
    // 18 + 1 = 19: the tables read with adjusted scores must therefore reach beyond 18.
    EXPECT_EQ(AdjustedScores(kElf, mighty)[kDexterity], 19);

    // Paladin needs Charisma 17 and is Human only.
    const Scores noble{12, 10, 9, 10, 13, 17};
    EXPECT_TRUE(CombinationAllowed(1, noble));
    // One point of Charisma less than above, with all else equal, so only that minimum can decide
    // the result.
    EXPECT_FALSE(CombinationAllowed(1, {12, 10, 9, 10, 13, 16}));
}

// Hit points are the sum of the dice divided by the number of classes, rounded down, and only then
// adjusted once for Constitution: 13 / 2 = 6, and 6 + 2 = 8. Adjusting before the division would
// halve the bonus. The result is raised to 1 if a penalty takes it lower.
TEST(FirstLevelRules, HitPointsArmourAttackAndMoney) {
    // Fighter/Mage: d10 + d4, halved, plus the warrior adjustment.
    EXPECT_EQ(HitPointsFrom(10 + 3, 2, 16, true), 2 + 6);
    // Fighter/Mage/Thief: a third of d10 + d4 + d6.
    EXPECT_EQ(HitPointsFrom(7 + 2 + 5, 3, 10, true), 4);
    // Constitution 3 with a d4 of 1: at least 1.
    EXPECT_EQ(HitPointsFrom(1, 1, 3, false), 1);
    // Only warriors get more than 2, which is why the flag is passed along with the score.
    EXPECT_EQ(ConstitutionHitAdjustment(18, false), 2);
    EXPECT_EQ(ConstitutionHitAdjustment(18, true), 4);

    vyx::ScriptRandom({9, 3}); // d10 -> 10, d4 -> 4
    // The dice are rolled in the order of the class codes, so the d10 takes the 9 and the d4 takes
    // the 3. The total of 14 is kept beside the result, 14 / 2 + 2 = 9.
    const HitPointRoll roll = RollHitPoints(2, {kFighter, kMage, 0}, 16);
    EXPECT_EQ(roll.diceTotal, 14);
    EXPECT_EQ(roll.hitPoints, 7 + 2);

    // Dexterity 19 (an Elf's 18 + 1): armour class 6, missile THAC0 17.
    EXPECT_EQ(10 + DexterityDefenseAdjustment(19), 6);
    // The two adjustments have opposite signs: a good defense value is negative and is added to
    // 10, while a good missile value is positive and is subtracted from 20.
    EXPECT_EQ(20 - DexterityMissileAdjustment(19), 17);

    struct StrengthCase {
        int strength, exceptional, index, thac0, damage;
    };
    for (const StrengthCase& c : {StrengthCase{18, 100, 23, 17, 6}, StrengthCase{18, 0, 18, 19, 2},
                                  StrengthCase{18, 50, 19, 19, 3}, StrengthCase{18, 51, 20, 18, 3},
                                  StrengthCase{19, 0, 24, 17, 7}, StrengthCase{3, 0, 3, 23, -1}}) {
        // Exceptional Strength takes the indices 19 to 23, between plain 18 and 19, so scores
        // above 18 move up by 5: 19 becomes 24. The exceptional value 50 still belongs to index
        // 19, and 51 starts index 20.
        const int index = StrengthIndex(c.strength, c.exceptional);
        EXPECT_EQ(index, c.index) << c.strength << "/" << c.exceptional;
        EXPECT_EQ(20 - StrengthHitAdjustment(index), c.thac0) << index;
        EXPECT_EQ(StrengthDamageAdjustment(index), c.damage) << index;
    }

    // A Fighter/Cleric gets warrior money: 5d4 x 10.
    vyx::ScriptRandom({0, 1, 2, 3, 0});
    // Only the dice of one group are rolled, not those of both classes added up: 11 x 10 = 110.
    EXPECT_EQ(RollStartingGold(ClassFlags::From(2, {kFighter, kCleric, 0})),
              (1 + 2 + 3 + 4 + 1) * 10);
    vyx::ScriptRandom({3});
    EXPECT_EQ(RollStartingGold(ClassFlags::From(1, {kMage, 0, 0})), 50);
    EXPECT_EQ(BaseMovement(kGnome), 6);
    EXPECT_EQ(BaseMovement(kElf), 12);
}

TEST(FirstLevelRules, SavingThrowsTakeTheBestRowAndTheSmallRacesBonus) {
    struct SaveCase {
        int classCount;
        std::array<int, 3> codes;
        int race, constitution;
        SavingThrows saves;
    };
    for (const SaveCase& c : {
             SaveCase{2, {kFighter, kCleric, 0}, kHuman, 12, {10, 14, 13, 16, 15}},
             SaveCase{1, {kFighter, 0, 0}, kDwarf, 19, {14, 11, 15, 17, 12}},
             SaveCase{1, {kPaladin, 0, 0}, kHuman, 12, {12, 14, 13, 15, 15}},
             SaveCase{2, {kMage, kThief, 0}, kElf, 12, {13, 11, 12, 15, 12}},
             SaveCase{1, {kThief, 0, 0}, kHalfling, 3, {13, 14, 12, 16, 15}},
         }) {
        // Each column takes the lowest value over the groups of the character. The Dwarf with
        // Constitution 19 then gets 5 off the second and fifth columns only: 16 - 5 = 11 and 17 -
        // 5 = 12.
        EXPECT_EQ(SavingThrowsFor(ClassFlags::From(c.classCount, c.codes), c.race, c.constitution),
                  c.saves)
            << c.codes[0] << " race " << c.race;
    }
}

TEST(FirstLevelRules, RangerSkillsAndLooks) {
    const ClassFlags ranger = ClassFlags::From(1, {kRanger, 0, 0});
    EXPECT_EQ(RangerSkillsFor(ranger, kHuman, 14), (RangerSkills{15, 10}));
    EXPECT_EQ(RangerSkillsFor(ranger, kHalfElf, 18), (RangerSkills{25, 25}));
    EXPECT_EQ(RangerSkillsFor(ranger, kElf, 19), (RangerSkills{35, 35}));
    // Held within 0 to 99, as the update wizard holds them.
    EXPECT_EQ(RangerSkillsFor(ranger, kHuman, 9), (RangerSkills{0, 0}));
    // Without the Ranger class both skills stay 0, however good the race and score are.
    EXPECT_EQ(RangerSkillsFor(ClassFlags::From(1, {kFighter, 0, 0}), kElf, 18), (RangerSkills{}));

    vyx::ScriptRandom({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(RollHeight(kHuman, false), 62);
    EXPECT_EQ(RollHeight(kHuman, true), 61);
    vyx::ScriptRandom({3, 3, 3, 3, 3});
    // Five draws of 3 show 4 each, so 5 x 4 = 20 is added to the base of 48.
    EXPECT_EQ(RollWeight(kHalfling, true), 48 + 20);
    vyx::ScriptRandom({11, 11, 11});
    // Three draws of 11 show 12 each, which adds 36 to the base of 60.
    EXPECT_EQ(RollAge(kGnome), 60 + 36);
}

// The tables both wizards read: the new character's figures are their
// level-1 rows, the update wizard reads every level and every score to 25.
TEST(FirstLevelRules, TablesReachEveryLevelAndScoreTheUpdateReads) {
    // Score 0 has a neutral row of its own and is not treated as 1, which carries the heavy
    // penalties. Scores above 25 read the row of 25, as 40 shows.
    struct ScoreCase {
        int score, conWarrior, conOther, dexDefense, dexMissile, saveBonus;
    } scores[] = {{0, 0, 0, 0, 0, 0},   {1, -3, -3, 5, -6, 0}, {18, 4, 2, -4, 2, 5},
                  {19, 5, 2, -4, 3, 5}, {20, 5, 2, -4, 3, 5},  {21, 6, 2, -5, 4, 6},
                  {24, 7, 2, -6, 5, 6}, {25, 7, 2, -6, 5, 7},  {40, 7, 2, -6, 5, 7}};
    for (const ScoreCase& c : scores) {
        EXPECT_EQ(ConstitutionHitAdjustment(c.score, true), c.conWarrior) << c.score;
        EXPECT_EQ(ConstitutionHitAdjustment(c.score, false), c.conOther) << c.score;
        EXPECT_EQ(DexterityDefenseAdjustment(c.score), c.dexDefense) << c.score;
        EXPECT_EQ(DexterityMissileAdjustment(c.score), c.dexMissile) << c.score;
        EXPECT_EQ(RacialSaveBonus(kDwarf, c.score), c.saveBonus) << c.score;
        EXPECT_EQ(RacialSaveBonus(kElf, c.score), 0);
    }
    struct StrengthCase {
        int strength, exceptional, index, hit, damage;
    } strengths[] = {{0, 0, 0, 0, 0},    {18, 100, 23, 3, 6}, {19, 0, 24, 3, 7}, {20, 0, 25, 3, 8},
                     {22, 0, 27, 4, 10}, {25, 0, 30, 7, 14},  {30, 0, 30, 7, 14}};
    // Strength 25 gives 25 + 5 = 30, the last index, and 30 is held there too.
    for (const StrengthCase& c : strengths) {
        EXPECT_EQ(StrengthIndex(c.strength, c.exceptional), c.index) << c.strength;
        EXPECT_EQ(StrengthHitAdjustment(c.index), c.hit) << c.strength;
        EXPECT_EQ(StrengthDamageAdjustment(c.index), c.damage) << c.strength;
    }
    // Saves by group and level; the level-1 rows are the new character's.
    EXPECT_EQ(GroupSaves(kWarriorGroup, 0), (SavingThrows{16, 18, 17, 20, 19}));
    // Level 0 is worse than level 1 for warriors, whereas the priest row for level 0 below equals
    // the one a first-level Cleric uses.
    EXPECT_EQ(GroupSaves(kWarriorGroup, 1), (SavingThrows{14, 16, 15, 17, 17}));
    EXPECT_EQ(GroupSaves(kWarriorGroup, 99), (SavingThrows{3, 5, 4, 4, 6}));
    EXPECT_EQ(GroupSaves(kPriestGroup, 0), (SavingThrows{10, 14, 13, 16, 15}));
    EXPECT_EQ(GroupSaves(kRogueGroup, 21), (SavingThrows{9, 6, 8, 12, 7}));
    EXPECT_EQ(GroupSaves(kWizardGroup, 150), (SavingThrows{8, 3, 5, 7, 4}));
    // Hit dice by level: the fixed rolls from 10 and 11 on still take a number.
    EXPECT_EQ(HitDieAt(kWarriorGroup, 9).high, 10);
    // From this level on the warrior's roll is a fixed 3 instead of a d10.
    EXPECT_EQ(HitDieAt(kWarriorGroup, 10).low, 3);
    EXPECT_EQ(HitDieAt(kRogueGroup, 10).high, 6);
    EXPECT_EQ(HitDieAt(kWizardGroup, 40).high, 1);
    vyx::ScriptRandom({7});
    // The result is a fixed 2 whatever is drawn, yet the queued 7 must be used up. Skipping the
    // draw would shift all later rolls of a scripted sequence.
    EXPECT_EQ(RollHitDie(kPriestGroup, 12), 2);
    EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u);
    // THAC0 by group and level.
    struct Thac0Case {
        ClassGroup group;
        int level, thac0;
    } thac0s[] = {{kWarriorGroup, 0, 20}, {kWarriorGroup, 20, 1}, {kWarriorGroup, 40, 1},
                  {kPriestGroup, 4, 18},  {kPriestGroup, 20, 8},  {kRogueGroup, 2, 20},
                  {kRogueGroup, 3, 19},   {kRogueGroup, 20, 11},  {kWizardGroup, 10, 17}};
    for (const Thac0Case& c : thac0s)
        EXPECT_EQ(GroupThac0(c.group, c.level), c.thac0) << c.group << " " << c.level;
    // The upper end of the range: both skills stop at 99.
    EXPECT_EQ(RangerSkillsAt(15, kHalfling, 19), (RangerSkills{99, 99}));
    EXPECT_EQ(RangerSkillsAt(0, kHuman, 9), (RangerSkills{0, 0}));
    // A Paladin: the lowest over its groups, then 2 off.
    EXPECT_EQ(SavingThrowsFor(ClassFlags::From(1, {kPaladin, 0, 0}), kHuman, 12),
              (SavingThrows{12, 14, 13, 15, 15}));
}

TEST(MovementTable, LooksUpTheLeftmostColumnAboveTheWeight) {
    struct MoveCase {
        float weight;
        int strength, exceptional, base, rate;
    };
    // A weight equal to a threshold already belongs to the next column: with Strength 14, 54.9 lb
    // keeps rate 12 and 55 lb drops to 11. An exceptional value of 101 does not count as 100,
    // since 134 lb already lowers the rate to 10 where 18/100 keeps 12 up to 334 lb.
    for (const MoveCase& c :
         {MoveCase{54.9f, 14, 0, 12, 12}, MoveCase{55, 14, 0, 12, 11},
          MoveCase{164.9f, 14, 0, 12, 1}, MoveCase{165, 14, 0, 12, 0}, MoveCase{5.5f, 3, 0, 12, 10},
          MoveCase{4, 3, 0, 12, 12}, MoveCase{110, 18, 0, 6, 5}, MoveCase{100, 18, 0, 6, 6},
          MoveCase{334, 18, 100, 12, 12}, MoveCase{478, 18, 100, 12, 0}, MoveCase{0, 2, 0, 12, 12},
          MoveCase{0, 25, 0, 6, 6}, MoveCase{134, 18, 101, 12, 10}}) {
        EXPECT_EQ(MovementTable::Lookup(c.weight, c.strength, c.exceptional, c.base).rate, c.rate)
            << c.weight << " lb, Strength " << c.strength << "/" << c.exceptional;
    }
    // The row shown changes with Strength, the rates with the base.
    EXPECT_EQ(MovementTable::Lookup(0, 16, 0, 12).thresholds[0], 70);
    // The second column is one step slower than the base, so base 6 gives 5 here while the
    // thresholds depend on Strength alone.
    EXPECT_EQ(MovementTable::Lookup(0, 16, 0, 6).rates[1], 5);
    // Strength 19 and above: row 18/00 here, their own rows on the update pages.
    EXPECT_EQ(MovementTable::Lookup(0, 22, 0, 12).thresholds[0], 335);
    // The own rows have to be asked for. Without the last argument Strength 22 gets the 335 above,
    // with it 596.
    EXPECT_EQ(
        MovementTable::Lookup(0, 22, 0, 12, MovementTable::HighStrength::kOwnRows).thresholds[0],
        596);
    EXPECT_EQ(
        MovementTable::Lookup(0, 24, 0, 12, MovementTable::HighStrength::kOwnRows).thresholds[2],
        1008);
    // Strength 40 is beyond the table and is held to its highest row.
    EXPECT_EQ(
        MovementTable::Lookup(0, 40, 0, 12, MovementTable::HighStrength::kOwnRows).thresholds[10],
        1503);
    // A Strength below the table is held to its lowest row in the same way.
    EXPECT_EQ(MovementTable::Lookup(0, -3, 0, 12).thresholds[11], 5);
}

// The second argument picks the part: 1 for whole pounds, 0 for hundredths. Rounding comes before
// the split, so 12.996 becomes 13.00 and gives 13 and 0; splitting first would leave 12 with 100
// hundredths.
TEST(MovementTable, WeightSplitRoundsToHundredths) {
    EXPECT_EQ(WeightSplit(12.345f, 1), 12);
    EXPECT_EQ(WeightSplit(12.345f, 0), 35);
    EXPECT_EQ(WeightSplit(12.996f, 1), 13);
    EXPECT_EQ(WeightSplit(12.996f, 0), 0);
    EXPECT_EQ(WeightSplit(5, 1), 5);
    EXPECT_EQ(WeightSplit(5, 0), 0);
}
