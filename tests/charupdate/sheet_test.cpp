// The update sheet with the character data page, offscreen over a test's own
// folders: the page's road from a blank character to a saved one, Finish
// into the two libraries, and what Cancel keeps.

#include "chargen/char_history_dialog.h"
#include "chargen/char_sheet.h"
#include "charupdate/char_data_page.h"
#include "charupdate/new_abilities_dialog.h"
#include "charupdate/rules/char_data_ids.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/update_character.h"
#include "kit/program_services.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/pump_messages.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/scripted_random.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/dib.h"
#include "platform/ui/help_engine.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "tests/charupdate/upd_sheet_fixture.h"
#include "tests/records/folders_fixture.h"

#include <QImage>
#include <QLineEdit>

#include <filesystem>
#include <functional>

using namespace charupdate;
using vyx::test::ModalScript;

namespace {

// Stands in for the program's document so that a test can make its saves fail on demand. The
// fixture is built over it, so m_document has the switch, while the plain CVYXP1Doc objects some
// tests create for "other programs" keep saving normally.
class TestDocument : public CVYXP1Doc {
public:
    // With the switch on, the base class is not called, so this call writes nothing and the caller
    // sees an ordinary failed save. Opening is not overridden, so records still load.
    BOOL OnSaveDocument(const char* path) override {
        return failSaves ? FALSE : CVYXP1Doc::OnSaveDocument(path);
    }
    bool failSaves = false;
};

// The name is appended straight after the trailing space. Callers wrap this in CString first,
// because two plain C strings cannot be added.
const char* const kSaved = "Your character has been saved under the name of: ";

// Each Run builds a page and a sheet of its own and drops them on return, so what a test wants to
// know afterwards is copied into the members at the end of this class. The record lives in
// m_document and carries over from one Run to the next.
class UpdSheetTest : public UpdSheetFixture<TestDocument> {
protected:
    void SetUp() override {
        UpdSheetFixture::SetUp();
        WriteSheetPictures();
    }

    // Finish with the name page holding `name` keeps the sheet open; then Cancel.
    void FinishRefusedUnder(const char* name) {
        // A refused Finish leaves the modal loop running, so the action has to cancel or DoModal
        // would not return. The check before it is an EXPECT, which lets the cancel run even when
        // the check fails.
        Run([name](CUpdSheet& sheet, CPPUChar2& page) {
            vyx::test::SetText(&page, IDC_UPD_NAME, name);
            sheet.OnFinish();
            EXPECT_FALSE(sheet.HasEnded());
            sheet.OnCancelButton();
        });
    }

    // The blank character Enter Existing Character starts from, funds left included.
    void BlankCharacter() {
        // Clear comes first so that nothing of an earlier character remains. Race, class,
        // alignment and name are left unset, and a test that wants Finish to succeed must fill
        // them in on the page.
        CCharRecord& r = Record();
        r.Clear();
        r.SetExperience(1);
        // The parentheses in (r.*setter)(1) are needed, since a call binds tighter than the .*
        // operator.
        for (auto setter :
             {&CCharRecord::SetStrength, &CCharRecord::SetDexterity, &CCharRecord::SetConstitution,
              &CCharRecord::SetIntelligence, &CCharRecord::SetWisdom, &CCharRecord::SetCharisma})
            (r.*setter)(1);
        r.SetLevel1(1);
        // Funds left are given values other than zero while the coins carried stay cleared, so a
        // page that mixed the two up would show 100 and 1 instead of 0.
        r.SetFundsLeftCopper(100);
        r.SetFundsLeftGold(1);
        r.SetGender("Male");
    }

    // A character in the library (or the NPC library) under `name`; its path.
    CString AddToLibrary(int kind, const char* name, int strength) {
        // The character is built in the shared record and stays there after the call. Several
        // tests rely on this and open the sheet on it directly, without loading it back.
        CCharRecord& r = Record();
        r.Clear();
        r.SetName(name);
        r.SetRace("Dwarf");
        r.SetClassName("Fighter");
        r.SetAlignment("Lawful Good");
        r.SetExperience(2500);
        r.SetLevel1(2);
        r.SetHitPoints(15);
        // Strength is left out of the loop because the caller chooses it; the other five scores
        // are 12.
        for (auto setter :
             {&CCharRecord::SetDexterity, &CCharRecord::SetConstitution,
              &CCharRecord::SetIntelligence, &CCharRecord::SetWisdom, &CCharRecord::SetCharisma})
            (r.*setter)(12);
        r.SetStrength(strength);
        CFileList library(kind);
        const CString path = records::AddRecord(m_document, name, library);
        // An ASSERT cannot be used here: it returns without a value, which a function returning
        // CString does not allow.
        EXPECT_FALSE(path.IsEmpty());
        return path;
    }

    // Opens the entry `name` as the library does; Run hands the sheet the entry.
    CString LoadFromLibrary(int kind, const char* name) {
        // The path is looked up in a freshly opened list. The result must be handed to Run as
        // `opened` for the sheet to treat the character as that entry; without it the same record
        // counts as a new character.
        const CString path = CFileList(kind).FindByName(name);
        m_openedEntry = name;
        // Cleared before opening, so that values checked later come from the file and not from
        // what the record held before.
        Record().Clear();
        EXPECT_TRUE(m_document.OnOpenDocument(path));
        return path;
    }

    // The sheet with page 0, as the main screen builds it; `action` runs in its loop.
    // `then`: the modal runs expected inside the sheet's.
    INT_PTR Run(std::function<void(CUpdSheet&, CPPUChar2&)> action, BOOL npc = FALSE,
                const CString& opened = CString(), std::function<void()> then = {}) {
        // Declared before the sheet, so it is destroyed after it: the sheet holds a pointer to the
        // page for as long as it exists.
        CPPUChar2 page;
        // The entry name is passed only together with a path. m_openedEntry keeps its value
        // between runs: in the namesake test "Aldo" is loaded between two runs that are meant as
        // new characters, and the old name must not reach the second sheet.
        CUpdSheet sheet("Thalondar - Enter Existing Character", nullptr, 0, m_document, opened,
                        opened.IsEmpty() ? CString() : m_openedEntry);
        // The slot is filled before the slotted pages are added, and both happen before DoModal
        // shows the sheet.
        sheet.SetSlot(kPageCharData, &page);
        sheet.AddSlottedPages();
        sheet.m_bNpc = npc;
        // DoModal does not return until the sheet ends, so the action is queued beforehand.
        // Capturing by reference is fine because the action runs while this function is still on
        // the stack.
        m_script.Expect(0, [&](CDialog&) { action(sheet, page); });
        // Dialogs opened from within the action are queued after the sheet itself, which matches
        // the order in which they appear.
        if (then)
            then();
        const INT_PTR result = sheet.DoModal();
        // Read after the loop has ended but while sheet and page still exist, so a store made
        // while closing is counted too.
        m_savedPath = sheet.m_strSavedPath;
        m_stores = page.StoreCount();
        return result;
    }

    // Selects an entry as a user would: the selection is set in the combo and then the page's own
    // handler for that combo is called, so that whatever depends on the choice is brought up to
    // date. A failed ASSERT leaves this function but not the calling test.
    static void Pick(CPPUChar2& page, UINT id, const char* entry) {
        auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(id)));
        ASSERT_NE(combo, nullptr);
        // Searching from -1 starts at the first entry, and the whole text has to match. A missing
        // entry gives a negative index, which the next check catches before it could clear the
        // selection.
        const int index = combo->FindStringExact(-1, entry);
        ASSERT_GE(index, 0) << entry;
        combo->SetCurSel(index);
        if (id == IDC_UPD_RACE)
            page.OnRaceSelect();
        else if (id == IDC_UPD_CLASS)
            page.OnClassSelect();
        else if (id == IDC_UPD_ALIGNMENT)
            page.OnAlignmentSelect();
        else if (id == IDC_UPD_DUAL_CLASS)
            page.OnDualClassSelect();
    }

    static CString Field(CPPUChar2& page, UINT id) {
        return vyx::test::Text(&page, static_cast<int>(id));
    }

    // Path written by the latest Run, empty when that run saved nothing.
    CString m_savedPath;
    // Name set by the latest LoadFromLibrary; Run uses it only when it is also given a path.
    CString m_openedEntry;
    // How often the page was stored during the latest Run. Cancelled and refused runs are expected
    // to leave it at 0.
    int m_stores = 0;
};

} // namespace

// Follows one character through the whole road: the blank values appear on the page, the fields
// are filled, experience is added, and Finish writes a file that is then read back. Adding 4000 to
// the 1 point at the start gives 4001 and takes the fighter from level 1 to 3.
TEST_F(UpdSheetTest, ABlankCharacterBecomesADwarfFighterOfLevelThreeAndIsSaved) {
    BlankCharacter();
    ScriptedMessageBoxes boxes;
    // Boxes are expected in this order, which is why History()[0] below is the height and weight
    // question.
    boxes.Expect("Would you like to reroll for height and weight?", IDNO);
    boxes.Expect(CString(kSaved) + "Borin Ashfall");
    CString abilities;
    const INT_PTR result = Run(
        [&](CUpdSheet& sheet, CPPUChar2& page) {
            EXPECT_EQ(sheet.GetWindowText(), "Thalondar - Enter Existing Character");
            EXPECT_EQ(Field(page, IDC_UPD_LEVEL1), "1");
            EXPECT_EQ(Field(page, IDC_UPD_EXPERIENCE), "1");
            for (UINT id : {IDC_UPD_STRENGTH, IDC_UPD_DEXTERITY, IDC_UPD_CONSTITUTION,
                            IDC_UPD_INTELLIGENCE, IDC_UPD_WISDOM, IDC_UPD_CHARISMA})
                EXPECT_EQ(Field(page, id), "1") << id;
            // The page's coins are the coins carried, not the funds left.
            EXPECT_EQ(Field(page, IDC_UPD_GOLD), "0");
            EXPECT_EQ(Field(page, IDC_UPD_COPPER), "0");
            // Page 0 alone: Finish on, Next and Back off.
            EXPECT_TRUE(sheet.IsFinishEnabled());
            EXPECT_FALSE(sheet.IsNextEnabled());
            EXPECT_FALSE(sheet.IsBackEnabled());

            vyx::test::SetText(&page, IDC_UPD_NAME, "Borin Ashfall");
            Pick(page, IDC_UPD_RACE, "Dwarf");
            Pick(page, IDC_UPD_CLASS, "Fighter");
            EXPECT_TRUE(sheet.IsFinishEnabled()); // page 0 is the last page
            Pick(page, IDC_UPD_ALIGNMENT, "Lawful Good");
            for (UINT id : {IDC_UPD_STRENGTH, IDC_UPD_DEXTERITY, IDC_UPD_INTELLIGENCE,
                            IDC_UPD_WISDOM, IDC_UPD_CHARISMA})
                vyx::test::SetText(&page, static_cast<int>(id), "12");
            // Constitution is entered apart from the other five scores because it differs from
            // their 12. Class, scores and hit points all go in before Add is pressed, so the new
            // levels are worked out from them.
            vyx::test::SetText(&page, IDC_UPD_CONSTITUTION, "18");
            vyx::test::SetText(&page, IDC_UPD_HIT_POINTS, "10");
            vyx::test::SetText(&page, IDC_UPD_ADD_AMOUNT, "4000");
            page.GetDlgItem(IDC_UPD_ADD_AMOUNT)->SetFocus();
            // Scripted directly before the click, so that no earlier step can use up the two
            // values meant for the two levels gained. With them the hit points go from 10 to 29.
            vyx::ScriptRandom({4, 5});
            vyx::test::ClickButton(&page, IDC_UPD_ADD); // as Alt+A does
            EXPECT_TRUE(vyx::test::HasFocus(&page, IDC_UPD_ADD_AMOUNT))
                << "the focus is where it was once the new abilities are told";
            EXPECT_EQ(Field(page, IDC_UPD_LEVEL1), "3");
            EXPECT_EQ(Field(page, IDC_UPD_EXPERIENCE), "4001");
            // The amount reads 0 again, and the next amount typed replaces it.
            vyx::test::Type(page.GetDlgItem(IDC_UPD_ADD_AMOUNT), "7");
            EXPECT_EQ(Field(page, IDC_UPD_ADD_AMOUNT), "7");
            EXPECT_EQ(Field(page, IDC_UPD_HIT_POINTS), "29");
            const char* saves[5] = {"13", "10", "14", "16", "11"};
            // The five saving throw fields have consecutive ids starting at IDC_UPD_SAVE_FIRST.
            // The last, 11, is the one read back from the file as GetSaveSpell.
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(Field(page, IDC_UPD_SAVE_FIRST + static_cast<UINT>(i)), saves[i]);
            EXPECT_EQ(Field(page, IDC_UPD_BASE_THAC0), "18");
            sheet.OnFinish();
            EXPECT_TRUE(sheet.HasEnded());
        },
        FALSE, CString(),
        [&] {
            // This dialog opens inside the click on Add, while the sheet's own action is still
            // running. Its text is copied out here because the dialog is gone after OK.
            m_script.Expect(IDD_NEW_ABILITIES, [&](CDialog& d) {
                abilities = vyx::test::Text(&d, IDC_NEW_ABILITIES_TEXT);
                vyx::test::ClickButton(&d, IDOK);
            });
        });
    // The result does not tell saving from cancelling: cancelled runs in other tests give 1 as
    // well. The saved path and the store count make the difference.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(boxes.Pending(), 0u);
    // Fatal, because the next check reads the first element.
    ASSERT_FALSE(boxes.History().empty());
    // The mask leaves only the bits that choose the default button, so the icon and the set of
    // buttons do not matter here.
    EXPECT_EQ(boxes.History()[0].type & MB_DEFMASK, MB_DEFBUTTON2)
        << "Yes replaces the recorded height and weight: No is the default";
    EXPECT_TRUE(m_script.Problems().empty());
    EXPECT_EQ(abilities, "Fighter: Your character now gains an additional weapon proficiency.\r\n"
                         "Fighter: Your character now gains an additional nonweapon "
                         "proficiency.\r\n");
    EXPECT_EQ(m_stores, 1); // Finish stored page 0; ending the run stored nothing more
    CFileList library(CFileList::kCharacters);
    ASSERT_EQ(library.GetNames().GetSize(), 1);
    // The library must list the character under the very path the sheet reported.
    EXPECT_EQ(library.FindByName("Borin Ashfall"), m_savedPath);
    // Read back, the character is what the page showed.
    Record().Clear();
    ASSERT_TRUE(m_document.OnOpenDocument(m_savedPath));
    EXPECT_EQ(Record().GetLevel1(), 3);
    EXPECT_EQ(Record().GetHitPoints(), 29);
    EXPECT_EQ(Record().GetMaxHitPoints(), 29);
    EXPECT_EQ(Record().GetSaveSpell(), 11);
    // The blank character's funds reach the record as it was given them.
    EXPECT_EQ(Record().GetFundsLeftCopper(), 100);
    EXPECT_EQ(Record().GetFundsLeftGold(), 1);
    EXPECT_EQ(Record().GetGoldPieces(), 0);
    EXPECT_EQ(m_document.GetCharacterHost().GetClassGroupFlags().m_nFighter, 1);
}

// Two runs start from the same opened entry. With the name kept, the same file is written and the
// library still has one entry; with a new name, a second entry appears beside the first.
TEST_F(UpdSheetTest, FinishWritesTheOpenedEntryAgainUnlessTheCharacterWasRenamed) {
    AddToLibrary(CFileList::kCharacters, "Tamsin Orrow", 14);
    const CString opened = LoadFromLibrary(CFileList::kCharacters, "Tamsin Orrow");
    {
        // Each run has its own scope for the boxes, so the first script is checked and gone before
        // the second is set up.
        ScriptedMessageBoxes boxes;
        boxes.Expect(CString(kSaved) + "Tamsin Orrow");
        Run(
            [](CUpdSheet& sheet, CPPUChar2& page) {
                vyx::test::SetText(&page, IDC_UPD_STRENGTH, "15");
                sheet.OnFinish();
            },
            FALSE, opened);
        EXPECT_EQ(boxes.Pending(), 0u);
    }
    EXPECT_EQ(m_savedPath, opened);
    EXPECT_EQ(CFileList(CFileList::kCharacters).GetNames().GetSize(), 1);
    // Loading again proves that 15 reached the file, and it also gives the second run the
    // character in its present state.
    LoadFromLibrary(CFileList::kCharacters, "Tamsin Orrow");
    EXPECT_EQ(Record().GetStrength(), 15);

    // Renamed: a second entry; the old one and its file stay.
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect(CString(kSaved) + "Tamsin the Bold");
        Run(
            [](CUpdSheet& sheet, CPPUChar2& page) {
                vyx::test::SetText(&page, IDC_UPD_NAME, "Tamsin the Bold");
                sheet.OnFinish();
            },
            FALSE, opened);
    }
    CFileList library(CFileList::kCharacters);
    EXPECT_EQ(library.GetNames().GetSize(), 2);
    EXPECT_EQ(library.FindByName("Tamsin Orrow"), opened);
    EXPECT_NE(m_savedPath, opened);
    EXPECT_TRUE(std::filesystem::exists(vyx::NativePath(opened)));
}

// While the sheet is open another program deletes the character and a third
// adds one in the same second, whose claim never takes the freed file name:
// Finish stores the character as an addition of its own and leaves the
// newcomer's file alone.
TEST_F(UpdSheetTest, FinishNeverWritesOverTheFileAnotherProgramGaveToANewCharacter) {
    AddToLibrary(CFileList::kCharacters, "Tamsin Orrow", 14);
    const CString opened = LoadFromLibrary(CFileList::kCharacters, "Tamsin Orrow");
    ScriptedMessageBoxes boxes;
    boxes.Expect(CString(kSaved) + "Tamsin Orrow");
    CString newcomerPath;
    Run(
        [&](CUpdSheet& sheet, CPPUChar2& page) {
            {
                // The inner block closes this list before the next one is opened, so the two act
                // as separate programs one after the other.
                CFileList other(CFileList::kCharacters);
                // The record to delete is described by its name, its path and the content its file
                // has at this moment.
                ASSERT_TRUE(records::DeleteRecord(
                    other, {"Tamsin Orrow", opened, vyx::ContentOf(opened)}, {}));
            }
            CFileList third(CFileList::kCharacters);
            // A document of its own keeps the newcomer out of m_document, whose record the open
            // sheet is editing.
            CVYXP1Doc newcomer;
            newcomer.GetCharRecord().SetName("Newcomer");
            newcomerPath = records::AddRecord(newcomer, "Newcomer", third);
            EXPECT_NE(newcomerPath, opened) << "a freed file name is not claimed again";
            vyx::test::SetText(&page, IDC_UPD_STRENGTH, "16");
            sheet.OnFinish();
        },
        FALSE, opened);
    EXPECT_EQ(boxes.Pending(), 0u);
    ASSERT_FALSE(m_savedPath.IsEmpty());
    EXPECT_NE(m_savedPath, newcomerPath);
    CFileList library(CFileList::kCharacters);
    EXPECT_EQ(library.FindByName("Newcomer"), newcomerPath);
    // Read through a separate document too, so the check on the newcomer does not disturb the
    // record of the test.
    CVYXP1Doc read;
    ASSERT_TRUE(read.OnOpenDocument(newcomerPath));
    EXPECT_EQ(read.GetCharRecord().GetName(), "Newcomer");
    LoadFromLibrary(CFileList::kCharacters, "Tamsin Orrow");
    EXPECT_EQ(Record().GetStrength(), 16);
}

// Another program saved the opened character (or NPC) anew while the sheet
// was open: Finish never writes over it nor asks about it, says so once at
// each Finish and keeps the sheet with what was typed; a new name saves it
// as a record of its own beside the other program's.
TEST_F(UpdSheetTest, FinishOverACharacterAnotherProgramSavedSaysSoAndKeepsTheSheet) {
    // Both kinds can use the same names because each has its own library; the count of 2 further
    // down is therefore per kind.
    for (const int kind : {CFileList::kCharacters, CFileList::kNPCs}) {
        SCOPED_TRACE(kind);
        AddToLibrary(kind, "Tamsin Orrow", 14);
        const CString opened = LoadFromLibrary(kind, "Tamsin Orrow");
        {
            // A second document on the same file plays the other program. The strengths tell the
            // versions apart: 14 was opened, 18 is the other program's save, and 16 is typed on
            // the page.
            CVYXP1Doc theirs;
            ASSERT_TRUE(theirs.OnOpenDocument(opened));
            theirs.GetCharRecord().SetStrength(18);
            ASSERT_TRUE(theirs.OnSaveDocument(opened));
        }
        ScriptedMessageBoxes boxes;
        // One refusal is expected for each of the two Finishes. Any extra question would upset the
        // script.
        for (int finish = 0; finish < 2; ++finish)
            boxes.Expect("\"Tamsin Orrow\" was changed by another program after it was opened "
                         "here, so it is not saved over.\n\nPlease enter a different name to keep "
                         "your changes as a record of their own.");
        boxes.Expect(CString(kSaved) + "Tamsin the Bold");
        Run(
            [](CUpdSheet& sheet, CPPUChar2& page) {
                vyx::test::SetText(&page, IDC_UPD_STRENGTH, "16");
                // The second attempt shows that having been told once does not let the next Finish
                // write over the file.
                for (int finish = 0; finish < 2; ++finish) {
                    sheet.OnFinish();
                    // Fatal, since the page of a sheet that has ended could not be examined
                    // further.
                    ASSERT_FALSE(sheet.HasEnded());
                    EXPECT_TRUE(page.IsShown());
                    EXPECT_EQ(Field(page, IDC_UPD_STRENGTH), "16");
                }
                vyx::test::SetText(&page, IDC_UPD_NAME, "Tamsin the Bold");
                sheet.OnFinish();
            },
            kind == CFileList::kNPCs, opened);
        EXPECT_EQ(boxes.Pending(), 0u);
        // Two refusals and one saved message make three.
        ASSERT_EQ(boxes.History().size(), 3u);
        EXPECT_EQ(boxes.History()[0].caption, "Record Changed");
        EXPECT_EQ(CFileList(kind).GetNames().GetSize(), 2);
        LoadFromLibrary(kind, "Tamsin Orrow");
        EXPECT_EQ(Record().GetStrength(), 18) << "the other program's save stays";
        LoadFromLibrary(kind, "Tamsin the Bold");
        EXPECT_EQ(Record().GetStrength(), 16);
    }
}

// The same steps run with both answers. No has to come first: it must leave the old character in
// place so that there is still one for Yes to replace.
TEST_F(UpdSheetTest, ANamesakeIsReplacedOnlyWhenTheUserSaysSo) {
    const CString namesake = AddToLibrary(CFileList::kCharacters, "Aldo", 9);
    BlankCharacter();
    // The sheet gets no opened entry here, so "Aldo" in the library is another character with the
    // same name and not the one being edited.
    auto finishAs = [&](int answer) {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Would you like to reroll for height and weight?", IDNO);
        boxes.Expect("A character named \"Aldo\" is already in the library.\n\nReplace it?",
                     answer);
        // The saved message belongs to Yes alone; after No the sheet stays open and has to be
        // cancelled to end the loop.
        if (answer == IDYES)
            boxes.Expect(CString(kSaved) + "Aldo");
        const INT_PTR result = Run([&](CUpdSheet& sheet, CPPUChar2& page) {
            vyx::test::SetText(&page, IDC_UPD_NAME, "Aldo");
            Pick(page, IDC_UPD_RACE, "Elf");
            Pick(page, IDC_UPD_CLASS, "Mage");
            Pick(page, IDC_UPD_ALIGNMENT, "True Neutral");
            vyx::test::SetText(&page, IDC_UPD_HIT_POINTS, "4");
            vyx::test::SetText(&page, IDC_UPD_STRENGTH, "11");
            sheet.OnFinish();
            EXPECT_EQ(sheet.HasEnded(), answer == IDYES);
            if (!sheet.HasEnded()) {
                EXPECT_TRUE(page.IsShown()); // the sheet stays on the page
                sheet.OnCancelButton();
            }
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(boxes.Pending(), 0u);
        // The replace question comes second, after the one about height and weight, hence index 1
        // below.
        ASSERT_GE(boxes.History().size(), 2u);
        EXPECT_EQ(boxes.History()[1].type & MB_DEFMASK, MB_DEFBUTTON2)
            << "Yes replaces a character: No is the default";
    };
    finishAs(IDNO);
    EXPECT_TRUE(m_savedPath.IsEmpty());
    LoadFromLibrary(CFileList::kCharacters, "Aldo");
    // The character in the library is a Fighter and the one on the page a Mage, so the class shows
    // which of them the file holds.
    EXPECT_EQ(Record().GetClassName(), "Fighter");
    // Loading "Aldo" has just filled the record with the old character, so it is made blank again
    // before the second run.
    BlankCharacter();
    finishAs(IDYES);
    // Replacing uses the namesake's own file and adds no entry.
    EXPECT_EQ(m_savedPath, namesake);
    EXPECT_EQ(CFileList(CFileList::kCharacters).GetNames().GetSize(), 1);
    LoadFromLibrary(CFileList::kCharacters, "Aldo");
    EXPECT_EQ(Record().GetClassName(), "Mage");
}

TEST_F(UpdSheetTest, AnUnnamedNpcGoesToTheNpcLibraryUnderTheDateAndTime) {
    AddToLibrary(CFileList::kNPCs, "Guard", 13);
    const CString opened = LoadFromLibrary(CFileList::kNPCs, "Guard");
    ScriptedMessageBoxes boxes;
    // With the name left empty, the message ends after the prefix; the generated name appears in
    // the library only.
    boxes.Expect(kSaved);
    Run(
        [](CUpdSheet& sheet, CPPUChar2& page) {
            vyx::test::SetText(&page, IDC_UPD_NAME, "");
            sheet.OnFinish();
        },
        TRUE, opened);
    EXPECT_EQ(boxes.Pending(), 0u);
    CFileList npcs(CFileList::kNPCs);
    // "Guard" was opened but the name on the page no longer matches, so a second entry is added.
    // Fatal, because index 1 is read next.
    ASSERT_EQ(npcs.GetNames().GetSize(), 2);
    // Find returning 0 means the name begins with this text. The rest depends on the clock and is
    // left unchecked.
    EXPECT_TRUE(npcs.GetNames()[1].Find("No Name Char on ") == 0) << npcs.GetNames()[1].c_str();
    EXPECT_EQ(CFileList(CFileList::kCharacters).GetNames().GetSize(), 0);
}

TEST_F(UpdSheetTest, FinishRefusesAnInvalidPageAndAFailedSaveKeepsNothing) {
    BlankCharacter();
    {
        ScriptedMessageBoxes boxes;
        // The blank record lacks a class as well as a race, yet one box is expected: the first
        // failing check ends the Finish.
        boxes.Expect("Race is required.");
        Run([](CUpdSheet& sheet, CPPUChar2& page) {
            sheet.OnFinish();
            EXPECT_FALSE(sheet.HasEnded());
            EXPECT_TRUE(page.IsShown());
            sheet.OnCancelButton();
        });
        EXPECT_EQ(boxes.Pending(), 0u);
    }
    EXPECT_EQ(m_stores, 0);
    EXPECT_EQ(CFileList(CFileList::kCharacters).GetNames().GetSize(), 0);

    AddToLibrary(CFileList::kCharacters, "Brannoc", 16);
    LoadFromLibrary(CFileList::kCharacters, "Brannoc");
    // Set after "Brannoc" has been added and loaded, because adding goes through this same
    // document and needs its saves to work.
    m_document.failSaves = true;
    ScriptedMessageBoxes boxes;
    boxes.Expect("Your character could not be saved.");
    // The new name makes Finish add an entry before the save fails, and that entry has to be taken
    // back again.
    FinishRefusedUnder("Brannoc Vale");
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_TRUE(m_savedPath.IsEmpty());
    CFileList library(CFileList::kCharacters);
    EXPECT_EQ(library.GetNames().GetSize(), 1); // the entry this Finish added is gone
    EXPECT_FALSE(library.NameExists("Brannoc Vale"));
}

TEST_F(UpdSheetTest, ANoticeDuringAFailedSaveLeavesTheSaveItsOwnMessage) {
    AddToLibrary(CFileList::kCharacters, "Brannoc", 16);
    LoadFromLibrary(CFileList::kCharacters, "Brannoc");
    // The library lists its files anew as Finish opens it and tells of one
    // it cannot read: a notice, not the save's failure.
    const CString folder = CFileList(CFileList::kCharacters).GetFolderPath();
    // With the index gone, the list has to be built from the files in the folder, which brings the
    // unreadable one below to light.
    vyx::DeleteFile(vyx::FilePath::FromProgramForm(folder + "index.ich"));
    WriteBytes(folder + "11111111.dat", {0, 1, 2});
    m_document.failSaves = true;
    ScriptedMessageBoxes boxes;
    // Matched by part of its text, since the whole message may name the file. It must come first,
    // and the save's own failure must still be told after it.
    boxes.ExpectContaining("Unable to read data from file");
    boxes.Expect("Your character could not be saved.");
    FinishRefusedUnder("Brannoc Vale");
    EXPECT_EQ(boxes.Pending(), 0u);
}

TEST_F(UpdSheetTest, CancelEscapeAndTheCloseBoxKeepTheRecord) {
    // The three ways to leave without saving: the button, the Escape key and closing the window.
    // std::function gives the differing lambdas one type so that they fit in an array.
    const std::function<void(CUpdSheet&)> ways[] = {
        [](CUpdSheet& sheet) { sheet.OnCancelButton(); },
        [](CUpdSheet& sheet) { vyx::test::PressKey(&sheet, VK_ESCAPE); },
        [](CUpdSheet& sheet) { sheet.GetSafeHwnd()->close(); },
    };
    for (const auto& end : ways) {
        // Added anew on each pass and removed at its end, so that no pass meets the entry of the
        // one before.
        AddToLibrary(CFileList::kCharacters, "Wren", 10);
        const INT_PTR result = Run([&](CUpdSheet& sheet, CPPUChar2& page) {
            vyx::test::SetText(&page, IDC_UPD_STRENGTH, "17");
            end(sheet);
            // Lets messages still waiting after the key press or the close be handled before the
            // action returns.
            vyx::PumpMessages();
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(m_stores, 0);
        // The record was not loaded again, so this is the one the sheet worked on: the typed 17
        // did not reach it.
        EXPECT_EQ(Record().GetStrength(), 10);
        CFileList(CFileList::kCharacters).RemoveEntry("Wren");
    }
}

// A value outside the range is replaced and the focus sent back; a value within the range but low
// for the class brings a warning and stays. For a Fighter 26 is over 25 and becomes 1, while 8 is
// allowed but under 9.
TEST_F(UpdSheetTest, FieldChecksReplaceARangeErrorAndWarnOnAClassMinimum) {
    AddToLibrary(CFileList::kCharacters, "Kell", 12);
    ScriptedMessageBoxes boxes;
    boxes.Expect("Strength must be from 1 to 25.");
    boxes.Expect("A Fighter's strength should be 9 or above.");
    Run([](CUpdSheet& sheet, CPPUChar2& page) {
        // The check runs when the field is left, so Strength must have the focus before it moves
        // on to Gold.
        page.GetDlgItem(IDC_UPD_STRENGTH)->SetFocus();
        vyx::test::SetText(&page, IDC_UPD_STRENGTH, "26");
        page.GetDlgItem(IDC_UPD_GOLD)->SetFocus();
        EXPECT_EQ(Field(page, IDC_UPD_STRENGTH), "1");
        EXPECT_TRUE(vyx::test::HasFocus(&page, IDC_UPD_STRENGTH));
        // No SetFocus is needed this time, because the failed check has put the focus back in
        // Strength.
        vyx::test::SetText(&page, IDC_UPD_STRENGTH, "8");
        page.GetDlgItem(IDC_UPD_GOLD)->SetFocus();
        EXPECT_EQ(Field(page, IDC_UPD_STRENGTH), "8");
        sheet.OnCancelButton();
    });
    EXPECT_EQ(boxes.Pending(), 0u);
}

// The four fields recalculate the page as they change, so each key typed could make the page
// rewrite the very text being entered. Typing "45" passes through "4" and must still end as "45".
TEST_F(UpdSheetTest, AFieldBeingTypedInKeepsWhatIsTypedAndFinishSavesIt) {
    AddToLibrary(CFileList::kCharacters, "Tamsin Orrow", 14);
    const CString opened = LoadFromLibrary(CFileList::kCharacters, "Tamsin Orrow");
    ScriptedMessageBoxes boxes;
    boxes.Expect(CString(kSaved) + "Tamsin Orrow");
    Run(
        [](CUpdSheet& sheet, CPPUChar2& page) {
            struct Case {
                UINT id;
                const char* typed;
            };
            for (const Case& c : {Case{IDC_UPD_HIT_POINTS, "45"}, Case{IDC_UPD_GOLD, "7"},
                                  Case{IDC_UPD_AGE, "33"}, Case{IDC_UPD_WEIGHT, ""}}) {
                CWnd* edit = page.GetDlgItem(static_cast<int>(c.id));
                edit->SetFocus();
                // Selects the whole text so that the Backspace empties the field in one step.
                vyx::test::PressKey(edit, 'A', false, false, true);
                vyx::test::PressKey(edit, VK_BACK);
                EXPECT_EQ(Field(page, c.id), "") << "an emptied field stays empty";
                // For Weight the text is empty, so nothing is typed and the field stays blank.
                // Finish accepts that and the record gets 0.
                vyx::test::Type(edit, c.typed);
                EXPECT_EQ(Field(page, c.id), c.typed) << c.id;
            }
            // Leaving the field keeps its text.
            page.GetDlgItem(IDC_UPD_NAME)->SetFocus();
            EXPECT_EQ(Field(page, IDC_UPD_WEIGHT), "");
            EXPECT_EQ(Field(page, IDC_UPD_HIT_POINTS), "45");
            sheet.OnFinish();
        },
        FALSE, opened);
    EXPECT_EQ(boxes.Pending(), 0u);
    LoadFromLibrary(CFileList::kCharacters, "Tamsin Orrow");
    EXPECT_EQ(Record().GetHitPoints(), 45);
    EXPECT_EQ(Record().GetGoldPieces(), 7);
    EXPECT_EQ(Record().GetAge(), 33);
    EXPECT_EQ(Record().GetWeight(), 0);
}

// Many of these texts would turn into believable values if cut down to 32 bits, so a range check
// afterwards would not notice. Each must be refused as it stands, with the record untouched.
TEST_F(UpdSheetTest, TypedNumbersAnIntCannotHoldAreRefusedNeverWrapped) {
    struct Case {
        UINT id;
        const char* text;
        UINT characters; // what the edit takes
        int boxes;       // a recalculating field refuses as soon as it changes, and at Finish
    };
    // Wrapping takes away 4294967296: 4294967314 leaves 18, 4294967396 leaves 100 and 4294967310
    // leaves 14, while adding it to -4294967284 gives 12. 2147483648 is one more than the largest
    // int.
    const Case cases[] = {
        {IDC_UPD_STRENGTH, "4294967314", 2, 2},   // 18 when wrapped
        {IDC_UPD_GOLD, "5000000000", 9, 2},       // 705,032,704 when wrapped
        {IDC_UPD_HIT_POINTS, "4294967291", 9, 2}, // -5 when wrapped
        {IDC_UPD_EXCEPTIONAL, "4294967396", 3, 2},  {IDC_UPD_DEXTERITY, "-4294967284", 2, 2},
        {IDC_UPD_CONSTITUTION, "4294967310", 2, 2}, {IDC_UPD_INTELLIGENCE, "4294967310", 2, 2},
        {IDC_UPD_WISDOM, "4294967310", 2, 2},       {IDC_UPD_CHARISMA, "4294967310", 2, 2},
        {IDC_UPD_AGE, "2147483648", 9, 2},          {IDC_UPD_HEIGHT, "2147483648", 9, 2},
        {IDC_UPD_WEIGHT, "2147483648", 9, 2},       {IDC_UPD_PLATINUM, "5000000000", 9, 1},
        {IDC_UPD_ELECTRUM, "5000000000", 9, 1},     {IDC_UPD_SILVER, "5000000000", 9, 1},
        {IDC_UPD_COPPER, "5000000000", 9, 1},       {IDC_UPD_ADD_AMOUNT, "99999999999", 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        AddToLibrary(CFileList::kCharacters, "Kell", 18); // exceptional Strength shown
        // An amount of its own, set in memory after the file was written, so that a refused value
        // reaching the record would be seen.
        Record().SetGoldPieces(40);
        ScriptedMessageBoxes boxes;
        // Fields with 2 complain once when the text is set and again at Finish; those with 1
        // complain at Finish only.
        for (int b = 0; b < c.boxes; ++b)
            boxes.Expect("Please enter an integer.");
        Run([&](CUpdSheet& sheet, CPPUChar2& page) {
            auto* edit = dynamic_cast<CEdit*>(page.GetDlgItem(static_cast<int>(c.id)));
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->GetLimitText(), c.characters);
            // The texts are longer than the limit just checked. The limit holds for typing, while
            // text set by the program arrives whole, so the refusal itself can be tested.
            vyx::test::SetText(&page, static_cast<int>(c.id), c.text);
            sheet.OnFinish();
            EXPECT_FALSE(sheet.HasEnded());
            EXPECT_TRUE(vyx::test::HasFocus(&page, static_cast<int>(c.id)));
            EXPECT_EQ(Field(page, c.id), c.text) << "the field keeps what was typed";
            sheet.OnCancelButton();
        });
        EXPECT_EQ(boxes.Pending(), 0u);
        EXPECT_EQ(m_stores, 0);
        EXPECT_EQ(Record().GetStrength(), 18);
        EXPECT_EQ(Record().GetGoldPieces(), 40);
        // 15 is the value AddToLibrary gives every character.
        EXPECT_EQ(Record().GetHitPoints(), 15);
        CFileList(CFileList::kCharacters).RemoveEntry("Kell");
    }
}

TEST_F(UpdSheetTest, ANameTheFilesCannotHoldIsRefusedAndWhatIsSavedIsWhatWasTyped) {
    AddToLibrary(CFileList::kCharacters, "Kell", 12);
    const CString opened = LoadFromLibrary(CFileList::kCharacters, "Kell");
    ScriptedMessageBoxes boxes;
    boxes.Expect("Please enter only Western European letters and signs.");
    // The program's strings hold one byte for each letter, and \xD8 is Ø in the Western European
    // code page. The escape ends before the r because r is not a hexadecimal digit.
    boxes.Expect(CString(kSaved) + "Jan \xD8rsted");
    Run(
        [](CUpdSheet& sheet, CPPUChar2& page) {
            // The text is set on the Qt widget itself, since a CString could not carry the
            // Cyrillic and Chinese letters to the field.
            auto* name = qobject_cast<QLineEdit*>(page.GetDlgItem(IDC_UPD_NAME)->GetSafeHwnd());
            ASSERT_NE(name, nullptr);
            // Mixes an Ø, which the files can hold, with letters they cannot; the second name
            // keeps the Ø and is accepted.
            name->setText(QString::fromUtf8("Жан Ørsted 龍"));
            sheet.OnFinish();
            EXPECT_FALSE(sheet.HasEnded());
            EXPECT_TRUE(vyx::test::HasFocus(&page, IDC_UPD_NAME));
            name->setText(QString::fromUtf8("Jan Ørsted"));
            sheet.OnFinish();
            EXPECT_TRUE(sheet.HasEnded());
        },
        FALSE, opened);
    EXPECT_EQ(boxes.Pending(), 0u);
    Record().Clear();
    ASSERT_TRUE(m_document.OnOpenDocument(m_savedPath));
    EXPECT_EQ(Record().GetName(), "Jan \xD8rsted");
}

TEST_F(UpdSheetTest, ARangerPageAnswersTheRangerRegionsOthersDoNot) {
    AddToLibrary(CFileList::kCharacters, "Sorrel", 14);
    // Changed in memory only, before the sheet opens, so the page starts out showing a Ranger.
    Record().SetClassName("Ranger");
    Run([&](CUpdSheet& sheet, CPPUChar2& page) {
        vyx::test::RightClick(&page, CPoint(20, 460));
        ASSERT_EQ(m_help->requests.size(), 1u);
        EXPECT_EQ(m_help->requests[0].data, 1301u);
        Pick(page, IDC_UPD_CLASS, "Fighter");
        // Emptied so that the next check sees only requests made after the class was changed.
        m_help->requests.clear();
        vyx::test::RightClick(&page, CPoint(20, 460));
        EXPECT_TRUE(m_help->requests.empty());
        // A point outside the ranger region still answers for the Fighter, which shows that help
        // as such keeps working.
        vyx::test::RightClick(&page, CPoint(20, 5));
        ASSERT_EQ(m_help->requests.size(), 1u);
        EXPECT_EQ(m_help->requests[0].data, 1353u);
        sheet.OnCancelButton();
    });
}

TEST_F(UpdSheetTest, ThePictureButtonsCoverNoField) {
    AddToLibrary(CFileList::kCharacters, "Pell", 12);
    Run([](CUpdSheet& sheet, CPPUChar2& page) {
        for (int button : {int(IDC_UPD_ADD), int(IDC_UPD_HISTORY)}) {
            CRect buttonRect;
            page.GetDlgItem(button)->GetWindowRect(&buttonRect);
            // Walks the ids from the name to the amount to add; ids without a control and hidden
            // controls are skipped.
            for (UINT field = IDC_UPD_NAME; field <= IDC_UPD_ADD_AMOUNT; ++field) {
                CWnd* control = page.GetDlgItem(static_cast<int>(field));
                if (!control || !vyx::test::IsVisible(&page, static_cast<int>(field)))
                    continue;
                CRect fieldRect, overlap;
                control->GetWindowRect(&fieldRect);
                // Both rectangles are in screen coordinates, so they can be compared directly.
                // IntersectRect gives zero when they share no area.
                EXPECT_FALSE(overlap.IntersectRect(buttonRect, fieldRect))
                    << button << " covers " << field;
            }
        }
        sheet.OnCancelButton();
    });
}

TEST_F(UpdSheetTest, CharacterHistoryOpensTheHistoryDialogOnTheRecord) {
    WritePicture("CharHist.BMP", 740, 490);
    WritePicture("History.BMP", 774, 476);
    BlankCharacter();
    Record().SetHistory("Found on the temple steps.");
    Run(
        [&](CUpdSheet& sheet, CPPUChar2& page) {
            // Returns once the history dialog has closed, so the next line already sees the new
            // text. It is in the record before any Finish.
            page.OnHistory();
            EXPECT_EQ(Record().GetHistory(), "Found on the temple steps. Now a soldier.");
            sheet.OnCancelButton();
        },
        FALSE, CString(),
        [&] {
            m_script.Expect(IDD_CHAR_HISTORY, [](CDialog& dialog) {
                auto& history = static_cast<CCharHistoryDlg&>(dialog);
                EXPECT_EQ(history.m_strHistory, "Found on the temple steps.");
                history.m_strHistory += " Now a soldier.";
                // Puts the changed text into the dialog's control. OnOK reads the controls back
                // into the members, as is usual in MFC, and would otherwise bring the old text
                // back.
                history.UpdateData(FALSE);
                history.OnOK();
            });
        });
    EXPECT_EQ(m_script.Pending(), 0u);
}

// Finish hides the page to gather it; behind "Character Saved" the page is
// still seen whole, its fields and displays as they were, until the sheet closes.
TEST_F(UpdSheetTest, ThePageStaysWholeBehindCharacterSaved) {
    const CString opened = AddToLibrary(CFileList::kCharacters, "Tamsin Orrow", 14);
    LoadFromLibrary(CFileList::kCharacters, "Tamsin Orrow");
    // Answers each box with its default button, as a user pressing Enter would, but first calls a
    // hook, so a test can look at the screen while the box counts as open.
    class PicturingBoxes : public IMessageBoxService {
    public:
        int Show(const CString& text, const CString&, UINT type) override {
            shown.push_back(text);
            if (whenShown)
                whenShown();
            return vyx::DefaultButtonResult(type);
        }
        std::vector<CString> shown;
        std::function<void()> whenShown;
    };
    auto boxes = std::make_shared<PicturingBoxes>();
    QImage before, behind;
    Run(
        [&](CUpdSheet& sheet, CPPUChar2& page) {
            vyx::PumpMessages();
            // The page's place within the sheet. Both pictures are cut to it, so changes in the
            // sheet's own buttons do not count.
            const QRect place(page.GetSafeHwnd()->mapTo(sheet.GetSafeHwnd(), QPoint(0, 0)),
                              page.GetSafeHwnd()->size());
            before = vyx::test::Grab(&sheet).copy(place);
            // Runs inside OnFinish, at the moment the box is shown and before the sheet closes.
            // Pumping first lets any pending repaint take place.
            boxes->whenShown = [&] {
                vyx::PumpMessages();
                behind = vyx::test::Grab(&sheet).copy(place);
            };
            const auto previous = vyx::SetMessageBoxes(boxes);
            sheet.OnFinish();
            // Put back before the action returns, because the hook refers to `place`, which ends
            // with it.
            vyx::SetMessageBoxes(previous);
        },
        FALSE, opened);
    // Exactly one box is required; with more, the picture would be of the last one shown.
    ASSERT_EQ(boxes->shown, std::vector<CString>{CString(kSaved) + "Tamsin Orrow"});
    // Two empty pictures would compare as equal, so the first must be known to hold something.
    ASSERT_FALSE(before.isNull());
    EXPECT_TRUE(behind == before) << "the page behind the box is not what it showed";
}
