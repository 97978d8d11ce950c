// The character library offscreen: filling, the result codes, delete,
// export and import, the selection of the two modes, help regions, NPC
// printing, and the name dialogs of the import.

#include "library/char_files_dlg.h"
#include "library/library_services.h"
#include "library/select_name_dlg.h"

#include "kit/program_services.h"
#include "platform/core/paths.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/pump_messages.h"
#include "platform/testing/scripted_file_dialogs.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/control_cast.h"
#include "platform/ui/dib.h"
#include "records/char_document.h"
#include "records/data_store.h"
#include "records/item_catalogue.h"
#include "records/object_list.h"
#include "records/record_store.h"
#include "tests/records/folders_fixture.h"
#include "tests/records/store_entries.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

using vyx::test::ClickButton;
using vyx::test::ModalScript;

// Stands in for the program's library services and keeps what was sent to print. One call of
// PrintNPCs adds one list, so the size of `printed` is the number of print runs and the lists tell
// who was in them.
class RecordingServices : public ILibraryServices {
public:
    std::unique_ptr<ICustomItemNamePrompt> MakeCustomItemNamePrompt(CWnd*, int, int, int) override {
        return nullptr;
    }
    // Takes the names out of the records at once, so that a test can compare them after the dialog
    // and its records are gone; no pointer is kept.
    void PrintNPCs(const std::vector<const CCharRecord*>& records) override {
        std::vector<CString> names;
        for (const CCharRecord* record : records)
            names.push_back(record->GetName());
        printed.push_back(names);
    }
    std::vector<std::vector<CString>> printed;
};

// A character document whose saves fail without a word.
class FailingSaves : public CVYXP1Doc {
public:
    // Does not call the base class, so nothing is written and no reason is given. What the user
    // then reads is up to the caller.
    BOOL OnSaveDocument(const char*) override { return FALSE; }
};

// The fixture gives a test its own folders, a clock that moves by itself, the program and library
// services and the two pictures. Tests add characters to a library on disk first, then run the
// dialog and look at the list, the store and m_document.
class CharFilesTest : public FoldersTest {
protected:
    void SetUp() override {
        // The base goes first: the folders it provides are used by the lines that follow.
        FoldersTest::SetUp();
        TestApp();
        // A read of the clock returns m_now and then moves it on by one, so two reads in a row
        // never give the same second. A test may set m_now itself to get a certain second again,
        // as the one about Brenna's file does.
        CTime::SetClock([this] { return m_now++; });
        m_program = std::make_unique<CFixedFolderServices>(Install(), Cd());
        RegisterProgramServices(m_program.get());
        // The services registered before are kept, to be put back in TearDown.
        m_previousServices = RegisterLibraryServices(&m_services);
        std::filesystem::create_directories(m_root / "install" / "Bitmaps");
        // Both pictures are 791 by 542, the size the tests expect of the client area.
        for (const char* name : {"Import.bmp", "Import2.bmp"}) {
            QImage picture(791, 542, QImage::Format_RGB32);
            picture.fill(QColor(60, 40, 20));
            WriteBytes(Install() + "\\Bitmaps\\" + name, vyx::BmpFileFromImage(picture));
        }
    }
    void TearDown() override {
        // The registrations hold plain pointers to members of this fixture, so they are taken back
        // here, before the members are destroyed. The base cleans up last.
        RegisterLibraryServices(m_previousServices);
        RegisterProgramServices(nullptr);
        FoldersTest::TearDown();
    }

    // A character saved as an entry of the library of `kind`, listed under
    // its name unless `listed` is given.
    CString AddCharacter(int kind, const char* name, const char* race, const char* className,
                         const char* listed = nullptr) {
        // Opens a store of its own on each call, as another program would. This is why a test can
        // also call it while a dialog is open, to change the library behind the dialog's back.
        CFileList store(kind);
        CVYXP1Doc document;
        document.GetCharRecord().SetName(name);
        document.GetCharRecord().SetRace(race);
        document.GetCharRecord().SetClassName(className);
        // The path returned identifies the record from here on; names may be shared or given
        // again, so tests compare and delete by the path.
        const CString path = records::AddRecord(document, listed ? listed : name, store);
        EXPECT_FALSE(path.IsEmpty());
        return path;
    }
    // Reads the lines in the order shown. The columns are parted by tabs, as in
    // "Aldo\tDwarf\tFighter"; a character that could not be read has its name alone, with no tab.
    static std::vector<CString> Lines(CCharFilesDlg& dialog) {
        std::vector<CString> lines;
        for (int i = 0; i < dialog.m_list.GetCount(); ++i) {
            CString line;
            dialog.m_list.GetText(i, line);
            lines.push_back(line);
        }
        return lines;
    }
    // A click on `line`, as the user chooses a line.
    static void ClickLine(CCharFilesDlg& dialog, int line) {
        // A click goes through the list's own mouse handling, so the rules of single and multiple
        // choice apply and the dialog is told of the change. A test that uses SetSel instead has
        // to send LBN_SELCHANGE itself.
        CRect rect;
        dialog.m_list.GetItemRect(line, &rect);
        vyx::test::Click(&dialog.m_list, rect.CenterPoint());
    }
    // Runs the dialog with `act` and returns its result.
    int Run(CCharFilesDlg& dialog, const std::function<void(CCharFilesDlg&)>& act) {
        // The document is set before DoModal because filling the list reads the characters into
        // it.
        dialog.SetMainDocument(&m_document);
        // DoModal does not return while the dialog is up, so what is to happen in it is scripted
        // beforehand. `act` has to end the dialog, by a command that closes it or by EndDialog.
        ModalScript script;
        script.Expect(IDD_CHAR_FILES, [&](CDialog&) { act(dialog); });
        const int result = static_cast<int>(dialog.DoModal());
        // Nothing pending means the dialog did come up and `act` was run; otherwise the checks
        // inside `act` would be skipped unnoticed.
        EXPECT_EQ(script.Pending(), 0u);
        return result;
    }

    // Owned here but registered as a plain pointer, so it has to outlive its registration, which
    // TearDown ends.
    std::unique_ptr<CFixedFolderServices> m_program;
    RecordingServices m_services;
    ILibraryServices* m_previousServices = nullptr;
    // The document the dialogs started by Run read characters into. It outlives the dialog, so
    // tests can look at what a command left in it.
    CVYXP1Doc m_document;
};

// Mirela is added first and Aldo second, so the order of the store differs from that of the list.
// The list sorts Aldo to the top, while the store's last entry, the one left in the record after
// the fill, is Aldo too.
TEST_F(CharFilesTest, ListsEntriesAndEndsWithTheChosenOnesPath) {
    AddCharacter(CFileList::kCharacters, "Mirela", "Elf", "Mage");
    const CString aldo = AddCharacter(CFileList::kCharacters, "Aldo", "Dwarf", "Fighter");
    CCharFilesDlg dialog(1, nullptr);
    const int result = Run(dialog, [&](CCharFilesDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Thalondar Character Files");
        EXPECT_EQ(Lines(d), (std::vector<CString>{"Aldo\tDwarf\tFighter", "Mirela\tElf\tMage"}));
        CRect client;
        d.GetClientRect(&client);
        EXPECT_EQ(client.Size(), CSize(791, 542)) << "the client area is the picture";
        ClickLine(d, 0);
        ClickButton(&d, IDC_CHAR_SELECT);
    });
    EXPECT_EQ(result, kCharFilesSelected);
    EXPECT_EQ(dialog.GetSelectedPath(), aldo);
    EXPECT_EQ(m_document.GetCharRecord().GetName(), CString("Aldo"))
        << "filling the list leaves the store's last entry in the record";
}

// In either library, the commands on a line are greyed while the list is
// empty (an empty library selects nothing) and come with its first line,
// which an import selects.
TEST_F(CharFilesTest, AnEmptyLibraryGreysTheCommandsOnALineUntilALineComes) {
    const CString source = vyx::ProgramPath(m_root / "aldo.chr");
    {
        CVYXP1Doc document;
        document.GetCharRecord().SetName("Aldo");
        ASSERT_TRUE(document.OnSaveDocument(source));
    }
    // The two modes use different libraries, so the character imported in the first pass leaves
    // the library of the second pass empty.
    for (int mode : {1, kCharFilesNPCMode}) {
        SCOPED_TRACE(mode);
        ScriptedMessageBoxes boxes; // none may appear
        ScriptedFileDialogs files;
        // One file is enough: the first dialog opens no file dialog, and the second imports once.
        files.Choose(source);
        CCharFilesDlg dialog(mode, nullptr);
        std::vector<UINT> onALine = {IDC_CHAR_SELECT, IDC_CHAR_DELETE, IDC_CHAR_EXPORT,
                                     IDC_CHAR_OPEN, IDC_CHAR_PRINT_SHEET};
        // Printing several NPCs is a command of the NPC mode, so its button is checked in that
        // mode alone.
        if (mode == kCharFilesNPCMode)
            onALine.push_back(IDC_CHAR_PRINT_NPCS);
        Run(dialog, [&](CCharFilesDlg& d) {
            for (UINT id : onALine)
                EXPECT_FALSE(vyx::test::IsEnabled(&d, static_cast<int>(id))) << id;
            EXPECT_TRUE(vyx::test::IsEnabled(&d, IDC_CHAR_IMPORT));
            // Called directly, since a greyed button takes no click. With no line chosen it still
            // ends the dialog, which is why this `act` has no EndDialog.
            d.OnSelect(); // reached without a line: nothing is selected
            EXPECT_TRUE(d.HasEnded());
        });
        EXPECT_TRUE(dialog.GetSelectedPath().IsEmpty());
        // A second dialog is needed because the first has ended; the library is still empty when
        // this one opens.
        CCharFilesDlg importing(mode, nullptr);
        Run(importing, [&](CCharFilesDlg& d) {
            ClickButton(&d, IDC_CHAR_IMPORT);
            ASSERT_EQ(d.m_list.GetCount(), 1);
            // GetSel gives a positive number for a chosen line, 0 for one not chosen and LB_ERR,
            // which is -1, for a line that does not exist. Asking for more than 0 rules out both
            // of the others.
            EXPECT_GT(d.m_list.GetSel(0), 0);
            for (UINT id : onALine)
                EXPECT_TRUE(vyx::test::IsEnabled(&d, static_cast<int>(id))) << id;
            d.EndDialog(IDCANCEL);
        });
    }
}

// The question is answered No, then Yes. After No the line is still chosen, so the second click on
// Delete needs no new click on the line.
TEST_F(CharFilesTest, DeleteAsksThenRemovesFileEntryAndLine) {
    const CString path = AddCharacter(CFileList::kCharacters, "Aldo", "Dwarf", "Fighter");
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you wish to remove: Aldo", IDNO);
    boxes.Expect("Are you sure you wish to remove: Aldo", IDYES);
    CCharFilesDlg dialog(1, nullptr);
    Run(dialog, [&](CCharFilesDlg& d) {
        ClickLine(d, 0);
        ClickButton(&d, IDC_CHAR_DELETE);
        EXPECT_EQ(d.m_list.GetCount(), 1) << "No keeps everything";
        EXPECT_TRUE(vyx::FileExists(path));
        ClickButton(&d, IDC_CHAR_DELETE);
        EXPECT_EQ(d.m_list.GetCount(), 0);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(boxes.History()[0].caption, "Confirm File Delete");
    // The type of a box holds its buttons, icon and default button together; MB_DEFMASK leaves the
    // default button alone to compare.
    EXPECT_EQ(boxes.History()[0].type & MB_DEFMASK, MB_DEFBUTTON2) << "No is the default";
    EXPECT_FALSE(vyx::FileExists(path));
    // With the last entry gone the index file is still there and holds four zero bytes. The store
    // is opened here only to get the path of its index.
    EXPECT_EQ(ReadBytes(CFileList(CFileList::kCharacters).GetIndexPath()),
              (std::vector<BYTE>{0, 0, 0, 0}));
}

// After a Delete, and after the list was filled again, no line is chosen
// in either library: the commands on a line are greyed and a Delete reached
// anyway (the keyboard) asks about no character the list does not show as
// chosen. A click on the chosen line takes the choice off it.
TEST_F(CharFilesTest, AfterADeleteOrARefillNoLineIsChosenAndTheCommandsOnALineWait) {
    for (int mode : {1, kCharFilesNPCMode}) {
        SCOPED_TRACE(mode);
        // The characters have to go into the library the mode shows, or the list would stay empty.
        // As the passes use different libraries, the Cedric left over from the first does not show
        // up in the second.
        const int kind = mode == kCharFilesNPCMode ? CFileList::kNPCs : CFileList::kCharacters;
        const CString aldo = AddCharacter(kind, "Aldo", "Dwarf", "Fighter");
        AddCharacter(kind, "Brenna", "Human", "Thief");
        AddCharacter(kind, "Cedric", "Elf", "Mage");
        ScriptedMessageBoxes boxes;
        // The boxes are expected in the order of the steps below: Brenna's delete, the Delete
        // without a chosen line, and the Open of the Aldo removed meanwhile.
        boxes.Expect("Are you sure you wish to remove: Brenna", IDYES);
        boxes.Expect("First select a character in the listbox before clicking on this button.");
        boxes.Expect("\"Aldo\" is no longer listed: another program may have removed it.\n\n"
                     "The list now shows what is stored.");
        const std::vector<UINT> onALine = {IDC_CHAR_SELECT, IDC_CHAR_DELETE, IDC_CHAR_EXPORT,
                                           IDC_CHAR_OPEN, IDC_CHAR_PRINT_SHEET};
        // Checks the list and the buttons together: no line chosen and all five commands greyed.
        // `after` names the step in the message, as the check is made four times.
        const auto expectNothingChosen = [&](CCharFilesDlg& d, const char* after) {
            EXPECT_EQ(d.m_list.GetSelCount(), 0) << after;
            for (UINT id : onALine)
                EXPECT_FALSE(vyx::test::IsEnabled(&d, static_cast<int>(id))) << after << " " << id;
        };
        CCharFilesDlg dialog(mode, nullptr);
        Run(dialog, [&](CCharFilesDlg& d) {
            expectNothingChosen(d, "the first fill");
            ClickLine(d, 1);
            EXPECT_TRUE(vyx::test::IsEnabled(&d, IDC_CHAR_DELETE));
            ClickButton(&d, IDC_CHAR_DELETE);
            ASSERT_EQ(Lines(d).size(), 2u);
            expectNothingChosen(d, "a delete");
            // The button is greyed at this point, so the handler is called directly, as a key
            // could reach it.
            d.OnDelete(); // says to choose one, deletes nothing
            EXPECT_EQ(Lines(d).size(), 2u);
            ClickLine(d, 1);
            ClickLine(d, 1);
            expectNothingChosen(d, "a click on the chosen line");
            ClickLine(d, 0);
            // A second store on the same library plays the other program. The dialog knows nothing
            // of it and still shows Aldo as the chosen line.
            CFileList other(kind);
            ASSERT_TRUE(records::DeleteRecord(other, {"Aldo", aldo, vyx::ContentOf(aldo)}, {}));
            // Open finds that the entry is gone, says so and fills the list again instead of
            // ending the dialog. Cedric alone is left, and the choice made before the refill is
            // dropped.
            ClickButton(&d, IDC_CHAR_OPEN);
            EXPECT_EQ(Lines(d), (std::vector<CString>{"Cedric\tElf\tMage"}));
            expectNothingChosen(d, "a refill");
            d.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(boxes.Pending(), 0u);
    }
}

// A delete the full disk refused leaves the character listed in the dialog
// and in its store: a second delete once the disk has room removes it, and
// a character whose delete was refused opens.
TEST_F(CharFilesTest, ADeleteTheDiskRefusedKeepsTheCharacterToDeleteAgainOrOpen) {
    const CString aldo = AddCharacter(CFileList::kCharacters, "Aldo", "Dwarf", "Fighter");
    const CString mirela = AddCharacter(CFileList::kCharacters, "Mirela", "Elf", "Mage");
    ScriptedMessageBoxes boxes;
    // The refusal names the character it could not delete.
    const char* full = "could not be deleted.\n\nThe disk is full.";
    // Aldo's delete is asked about twice, as the first try is refused and the second goes through.
    // Mirela's is tried once and refused.
    boxes.Expect("Are you sure you wish to remove: Aldo", IDYES);
    boxes.Expect(CString("\"Aldo\" ") + full);
    boxes.Expect("Are you sure you wish to remove: Aldo", IDYES);
    boxes.Expect("Are you sure you wish to remove: Mirela", IDYES);
    boxes.Expect(CString("\"Mirela\" ") + full);
    CCharFilesDlg dialog(1, nullptr);
    const int result = Run(dialog, [&](CCharFilesDlg& d) {
        ClickLine(d, 0);
        // The disk is full for as long as the FullDisk object lives. The optional lets the test
        // make it full and give it room again in the middle of the dialog; std::in_place makes it
        // full at once.
        std::optional<FullDisk> disk(std::in_place);
        ClickButton(&d, IDC_CHAR_DELETE);
        disk.reset();
        EXPECT_EQ(Lines(d).size(), 2u);
        // No new click on the line: a refused delete leaves Aldo chosen. A delete that went
        // through clears the choice, so Mirela has to be clicked below.
        ClickButton(&d, IDC_CHAR_DELETE);
        EXPECT_EQ(Lines(d), (std::vector<CString>{"Mirela\tElf\tMage"}));
        ClickLine(d, 0);
        disk.emplace();
        ClickButton(&d, IDC_CHAR_DELETE);
        disk.reset();
        // Mirela is opened through the same line her refused delete came from, which shows that
        // the refusal left the dialog's line and her file usable.
        ClickButton(&d, IDC_CHAR_OPEN);
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(result, kCharFilesOpened);
    EXPECT_EQ(dialog.GetSelectedPath(), mirela);
    EXPECT_FALSE(vyx::FileExists(aldo));
    // A store opened anew reads what is on disk, not what the dialog remembers.
    CFileList store(CFileList::kCharacters);
    EXPECT_EQ(store.GetNames().ToArray().GetSize(), 1);
    EXPECT_EQ(store.FindByName("Mirela"), mirela);
}

// A line whose entry another program removed says so whatever the command,
// and the list shows the store as it is now; the dialog stays open and no
// file dialog is shown for it.
TEST_F(CharFilesTest, EveryCommandOnALineWhoseEntryIsGoneSaysSoAndTheListIsFilledAgain) {
    // One character for each command, so that one dialog can go through all five in turn.
    const std::vector<std::pair<const char*, UINT>> commands = {
        {"Aldo", IDC_CHAR_OPEN},    {"Brenna", IDC_CHAR_DELETE}, {"Cedric", IDC_CHAR_PRINT_SHEET},
        {"Dagny", IDC_CHAR_SELECT}, {"Egil", IDC_CHAR_EXPORT},
    };
    std::vector<CString> paths;
    ScriptedMessageBoxes boxes;
    // `paths` grows before the message is chosen, so a size of 1 means the first character, Aldo.
    // His box speaks of a change, the other four of a line no longer listed.
    for (const auto& [name, command] : commands) {
        paths.push_back(AddCharacter(CFileList::kCharacters, name, "Elf", "Thief"));
        // Aldo is made again by another program: a line of that name is
        // listed, of another record.
        boxes.Expect("\"" + CString(name) +
                     (paths.size() == 1 ? "\" was changed by another program since the list "
                                          "showed it.\n\nThe list now shows what is stored."
                                        : "\" is no longer listed: another program may have "
                                          "removed it.\n\nThe list now shows what is stored."));
    }
    // Zora is never removed and sorts last, so finding her at the end of the list after each
    // command shows that the refill reached the end of the store.
    AddCharacter(CFileList::kCharacters, "Zora", "Elf", "Mage");
    ScriptedFileDialogs files; // none may be shown
    CCharFilesDlg dialog(1, nullptr);
    Run(dialog, [&](CCharFilesDlg& d) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const auto& [name, command] = commands[i];
            CFileList other(CFileList::kCharacters);
            // The record is named by its name, its path and what its file holds at this moment, so
            // this delete goes through while the dialog's list is left behind.
            ASSERT_TRUE(
                records::DeleteRecord(other, {name, paths[i], vyx::ContentOf(paths[i])}, {}));
            // A character of the same name another program made since is
            // another record: the line does not reach it.
            if (i == 0)
                AddCharacter(CFileList::kCharacters, name, "Orc", "Brute");
            // The line is looked up by name, since the refills move the lines. A start of -1 makes
            // FindString search from the top.
            ClickLine(d, d.m_list.FindString(-1, name));
            ClickButton(&d, static_cast<int>(command));
            EXPECT_FALSE(d.HasEnded()) << name;
            EXPECT_EQ(Lines(d).back(), "Zora\tElf\tMage") << name;
            // Six lines at first. Aldo is removed but made again, so 5 + 1 - 0 = 6 remain; each
            // later step takes one away, down to 5 + 1 - 4 = 2, the new Aldo and Zora.
            EXPECT_EQ(static_cast<std::size_t>(d.m_list.GetCount()), commands.size() + 1 - i)
                << name;
        }
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_TRUE(files.Requests().empty());
    // Select was among the commands, so this also shows that a Select refused for a missing entry
    // leaves no path behind.
    EXPECT_TRUE(dialog.GetSelectedPath().IsEmpty());
}

// Three file dialogs follow one another: the export to a doubled extension, the import of the file
// just exported, and the import of a character without a name.
TEST_F(CharFilesTest, ExportCopiesTheFileAndImportAddsAnEntryNamedByTheClock) {
    const CString aldo = AddCharacter(CFileList::kCharacters, "Aldo", "Dwarf", "Fighter");
    const CString exported = vyx::ProgramPath(m_root / "x.chr");
    // A nameless character to import.
    const CString nameless = vyx::ProgramPath(m_root / "nameless.chr");
    // A new document has an empty name and is saved as it is.
    ASSERT_TRUE(CVYXP1Doc().OnSaveDocument(nameless));

    ScriptedFileDialogs files;
    files.Choose(exported + ".chr").Choose(exported).Choose(nameless);
    CCharFilesDlg dialog(1, nullptr);
    Run(dialog, [&](CCharFilesDlg& d) {
        ClickLine(d, 0);
        ClickButton(&d, IDC_CHAR_EXPORT);
        EXPECT_EQ(ReadBytes(exported), ReadBytes(aldo)) << "the doubled extension is cut";
        ClickButton(&d, IDC_CHAR_IMPORT);
        ClickButton(&d, IDC_CHAR_IMPORT);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_FALSE(files.Requests()[0].open);
    // The history tells a save dialog from an open dialog; the first request is the export's.
    EXPECT_EQ(files.Requests()[0].fileName, "*.chr");
    EXPECT_EQ(files.Requests()[0].filter,
              "Thalondar Files (*.chr) | *.chr | All Files (*.*) | *.* ||");

    CFileList store(CFileList::kCharacters);
    ASSERT_EQ(store.GetNames().GetSize(), 3);
    const CString second = store.GetNames()[1];
    // The 14 characters are "Aldo Imported " with its last space. What follows comes from the
    // clock, so it is not compared.
    EXPECT_EQ(second.Left(14), "Aldo Imported ") << "a name in use gets the date";
    // The nameless character gets the dated form at once, though no other entry uses the name; 22
    // is the length of "No Name Char Imported ".
    EXPECT_EQ(store.GetNames()[2].Left(22), "No Name Char Imported ");
    // The new name stands in the index alone: the record file is byte for byte the one imported,
    // with the character's own name in it.
    EXPECT_EQ(ReadBytes(store.FindByName(second)), ReadBytes(exported))
        << "the imported entry's file is the file imported";
    // The import reads into the main document, and the nameless character was the last one in.
    EXPECT_EQ(m_document.GetCharRecord().GetName(), "") << "the record keeps its own name";
}

// An export under a name that differs from another file's only in letter
// case makes a file of its own: the other file keeps what it held.
TEST_F(CharFilesTest, AnExportBesideAFileOfAnotherLetterCaseKeepsThatFile) {
    const CString aldo = AddCharacter(CFileList::kCharacters, "Aldo", "Dwarf", "Fighter");
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        SCOPED_TRACE(kind);
        // The two names differ in letter case alone, so the test needs a file system that tells
        // such names apart; elsewhere both paths would be one file and the two checks below could
        // not both hold.
        const std::string other = vyx::testing::InOtherLetterCase(name + ".chr");
        const std::filesystem::path folder = m_root / name;
        std::filesystem::create_directories(folder);
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the export starts.
        std::ofstream(folder / (name + ".chr")) << "theirs";
        ScriptedFileDialogs files;
        files.Choose(vyx::ProgramPath(folder / other));
        CCharFilesDlg dialog(1, nullptr);
        Run(dialog, [&](CCharFilesDlg& d) {
            ClickLine(d, 0);
            ClickButton(&d, IDC_CHAR_EXPORT);
            d.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(ReadBytes(vyx::ProgramPath(folder / (name + ".chr"))),
                  (std::vector<BYTE>{'t', 'h', 'e', 'i', 'r', 's'}));
        EXPECT_EQ(ReadBytes(vyx::ProgramPath(folder / other)), ReadBytes(aldo));
    }
}

// A name typed with its extension twice is cut to the file that will be
// written, and that file, when it is there, is asked about: No goes back to
// the dialog and leaves it as it was. A folder of such a name keeps it.
TEST_F(CharFilesTest, AnExportCutToAnotherFilesNameAsksBeforeReplacingIt) {
    const CString aldo = AddCharacter(CFileList::kCharacters, "Aldo", "Dwarf", "Fighter");
    const std::filesystem::path folder = m_root / "Export";
    // This makes a folder whose name looks like a doubled extension, for the last of the three
    // cases.
    std::filesystem::create_directories(folder / "x.chr.chr");
    std::ofstream(folder / "HELD.chr") << "another character";
    const CString held = vyx::ProgramPath(folder / "HELD.chr");
    // Runs a fresh dialog for each export. The file dialogs and boxes are scripted by the block
    // that calls it.
    const auto exportAldo = [&] {
        CCharFilesDlg dialog(1, nullptr);
        Run(dialog, [&](CCharFilesDlg& d) {
            ClickLine(d, 0);
            ClickButton(&d, IDC_CHAR_EXPORT);
            d.EndDialog(IDCANCEL);
        });
    };
    {
        ScriptedFileDialogs files;
        ScriptedMessageBoxes boxes;
        // HELD.chr.chr is typed and cut to HELD.chr, which exists. No leads back to the file
        // dialog, so a second answer is needed there: the Cancel, which gives the export up.
        files.Choose(held + ".chr").Cancel();
        boxes.Expect("HELD.chr already exists.\nDo you want to replace it?", IDNO);
        exportAldo();
        EXPECT_EQ(boxes.Pending(), 0u);
        ASSERT_EQ(boxes.History().size(), 1u);
        EXPECT_TRUE(boxes.History()[0].type & MB_DEFBUTTON2) << "No, which keeps the file, first";
        ASSERT_EQ(files.Requests().size(), 2u);
        EXPECT_EQ(files.Requests()[1].fileName, held) << "the dialog again, on the cut name";
        const std::string kept = "another character";
        EXPECT_EQ(ReadBytes(held), std::vector<BYTE>(kept.begin(), kept.end()));
        // The name as typed was not written either; the export left no file at all.
        EXPECT_FALSE(std::filesystem::exists(folder / "HELD.chr.chr"));
    }
    {
        ScriptedFileDialogs files;
        ScriptedMessageBoxes boxes;
        // HELD.chr still holds the other character, so the same question comes again. Yes writes
        // over it without a second file dialog.
        files.Choose(held + ".chr");
        boxes.Expect("HELD.chr already exists.\nDo you want to replace it?", IDYES);
        exportAldo();
        EXPECT_EQ(ReadBytes(held), ReadBytes(aldo));
    }
    {
        ScriptedFileDialogs files;
        // Only the end of the file name is cut: x.chr.chr/GIDEON.chr.chr becomes
        // x.chr.chr/GIDEON.chr. Cutting the folder's name as well would lead to a folder that is
        // not there.
        files.Choose(vyx::ProgramPath(folder / "x.chr.chr" / "GIDEON.chr.chr"));
        exportAldo();
        EXPECT_EQ(ReadBytes(vyx::ProgramPath(folder / "x.chr.chr" / "GIDEON.chr")),
                  ReadBytes(aldo));
    }
}

// Files of the user's beside an export are the user's, whatever they are called.
TEST_F(CharFilesTest, AnExportLeavesTheUsersFilesBesideIt) {
    const CString aldo = AddCharacter(CFileList::kCharacters, "Aldo", "Dwarf", "Fighter");
    const std::filesystem::path folder = m_root / "Export";
    std::filesystem::create_directories(folder);
    // Puts files into the folder whose names look like those of temporary files, so a write that
    // tidied up by name pattern would take them along.
    vyx::testing::PutFilesLikeTemporaries(folder);
    ScriptedFileDialogs files;
    files.Choose(vyx::ProgramPath(folder / "Aldo.chr"));
    CCharFilesDlg dialog(1, nullptr);
    Run(dialog, [&](CCharFilesDlg& d) {
        ClickLine(d, 0);
        ClickButton(&d, IDC_CHAR_EXPORT);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(ReadBytes(vyx::ProgramPath(folder / "Aldo.chr")), ReadBytes(aldo));
    // Lists the files that are missing or changed, so an empty list means that the export left
    // them all.
    EXPECT_EQ(vyx::testing::FilesLikeTemporariesLost(folder), std::vector<std::string>{});
}

// Goes through two ways a save can fail: one that gives no reason and one where the disk is full.
// Both end in one box, and the store is then checked for an entry, the list for a line and the
// folder for a file.
TEST_F(CharFilesTest, AnImportWhoseSaveFailsSaysWhyOnceAndLeavesNoEntryNoFileAndNoLine) {
    AddCharacter(CFileList::kCharacters, "Aldo", "Dwarf", "Fighter");
    const CString source = vyx::ProgramPath(m_root / "mirela.chr");
    {
        CVYXP1Doc document;
        document.GetCharRecord().SetName("Mirela");
        ASSERT_TRUE(document.OnSaveDocument(source));
    }
    struct Case {
        bool fullDisk; // else a save that fails without a word
        const char* message;
    };
    // The reason is added after a blank line when there is one; otherwise the first sentence
    // stands alone.
    for (const Case& c : {Case{false, "The character was not imported."},
                          Case{true, "The character was not imported.\n\nThe disk is full."}}) {
        SCOPED_TRACE(c.message);
        ScriptedFileDialogs files;
        files.Choose(source);
        ScriptedMessageBoxes boxes;
        boxes.Expect(c.message);
        FailingSaves failing;
        CVYXP1Doc document;
        // Made full only after the source file was written above, and before the dialog opens.
        std::optional<FullDisk> disk;
        if (c.fullDisk)
            disk.emplace();
        CCharFilesDlg dialog(1, nullptr);
        // The import saves through the main document, so a document that refuses saves makes it
        // fail. Run would set m_document instead, so the dialog is scripted by hand here.
        dialog.SetMainDocument(c.fullDisk ? &document : &failing);
        ModalScript script;
        script.Expect(IDD_CHAR_FILES, [&](CDialog&) {
            ClickButton(&dialog, IDC_CHAR_IMPORT);
            EXPECT_EQ(Lines(dialog), (std::vector<CString>{"Aldo\tDwarf\tFighter"}));
            dialog.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
        // The disk gets its room back before the store and the folder are looked at.
        disk.reset();
        EXPECT_EQ(boxes.Pending(), 0u);
        EXPECT_EQ(boxes.History().size(), 1u) << "one box";
        if (!c.fullDisk) {
            EXPECT_EQ(boxes.History()[0].caption, "Import Failed");
        }
        CFileList store(CFileList::kCharacters);
        EXPECT_EQ(store.GetNames().GetSize(), 1);
        EXPECT_FALSE(store.NameExists("Mirela"));
        // The record files lie beside the index and end in ".dat". A comparison adds 1 when it is
        // true, so the sum is the number of record files, and the one expected is Aldo's.
        int records = 0;
        for (const auto& file : std::filesystem::directory_iterator(
                 vyx::NativePath(store.GetIndexPath()).parent_path()))
            records += file.path().extension() == ".dat";
        EXPECT_EQ(records, 1) << "no file is left of the failed import";
    }
}

// The import shows a box of the name dialog before its save fails. That box is about the typed
// name, so it must not pass for the import's own message, which still has to come.
TEST_F(CharFilesTest, ANameRefusedDuringAFailedImportIsNoFailureOfTheImport) {
    // A custom coat is known; the character carries the same coat by another name.
    auto coat = [](const char* name) {
        auto* item = new CID;
        item->SetName(name);
        item->m_nID = -1;
        item->m_nCatalogueCategory = 880;
        item->m_nCategory = 880;
        item->m_nCost = 75;
        return item;
    };
    {
        CObArray known;
        known.Add(coat("Elven Coat"));
        CIDRay catalogue;
        ASSERT_TRUE(catalogue.AddCustomItem(880, known));
        // The array does not own the items added to it, so they are deleted here.
        DeleteObjects(known);
    }
    const CString source = vyx::ProgramPath(m_root / "mirela.chr");
    {
        CVYXP1Doc document;
        document.GetCharRecord().SetName("Mirela");
        document.GetCharRecord().GetArmor()->Add(coat("Mail Coat"));
        ASSERT_TRUE(document.OnSaveDocument(source));
    }
    ScriptedFileDialogs files;
    files.Choose(source);
    ScriptedMessageBoxes boxes;
    // The first box answers "9 Lives", the second the failed save.
    boxes.Expect("The name must begin with a letter.");
    boxes.Expect("The character was not imported.");
    FailingSaves failing;
    CCharFilesDlg dialog(1, nullptr);
    dialog.SetMainDocument(&failing);
    ModalScript script;
    script.Expect(IDD_CHAR_FILES, [&](CDialog&) {
        ClickButton(&dialog, IDC_CHAR_IMPORT);
        dialog.EndDialog(IDCANCEL);
    });
    // The name dialog opens inside the click on Import, while the library dialog is still up, so
    // its step is scripted second.
    script.Expect(IDD_SELECT_NAME, [](CDialog& d) {
        // A refused name leaves the dialog open, so the same step can type a second one. "Elven
        // Coat" is accepted and the import goes on to its save.
        vyx::test::SetText(&d, IDC_SELECT_NEW_NAME, "9 Lives");
        ClickButton(&d, IDOK);
        vyx::test::SetText(&d, IDC_SELECT_NEW_NAME, "Elven Coat");
        ClickButton(&d, IDOK);
    });
    dialog.DoModal();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
    ASSERT_EQ(boxes.History().size(), 2u);
    EXPECT_EQ(boxes.History()[1].caption, "Import Failed");
}

// A file of three bytes cannot be read as a character. The fill still lists it, Open leaves the
// dialog up, and another line can then be opened in the same dialog.
TEST_F(CharFilesTest, OpeningAnUnreadableEntryKeepsTheDialogOpen) {
    AddCharacter(CFileList::kCharacters, "Aldo", "Dwarf", "Fighter");
    const CString broken = AddCharacter(CFileList::kCharacters, "Zed", "Elf", "Thief");
    // The file is damaged after it was added, so the index still lists Zed.
    WriteBytes(broken, {1, 2, 3});
    InstalledRecordedBoxes boxes;
    CCharFilesDlg dialog(1, nullptr);
    const int result = Run(dialog, [&](CCharFilesDlg& d) {
        EXPECT_EQ(Lines(d).back(), "Zed") << "an unreadable file shows its name alone";
        ClickLine(d, 1);
        ClickButton(&d, IDC_CHAR_OPEN);
        EXPECT_FALSE(d.HasEnded());
        ClickLine(d, 0);
        ClickButton(&d, IDC_CHAR_OPEN);
    });
    EXPECT_EQ(result, kCharFilesOpened);
    // The failed open of Zed came before Aldo's, and nothing of it is left in the record's name.
    EXPECT_EQ(m_document.GetCharRecord().GetName(), "Aldo");
}

TEST_F(CharFilesTest, NPCModeSelectsSeveralAndPrintsThemInListOrder) {
    AddCharacter(CFileList::kNPCs, "Brother Tam", "Human", "Cleric");
    AddCharacter(CFileList::kNPCs, "Anka", "Gnome", "Thief");
    AddCharacter(CFileList::kNPCs, "Corvin", "Elf", "Ranger");
    CCharFilesDlg dialog(kCharFilesNPCMode, nullptr);
    const int result = Run(dialog, [&](CCharFilesDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Non-Player Character Files");
        CRect line;
        d.m_list.GetItemRect(2, &line);
        vyx::test::Click(&d.m_list, line.CenterPoint());
        d.m_list.GetItemRect(0, &line);
        vyx::test::Click(&d.m_list, line.CenterPoint());
        EXPECT_EQ(d.m_list.GetSelCount(), 2);
        // Printing leaves the dialog open, so a second button is needed to end it; New NPC does so
        // with a result of its own.
        ClickButton(&d, IDC_CHAR_PRINT_NPCS);
        ClickButton(&d, IDC_CHAR_NEW_NPC);
    });
    EXPECT_EQ(result, kCharFilesNewNPC);
    // Both characters went out in a single call.
    ASSERT_EQ(m_services.printed.size(), 1u);
    EXPECT_EQ(m_services.printed[0], (std::vector<CString>{"Anka", "Corvin"}));
}

// The same two clicks that choose two lines in NPC mode leave one chosen here: the second click
// takes the choice from the first line.
TEST_F(CharFilesTest, CharacterModeKeepsOneLineAndThePrintButtonCanBeDisabled) {
    AddCharacter(CFileList::kCharacters, "Aldo", "Dwarf", "Fighter");
    AddCharacter(CFileList::kCharacters, "Mirela", "Elf", "Mage");
    CCharFilesDlg dialog(1, nullptr);
    // Set before the dialog runs. With it the sheet button stays greyed even when a line is
    // chosen, while otherwise a chosen line enables it.
    dialog.m_nPrintDisabled = 1;
    Run(dialog, [&](CCharFilesDlg& d) {
        CRect line;
        d.m_list.GetItemRect(0, &line);
        vyx::test::Click(&d.m_list, line.CenterPoint());
        d.m_list.GetItemRect(1, &line);
        vyx::test::Click(&d.m_list, line.CenterPoint());
        EXPECT_EQ(d.m_list.GetSelCount(), 1);
        EXPECT_EQ(d.m_list.GetSel(1), 1);
        EXPECT_FALSE(vyx::test::IsEnabled(&d, IDC_CHAR_PRINT_SHEET));
        auto* print = vyx::ControlCast<CDibButton>(d.GetDlgItem(IDC_CHAR_PRINT_SHEET));
        // The disabled button also draws its other face, so the user can see that it is off.
        EXPECT_EQ(print->m_currentFace, print->m_altFace);
        d.EndDialog(IDCANCEL);
    });
}

// The help requests are caught instead of opening a help window. A right click on the dialog
// itself and one on a button ask for different topics.
TEST_F(CharFilesTest, RightClicksOpenTheRegionsTopics) {
    auto help = std::make_shared<vyx::test::RecordedHelp>();
    auto previous = vyx::SetHelp(help);
    CCharFilesDlg dialog(1, nullptr);
    // The regions are there as soon as the dialog is constructed, before it has a window.
    EXPECT_EQ(dialog.m_helpRegions.GetCount(), 8);
    Run(dialog, [&](CCharFilesDlg& d) {
        vyx::test::RightClick(&d, CPoint(10, 10));            // beside the list
        vyx::test::RightClick(d.GetDlgItem(IDC_CHAR_DELETE)); // over the delete button
        // Messages still waiting are handled before the dialog ends and its window goes.
        vyx::PumpMessages();
        d.EndDialog(IDCANCEL);
    });
    // Put back before the ASSERT below, which would leave the test at once if it failed.
    vyx::SetHelp(previous);
    ASSERT_EQ(help->requests.size(), 2u);
    EXPECT_EQ(help->requests[0].data, 3292u);
    EXPECT_EQ(help->requests[0].command, HELP_CONTEXTPOPUP);
    EXPECT_EQ(help->requests[1].data, 1722u);
}

// The size does not come from the picture: without the file the client area still measures 791 by
// 542.
TEST_F(CharFilesTest, AMissingPictureStillGivesAWindowOfThePicturesSize) {
    std::filesystem::remove(m_root / "install" / "Bitmaps" / "Import.bmp");
    ScriptedMessageBoxes boxes;
    // Only the start of the text is compared, as the path after it differs from run to run.
    boxes.ExpectContaining("Unable to load background image bitmap file: ");
    CCharFilesDlg dialog(1, nullptr);
    Run(dialog, [&](CCharFilesDlg& d) {
        CRect client;
        d.GetClientRect(&client);
        EXPECT_EQ(client.Size(), CSize(791, 542));
        d.EndDialog(IDCANCEL);
    });
}

// Shows the name dialog twice. The first time two names are refused and one is taken from the list
// of identical items; the second time Escape closes it.
TEST_F(CharFilesTest, SelectNameTakesAnIdenticalNameOrANewOneAndEscapeTakesTheFirst) {
    CSelectNameDlg dialog;
    dialog.m_nCategory = 880;
    dialog.m_saIdenticalNames.Add("Elven Coat");
    dialog.m_saIdenticalNames.Add("Mail Coat");
    dialog.m_saKnownNames.Add("Taken");
    ScriptedMessageBoxes boxes;
    boxes.Expect("The name must begin with a letter.");
    boxes.Expect("The name you have selected is already being used.");
    ModalScript script;
    // Two steps for the same dialog are used in the order they were added, one for each DoModal.
    script.Expect(IDD_SELECT_NAME, [](CDialog& d) {
        EXPECT_EQ(vyx::test::Text(&d, IDC_SELECT_CURRENT_NAME), "Hauberk");
        vyx::test::SetText(&d, IDC_SELECT_NEW_NAME, "9 Lives");
        ClickButton(&d, IDOK);
        vyx::test::SetText(&d, IDC_SELECT_NEW_NAME, "Taken");
        ClickButton(&d, IDOK);
        auto* list = vyx::ControlCast<CListBox>(d.GetDlgItem(IDC_SELECT_IDENTICAL));
        // SetCurSel changes the list without telling the parent window, so the LBN_SELCHANGE a
        // user's click would cause is sent by hand.
        list->SetCurSel(1);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SELECT_IDENTICAL, LBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(list));
        EXPECT_EQ(vyx::test::Text(&d, IDC_SELECT_NEW_NAME), "Mail Coat");
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_SELECT_NAME, [](CDialog& d) { vyx::test::PressKey(&d, VK_ESCAPE); });
    dialog.m_strCurrentName = "Hauberk";
    dialog.DoModal();
    EXPECT_EQ(dialog.m_strNewName, "Mail Coat");
    // Stays 1 both times, though "Mail Coat" is at index 1 and "Elven Coat" at index 0: it says
    // that an identical name was taken, not which one.
    EXPECT_EQ(dialog.m_nIdenticalChosen, 1);
    // Emptied, so that the name checked after the second run cannot be left over from the first.
    dialog.m_strNewName.Empty();
    dialog.DoModal();
    EXPECT_EQ(dialog.m_strNewName, "Elven Coat") << "Escape acts as the close box";
    EXPECT_EQ(dialog.m_nIdenticalChosen, 1);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(boxes.History()[0].caption, "Enter a different name");
}

} // namespace

// In NPC mode a chosen line whose entry is gone prints nothing: the list
// shows what is stored, to choose from again.
TEST_F(CharFilesTest, PrintNPCsWithALineWhoseEntryIsGoneSaysSoAndPrintsNothing) {
    AddCharacter(CFileList::kNPCs, "Anka", "Gnome", "Thief");
    const CString corvin = AddCharacter(CFileList::kNPCs, "Corvin", "Elf", "Ranger");
    ScriptedMessageBoxes boxes;
    boxes.Expect("\"Corvin\" is no longer listed: another program may have removed "
                 "it.\n\nThe list now shows what is stored.");
    CCharFilesDlg dialog(kCharFilesNPCMode, nullptr);
    Run(dialog, [&](CCharFilesDlg& d) {
        // SetSel chooses both lines without a notification, so the message below tells the dialog
        // of the choice as a click would.
        d.m_list.SetSel(0, TRUE);
        d.m_list.SetSel(1, TRUE);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CHAR_LIST, LBN_SELCHANGE), 0);
        CFileList other(CFileList::kNPCs);
        ASSERT_TRUE(records::DeleteRecord(other, {"Corvin", corvin, vyx::ContentOf(corvin)}, {}));
        ClickButton(&d, IDC_CHAR_PRINT_NPCS);
        EXPECT_EQ(Lines(d), (std::vector<CString>{"Anka\tGnome\tThief"}));
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    // Anka is still stored, yet she is not printed either: one missing line stops the whole run.
    EXPECT_TRUE(m_services.printed.empty());
}

// An index written before additions checked the name may list "Aldo"
// twice: each line shows, opens and deletes its own character.
TEST_F(CharFilesTest, AnIndexListingOneNameTwiceKeepsEachLineOnItsOwnCharacter) {
    // The two are added under different names, since an addition checks the name, and then both
    // are listed as "Aldo".
    const CString dwarf = AddCharacter(CFileList::kCharacters, "Aldo", "Dwarf", "Fighter", "A1");
    const CString elf = AddCharacter(CFileList::kCharacters, "Aldo", "Elf", "Mage", "A2");
    RelistUnder(CFileList::kCharacters, {"Aldo", "Aldo"});
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you wish to remove: Aldo", IDYES);
    CCharFilesDlg dialog(1, nullptr);
    const int result = Run(dialog, [&](CCharFilesDlg& d) {
        ASSERT_EQ(Lines(d), (std::vector<CString>{"Aldo\tDwarf\tFighter", "Aldo\tElf\tMage"}));
        ClickLine(d, 1);
        ClickButton(&d, IDC_CHAR_DELETE);
        EXPECT_EQ(Lines(d), (std::vector<CString>{"Aldo\tDwarf\tFighter"}));
        EXPECT_FALSE(vyx::FileExists(elf)) << "line 2's character went";
        EXPECT_TRUE(vyx::FileExists(dwarf));
        ClickLine(d, 0);
        ClickButton(&d, IDC_CHAR_OPEN);
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(result, kCharFilesOpened);
    EXPECT_EQ(dialog.GetSelectedPath(), dwarf);
    // Both characters are called Aldo, so the race shows which one was opened.
    EXPECT_EQ(m_document.GetCharRecord().GetRace(), "Dwarf");
}

// A character whose name another program listed after the dialog opened is
// imported under the dated name, never as a second entry of that name.
TEST_F(CharFilesTest, AnImportOfANameAnotherProgramListedSinceTakesTheDatedName) {
    const CString file = vyx::ProgramPath(m_root / "zed.chr");
    {
        CVYXP1Doc zed;
        zed.GetCharRecord().SetName("Zed");
        ASSERT_TRUE(zed.OnSaveDocument(file));
    }
    ScriptedFileDialogs files;
    files.Choose(file);
    CCharFilesDlg dialog(1, nullptr);
    Run(dialog, [&](CCharFilesDlg& d) {
        // Added while the dialog is open, after its list was filled, so the dialog does not show
        // that the name is taken. The import has to look at the store again.
        AddCharacter(CFileList::kCharacters, "Zed", "Elf", "Thief");
        ClickButton(&d, IDC_CHAR_IMPORT);
        d.EndDialog(IDCANCEL);
    });
    CFileList store(CFileList::kCharacters);
    ASSERT_EQ(store.GetNames().GetSize(), 2);
    EXPECT_EQ(store.GetNames()[0], "Zed");
    // The 13 characters are "Zed Imported " with its last space.
    EXPECT_EQ(store.GetNames()[1].Left(13), "Zed Imported ");
}

// A character document that lets another program act once, when an open
// first fails.
class ActsAfterAFailedOpen : public CVYXP1Doc {
public:
    BOOL OnOpenDocument(const char* path) override {
        // The result of this first try is returned even when `act` then puts a good file in place,
        // so the caller sees a failure and has to look again.
        const BOOL opened = CVYXP1Doc::OnOpenDocument(path);
        if (!opened && act)
            std::exchange(act, {})();
        return opened;
    }
    std::function<void()> act;
};

// After the library read its index and before its list is filled, another
// program deletes "Brenna", and an addition of that name may claim her file
// (empty, the lock file's mark lost) and list it again before the fill
// looks twice. A character no longer listed shows her name alone and no
// box; one listed again shows what is stored now. A damaged character still
// listed is told, as the document's open tells it.
TEST_F(CharFilesTest, ACharacterRemovedOrClaimedWhileTheListFillsShowsNoBox) {
    // In the first three cases Brenna's entry is deleted. `claimed` adds an empty file at her
    // path, and `listedAgain` turns that into a new character during the fill. In `damaged` the
    // entry stays and only the file is spoiled.
    enum class Then { deleted, claimed, listedAgain, damaged };
    const std::pair<Then, const char*> cases[] = {
        {Then::deleted, "Brenna"},
        {Then::claimed, "Brenna"},
        {Then::listedAgain, "Brenna\tOrc\tBrute"},
        {Then::damaged, "Brenna"},
    };
    for (const auto& c : cases) {
        const Then then = c.first;
        const CString line = c.second;
        SCOPED_TRACE(c.second);
        // Moves the clock on between the cases, since listedAgain sets it back and the path of a
        // record depends on the second it was made.
        m_now += 100;
        CFileList previous(CFileList::kCharacters);
        // The library is shared by the cases, so it is emptied first. Each removal shortens the
        // list, so the first name is taken until none is left.
        while (previous.GetNames().GetSize() > 0)
            ASSERT_TRUE(previous.RemoveEntry(previous.GetNames()[0]));
        AddCharacter(CFileList::kCharacters, "Aldo", "Dwarf", "Fighter");
        // Kept before Brenna is added, so that listedAgain can add her in the same second and get
        // the same path.
        const std::time_t brennaSecond = m_now;
        const CString brenna = AddCharacter(CFileList::kCharacters, "Brenna", "Elf", "Thief");
        // Constructed here, before the changes below, because the dialog has to know the index
        // with Brenna still in it. The list itself is filled later, in DoModal.
        CCharFilesDlg dialog(1, nullptr);
        if (then == Then::damaged) {
            WriteBytes(brenna, {1, 2, 3});
        } else {
            CFileList other(CFileList::kCharacters);
            ASSERT_TRUE(
                records::DeleteRecord(other, {"Brenna", brenna, vyx::ContentOf(brenna)}, {}));
            if (then != Then::deleted) {
                // Without the lock file, an empty file at Brenna's path is all that is left of the
                // claim.
                ASSERT_TRUE(vyx::DeleteFile(
                    vyx::FilePath::FromProgramForm(other.GetFolderPath() + "index.lck")));
                WriteBytes(brenna, {});
            }
        }
        ActsAfterAFailedOpen document;
        // Runs during the fill, when opening the empty file fails. It removes that file, turns the
        // clock back to Brenna's second and adds the new character, which has to land on the very
        // same path.
        if (then == Then::listedAgain)
            document.act = [&] {
                ASSERT_TRUE(vyx::DeleteFile(vyx::FilePath::FromProgramForm(brenna)));
                m_now = brennaSecond;
                ASSERT_EQ(AddCharacter(CFileList::kCharacters, "Brenna", "Orc", "Brute"), brenna);
            };
        ScriptedMessageBoxes boxes;
        if (then == Then::damaged)
            boxes.ExpectContaining("\"Brenna\" could not be opened from its file");
        dialog.SetMainDocument(&document);
        ModalScript script;
        script.Expect(IDD_CHAR_FILES, [&](CDialog& d) {
            // Aldo is complete in all cases, so trouble with one character does not spoil the
            // other's line.
            EXPECT_EQ(Lines(dialog), (std::vector<CString>{"Aldo\tDwarf\tFighter", line}));
            d.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_EQ(boxes.Pending(), 0u);
        // Empty again in listedAgain because the function was used up; in the other cases it was
        // never set.
        EXPECT_FALSE(document.act) << "another program acted";
    }
}

// The library's lines show what their fill read of each character (its
// race and class), and are judged by it: a character another program saved
// over since is not deleted through its line. The box says so, and the
// list, filled again, shows the character as stored, whose line deletes it.
TEST_F(CharFilesTest, ALineIsJudgedByTheCharacterItsFillRead) {
    const CString aldo = AddCharacter(CFileList::kCharacters, "Aldo", "Dwarf", "Fighter");
    ScriptedMessageBoxes boxes;
    // This box comes first, with no question before it: the line is checked against the store
    // before the user is asked to confirm.
    boxes.Expect("\"Aldo\" was changed by another program since the list showed it.\n\n"
                 "The list now shows what is stored.");
    boxes.Expect("Are you sure you wish to remove: Aldo", IDYES);
    CCharFilesDlg dialog(1, nullptr);
    Run(dialog, [&](CCharFilesDlg& d) {
        {
            CFileList other(CFileList::kCharacters);
            CVYXP1Doc theirs;
            // Opened and saved again under the same name and path, so the name, the path and the
            // entry still match the line and only the content differs.
            ASSERT_TRUE(records::OpenRecord(theirs, "Aldo", aldo));
            theirs.GetCharRecord().SetRace("Elf");
            ASSERT_EQ(records::SaveRecord(theirs, "Aldo", other, "Aldo", aldo), aldo);
        }
        ClickLine(d, 0);
        ClickButton(&d, IDC_CHAR_DELETE);
        // The race is the new one, and the class, which the other program left alone, is still
        // "Fighter".
        EXPECT_EQ(Lines(d), (std::vector<CString>{"Aldo\tElf\tFighter"}));
        EXPECT_TRUE(vyx::FileExists(aldo));
        // The refill cleared the choice, so the line is clicked again. It now stands for the
        // character as stored, and the delete goes through.
        ClickLine(d, 0);
        ClickButton(&d, IDC_CHAR_DELETE);
        EXPECT_EQ(d.m_list.GetCount(), 0);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_FALSE(vyx::FileExists(aldo));
}
