// The Treasure dialog driven as a user drives it: letters with and without
// "Accumulate Rolls", the limits, Clear, the picture buttons, help regions,
// rolls by monster, and the encounter generator's windowless letter counts.

#include "platform/testing/test_folders.h"
#include "platform/ui/qt_text.h"
#include "treasure_fixture.h"

#include "monsters/dialogs/monster_dialog_ids.h"
#include "monsters/dialogs/monsters_dlg.h"
#include "treasure/engine/magic_item_line.h"
#include "treasure/treasure_dlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

using vyx::test::ClickButton;
using vyx::test::ModalScript;

// The letter buttons have consecutive ids from IDC_TYPE_A, so 'C' clicks IDC_TYPE_A + 2. Pass
// capitals only.
void Press(CDialog& d, char letter) {
    ClickButton(&d, static_cast<int>(IDC_TYPE_A) + (letter - 'A'));
}

// Runs the dialog with `act` on its open window.
void RunTreasure(const std::function<void(CTreasureDlg&)>& act) {
    ModalScript script;
    // The handler is queued first because DoModal does not return until the dialog closes, so
    // `act` has to run from inside it.
    script.Expect(IDD_TREASURE, [&](CDialog& d) {
        act(static_cast<CTreasureDlg&>(d));
        // An `act` may close the dialog itself; otherwise OK ends it so that DoModal can return. A
        // failed ASSERT inside `act` leaves only that lambda, so this step still runs.
        if (!d.HasEnded())
            ClickButton(&d, IDOK);
    });
    CTreasureDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(script.Problems().empty());
}

using TreasureDlgTest = TreasureWindowsTest;

} // namespace

TEST_F(TreasureDlgTest, SingleRollsReplaceAndAccumulatedRollsAddUp) {
    RunTreasure([](CTreasureDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Treasure");
        EXPECT_EQ(d.m_tableList.GetCount(), 22);
        EXPECT_EQ(d.m_helpRegions.GetCount(), 18);
        // The first seed whose hoard of type A fills every list; its picture
        // joins the build's pictures.
        for (unsigned seed = 1; seed < 200; ++seed) {
            // A fixed seed makes the rolls repeatable, so the search settles on the same hoard in
            // each run.
            std::srand(seed);
            Press(d, 'A');
            if (d.m_artList.GetCount() && d.m_gemList.GetCount() && d.m_magicList.GetCount() &&
                d.m_engine.m_copperTotal)
                break;
        }
        // However many seeds were tried, the count is 1: without accumulation each press replaces
        // the hoard before it.
        EXPECT_EQ(vyx::test::Text(&d, IDC_LETTER_SUMMARY), "Ax1 ");
        ASSERT_GT(d.m_magicList.GetCount(), 0);
        const auto pictures =
            std::filesystem::path(vyx::testing::BuildFolder()) / "snaps" / "treasure";
        std::filesystem::create_directories(pictures);
        vyx::test::Grab(&d).save(ToolkitFileName(vyx::ProgramPath(pictures / "treasure.png")));
        Press(d, 'Q');
        Press(d, 'Q');
        EXPECT_EQ(vyx::test::Text(&d, IDC_LETTER_SUMMARY), "Qx1 ");
        // Control 2011 shows the copper, as the comparison with m_copper below confirms. Its 0
        // shows that nothing of the A hoard is left after the Q rolls.
        EXPECT_EQ(vyx::test::Text(&d, 2011), "0");
        EXPECT_EQ(d.m_gemList.GetCount(), d.m_engine.m_trea.m_gems.GetSize());
        // Letter counts are indexed from 0 for A, so Q is 16.
        EXPECT_EQ(d.m_engine.m_trea.m_letterCounts[16], 1);

        ClickButton(&d, IDC_ACCUMULATE_ROLLS);
        // Clearing after the box is ticked empties what the single rolls left, so the accumulation
        // below starts from nothing.
        ClickButton(&d, IDC_HOARD_CLEAR);
        EXPECT_EQ(d.m_gemList.GetCount(), 0);
        EXPECT_EQ(vyx::test::Text(&d, IDC_LETTER_SUMMARY), "");
        for (char letter : {'A', 'B', 'B'})
            Press(d, letter);
        // Letters are listed in alphabetical order with their counts, each entry followed by a
        // space, the last one too.
        EXPECT_EQ(vyx::test::Text(&d, IDC_LETTER_SUMMARY), "Ax1 Bx2 ");
        const CTrea& trea = d.m_engine.m_trea;
        EXPECT_EQ(vyx::test::Text(&d, 2011), IntToText(trea.m_copper));
        EXPECT_EQ(vyx::test::Text(&d, 1353), IntToText(trea.m_magicXP));
        EXPECT_EQ(d.m_magicList.GetCount(), trea.m_magicItems.GetSize());
        for (int i = 0; i < d.m_magicList.GetCount(); ++i) {
            CString line;
            d.m_magicList.GetText(i, line);
            EXPECT_EQ(line, trea.m_magicItems[i]) << "the magic list keeps the order of rolling";
            // Each line carries its value as item data. Line i, m_magicItems[i] and
            // m_magicValues[i] must describe the same item, so this list can't be sorted on its
            // own.
            EXPECT_EQ(static_cast<int>(d.m_magicList.GetItemData(i)),
                      TextToInt(trea.m_magicValues[i]));
        }
        // The art list sorts as text: "1200" before "300".
        for (int i = 1; i < d.m_artList.GetCount(); ++i) {
            CString before, after;
            d.m_artList.GetText(i - 1, before);
            d.m_artList.GetText(i, after);
            // Equal neighbours pass, since two art objects may have the same value.
            EXPECT_LE(before.Compare(after), 0) << before.str() << " " << after.str();
        }
    });
}

// The table list, its row buttons and the two inert buttons stand right of
// the picture, outside the window: Tab and Shift+Tab never stop on them.
TEST_F(TreasureDlgTest, TheKeyboardPassesByTheControlsOutsideTheWindow) {
    RunTreasure([](CTreasureDlg& d) {
        CRect window;
        d.GetWindowRect(&window);
        ASSERT_NE(d.GetDlgItem(IDC_TABLE_LIST), nullptr);
        CRect list;
        d.GetDlgItem(IDC_TABLE_LIST)->GetWindowRect(&list);
        // Both rectangles come from GetWindowRect and so share one coordinate system. Without this
        // precondition the loop below could pass while proving nothing about controls outside the
        // window.
        ASSERT_GE(list.left, window.right) << "the table list lies outside the window";
        d.GetSafeHwnd()->activateWindow();
        for (bool forwards : {true, false}) {
            // Each direction starts from the same button, so the two rounds can be compared.
            d.GetDlgItem(IDC_ADD_CUSTOM_ITEM)->SetFocus();
            std::set<int> reached;
            for (int press = 0; press < 80; ++press) {
                vyx::test::PressKey(&d, VK_TAB, false, !forwards);
                CWnd* focus = CWnd::GetFocus();
                ASSERT_NE(focus, nullptr);
                CRect at;
                focus->GetWindowRect(&at);
                EXPECT_LT(at.left, window.right) << focus->GetDlgCtrlID();
                // Focus is recorded only after a key press, so finding the starting button in the
                // set later means that Tab came all the way round to it.
                reached.insert(focus->GetDlgCtrlID());
            }
            // Round the whole window: the letters, the lists and the buttons.
            EXPECT_TRUE(reached.count(static_cast<int>(IDC_TYPE_A) + 25));
            EXPECT_TRUE(reached.count(static_cast<int>(IDC_MAGIC_LIST)));
            EXPECT_TRUE(reached.count(static_cast<int>(IDC_ADD_CUSTOM_ITEM)));
        }
    });
}

TEST_F(TreasureDlgTest, TheHundredAndFirstRollOfAGroupIsRefusedUntilClear) {
    RunTreasure([](CTreasureDlg& d) {
        ClickButton(&d, IDC_ACCUMULATE_ROLLS);
        // The presses alternate, 50 of A and 50 of I, so the limit of 100 is reached only if both
        // letters count towards one group.
        for (int i = 0; i < 100; ++i)
            Press(d, i % 2 ? 'I' : 'A');
        // What is shown now is kept to prove below that a refused roll changes nothing.
        const CString summary = vyx::test::Text(&d, IDC_LETTER_SUMMARY);
        const int magicLines = d.m_magicList.GetCount();
        {
            ScriptedMessageBoxes boxes;
            boxes.Expect(CTreasureEngine::kLimitsMessage);
            Press(d, 'C');
            ClickButton(&d, IDC_ACCUMULATE_ROLLS); // off: a single roll is refused too
            // The second message is queued just before the second refused press, since each
            // refusal shows its own box.
            boxes.Expect(CTreasureEngine::kLimitsMessage);
            Press(d, 'A');
        }
        // With the box off an accepted roll would have replaced the hoard, so the unchanged
        // summary shows that the refusal comes before anything is cleared.
        EXPECT_EQ(vyx::test::Text(&d, IDC_LETTER_SUMMARY), summary);
        EXPECT_EQ(d.m_magicList.GetCount(), magicLines);
        Press(d, 'J'); // another group
        // Accumulation is off by now, so the accepted J replaces the hundred rolls instead of
        // joining them.
        EXPECT_EQ(vyx::test::Text(&d, IDC_LETTER_SUMMARY), "Jx1 ");
        ClickButton(&d, IDC_HOARD_CLEAR);
        Press(d, 'A');
        EXPECT_EQ(vyx::test::Text(&d, IDC_LETTER_SUMMARY), "Ax1 ");
    });
}

TEST_F(TreasureDlgTest, RollsByMonsterAccumulateWhatTheBrowserCounted) {
    // The browser in treasure-pick mode; its counters are what it gathered
    // (its own tests pick monsters), whichever button closes it.
    auto browse = [](std::array<int, 26> counts) {
        // The counts are captured by value because the handler runs later, inside DoModal, when
        // the argument of `browse` no longer exists.
        return [counts](CDialog& d) {
            auto& browser = static_cast<CMonstersDlg&>(d);
            EXPECT_EQ(browser.m_bPickTreasure, 1);
            std::copy(counts.begin(), counts.end(), browser.m_nTreasure);
            // Closing with IDCANCEL shows that the counts are taken whatever the browser's result
            // is.
            d.EndDialog(IDCANCEL);
        };
    };
    // All 26 counts start at zero; index 2 is C and index 3 is D, giving two rolls of C and one of
    // D.
    std::array<int, 26> picked{};
    picked[2] = 2;
    picked[3] = 1;
    ModalScript script;
    script.Expect(IDD_TREASURE, [](CDialog& d) {
        Press(d, 'Z');
        ClickButton(&d, IDC_HOARD_BY_MONSTER); // nobody picked: no roll, the box ticked
        EXPECT_TRUE(vyx::test::IsChecked(&d, IDC_ACCUMULATE_ROLLS));
        EXPECT_EQ(vyx::test::Text(&d, IDC_LETTER_SUMMARY), "Zx1 ");
        ClickButton(&d, IDC_HOARD_BY_MONSTER);
        // The first visit ticked the box, so the earlier Z stays and the picked letters are added
        // to it.
        EXPECT_EQ(vyx::test::Text(&d, IDC_LETTER_SUMMARY), "Cx2 Dx1 Zx1 ");
        auto& treasure = static_cast<CTreasureDlg&>(d);
        EXPECT_EQ(treasure.m_engine.m_trea.m_letterCounts[2], 2);
        EXPECT_EQ(treasure.m_magicList.GetCount(), treasure.m_engine.m_trea.m_magicItems.GetSize());
        ClickButton(&d, IDOK);
    });
    // The browsers open in the order queued here: the first returns no letters, the second the
    // picked ones.
    script.Expect(IDD_MONSTERS, browse({}));
    script.Expect(IDD_MONSTERS, browse(picked));
    CTreasureDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(script.Problems().empty());
    // Nothing pending means that both clicks on the button really opened a browser.
    EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(TreasureDlgTest, RightClicksOpenTheFirstRegionThatHoldsThePoint) {
    auto help = std::make_shared<vyx::test::RecordedHelp>();
    auto previous = vyx::SetHelp(help);
    RunTreasure([](CTreasureDlg& d) {
        vyx::test::RightClick(&d, CPoint(40, 20));   // platinum total
        vyx::test::RightClick(&d, CPoint(700, 120)); // Clear's gem
        vyx::test::RightClick(&d, CPoint(790, 540)); // nothing
    });
    // The previous help is put back before the assertions, because a failing ASSERT leaves the
    // test at once and would skip it.
    vyx::SetHelp(previous);
    // Three clicks but two requests: the point outside the regions asks for nothing.
    ASSERT_EQ(help->requests.size(), 2u);
    EXPECT_EQ(help->requests[0].data, 999011u);
    EXPECT_EQ(help->requests[1].data, 999023u);
}

TEST_F(TreasureDlgTest, TheEncounterGeneratorsLetterCountsNeedNoWindow) {
    CTreasureDlg dialog;
    dialog.m_engine.m_runCounts[2] = 3;
    dialog.RollLetterCounts();
    // The dialog object is used without DoModal, so rolling must not touch controls or create the
    // window.
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    // Three rolls of C, each adding itself to the count it started from.
    EXPECT_EQ(dialog.m_engine.m_letterSummary, "Cx6 ");
    EXPECT_EQ(dialog.m_engine.m_trea.m_copper, dialog.m_engine.m_copperTotal);
    EXPECT_EQ(dialog.m_engine.m_trea.m_letterCounts[2], 0) << "not set on this path";
}
