// The editor's rules: THAC0, the experience estimate and its advice, size
// texts, frequency choices, display form of stored texts, treasure letters.

#include "monsters/mon_rules.h"

#include <gtest/gtest.h>

using namespace monsters;

// Pins the pure rule functions behind the monster editor with tables of inputs and expected
// results. The experience tests build on each other: ExpectedExperience is the lookup,
// ExperienceModifiers scores special abilities, and ExperienceAdvice compares an entered value
// with the estimate. The remaining tests cover conversions between stored values and what the
// editor shows. No state is shared between tests.
TEST(MonRules, ThacoForHitDice) {
    // From 3 hit dice on, two neighbouring values share a result, 3 and 4 giving 17, until it
    // stays at 5 from 15 up. A bonus matters only in the 1-1 case, which drops to the 20 of the
    // row below; 1+3 still gives 19.
    const int cases[][3] = {
        // hit dice, bonus, THAC0
        {-1, 0, 20}, {0, 0, 20}, {1, -1, 20}, {1, 0, 19}, {1, 3, 19},  {2, 0, 19}, {3, 0, 17},
        {4, 2, 17},  {5, 0, 15}, {6, 0, 15},  {7, 0, 13}, {9, 0, 11},  {11, 0, 9}, {12, 0, 9},
        {13, 0, 7},  {14, 0, 7}, {15, 0, 5},  {16, 0, 5}, {200, 0, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThacoForHitDice(c[0], c[1]), c[2]) << c[0] << "+" << c[1];
}

TEST(MonRules, ExpectedExperience) {
    // A positive bonus selects a higher value, as 9 gives 975 and 9+1 gives 1400, but at 13 even
    // +50 changes nothing. A hit dice of 1-1 counts as less than one die and gives the 7 of row 0.
    const int cases[][3] = {
        // modified hit dice, bonus, expected
        {0, 0, 7},     {1, 0, 15},    {1, 2, 35},     {3, 0, 65},    {9, 0, 975},    {9, 1, 1400},
        {11, 0, 2000}, {13, 0, 3000}, {13, 50, 3000}, {14, 0, 4000}, {20, 0, 10000}, {1, -1, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpectedExperience(c[0], c[1]), c[2]) << c[0] << "+" << c[1];
}

TEST(MonRules, ExperienceModifiers) {
    CExperienceFactors plain;
    plain.armorClass = 5;
    EXPECT_EQ(ExperienceModifiers(plain), 0);

    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*change)(CExperienceFactors&);
        int modifiers;
    };
    const Case cases[] = {
        {"flies", [](CExperienceFactors& f) { f.moveFly = 12; }, 1},
        {"armor class -1", [](CExperienceFactors& f) { f.armorClass = -1; }, 1},
        {"energy drain", [](CExperienceFactors& f) { f.specialFlags[4] = 1; }, 3},
        {"poison", [](CExperienceFactors& f) { f.specialFlags[13] = 1; }, 2},
        {"blood drain", [](CExperienceFactors& f) { f.specialFlags[0] = 1; }, 1},
        {"regeneration", [](CExperienceFactors& f) { f.specialFlags[22] = 1; }, 1},
        {"greatest attacks 2 and 2",
         [](CExperienceFactors& f) {
             // The two greatest counts add up to 4, though neither attack alone has more than 2.
             f.attacks[0].nGreatest = 2;
             f.attacks[1].nGreatest = 2;
         },
         1},
        {"one 2d10 attack",
         [](CExperienceFactors& f) {
             // Two dice of ten sides and no bonus reach at most 20 points of damage.
             f.attacks[3] = {2, 10, 0, 1, 1};
         },
         2},
        {"two strong single attacks count once",
         [](CExperienceFactors& f) {
             // Attacks reaching 20 and 24 points still add 2 together, not 2 each.
             f.attacks[0] = {2, 10, 0, 1, 1};
             f.attacks[1] = {4, 6, 0, 1, 1};
         },
         2},
        {"genius", [](CExperienceFactors& f) { f.intelligence = "17-18  Genius"; }, 1},
        {"genius with other blanks", [](CExperienceFactors& f) { f.intelligence = "17-18 Genius"; },
         0},
        {"magic resistance 1", [](CExperienceFactors& f) { f.magicResistance = 1; }, 1},
        {"magic resistance 50", [](CExperienceFactors& f) { f.magicResistance = 50; }, 1},
        {"magic resistance 51", [](CExperienceFactors& f) { f.magicResistance = 51; }, 2},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh copy of the baseline that scores 0, so the result comes from
        // that one change.
        CExperienceFactors factors = plain;
        c.change(factors);
        EXPECT_EQ(ExperienceModifiers(factors), c.modifiers) << c.what;
    }
}

TEST(MonRules, ExperienceAdviceOutsideAQuarterEitherSide) {
    CExperienceFactors factors;
    factors.armorClass = 5;
    // The estimate for 3 hit dice is 65, and a quarter of it is 16.25. Values from 48.75 to 81.25
    // therefore pass without advice: 49 and 81 are silent, 48 is not.
    EXPECT_FALSE(ExperienceAdvice(3, 0, 49, factors));
    EXPECT_FALSE(ExperienceAdvice(3, 0, 81, factors));
    EXPECT_TRUE(ExperienceAdvice(3, 0, 48, factors));
    auto advice = ExperienceAdvice(3, 0, 100, factors);
    ASSERT_TRUE(advice);
    EXPECT_EQ(*advice, "Based on a Modified Hit Dice value of: 3, the Experience Points for your "
                       "monster should be: 65.\n\nPlease verify that the Experience Points value "
                       "you entered (100) is correct.\n\nSee Table 31 in XWV.");
    advice = ExperienceAdvice(9, 1, 10, factors);
    ASSERT_TRUE(advice);
    // Find returns a position, or a negative number when the text is absent. Only the part that
    // differs from the message above is looked for.
    EXPECT_GE(advice->Find("value of: 9 (+)1, the Experience Points for your monster should "
                           "be: 1400.\n\nPlease verify that the Experience Points value you "
                           "entered (10) is correct."),
              0);
}

TEST(MonRules, SizeTexts) {
    EXPECT_EQ(BuildSizeText({}), "X");
    EXPECT_EQ(BuildSizeText({false, true, true, false, false, false}), "XSM");
    // The boxes stand in the order T, S, M, L, H, G, and the text always starts with X.
    EXPECT_EQ(BuildSizeText({true, true, true, true, true, true}), "XTSMLHG");
    EXPECT_EQ(SizeBoxesOf("L"), (SizeBoxes{false, false, false, true, false, false}));
    // Reading and rebuilding a size is not an exact round trip: "L" comes back as "XL".
    EXPECT_EQ(BuildSizeText(SizeBoxesOf("L")), "XL");
    EXPECT_EQ(SizeBoxesOf("X"), SizeBoxes{});
    // The hyphen is not a range, so M stays clear, and the small g in "long" does not tick G.
    EXPECT_EQ(SizeBoxesOf("S-L (9' long)"), (SizeBoxes{false, true, false, true, false, false}));
}

TEST(MonRules, FrequencyChoices) {
    EXPECT_EQ(FrequencyChoiceOf(4), 0);
    EXPECT_EQ(FrequencyChoiceOf(11), 1);
    EXPECT_EQ(FrequencyChoiceOf(20), 2);
    EXPECT_EQ(FrequencyChoiceOf(65), 3);
    // A stored percentage that is none of the four known ones, zero included, falls to the last
    // choice.
    EXPECT_EQ(FrequencyChoiceOf(30), 4);
    EXPECT_EQ(FrequencyChoiceOf(0), 4);
}

TEST(MonRules, DisplayFormOfStoredLineBreaks) {
    EXPECT_EQ(TextForDisplay("one\xFF\x0Atwo"), "one\r\ntwo");
    // 0xFF and whatever byte follows it become one line break, even a second 0xFF. The literal is
    // split because "b" and "c" are hex digits and would otherwise be read as part of the escape.
    EXPECT_EQ(TextForDisplay("a\xFF\x01"
                             "b\xFF\xFF"
                             "c"),
              "a\r\nb\r\nc");
    EXPECT_EQ(TextForDisplay("already\r\ntyped"), "already\r\ntyped");
    // With no byte after it, 0xFF yields the carriage return alone.
    EXPECT_EQ(TextForDisplay("ends\xFF"), "ends\r");
    EXPECT_EQ(TextForDisplay(""), "");
}

TEST(MonRules, TreasureLettersText) {
    int counts[26] = {};
    EXPECT_EQ(TreasureLettersText(counts), "");
    counts[0] = 2;
    counts[2] = 4;
    counts[25] = 1;
    // Letters with a zero count are left out, and the blank after the last entry is part of the
    // result.
    EXPECT_EQ(TreasureLettersText(counts), "Ax2 Cx4 Zx1 ");
}
