// The encounter database (405) and the template dialog (404) driven as a
// user drives them over the sample's template database: a new template
// stored, listed and selected; editing with and without a new name (letter
// case alone is one); copies at a fixed time, the second refused under the
// same offered name; deleting; a file that cannot be read; and Cancel,
// which leaves nothing behind.

#include "template_parts_fixture.h"

#include "encounters/enc_database_dlg.h"
#include "encounters/enc_template_dlg.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/enc_template.h"
#include "platform/core/paths.h"
#include "records/record_store.h"

#include <gtest/gtest.h>

namespace {

using vyx::test::ClickButton;
using vyx::test::IsEnabled;
using vyx::test::ModalScript;
using vyx::test::SetText;
using vyx::test::Text;

// Needs a selected line, because the index goes straight from GetCurSel to GetText. The tests call
// it right after a button that should have selected the new or renamed line.
CString SelectedText(CListBox& list) {
    CString line;
    list.GetText(list.GetCurSel(), line);
    return line;
}

// The cast is unchecked, so it holds just inside a step scripted for IDD_ENC_DATABASE, where the
// dialog handed in is of this class.
CEncDatabaseDlg& Database(CDialog& d) {
    return static_cast<CEncDatabaseDlg&>(d);
}
CEncTemplateDlg& TemplateDlg(CDialog& d) {
    return static_cast<CEncTemplateDlg&>(d);
}

// Templates are put into the store directly through StoreTemplate, then the dialogs are driven
// over them, and PathOf, CountOf and DataFiles look at the entries and files that result. m_now is
// the clock of the test: tests set it or move it on to decide in which second a record is stored
// and which time a copy's name carries.
class DatabaseDlgTest : public TemplatePartsTest {
protected:
    // A template in the database under `name` with one monster; its path.
    CString StoreTemplate(const char* name) {
        // The record goes in without any dialog, so a test has a known starting point: one "Cave
        // Bear", appearing 1 to 4. Later checks for a maximum of "4" lean on these numbers.
        CFileList store(CFileList::kEncounterTemplates);
        CEnc record;
        record.m_strName = name;
        record.m_monsters.Add("Cave Bear");
        record.m_nMinAppearing = 1;
        record.m_nMaxAppearing = 4;
        const CString path = records::AddRecord(record, name, store);
        EXPECT_FALSE(path.IsEmpty());
        // Moves the clock on one second, so that a record stored next does not share this one's
        // second. A test that wants the same second has to note m_now before this call.
        m_now += 1;
        return path;
    }
    // Makes a new CFileList for the lookup, so the answer does not hang on an object made before
    // the dialogs ran.
    static CString PathOf(const char* name) {
        return CFileList(CFileList::kEncounterTemplates).FindByName(name);
    }
    // Letter case is ignored, so after "Cave Bears" becomes "CAVE BEARS" a count of 1 shows that
    // the old entry is not left beside the new one. Each comparison adds 0 or 1.
    static int CountOf(const CString& name) {
        int count = 0;
        for (const CString& listed : StoreNames(CFileList::kEncounterTemplates))
            count += listed.CompareNoCase(name) == 0;
        return count;
    }
    // Runs the database; every dialog the script expects must have come.
    static void RunDatabase(const ModalScript& script) {
        // The script must be complete before this call: DoModal runs its steps and comes back when
        // one of them has closed the database, usually by OK. A step left over means that a button
        // did not open the dialog it should have.
        CEncDatabaseDlg dialog;
        dialog.DoModal();
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_TRUE(script.Problems().empty());
    }
    // Counts the .dat files on disk, apart from the entries of the store, so a file left without
    // an entry shows up too. Tests compare the number before and after.
    std::size_t DataFiles() const {
        std::size_t count = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(m_root / "cd" / "Enc" / "Template"))
            count += entry.path().extension() == ".dat";
        return count;
    }
};

} // namespace

TEST_F(DatabaseDlgTest, ANewTemplateIsCheckedStoredListedAndSelected) {
    const std::size_t filesBefore = DataFiles();
    ModalScript script;
    ScriptedMessageBoxes boxes;
    // The messages are expected in the order of the refused OKs: first the empty name, then the
    // name already taken.
    boxes.Expect(CEncTemplateDlg::kNameRequired);
    boxes.Expect(CEncTemplateDlg::kDuplicateName); // "bear den" is the sample's "Bear Den"
    script.Expect(IDD_ENC_DATABASE, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Encounter Database");
        EXPECT_EQ(Database(d).m_listTemplates.GetCount(),
                  int(StoreNames(CFileList::kEncounterTemplates).size()));
        // Nothing is selected when the database opens, so the three buttons that work on a
        // selected template must be off.
        for (UINT id : {IDC_DATABASE_EDIT, IDC_DATABASE_DELETE, IDC_DATABASE_DUPLICATE})
            EXPECT_FALSE(IsEnabled(&d, int(id))) << id;
        // The template dialog runs inside this click, so the IDD_ENC_TEMPLATE step further down is
        // played before the next line here. By then the new template is stored and its line
        // selected.
        ClickButton(&d, IDC_DATABASE_NEW);
        EXPECT_EQ(SelectedText(Database(d).m_listTemplates), "Zz Hill Bears");
        EXPECT_TRUE(IsEnabled(&d, IDC_DATABASE_DUPLICATE));
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_ENC_TEMPLATE, [&](CDialog& d) {
        auto& t = TemplateDlg(d);
        EXPECT_EQ(t.GetWindowText(), "Encounter Template");
        EXPECT_EQ(t.m_listMasterList.GetCount(),
                  int(StoreNames(CFileList::kCatalogueMonsters).size()));
        ClickButton(&d, IDOK); // no name
        // The blanks around the name and the small letters must not hide the clash with "Bear
        // Den".
        SetText(&d, IDC_TEMPLATE_NAME, "  bear den ");
        ClickButton(&d, IDOK);
        // The blanks are there to be trimmed: the name is expected without them both in the list
        // and in the stored record.
        SetText(&d, IDC_TEMPLATE_NAME, "  Zz Hill Bears ");
        // A double click in the master list adds a monster, one in the template's own list takes
        // it out. Three added and one removed leave two, both "Cave Bear".
        ChooseLine(d, t.m_listMasterList, "Cave Bear", LBN_DBLCLK);
        ChooseLine(d, t.m_listMasterList, "Cave Bear", LBN_DBLCLK); // listed twice, kept twice
        ChooseLine(d, t.m_listMasterList, "Aurochs", LBN_DBLCLK);
        ChooseLine(d, t.m_listMonsters, "Aurochs", LBN_DBLCLK); // taken out again
        SetText(&d, IDC_TEMPLATE_MIN_APPEARING, "2");
        SetText(&d, IDC_TEMPLATE_MAX_APPEARING, "5");
        SetText(&d, IDC_TEMPLATE_GOLD, "120");
        SetText(&d, IDC_TEMPLATE_TREASURE_TEXT, "Bones and a rusty helm.");
        ClickButton(&d, IDOK);
    });
    RunDatabase(script);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(boxes.History()[1].caption, CEncTemplateDlg::kDuplicateCaption);
    // OK was clicked three times, but two were refused, so exactly one file may have been added.
    EXPECT_EQ(DataFiles(), filesBefore + 1);
    CEnc read;
    // The record is read back from its file, so these checks cover what was written and not what
    // the dialog held.
    ASSERT_TRUE(read.OnOpenDocument(PathOf("Zz Hill Bears")));
    EXPECT_EQ(read.m_strName, "Zz Hill Bears");
    EXPECT_EQ(read.m_monsters.GetSize(), 2);
    EXPECT_EQ(read.m_monsters[1], "Cave Bear");
    EXPECT_EQ(read.m_nMinAppearing, 2);
    EXPECT_EQ(read.m_nMaxAppearing, 5);
    EXPECT_EQ(read.m_nTreasureGold, 120);
    EXPECT_EQ(read.m_strTreasureText, "Bones and a rusty helm.");
}

TEST_F(DatabaseDlgTest, CancelLeavesNothingAndAnOutOfRangeNumberKeepsTheDialogOpen) {
    // Both counts are taken before "Cave Bears" is stored, which is why the later checks expect
    // one more than them and no further growth.
    const std::vector<CString> before = StoreNames(CFileList::kEncounterTemplates);
    const std::size_t filesBefore = DataFiles();
    StoreTemplate("Cave Bears");
    const CString path = PathOf("Cave Bears");
    const std::vector<BYTE> bytes = ReadBytes(path);
    ModalScript script;
    InstalledRecordedBoxes boxes;
    script.Expect(IDD_ENC_DATABASE, [&](CDialog& d) {
        // New, Edit and Duplicate each open a template dialog, and the three template steps below
        // answer them in this order, each ending in Cancel.
        ClickButton(&d, IDC_DATABASE_NEW);
        ChooseLine(d, Database(d).m_listTemplates, "Cave Bears");
        ClickButton(&d, IDC_DATABASE_EDIT);
        ClickButton(&d, IDC_DATABASE_DUPLICATE);
        EXPECT_EQ(Database(d).m_listTemplates.GetCount(), int(before.size()) + 1);
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_ENC_TEMPLATE, [](CDialog& d) {
        SetText(&d, IDC_TEMPLATE_NAME, "Never Stored");
        ClickButton(&d, IDCANCEL);
    });
    script.Expect(IDD_ENC_TEMPLATE, [](CDialog& d) {
        // 4 is the maximum given by StoreTemplate, so the dialog was filled from the chosen
        // template.
        EXPECT_EQ(Text(&d, IDC_TEMPLATE_MAX_APPEARING), "4");
        SetText(&d, IDC_TEMPLATE_NAME, "Renamed Bears");
        SetText(&d, IDC_TEMPLATE_GOLD, "1000001");
        ClickButton(&d, IDOK); // the range message; still open
        EXPECT_FALSE(d.HasEnded());
        // Takes the monster out before cancelling. If the dialog worked on the stored record
        // itself, this change would get through to the file despite the Cancel.
        ChooseLine(d, TemplateDlg(d).m_listMonsters, "Cave Bear", LBN_DBLCLK);
        ClickButton(&d, IDCANCEL);
    });
    script.Expect(IDD_ENC_TEMPLATE, [](CDialog& d) { ClickButton(&d, IDCANCEL); });
    RunDatabase(script);
    EXPECT_EQ(boxes.boxes->texts.size(), 1u); // the range message alone
    EXPECT_EQ(StoreNames(CFileList::kEncounterTemplates).size(), before.size() + 1);
    EXPECT_EQ(DataFiles(), filesBefore + 1);
    // Comparing the bytes shows that the file was not changed in any field, while an equal file
    // count alone would miss a rewritten file.
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(DatabaseDlgTest, EditingKeepsTheFileAndARenameEvenOfLetterCaseMovesIt) {
    const CString path = StoreTemplate("Cave Bears");
    StoreTemplate("Road Wolves");
    ModalScript script;
    ScriptedMessageBoxes boxes;
    boxes.Expect(CEncTemplateDlg::kDuplicateName);
    script.Expect(IDD_ENC_DATABASE, [&](CDialog& d) {
        auto& list = Database(d).m_listTemplates;
        // The lines are noted before the first edit, to show that saving under the same name
        // neither moves, adds nor drops a line.
        const std::vector<CString> lines = Lines(list);
        ChooseLine(d, list, "Cave Bears");
        ClickButton(&d, IDC_DATABASE_EDIT); // same name: same file, same list
        EXPECT_EQ(Lines(list), lines);
        // No line is chosen again before this click, so it also relies on the selection having
        // survived the first edit.
        ClickButton(&d, IDC_DATABASE_EDIT); // "CAVE BEARS"
        EXPECT_EQ(SelectedText(list), "CAVE BEARS");
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_ENC_TEMPLATE, [](CDialog& d) {
        SetText(&d, IDC_TEMPLATE_MAX_APPEARING, "6");
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_ENC_TEMPLATE, [](CDialog& d) {
        // Differs from "Road Wolves" in letter case alone and must be refused, since that name
        // belongs to another template. "CAVE BEARS" matches just the template being edited, so it
        // passes the same check.
        SetText(&d, IDC_TEMPLATE_NAME, "road wolves"); // another template's
        ClickButton(&d, IDOK);
        SetText(&d, IDC_TEMPLATE_NAME, "CAVE BEARS"); // its own, in other letters
        ClickButton(&d, IDOK);
    });
    RunDatabase(script);
    EXPECT_EQ(boxes.Pending(), 0u);
    // A rename moves the record to a new file, even when the letters differ in case alone: the old
    // path must be gone and the new one must differ from it.
    EXPECT_FALSE(vyx::FileExists(path));
    EXPECT_EQ(CountOf("Cave Bears"), 1);
    const CString newPath = PathOf("CAVE BEARS");
    EXPECT_NE(newPath, path);
    CEnc read;
    ASSERT_TRUE(read.OnOpenDocument(newPath));
    EXPECT_EQ(read.m_strName, "CAVE BEARS");
    // The 6 was entered in the first edit and the name in the second, so the second edit must have
    // started from what the first one saved.
    EXPECT_EQ(read.m_nMaxAppearing, 6);
}

TEST_F(DatabaseDlgTest, DuplicateOffersTheTimeOfDayAndASecondCopyInTheMinuteIsRefused) {
    StoreTemplate("Cave Bears");
    const CString sourcePath = PathOf("Cave Bears");
    const std::vector<BYTE> source = ReadBytes(sourcePath);
    // Set after StoreTemplate, which moves the clock itself. 15:41:07 gives the "03:41PM" in the
    // offered name.
    m_now = CTime(2026, 12, 15, 15, 41, 7).GetTime();
    ModalScript script;
    ScriptedMessageBoxes boxes;
    boxes.Expect(CEncTemplateDlg::kDuplicateName);
    std::vector<CString> offered;
    script.Expect(IDD_ENC_DATABASE, [&](CDialog& d) {
        ChooseLine(d, Database(d).m_listTemplates, "Cave Bears");
        ClickButton(&d, IDC_DATABASE_DUPLICATE);
        EXPECT_EQ(SelectedText(Database(d).m_listTemplates), "Cave Bears - at 03:41PM")
            << "the copy is selected";
        // 15:41:07 becomes 15:41:37, still the same minute, so the second copy is offered the very
        // name the first one took.
        m_now += 30;
        // The first copy is the selected line now, so the source has to be chosen again; otherwise
        // the copy would be copied.
        ChooseLine(d, Database(d).m_listTemplates, "Cave Bears");
        ClickButton(&d, IDC_DATABASE_DUPLICATE);
        SavePicture(&d, "database.png");
        ClickButton(&d, IDOK);
    });
    // Serves both copies. The first OK ends the dialog; the second is refused, the dialog stays
    // open, and it must be cancelled or the database would never get control back.
    auto accept = [&](CDialog& d) {
        offered.push_back(Text(&d, IDC_TEMPLATE_NAME));
        ClickButton(&d, IDOK);
        if (!d.HasEnded()) // refused: the user gives up
            ClickButton(&d, IDCANCEL);
    };
    script.Expect(IDD_ENC_TEMPLATE, accept);
    script.Expect(IDD_ENC_TEMPLATE, accept);
    RunDatabase(script);
    EXPECT_EQ(boxes.Pending(), 0u);
    ASSERT_EQ(boxes.History().size(), 1u);
    EXPECT_EQ(boxes.History()[0].text,
              "This name has already been used in the encounter template database.  Please "
              "choose a new name.");
    EXPECT_EQ(boxes.History()[0].caption, "Duplicate Encounter Template Name");
    EXPECT_EQ(offered,
              (std::vector<CString>{"Cave Bears - at 03:41PM", "Cave Bears - at 03:41PM"}));
    EXPECT_EQ(CountOf("Cave Bears - at 03:41PM"), 1);
    // Copying must leave the source file as it was, byte for byte.
    EXPECT_EQ(ReadBytes(sourcePath), source);
    CEnc copy;
    ASSERT_TRUE(copy.OnOpenDocument(PathOf("Cave Bears - at 03:41PM")));
    EXPECT_EQ(copy.m_monsters.GetSize(), 1);
    EXPECT_EQ(copy.m_nMaxAppearing, 4);
}

TEST_F(DatabaseDlgTest, DeleteAsksThenTakesFileEntryAndLine) {
    const CString path = StoreTemplate("Cave Bears");
    ModalScript script;
    ScriptedMessageBoxes boxes;
    // The same question is answered No first and Yes second, so one run covers both outcomes.
    boxes.Expect("Are you sure you want to delete the encounter template: Cave Bears?", IDNO);
    boxes.Expect("Are you sure you want to delete the encounter template: Cave Bears?", IDYES);
    script.Expect(IDD_ENC_DATABASE, [&](CDialog& d) {
        auto& list = Database(d).m_listTemplates;
        const int count = list.GetCount();
        ChooseLine(d, list, "Cave Bears");
        ClickButton(&d, IDC_DATABASE_DELETE);
        EXPECT_TRUE(vyx::FileExists(path));
        // Answering No keeps the line selected, so the second click asks about the same template
        // without a new choice.
        ClickButton(&d, IDC_DATABASE_DELETE);
        EXPECT_EQ(list.GetCount(), count - 1);
        // The button stays enabled after the deletion though no line is selected. The two clicks
        // that follow must therefore do nothing by themselves: no further message and no template
        // dialog is expected.
        EXPECT_TRUE(IsEnabled(&d, IDC_DATABASE_DELETE));
        ClickButton(&d, IDC_DATABASE_DELETE); // no selection: nothing
        ClickButton(&d, IDC_DATABASE_EDIT);
        ClickButton(&d, IDOK);
    });
    RunDatabase(script);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_FALSE(vyx::FileExists(path));
    EXPECT_EQ(CountOf("Cave Bears"), 0);
}

TEST_F(DatabaseDlgTest, AFileThatCannotBeReadStopsEditAndDuplicateAndStays) {
    const CString path = StoreTemplate("Broken Bears");
    // Three bytes replace the stored record while its entry stays in the store, so the database
    // still lists a template it cannot load.
    WriteBytes(path, {1, 2, 3});
    ModalScript script; // no template dialog may open
    InstalledRecordedBoxes boxes;
    script.Expect(IDD_ENC_DATABASE, [&](CDialog& d) {
        ChooseLine(d, Database(d).m_listTemplates, "Broken Bears");
        ClickButton(&d, IDC_DATABASE_EDIT);
        ClickButton(&d, IDC_DATABASE_DUPLICATE);
        ClickButton(&d, IDOK);
    });
    RunDatabase(script);
    // One message for Edit and one for Duplicate. The failed Edit must leave the line selected, or
    // Duplicate would have nothing to complain about.
    EXPECT_EQ(boxes.boxes->texts.size(), 2u);
    EXPECT_EQ(ReadBytes(path), (std::vector<BYTE>{1, 2, 3}));
    EXPECT_EQ(CountOf("Broken Bears"), 1);
}

// The template dialog holds "Cave Bears" open while another program deletes
// it and a third adds "Intruder" in the same second, whose claim never takes
// the freed file name. OK, with the name kept or changed, stores the edited
// template as an addition of its own and leaves the intruder's file alone.
TEST_F(DatabaseDlgTest,
       AnEditWhoseTemplateAnotherProgramDeletedNeverWritesOverTheFileThatTookItsName) {
    // The first pass keeps the name, the second changes it. Both use the same store, so a pass has
    // to clear away its records before the next begins.
    for (const char* savedAs : {"Cave Bears", "Hill Bears"}) {
        SCOPED_TRACE(savedAs);
        // Keeps the second pass well away from the seconds in which the first one stored its
        // records.
        m_now += 100;
        // Noted before StoreTemplate moves the clock on, so this is the second in which "Cave
        // Bears" is added. The intruder is added at this same time later.
        const std::time_t added = m_now;
        const CString opened = StoreTemplate("Cave Bears");
        CString intruderPath;
        ModalScript script;
        script.Expect(IDD_ENC_DATABASE, [&](CDialog& d) {
            ChooseLine(d, Database(d).m_listTemplates, "Cave Bears");
            ClickButton(&d, IDC_DATABASE_EDIT);
            ClickButton(&d, IDOK);
        });
        script.Expect(IDD_ENC_TEMPLATE, [&](CDialog& d) {
            {
                // A separate CFileList plays the other program. Its block ends before the third
                // one is made, so the two do not overlap.
                CFileList other(CFileList::kEncounterTemplates);
                // A failed ASSERT leaves this lambda and not the whole test. intruderPath then
                // stays empty, which the ASSERT after RunDatabase catches.
                ASSERT_TRUE(records::DeleteRecord(
                    other, {"Cave Bears", opened, vyx::ContentOf(opened)}, {}));
            }
            // Puts the clock back to the second of the deleted template, the case in which its
            // freed file name would be most likely to be taken again.
            m_now = added;
            CFileList third(CFileList::kEncounterTemplates);
            CEnc intruder;
            intruder.m_strName = "Intruder";
            intruderPath = records::AddRecord(intruder, "Intruder", third);
            EXPECT_NE(intruderPath, opened) << "a freed file name is not claimed again";
            SetText(&d, IDC_TEMPLATE_NAME, savedAs);
            SetText(&d, IDC_TEMPLATE_MAX_APPEARING, "7");
            // The dialog still holds a template whose file and entry are gone, so this OK has
            // nothing to replace and must add a new record.
            ClickButton(&d, IDOK);
        });
        RunDatabase(script);
        ASSERT_FALSE(intruderPath.IsEmpty());
        EXPECT_EQ(PathOf("Intruder"), intruderPath);
        CEnc read;
        ASSERT_TRUE(read.OnOpenDocument(intruderPath));
        EXPECT_EQ(read.m_strName, "Intruder");
        const CString saved = PathOf(savedAs);
        ASSERT_FALSE(saved.IsEmpty());
        // The edited template must have a file of its own. Together with the intruder's name read
        // back above, this shows that neither record was written over the other.
        EXPECT_NE(saved, intruderPath);
        ASSERT_TRUE(read.OnOpenDocument(saved));
        EXPECT_EQ(read.m_nMaxAppearing, 7);
        CFileList store(CFileList::kEncounterTemplates);
        // The content is read again here, because the saved file holds the edit and is not the one
        // first opened. With both records gone, the next pass can store "Cave Bears" and
        // "Intruder" afresh.
        ASSERT_TRUE(records::DeleteRecord(store, {savedAs, saved, vyx::ContentOf(saved)}, {}));
        ASSERT_TRUE(records::DeleteRecord(
            store, {"Intruder", intruderPath, vyx::ContentOf(intruderPath)}, {}));
    }
}
