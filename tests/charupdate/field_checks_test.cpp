/*
 * Checks two layers of input checking on an otherwise valid human character. CheckField judges one
 * typed value as a control is left, and may replace the text or merely warn; Validate goes over
 * the whole character and returns the first problem with the control to focus. Both return an
 * empty result when there is nothing to say. The class warnings are also tied to the minimums in
 * the combination table, so the two cannot drift apart unnoticed.
 */
#include "charupdate/rules/char_data_ids.h"
#include "charupdate/rules/field_checks.h"
#include "platform/core/message_box.h"

#include <gtest/gtest.h>

using namespace charupdate;
using namespace chargen;

namespace {

CAdvancement Valid(const char* cls = "Fighter") {
    CAdvancement a;
    a.m_strRace = "Human";
    a.m_strClass = cls;
    a.m_strAlignment = "True Neutral";
    a.m_nExperience = 10;
    a.m_scores = {12, 12, 12, 12, 12, 12};
    // Equal to the Constitution above, so the recalculation below sees no change and leaves the
    // hit points valid.
    a.m_nPrevConstitution = 12;
    a.m_nHitPoints = 8;
    a.Recalculate();
    return a;
}

// The class list depends on the race text, so the lists have to be built again after a test
// changes the character.
PageLists Lists(const CAdvancement& a) {
    return {RaceList(), ClassListFor(a.m_strRace), AlignmentList()};
}

} // namespace

TEST(FieldChecks, RangesReplaceTheTextAndClassMinimumsWarn) {
    const CAdvancement fighter = Valid("Fighter");
    // 26 is outside the range for any character, so the outcome is an error that puts \"1\" in the
    // control and selects it.
    auto outcome = CheckField(IDC_UPD_STRENGTH, 26, fighter);
    ASSERT_TRUE(outcome);
    EXPECT_STREQ(outcome->text, "Strength must be from 1 to 25.");
    EXPECT_STREQ(outcome->replacement, "1");
    EXPECT_EQ(outcome->focus, IDC_UPD_STRENGTH);
    EXPECT_TRUE(outcome->selectAll);
    EXPECT_EQ(outcome->icon, MB_ICONERROR);
    // 8 is a legal score but below the Fighter's minimum of 9. This is advice: the null
    // replacement leaves the typed value standing, and 9 itself passes without a message.
    outcome = CheckField(IDC_UPD_STRENGTH, 8, fighter);
    ASSERT_TRUE(outcome);
    EXPECT_STREQ(outcome->caption, "Fighter Strength Ability Score Error");
    EXPECT_EQ(outcome->replacement, nullptr);
    EXPECT_EQ(outcome->icon, MB_ICONINFORMATION);
    EXPECT_FALSE(CheckField(IDC_UPD_STRENGTH, 9, fighter));

    // The first class that applies speaks.
    EXPECT_STREQ(CheckField(IDC_UPD_STRENGTH, 11, Valid("Paladin"))->text,
                 "A Paladin's strength should be 12 or above.");
    // With both flags set, 8 is below 9 and 12 and the Fighter's message wins. 11 satisfies the
    // Fighter, so the check moves on to the Paladin.
    CAdvancement both = Valid("Paladin");
    both.m_bFighter = 1;
    EXPECT_STREQ(CheckField(IDC_UPD_STRENGTH, 8, both)->text,
                 "A Fighter's strength should be 9 or above.");
    EXPECT_STREQ(CheckField(IDC_UPD_STRENGTH, 11, both)->text,
                 "A Paladin's strength should be 12 or above.");

    // A null replacement means the typed text stays, as with experience, where 100,000,000 is one
    // past the top. The coin fields fall back to 0, the move and exceptional strength to 1.
    struct Case {
        UINT id;
        long value;
        const char* caption;
        const char* replacement;
    } ranges[] = {
        {IDC_UPD_EXPERIENCE, 100000000, "Experience Points Error", nullptr},
        {IDC_UPD_EXPERIENCE, -1, "Experience Points Error", nullptr},
        {IDC_UPD_COPPER, -1, "Copper Error", "0"},
        {IDC_UPD_PLATINUM, 1000000000, "Platinum Error", "0"},
        {IDC_UPD_BASE_MOVE, 0, "Base Move Error", "1"},
        {IDC_UPD_EXCEPTIONAL, 101, "Exceptional Strength Ability Score Error", "1"},
    };
    for (const Case& c : ranges) {
        const auto o = CheckField(c.id, c.value, fighter);
        ASSERT_TRUE(o) << c.id;
        EXPECT_STREQ(o->caption, c.caption);
        if (c.replacement)
            EXPECT_STREQ(o->replacement, c.replacement);
        else
            EXPECT_EQ(o->replacement, nullptr);
    }
    // Leaving a level field at 0 raises nothing here; the 1-20 range is checked by Validate.
    EXPECT_FALSE(CheckField(IDC_UPD_LEVEL1, 0, fighter));
}

TEST(FieldChecks, TheWarningsReadTheNewCharacterWizardsMinimums) {
    struct Case {
        int code;
        Ability ability;
        int minimum;
    } cases[] = {
        {kFighter, kStrength, 9},     {kPaladin, kStrength, 12},    {kRanger, kStrength, 13},
        {kRanger, kDexterity, 13},    {kThief, kDexterity, 9},      {kBard, kDexterity, 12},
        {kPaladin, kConstitution, 9}, {kRanger, kConstitution, 14}, {kMage, kIntelligence, 9},
        {kBard, kIntelligence, 13},   {kPaladin, kWisdom, 13},      {kRanger, kWisdom, 14},
        {kCleric, kWisdom, 9},        {kDruid, kWisdom, 12},        {kPaladin, kCharisma, 17},
        {kDruid, kCharisma, 15},      {kBard, kCharisma, 15}};
    for (const Case& c : cases)
        EXPECT_EQ(ClassMinimum(c.code, c.ability), c.minimum) << c.code << " " << c.ability;
    // The table must begin with the human single classes in code order, so that a class code also
    // serves as an index to its own row. Inserting a row among them would break this.
    for (int code = 0; code < kClassCount; ++code) {
        EXPECT_EQ(CombinationAt(code).race, kHuman);
        EXPECT_EQ(CombinationAt(code).classCount, 1);
        EXPECT_EQ(CombinationAt(code).classes[0], code);
    }
}

TEST(FieldChecks, ValidateNamesTheFirstProblemAndItsControl) {
    struct Case {
        const char* what;
        void (*spoil)(CAdvancement&);
        const char* text;
        UINT focus;
    } cases[] = {
        {"race empty", [](CAdvancement& a) { a.m_strRace = "  "; }, "Race is required.",
         IDC_UPD_RACE},
        {"race typed", [](CAdvancement& a) { a.m_strRace = "Orc"; },
         "Race is invalid.\n\nPlease select a race from the list.", IDC_UPD_RACE},
        {"class empty", [](CAdvancement& a) { a.m_strClass = ""; }, "Class is required.",
         IDC_UPD_CLASS},
        {"class typed", [](CAdvancement& a) { a.m_strClass = "Fighter/Mage"; },
         "Class is invalid.\n\nPlease select a class from the list.", IDC_UPD_CLASS},
        {"fifth class",
         [](CAdvancement& a) {
             // ParseClass has to run for the overrun to be noticed. The dual-class flag would
             // otherwise excuse a text that is not in the list, so this case shows that a fifth
             // class is refused even then.
             a.m_strClass = "Fighter/Mage/Thief/Cleric/Bard";
             a.ParseClass();
             a.m_bDualClass = 1;
         },
         "Class is invalid.\n\nPlease select a class from the list.", IDC_UPD_CLASS},
        {"level", [](CAdvancement& a) { a.m_levels[0] = 21; }, "The Experience Level must be 1-20.",
         IDC_UPD_LEVEL1},
        {"alignment", [](CAdvancement& a) { a.m_strAlignment = ""; }, "Alignment is required.",
         IDC_UPD_ALIGNMENT},
        {"hit points", [](CAdvancement& a) { a.m_nHitPoints = 0; }, "Hit Points are required.",
         IDC_UPD_HIT_POINTS},
        {"wisdom", [](CAdvancement& a) { a.m_scores[kWisdom] = 0; },
         "A Wisdom Ability Score is required.", IDC_UPD_WISDOM},
        {"gold over", [](CAdvancement& a) { a.m_money[kGold] = 1000000000; },
         "Gold must be from 0 to 999,999,999.", IDC_UPD_GOLD},
        {"copper under", [](CAdvancement& a) { a.m_money[kCopper] = -5; },
         "Copper must be from 0 to 999,999,999.", IDC_UPD_COPPER},
    };
    for (const Case& c : cases) {
        CAdvancement a = Valid();
        // Passing before the change proves that the message comes from the one thing spoiled. Each
        // case starts from a fresh character, so no earlier change carries over.
        ASSERT_FALSE(Validate(a, Lists(a))) << c.what;
        c.spoil(a);
        const auto o = Validate(a, Lists(a));
        ASSERT_TRUE(o) << c.what;
        EXPECT_STREQ(o->text, c.text) << c.what;
        EXPECT_EQ(o->focus, c.focus) << c.what;
        EXPECT_EQ(o->icon, MB_ICONQUESTION);
    }
    // A human dual class whose text is not listed passes.
    CAdvancement dual = Valid();
    // The same text is refused above as \"class typed\"; the flag alone makes the difference,
    // since the human list holds no combinations.
    dual.m_strClass = "Fighter/Mage";
    dual.m_bDualClass = 1;
    EXPECT_FALSE(Validate(dual, Lists(dual)));
}
