// The trap list (402) and the trap detail (403) as the encounter dialog and
// the template dialog use them: choosing and unchoosing, the caller's list
// kept unless OK, and the store's new, edited and deleted traps.

#include "encounters_fixture.h"

#include "encounters/encounter_ids.h"
#include "encounters/engine/trap.h"
#include "encounters/trap_detail_dlg.h"
#include "encounters/traps_list_dlg.h"
#include "records/record_store.h"
#include "tests/records/store_entries.h"

#include <gtest/gtest.h>

namespace {

using vyx::test::ClickButton;
using vyx::test::IsEnabled;
using vyx::test::ModalScript;
using vyx::test::SetText;
using vyx::test::Text;

std::vector<CString> Names(const CStringArray& names) {
    return std::vector<CString>(names.begin(), names.end());
}

void Select(CDialog& d, CListBox& list, const CString& text) {
    const int found = list.FindStringExact(-1, text);
    ASSERT_GE(found, 0) << text.str();
    list.SetCurSel(found);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), LBN_SELCHANGE), 0);
}

void SelectLine(CDialog& d, CListBox& list, int line) {
    list.SetCurSel(line);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), LBN_SELCHANGE), 0);
}

CTrapsListDlg& AsList(CDialog& d) {
    return static_cast<CTrapsListDlg&>(d);
}

// The detail dialog's part: type `name` (and a damage text) and press OK.
ModalScript::Action TypeName(const CString& name, const CString& damage = CString()) {
    return [name, damage](CDialog& d) {
        SetText(&d, IDC_TRAP_NAME, name);
        if (!damage.IsEmpty())
            SetText(&d, IDC_TRAP_DAMAGE, damage);
        ClickButton(&d, IDOK);
    };
}

class TrapDlgsTest : public EncounterWindowsTest {
protected:
    void SetUp() override {
        EncounterWindowsTest::SetUp();
        CopyPictures({"Traps1.bmp", "Traps2.bmp"});
    }

    // A trap of the store, listed under its name unless `listed` is given;
    // returns its file.
    CString AddTrap(const char* name, const char* damage = "", const char* listed = nullptr) {
        CFileList store(CFileList::kTraps);
        CTrap trap;
        trap.SetName(name);
        trap.SetDamage(damage);
        const CString path = records::AddRecord(trap, listed ? listed : name, store);
        EXPECT_FALSE(path.IsEmpty());
        m_now += 1;
        return path;
    }
};

} // namespace

TEST_F(TrapDlgsTest, ChoosingTwiceWarnsOnceAndOkHandsBackTheChosenLinesInOrder) {
    AddTrap("Pit");
    AddTrap("Dart Wall");
    ScriptedMessageBoxes boxes;
    boxes.Expect("This trap has already been selected for this encounter.");
    boxes.Expect("This trap has already been selected for this encounter.");
    ModalScript script;
    script.Expect(IDD_TRAPS_LIST, [](CDialog& d) {
        auto& list = AsList(d);
        EXPECT_EQ(d.GetWindowText(), "Traps List");
        EXPECT_EQ(ListLines(list.m_listAvailable), (std::vector<CString>{"Dart Wall", "Pit"}));
        EXPECT_EQ(ListLines(list.m_listChosen), (std::vector<CString>{"dart wall"}));
        EXPECT_EQ(list.HelpRegions().GetCount(), 8);
        for (int id : {IDC_TRAPS_EDIT, IDC_TRAPS_DELETE, IDC_TRAPS_CHOOSE, IDC_TRAPS_UNCHOOSE})
            EXPECT_FALSE(IsEnabled(&d, id)) << id;
        EXPECT_TRUE(IsEnabled(&d, IDC_TRAPS_NEW));
        EXPECT_FALSE(d.GetDlgItem(IDCANCEL));
        Select(d, list.m_listAvailable, "Pit");
        for (int id : {IDC_TRAPS_EDIT, IDC_TRAPS_DELETE, IDC_TRAPS_CHOOSE})
            EXPECT_TRUE(IsEnabled(&d, id)) << id;
        EXPECT_FALSE(IsEnabled(&d, IDC_TRAPS_UNCHOOSE));
        ClickButton(&d, IDC_TRAPS_CHOOSE);
        ClickButton(&d, IDC_TRAPS_CHOOSE); // the first warning
        // Chosen in another case already: the second.
        Select(d, list.m_listAvailable, "Dart Wall");
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TRAPS_AVAILABLE, LBN_DBLCLK), 0);
        EXPECT_EQ(ListLines(list.m_listChosen), (std::vector<CString>{"dart wall", "Pit"}));
        SavePicture(&d, "traps-list.png");
        ClickButton(&d, IDOK);
    });
    CTrapsListDlg dialog;
    dialog.m_arrChosen.Add("dart wall");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Names(dialog.m_arrChosen), (std::vector<CString>{"dart wall", "Pit"}));
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_TRUE(script.Problems().empty());
}

// Escape hands back the names given, less a trap deleted here and under
// its new name a trap renamed here: a change of the store is not undone by
// leaving the list, and the encounter names no trap that is gone.
TEST_F(TrapDlgsTest, EscapeKeepsTheCallersListButForTrapsDeletedOrRenamedHere) {
    const CString pitFile = AddTrap("Pit");
    AddTrap("Snare");
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you want to delete the trap: Pit?", IDYES);
    ModalScript script;
    script.Expect(IDD_TRAPS_LIST, [](CDialog& d) {
        auto& list = AsList(d);
        ClickButton(&d, IDC_TRAPS_NEW);
        EXPECT_EQ(ListLines(list.m_listAvailable),
                  (std::vector<CString>{"Pit", "Snare", "Zz Pit"}));
        Select(d, list.m_listAvailable, "Zz Pit");
        ClickButton(&d, IDC_TRAPS_CHOOSE);
        // Deleting a chosen trap unchooses it.
        Select(d, list.m_listAvailable, "Pit");
        ClickButton(&d, IDC_TRAPS_DELETE);
        EXPECT_EQ(ListLines(list.m_listAvailable), (std::vector<CString>{"Snare", "Zz Pit"}));
        EXPECT_EQ(ListLines(list.m_listChosen), (std::vector<CString>{"snare", "Zz Pit"}));
        Select(d, list.m_listAvailable, "Snare");
        ClickButton(&d, IDC_TRAPS_EDIT);
        vyx::test::PressKey(&d, VK_ESCAPE);
    });
    script.Expect(IDD_TRAP_DETAIL, TypeName("  Zz Pit "));
    script.Expect(IDD_TRAP_DETAIL, TypeName("Noose"));
    CTrapsListDlg dialog;
    dialog.m_arrChosen.Add("Pit");
    dialog.m_arrChosen.Add("snare");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Names(dialog.m_arrChosen), (std::vector<CString>{"Noose"}));
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(StoreNames(CFileList::kTraps), (std::vector<CString>{"Zz Pit", "Noose"}));
    EXPECT_FALSE(vyx::FileExists(pitFile));
    // The new trap's file: its name, then the six other texts, all empty.
    const std::vector<BYTE> expected = {6, 'Z', 'z', ' ', 'P', 'i', 't', 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(ReadBytes(CFileList(CFileList::kTraps).FindByName("Zz Pit")), expected);
}

// A new trap's line comes with the store's list as the addition found it: a
// trap another program added meanwhile shows too, and the new trap's line is
// the one selected. A deleted trap's line goes; with no line selected the
// commands on one stay lit and do nothing.
TEST_F(TrapDlgsTest, ANewTrapIsSelectedAmongWhatAnotherProgramAddedMeanwhile) {
    AddTrap("Pit");
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you want to delete the trap: Pit?", IDYES);
    ModalScript script;
    script.Expect(IDD_TRAPS_LIST, [&](CDialog& d) {
        auto& list = AsList(d);
        Select(d, list.m_listAvailable, "Pit");
        AddTrap("Web");
        ClickButton(&d, IDC_TRAPS_NEW);
        EXPECT_EQ(ListLines(list.m_listAvailable), (std::vector<CString>{"Pit", "Web", "Zz Pit"}));
        EXPECT_EQ(list.m_listAvailable.GetCurSel(), 2);
        ClickButton(&d, IDC_TRAPS_CHOOSE);
        EXPECT_EQ(ListLines(list.m_listChosen), (std::vector<CString>{"Zz Pit"}));
        Select(d, list.m_listAvailable, "Pit");
        ClickButton(&d, IDC_TRAPS_DELETE);
        EXPECT_EQ(ListLines(list.m_listAvailable), (std::vector<CString>{"Web", "Zz Pit"}));
        for (UINT id : {IDC_TRAPS_EDIT, IDC_TRAPS_DELETE, IDC_TRAPS_CHOOSE})
            EXPECT_TRUE(IsEnabled(&d, static_cast<int>(id))) << id;
        ClickButton(&d, IDC_TRAPS_CHOOSE); // no selection: nothing
        EXPECT_EQ(ListLines(list.m_listChosen), (std::vector<CString>{"Zz Pit"}));
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_TRAP_DETAIL, TypeName("Zz Pit"));
    CTrapsListDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(Names(dialog.m_arrChosen), (std::vector<CString>{"Zz Pit"}));
}

TEST_F(TrapDlgsTest, UnchooseTakesTheSelectedLineAndNothingWithoutOne) {
    ModalScript script;
    script.Expect(IDD_TRAPS_LIST, [](CDialog& d) {
        auto& list = AsList(d);
        ClickButton(&d, IDC_TRAPS_CHOOSE); // greyed, and nothing selected anyway
        list.OnUnchooseTrap();             // nothing selected: nothing
        EXPECT_EQ(list.m_listChosen.GetCount(), 2);
        Select(d, list.m_listChosen, "Snare");
        EXPECT_TRUE(IsEnabled(&d, IDC_TRAPS_UNCHOOSE));
        ClickButton(&d, IDC_TRAPS_UNCHOOSE);
        EXPECT_EQ(ListLines(list.m_listChosen), (std::vector<CString>{"Blade"}));
        list.m_listChosen.SetCurSel(0);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TRAPS_CHOSEN, LBN_DBLCLK), 0);
        EXPECT_EQ(list.m_listChosen.GetCount(), 0);
        ClickButton(&d, IDOK);
    });
    CTrapsListDlg dialog;
    dialog.m_arrChosen.Add("Snare");
    dialog.m_arrChosen.Add("Blade");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_arrChosen.GetSize(), 0);
}

TEST_F(TrapDlgsTest, EditRenamesTheTrapItsFileAndItsChosenLine) {
    const CString pitFile = AddTrap("Pit", "1d6");
    AddTrap("Dart Wall");
    ScriptedMessageBoxes boxes;
    boxes.Expect("Trap Name is required.");
    boxes.Expect("This trap name has already been used.  Select a new name.");
    ModalScript script;
    script.Expect(IDD_TRAPS_LIST, [](CDialog& d) {
        auto& list = AsList(d);
        Select(d, list.m_listAvailable, "Pit");
        ClickButton(&d, IDC_TRAPS_CHOOSE);
        ClickButton(&d, IDC_TRAPS_EDIT); // only the case changes
        EXPECT_EQ(ListLines(list.m_listAvailable), (std::vector<CString>{"Dart Wall", "PIT"}));
        EXPECT_EQ(ListLines(list.m_listChosen), (std::vector<CString>{"PIT"}));
        // The renamed line stays selected, its commands at hand.
        EXPECT_EQ(list.m_listAvailable.GetCurSel(), 1);
        EXPECT_TRUE(IsEnabled(&d, IDC_TRAPS_EDIT));
        ClickButton(&d, IDC_TRAPS_EDIT); // a taken name, then Cancel
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_TRAP_DETAIL, [](CDialog& d) {
        auto& detail = static_cast<CTrapDetailDlg&>(d);
        EXPECT_EQ(Text(&d, IDC_TRAP_NAME), "Pit");
        EXPECT_EQ(Text(&d, IDC_TRAP_DAMAGE), "1d6");
        EXPECT_EQ(detail.HelpRegions().GetCount(), 7);
        SavePicture(&d, "trap-detail.png");
        SetText(&d, IDC_TRAP_NAME, "   ");
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        SetText(&d, IDC_TRAP_NAME, "PIT");
        SetText(&d, IDC_TRAP_DAMAGE, "2d6");
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_TRAP_DETAIL, [](CDialog& d) {
        SetText(&d, IDC_TRAP_NAME, "dart wall");
        SetText(&d, IDC_TRAP_DAMAGE, "3d6");
        ClickButton(&d, IDOK);
    });
    // Refused by the store as it saves: the editor comes back as it was left.
    script.Expect(IDD_TRAP_DETAIL, [](CDialog& d) {
        EXPECT_EQ(Text(&d, IDC_TRAP_NAME), "dart wall");
        EXPECT_EQ(Text(&d, IDC_TRAP_DAMAGE), "3d6");
        ClickButton(&d, IDCANCEL);
    });
    CTrapsListDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(Names(dialog.m_arrChosen), (std::vector<CString>{"PIT"}));
    EXPECT_EQ(StoreNames(CFileList::kTraps), (std::vector<CString>{"Dart Wall", "PIT"}));
    EXPECT_FALSE(vyx::FileExists(pitFile));
    CTrap trap;
    ASSERT_TRUE(trap.OnOpenDocument(CFileList(CFileList::kTraps).FindByName("PIT")));
    EXPECT_EQ(trap.GetName(), "PIT");
    EXPECT_EQ(trap.GetDamage(), "2d6");
}

TEST_F(TrapDlgsTest, ATrapFileThatCannotBeReadStopsEditAfterTheFrameworksMessage) {
    const CString path = AddTrap("Pit");
    WriteBytes(path, {200});
    ScriptedMessageBoxes boxes;
    boxes.Expect("\"Pit\" could not be opened from its file " + vyx::DisplayPath(path) + ".\n\n" +
                 CDocument::kUnexpectedFormat);
    ModalScript script;
    script.Expect(IDD_TRAPS_LIST, [](CDialog& d) {
        Select(d, AsList(d).m_listAvailable, "Pit");
        ClickButton(&d, IDC_TRAPS_EDIT); // no detail dialog
        ClickButton(&d, IDOK);
    });
    CTrapsListDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().empty());
    EXPECT_EQ(ReadBytes(path), std::vector<BYTE>{200});
}

// Another program deletes the trap being edited and makes a trap of that
// name again, in the same second: OK writes over neither. The save would
// list a second "Pit", which the list could not reach: it asks for another
// name and the editor comes back.
TEST_F(TrapDlgsTest, ATrapRemadeElsewhereWhileEditedIsNeverWrittenOver) {
    const CString opened = AddTrap("Pit", "1d6");
    m_now -= 1;
    CString remade;
    ScriptedMessageBoxes boxes;
    boxes.Expect(CTrapDetailDlg::kDuplicateName);
    ModalScript script;
    script.Expect(IDD_TRAPS_LIST, [](CDialog& d) {
        Select(d, AsList(d).m_listAvailable, "Pit");
        ClickButton(&d, IDC_TRAPS_EDIT);
        EXPECT_EQ(ListLines(AsList(d).m_listAvailable), (std::vector<CString>{"Pit", "Pit 2"}));
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_TRAP_DETAIL, [&](CDialog& d) {
        CFileList other(CFileList::kTraps);
        ASSERT_TRUE(records::DeleteRecord(other, {"Pit", opened, vyx::ContentOf(opened)}, {}));
        remade = AddTrap("Pit", "3d6");
        SetText(&d, IDC_TRAP_DAMAGE, "2d6");
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_TRAP_DETAIL, TypeName("Pit 2"));
    CTrapsListDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_NE(remade, opened);
    CFileList store(CFileList::kTraps);
    EXPECT_EQ(StoreNames(CFileList::kTraps), (std::vector<CString>{"Pit", "Pit 2"}));
    EXPECT_EQ(store.FindByName("Pit"), remade);
    for (const auto& [name, damage] : {std::pair<const char*, const char*>{"Pit", "3d6"},
                                       std::pair<const char*, const char*>{"Pit 2", "2d6"}}) {
        CTrap trap;
        ASSERT_TRUE(trap.OnOpenDocument(store.FindByName(name)));
        EXPECT_EQ(trap.GetName(), name);
        EXPECT_EQ(trap.GetDamage(), damage);
    }
}

// The user's Delete on "Pit" is answered No. Another program deletes "Pit"
// and "Web", the lock file goes, and it makes a new "Pit", which takes the
// freed file name: Delete on the list's old "Pit" line deletes nothing of
// it. Then, once a Delete on the new line was answered No, the other program
// edits "Pit", and later deletes it: Select on a line filled before chooses
// nothing for the encounter. Each says what became of the trap before the
// list is filled again, and asks nothing; a line that shows what is stored
// is chosen.
TEST_F(TrapDlgsTest, LinesWhoseTrapsAnotherProgramReplacedOrDeletedTakeNothing) {
    const long long pitSecond = m_now;
    const CString pit = AddTrap("Pit", "1d6");
    AddTrap("Web");
    const CString told = "\n\nThe list now shows what is stored.";
    const CString changed = "\"Pit\" was changed by another program since the list showed it.";
    const CString question = "Are you sure you want to delete the trap: Pit?";
    ScriptedMessageBoxes boxes;
    boxes.Expect(question, IDNO)
        .Expect(changed + told)
        .Expect(question, IDNO)
        .Expect(changed + told)
        .Expect("\"Pit\" is no longer listed: another program may have removed it." + told);
    const auto otherSaves = [&](const char* damage) {
        CFileList other(CFileList::kTraps);
        CTrap trap;
        ASSERT_TRUE(records::OpenRecord(trap, "Pit", pit));
        trap.SetDamage(damage);
        ASSERT_EQ(records::SaveRecord(trap, "Pit", other, "Pit", pit), pit);
    };
    ModalScript script;
    script.Expect(IDD_TRAPS_LIST, [&](CDialog& d) {
        auto& list = AsList(d);
        Select(d, list.m_listAvailable, "Pit");
        ClickButton(&d, IDC_TRAPS_DELETE);
        {
            CFileList other(CFileList::kTraps);
            for (const records::ListedEntry& line : records::ListedEntries(other))
                ASSERT_TRUE(records::DeleteRecord(other, line, {}));
            ASSERT_TRUE(vyx::DeleteFile(
                vyx::FilePath::FromProgramForm(other.GetFolderPath() + "index.lck")));
        }
        m_now = pitSecond;
        ASSERT_EQ(AddTrap("Pit", "3d6"), pit) << "the case needs the freed file name taken again";
        Select(d, list.m_listAvailable, "Pit");
        ClickButton(&d, IDC_TRAPS_DELETE);
        EXPECT_EQ(ListLines(list.m_listAvailable), (std::vector<CString>{"Pit"}));
        EXPECT_EQ(CFileList(CFileList::kTraps).FindByName("Pit"), pit);

        Select(d, list.m_listAvailable, "Pit");
        ClickButton(&d, IDC_TRAPS_DELETE);
        otherSaves("4d6");
        ClickButton(&d, IDC_TRAPS_CHOOSE);
        EXPECT_TRUE(ListLines(list.m_listChosen).empty());

        Select(d, list.m_listAvailable, "Pit");
        {
            CFileList other(CFileList::kTraps);
            ASSERT_TRUE(records::DeleteRecord(other, records::ListedEntries(other)[0], {}));
        }
        AddTrap("Dart Wall");
        ClickButton(&d, IDC_TRAPS_CHOOSE);
        EXPECT_TRUE(ListLines(list.m_listChosen).empty());
        EXPECT_EQ(ListLines(list.m_listAvailable), (std::vector<CString>{"Dart Wall"}));
        Select(d, list.m_listAvailable, "Dart Wall");
        ClickButton(&d, IDC_TRAPS_CHOOSE);
        ClickButton(&d, IDOK);
    });
    CTrapsListDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(Names(dialog.m_arrChosen), (std::vector<CString>{"Dart Wall"}));
    EXPECT_EQ(StoreNames(CFileList::kTraps), (std::vector<CString>{"Dart Wall"}));
}

TEST_F(TrapDlgsTest, DeleteAskedNoKeepsTheTrapAndALineTheIndexLacksSaysSoAndIsRefilled) {
    AddTrap("Pit");
    const CString ghost = AddTrap("Ghost");
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you want to delete the trap: Pit?", IDNO);
    boxes.Expect("\"Ghost\" is no longer listed: another program may have removed it.\n\n"
                 "The list now shows what is stored.");
    ModalScript script;
    script.Expect(IDD_TRAPS_LIST, [&](CDialog& d) {
        auto& list = AsList(d);
        Select(d, list.m_listAvailable, "Pit");
        ClickButton(&d, IDC_TRAPS_DELETE);
        EXPECT_EQ(list.m_listAvailable.GetCount(), 2);
        CFileList other(CFileList::kTraps);
        ASSERT_TRUE(records::DeleteRecord(other, {"Ghost", ghost, vyx::ContentOf(ghost)}, {}));
        Select(d, list.m_listAvailable, "Ghost");
        ClickButton(&d, IDC_TRAPS_DELETE);
        EXPECT_EQ(ListLines(list.m_listAvailable), (std::vector<CString>{"Pit"}));
        EXPECT_EQ(list.m_listAvailable.GetCurSel(), -1);
        for (UINT id : {IDC_TRAPS_EDIT, IDC_TRAPS_DELETE, IDC_TRAPS_CHOOSE})
            EXPECT_FALSE(IsEnabled(&d, static_cast<int>(id)))
                << "nothing is selected after a refill";
        EXPECT_EQ(ListLines(list.m_listChosen), (std::vector<CString>{"Ghost", "Pit"}))
            << "the encounter's choice is the user's to undo";
        ClickButton(&d, IDOK);
    });
    CTrapsListDlg dialog;
    dialog.m_arrChosen.Add("Ghost");
    dialog.m_arrChosen.Add("Pit");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(StoreNames(CFileList::kTraps), (std::vector<CString>{"Pit"}));
}

// An index written before additions checked the name may list "Pit" twice:
// each line opens, saves and deletes its own trap, never the first of that
// name.
TEST_F(TrapDlgsTest, AnIndexListingOneNameTwiceKeepsEachLineOnItsOwnTrap) {
    const CString first = AddTrap("Pit", "1d6", "Pit (first)");
    const CString second = AddTrap("Pit", "2d6", "Pit (second)");
    RelistUnder(CFileList::kTraps, {"Pit", "Pit"});
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you want to delete the trap: Pit?", IDYES);
    ModalScript script;
    const auto damageIn = [](const CString& path) {
        CTrap trap;
        EXPECT_TRUE(trap.OnOpenDocument(path));
        return trap.GetDamage();
    };
    script.Expect(IDD_TRAPS_LIST, [&](CDialog& d) {
        auto& list = AsList(d);
        ASSERT_EQ(ListLines(list.m_listAvailable), (std::vector<CString>{"Pit", "Pit"}));
        SelectLine(d, list.m_listAvailable, 0);
        ClickButton(&d, IDC_TRAPS_EDIT);
        SelectLine(d, list.m_listAvailable, 1);
        ClickButton(&d, IDC_TRAPS_EDIT);
        EXPECT_EQ(damageIn(second), "4d6") << "saved over line 2's own file";
        EXPECT_EQ(damageIn(first), "1d6");
        SelectLine(d, list.m_listAvailable, 1);
        ClickButton(&d, IDC_TRAPS_DELETE);
        EXPECT_EQ(ListLines(list.m_listAvailable), (std::vector<CString>{"Pit"}));
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_TRAP_DETAIL, [](CDialog& d) {
        EXPECT_EQ(Text(&d, IDC_TRAP_DAMAGE), "1d6");
        ClickButton(&d, IDCANCEL);
    });
    script.Expect(IDD_TRAP_DETAIL, [](CDialog& d) {
        EXPECT_EQ(Text(&d, IDC_TRAP_DAMAGE), "2d6");
        SetText(&d, IDC_TRAP_DAMAGE, "4d6");
        ClickButton(&d, IDOK);
    });
    CTrapsListDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_FALSE(vyx::FileExists(second)) << "line 2's trap went";
    CFileList store(CFileList::kTraps);
    EXPECT_EQ(StoreNames(CFileList::kTraps), (std::vector<CString>{"Pit"}));
    EXPECT_EQ(store.FindByName("Pit"), first);
    EXPECT_EQ(damageIn(first), "1d6") << "line 1's trap is as it was";
}
