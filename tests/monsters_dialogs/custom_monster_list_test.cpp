// The custom monster list: a new monster's file, renames and deletions in
// the store, treasure picking and the start of the viewer.

#include "dialogs_fixture.h"

#include "monsters/dialogs/custom_monster_list_dlg.h"
#include "monsters/dialogs/monster_dialog_ids.h"
#include "monsters/dialogs/monster_store_ops.h"
#include "platform/testing/recorded_program_starts.h"
#include "tests/records/store_entries.h"

#include <QCoreApplication>

namespace {

using vyx::test::ClickButton;
using vyx::test::IsEnabled;
using vyx::test::ModalScript;
using vyx::test::SetText;
using vyx::test::Text;

// Helpers that look inside the list dialog from a ModalScript handler, which is handed no more
// than a CDialog.
class CustomMonsterListTest : public MonsterDialogsTest {
protected:
    // The cast is unchecked, so call it just with the dialog of an IDD_CUSTOM_MONSTERS script,
    // never with the editor's.
    static CCustomMonsterListDlg& List(CDialog& d) {
        return static_cast<CCustomMonsterListDlg&>(d);
    }
    // Returns a copy of the lines as they stand now. Call it again after a command that may refill
    // the list.
    static CStringArray Lines(CCustomMonsterListDlg& d) {
        CStringArray lines;
        for (int i = 0; i < d.m_listMonsters.GetCount(); ++i) {
            CString line;
            d.m_listMonsters.GetText(i, line);
            lines.Add(line);
        }
        return lines;
    }
};

TEST_F(CustomMonsterListTest, ANewMonsterWithOnlyANameIsAWholeBlankRecordOnDisk) {
    ModalScript script;
    // The editor's script is queued second because the editor opens inside this handler: the click
    // on New returns only once the editor's script has run and its dialog has closed. The checks
    // after the click therefore see the finished result.
    script.Expect(IDD_CUSTOM_MONSTERS, [](CDialog& d) {
        EXPECT_EQ(List(d).m_listMonsters.GetCount(), 0);
        // These three commands need a selected line, so they stay off while the list is empty and
        // come on with the new monster's line.
        for (int id : {IDC_CUSTOM_EDIT, IDC_CUSTOM_DELETE, IDC_CUSTOM_VIEW_INFO})
            EXPECT_FALSE(IsEnabled(&d, id)) << id;
        ClickButton(&d, IDC_CUSTOM_NEW);
        EXPECT_EQ(Lines(List(d)).GetSize(), 1);
        EXPECT_EQ(List(d).m_listMonsters.GetCurSel(), 0);
        for (int id : {IDC_CUSTOM_EDIT, IDC_CUSTOM_DELETE, IDC_CUSTOM_VIEW_INFO})
            EXPECT_TRUE(IsEnabled(&d, id)) << id;
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_MONSTER_EDITOR, [](CDialog& d) {
        // The blanks around the name are dropped before it is stored: the look-ups below find "Zz
        // Test".
        SetText(&d, IDC_ED_NAME, "  Zz Test ");
        ClickButton(&d, IDOK);
        EXPECT_TRUE(d.HasEnded());
    });
    CCustomMonsterListDlg dialog;
    dialog.DoModal();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_TRUE(script.Problems().empty());

    // A newly made CFileList answers here, not the dialog's own, so the entry must have reached
    // the stored index.
    const CString path = CFileList(CFileList::kCustomMonsters).FindByName("Zz Test");
    ASSERT_FALSE(path.IsEmpty());
    const std::vector<BYTE> bytes = ReadBytes(path);
    // The record has its full length although just the name was typed; the untouched fields are
    // written with their blank values.
    ASSERT_EQ(bytes.size(), 1598u);
    EXPECT_EQ(bytes[117], 1); // the size text: its length, then "X"
    EXPECT_EQ(bytes[118], 'X');
    // Attack group 1: 1d6+2 as the blank record has it, 0 to 0 attacks.
    const int group[5] = {1, 6, 2, 0, 0};
    // The five numbers lie four bytes apart, at 131, 135, 139, 143 and 147. One byte of each is
    // enough to compare, as the values are small.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bytes[131 + 4 * i], group[i]) << i;
    // The group's numbers end at byte 150 and the characters of its description begin at 152.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[152]), 10), "Dam Desc 1");
    CMonFullRay doc(TRUE);
    // Look-up by name ignores case, while the name read back keeps the case that was typed.
    ASSERT_TRUE(doc.LoadByName("zz test"));
    EXPECT_EQ(doc.m_mon.GetName(), "Zz Test");
    EXPECT_EQ(doc.m_mon.GetSize(), "X");
    EXPECT_EQ(doc.m_mon.GetAppearance(), "");
    EXPECT_EQ(doc.m_mon.m_nFrequency, 0);
}

TEST_F(CustomMonsterListTest, ARenameSavesTheNewEntryBeforeTheOldGoes) {
    // The 4 hit dice serve as a mark: the editor must show them and the renamed record must still
    // hold them, so the rename carries the whole monster over.
    const CString oldPath =
        AddMonster(CFileList::kCustomMonsters, "Ash Hound", [](CMon& mon) { mon.m_nHitDice = 4; });
    AddMonster(CFileList::kCustomMonsters, "Bog Wisp");
    ModalScript script;
    script.Expect(IDD_CUSTOM_MONSTERS, [](CDialog& d) {
        EXPECT_EQ(List(d).m_listMonsters.GetCurSel(), 0);
        ClickButton(&d, IDC_CUSTOM_EDIT);
        const CStringArray lines = Lines(List(d));
        ASSERT_EQ(lines.GetSize(), 2);
        EXPECT_EQ(lines[0], "Bog Wisp");
        EXPECT_EQ(lines[1], "Cinder Hound");
        EXPECT_EQ(List(d).m_listMonsters.GetCurSel(), 1);
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_MONSTER_EDITOR, [](CDialog& d) {
        EXPECT_EQ(Text(&d, IDC_ED_HIT_DICE), "4");
        SetText(&d, IDC_ED_NAME, "Cinder Hound");
        ClickButton(&d, IDOK);
    });
    CCustomMonsterListDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(script.Problems().empty());
    CFileList store(CFileList::kCustomMonsters);
    // Both halves of the old monster must go, the index entry and the file. What happens when the
    // new save fails is checked in AFailedSaveLeavesNoEntryWithoutItsFileAndKeepsTheOld.
    EXPECT_FALSE(store.NameExists("Ash Hound"));
    EXPECT_FALSE(vyx::FileExists(oldPath));
    CMonFullRay doc(TRUE);
    ASSERT_TRUE(doc.LoadByName("Cinder Hound"));
    EXPECT_EQ(doc.m_mon.m_nHitDice, 4);
}

TEST_F(CustomMonsterListTest, EditWithoutARenameSavesOverTheSameFile) {
    const CString path = AddMonster(CFileList::kCustomMonsters, "Ash Hound");
    ModalScript script;
    script.Expect(IDD_CUSTOM_MONSTERS, [](CDialog& d) {
        ClickButton(&d, IDC_CUSTOM_EDIT);
        EXPECT_EQ(Lines(List(d)).GetSize(), 1);
        EXPECT_EQ(List(d).m_listMonsters.GetCurSel(), 0);
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_MONSTER_EDITOR, [](CDialog& d) {
        SetText(&d, IDC_ED_HIT_DICE, "6");
        ClickButton(&d, IDOK);
    });
    CCustomMonsterListDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(script.Problems().empty());
    CFileList store(CFileList::kCustomMonsters);
    EXPECT_EQ(store.GetNames().GetSize(), 1);
    // The path is the one from before the edit, so the save went over the old file and did not
    // make a second one beside it.
    EXPECT_EQ(store.FindByName("Ash Hound"), path);
    CMonFullRay doc(TRUE);
    ASSERT_TRUE(doc.LoadByName("Ash Hound"));
    EXPECT_EQ(doc.m_mon.m_nHitDice, 6);
}

// A document whose saves fail, as on a full disk.
class FailingDocument : public CMonFullRay {
public:
    FailingDocument() : CMonFullRay(TRUE) {}
    // Fails without touching the disk, so whatever the store operations have already listed by
    // then is theirs to take back.
    BOOL OnSaveDocument(const char*) override { return FALSE; }
};

TEST_F(CustomMonsterListTest, AFailedSaveLeavesNoEntryWithoutItsFileAndKeepsTheOld) {
    const CString oldPath = AddMonster(CFileList::kCustomMonsters, "Ash Hound");
    FailingDocument doc;
    // The list belongs to the document, so the reference is good for as long as `doc` lives.
    CFileList& store = *doc.GetFileList();
    // An empty path is how both operations report failure. The first call tries a plain addition,
    // the second a rename, where the old monster must outlive the failed save.
    EXPECT_TRUE(monsters::AddMonster(doc, store, "New One").IsEmpty());
    EXPECT_TRUE(monsters::SaveMonster(doc, store, "Ash Hound", "Cinder Hound").IsEmpty());
    // The index is read again through a second list, so an entry left behind in storage would show
    // even if `store` had forgotten it.
    CFileList reread(CFileList::kCustomMonsters);
    ASSERT_EQ(reread.GetNames().GetSize(), 1);
    EXPECT_EQ(reread.GetNames()[0], "Ash Hound");
    EXPECT_TRUE(vyx::FileExists(oldPath));
    // Counting the files finds what the index cannot show: a file left over without an entry.
    EXPECT_EQ(vyx::ListFiles(Install() + "\\Monsters\\Custom", "*.dat").size(), 1u);
}

TEST_F(CustomMonsterListTest, DeleteAsksThenRemovesTheFileAndTheEntry) {
    const CString path = AddMonster(CFileList::kCustomMonsters, "Ash Hound");
    ScriptedMessageBoxes boxes;
    // The answers are used in order: the first click gets No and must leave the line, the second
    // gets Yes.
    boxes.Expect("Are you sure you wish to delete the highlighted monster?", IDNO);
    boxes.Expect("Are you sure you wish to delete the highlighted monster?", IDYES);
    ModalScript script;
    script.Expect(IDD_CUSTOM_MONSTERS, [](CDialog& d) {
        // No line is selected by hand, because the list opens with its first line selected.
        ClickButton(&d, IDC_CUSTOM_DELETE);
        EXPECT_EQ(List(d).m_listMonsters.GetCount(), 1);
        ClickButton(&d, IDC_CUSTOM_DELETE);
        EXPECT_EQ(List(d).m_listMonsters.GetCount(), 0);
        EXPECT_FALSE(IsEnabled(&d, IDC_CUSTOM_EDIT));
        EXPECT_FALSE(IsEnabled(&d, IDC_CUSTOM_DELETE));
        ClickButton(&d, IDOK);
    });
    CCustomMonsterListDlg dialog;
    dialog.DoModal();
    // Both questions are kept in the history, and the first stands for the caption of either.
    EXPECT_EQ(boxes.History()[0].caption, "Confirm Delete");
    EXPECT_FALSE(vyx::FileExists(path));
    EXPECT_FALSE(CFileList(CFileList::kCustomMonsters).NameExists("Ash Hound"));
}

TEST_F(CustomMonsterListTest, TreasurePickAddsTheLettersAndHandsThemBackOnEscape) {
    AddMonster(CFileList::kCustomMonsters, "Ash Hound", [](CMon& mon) {
        // Index 0 is letter A and index 2 is letter C, as the text further down shows.
        mon.m_nTreasure[0] = 2;
        mon.m_nTreasure[2] = 1;
    });
    ModalScript script;
    script.Expect(IDD_CUSTOM_MONSTERS, [](CDialog& d) {
        EXPECT_FALSE(vyx::test::IsVisible(&d, IDC_CUSTOM_NEW));
        EXPECT_TRUE(vyx::test::IsVisible(&d, IDC_CUSTOM_ADD_TREASURE));
        ClickButton(&d, IDC_CUSTOM_ADD_TREASURE);
        ClickButton(&d, IDC_CUSTOM_ADD_TREASURE);
        // Each click adds the selected monster's letters to the running sum: A goes 2, then 4, and
        // C goes 1, then 2.
        EXPECT_EQ(Text(&d, IDC_MONSTER_FIELD), "Ax4 Cx2 ");
        vyx::test::PressKey(&d, VK_ESCAPE);
    });
    CCustomMonsterListDlg dialog;
    // Must be set before DoModal, since the script already finds New hidden and Add Treasure shown
    // when the dialog comes up.
    dialog.m_bPickTreasure = 1;
    // Escape gives IDCANCEL, yet the sums stay in m_nTreasure. A caller has to read them whatever
    // the result is.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_nTreasure[0], 4);
    EXPECT_EQ(dialog.m_nTreasure[2], 2);
}

TEST_F(CustomMonsterListTest, ConvertOpensTheEditorOnACopyAndStoresItUnderAFreeName) {
    CMon catalogue;
    catalogue.SetName("Stone Troll");
    // The 7 hit dice are set on this object alone and not on the stored catalogue monster, so
    // finding 7 at the end shows that the monster handed in was the one converted.
    catalogue.m_nHitDice = 7;
    AddMonster(CFileList::kCatalogueMonsters, "Stone Troll");
    ScriptedMessageBoxes boxes;
    // One refusal is expected: the first OK in the editor meets the catalogue's name, the second
    // has a free one.
    boxes.Expect("This name has already been used in the Ferathis");
    ModalScript script;
    script.Expect(IDD_CUSTOM_MONSTERS, [](CDialog& d) {
        // The whole run of the editor takes place inside this call. Without it the list would
        // still be empty at the checks below.
        QCoreApplication::processEvents(); // the posted start of the editor
        const CStringArray lines = Lines(List(d));
        ASSERT_EQ(lines.GetSize(), 1);
        EXPECT_EQ(lines[0], "Stone Troll II");
        EXPECT_EQ(List(d).m_listMonsters.GetCurSel(), 0);
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_MONSTER_EDITOR, [](CDialog& d) {
        // The catalogue's name is checked although unchanged: a custom twin
        // would hide behind the catalogue monster in every look-up.
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        SetText(&d, IDC_ED_NAME, "Stone Troll II");
        ClickButton(&d, IDOK);
    });
    CCustomMonsterListDlg dialog(catalogue, nullptr);
    dialog.DoModal();
    EXPECT_TRUE(script.Problems().empty());
    EXPECT_EQ(boxes.History()[0].caption, "Select another name for this creature");
    CMonFullRay doc(TRUE);
    ASSERT_TRUE(doc.LoadByName("Stone Troll II"));
    EXPECT_EQ(doc.m_mon.m_nHitDice, 7);
    // The editor worked on a copy, so the caller's monster keeps its name.
    EXPECT_EQ(catalogue.GetName(), "Stone Troll");
}

// A name another program listed while the editor was open is refused by
// the store, and the list behind shows it as the refusal is said; the
// editor comes back over the converted monster as the user left it, and a
// free name stores it, its line the one selected.
TEST_F(CustomMonsterListTest, ConvertUnderANameListedMeanwhileKeepsWhatWasTyped) {
    CMon catalogue;
    catalogue.SetName("Stone Troll");
    catalogue.m_nHitDice = 7;
    CCustomMonsterListDlg dialog(catalogue, nullptr);
    // Each box with the lines of the list behind it as it is shown.
    struct BoxesOverTheList : IMessageBoxService {
        // Takes down the list's lines at the moment the box appears. Reading them after DoModal
        // could not tell whether the list was refilled before or after the message.
        int Show(const CString& text, const CString&, UINT type) override {
            const CStringArray behind = Lines(*list);
            shown.emplace_back(text, std::vector<CString>(behind.begin(), behind.end()));
            // No user is there to answer, so the box returns what its default button would.
            return vyx::DefaultButtonResult(type);
        }
        CCustomMonsterListDlg* list = nullptr;
        std::vector<std::pair<CString, std::vector<CString>>> shown;
    };
    const auto boxes = std::make_shared<BoxesOverTheList>();
    // Show follows this pointer, so it has to be set before the dialog can bring up a box.
    boxes->list = &dialog;
    // The service is shared by the whole program. The previous one is kept and put back after
    // DoModal, before the dialog that `list` points to is gone.
    const auto previousBoxes = vyx::SetMessageBoxes(boxes);
    ModalScript script;
    script.Expect(IDD_CUSTOM_MONSTERS, [](CDialog& d) {
        QCoreApplication::processEvents(); // the posted start of the editor
        const CStringArray lines = Lines(List(d));
        ASSERT_EQ(lines.GetSize(), 2);
        EXPECT_EQ(lines[0], "Stone Troll II");
        EXPECT_EQ(lines[1], "Stone Troll III");
        EXPECT_EQ(List(d).m_listMonsters.GetCurSel(), 1);
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_MONSTER_EDITOR, [this](CDialog& d) {
        // Plays the other program: the name was free when the editor opened and is taken by the
        // time OK is pressed.
        AddMonster(CFileList::kCustomMonsters, "Stone Troll II");
        SetText(&d, IDC_ED_NAME, "Stone Troll II");
        // Typed over the converted monster's 7. The 9 must survive the refusal, show in the second
        // editor and end up in the stored record.
        SetText(&d, IDC_ED_HIT_DICE, "9");
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_MONSTER_EDITOR, [&dialog](CDialog& d) {
        EXPECT_EQ(Text(&d, IDC_ED_NAME), "Stone Troll II");
        EXPECT_EQ(Text(&d, IDC_ED_HIT_DICE), "9");
        const CStringArray behind = Lines(dialog);
        EXPECT_EQ(std::vector<CString>(behind.begin(), behind.end()),
                  std::vector<CString>{"Stone Troll II"});
        SetText(&d, IDC_ED_NAME, "Stone Troll III");
        ClickButton(&d, IDOK);
    });
    dialog.DoModal();
    vyx::SetMessageBoxes(previousBoxes);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_TRUE(script.Problems().empty());
    // Exactly one box came up, and the other program's monster was already in the list behind it.
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].first, "This name has already been used for a Custom Monster");
    EXPECT_EQ(boxes->shown[0].second, std::vector<CString>{"Stone Troll II"});
    CMonFullRay doc(TRUE);
    ASSERT_TRUE(doc.LoadByName("Stone Troll III"));
    EXPECT_EQ(doc.m_mon.m_nHitDice, 9);
}

TEST_F(CustomMonsterListTest, TheViewerStartsOnTheMonstersFileAndItsFailuresAreReported) {
    std::filesystem::create_directories(m_root / "install" / "Monsters" / "With Blanks");
    const CString path = AddMonster(CFileList::kCustomMonsters, "Ash Hound");
    // Starts are recorded and not carried out, so the test can read the program and its arguments
    // and choose the outcome.
    RecordedProgramStarts starts;
    CCustomMonsterListBox box;
    box.LaunchViewer(path);
    box.LaunchViewer(""); // no monster's file: nothing starts
    ASSERT_EQ(starts.Starts().size(), 1u);
    // The viewer is looked for in the running program's own folder, and the monster's path goes to
    // it as a single argument.
    EXPECT_EQ(starts.Starts()[0].program, vyx::RunningProgramFolder() + "\\Beastglass.exe");
    EXPECT_EQ(starts.Starts()[0].arguments,
              std::vector<std::string>{vyx::NativePath(path).string()});

    // No viewer beside the tests: the system's "not found".
    ScriptedMessageBoxes boxes;
    // The messages match the starts below in order: the unanswered start, then error 0, 11 and 13.
    // Code 13 has no wording of its own here, so its number is reported.
    boxes.Expect("Unable to locate Beastglass.exe");
    boxes.Expect("The system is out of memory or resources.");
    boxes.Expect("Beastglass.exe is damaged.");
    boxes.Expect("Unable to execute Beastglass.exe.\n\nError code:13");
    box.LaunchViewer(path);
    for (DWORD error : {0u, 11u, 13u}) {
        // The answer set here holds for later starts too, until the next call replaces it.
        starts.AnswerEvery(vyx::ProgramStartResult{false, error});
        box.LaunchViewer(path);
    }
    EXPECT_EQ(boxes.History()[0].caption, "Runeval");
    EXPECT_EQ(boxes.History()[0].type, MB_OK | MB_ICONEXCLAMATION);
    starts.AnswerEvery(vyx::ProgramStartResult{true, 0});
    // A start that succeeds brings up no box.
    box.LaunchViewer(path);
    // 1 at the top, 1 not found, 3 with error codes and 1 successful make 6. Failed starts count
    // as well, the empty path does not.
    EXPECT_EQ(starts.Starts().size(), 6u);
}

// A monster another program removed: Edit, View Info and Add Treasure say
// so once, open no editor, and the list shows what is stored with nothing
// selected and nothing lit that needs a line.
TEST_F(CustomMonsterListTest, ACommandOnAMonsterAnotherProgramRemovedSaysSoOnceAndRefills) {
    const std::vector<std::pair<const char*, int>> commands = {{"Ash Hound", IDC_CUSTOM_EDIT},
                                                               {"Bog Wisp", IDC_CUSTOM_VIEW_INFO}};
    // Runs parallel to `commands`: paths[i] is the file of the monster named in commands[i].
    std::vector<CString> paths;
    ScriptedMessageBoxes boxes;
    for (const auto& [name, command] : commands) {
        paths.push_back(AddMonster(CFileList::kCustomMonsters, name));
        boxes.Expect("\"" + CString(name) +
                     "\" is no longer listed: another program may have removed it.\n\n"
                     "The list now shows what is stored.");
    }
    // A third monster that nobody removes, so the list never runs empty and the missing selection
    // cannot be put down to that.
    AddMonster(CFileList::kCustomMonsters, "Cave Imp");
    RecordedProgramStarts starts;
    ModalScript script; // no editor may open
    script.Expect(IDD_CUSTOM_MONSTERS, [&](CDialog& d) {
        auto& list = List(d).m_listMonsters;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const auto& [name, command] = commands[i];
            list.SetCurSel(list.FindStringExact(-1, name));
            // Setting the selection from code sends no change notice, so the handler is called by
            // hand to bring the buttons up to date with the line.
            List(d).OnSelchangeList();
            // A second list object stands in for the other program. The dialog's own list is not
            // told and still shows the line.
            CFileList other(CFileList::kCustomMonsters);
            ASSERT_TRUE(
                records::DeleteRecord(other, {name, paths[i], vyx::ContentOf(paths[i])}, {}));
            ClickButton(&d, command);
            // Three monsters at the start: 2 - 0 = 2 lines are left after the first pass and 2 - 1
            // = 1 after the second.
            EXPECT_EQ(list.GetCount(), static_cast<int>(commands.size() - i)) << name;
            EXPECT_EQ(list.GetCurSel(), -1) << name;
            EXPECT_FALSE(IsEnabled(&d, IDC_CUSTOM_EDIT)) << name;
            EXPECT_FALSE(IsEnabled(&d, IDC_CUSTOM_DELETE)) << name;
        }
        ClickButton(&d, IDOK);
    });
    CCustomMonsterListDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(script.Problems().empty());
    EXPECT_EQ(boxes.Pending(), 0u);
    // View Info on the vanished monster stops at the message and starts no viewer.
    EXPECT_TRUE(starts.Starts().empty());
}

// An index written before additions checked the name may list "Ash Hound"
// twice: each line's View Info, Edit and Delete reach its own monster.
TEST_F(CustomMonsterListTest, AnIndexListingOneNameTwiceKeepsEachLineOnItsOwnMonster) {
    // Stores a monster named "Ash Hound" under another index name, since the store would refuse
    // the same name twice. The hit dice, 4 and 6, tell the two files apart later.
    const auto add = [](const char* listed, int hitDice) {
        CFileList store(CFileList::kCustomMonsters);
        CMonFullRay doc(TRUE);
        doc.m_mon.SetName("Ash Hound");
        doc.m_mon.m_nHitDice = hitDice;
        return records::AddRecord(doc, listed, store);
    };
    const CString first = add("H1", 4);
    const CString second = add("H2", 6);
    // Gives both index entries the same name while each keeps its own file.
    RelistUnder(CFileList::kCustomMonsters, {"Ash Hound", "Ash Hound"});
    // Loads by name together with path, because the name alone fits both monsters. It reads the
    // file anew at each call, so it shows what is stored at that moment.
    const auto hitDiceIn = [](const CString& path) {
        CMonFullRay doc(TRUE);
        EXPECT_TRUE(doc.LoadEntry("Ash Hound", path));
        return doc.m_mon.m_nHitDice;
    };
    RecordedProgramStarts starts;
    starts.AnswerEvery(vyx::ProgramStartResult{true, 0});
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you wish to delete the highlighted monster?", IDYES);
    ModalScript script;
    script.Expect(IDD_CUSTOM_MONSTERS, [&](CDialog& d) {
        auto& list = List(d).m_listMonsters;
        // The second line is viewed first. If the name decided, both starts would get the same
        // file; the recorded arguments must instead be `second`, then `first`.
        for (int line : {1, 0}) {
            list.SetCurSel(line);
            ClickButton(&d, IDC_CUSTOM_VIEW_INFO);
        }
        list.SetCurSel(1);
        List(d).OnSelchangeList();
        ClickButton(&d, IDC_CUSTOM_EDIT);
        // Checked here inside the script, because the deletion further down takes this file away.
        EXPECT_EQ(hitDiceIn(second), 8) << "saved over line 2's own file";
        EXPECT_EQ(hitDiceIn(first), 4);
        // The line is selected afresh after the edit, so the deletion surely aims at the second of
        // the two equal names.
        list.SetCurSel(1);
        List(d).OnSelchangeList();
        ClickButton(&d, IDC_CUSTOM_DELETE);
        EXPECT_EQ(Lines(List(d)).GetSize(), 1);
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_MONSTER_EDITOR, [](CDialog& d) {
        // 6 is the second monster's figure; a look-up by name could have opened the one with 4.
        EXPECT_EQ(Text(&d, IDC_ED_HIT_DICE), "6");
        SetText(&d, IDC_ED_HIT_DICE, "8");
        ClickButton(&d, IDOK);
    });
    CCustomMonsterListDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(script.Problems().empty());
    EXPECT_EQ(boxes.Pending(), 0u);
    ASSERT_EQ(starts.Starts().size(), 2u);
    EXPECT_EQ(starts.Starts()[0].arguments,
              std::vector<std::string>{vyx::NativePath(second).string()});
    EXPECT_EQ(starts.Starts()[1].arguments,
              std::vector<std::string>{vyx::NativePath(first).string()});
    // The deleted file is the selected line's own, and the first monster still has its 4 hit dice.
    EXPECT_FALSE(vyx::FileExists(second)) << "line 2's monster went";
    EXPECT_EQ(hitDiceIn(first), 4);
}

} // namespace
