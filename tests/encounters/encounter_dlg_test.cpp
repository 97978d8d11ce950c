// The encounter dialog (414) driven as a user drives it: its lines and
// totals, OK's name checks and what it stores, the removal questions, the
// typed name kept over a recomputation, and the NPC, treasure and bundle
// commands with doubles in place of the NPC library, the NPC generator, the
// update sheet, the bundle list and the treasure view. The generator runs
// it for a new encounter and stores it after OK only.

#include "encounters_fixture.h"
#include "platform/testing/test_folders.h"

#include "encounters/enc_item_dlg.h"
#include "encounters/enc_monster_dlg.h"
#include "encounters/enc_treasure_dlg.h"
#include "encounters/encounter_dlg.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/encounter_dialog_rules.h"
#include "encounters/engine/template_lookup.h"
#include "encounters/master_monster_list_dlg.h"
#include "encounters/special_monster_dlg.h"
#include "encounters/traps_list_dlg.h"
#include "encounters/usr_enc_print_view.h"
#include "library/char_files_dlg.h"
#include "platform/testing/recording_dc.h"
#include "platform/testing/scripted_print_dialogs.h"
#include "platform/ui/print.h"
#include "records/char_document.h"
#include "records/record_store.h"
#include "tests/encounters_engine/services_double.h"
#include "tests/records/store_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {

using vyx::test::ClickButton;
using vyx::test::ModalScript;
using vyx::test::SetText;
using vyx::test::Text;

// Sets the selection without the LBN_SELCHANGE that ChooseLine sends, which is enough for commands
// that look at the selection when their button is clicked.
void Select(CListBox& list, int line) {
    list.SetCurSel(line);
}

// The dialog with doubles for its outside dialogs: the library answers
// `libraryResult` with `libraryPath`; files open when `characters` names
// them, loading that name; the generator makes "Generated Gnoll" unless
// cancelled; the sheet answers `sheetPath`.
class EncounterDlgWithDoubles : public CEncounterDlg {
public:
    INT_PTR libraryResult = IDCANCEL;
    CString libraryPath;
    std::map<CString, CString> characters;
    bool generatorCancelled = false;
    CString sheetPath;
    // Gets one entry per run of the sheet, so its size is the number of runs and each entry is the
    // path the dialog passed in.
    std::vector<CString> sheetOpenedPaths;
    std::vector<CString> opened;
    BOOL bundleAnswer = FALSE;
    CString bundleChosen;
    int treasureViews = 0;
    bool realTreasureView = false;

protected:
    // Fills both outputs whatever the result, so a cancelled library still hands back a path. The
    // dialog has to go by the result code, and the "cancelled" case of the NPC table depends on
    // this.
    INT_PTR RunNpcLibrary(CString& chosenPath, CString& chosenEntry) override {
        chosenPath = libraryPath;
        chosenEntry = "Listed NPC";
        return libraryResult;
    }
    // Cancelling returns before the document is touched, so no generated name exists in that case.
    BOOL RunNpcGenerator(CVYXP1Doc& document) override {
        if (generatorCancelled)
            return FALSE;
        document.GetCharRecord().SetName("Generated Gnoll");
        return TRUE;
    }
    // An empty `sheetPath` stands for leaving the sheet without Finish. Any other path is a file
    // the dialog opens afterwards to learn the NPC's final name, so it needs an entry in
    // `characters`.
    CString RunNpcSheet(CVYXP1Doc&, const CString& openedPath, const CString&) override {
        sheetOpenedPaths.push_back(openedPath);
        return sheetPath;
    }
    // The attempt is recorded before the lookup, so `opened` also holds paths that failed. A path
    // without an entry leaves the document's name as it was.
    BOOL OpenCharacter(CVYXP1Doc& document, const CString& path) override {
        opened.push_back(path);
        const auto found = characters.find(path);
        if (found == characters.end())
            return FALSE;
        document.GetCharRecord().SetName(found->second);
        return TRUE;
    }
    // Leaves `name` alone when the answer is FALSE, so a test can set `bundleChosen` and still
    // check that a cancelled list changes nothing.
    BOOL RunBundleList(CString& name) override {
        if (bundleAnswer)
            name = bundleChosen;
        return bundleAnswer;
    }
    // Counts each request, and opens the real view only on demand, because that view is a modal
    // dialog which the test must then have in its script.
    void ShowTreasure() override {
        ++treasureViews;
        if (realTreasureView)
            CEncounterDlg::ShowTreasure();
    }
};

// Holds one encounter with known entries and amounts, which the tests quote as literal lines and
// totals. A changed number or name in SetUp therefore changes expectations throughout: the gold
// total of 122, for instance, is the base of the 102 and 222 checked after a removal and an
// addition.
class EncounterDlgTest : public EncounterWindowsTest {
protected:
    void SetUp() override {
        // Has to come first: it creates the CD picture folder copied into below and registers the
        // folder services before the store and the dialog are made.
        EncounterWindowsTest::SetUp();
        // The encounter dialog's picture and those of the dialogs it opens.
        const auto sample =
            std::filesystem::path(vyx::testing::BuildFolder()) / "sample" / "CD" / "Bitmaps";
        for (const char* picture :
             {"Enc3.bmp", "Enc7.bmp", "Enc8.bmp", "Enc9.bmp", "Enc10.bmp", "Traps2.bmp"})
            std::filesystem::copy_file(sample / picture, m_root / "cd" / "Bitmaps" / picture,
                                       std::filesystem::copy_options::skip_existing);
        m_encounter.m_strTitle = "Wolves at the Ford";
        m_encounter.m_strMonsterName = "Ash Wolf";
        m_encounter.m_strTemplateName = "Ash Wolf Pack";
        // Two entries share a name and differ in weapon, so the removal question can be told apart
        // by weapon. The counts 3 and 12 test the padding: as bare text "12" would sort before
        // "3", but "   3" sorts before "  12".
        AddMonster("Ash Wolf", 3, "Bite");
        AddMonster("Ash Wolf", 12, "Claws");
        auto* leader = new CUsrLeader;
        leader->m_strName = "Greymuzzle";
        leader->m_strMonsterType = "Wolf, Rime";
        // The count multiplies the leader's amounts: 2 x 270 gives the 540 at the end of its line,
        // and 2 x 10 gives 20 of the gold total.
        leader->m_nNumber = 2;
        leader->m_nXp = 270;
        leader->m_nTreasureGold = 10;
        m_encounter.m_leaders.Add(leader);
        auto* item = new CItem;
        item->m_strName = "Wolf pelt";
        m_encounter.m_items.Add(item);
        m_encounter.m_traps.Add("Pit Trap");
        m_encounter.m_traps.Add("Falling Net");
        m_encounter.m_npcs.Add("Old Tam");
        m_encounter.m_treasure.m_gold = 100;
        m_encounter.m_treasure.m_silver = 19;
        m_encounter.m_treasure.m_copper = 500;
        m_encounter.m_treasure.m_magicXP = 5;
        m_store.emplace(CFileList::kSavedEncounters);
        m_dialog.emplace();
        Prepare(*m_dialog);
    }

    // Gives the dialog the encounter, the store for its duplicate check and the main document. Any
    // dialog a test makes itself needs this call before it is run.
    void Prepare(EncounterDlgWithDoubles& dialog) {
        dialog.m_pEncounter = &m_encounter;
        dialog.m_pSavedStore = &*m_store;
        dialog.SetMainDocument(&m_document);
    }

    void AddMonster(const char* name, int number, const char* weapon) {
        auto* entry = new CUsrMon;
        entry->m_strName = name;
        entry->m_nNumber = number;
        entry->m_strWeapons = weapon;
        m_encounter.m_monsters.Add(entry);
    }

    // Runs the dialog with `action`; its result.
    INT_PTR Run(const std::function<void(EncounterDlgWithDoubles&)>& action) {
        return Run(*m_dialog, action);
    }
    // The action runs while DoModal is active and must finish by closing the dialog with OK or
    // Cancel, or DoModal does not return. Only the encounter dialog is in this script, so tests
    // that open further real dialogs write their own script and call DoModal directly. The pending
    // count proves that the dialog did open.
    static INT_PTR Run(EncounterDlgWithDoubles& dialog,
                       const std::function<void(EncounterDlgWithDoubles&)>& action) {
        ModalScript script;
        script.Expect(IDD_ENCOUNTER, [&](CDialog&) { action(dialog); });
        const INT_PTR result = dialog.DoModal();
        EXPECT_EQ(script.Pending(), 0u);
        return result;
    }

    // The dialog keeps pointers to the encounter, the store and the document. They are declared
    // before it, so they are destroyed after it.
    CUsrEnc m_encounter;
    std::optional<CFileList> m_store;
    CVYXP1Doc m_document;
    std::optional<EncounterDlgWithDoubles> m_dialog; // made once the folders exist
};

} // namespace

TEST_F(EncounterDlgTest, OpensWithALinePerEntryAndTheTotals) {
    Run([](EncounterDlgWithDoubles& d) {
        EXPECT_EQ(d.GetWindowText(), "Encounter");
        EXPECT_EQ(Text(&d, IDC_ENCDLG_NAME), "Wolves at the Ford");
        // Sorted on the whole line: the right-aligned count leads.
        const auto monsters = Lines(d.m_listMonsters);
        ASSERT_EQ(monsters.size(), 2u);
        // Only the start of the line is compared: 4 characters of count, a tab, 8 of name, a tab,
        // 4 of weapon and a tab make 19. The columns after that are left out of the check.
        EXPECT_EQ(monsters[0].Left(19), "   3\tAsh Wolf\tBite\t");
        EXPECT_EQ(monsters[1].Left(20), "  12\tAsh Wolf\tClaws\t");
        // Each line carries a pointer to its entry, which ties a sorted line to the right monster
        // whatever its place in the encounter's array.
        EXPECT_EQ(static_cast<CUsrMon*>(d.m_listMonsters.GetItemDataPtr(1))->m_nNumber, 12);
        const auto leaders = Lines(d.m_listLeaders);
        ASSERT_EQ(leaders.size(), 1u);
        EXPECT_EQ(leaders[0].Left(16), "   2\tGreymuzzle\t");
        EXPECT_EQ(leaders[0].Right(5), "\t 540");
        EXPECT_EQ(Lines(d.m_listItems), std::vector<CString>{"Wolf pelt"});
        EXPECT_EQ(Lines(d.m_listTraps), (std::vector<CString>{"Falling Net", "Pit Trap"}));
        EXPECT_EQ(Lines(d.m_listNpcs), std::vector<CString>{"Old Tam"});
        // No list opens with a selected line, so a remove or edit button has nothing to act on
        // until the user picks one.
        for (CListBox* list :
             {&d.m_listMonsters, &d.m_listLeaders, &d.m_listItems, &d.m_listTraps, &d.m_listNpcs})
            EXPECT_EQ(list->GetCurSel(), -1);
        // Gold 100, silver 19 (1), copper 500 (1), two leaders of 10 gold.
        EXPECT_EQ(Text(&d, IDC_ENCDLG_TOTAL_GOLD), "122");
        EXPECT_EQ(d.m_nTotalXp, ComputeTotalXP(*d.m_pEncounter, d.Services()));
        EXPECT_EQ(d.HelpRegions().GetCount(), 17);
        EXPECT_EQ(d.HelpRegions().HitTest(CPoint(400, 445)), 999101);
        SavePicture(&d, "encounter.png");
        ClickButton(&d, IDCANCEL);
    });
}

TEST_F(EncounterDlgTest, OkChecksTheNameAndStoresTitleAndTraps) {
    // Goes into the same store the dialog was given, which is what makes the second name below a
    // duplicate.
    AddNamedEntry(*m_store, "Goblin Camp");
    ScriptedMessageBoxes boxes;
    // The boxes are expected in this order. Three blanks count as a missing name, and "goblin
    // camp" collides with "Goblin Camp" because the comparison ignores case.
    boxes.Expect(CEncounterDlg::kNameMissing);
    boxes.Expect(CEncounterDlg::kNameDuplicate);
    boxes.Expect("Are you sure you want to delete trap: Falling Net", IDYES);
    const INT_PTR result = Run([](EncounterDlgWithDoubles& d) {
        SetText(&d, IDC_ENCDLG_NAME, "   ");
        ClickButton(&d, IDOK);
        SetText(&d, IDC_ENCDLG_NAME, "goblin camp");
        ClickButton(&d, IDOK);
        // Both refused names must leave the dialog open for another try.
        EXPECT_TRUE(d.IsWindowVisible());
        Select(d.m_listTraps, 0);
        ClickButton(&d, IDC_ENCDLG_REMOVE_TRAP);
        // A typed total is not read: no number message, nothing stored.
        SetText(&d, IDC_ENCDLG_TOTAL_GOLD, "lots");
        // The surrounding blanks are cut off before storing, while the letter case stays as typed:
        // the title becomes "WOLVES at the ford".
        SetText(&d, IDC_ENCDLG_NAME, "  WOLVES at the ford ");
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(boxes.History()[1].caption, CEncounterDlg::kNameDuplicateCaption);
    EXPECT_EQ(m_encounter.m_strTitle, "WOLVES at the ford");
    // The trap was removed in the dialog's list, and OK is the step that carries the change into
    // the encounter. The Cancel test below shows the other half.
    ASSERT_EQ(m_encounter.m_traps.GetSize(), 1);
    EXPECT_EQ(m_encounter.m_traps[0], "Pit Trap");
}

// The name is one line, printed as typed: the name proposed from a
// template whose name holds "ÿ" is taken as it stands.
TEST_F(EncounterDlgTest, OkTakesTheProposedNameOfATemplateNamedWithAnyLetter) {
    CEnc source;
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, the "a" would become part of the escape.
    source.m_strName = "Ha\xFF"
                       "a Pack";
    // Emptied so that the title found at the end can come only from the one Generate proposes,
    // "Encounter with" followed by the template's name.
    m_encounter.m_strTitle.Empty();
    FakeEncounterServices services;
    m_encounter.Generate(source, services);
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(Run([](EncounterDlgWithDoubles& d) { ClickButton(&d, IDOK); }), IDOK);
    EXPECT_EQ(boxes.History().size(), 0u);
    EXPECT_EQ(m_encounter.m_strTitle, "Encounter with Ha\xFF"
                                      "a Pack");
}

// A special monster's line and the encounter sheet both show the number
// of attacks and the damage/attack text of its own monster type: not those
// of the first monster of a template the type belongs to, however that
// template's values were cut (opening it would say so).
TEST_F(EncounterDlgTest, ASpecialMonstersLineAndSheetShowItsOwnTypesAttacks) {
    // The template's first monster is the skeleton, while the zombie merely names the template
    // among its encounters. Skeleton and zombie differ in attacks (2 against 1) and in damage
    // text, so values taken from the wrong one would show in the line and on the sheet.
    CEnc crypt;
    crypt.m_strName = "Zz Crypt";
    crypt.m_monsters.Add("Zz Skeleton");
    auto* item = new CItem;
    item->m_strName = "Bone";
    item->m_nGoldValue = 2000000000; // beyond what its dialog takes
    crypt.m_items.Add(item);
    CFileList installed(CFileList::kInstalledTemplates);
    ASSERT_FALSE(records::AddRecord(crypt, crypt.m_strName, installed).IsEmpty());
    auto owned = std::make_unique<FakeEncounterServices>();
    // Ownership moves to the dialog at SetServices below. This reference stays usable for filling
    // in monsters and for the print view later, as long as the dialog keeps these services.
    FakeEncounterServices& services = *owned;
    CMon& zombie = services.Add("Zz Zombie", 2);
    zombie.m_arrEncounters.Add("Zz Crypt");
    // Equal fewest and greatest values make the number of attacks fixed, so the line and the sheet
    // can be compared with a plain "1".
    zombie.m_attacks[0].nFewest = zombie.m_attacks[0].nGreatest = 1;
    zombie.SetDamageText("1d8 rotting fist");
    CMon& skeleton = services.Add("Zz Skeleton", 1);
    skeleton.m_attacks[0].nFewest = skeleton.m_attacks[0].nGreatest = 2;
    skeleton.SetDamageText("1d6 bone blade");
    m_dialog->SetServices(std::move(owned));
    m_encounter.m_leaders.RemoveAll();
    auto* ferryman = new CUsrLeader;
    ferryman->m_strName = "Ferryman";
    ferryman->m_strMonsterType = "Zz Zombie";
    ferryman->m_nNumber = 1;
    m_encounter.m_leaders.Add(ferryman);
    ScriptedMessageBoxes boxes;
    Run([](EncounterDlgWithDoubles& d) {
        // The columns are count, name, attacks, damage and total experience. The last is 0 because
        // no experience was set for this leader.
        EXPECT_EQ(Lines(d.m_listLeaders),
                  std::vector<CString>{"   1\tFerryman\t   1\t1d8 rotting fist\t   0"});
        ClickButton(&d, IDCANCEL);
    });
    // An empty history also shows that the template was not opened, since its oversized gold value
    // would have raised a message.
    EXPECT_EQ(boxes.History().size(), 0u);

    CRecordingDC sheet(ScriptedPrintDialogs::Sheet300Dpi());
    CPrintInfo info;
    CUsrEncPrintView view(&m_encounter, &services);
    ASSERT_TRUE(view.PrintJob(sheet, info));
    const std::vector<CString> texts = sheet.Texts();
    // Finds a value as the text drawn directly after its label, so it relies on the drawing order.
    // A label that is missing or drawn last gives "(absent)", which fails the comparison instead
    // of reading past the end.
    const auto after = [&](const char* label) {
        const auto at = std::find(texts.begin(), texts.end(), CString(label));
        return at == texts.end() || at + 1 == texts.end() ? CString("(absent)") : *(at + 1);
    };
    EXPECT_EQ(after("Number of Attacks:"), "1");
    EXPECT_EQ(after("Damage/Attack:"), "1d8 rotting fist");
}

TEST_F(EncounterDlgTest, CancelLeavesTitleAndTrapsAsTheyWere) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you want to delete trap: Pit Trap", IDYES);
    const INT_PTR result = Run([](EncounterDlgWithDoubles& d) {
        Select(d.m_listTraps, 1);
        ClickButton(&d, IDC_ENCDLG_REMOVE_TRAP);
        SetText(&d, IDC_ENCDLG_NAME, "Another");
        ClickButton(&d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_encounter.m_strTitle, "Wolves at the Ford");
    // The confirmed removal touched only the dialog's list of traps, so after Cancel both are
    // still in the encounter. Monsters, leaders, items and NPCs behave differently: their commands
    // change the encounter at once.
    EXPECT_EQ(m_encounter.m_traps.GetSize(), 2);
}

TEST_F(EncounterDlgTest, RemovingAsksAndTheTypedNameSurvivesTheRecomputation) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you want to delete this monster with weapon: Claws", IDNO);
    boxes.Expect("Are you sure you want to delete this monster with weapon: Claws", IDYES);
    boxes.Expect("Are you sure you want to delete this monster named: Greymuzzle", IDYES);
    boxes.Expect("Are you sure you want to delete this item named: Wolf pelt", IDYES);
    Run([](EncounterDlgWithDoubles& d) {
        // If this click did ask, it would use up the first expected answer and shift all the later
        // ones.
        ClickButton(&d, IDC_ENCDLG_REMOVE_MONSTER); // nothing selected: no question
        Select(d.m_listMonsters, 1);
        ClickButton(&d, IDC_ENCDLG_REMOVE_MONSTER);
        EXPECT_EQ(d.m_pEncounter->m_monsters.GetSize(), 2);
        SetText(&d, IDC_ENCDLG_NAME, "Typed, not confirmed");
        // Nothing is selected again here: the refused removal has to leave the line selected for
        // this click to ask the same question a second time.
        ClickButton(&d, IDC_ENCDLG_REMOVE_MONSTER);
        EXPECT_EQ(d.m_pEncounter->m_monsters.GetSize(), 1);
        EXPECT_EQ(d.m_listMonsters.GetCount(), 1);
        // Removing a monster recomputes the dialog's fields. The name typed just before is not in
        // the encounter yet, so it would be lost if the recomputation wrote the stored title back.
        EXPECT_EQ(Text(&d, IDC_ENCDLG_NAME), "Typed, not confirmed");
        Select(d.m_listLeaders, 0);
        ClickButton(&d, IDC_ENCDLG_REMOVE_LEADER);
        EXPECT_TRUE(d.m_pEncounter->m_leaders.IsEmpty());
        // The count matters here: 122 less 2 x 10 is 102.
        EXPECT_EQ(Text(&d, IDC_ENCDLG_TOTAL_GOLD), "102"); // the leaders' gold went
        Select(d.m_listItems, 0);
        ClickButton(&d, IDC_ENCDLG_REMOVE_ITEM);
        EXPECT_TRUE(d.m_pEncounter->m_items.IsEmpty());
        EXPECT_EQ(d.m_listItems.GetCount(), 0);
        ClickButton(&d, IDCANCEL);
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(boxes.History()[0].caption, "Confirm Delete");
}

namespace {

// One run of the add command: what the outside dialogs answer, then the attached names and the
// number of sheet runs expected.
struct AddNpcCase {
    const char* what;
    INT_PTR libraryResult;
    const char* libraryPath;
    bool generatorCancelled;
    const char* sheetPath;
    std::vector<CString> npcs; // after the command
    int sheets;
};

} // namespace

TEST_F(EncounterDlgTest, AddNpcAttachesOnlyANameWhoseFileOpened) {
    // A selected file is opened and its name attached directly. An opened or new NPC first passes
    // through the sheet, and the name then comes from the file the sheet saved: rook.dat goes in,
    // rook2.dat comes out, and "Rook the Second" is attached. In the last case "  OLD TAM " equals
    // "Old Tam" once trimmed and compared without case, so nothing is added.
    const AddNpcCase cases[] = {
        {"chosen, opened", kCharFilesSelected, "/npc/rook.dat", false, "", {"Old Tam", "Rook"}, 0},
        {"chosen, unreadable", kCharFilesSelected, "/npc/bad.dat", false, "", {"Old Tam"}, 0},
        {"nothing chosen", kCharFilesSelected, "", false, "", {"Old Tam"}, 0},
        {"cancelled", IDCANCEL, "/npc/rook.dat", false, "", {"Old Tam"}, 0},
        {"opened, finished",
         kCharFilesOpened,
         "/npc/rook.dat",
         false,
         "/npc/rook2.dat",
         {"Old Tam", "Rook the Second"},
         1},
        {"opened, unreadable",
         kCharFilesOpened,
         "/npc/bad.dat",
         false,
         "/npc/rook2.dat",
         {"Old Tam"},
         0},
        {"opened, no Finish", kCharFilesOpened, "/npc/rook.dat", false, "", {"Old Tam"}, 1},
        {"new, generator cancelled", kCharFilesNewNPC, "", true, "/npc/gen.dat", {"Old Tam"}, 0},
        {"new, finished",
         kCharFilesNewNPC,
         "",
         false,
         "/npc/gen.dat",
         {"Old Tam", "Generated Gnoll"},
         1},
        {"new, no Finish", kCharFilesNewNPC, "", false, "", {"Old Tam"}, 1},
        {"the same in other case", kCharFilesSelected, "/npc/tam.dat", false, "", {"Old Tam"}, 0},
    };
    for (const AddNpcCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_encounter.m_npcs.RemoveAll();
        m_encounter.m_npcs.Add("Old Tam");
        // This name is in none of the expected lists, so attaching the main document's character
        // instead of the NPC's would fail the comparison.
        m_document.GetCharRecord().SetName("Player Hero");
        // A new dialog for each case keeps the recorded sheet runs of one case out of the next.
        EncounterDlgWithDoubles d;
        Prepare(d);
        d.libraryResult = c.libraryResult;
        d.libraryPath = c.libraryPath;
        d.generatorCancelled = c.generatorCancelled;
        d.sheetPath = c.sheetPath;
        d.characters = {{"/npc/rook.dat", "Rook"},
                        {"/npc/rook2.dat", "Rook the Second"},
                        {"/npc/gen.dat", "Generated Gnoll"},
                        {"/npc/tam.dat", "  OLD TAM "}};
        Run(d, [&](EncounterDlgWithDoubles& dialog) {
            ClickButton(&dialog, IDC_ENCDLG_ADD_NPC);
            EXPECT_EQ(Lines(dialog.m_listNpcs).size(), c.npcs.size());
            ClickButton(&dialog, IDCANCEL);
        });
        // Read after Cancel, so this also shows that an attached NPC goes straight into the
        // encounter and does not wait for OK.
        std::vector<CString> npcs(m_encounter.m_npcs.begin(), m_encounter.m_npcs.end());
        EXPECT_EQ(npcs, c.npcs);
        EXPECT_EQ(static_cast<int>(d.sheetOpenedPaths.size()), c.sheets);
        // The sheet must be told which file the character came from. For a newly generated NPC the
        // path is not checked.
        if (c.libraryResult == kCharFilesOpened && c.sheets == 1) {
            EXPECT_EQ(d.sheetOpenedPaths[0], c.libraryPath);
        }
    }
}

TEST_F(EncounterDlgTest, AnNpcAddedTwiceIsAttachedOnceAndRemoveAsksFirst) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you want to remove this NPC from the encounter: Rook", IDNO);
    boxes.Expect("Are you sure you want to remove this NPC from the encounter: Rook", IDYES);
    m_dialog->libraryResult = kCharFilesSelected;
    m_dialog->libraryPath = "/npc/rook.dat";
    m_dialog->characters = {{"/npc/rook.dat", "Rook"}};
    Run([](EncounterDlgWithDoubles& d) {
        ClickButton(&d, IDC_ENCDLG_ADD_NPC);
        // The same file a second time: the name is already attached, so both the list and the
        // encounter keep a single "Rook".
        ClickButton(&d, IDC_ENCDLG_ADD_NPC);
        EXPECT_EQ(Lines(d.m_listNpcs), (std::vector<CString>{"Old Tam", "Rook"}));
        Select(d.m_listNpcs, 1);
        ClickButton(&d, IDC_ENCDLG_REMOVE_NPC);
        EXPECT_EQ(d.m_listNpcs.GetCount(), 2);
        ClickButton(&d, IDC_ENCDLG_REMOVE_NPC);
        EXPECT_EQ(Lines(d.m_listNpcs), std::vector<CString>{"Old Tam"});
        ClickButton(&d, IDCANCEL);
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(boxes.History()[0].caption, "Confirm Remove");
    ASSERT_EQ(m_encounter.m_npcs.GetSize(), 1);
}

TEST_F(EncounterDlgTest, ANewTreasureOfACustomEncounterStartsFromZeroCountsEachRoll) {
    m_encounter.m_strTemplateName = "custom";
    // A nonzero start exposes a missing reset. For a letter counted n times, resetting gives n
    // after each roll, while adding up would give 7 + n and then 7 + 2n.
    m_encounter.m_letterCounts.fill(7);
    std::array<int, 26> afterFirst{};
    Run([&](EncounterDlgWithDoubles& d) {
        ClickButton(&d, IDC_ENCDLG_ROLL_TREASURE);
        afterFirst = d.m_pEncounter->m_letterCounts;
        ClickButton(&d, IDC_ENCDLG_ROLL_TREASURE);
        EXPECT_EQ(d.m_pEncounter->m_letterCounts, afterFirst);
        EXPECT_EQ(d.treasureViews, 2);
        // The totals follow the new treasure.
        EXPECT_EQ(Text(&d, IDC_ENCDLG_TOTAL_GOLD),
                  CString(std::to_string(ComputeTotalGold(*d.m_pEncounter)).c_str()));
        ClickButton(&d, IDCANCEL);
    });
}

TEST_F(EncounterDlgTest, NoNewTreasureWithoutATemplateNameAndTheBundleOnlyAfterOk) {
    // A name of blanks counts as no template. The roll command then does nothing at all: the
    // treasure stays at 100 gold and the view is not shown.
    m_encounter.m_strTemplateName = "  ";
    m_encounter.m_strBundleName = "Dragon Hoard";
    Run([](EncounterDlgWithDoubles& d) {
        ClickButton(&d, IDC_ENCDLG_ROLL_TREASURE);
        EXPECT_EQ(d.treasureViews, 0);
        EXPECT_EQ(d.m_pEncounter->m_treasure.m_gold, 100);
        d.bundleAnswer = FALSE;
        d.bundleChosen = "Miser's Chest";
        ClickButton(&d, IDC_ENCDLG_BUNDLE);
        EXPECT_EQ(d.m_pEncounter->m_strBundleName, "Dragon Hoard");
        d.bundleAnswer = TRUE;
        ClickButton(&d, IDC_ENCDLG_BUNDLE);
        EXPECT_EQ(d.m_pEncounter->m_strBundleName, "Miser's Chest");
        // An empty name with a TRUE answer is a real choice and clears the bundle, unlike the
        // FALSE answer above, which keeps the old one.
        d.bundleChosen.Empty(); // the no-bundle button
        ClickButton(&d, IDC_ENCDLG_BUNDLE);
        EXPECT_TRUE(d.m_pEncounter->m_strBundleName.IsEmpty());
        ClickButton(&d, IDCANCEL);
    });
}

TEST_F(EncounterDlgTest, TheMonsterDialogAddsAndEditsEntriesWhoseLinesTakeTheirSortedPlace) {
    // A script of its own, because the real monster dialog opens on top of the encounter dialog.
    // The entries are used in order: the encounter dialog first, then one monster dialog for each
    // of the three clicks made inside its action.
    ModalScript script;
    script.Expect(IDD_ENCOUNTER, [](CDialog& dialog) {
        auto& d = static_cast<EncounterDlgWithDoubles&>(dialog);
        ClickButton(&d, IDC_ENCDLG_ADD_MONSTER); // cancelled: nothing added
        EXPECT_EQ(d.m_pEncounter->m_monsters.GetSize(), 2);
        ClickButton(&d, IDC_ENCDLG_ADD_MONSTER);
        ASSERT_EQ(d.m_pEncounter->m_monsters.GetSize(), 3);
        EXPECT_EQ(d.m_listMonsters.GetCount(), 3);
        Select(d.m_listMonsters, 1); // "   3 ... Bite" after the new "   1"
        ClickButton(&d, IDC_ENCDLG_EDIT_MONSTER);
        const auto lines = Lines(d.m_listMonsters);
        EXPECT_EQ(lines[2].Left(19), "  20\tAsh Wolf\tBite\t");
        // Raising the count from 3 to 20 moves the line from place 1 to place 2, behind 12. The
        // entry itself stays first in the encounter's array, so line numbers and array indexes
        // must not be mixed.
        EXPECT_EQ(d.m_listMonsters.GetItemDataPtr(2), d.m_pEncounter->m_monsters[0]);
        // 3 + 12 + 20 Ash wolves now.
        EXPECT_EQ(Text(&d, IDC_ENCDLG_TOTAL_XP),
                  TotalText(ComputeTotalXP(*d.m_pEncounter, d.Services())));
        ClickButton(&d, IDCANCEL);
    });
    script.Expect(IDD_ENC_MONSTER, [](CDialog& d) { d.EndDialog(IDCANCEL); });
    script.Expect(IDD_ENC_MONSTER, [](CDialog& dialog) {
        auto& d = static_cast<CEncMonsterDlg&>(dialog);
        EXPECT_EQ(d.m_bEditing, 0);
        // A new entry starts out with the encounter's main monster already filled in.
        EXPECT_EQ(d.m_strMainMonster, "Ash Wolf");
        EXPECT_EQ(d.m_pEntry->m_strName, "Ash Wolf");
        d.m_pEntry->m_nNumber = 1;
        d.EndDialog(IDOK);
    });
    script.Expect(IDD_ENC_MONSTER, [](CDialog& dialog) {
        auto& d = static_cast<CEncMonsterDlg&>(dialog);
        EXPECT_EQ(d.m_bEditing, 1);
        EXPECT_EQ(d.m_pEntry->m_strWeapons, "Bite");
        d.m_pEntry->m_nNumber = 20;
        d.EndDialog(IDOK);
    });
    m_dialog->DoModal();
    EXPECT_EQ(script.Pending(), 0u);
    // The new entry is appended to the array although its line is sorted to the top, and it
    // remains after Cancel.
    EXPECT_EQ(static_cast<CUsrMon*>(m_encounter.m_monsters[2])->m_nNumber, 1);
}

TEST_F(EncounterDlgTest, LeadersItemsTrapsAndTheTreasureViewRunTheirDialogs) {
    ModalScript script;
    // Lets the view command reach the real treasure dialog, which the script below expects as the
    // last one.
    m_dialog->realTreasureView = true;
    script.Expect(IDD_ENCOUNTER, [](CDialog& dialog) {
        auto& d = static_cast<EncounterDlgWithDoubles&>(dialog);
        ClickButton(&d, IDC_ENCDLG_ADD_LEADER);
        EXPECT_EQ(d.m_listLeaders.GetCount(), 2);
        EXPECT_EQ(Text(&d, IDC_ENCDLG_TOTAL_GOLD), "222"); // the chief's 100 gold
        Select(d.m_listItems, 0);
        ClickButton(&d, IDC_ENCDLG_EDIT_ITEM);
        EXPECT_EQ(Lines(d.m_listItems), std::vector<CString>{"Wolf hide"});
        ClickButton(&d, IDC_ENCDLG_TRAPS_BUTTON);
        // The chosen traps replace the list as a whole: "Falling Net" was taken out and "Zz Pit"
        // put in.
        EXPECT_EQ(Lines(d.m_listTraps), (std::vector<CString>{"Pit Trap", "Zz Pit"}));
        ClickButton(&d, IDC_ENCDLG_VIEW_TREASURE);
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_SPECIAL_MONSTER, [](CDialog& dialog) {
        auto& d = static_cast<CSpecialMonsterDlg&>(dialog);
        EXPECT_EQ(d.m_bEditing, 0);
        d.m_pLeader->m_strName = "Chief";
        d.m_pLeader->m_nNumber = 1;
        d.m_pLeader->m_nTreasureGold = 100;
        d.EndDialog(IDOK);
    });
    script.Expect(IDD_ENC_ITEM, [](CDialog& dialog) {
        auto& d = static_cast<CEncItemDlg&>(dialog);
        d.m_pItem->m_strName = "Wolf hide";
        d.EndDialog(IDOK);
    });
    script.Expect(IDD_TRAPS_LIST, [](CDialog& dialog) {
        auto& d = static_cast<CTrapsListDlg&>(dialog);
        // The traps dialog starts from the traps already listed, in the list's sorted order, which
        // is why "Falling Net" comes first here.
        ASSERT_EQ(d.m_arrChosen.GetSize(), 2);
        EXPECT_EQ(d.m_arrChosen[0], "Falling Net");
        d.m_arrChosen.RemoveAt(0);
        d.m_arrChosen.Add("Zz Pit");
        d.EndDialog(IDOK);
    });
    script.Expect(IDD_ENC_TREASURE, [](CDialog& dialog) {
        auto& d = static_cast<CEncTreasureDlg&>(dialog);
        EXPECT_EQ(d.m_nTreasureGold, 0);
        EXPECT_EQ(d.m_pEncounter->m_treasure.m_gold, 100);
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(m_dialog->DoModal(), IDOK);
    EXPECT_EQ(script.Pending(), 0u);
    // Closed with OK, so this time the changed traps do reach the encounter.
    ASSERT_EQ(m_encounter.m_traps.GetSize(), 2);
    EXPECT_EQ(m_encounter.m_traps[1], "Zz Pit");
    EXPECT_EQ(m_encounter.m_leaders.GetSize(), 2);
}
