/*
 * Tests the combination page, the name page and a dialog that answers with a count from a stack.
 * Random draws are scripted ahead of the call that uses them, and a scripted value counts from
 * zero: 54 gives percentile 55, and 9 on a d10 gives 10. The first three tests drive the page
 * objects directly, handing over scores and combinations themselves; the last two use the
 * SheetTest fixture and work through controls.
 */
#include "sheet_fixture.h"

#include "chargen/manage_multiples_dialog.h"
#include "platform/testing/scripted_random.h"

#include <gtest/gtest.h>

using namespace chargen;

namespace {

std::vector<CString> Texts(std::initializer_list<const char*> texts) {
    return {texts.begin(), texts.end()};
}

// A name page given combination `k` with these scores, its defaults rolled from `dice`.
void Roll(CPPChar2& page, int k, const Scores& scores, int exceptional,
          std::vector<int> dice = {}) {
    // Hands the page the combination's data, then scripts the dice just before RollDefaults, so
    // that the first value goes to the first draw made there. ReceiveCombination has to come
    // first, since the defaults depend on race and class.
    const Combination& c = CombinationAt(k);
    page.ReceiveCombination(scores, exceptional, RaceAt(c.race).name, c.classText, c.race,
                            c.classCount, c.classes, k, c.picture);
    vyx::ScriptRandom(std::move(dice));
    page.RollDefaults();
}

} // namespace

TEST(CombinationPage, EighteenStrengthShowsOnePercentileInEveryEighteenColumn) {
    TestApp();
    CPPChar1 page;
    page.SetRolledScores({18, 12, 12, 12, 12, 12});
    vyx::ScriptRandom({54}); // percentile 55
    page.ComputeAllowedCombos();
    EXPECT_EQ(page.m_nPercentile, 55);
    // Halfling is left out of the loop: its Strength comes to 17, below 18, so it gets no
    // percentile.
    for (int race : {kHuman, kHalfElf, kGnome, kElf, kDwarf})
        EXPECT_EQ(page.m_raceExceptional[race], 55) << race;
    EXPECT_EQ(page.RaceScores(kHalfling)[kStrength], 17);
    EXPECT_EQ(page.m_raceExceptional[kHalfling], 0);

    // A warrior keeps the percentile, a non-warrior hands on 0, a warrior again restores it.
    page.PickCombination(0);
    EXPECT_EQ(page.m_nExceptional, 55);
    page.PickCombination(3);
    EXPECT_EQ(page.m_nExceptional, 0);
    page.PickCombination(48); // Halfling Fighter: the name page discards it
    EXPECT_EQ(page.m_nExceptional, 55);
    EXPECT_EQ(page.m_chosenScores[kStrength], 17);
    EXPECT_EQ(page.m_strRace, "Halfling");

    // No combination accepts these scores, and computing again also drops the earlier pick,
    // leaving -1.
    page.SetRolledScores({3, 3, 3, 3, 3, 3});
    page.ComputeAllowedCombos();
    for (int k = 0; k < kCombinationCount; ++k)
        EXPECT_FALSE(page.IsCombinationShown(k)) << k;
    EXPECT_EQ(page.m_nChosen, -1);
}

TEST(NamePage, AlignmentsFollowTheClasses) {
    TestApp();
    CPPChar2 page;
    const Scores scores{17, 17, 17, 17, 17, 17};
    const std::vector<CString> all =
        Texts({"Lawful Good", "Lawful Neutral", "Lawful Evil", "Neutral Good", "True Neutral",
               "Neutral Evil", "Chaotic Good", "Chaotic Neutral", "Chaotic Evil"});
    struct Case {
        int k;
        std::vector<CString> alignments;
    };
    // One page object serves every case, so a Roll must replace the list left by the case before.
    // The order of the lists matters too, since the first allowed alignment becomes the default.
    // Case 29 is the full list without its first entry, Lawful Good.
    for (const Case& c :
         {Case{1, Texts({"Lawful Good"})}, Case{3, all}, Case{4, Texts({"True Neutral"})},
          Case{28, Texts({"True Neutral"})}, Case{36, Texts({"True Neutral"})},
          Case{31, Texts({"Lawful Good", "Neutral Good", "Chaotic Good"})},
          Case{29, std::vector<CString>(all.begin() + 1, all.end())},
          Case{6, Texts({"Lawful Neutral", "Neutral Good", "True Neutral", "Neutral Evil",
                         "Chaotic Neutral"})},
          Case{30, all}}) {
        Roll(page, c.k, scores, 0);
        EXPECT_EQ(page.AllowedAlignments(), c.alignments) << CombinationAt(c.k).classText;
        EXPECT_EQ(page.GetAlignment(), c.alignments.front());
        EXPECT_EQ(page.GetGender(), "Male");
    }
}

TEST(NamePage, DefaultsFromTheRules) {
    TestApp();
    CPPChar2 page;
    // Halfling Fighter handed exceptional Strength 55 keeps none.
    Roll(page, 48, {17, 12, 12, 12, 12, 12}, 55);
    EXPECT_EQ(page.GetExceptionalStrength(), 0);
    EXPECT_EQ(page.GetBaseMove(), 6);
    // A Human Fighter with 18/00: THAC0 17, damage +6.
    Roll(page, 0, {18, 19, 12, 12, 12, 12}, 100);
    EXPECT_EQ(page.GetMeleeThac0(), 17);
    EXPECT_EQ(page.GetStrengthDamageBonus(), 6);
    EXPECT_EQ(page.GetAdjustedArmorClass(), 6);
    EXPECT_EQ(page.GetMissileThac0(), 17);
    // Name (d48), hit dice d10 + d4 + d6, age 5d6, height d10, weight 3d10, gold 5d4.
    Roll(page, 62, {12, 12, 12, 12, 12, 12}, 0,
         {6, 9, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The values 9, 3 and 5 roll 10, 4 and 6, and 20 / 3 rounds down to 6 hit points. The zeros
    // roll ones: age 100 + 5, height 55 + 1, weight 90 + 3, and five ones times 10 make 50 gold.
    EXPECT_EQ(page.GetName(), CPPChar2::DefaultName(6));
    EXPECT_EQ(page.GetClassCount(), 3);
    EXPECT_EQ(page.GetHitPoints(), (10 + 4 + 6) / 3);
    EXPECT_EQ(page.GetAge(), 105);
    EXPECT_EQ(page.GetHeight(), 56);
    EXPECT_EQ(page.GetWeight(), 93);
    EXPECT_EQ(page.GetStartingGold(), 50);
    EXPECT_EQ(page.Ranger(), (RangerSkills{}));
}

TEST_F(SheetTest, ANewGenderRollsHeightAndWeightAgainAndBackKeepsTheLists) {
    Run([&](CPSheet& sheet) {
        WalkToNamePage(sheet, Faces({6, 6, 6, 4, 4, 4, 4, 5, 5, 4, 4, 4, 5, 5, 6, 5, 6, 6}), 1);
        auto* gender = dynamic_cast<CComboBox*>(m_name.GetDlgItem(IDC_CHAR2_GENDER));
        ASSERT_NE(gender, nullptr);
        // SetCurSel sends no notification of its own, so the lambda sends the CBN_SELCHANGE
        // message that a user's choice would cause.
        auto choose = [&](int index) {
            gender->SetCurSel(index);
            m_name.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CHAR2_GENDER, CBN_SELCHANGE), 0);
        };
        const int age = m_name.GetAge();
        // Eight ones: two dice for the height, 59 + 2, and six for the weight, 100 + 6. The check
        // that none is left over fixes the number of draws at eight.
        vyx::ScriptRandom({0, 0, 0, 0, 0, 0, 0, 0});
        choose(1);
        EXPECT_EQ(m_name.GetGender(), "Female");
        EXPECT_EQ(m_name.GetHeight(), 59 + 2);
        EXPECT_EQ(m_name.GetWeight(), 100 + 6);
        EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u);
        vyx::ScriptRandom({9});
        choose(1);
        EXPECT_EQ(vyx::ScriptedRandomLeft(), 1u) << "the same gender rolls nothing";
        vyx::ScriptRandom({});
        EXPECT_EQ(m_name.GetAge(), age);
        // Back and forward: the sheet keeps the selections while the page is hidden.
        sheet.OnBack();
        EXPECT_EQ(sheet.GetGenderSelection(), 1);
        sheet.OnCancelButton();
    });
}

TEST_F(SheetTest, ManageMultiplesAnswersWithinTheStack) {
    struct Case {
        const char* typed;
        int answer;
    };
    // A count above the stack is cut down to it, 40 to 12, and a negative one becomes 0. DoModal
    // gives the count itself and not a button id, so a typed 0 and Cancel look the same to the
    // caller.
    for (const Case& c : {Case{"5", 5}, Case{"40", 12}, Case{"-3", 0}, Case{"0", 0}}) {
        CManageMultiplesDlg dialog(nullptr);
        dialog.m_strPrompt = "You have 12 Arrows";
        dialog.m_nCount = 12;
        vyx::test::ModalScript script;
        script.Expect(IDD_MANAGE_MULTIPLES, [&](CDialog& d) {
            EXPECT_EQ(vyx::test::Text(&d, IDC_MULTIPLES_PROMPT), "You have 12 Arrows");
            EXPECT_EQ(vyx::test::Text(&d, IDC_MULTIPLES_COUNT), "12");
            vyx::test::SetText(&d, IDC_MULTIPLES_COUNT, c.typed);
            vyx::test::ClickButton(&d, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), c.answer) << c.typed;
    }
    // Not a number: refused, the dialog stays open; Cancel answers 0.
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("integer");
    CManageMultiplesDlg dialog(nullptr);
    dialog.m_nCount = 12;
    vyx::test::ModalScript script;
    script.Expect(IDD_MANAGE_MULTIPLES, [&](CDialog& d) {
        vyx::test::SetText(&d, IDC_MULTIPLES_COUNT, "x");
        vyx::test::ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        vyx::test::ClickButton(&d, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(boxes.Pending(), 0u);
}
