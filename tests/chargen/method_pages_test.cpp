// The pages of the ability-score methods 2 to 7 in the new-character sheet,
// offscreen, with scripted dice and dragged chips.

#include "sheet_fixture.h"
#include "tests/platform_ui/radio_faces.h"

#include "platform/testing/scripted_random.h"
#include <gtest/gtest.h>

using namespace chargen;

namespace {

// Drags the control `chip` of `page` and lets it go over `target` (null: nowhere).
DROPEFFECT DragChip(CMyPage& page, int chip, CWnd* target) {
    // Stays at none if the press starts no drag, so a caller can tell that from an accepted drop.
    DROPEFFECT answered = DROPEFFECT_NONE;
    // The driver plays the mouse during the drag: it moves over the target, notes the effect
    // offered there, and drops. It must be installed before the press, which is what starts the
    // drag.
    auto previous = vyx::SetDragDriver([&](vyx::DragSession& drag) {
        answered = drag.MoveTo(target, CPoint(2, 2));
        drag.Drop();
    });
    vyx::test::Press(page.GetDlgItem(chip), CPoint(2, 2));
    // The driver refers to this function's locals, so it must not stay installed after the return.
    vyx::SetDragDriver(previous);
    return answered;
}

DROPEFFECT DragTo(CMyPage& page, int chip, int slot) {
    return DragChip(page, chip, page.GetDlgItem(slot));
}

// The ability slots in score order, from Strength to Charisma. The pages of methods 3 to 6 use the
// same ids, so one table serves them all.
const int kSlots[6] = {1026, 1133, 1034, 1056, 1111, 1100};

// Runs the method pages inside the whole sheet, so that Next, Back and the handing over of scores
// are tested together with the dice and the chips.
class MethodPagesTest : public SheetTest {
protected:
    // Page 0 with method `method` (1 to 7), then Next.
    void ChooseMethod(CPSheet& sheet, int method) {
        // The stored choice counts from zero, so method 3 is 2. The sheet must be on page 0 here,
        // and tests that choose a second time go Back first.
        m_methods.m_nMethod = method - 1;
        sheet.OnNext();
    }
};

} // namespace

TEST_F(MethodPagesTest, Method3ChipsFillTheAbilitiesAndNextHandsThemOn) {
    MakeSheet(true);
    Run([&](CPSheet& sheet) {
        // Rolls 1 to 6: (1 2 3) (4 4 4) (6 6 6) (2 2 2) (5 5 5) (1 1 1).
        vyx::ScriptRandom(Faces({1, 2, 3, 4, 4, 4, 6, 6, 6, 2, 2, 2, 5, 5, 5, 1, 1, 1}));
        // The page rolls when it is shown, so the dice have to be scripted before this step.
        ChooseMethod(sheet, 3);
        ASSERT_EQ(sheet.m_nCurPage, 3);
        EXPECT_FALSE(sheet.IsNextEnabled());
        // This chip carries the third roll, 6 + 6 + 6. The die picture checked next is the second
        // die of the first roll.
        EXPECT_EQ(vyx::test::Text(&m_method3, 1031), "18");
        EXPECT_EQ(m_method3.DiePicture(1).m_nFace, 2);

        EXPECT_EQ(DragTo(m_method3, 1031, 1026), DROPEFFECT_COPY);
        EXPECT_EQ(m_method3.m_nStrength, 18);
        EXPECT_FALSE(vyx::test::IsVisible(&m_method3, 1031));
        // A chip on a filled slot sends the other back.
        DragTo(m_method3, 1097, 1026);
        EXPECT_EQ(m_method3.m_nStrength, 15);
        EXPECT_TRUE(vyx::test::IsVisible(&m_method3, 1031));
        // Strength still holds chip 1097 with its 15. The first drop puts the 18 there and frees
        // 1097, which the fifth drop then places on Wisdom.
        const int order[6] = {1031, 1053, 1130, 1020, 1097, 1108};
        for (int a = 0; a < 6; ++a)
            DragTo(m_method3, order[a], kSlots[a]);
        EXPECT_TRUE(sheet.IsNextEnabled());

        sheet.OnNext();
        EXPECT_EQ(sheet.m_nCurPage, kPageCombination);
        // The chips' totals in slot order. Arriving with six scores does not enable Next on the
        // combination page.
        EXPECT_EQ(m_combinations.RolledScores(), (Scores{18, 6, 12, 6, 15, 3}));
        EXPECT_FALSE(sheet.IsNextEnabled());
        sheet.OnCancelButton();
    });
}

TEST_F(MethodPagesTest, Method3RollAndResetReturnTheChipsAndBackReturnsToThePlacements) {
    MakeSheet(true);
    Run([&](CPSheet& sheet) {
        ChooseMethod(sheet, 3);
        // These dice are not scripted, so the total is noted and compared instead of being known
        // beforehand.
        const int total = m_method3.m_totals[0];
        DragTo(m_method3, 1020, 1026);
        m_method3.OnReset();
        EXPECT_EQ(m_method3.m_nStrength, 0);
        EXPECT_TRUE(vyx::test::IsVisible(&m_method3, 1020));
        EXPECT_EQ(m_method3.m_totals[0], total) << "Reset keeps the dice";

        DragTo(m_method3, 1020, 1026);
        // Only the first two rolls are scripted, as 6 + 6 + 5 = 17 and 1 + 1 + 1 = 3, so only the
        // first two totals are checked after the click.
        vyx::ScriptRandom(Faces({6, 6, 5, 1, 1, 1}));
        vyx::test::ClickButton(&m_method3, IDC_METH3_ROLL);
        EXPECT_EQ(m_method3.m_totals[0], 17);
        EXPECT_EQ(m_method3.m_totals[1], 3);
        EXPECT_EQ(m_method3.m_nStrength, 0);
        EXPECT_TRUE(vyx::test::IsVisible(&m_method3, 1020));
        EXPECT_FALSE(sheet.IsNextEnabled());

        for (int a = 0; a < 6; ++a)
            DragTo(m_method3, CPPMeth3::kChipIds[a], kSlots[a]);
        // Next and Back must bring back the same placements and dice: showing the page again this
        // way is not a new roll. The first die is still the scripted 6.
        const Scores placed = m_method3.CurrentScores();
        sheet.OnNext();
        sheet.OnBack();
        EXPECT_EQ(sheet.m_nCurPage, 3);
        EXPECT_TRUE(sheet.IsNextEnabled());
        EXPECT_EQ(m_method3.CurrentScores(), placed);
        EXPECT_EQ(m_method3.DiePicture(0).m_nFace, 6) << "the same dice shown again";
        EXPECT_EQ(m_method3.DiePicture(0).GetSafeHwnd() ? 1 : 0, 1);
        CRect die;
        m_method3.DiePicture(0).GetWindowRect(&die);
        EXPECT_EQ(die.Size(), CSize(36, 40)) << "a die picture has a die face's size";
        sheet.OnCancelButton();
    });
}

TEST_F(MethodPagesTest, ChosenAgainMethodPagesThreeToFiveStartEmptyAndSixKeepsItsDice) {
    MakeSheet(true);
    Run([&](CPSheet& sheet) {
        struct Case {
            int method;
            CAbilityMethodPage* page;
            int chip;
        };
        // Each pass starts and ends on page 0, so the next method can be chosen straight away.
        for (const Case& c :
             {Case{3, &m_method3, 1020}, Case{4, &m_method4, 1019}, Case{5, &m_method5, 1020}}) {
            ChooseMethod(sheet, c.method);
            DragTo(*c.page, c.chip, 1026);
            // Makes sure that the drop took effect, as the zero checked after choosing the method
            // again would otherwise prove nothing.
            EXPECT_NE(c.page->CurrentScores()[kStrength], 0) << c.method;
            sheet.OnBack();
            ChooseMethod(sheet, c.method);
            EXPECT_EQ(c.page->CurrentScores()[kStrength], 0) << c.method;
            EXPECT_TRUE(vyx::test::IsVisible(c.page, c.chip)) << c.method;
            EXPECT_FALSE(sheet.IsNextEnabled()) << c.method;
            sheet.OnBack();
        }

        // Method 6: the placed dice stay where they were; Next waits for a drop.
        vyx::ScriptRandom(Faces({1, 1, 1, 1, 1, 1, 2}));
        ChooseMethod(sheet, 6);
        // Each ability starts at 8 and takes a die of 1, making 9. The seventh die, a 2, then
        // raises Strength to 11.
        for (int i = 0; i < 6; ++i)
            DragTo(m_method6, CPPMeth6::kDiceChipIds[i], kSlots[i]);
        DragTo(m_method6, 1019, 1026);
        EXPECT_TRUE(sheet.IsNextEnabled());
        sheet.OnBack();
        ChooseMethod(sheet, 6);
        EXPECT_EQ(m_method6.CurrentScores(), (Scores{11, 9, 9, 9, 9, 9}));
        // No die is left in the column, yet Next stays off until something is dropped.
        EXPECT_FALSE(sheet.IsNextEnabled());
        // Chip 1022 is Strength's second die slot, holding the 2. Moving it gives Strength 9 and
        // Dexterity 11, and the drop turns Next on.
        DragTo(m_method6, 1022, 1133);
        EXPECT_EQ(m_method6.CurrentScores(), (Scores{9, 11, 9, 9, 9, 9}));
        EXPECT_TRUE(sheet.IsNextEnabled());
        sheet.OnCancelButton();
    });
}

TEST_F(MethodPagesTest, Method2KeepsTheHigherTotalUnlessThePlayerPicksTheOther) {
    MakeSheet(true);
    Run([&](CPSheet& sheet) {
        // Row 1: 12 and 12; row 2: 3 and 18; rows 3 to 6: 9 and 6.
        std::vector<int> faces{4, 4, 4, 2, 5, 5, 1, 1, 1, 6, 6, 6};
        // Fills the other four rows with 9 against 6, so the first total wins in each of them.
        for (int row = 2; row < 6; ++row)
            faces.insert(faces.end(), {3, 3, 3, 2, 2, 2});
        std::vector<int> values;
        // The random source wants values one below the faces.
        for (int face : faces)
            values.push_back(face - 1);
        vyx::ScriptRandom(values);
        ChooseMethod(sheet, 2);
        ASSERT_EQ(sheet.m_nCurPage, 2);
        // One total a row: the tie of 12s gives 12, 18 beats 3, and the rest keep 9.
        EXPECT_EQ(m_method2.m_scores, (Scores{12, 18, 9, 9, 9, 9}));
        EXPECT_EQ(m_method2.Selector(0, false).m_selected, 1) << "equal totals: the first";
        EXPECT_EQ(m_method2.Selector(1, true).m_selected, 1);
        ExpectRadioFacesFit(m_method2,
                            {&m_method2.Selector(0, false), &m_method2.Selector(0, true)});
        EXPECT_EQ(m_method2.ScoreDisplay(1).m_value, 18);
        EXPECT_EQ(m_method2.DiePicture(0).m_nFace, 4);
        EXPECT_TRUE(sheet.IsNextEnabled());

        // Picks the lower total of row 2. Dexterity falls from 18 to 3, and the other selector of
        // the pair must go out.
        vyx::test::Click(&m_method2.Selector(1, false));
        EXPECT_EQ(m_method2.m_scores[kDexterity], 3);
        EXPECT_EQ(m_method2.Selector(1, true).m_selected, 0);
        sheet.OnNext();
        EXPECT_EQ(sheet.m_nCurPage, kPageCombination);
        EXPECT_EQ(m_combinations.RolledScores(), (Scores{12, 3, 9, 9, 9, 9}));

        sheet.OnBack();
        EXPECT_EQ(sheet.m_nCurPage, 2);
        EXPECT_TRUE(sheet.IsNextEnabled());
        // The player's pick of 3 went on to the combination page but does not survive Back,
        // because showing the page chooses again from the same dice.
        EXPECT_EQ(m_method2.m_scores[kDexterity], 18) << "a later show rechooses the higher";
        EXPECT_EQ(m_method2.Selector(1, true).m_selected, 1);
        EXPECT_EQ(m_method2.Selector(1, false).m_selected, 0);

        // Chosen again from page 0, the page keeps its dice.
        sheet.OnBack();
        ChooseMethod(sheet, 2);
        EXPECT_EQ(m_method2.m_scores, (Scores{12, 18, 9, 9, 9, 9}));
        // Totals are stored two a row, so index 3 is the second total of row 2. The 18 shows that
        // no new dice were rolled.
        EXPECT_EQ(m_method2.m_totals[3], 18);
        sheet.OnCancelButton();
    });
}

TEST_F(MethodPagesTest, Method4OrdersTheTotalsAndNeedsSixChipsPlaced) {
    MakeSheet(true);
    Run([&](CPSheet& sheet) {
        ChooseMethod(sheet, 4);
        ASSERT_EQ(sheet.m_nCurPage, 4);
        // Starts above any total of three dice, so the first place passes. The dice are not
        // scripted here, so the test checks order and sums instead of fixed numbers.
        int previous = 99;
        for (int place = 0; place < kMethod4Totals; ++place) {
            const int t = ReadingOrderIndex(place);
            const int total = m_method4.m_totals[t].total;
            EXPECT_LE(total, previous);
            previous = total;
            EXPECT_EQ(vyx::test::Text(&m_method4, CPPMeth4::kChipIds[t]),
                      CString(std::to_string(total).c_str()));
            // The three pictures beside a chip add up to it.
            const int row = t % kMethod4Rows, right = t / kMethod4Rows;
            // The index runs down the left column and then the right one: with six rows, index 7
            // is the right chip of the second row.
            int sum = 0;
            for (int d = 0; d < 3; ++d)
                sum += m_method4.DiePicture(row, right != 0, d).m_nValue;
            EXPECT_EQ(sum, total);
        }
        // Indexes 6 to 10 are the first five chips of the right column; index 11 below is the
        // sixth.
        for (int a = 0; a < 5; ++a)
            DragTo(m_method4, CPPMeth4::kChipIds[6 + a], kSlots[a]);
        EXPECT_FALSE(sheet.IsNextEnabled()) << "five placed";
        DragTo(m_method4, CPPMeth4::kChipIds[11], kSlots[5]);
        EXPECT_TRUE(sheet.IsNextEnabled()) << "six placed";
        // Strength already holds chip 6. Chip 0 takes its place, so six slots stay filled and Next
        // stays on.
        DragTo(m_method4, CPPMeth4::kChipIds[0], kSlots[0]);
        EXPECT_TRUE(sheet.IsNextEnabled()) << "a seventh sends one back";
        EXPECT_EQ(m_method4.m_nStrength, m_method4.m_totals[0].total);

        const Scores placed = m_method4.CurrentScores();
        sheet.OnNext();
        EXPECT_EQ(m_combinations.RolledScores(), placed);
        sheet.OnBack();
        EXPECT_TRUE(sheet.IsNextEnabled());
        // Unlike Back, a new roll empties the slots and shows all twelve chips again, which turns
        // Next off.
        vyx::test::ClickButton(&m_method4, IDC_METH4_ROLL);
        EXPECT_FALSE(sheet.IsNextEnabled());
        EXPECT_EQ(m_method4.m_nStrength, 0);
        for (int id : CPPMeth4::kChipIds)
            EXPECT_TRUE(vyx::test::IsVisible(&m_method4, id));
        sheet.OnCancelButton();
    });
}

TEST_F(MethodPagesTest, Method5MarksTheDroppedDieAndKeepsItOnEveryShow) {
    MakeSheet(true);
    Run([&](CPSheet& sheet) {
        std::vector<int> faces{2, 5, 2, 6, 3, 3, 3, 3};
        // Six abilities with four dice each make 24. The four abilities filled up here roll 4 4 4
        // 4 and score 12 after one die is dropped.
        faces.resize(24, 4);
        std::vector<int> values;
        for (int face : faces)
            values.push_back(face - 1);
        vyx::ScriptRandom(values);
        ChooseMethod(sheet, 5);
        ASSERT_EQ(sheet.m_nCurPage, 5);
        EXPECT_EQ(vyx::test::Text(&m_method5, 1020), "13");
        EXPECT_EQ(vyx::test::Text(&m_method5, 1130), "9");
        EXPECT_EQ(vyx::test::Text(&m_method5, 1031), "12");
        // A dropped die shows its face plus 6, which sets it apart from a kept one: the dropped 2
        // is 8, and the dropped 3 in the next row is 9.
        EXPECT_EQ(m_method5.DieButton(0, 2).m_nFace, 2 + 6) << "die 3 is dropped";
        EXPECT_EQ(m_method5.DieButton(0, 0).m_nFace, 2);
        EXPECT_EQ(m_method5.DieButton(1, 3).m_nFace, 3 + 6) << "of equals, die 4";

        for (int a = 0; a < 6; ++a)
            DragTo(m_method5, CPPMeth5::kChipIds[a], kSlots[a]);
        EXPECT_TRUE(sheet.IsNextEnabled());
        sheet.OnNext();
        EXPECT_EQ(m_combinations.RolledScores(), (Scores{13, 9, 12, 12, 12, 12}));
        sheet.OnBack();
        // The mark must be on the same die after Next and Back, even where several dice are
        // equally low.
        EXPECT_EQ(m_method5.DieButton(0, 2).m_nFace, 8) << "the same die marked again";
        EXPECT_EQ(m_method5.DieButton(1, 3).m_nFace, 9);
        sheet.OnCancelButton();
    });
}

TEST_F(MethodPagesTest, Method6SharesSevenDiceUpToEighteen) {
    MakeSheet(true);
    Run([&](CPSheet& sheet) {
        vyx::ScriptRandom(Faces({6, 4, 3, 2, 1, 5, 6}));
        ChooseMethod(sheet, 6);
        ASSERT_EQ(sheet.m_nCurPage, 6);
        // With no dice placed, every ability stands at 8.
        EXPECT_EQ(m_method6.CurrentScores(), (Scores{8, 8, 8, 8, 8, 8}));
        EXPECT_FALSE(vyx::test::IsVisible(&m_method6, 1021)) << "die slots start hidden";

        // The first die brings Strength to 8 + 6 = 14 and the second to 18. The third, a 3, would
        // make 21, so it is refused and its chip stays in the column.
        DragTo(m_method6, 1013, 1026);
        DragTo(m_method6, 1014, 1026);
        EXPECT_EQ(m_method6.m_nStrength, 18) << "exactly 18 is accepted";
        DragTo(m_method6, 1015, 1026);
        EXPECT_EQ(m_method6.m_nStrength, 18) << "19 or more is refused";
        EXPECT_TRUE(vyx::test::IsVisible(&m_method6, 1015));
        EXPECT_EQ(vyx::test::Text(&m_method6, 1022), "4");

        // The 6 moves from Strength's first die slot to Dexterity.
        DragTo(m_method6, 1021, 1133);
        // Strength falls from 18 to 12 and Dexterity rises from 8 to 14. The emptied slot is
        // hidden, and the 6 appears in Dexterity's first slot.
        EXPECT_EQ(m_method6.m_nStrength, 12);
        EXPECT_EQ(m_method6.m_nDexterity, 14);
        EXPECT_FALSE(vyx::test::IsVisible(&m_method6, 1021));
        EXPECT_EQ(vyx::test::Text(&m_method6, 1068), "6");

        // Constitution gets the 3, Intelligence the 2, Wisdom the 1 and Charisma the 5. The second
        // 6 is still in the column, so Next stays off.
        DragTo(m_method6, 1015, 1034);
        DragTo(m_method6, 1016, 1056);
        DragTo(m_method6, 1017, 1111);
        DragTo(m_method6, 1018, 1100);
        EXPECT_FALSE(sheet.IsNextEnabled());
        // Strength holds only the 4 in its second slot, so this 6 goes into the empty first slot
        // and makes 18 again.
        DragTo(m_method6, 1019, 1026);
        EXPECT_EQ(vyx::test::Text(&m_method6, 1021), "6") << "the gap is filled first";
        EXPECT_TRUE(sheet.IsNextEnabled()) << "the dice column is empty";

        sheet.OnNext();
        EXPECT_EQ(m_combinations.RolledScores(), (Scores{18, 14, 11, 10, 9, 13}));
        sheet.OnBack();
        EXPECT_EQ(sheet.m_nCurPage, 6);
        EXPECT_TRUE(sheet.IsNextEnabled());
        EXPECT_EQ(m_method6.CurrentScores(), (Scores{18, 14, 11, 10, 9, 13}));

        // Reset after Next and Back brings the seven dice back, not zeros.
        vyx::test::ClickButton(&m_method6, IDC_METH6_RESET);
        EXPECT_EQ(m_method6.CurrentScores(), (Scores{8, 8, 8, 8, 8, 8}));
        const char* dice[7] = {"6", "4", "3", "2", "1", "5", "6"};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(vyx::test::Text(&m_method6, CPPMeth6::kDiceChipIds[i]), dice[i]) << i;
            EXPECT_TRUE(vyx::test::IsVisible(&m_method6, CPPMeth6::kDiceChipIds[i]));
        }
        // Dexterity's die slot is hidden again, as its die is back in the column.
        EXPECT_FALSE(vyx::test::IsVisible(&m_method6, 1068));
        EXPECT_FALSE(sheet.IsNextEnabled());
        sheet.OnCancelButton();
    });
}

TEST_F(MethodPagesTest, Method7RollsOnEveryPickAndHandsTheCombinationToTheNamePage) {
    MakeSheet(true);
    Run([&](CPSheet& sheet) {
        ChooseMethod(sheet, 7);
        ASSERT_EQ(sheet.m_nCurPage, kPageMethod7);
        EXPECT_FALSE(sheet.IsNextEnabled());
        // Roll Dice repeats the roll for the chosen combination, so it is disabled until there is
        // one.
        EXPECT_FALSE(m_comp.RollDiceButton().IsWindowEnabled());

        // A full roll takes 36 values, six for each of six abilities. They are scripted before the
        // click because picking a combination rolls at once.
        vyx::ScriptRandom(std::vector<int>(36, 0));
        vyx::test::Click(&m_comp.CombinationButton(56)); // Elf Mage, every die a 1
        EXPECT_EQ(m_comp.m_scores, (Scores{3, 7, 7, 9, 3, 8}));
        EXPECT_EQ(m_comp.ScoreDisplay(kIntelligence).m_value, 9);
        EXPECT_TRUE(sheet.IsNextEnabled());
        EXPECT_TRUE(m_comp.RollDiceButton().IsWindowEnabled());

        std::vector<int> sixes(36, 5);
        // One more value, used after the 36 ability dice: a Gnome Fighter with Strength 18 rolls
        // for exceptional Strength, and 41 gives 42.
        sixes.push_back(41);
        vyx::ScriptRandom(sixes);
        vyx::test::Click(&m_comp.CombinationButton(38)); // Gnome Fighter
        EXPECT_EQ(m_comp.m_scores, (Scores{18, 18, 18, 19, 17, 18}));
        EXPECT_EQ(m_comp.m_nExceptional, 42);
        EXPECT_EQ(m_comp.ExceptionalDisplay().m_value, 42);

        vyx::ScriptRandom(std::vector<int>(36, 5));
        vyx::test::ClickButton(&m_comp, IDC_COMP_ROLL_DICE);
        EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u) << "Roll Dice rolls for the same pick";
        EXPECT_EQ(m_comp.m_scores[kIntelligence], 19);
        // The script holds only the 36 ability dice, so the exceptional roll is not a known number
        // and can only be checked to be above zero.
        EXPECT_GT(m_comp.m_nExceptional, 0);
        vyx::ScriptRandom(std::vector<int>(36, 5));
        vyx::test::Click(&m_comp.CombinationButton(7)); // Human Mage with 18
        EXPECT_EQ(m_comp.m_scores[kStrength], 18);
        EXPECT_EQ(m_comp.m_nExceptional, 0) << "a non-warrior never shows it";
        // With no exceptional Strength the display holds 9999 and not the 0 of the member.
        EXPECT_EQ(m_comp.ExceptionalDisplay().m_value, 9999);

        sheet.OnNext();
        // Race and class are already settled by the pick, so Next goes to the name page without
        // passing the combination page.
        EXPECT_EQ(sheet.m_nCurPage, kPageName);
        EXPECT_EQ(m_name.GetRace(), "Human");
        EXPECT_EQ(m_name.GetClassName(), "Mage");
        EXPECT_EQ(m_name.GetStrength(), 18);
        EXPECT_EQ(m_name.GetExceptionalStrength(), 0);
        sheet.OnBack();
        EXPECT_EQ(sheet.m_nCurPage, kPageMethod7);
        EXPECT_TRUE(sheet.IsNextEnabled());
        // Going Back keeps the pick, so Next is on without another click.
        EXPECT_EQ(m_comp.m_nChosen, 7);
        sheet.OnCancelButton();
    });
}

TEST_F(MethodPagesTest, EveryMethodIsOfferedAndEachPageOpensItsHelpTopics) {
    MakeSheet(true);
    Run([&](CPSheet& sheet) {
        for (int m = 0; m < CPPOne::kMethods; ++m)
            EXPECT_TRUE(m_methods.m_available.test(static_cast<std::size_t>(m))) << m;
        struct Case {
            int method;
            CMyPage* page;
            CPoint point;
            int topic;
        };
        // Each point lies in an area of its page that has a help topic, and the last number is the
        // topic a right click there must request.
        for (const Case& c :
             {Case{2, &m_method2, {600, 100}, 1404}, Case{3, &m_method3, {400, 150}, 1405},
              Case{4, &m_method4, {50, 200}, 1427}, Case{5, &m_method5, {380, 420}, 1409},
              Case{6, &m_method6, {700, 450}, 1221}, Case{7, &m_comp, {400, 460}, 5004}}) {
            ChooseMethod(sheet, c.method);
            // Forgets earlier requests, so that the count of one and the first entry below belong
            // to this click.
            m_help->requests.clear();
            vyx::test::RightClick(c.page, c.point);
            ASSERT_EQ(m_help->requests.size(), 1u) << c.method;
            EXPECT_EQ(m_help->requests[0].data, static_cast<DWORD_PTR>(c.topic)) << c.method;
            // Returns to page 0, where the next method is chosen.
            sheet.OnBack();
        }
        sheet.OnCancelButton();
    });
}
