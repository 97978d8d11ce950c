// The Roll Tables window with its pickers and result windows, and the dice
// roller, driven as a user drives them.

#include "dialogs_fixture.h"

#include "dice/dice_roll_dialog.h"
#include "dice/result_dialogs.h"
#include "dice/roll_tables_dialog.h"
#include "dice/table_pickers.h"
#include "dice/treasure_link.h"

using vyx::test::ModalScript;

namespace {

// Opens the dice windows for real and works them through scripted clicks. A test queues an action
// for each window by its template id, in the order the windows will open, and then calls DoModal.
// Most flows nest: the action for the Roll Tables window starts a roll, and the picker and result
// window run their own actions before that call returns. Each action has to close its window, or
// DoModal would not come back. The script's problems are read at the end.
std::vector<CString> Lines(CListBox& list) {
    std::vector<CString> lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString line;
        list.GetText(i, line);
        lines.push_back(line);
    }
    return lines;
}

// The item is scrolled into view first, because its rectangle is measured in the list's window and
// the click must land inside that window.
void ClickItem(CListBox& list, int index, bool twice = false) {
    list.SetTopIndex(index);
    CRect item;
    list.GetItemRect(index, &item);
    if (twice)
        vyx::test::DoubleClick(&list, item.CenterPoint());
    else
        vyx::test::Click(&list, item.CenterPoint());
}

// Treasure has no result window, so it gives 0; the caller tests for that kind before it asks.
UINT ResultTemplate(ResultKind kind) {
    switch (kind) {
    case ResultKind::Result:
        return IDD_ROLL_RESULT;
    case ResultKind::Comment:
        return IDD_ROLL_COMMENT;
    case ResultKind::Triple:
        return IDD_ROLL_TRIPLE;
    case ResultKind::Body:
        return IDD_ROLL_BODY;
    case ResultKind::Funds:
        return IDD_ROLL_FUNDS;
    case ResultKind::Weapon:
        return IDD_ROLL_WEAPON;
    case ResultKind::Turn:
        return IDD_TURN_UNDEAD;
    case ResultKind::Treasure:
        break;
    }
    return 0;
}

// The numbers are the pickers' dialog templates, as the script expects them. An entry without a
// picker gives 0 and is not looked up.
UINT PickerTemplate(PickerKind kind) {
    switch (kind) {
    case PickerKind::HeightWeight:
        return 255;
    case PickerKind::Age:
        return 256;
    case PickerKind::Funds:
        return 266;
    case PickerKind::HorseTraits:
        return 267;
    case PickerKind::Traits:
        return 269;
    case PickerKind::Weather:
        return 271;
    case PickerKind::PunchWrestle:
        return 277;
    case PickerKind::AttackAdjust:
        return 278;
    case PickerKind::CasterLevel:
        return 280;
    case PickerKind::TurnLevel:
        return 281;
    case PickerKind::None:
        break;
    }
    return 0;
}

// Clicks the options (radio button ids) of a picker and OK.
ModalScript::Action Pick(std::vector<int> options) {
    // The options are captured by value, since the action runs later, inside DoModal, when the
    // argument of Pick is long gone.
    return [options](CDialog& picker) {
        for (int id : options)
            vyx::test::ClickButton(&picker, id);
        vyx::test::ClickButton(&picker, IDOK);
    };
}

// The title a result window shows.
CString ShownTitle(CDialog& dialog) {
    return vyx::test::Text(&dialog, IDC_RESULT_TITLE);
}

} // namespace

TEST_F(DialogsTest, RollTablesListsTheEntriesAndKeepsOneSelection) {
    WriteEveryTable();
    ModalScript script;
    script.Expect(IDD_ROLL_TABLES, [&](CDialog& d) {
        auto& tables = static_cast<CRollTablesDlg&>(d);
        // Hiding the window empties the lists and showing it fills them again. The second pass
        // would find doubled counts if the old entries had stayed.
        for (int showing = 0; showing < 2; ++showing) {
            EXPECT_EQ(tables.m_playerList.GetCount(), 9);
            EXPECT_EQ(tables.m_masterList.GetCount(), 41);
            EXPECT_EQ(Lines(tables.m_playerList).front(), "Table 10: Average Height and Weight");
            EXPECT_EQ(Lines(tables.m_masterList).back(), "Table 118: Languages Spoken by Weapon");
            tables.ShowWindow(SW_HIDE);
            EXPECT_EQ(tables.m_playerList.GetCount(), 0);
            tables.ShowWindow(SW_SHOW);
        }
        // Roll with nothing chosen runs nothing (the script would see a window).
        vyx::test::ClickButton(&tables, IDC_ROLL_TABLE);
        ClickItem(tables.m_playerList, 2);
        // A choice in one list clears the other, so at most one entry is ever up for rolling; -1
        // means nothing is selected. The next click tries it the other way round.
        ClickItem(tables.m_masterList, 7);
        EXPECT_EQ(tables.m_playerList.GetCurSel(), -1);
        EXPECT_EQ(tables.m_masterList.GetCurSel(), 7);
        ClickItem(tables.m_playerList, 2);
        EXPECT_EQ(tables.m_masterList.GetCurSel(), -1);
        EXPECT_EQ(tables.m_helpRegions.GetCount(), 5);
        EXPECT_EQ(tables.m_helpRegions.HitTest(CPoint(700, 500)), 1721);
        tables.EndDialog(IDCANCEL);
    });
    CRollTablesDlg dialog;
    dialog.DoModal();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(script.Problems().empty()) << script.Problems().front();
}

// Double-clicks each entry of both lists in turn, with a fresh window and script for each. The row
// number in the list is also the index of its procedure, so the two must stay in the same order.
TEST_F(DialogsTest, EveryEntryRunsItsPickerAndResultWindow) {
    WriteEveryTable();
    int treasure = 0;
    RegisterTreasureGenerator([&treasure] { ++treasure; });
    for (RollList list : {RollList::Player, RollList::Master}) {
        const auto& procedures = RollProcedures(list);
        for (std::size_t i = 0; i < procedures.size(); ++i) {
            const RollProcedure& procedure = procedures[i];
            // Built from empty answers, to match a picker that is closed with OK and nothing
            // clicked.
            const RollRequest expected = procedure.build({});
            ModalScript script;
            script.Expect(IDD_ROLL_TABLES, [&](CDialog& d) {
                auto& tables = static_cast<CRollTablesDlg&>(d);
                CListBox& box =
                    list == RollList::Player ? tables.m_playerList : tables.m_masterList;
                ClickItem(box, static_cast<int>(i), true);
                tables.EndDialog(IDCANCEL);
            });
            if (procedure.picker != PickerKind::None)
                script.Expect(PickerTemplate(procedure.picker), Pick({}));
            // The treasure entry calls the registered generator and opens no result window, so
            // none is expected for it.
            if (expected.kind != ResultKind::Treasure)
                script.Expect(ResultTemplate(expected.kind), [&](CDialog& result) {
                    // Table 118 sets its own title.
                    const CString title = expected.tableId == 118
                                              ? CString("XWV Table 118: Languages Spoken by Weapon")
                                              : expected.title;
                    // Only the start of the title is compared, as a roll may add a subtable label
                    // behind it.
                    EXPECT_EQ(ShownTitle(result).Left(title.GetLength()), title) << procedure.name;
                    result.EndDialog(IDCANCEL);
                });
            CRollTablesDlg dialog;
            dialog.DoModal();
            // A window that did not open leaves its action waiting, which the problems alone might
            // not show.
            EXPECT_EQ(script.Pending(), 0u) << procedure.name;
            EXPECT_TRUE(script.Problems().empty()) << procedure.name;
        }
    }
    // Over both lists, exactly one entry leads to the generator.
    EXPECT_EQ(treasure, 1);
    // The registered function holds a reference to the local counter, so it is removed before the
    // counter goes out of scope.
    RegisterTreasureGenerator({});
}

TEST_F(DialogsTest, HeightAndWeightOfAFemaleHalfling) {
    WriteEveryTable();
    ModalScript script;
    script.Expect(IDD_ROLL_TABLES, [](CDialog& d) {
        auto& tables = static_cast<CRollTablesDlg&>(d);
        // Returns only after the picker and the result window have closed, so the answers can be
        // read straight after it.
        tables.RollPlayer10();
        // Races count from 0 in the order dwarf, elf, gnome, half-elf, halfling, human.
        EXPECT_EQ(tables.m_nRace, 4);
        EXPECT_EQ(tables.m_nGender, 1);
        tables.EndDialog(IDCANCEL);
    });
    script.Expect(255, Pick({1083, 1703}));
    script.Expect(IDD_ROLL_BODY, [](CDialog& d) {
        auto& body = static_cast<CRollBodyDlg&>(d);
        EXPECT_EQ((std::vector<int>{body.m_nTableId, body.m_nDice, body.m_nSides}),
                  (std::vector<int>{12010, 2, 8}));
        EXPECT_EQ((std::vector<int>{body.m_nTableId2, body.m_nDice2, body.m_nSides2}),
                  (std::vector<int>{14010, 4, 10}));
        EXPECT_EQ(body.m_strRowName, "Halfling");
        EXPECT_EQ(body.m_strRowName2, "Halfling");
        // Halfling's base value is 80 in both throwaway tables.
        EXPECT_GE(body.m_nValue, 82);
        // The table's base for race 4 is 40 + 10 * 4 = 80, and 2d8 adds 2 to 16, so the value lies
        // between 82 and 96.
        EXPECT_LE(body.m_nValue, 96);
        EXPECT_EQ(Lines(body.m_list).size(), 8u);
        d.EndDialog(IDCANCEL);
    });
    CRollTablesDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(script.Problems().empty());
}

TEST_F(DialogsTest, SpellFailureTakesTheCasterLevelAndCancelShowsNothing) {
    ModalScript script;
    script.Expect(IDD_ROLL_TABLES, [](CDialog& d) {
        auto& tables = static_cast<CRollTablesDlg&>(d);
        tables.RollMaster112();
        // Sets a known answer, so that a cancelled picker which changed it would be noticed.
        tables.m_nChoice = 2;
        tables.RollMaster112(); // cancelled: no result window, the answer stays
        EXPECT_EQ(tables.m_nChoice, 2);
        tables.EndDialog(IDCANCEL);
    });
    // Three windows in order: picker, result, picker. No result window is queued after the second
    // picker, so one that opened there would be unexpected.
    script.Expect(280, Pick({1082}));
    script.Expect(IDD_ROLL_RESULT, [](CDialog& d) {
        auto& result = static_cast<CRollResultDlg&>(d);
        EXPECT_EQ(result.m_nFailChance, 65);
        EXPECT_EQ(Lines(result.m_list).size(), 5u);
        d.EndDialog(IDCANCEL);
    });
    script.Expect(280, [](CDialog& picker) { vyx::test::ClickButton(&picker, IDCANCEL); });
    CRollTablesDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(script.Problems().empty());
}

TEST_F(DialogsTest, TheSeventhTurningLevelAnswersSixWhateverItsButtonId) {
    ModalScript script;
    script.Expect(IDD_ROLL_TABLES, [](CDialog& d) {
        static_cast<CRollTablesDlg&>(d).RollPlayer61();
        d.EndDialog(IDCANCEL);
    });
    script.Expect(281, Pick({1007}));
    script.Expect(IDD_TURN_UNDEAD, [](CDialog& d) {
        auto& turning = static_cast<CTurnUndeadDlg&>(d);
        // Columns count from 0, so the seventh level is 6.
        EXPECT_EQ(turning.m_nLevelColumn, 6);
        EXPECT_EQ(ShownTitle(d), "ZKQ Table 61: Turning Undead");
        EXPECT_EQ(Lines(turning.m_list).size(), 15u);
        d.EndDialog(IDCANCEL);
    });
    CRollTablesDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(script.Problems().empty());
}

TEST_F(DialogsTest, TreasureTypesWithoutAGeneratorSaysSo) {
    // The registration outlasts a single test, so any generator left by another one is cleared
    // first.
    RegisterTreasureGenerator({});
    ScriptedMessageBoxes boxes;
    boxes.Expect("The Treasure Generator is not available in this version of Runeval.");
    ModalScript script;
    script.Expect(IDD_ROLL_TABLES, [](CDialog& d) {
        static_cast<CRollTablesDlg&>(d).RollMaster84();
        d.EndDialog(IDCANCEL);
    });
    CRollTablesDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(script.Problems().empty());
}

TEST_F(DialogsTest, WithoutATablesFolderTheGemTableAsksRetryOrCancel) {
    // Done after SetUp has made the folders and before the window opens, so the gem table cannot
    // be read.
    std::filesystem::remove_all(m_root / "cd" / "Tables");
    CString path = Cd() + "\\Tables\\XWV85.tbl";
    // The message shows the whole path in lower case, the CD folder included, so the expected text
    // is built after this.
    path.MakeLower();
    const CString text = "Bad Path error received trying to open file:" + path;
    ScriptedMessageBoxes boxes;
    // Retry tries the file again and brings up the same message, so the text is expected twice;
    // Cancel then ends the asking.
    boxes.Expect(text, IDRETRY).Expect(text, IDCANCEL);
    ModalScript script;
    script.Expect(IDD_ROLL_TABLES, [](CDialog& d) {
        static_cast<CRollTablesDlg&>(d).RollMaster85();
        d.EndDialog(IDCANCEL);
    });
    script.Expect(IDD_ROLL_RESULT, [](CDialog& d) {
        auto& result = static_cast<CRollResultDlg&>(d);
        // Cancel still leads to a result window, holding just the two heading lines and the two
        // blank ones, with no roll between them.
        EXPECT_EQ(Lines(result.m_list),
                  (std::vector<CString>{"Roll     Base Value         Class",
                                        "----     ----------         -----", " ", " "}));
        EXPECT_EQ(ShownTitle(d), "XWV Table 85: Gem Table");
        d.EndDialog(IDCANCEL);
    });
    CRollTablesDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(script.Problems().empty());
}

TEST_F(DialogsTest, RollAgainReplacesTheListAndKeepsOneSubTableLabel) {
    WriteEveryTable();
    ModalScript script;
    script.Expect(IDD_ROLL_RESULT, [](CDialog& d) {
        auto& result = static_cast<CRollResultDlg&>(d);
        for (int i = 0; i < 3; ++i) {
            vyx::test::ClickButton(&result, IDC_ROLL_AGAIN);
            const CString title = ShownTitle(d);
            // The first label must begin at the last capital S of the title. A second label would
            // put that S further right.
            EXPECT_EQ(title.Find("Subtable"), title.ReverseFind('S')) << title.c_str();
            // The count stays at five after each roll, so the new lines replace the old ones and
            // do not pile up.
            EXPECT_EQ(Lines(result.m_list).size(), 5u);
        }
        d.EndDialog(IDCANCEL);
    });
    CRollResultDlg result;
    // The window is opened directly, without the Roll Tables window, so the request has to be
    // copied into it before DoModal.
    ApplyRequest(RollProcedures(RollList::Master)[32].build({}), result);
    result.DoModal();
    EXPECT_TRUE(script.Problems().empty());
}

TEST_F(DialogsTest, DiceRollerTicksRollsAndRefusesTooManyDice) {
    ModalScript script;
    script.Expect(IDD_DICE_ROLLS, [](CDialog& d) {
        auto& roller = static_cast<CDiceRollDlg&>(d);
        // Index 2 is the d6 in the rows, the totals and the digit displays alike.
        const auto& d6 = CDiceRollDlg::kRows[2];
        vyx::test::ClickButton(&roller, static_cast<int>(d6.check));
        EXPECT_EQ(vyx::test::Text(&roller, static_cast<int>(d6.count)), "1");
        vyx::test::SetText(&roller, static_cast<int>(d6.count), "3");
        vyx::test::SetText(&roller, static_cast<int>(d6.plus), "2");
        vyx::test::SetText(&roller, static_cast<int>(d6.minus), "5");
        for (int i = 0; i < 20; ++i) {
            vyx::test::ClickButton(&roller, IDC_ROLL_DICE);
            // 3d6 gives 3 to 18, and 2 added and 5 taken off make that 0 to 15. The dice are not
            // scripted here, so the range is tried over twenty rolls.
            const int total = roller.m_totals.m_types[2].total;
            EXPECT_GE(total, 0);
            EXPECT_LE(total, 15);
            EXPECT_EQ(roller.m_digits[2].m_value, total);
            // The display after the last die type shows the sum of all rows, which equals the d6
            // total because no other row is ticked.
            EXPECT_EQ(roller.m_digits[CDiceRollTotals::kTypes].m_value, total);
        }
        {
            // The box comes up while the text is being set, so the scripted answer has to exist
            // before that and is needed only within this block.
            ScriptedMessageBoxes boxes;
            boxes.Expect("Please enter an integer between 0 and 1000.");
            vyx::test::SetText(&roller, static_cast<int>(d6.count), "1001");
        }
        // The refused 1001 leaves no trace: both the field and the stored count are back at the
        // last accepted 3.
        EXPECT_EQ(vyx::test::Text(&roller, static_cast<int>(d6.count)), "3");
        EXPECT_EQ(roller.m_totals.m_types[2].count, 3);

        // The second click unticks the row, which sets its fields to 0 and does not keep the
        // numbers typed in.
        vyx::test::ClickButton(&roller, static_cast<int>(d6.check));
        EXPECT_EQ(vyx::test::Text(&roller, static_cast<int>(d6.count)), "0");
        EXPECT_EQ(vyx::test::Text(&roller, static_cast<int>(d6.plus)), "0");
        EXPECT_EQ(roller.m_helpRegions.GetCount(), 8);
        EXPECT_EQ(roller.m_helpRegions.GetCapacity(), 90);
        d.EndDialog(IDCANCEL);
    });
    CDiceRollDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(script.Problems().empty());
}
