// The 2-20 table commands and dialogs (407, 412, 425) driven as a user
// drives them: a new table filled at random and rolled (the row blinks on
// the driven timer), its file byte by byte, a name already used refused,
// a rename moving the table to a new file, and the two filters.

#include "encounters_fixture.h"

#include "encounters/enc_table_dlg.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/enc_table.h"
#include "encounters/filter_dlgs.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "records/record_store.h"
#include "tests/records/bytes.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLineEdit>

namespace {

using vyx::test::ClickButton;
using vyx::test::FakeTimers;
using vyx::test::IsChecked;
using vyx::test::IsEnabled;
using vyx::test::IsVisible;
using vyx::test::ModalScript;
using vyx::test::SetText;
using vyx::test::Text;

// Each test queues one action per expected dialog in a ModalScript and then calls DoModal; the
// action plays the user and closes its dialog. A click that opens another dialog returns only
// after that inner dialog's action has run, so a generator action can check its list straight
// after the click. Message boxes are queued the same way in ScriptedMessageBoxes, and a Pending
// count of zero shows that the queued ones did appear. Tests that store tables then look at the
// encounter table store, because the dialogs' results end up there.
class TableDlgTest : public EncounterWindowsTest {};

// Names, fills and rolls a new table, then OK.
ModalScript::Action FillAndRoll(const char* name, FakeTimers& timers) {
    // The action runs later, inside DoModal, and holds the name as a bare pointer and the timers
    // by reference, so both must outlive the script.
    return [name, &timers](CDialog& dialog) {
        auto& d = static_cast<CEncTableDlg&>(dialog);
        EXPECT_EQ(d.GetWindowText(), "2-20 Monster Encounter Table");
        SetText(&d, IDC_TABLE_NAME, name);
        // The kill-focus notification is sent by hand, so the dialog handles leaving the name
        // field before the fill starts.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TABLE_NAME, EN_KILLFOCUS), 0);
        ClickButton(&d, IDC_TABLE_FILL);
        for (int row = 2; row <= 20; ++row)
            EXPECT_FALSE(Text(&d, static_cast<int>(TableRowEditId(row))).IsEmpty()) << row;
        ClickButton(&d, IDC_TABLE_ROLL);
        const int rolled = d.m_nRolledRow;
        // The row number builds the control ids below, so a value under 2 ends the action here.
        // ASSERT leaves only this lambda, not the whole test.
        ASSERT_GE(rolled, 2);
        EXPECT_TRUE(IsChecked(&d, static_cast<int>(TableRowCheckId(rolled))));
        // Time moves only through Advance. After 100 the rolled row is hidden, after 200 it shows
        // again, and after 1000 in total the blink has stopped and its timer is gone.
        timers.Advance(100);
        EXPECT_FALSE(IsVisible(&d, static_cast<int>(TableRowEditId(rolled))));
        ClickButton(&d, IDC_TABLE_ROLL); // ignored while blinking
        EXPECT_EQ(d.m_nRolledRow, rolled);
        timers.Advance(100);
        EXPECT_TRUE(IsVisible(&d, static_cast<int>(TableRowEditId(rolled))));
        timers.Advance(800);
        EXPECT_FALSE(d.Blink().Running());
        EXPECT_FALSE(timers.IsRunning(&d, kBlinkTimer));
        SavePicture(&d, "table.png");
        ClickButton(&d, IDOK);
    };
}

} // namespace

TEST_F(TableDlgTest, ANewTableIsFilledRolledAndStoredWithItsFilters) {
    FakeTimers timers;
    ModalScript script;
    GeneratorWithDouble generator;
    // Both expectations are queued before DoModal, because the table dialog opens from inside this
    // action, during the click on the new table button.
    script.Expect(IDD_ENC_GENERATOR, [&](CDialog&) {
        ClickButton(&generator, IDC_ENC_NEW_TABLE);
        EXPECT_EQ(generator.m_listTables.GetCount(), 1);
        generator.EndDialog(IDOK);
    });
    script.Expect(IDD_ENC_TABLE, FillAndRoll("Zz Table", timers));
    generator.DoModal();
    EXPECT_EQ(script.Pending(), 0u);
    CFileList store(CFileList::kEncounterTables);
    const CString path = store.FindByName("Zz Table");
    ASSERT_FALSE(path.IsEmpty());
    CEncTbl table;
    ASSERT_TRUE(table.OnOpenDocument(path));
    // The fill is random, so the row texts come from the table just read back, while the layout is
    // spelled out by hand: the name, 19 rows from 2 to 20, an empty string, then 3 + 150 = 153
    // integers, which is 612 bytes.
    Bytes expected;
    expected.str("Zz Table");
    for (int row = 2; row <= 20; ++row) {
        EXPECT_FALSE(table.GetRoll(row).IsEmpty());
        expected.str(table.GetRoll(row).str());
    }
    expected.str("").i32(0).i32(0).i32(100);
    for (int i = 0; i < 150; ++i)
        expected.i32(1);
    EXPECT_EQ(ReadBytes(path), expected.data);
}

TEST_F(TableDlgTest, ANameAnotherTableHoldsIsRefusedAndTheDialogReopensWithItsValues) {
    {
        // The block ends the life of this store and table before the generator opens. AddRecord
        // returns the new file's path, and an empty path means that nothing was stored.
        CFileList store(CFileList::kEncounterTables);
        CEncTbl table;
        table.SetName("Moor");
        ASSERT_FALSE(records::AddRecord(table, "Moor", store).IsEmpty());
    }
    ModalScript script;
    ScriptedMessageBoxes boxes;
    boxes.Expect(CEncGeneratorDlg::kDuplicateTable);
    GeneratorWithDouble generator;
    script.Expect(IDD_ENC_GENERATOR, [&](CDialog&) {
        ClickButton(&generator, IDC_ENC_NEW_TABLE);
        generator.EndDialog(IDOK);
    });
    // What the user sees: the client area, the picture under the rows, and
    // whether the last row and OK lie inside.
    struct Seen {
        CRect client;
        QColor picture;
        bool lastRowAndOkInside = false;
    };
    std::vector<Seen> seen;
    auto look = [&](CDialog& d) {
        Seen now;
        d.GetClientRect(&now.client);
        now.picture = vyx::test::Grab(&d).pixelColor(60, 300);
        // Starts true and is only ever and-ed, so one control outside the client area is enough to
        // make it false.
        now.lastRowAndOkInside = true;
        for (int id : {static_cast<int>(TableRowEditId(20)), IDOK, IDCANCEL}) {
            CRect control;
            d.GetDlgItem(id)->GetWindowRect(&control);
            d.ScreenToClient(&control);
            // The right and bottom edges of a rectangle lie just outside it, so the last pixel is
            // tested: a control whose right edge is 400 still fits a client area 400 wide, since
            // 399 is inside.
            now.lastRowAndOkInside &=
                now.client.PtInRect(CPoint(control.right - 1, control.bottom - 1));
        }
        seen.push_back(now);
    };
    script.Expect(IDD_ENC_TABLE, [&](CDialog& d) {
        look(d);
        // The typed name differs from the stored "Moor" in letter case and a trailing space, and
        // still counts as the same name.
        SetText(&d, IDC_TABLE_NAME, "moor ");
        ClickButton(&d, IDOK);
    });
    // A second expectation for the same template: after the refusal the dialog opens anew with the
    // text as typed, space included, and Cancel ends the attempt.
    script.Expect(IDD_ENC_TABLE, [&](CDialog& d) {
        look(d);
        EXPECT_EQ(Text(&d, IDC_TABLE_NAME), "moor ");
        ClickButton(&d, IDCANCEL);
    });
    generator.DoModal();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
    // Stops the test before seen[0] and seen[1] are read if the dialog did not open exactly twice.
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& shown : seen)
        EXPECT_TRUE(shown.lastRowAndOkInside);
    EXPECT_EQ(seen[1].client, seen[0].client) << "the picture's size again";
    EXPECT_EQ(seen[1].picture, seen[0].picture) << "the picture painted again";
    EXPECT_EQ(StoreNames(CFileList::kEncounterTables), std::vector<CString>{"Moor"});
}

TEST_F(TableDlgTest, ARenamedTableMovesToANewFile) {
    CString oldPath;
    {
        CFileList store(CFileList::kEncounterTables);
        CEncTbl table;
        table.SetName("Moor");
        table.SetRoll(7, "Ghoul");
        oldPath = records::AddRecord(table, "Moor", store);
        ASSERT_FALSE(oldPath.IsEmpty());
    }
    // Moves the fixture's clock on, so the rename does not fall on the same time as the creation
    // of the table.
    m_now += 1;
    ModalScript script;
    GeneratorWithDouble generator;
    script.Expect(IDD_ENC_GENERATOR, [&](CDialog&) {
        generator.m_listTables.SetCurSel(0);
        // SetCurSel does not notify the parent, so the selection change is sent by hand, as a real
        // click on the line would do.
        generator.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ENC_TABLES, LBN_SELCHANGE), 0);
        ClickButton(&generator, IDC_ENC_OPEN_TABLE);
        CString line;
        generator.m_listTables.GetText(0, line);
        EXPECT_EQ(line, "High Moor");
        // The renamed line stays the one selected, its commands at hand.
        EXPECT_EQ(generator.m_listTables.GetCurSel(), 0);
        for (UINT id : {IDC_ENC_OPEN_TABLE, IDC_ENC_DELETE_TABLE, IDC_ENC_PRINT_TABLE})
            EXPECT_TRUE(IsEnabled(&generator, static_cast<int>(id))) << id;
        generator.EndDialog(IDOK);
    });
    script.Expect(IDD_ENC_TABLE, [](CDialog& d) {
        EXPECT_EQ(Text(&d, static_cast<int>(TableRowEditId(7))), "Ghoul");
        SetText(&d, IDC_TABLE_NAME, "High Moor");
        ClickButton(&d, IDOK);
    });
    generator.DoModal();
    // The old file must be gone and the store must list just the new name, which tells a move from
    // a copy.
    EXPECT_FALSE(vyx::FileExists(oldPath));
    EXPECT_EQ(StoreNames(CFileList::kEncounterTables), std::vector<CString>{"High Moor"});
}

TEST_F(TableDlgTest, RowsPickFromTheirRarityAndTheUseButtonNeedsACheckedRow) {
    ModalScript script;
    ScriptedMessageBoxes boxes;
    // The boxes are listed in the order of the refused clicks on the use button: no row checked,
    // then no name, then a name with letters outside the accepted set. The fourth click succeeds.
    boxes.Expect(CEncTableDlg::kNoMonster);
    boxes.Expect(CEncTableDlg::kNoName);
    boxes.Expect("Please enter only Western European letters and signs.");
    script.Expect(IDD_ENC_TABLE, [](CDialog& dialog) {
        auto& d = static_cast<CEncTableDlg&>(dialog);
        for (UINT id : encounters::kTableListIds)
            EXPECT_FALSE(IsVisible(&d, static_cast<int>(id)));
        ClickButton(&d, IDC_TABLE_USE_MONSTER); // nothing checked
        // Checking row 4 brings up the list for very rare or rare monsters; before that, all the
        // lists are hidden. A line picked there goes into the edit field of row 4.
        ClickButton(&d, static_cast<int>(TableRowCheckId(4)));
        EXPECT_TRUE(IsVisible(&d, IDC_TABLE_VERY_RARE_OR_RARE));
        auto& list = d.m_lists[encounters::kListVeryRareOrRare];
        ASSERT_GT(list.GetCount(), 0);
        list.SetCurSel(0);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TABLE_VERY_RARE_OR_RARE, LBN_SELCHANGE), 0);
        CString first;
        list.GetText(0, first);
        EXPECT_EQ(Text(&d, static_cast<int>(TableRowEditId(4))), first);
        ClickButton(&d, IDC_TABLE_USE_MONSTER); // no name: stays open
        EXPECT_FALSE(d.HasEnded());
        // A name the files cannot keep is refused once, and stays as typed.
        auto* name = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_TABLE_NAME)->GetSafeHwnd());
        ASSERT_NE(name, nullptr);
        // The text goes to the Qt widget as a QString and is read back from it, so no CString
        // conversion can alter the Cyrillic letters on the way.
        name->setText(QString::fromUtf8("Болото"));
        ClickButton(&d, IDC_TABLE_USE_MONSTER);
        EXPECT_FALSE(d.HasEnded());
        EXPECT_EQ(name->text(), QString::fromUtf8("Болото"));
        SetText(&d, IDC_TABLE_NAME, "T");
        ClickButton(&d, IDC_TABLE_USE_MONSTER);
        // The chosen monster is the text of the checked row, and this last click also closes the
        // dialog with IDOK.
        EXPECT_EQ(d.m_strChosenMonster, first);
    });
    CEncTableDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.Pending(), 0u);
}

TEST_F(TableDlgTest, ClearedTerrainsEmptyTheListsAndRandomFillRefuses) {
    ModalScript script;
    ScriptedMessageBoxes boxes;
    boxes.Expect(CEncTableDlg::kEmptyLists);
    script.Expect(IDD_ENC_TABLE, [](CDialog& dialog) {
        auto& d = static_cast<CEncTableDlg&>(dialog);
        // Changing the terrain array is followed by an explicit RefillLists, which rebuilds the
        // lists from it. With every terrain at 0 no monster qualifies, so the fill has nothing to
        // draw from and leaves row 2 empty.
        d.m_nTerrain.fill(0);
        d.RefillLists();
        for (auto& list : d.m_lists)
            EXPECT_EQ(list.GetCount(), 0);
        ClickButton(&d, IDC_TABLE_FILL);
        EXPECT_TRUE(Text(&d, static_cast<int>(TableRowEditId(2))).IsEmpty());
        ClickButton(&d, IDCANCEL);
    });
    CEncTableDlg dialog;
    dialog.DoModal();
    EXPECT_EQ(boxes.Pending(), 0u);
}

TEST_F(TableDlgTest, TheHitDiceRangeNeverInvertsAndAFreshTableShowsOneToAHundred) {
    ModalScript script;
    script.Expect(IDD_HIT_DICE_RANGE, [](CDialog& dialog) {
        auto& d = static_cast<CHitDiceRangeDlg&>(dialog);
        EXPECT_EQ(Text(&d, IDC_HIT_DICE_MIN), "1");
        EXPECT_EQ(Text(&d, IDC_HIT_DICE_MAX), "100");
        d.m_spinMax.SetPos(8);
        d.m_spinMin.SetPos(5);
        // Four steps take the minimum from 5 to 9. The last one passes the maximum of 8 and pulls
        // it up to 9 too.
        d.m_spinMin.Step(+1);
        d.m_spinMin.Step(+1);
        d.m_spinMin.Step(+1);
        d.m_spinMin.Step(+1);
        EXPECT_EQ(Text(&d, IDC_HIT_DICE_MIN), "9");
        EXPECT_EQ(Text(&d, IDC_HIT_DICE_MAX), "9");
        // Six steps take the maximum from 9 down to 3, and the minimum follows it, so the range
        // ends as 3 to 3.
        for (int i = 0; i < 6; ++i)
            d.m_spinMax.Step(-1);
        EXPECT_EQ(Text(&d, IDC_HIT_DICE_MIN), "3");
        EXPECT_EQ(Text(&d, IDC_HIT_DICE_MAX), "3");
        SavePicture(&d, "hit-dice.png");
        ClickButton(&d, IDOK);
    });
    CHitDiceRangeDlg dialog;
    // Only the maximum is set; the minimum keeps its initial value, and its field shows 1.
    dialog.m_nMax = 100;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nMin, 3);
    EXPECT_EQ(dialog.m_nMax, 3);

    script.Expect(IDD_ACTIVITY_CYCLE, [](CDialog& d) {
        EXPECT_TRUE(IsChecked(&d, IDC_ACTIVITY_NIGHT));
        SavePicture(&d, "activity.png");
        ClickButton(&d, IDCANCEL);
    });
    CActivityCycleDlg activity;
    // The value 2 is the one that checks the night button, and Cancel leaves it as it was.
    activity.m_nActivity = 2;
    EXPECT_EQ(activity.DoModal(), IDCANCEL);
    EXPECT_EQ(activity.m_nActivity, 2);
}
