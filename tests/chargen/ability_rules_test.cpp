/*
 * Checks the ability-score rules of methods 4, 5 and 7 without any page. Methods 7's rolls draw
 * from a scripted random source: each test loads the values first, calls the rule, then may ask
 * how many are left to learn whether the rule rolled. The script is shared state that stays loaded
 * between calls. The method 4 and 5 rules get their dice as arguments and need no script.
 */
#include "chargen/rules/ability_rules.h"
#include "platform/testing/scripted_random.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace chargen;

namespace {

// The rand() values that make every die of method 7's twelve rolls per
// ability show `face`.
std::vector<int> AllDice(int face) {
    // A scripted value is one below the face it gives, so face 6 is stored as 5. Six values an
    // ability make two rolls of three dice.
    return std::vector<int>(kAbilityCount * 6, face - 1);
}

} // namespace

TEST(Method7Rules, ScoresMeetTheMinimumsAndCapsAroundTheRacialAdjustment) {
    struct Case {
        const char* what;
        int k;
        int face;
        // In the order Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma. The
        // highest Dwarf shows 19 for Constitution (18 + 1) and 16 for Charisma (17 - 1).
        Scores expected;
    };
    const Case cases[] = {
        // Elf Mage: Dexterity +1, the Constitution -1 skipped at its minimum 7.
        {"Elf Mage, lowest", 56, 1, {3, 7, 7, 9, 3, 8}},
        {"Elf Mage, highest", 56, 6, {18, 19, 17, 18, 18, 18}},
        // Dwarf: Dexterity and Charisma held to 17 before the adjustment.
        {"Dwarf Fighter, highest", 63, 6, {18, 17, 19, 18, 18, 16}},
        {"Dwarf Fighter, lowest", 63, 1, {9, 3, 12, 3, 3, 3}},
        {"Halfling Fighter, highest", 48, 6, {17, 19, 18, 18, 17, 18}},
        {"Gnome Fighter, highest", 38, 6, {18, 18, 18, 19, 17, 18}},
        {"Human Paladin, lowest", 1, 1, {12, 3, 9, 3, 13, 17}},
    };
    for (const Case& c : cases) {
        vyx::ScriptRandom(AllDice(c.face));
        EXPECT_EQ(RollScoresFor(c.k), c.expected) << c.what;
        EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u) << c.what;
    }
}

TEST(Method7Rules, EachScoreIsTheBetterOfTwoRolls) {
    // Strength: 1 1 1 then 4 4 4; Dexterity: 5 5 5 then 2 2 2; the rest ones.
    std::vector<int> dice{0, 0, 0, 3, 3, 3, 4, 4, 4, 1, 1, 1};
    // The better roll comes second for Strength (3, then 12) and first for Dexterity (15, then 6),
    // so taking a fixed one of the two would fail.
    dice.resize(kAbilityCount * 6, 0);
    vyx::ScriptRandom(dice);
    const Scores scores = RollScoresFor(0); // Human Fighter: Strength at least 9
    EXPECT_EQ(scores[kStrength], 12);
    EXPECT_EQ(scores[kDexterity], 15);
    EXPECT_EQ(scores[kWisdom], 3);
}

TEST(Method7Rules, OnlyAWarriorWithEighteenGetsExceptionalStrength) {
    vyx::ScriptRandom({41});
    EXPECT_EQ(ExceptionalStrengthFor(38, 18), 42) << "Gnome Fighter";
    vyx::ScriptRandom({99});
    EXPECT_EQ(ExceptionalStrengthFor(63, 18), 100) << "Dwarf Fighter";
    // This one value stays loaded through the three calls below. The count of 1 after them proves
    // that none of them drew it.
    vyx::ScriptRandom({41});
    EXPECT_EQ(ExceptionalStrengthFor(48, 17), 0) << "a Halfling Fighter's 17 after the adjustment";
    EXPECT_EQ(ExceptionalStrengthFor(7, 18), 0) << "Human Mage";
    EXPECT_EQ(ExceptionalStrengthFor(0, 19), 0);
    EXPECT_EQ(vyx::ScriptedRandomLeft(), 1u) << "no roll without exceptional Strength";
    // Empties the script so that the unused 41 cannot feed a later test.
    vyx::ScriptRandom({});
}

TEST(Method4Rules, TotalsReadFromTheHighestDownAndKeepTheirDice) {
    const int rolled[kMethod4Totals] = {9, 14, 9, 3, 18, 11, 9, 12, 7, 14, 16, 9};
    Method4Totals totals;
    for (int i = 0; i < kMethod4Totals; ++i) {
        // The dice tell the totals apart: the first die is the total's scan position.
        const int scan = i < kMethod4Rows ? 2 * i : 2 * (i - kMethod4Rows) + 1;
        totals[i].total = rolled[i];
        // The three entries add up to the total but are labels, not faces: the total 3 at index 3
        // gets 6, -3 and 0.
        totals[i].dice = {scan, rolled[i] - scan, 0};
    }
    SortTotals(totals);

    int previousTotal = 99, previousScan = 99;
    for (int place = 0; place < kMethod4Totals; ++place) {
        const DiceTotal& t = totals[ReadingOrderIndex(place)];
        EXPECT_LE(t.total, previousTotal) << place;
        if (t.total == previousTotal) {
            EXPECT_LT(t.dice[0], previousScan) << "equal totals: the later scanned reads first";
        }
        EXPECT_EQ(std::accumulate(t.dice.begin(), t.dice.end(), 0), t.total) << place;
        previousTotal = t.total;
        previousScan = t.dice[0];
    }
    EXPECT_EQ(totals[6].total, 18) << "the highest on the right chip of row 1";
    EXPECT_EQ(totals[5].total, 3) << "the lowest on the left chip of row 6";
    EXPECT_EQ(ReadingOrderIndex(5), 11);
    EXPECT_EQ(ReadingOrderIndex(6), 0);
}

TEST(Method5Rules, TheLastOfTheLowestDiceIsDropped) {
    struct Case {
        std::array<int, 4> dice;
        int dropped;
        int value;
    };
    for (const Case& c : {Case{{2, 5, 2, 6}, 2, 13}, Case{{3, 3, 3, 3}, 3, 9},
                          Case{{1, 6, 6, 6}, 0, 18}, Case{{6, 1, 1, 6}, 2, 13}}) {
        EXPECT_EQ(DroppedDie(c.dice), c.dropped);
        EXPECT_EQ(KeptSum(c.dice), c.value);
    }
}
