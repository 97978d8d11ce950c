// The generator dialog (418) driven as a user drives it, with a double in
// place of the encounter dialog: a new encounter from the master list
// stored, listed and selected, a second one of the same title made unique,
// opening and renaming (a new file, the old one gone), copying, deleting,
// a file that cannot be read, and the encounter dialog itself storing
// only after OK.

#include "encounters_fixture.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/test_folders.h"

#include "encounters/encounter_ids.h"
#include "encounters/engine/enc_table.h"
#include "platform/core/paths.h"
#include "platform/ui/control_cast.h"
#include "records/record_store.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using vyx::test::ClickButton;
using vyx::test::IsEnabled;
using vyx::test::ModalScript;

// SetCurSel moves the selection without sending the list's own notification, so the LBN_SELCHANGE
// a user's click would cause is sent by hand; without it the dialog would not learn of the new
// line and its buttons would stay as they were. FindStringExact needs the whole line but ignores
// letter case. A failed ASSERT leaves only this helper, and the caller goes on.
void SelectLine(CDialog& d, CListBox& list, const CString& text) {
    const int found = list.FindStringExact(-1, text);
    ASSERT_GE(found, 0) << text.str();
    list.SetCurSel(found);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), LBN_SELCHANGE), 0);
}

// The master list's part: pick `name` and Select.
ModalScript::Action Pick(const char* name) {
    // The lambda runs later, inside DoModal, and keeps only the pointer, so `name` must outlive
    // the script; the string literals passed here do. The line is chosen before the click because
    // OK in the master list is greyed while nothing is selected.
    return [name](CDialog& d) {
        auto* list = vyx::ControlCast<CListBox>(d.GetDlgItem(IDC_MASTER_LIST));
        SelectLine(d, *list, name);
        ClickButton(&d, IDOK);
    };
}

class GeneratorDlgTest : public EncounterWindowsTest {
protected:
    // A saved encounter in the store under `title`.
    CString SaveEncounter(const char* title) {
        CFileList store(CFileList::kSavedEncounters);
        CUsrEnc encounter;
        encounter.m_strTitle = title;
        // The title goes in twice, into the record and as the name it is listed under, because the
        // tests look it up by list name and then compare the title inside the file.
        const CString path = records::AddRecord(encounter, title, store);
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_FALSE(path.IsEmpty());
        // Moves m_now on after each record, so two encounters saved in a row do not share one
        // value.
        m_now += 1;
        return path;
    }
};

} // namespace

TEST_F(GeneratorDlgTest, OpensWithItsListsAndOnlyTheCreatingButtonsAvailable) {
    SaveEncounter("Goblin Camp");
    ModalScript script;
    // The action has to be queued before DoModal, which blocks until the dialog ends; the checks
    // run inside that call, and EndDialog at their end lets it return.
    script.Expect(IDD_ENC_GENERATOR, [](CDialog& dialog) {
        auto& d = static_cast<CEncGeneratorDlg&>(dialog);
        EXPECT_EQ(d.GetWindowText(), "Encounter Generator");
        EXPECT_EQ(Lines(d.m_listSaved), std::vector<CString>{"Goblin Camp"});
        EXPECT_TRUE(Lines(d.m_listTables).empty());
        // The casts give the braced list one element type, which the range loop needs to deduce
        // it.
        for (int id : {IDOK, int(IDC_ENC_NEW_ENCOUNTER), int(IDC_ENC_NEW_TABLE)})
            EXPECT_TRUE(IsEnabled(&d, id)) << id;
        for (UINT id : {IDC_ENC_OPEN_ENCOUNTER, IDC_ENC_DELETE_ENCOUNTER, IDC_ENC_COPY_ENCOUNTER,
                        IDC_ENC_PRINT_ENCOUNTER, IDC_ENC_OPEN_TABLE, IDC_ENC_DELETE_TABLE,
                        IDC_ENC_PRINT_TABLE})
            EXPECT_FALSE(IsEnabled(&d, static_cast<int>(id))) << id;
        EXPECT_EQ(d.HelpRegions().GetCount(), 13);
        EXPECT_EQ(d.HelpRegions().HitTest(CPoint(300, 100)), 999030);
        // A point outside the help regions answers 0 rather than a help number.
        EXPECT_EQ(d.HelpRegions().HitTest(CPoint(600, 300)), 0);
        SelectLine(d, d.m_listSaved, "Goblin Camp");
        EXPECT_TRUE(IsEnabled(&d, IDC_ENC_PRINT_ENCOUNTER));
        d.EndDialog(IDOK);
    });
    CEncGeneratorDlg dialog;
    dialog.DoModal();
    // The checks above sit in a queued action and would be skipped without a sound if the dialog
    // had not come up; nothing pending shows that it did.
    EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(GeneratorDlgTest, ANewEncounterIsStoredListedAndSelectedAndASecondGetsTheDatedSuffix) {
    ModalScript script;
    // The action is queued before the dialog object exists, so it captures this pointer by
    // reference. It is set below, before DoModal, and must not be used earlier.
    GeneratorWithDouble* generator = nullptr;
    script.Expect(IDD_ENC_GENERATOR, [&](CDialog&) {
        ClickButton(generator, IDC_ENC_NEW_ENCOUNTER);
        ClickButton(generator, IDC_ENC_NEW_ENCOUNTER);
        ClickButton(generator, IDC_ENC_NEW_ENCOUNTER); // the list cancelled: nothing
        EXPECT_EQ(generator->m_listSaved.GetCount(), 2);
        // Opening needs a line. The list was cancelled last, so this also shows that the selection
        // made by the second new encounter outlived the cancelled third.
        EXPECT_TRUE(IsEnabled(generator, IDC_ENC_OPEN_ENCOUNTER));
        SavePicture(generator, "generator.png");
        generator->EndDialog(IDOK);
    });
    // One master list for each click on New, in the order of the clicks: two that pick the same
    // template and one that is cancelled.
    script.Expect(IDD_MASTER_MONSTER_LIST, Pick("Road Bandits"));
    script.Expect(IDD_MASTER_MONSTER_LIST, Pick("Road Bandits"));
    script.Expect(IDD_MASTER_MONSTER_LIST, [](CDialog& d) { ClickButton(&d, IDCANCEL); });
    GeneratorWithDouble dialog;
    generator = &dialog;
    std::vector<CString> titles;
    // Takes the place of the encounter dialog: it sees the generated encounter before it is
    // stored, and its return value is the answer the generator acts on. It is not reached when the
    // master list is cancelled, which is why two titles are collected from three clicks.
    dialog.onEncounter = [&](CUsrEnc& encounter) {
        titles.push_back(encounter.m_strTitle);
        EXPECT_EQ(encounter.m_strTemplateName, "Road Bandits");
        EXPECT_FALSE(encounter.m_monsters.IsEmpty());
        return INT_PTR(IDOK);
    };
    dialog.DoModal();
    EXPECT_EQ(script.Pending(), 0u);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], "Encounter with Road Bandits");
    // The first title was free and stays plain; the second found it taken and got the suffix. The
    // suffix is worked out again here, so the comparison holds only while DatedSuffix gives the
    // same text as it did inside the dialog.
    EXPECT_EQ(titles[1], "Encounter with Road Bandits" + CEncGeneratorDlg::DatedSuffix());
    EXPECT_EQ(StoreNames(CFileList::kSavedEncounters), titles);
}

TEST_F(GeneratorDlgTest, TheEncounterDialogShowsANewEncounterWhichOnlyOkStores) {
    // This test opens the real encounter dialog instead of the double, so the picture is put under
    // the test's own root first. copy_file without options throws if the source is missing or the
    // target already exists.
    std::filesystem::copy_file(std::filesystem::path(vyx::testing::BuildFolder()) / "sample" /
                                   "CD" / "Bitmaps" / "Enc3.bmp",
                               m_root / "cd" / "Bitmaps" / "Enc3.bmp");
    ModalScript script;
    script.Expect(IDD_ENC_GENERATOR, [](CDialog& d) {
        ClickButton(&d, IDC_ENC_NEW_ENCOUNTER);
        EXPECT_EQ(static_cast<CEncGeneratorDlg&>(d).m_listSaved.GetCount(), 0);
        // The second try gets the plain title, without a dated suffix, so the cancelled first one
        // did not leave its name taken.
        ClickButton(&d, IDC_ENC_NEW_ENCOUNTER);
        EXPECT_EQ(Lines(static_cast<CEncGeneratorDlg&>(d).m_listSaved),
                  std::vector<CString>{"Encounter with Ash Wolf Pack"});
        d.EndDialog(IDOK);
    });
    // Queues a master list and an encounter dialog for each of the two clicks, Cancel first and
    // then OK. `id` is captured by value because the actions run after the loop has ended.
    for (int id : {IDCANCEL, IDOK}) {
        script.Expect(IDD_MASTER_MONSTER_LIST, Pick("Ash Wolf Pack"));
        script.Expect(IDD_ENCOUNTER, [id](CDialog& d) {
            EXPECT_EQ(vyx::test::Text(&d, 3127), "Encounter with Ash Wolf Pack");
            ClickButton(&d, id);
        });
    }
    CEncGeneratorDlg dialog;
    dialog.DoModal();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(StoreNames(CFileList::kSavedEncounters),
              std::vector<CString>{"Encounter with Ash Wolf Pack"});
}

TEST_F(GeneratorDlgTest, ARenamedEncounterMovesToANewFileAndTheOldOneGoes) {
    const CString oldPath = SaveEncounter("Camp");
    // A second line that sorts before the renamed one puts "CAMP" at index 1, so the selection
    // check below cannot pass just because the first line is selected.
    SaveEncounter("Alpha");
    ModalScript script;
    GeneratorWithDouble dialog;
    // The double edits the encounter in place, as a user retyping the title would, and OK makes
    // the generator store it under the new title.
    dialog.onEncounter = [](CUsrEnc& encounter) {
        encounter.m_strTitle = "CAMP"; // letter case alone is a new title
        return INT_PTR(IDOK);
    };
    script.Expect(IDD_ENC_GENERATOR, [&](CDialog&) {
        SelectLine(dialog, dialog.m_listSaved, "Camp");
        ClickButton(&dialog, IDC_ENC_OPEN_ENCOUNTER);
        // The lines are compared as strings, where case counts; a search with FindStringExact
        // would take "Camp" for "CAMP" and prove nothing.
        EXPECT_EQ(Lines(dialog.m_listSaved), (std::vector<CString>{"Alpha", "CAMP"}));
        EXPECT_EQ(dialog.m_listSaved.GetCurSel(), 1);
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    EXPECT_FALSE(vyx::FileExists(oldPath));
    // Opened after the dialog has closed, so the lookup asks the store and not the dialog's list
    // box.
    CFileList store(CFileList::kSavedEncounters);
    const CString newPath = store.FindByName("CAMP");
    ASSERT_FALSE(newPath.IsEmpty());
    EXPECT_NE(newPath, oldPath);
    CUsrEnc read;
    // Reads the new file back to show that the title inside the record changed along with the name
    // in the list.
    ASSERT_TRUE(read.OnOpenDocument(newPath));
    EXPECT_EQ(read.m_strTitle, "CAMP");
}

TEST_F(GeneratorDlgTest, CopyAddsTheDatedSuffixAndACancelledCopyLeavesNoTrace) {
    SaveEncounter("Camp");
    ModalScript script;
    GeneratorWithDouble dialog;
    // Captured by reference, so one double can cancel the first copy and accept the second once
    // the action changes the value between the clicks.
    INT_PTR answer = IDCANCEL;
    std::vector<CString> titles;
    dialog.onEncounter = [&](CUsrEnc& encounter) {
        titles.push_back(encounter.m_strTitle);
        return answer;
    };
    script.Expect(IDD_ENC_GENERATOR, [&](CDialog&) {
        SelectLine(dialog, dialog.m_listSaved, "Camp");
        ClickButton(&dialog, IDC_ENC_COPY_ENCOUNTER);
        EXPECT_EQ(dialog.m_listSaved.GetCount(), 1);
        answer = IDOK;
        // Copies without selecting again: "Camp" must still be the chosen line after the cancelled
        // copy, or this click would have nothing to work on.
        ClickButton(&dialog, IDC_ENC_COPY_ENCOUNTER);
        EXPECT_EQ(dialog.m_listSaved.GetCount(), 2);
        // The copy is the line selected, not the encounter it was made from.
        CString selected;
        dialog.m_listSaved.GetText(dialog.m_listSaved.GetCurSel(), selected);
        EXPECT_EQ(selected, "Camp" + CEncGeneratorDlg::DatedSuffix());
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    ASSERT_EQ(titles.size(), 2u);
    const CString copy = "Camp" + CEncGeneratorDlg::DatedSuffix();
    // The encounter already carries the suffixed title when it reaches the encounter dialog,
    // before anything is stored.
    EXPECT_EQ(titles[1], copy);
    // "Camp" is 4 characters long, so the suffix starts at index 4, and its first 12 characters
    // are " Created on:" with the leading space.
    EXPECT_EQ(copy.Mid(4, 12), " Created on:");
    EXPECT_EQ(StoreNames(CFileList::kSavedEncounters), (std::vector<CString>{"Camp", copy}));
}

TEST_F(GeneratorDlgTest, DeleteAsksAndTakesFileEntryAndLineWhileTheButtonsStay) {
    const CString path = SaveEncounter("Camp");
    ModalScript script;
    ScriptedMessageBoxes boxes;
    // The same question is queued twice and answered in order: No leaves the file in place, Yes
    // removes it.
    boxes.Expect("Are you sure you want to delete the encounter: Camp?", IDNO);
    boxes.Expect("Are you sure you want to delete the encounter: Camp?", IDYES);
    GeneratorWithDouble dialog;
    script.Expect(IDD_ENC_GENERATOR, [&](CDialog&) {
        SelectLine(dialog, dialog.m_listSaved, "Camp");
        ClickButton(&dialog, IDC_ENC_DELETE_ENCOUNTER);
        EXPECT_TRUE(vyx::FileExists(path));
        ClickButton(&dialog, IDC_ENC_DELETE_ENCOUNTER);
        EXPECT_EQ(dialog.m_listSaved.GetCount(), 0);
        // Delete stays lit although no line is selected any more, so the commands have to cope
        // with an empty selection themselves; the Print click below goes through that path.
        EXPECT_TRUE(IsEnabled(&dialog, IDC_ENC_DELETE_ENCOUNTER));
        ClickButton(&dialog, IDC_ENC_PRINT_ENCOUNTER); // no selection: nothing
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_FALSE(vyx::FileExists(path));
    EXPECT_TRUE(StoreNames(CFileList::kSavedEncounters).empty());
    EXPECT_EQ(dialog.encounterPrints, 0);
}

TEST_F(GeneratorDlgTest, AFileThatCannotBeReadStopsTheCommandAndStays) {
    const CString path = SaveEncounter("Broken");
    // Overwrites the stored file but leaves its entry, so the line is still listed while its
    // content can no longer be read as an encounter.
    WriteBytes(path, {1, 2, 3});
    ModalScript script;
    InstalledRecordedBoxes boxes;
    GeneratorWithDouble dialog;
    script.Expect(IDD_ENC_GENERATOR, [&](CDialog&) {
        SelectLine(dialog, dialog.m_listSaved, "Broken");
        ClickButton(&dialog, IDC_ENC_OPEN_ENCOUNTER);
        ClickButton(&dialog, IDC_ENC_COPY_ENCOUNTER);
        ClickButton(&dialog, IDC_ENC_PRINT_ENCOUNTER);
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    // One box for each of the three commands. The boxes are recorded rather than scripted, so
    // their number is checked and not their wording.
    EXPECT_EQ(boxes.boxes->texts.size(), 3u);
    EXPECT_EQ(dialog.encounterRuns, 0);
    EXPECT_EQ(dialog.encounterPrints, 0);
    // A failed read must not write back or remove the file; the three bytes are still what is on
    // disk.
    EXPECT_EQ(ReadBytes(path), (std::vector<BYTE>{1, 2, 3}));
}

// A full store: OK reports why, and the encounter dialog comes back over the
// generated encounter as the user left it; once the disk has room, OK
// stores it.
TEST_F(GeneratorDlgTest, ANewEncounterThatCouldNotBeStoredComesBackInItsDialog) {
    std::filesystem::copy_file(std::filesystem::path(vyx::testing::BuildFolder()) / "sample" /
                                   "CD" / "Bitmaps" / "Enc3.bmp",
                               m_root / "cd" / "Bitmaps" / "Enc3.bmp");
    // Declared outside the actions because the full disk spans two of them: it begins in the first
    // encounter dialog just before OK and ends in the second.
    std::optional<FullDisk> full;
    ScriptedMessageBoxes boxes;
    // The message names the title typed in the dialog, not the generated "Encounter with Ash Wolf
    // Pack".
    boxes.Expect("\"Wolves at the Ford\" could not be saved.\n\nThe disk is full.");
    ModalScript script;
    script.Expect(IDD_ENC_GENERATOR, [](CDialog& d) {
        ClickButton(&d, IDC_ENC_NEW_ENCOUNTER);
        d.EndDialog(IDOK);
    });
    // Queued once only: the retry goes straight back to the encounter dialog and does not ask for
    // a template again.
    script.Expect(IDD_MASTER_MONSTER_LIST, Pick("Ash Wolf Pack"));
    script.Expect(IDD_ENCOUNTER, [&](CDialog& d) {
        vyx::test::SetText(&d, 3127, "Wolves at the Ford");
        full.emplace();
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_ENCOUNTER, [&](CDialog& d) {
        // Had the encounter been generated afresh, the field would show the generated title
        // instead of the typed one.
        EXPECT_EQ(vyx::test::Text(&d, 3127), "Wolves at the Ford");
        full.reset();
        ClickButton(&d, IDOK);
    });
    CEncGeneratorDlg dialog;
    dialog.DoModal();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(StoreNames(CFileList::kSavedEncounters), std::vector<CString>{"Wolves at the Ford"});
}

// A line whose record another program removed, in either list and for every
// command: one box, the list as stored with nothing selected, and none of
// the buttons that need a line lit; nothing is opened, copied or printed.
TEST_F(GeneratorDlgTest, EveryCommandOnALineAnotherProgramRemovedSaysSoAndRefills) {
    // One row for each command that needs a line; `kind` picks both the store the record goes into
    // and the list box the line is looked for in.
    struct Case {
        const char* name;
        int kind;
        UINT command;
    };
    const std::vector<Case> cases = {
        {"Camp", CFileList::kSavedEncounters, IDC_ENC_OPEN_ENCOUNTER},
        {"Den", CFileList::kSavedEncounters, IDC_ENC_COPY_ENCOUNTER},
        {"Fort", CFileList::kSavedEncounters, IDC_ENC_PRINT_ENCOUNTER},
        {"Glade", CFileList::kSavedEncounters, IDC_ENC_DELETE_ENCOUNTER},
        {"Hills", CFileList::kEncounterTables, IDC_ENC_OPEN_TABLE},
        {"Isle", CFileList::kEncounterTables, IDC_ENC_PRINT_TABLE},
        {"Jungle", CFileList::kEncounterTables, IDC_ENC_DELETE_TABLE},
    };
    // Runs parallel to `cases`: paths[i] is the file of cases[i], so both branches below must add
    // exactly one path.
    std::vector<CString> paths;
    ScriptedMessageBoxes boxes;
    for (const Case& c : cases) {
        CFileList store(c.kind);
        if (c.kind == CFileList::kSavedEncounters) {
            paths.push_back(SaveEncounter(c.name));
        } else {
            CEncTbl table;
            table.SetName(c.name);
            paths.push_back(records::AddRecord(table, c.name, store));
        }
        // One box for each case, the two delete commands included: there the notice comes in place
        // of the usual "Are you sure" question.
        boxes.Expect("\"" + CString(c.name) +
                     "\" is no longer listed: another program may have removed it.\n\n"
                     "The list now shows what is stored.");
    }
    GeneratorWithDouble dialog;
    ModalScript script;
    script.Expect(IDD_ENC_GENERATOR, [&](CDialog&) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            const bool saved = c.kind == CFileList::kSavedEncounters;
            CListBox& list = saved ? dialog.m_listSaved : dialog.m_listTables;
            SelectLine(dialog, list, c.name);
            // A second CFileList on the same store plays the other program. The removal comes
            // after the line is selected, so the dialog still shows a line whose record is gone
            // when the button is clicked.
            CFileList other(c.kind);
            ASSERT_TRUE(
                records::DeleteRecord(other, {c.name, paths[i], vyx::ContentOf(paths[i])}, {}));
            ClickButton(&dialog, static_cast<int>(c.command));
            EXPECT_EQ(list.FindStringExact(-1, c.name), -1) << c.name;
            EXPECT_EQ(list.GetCurSel(), -1) << c.name;
            // Only the buttons of the list concerned are checked: four for encounters, three for
            // tables, which have no copy command.
            const std::vector<UINT> needLine =
                saved ? std::vector<UINT>{IDC_ENC_OPEN_ENCOUNTER, IDC_ENC_DELETE_ENCOUNTER,
                                          IDC_ENC_COPY_ENCOUNTER, IDC_ENC_PRINT_ENCOUNTER}
                      : std::vector<UINT>{IDC_ENC_OPEN_TABLE, IDC_ENC_DELETE_TABLE,
                                          IDC_ENC_PRINT_TABLE};
            for (UINT id : needLine)
                EXPECT_FALSE(IsEnabled(&dialog, static_cast<int>(id))) << c.name << " " << id;
        }
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
    // The counters run over all the cases, so zero here means that no command in the whole loop
    // got as far as opening or printing.
    EXPECT_EQ(dialog.encounterRuns, 0);
    EXPECT_EQ(dialog.encounterPrints, 0);
    EXPECT_EQ(dialog.tablePrints, 0);
}
