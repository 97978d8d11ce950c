// The climate and terrain chooser, the treasure-letter chooser and the
// editor's small dialogs.

#include "dialogs_fixture.h"

#include "monsters/dialogs/monster_dialog_ids.h"
#include "monsters/dialogs/monster_sub_dialogs.h"
#include "monsters/dialogs/monster_treasure_dlg.h"
#include "monsters/dialogs/picture_popup_dlg.h"
#include "monsters/dialogs/terrain_dlg.h"
#include "monsters/terrain_table.h"

namespace {

using vyx::test::ClickButton;
using vyx::test::IsChecked;
using vyx::test::ModalScript;
using vyx::test::SetText;
using vyx::test::Text;

using ChoosersTest = MonsterDialogsTest;

// Collects the control ids of the terrain boxes, first the ones outside the climate table, then
// the table's cells row by row. A cell whose flag tests false is left out, so it does not enter
// the counts below.
std::vector<int> Boxes() {
    std::vector<int> boxes;
    for (const monsters::ClimateFreeTerrain& terrain : monsters::ClimateFreeTerrains())
        boxes.push_back(terrain.control);
    for (const monsters::TerrainRow& row : monsters::TerrainRows())
        for (const monsters::TerrainCell& cell : row.cells)
            if (cell.flag)
                boxes.push_back(cell.control);
    return boxes;
}

// Counts over Boxes() rather than over the dialog's children, so the figures are right only while
// the terrain tables and the template agree.
int CheckedCount(CDialog& d) {
    int count = 0;
    for (int box : Boxes())
        count += IsChecked(&d, box) ? 1 : 0;
    return count;
}

TEST_F(ChoosersTest, TerrainGroupsCheckTheirBoxesAndOkReadsOnlyTheBoxes) {
    // The figures in the script rest on this total, so a changed table stops the test here and not
    // at some later sum.
    ASSERT_EQ(Boxes().size(), 124u);
    ModalScript script;
    // Scripts are taken in the order they were queued, one for each DoModal: this one serves
    // `dialog`, the next one `cancelled`.
    script.Expect(IDD_TERRAIN, [](CDialog& d) {
        // Two flags that have boxes were set, but the 5 in flag 0 does not show as a check. The 1
        // in flag 129 does.
        EXPECT_EQ(CheckedCount(d), 1);
        EXPECT_TRUE(IsChecked(&d, 2432)) << "flag 129: Sub-Arctic Tundra";
        ClickButton(&d, IDC_TERRAIN_COLD);
        ClickButton(&d, IDC_TERRAIN_WARM);
        EXPECT_EQ(CheckedCount(d), 95);
        ClickButton(&d, IDC_TERRAIN_NONE);
        ClickButton(&d, IDC_TERRAIN_LAND);
        EXPECT_EQ(CheckedCount(d), 76);
        // A group adds to what is already checked: 76 land boxes and 42 more from water make 118,
        // which leaves 6 of the 124.
        ClickButton(&d, IDC_TERRAIN_WATER);
        EXPECT_EQ(CheckedCount(d), 118) << "all but Aerial and the Subterranean row";
        ClickButton(&d, IDC_TERRAIN_ALL);
        EXPECT_EQ(CheckedCount(d), 124);
        // Everything is cleared before OK, so whatever is non-zero afterwards cannot have come
        // from a box.
        ClickButton(&d, IDC_TERRAIN_NONE);
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_TERRAIN, [](CDialog& d) {
        ClickButton(&d, IDC_TERRAIN_ALL);
        ClickButton(&d, IDCANCEL);
    });
    CTerrainDlg dialog;
    dialog.m_nFlags[0] = 5;
    dialog.m_nFlags[129] = 1;
    // No box stands for flag 140, so OK has nothing to read for it and must not reset it with the
    // others.
    dialog.m_nFlags[140] = 7;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nFlags[0], 0);
    EXPECT_EQ(dialog.m_nFlags[129], 0);
    EXPECT_EQ(dialog.m_nFlags[140], 7) << "a flag without a box comes back as it was";

    CTerrainDlg cancelled;
    cancelled.m_nFlags[9] = 1;
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(ChoosersTest, TerrainHelpRegions) {
    CTerrainDlg dialog;
    // The regions are there from construction, so the look-up needs no running dialog. The third
    // point lies in no region and gives 0, meaning no topic.
    EXPECT_EQ(dialog.HelpContextAt(CPoint(60, 20)), 999063);
    EXPECT_EQ(dialog.HelpContextAt(CPoint(650, 40)), 999073);
    EXPECT_EQ(dialog.HelpContextAt(CPoint(400, 10)), 0);
    for (int i = 0; i < 12; ++i)
        dialog.AddHelpRegion(1, 0, 0, 1, 1);
    EXPECT_EQ(dialog.m_nHelpRegions, 20);
}

TEST_F(ChoosersTest, TreasureLettersCountUpAndClear) {
    ModalScript script;
    script.Expect(IDD_MONSTER_TREASURE, [](CDialog& d) {
        // The text lists letters in alphabetical order as letter, x, count and a blank, and skips
        // letters whose count is 0. Index 0 is A and index 25 is Z.
        EXPECT_EQ(Text(&d, IDC_TREASURE_TEXT), "Ax1 Zx3 ");
        for (int i = 0; i < 3; ++i)
            ClickButton(&d, IDC_TREASURE_LETTER_A + 1);
        // A typed letter counts like a click on its button: Q goes from 0 to 1, which is index 16
        // after OK.
        vyx::test::PressKey(&d, 'Q', true);
        EXPECT_EQ(Text(&d, IDC_TREASURE_TEXT), "Ax1 Bx3 Qx1 Zx3 ");
        ClickButton(&d, IDOK);
    });
    // The same dialog object runs again, so this script starts from the counts the first OK
    // stored, and clearing has something to clear.
    script.Expect(IDD_MONSTER_TREASURE, [](CDialog& d) {
        ClickButton(&d, IDC_TREASURE_CLEAR);
        EXPECT_EQ(Text(&d, IDC_TREASURE_TEXT), "");
        ClickButton(&d, IDOK);
    });
    CMonsterTreasureDlg dialog;
    dialog.m_nCounts[0] = 1;
    dialog.m_nCounts[25] = 3;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nCounts[1], 3);
    EXPECT_EQ(dialog.m_nCounts[16], 1);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    for (int count : dialog.m_nCounts)
        EXPECT_EQ(count, 0);
}

TEST_F(ChoosersTest, SubDialogsTakeValuesOnlyOnOk) {
    ModalScript script;
    script.Expect(IDD_SPECIAL_ATTACKS, [](CDialog& d) {
        ClickButton(&d, 2472); // Energy Drain
        ClickButton(&d, IDCANCEL);
    });
    script.Expect(IDD_SPECIAL_ATTACKS, [](CDialog& d) {
        // The dialog fills its boxes from its members on each run, so the check dropped by Cancel
        // must not show up again.
        EXPECT_FALSE(IsChecked(&d, 2472));
        ClickButton(&d, 2472);
        ClickButton(&d, IDOK);
    });
    CSpecialAttacksDlg attacks;
    attacks.DoModal();
    EXPECT_EQ(attacks.m_nFlags[4], 0);
    attacks.DoModal();
    EXPECT_EQ(attacks.m_nFlags[4], 1);

    ScriptedMessageBoxes boxes;
    // One message is expected for two presses of OK: 1001 is refused and leaves the dialog open,
    // while 1000 is the highest value accepted.
    boxes.Expect("Please enter an integer between 0 and 1000.");
    script.Expect(IDD_MONSTER_MOVEMENT, [](CDialog& d) {
        // The field after the land one is the flying speed, as m_nFly shows below.
        SetText(&d, IDC_MOVE_LAND + 1, "1001");
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        SetText(&d, IDC_MOVE_LAND + 1, "1000");
        SetText(&d, IDC_MOVE_CLASS, "F");
        ClickButton(&d, IDOK);
    });
    CMonsterMovementDlg movement;
    EXPECT_EQ(movement.DoModal(), IDOK);
    EXPECT_EQ(movement.m_nFly, 1000);
    EXPECT_EQ(movement.m_strClass, "F");

    script.Expect(IDD_MONSTER_TEXT, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Ecology");
        SetText(&d, IDC_MONSTER_FIELD, "One\r\nTwo");
        ClickButton(&d, IDOK);
    });
    CMonsterTextDlg text("Old", "Ecology");
    text.DoModal();
    // The line break must come back as the same CR LF pair that went in.
    EXPECT_EQ(text.GetText(), "One\r\nTwo");
}

TEST_F(ChoosersTest, ThePicturePopupClosesOnItsTimerOrAClickAndABadFileIsAMessageAlone) {
    // Time stands still unless the script advances it, so the popup's closing can be checked to
    // the last tick without waiting.
    vyx::test::FakeTimers timers;
    const CString bad = Install() + "\\Bitmaps\\notes.bmp";
    // The file exists but does not begin with a bitmap's "BM", so it fails when decoded and not
    // when opened. It must give the same message as the missing file.
    WriteBytes(bad,
               {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '.', '.', '.', '!', '!'});
    ScriptedMessageBoxes boxes;
    boxes.Expect("Unable to load bitmap file: " + Install() + "\\Bitmaps\\missing.bmp");
    boxes.Expect("Unable to load bitmap file: " + bad);
    ModalScript script;
    // Without a picture the message is all: no empty window is shown.
    for (int i = 0; i < 2; ++i)
        script.Expect(IDD_PICTURE_POPUP, [](CDialog& d) {
            // The popup has already ended when the script gets to see it. DoModal still returns
            // IDOK, so a caller cannot tell this case by the result and has HasPicture for that.
            EXPECT_TRUE(d.HasEnded());
            EXPECT_FALSE(d.IsWindowVisible());
        });
    script.Expect(IDD_PICTURE_POPUP, [&timers](CDialog& d) {
        // The limit is 5500: still open at 5499, closed one tick later.
        timers.Advance(5499);
        EXPECT_FALSE(d.HasEnded());
        timers.Advance(1);
        EXPECT_TRUE(d.HasEnded());
    });
    script.Expect(IDD_PICTURE_POPUP, [](CDialog& d) {
        vyx::test::Click(&d);
        EXPECT_TRUE(d.HasEnded());
    });
    script.Expect(IDD_PICTURE_POPUP, [](CDialog& d) { vyx::test::PressKey(&d, VK_SPACE); });
    CPicturePopupDlg missing(Install() + "\\Bitmaps\\missing.bmp");
    EXPECT_FALSE(missing.HasPicture());
    EXPECT_EQ(missing.DoModal(), IDOK);
    CPicturePopupDlg notAPicture(bad);
    EXPECT_FALSE(notAPicture.HasPicture());
    notAPicture.DoModal();
    // Three runs with a real picture use up the three remaining scripts in turn: the timer, the
    // click and the space key. Each way of closing returns IDOK.
    for (int i = 0; i < 3; ++i) {
        CPicturePopupDlg head(Install() + "\\Bitmaps\\Head.bmp");
        EXPECT_TRUE(head.HasPicture());
        EXPECT_EQ(head.DoModal(), IDOK);
    }
    EXPECT_TRUE(script.Problems().empty());
}

} // namespace
