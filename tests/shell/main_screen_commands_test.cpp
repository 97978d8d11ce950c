// The main screen's commands on the real main screen, with the
// books on-line, the introduction movie, the About and Credits boxes and
// the race, class and kit pickers: the command table busy and idle, the
// character and NPC libraries' results, and the edge cases of each command,
// with fixture folders, recorded program starts and media commands, a fake
// clock and 800 and 1024 desktops.

#include "kit/narration_window.h"
#include "library/char_files_dlg.h"
#include "library/cid_files_dlg.h"
#include "library/convert_files_dlg.h"
#include "npc/npc_dlg.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/pump_messages.h"
#include "platform/testing/recorded_program_starts.h"
#include "platform/testing/recorded_system_services.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/dib.h"
#include "platform/ui/help_engine.h"
#include "records/char_document.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "shell/about_credits.h"
#include "shell/books_on_line.h"
#include "shell/kit_pickers.h"
#include "shell/library_wiring.h"
#include "shell/main_frame.h"
#include "shell/main_screen.h"
#include "shell/movie_playback.h"
#include "shell/runeval_app.h"
#include "shell/script_writer_dlg.h"
#include "shell/title_window.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

namespace {

namespace fs = std::filesystem;
using vyx::test::ClickButton;
using vyx::test::ModalScript;

// Makes a picture of one flat colour, so its size is its only mark. The Credits tests tell
// Credits1.bmp (784 by 552) from Credits2.bmp (780 by 540) by size alone. The folder must exist
// already, since a stream creates the file but no folders.
void WritePicture(const fs::path& path, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(232, 212, 164));
    const std::vector<BYTE> bytes = vyx::BmpFileFromImage(image);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Creates the parent folders first, so a test can name a path such as cd/Books/XwvBook.rtf without
// preparing the folder. Binary mode writes the text byte for byte, with no change of line ends.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The main screen, with the update wizard and the NPC generator (whose
// subsystems come later) recorded when a test asks for it.
class CommandView : public CVYXP1View {
public:
    // The document template creates the view through this runtime class, so GetRuntimeClass must
    // give the same object for the view to be known as a CommandView.
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // A copy of the arguments and of the character record at the moment the sheet would open. The
    // record is the view's own and later commands change it, so the values have to be taken then.
    // The fields stand in the order in which RunUpdateSheet lists them.
    struct Sheet {
        CString caption;
        BOOL npc;
        CString opened;
        CString name;
        int strength, dexterity, constitution, intelligence, wisdom, charisma;
        int level, experience, copper, gold;
        CString gender;
    };
    // While false, the real update sheet runs, which the command table test needs for its row with
    // dialog 0. Tests that look at the values handed to the sheet set it to true.
    bool recordSheets = false;
    std::vector<Sheet> sheets;
    // Has three states: empty runs the real generator, FALSE plays a cancelled one and TRUE plays
    // one that made an NPC.
    std::optional<BOOL> npcGenerated; // the NPC generator's answer, when recorded
    int npcRuns = 0;

protected:
    // Stands in for the sheet by adding one Sheet and returning an empty string at once, without
    // opening a dialog. The openedEntry argument is passed on to the real sheet but not recorded.
    CString RunUpdateSheet(const CString& caption, BOOL npc, const CString& opened,
                           const CString& openedEntry) override {
        if (!recordSheets)
            return CVYXP1View::RunUpdateSheet(caption, npc, opened, openedEntry);
        CCharRecord& r = GetCharRecord();
        // The braces fill Sheet by position, not by name. Several neighbours are plain ints, so a
        // swapped pair would still compile and put, for example, dexterity into strength.
        sheets.push_back({caption, npc, opened, r.GetName(), r.GetStrength(), r.GetDexterity(),
                          r.GetConstitution(), r.GetIntelligence(), r.GetWisdom(), r.GetCharisma(),
                          r.GetLevel1(), r.GetExperience(), r.GetFundsLeftCopper(),
                          r.GetFundsLeftGold(), r.GetGender()});
        return CString();
    }
    // With a scripted answer it counts the run and, for TRUE, puts a name into the record before
    // returning. A sheet recorded afterwards then shows that the generated record reached it.
    BOOL RunNPCGenerator() override {
        if (!npcGenerated)
            return CVYXP1View::RunNPCGenerator();
        ++npcRuns;
        if (*npcGenerated)
            GetCharRecord().SetName("Generated Nessa");
        return *npcGenerated;
    }
};
// Names CVYXP1View as the base class, which keeps the chain of runtime classes true to the C++
// inheritance.
const CRuntimeClass CommandView::runtimeClass =
    CRuntimeClass::Dynamic<CommandView>("CommandView", &CVYXP1View::runtimeClass);

// Builds a private world for each test: folders for the installation, the CD and the profile, a
// recorded help service, a desktop of 800 by 600 and an application object. No window exists until
// the test calls OpenMainScreen, so files that must be there beforehand can be written first.
class CommandsTest : public ::testing::Test {
protected:
    // The order matters. The profile folder is set before the profile is written below, so the
    // settings land in the test's own folder. The desktop size and the recorded help are in place
    // before the application object is made.
    void SetUp() override {
        TestApp();
        m_root = m_folder.Path();
        // The Bitmaps folders are made here because WritePicture makes none. The one under install
        // stays empty, so the pictures of these tests come from the CD folder.
        for (const char* folder : {"install/Bitmaps", "cd/Bitmaps", "profile"})
            fs::create_directories(m_root / folder);
        ::setenv("VYX_PROFILE_DIR", (m_root / "profile").c_str(), 1);
        vyx::SetDesktopSize(800, 600);
        m_help = std::make_shared<vyx::test::RecordedHelp>();
        // SetHelp gives back the service it replaces. It is kept so that TearDown can put it back.
        m_previousHelp = vyx::SetHelp(m_help);
        m_app = std::make_unique<CRunevalApp>();
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "Install", Install() + "\\");
        profile.WriteProfileString("Directories", "CDROM", Cd());
        profile.WriteProfileString("Flags", "WizardRan", "1");
        WritePicture(m_root / "cd" / "Bitmaps" / "Scroll.bmp", 780, 552);
        WritePicture(m_root / "cd" / "Bitmaps" / "Title.bmp", 64, 48);
        WritePicture(m_root / "cd" / "Bitmaps" / "Import.bmp", 791, 542);
        WritePicture(m_root / "cd" / "Bitmaps" / "Import2.bmp", 791, 542);
        WritePicture(m_root / "cd" / "Bitmaps" / "DiRoll.BMP", 784, 552);
        WritePicture(m_root / "cd" / "Bitmaps" / "RollTabl.BMP", 792, 536);
        WritePicture(m_root / "cd" / "Bitmaps" / "Credits1.bmp", 784, 552);
        WritePicture(m_root / "cd" / "Bitmaps" / "Credits2.bmp", 780, 540);
        WritePicture(m_root / "cd" / "Bitmaps" / "MonBkgnd.bmp", 790, 540);
        WritePicture(m_root / "cd" / "Bitmaps" / "BundlLst.bmp", 460, 250);
        WritePicture(m_root / "cd" / "Bitmaps" / "Head.bmp", 240, 300);
        WritePicture(m_root / "cd" / "Bitmaps" / "PlayScrn.bmp", 800, 560);
        WritePicture(m_root / "cd" / "Bitmaps" / "Update1.bmp", 774, 476);
        WritePicture(m_root / "cd" / "Bitmaps" / "Treasure.BMP", 790, 540);
        WritePicture(m_root / "cd" / "Bitmaps" / "NPC.BMP", 790, 550);
        WritePicture(m_root / "cd" / "Bitmaps" / "Dual.BMP", 780, 540);
        WritePicture(m_root / "cd" / "Bitmaps" / "Enc1.bmp", 790, 500);
    }

    // Takes things down in the reverse order of use: the windows first, then the messages still
    // waiting, and only then the application object. Windows and late messages thus still find the
    // application they belong to.
    void TearDown() override {
        if (CWnd* main = AfxGetMainWnd())
            main->DestroyWindow();
        // A title window may exist besides the main window or without it, so it is looked up and
        // destroyed on its own.
        if (CWnd* title = CTitleWnd::Current())
            title->DestroyWindow();
        vyx::PumpMessages();
        m_app.reset();
        vyx::SetHelp(m_previousHelp);
        vyx::SetDesktopSize(0, 0);
    }

    // These give the folders in the program's own path form, without a closing backslash, so the
    // tests append names such as "\\tour.avi" to them. The fixture's m_root holds the same places
    // as file-system paths.
    CString Install() const { return vyx::ProgramPath(m_root / "install"); }
    CString Cd() const { return vyx::ProgramPath(m_root / "cd"); }

    // Turns the title window off, gives the application its two folders and lets OnFileNew create
    // document, frame and view from the template. Returns null when the main window is not a
    // CMainFrame or its active view not a CommandView, which is why the tests assert the result
    // before using it.
    CommandView* OpenMainScreen() {
        CTitleWnd::EnableTitle(FALSE);
        m_app->m_strInstall = Install();
        m_app->m_strCDROM = Cd();
        // What the start-up keeps (the library's tab stops are in its units).
        m_app->m_dialogBaseUnits = static_cast<DWORD>(vyx::GetDialogBaseUnits());
        m_app->AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, &CVYXP1Doc::runtimeClass,
                                                     &CMainFrame::runtimeClass,
                                                     &CommandView::runtimeClass));
        m_app->OnFileNew();
        auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        return frame ? dynamic_cast<CommandView*>(frame->GetActiveView()) : nullptr;
    }

    // A character stored in the library of `kind`; returns its data file.
    CString AddCharacter(int kind, const char* name, int strength = 12) {
        // The kind chooses the library, characters or NPCs. The document lives only for this call:
        // AddRecord writes it to a file, and the returned path is what a test needs to find or
        // spoil that file later.
        CFileList store(kind);
        CVYXP1Doc document;
        document.GetCharRecord().SetName(name);
        document.GetCharRecord().SetRace("Human");
        document.GetCharRecord().SetClassName("Fighter");
        document.GetCharRecord().SetStrength(strength);
        const CString path = records::AddRecord(document, name, store);
        // An empty path means that nothing was stored. The check reports it here, close to its
        // cause, rather than in a later failure to find the line in the library.
        EXPECT_FALSE(path.IsEmpty());
        return path;
    }

    // Selects the library's line that begins with `name`, as a click does:
    // the list tells the library.
    static void SelectLine(CCharFilesDlg& library, const CString& name) {
        for (int i = 0; i < library.m_list.GetCount(); ++i) {
            CString line;
            library.m_list.GetText(i, line);
            // Compares only the beginning, as a line may hold more than the name. Leading blanks
            // count: "  Brannoc" is nine characters and matches the line of "  Brannoc Vale  ",
            // while "Brannoc" would not. The first match wins, so the given beginning must be
            // unique in the list.
            if (line.Left(name.GetLength()) == name) {
                library.m_list.SetCurSel(i);
                library.m_list.SetCaretIndex(i);
                // Setting the selection from code sends no notice to the parent window, as in
                // Windows. Without this message the list would show the line as chosen while the
                // library had not heard of it.
                library.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CHAR_LIST, LBN_SELCHANGE), 0);
                return;
            }
        }
        // Reached only when no line matched. The failure is recorded but the caller goes on, so
        // its next click then works on whatever the library had chosen before.
        ADD_FAILURE() << "no line for " << name.str();
    }

    // The main screen's narration script: `steps` steps (WIZ_TALK at x, 40)
    // in each entry.
    void WriteMainScript(const std::vector<int>& steps) {
        // Each number makes one entry with that many steps. For {1, 0, 2} the first entry gets a
        // step at x 100, the second none, and the third steps at x 100 and 101, all with y 40. The
        // rising x makes the steps of an entry distinguishable.
        fs::create_directories(m_root / "cd" / "Wizard");
        CArrayOfArrays script;
        for (std::size_t entry = 0; entry < steps.size(); ++entry) {
            script.AddEntry();
            for (int step = 0; step < steps[entry]; ++step)
                script.AddStep(static_cast<int>(entry), 13, 100 + step, 40);
        }
        // The ASSERT macros return from the function they stand in, so this helper has to return
        // void.
        ASSERT_TRUE(script.OnSaveDocument(Cd() + "\\Wizard\\ScriptVw.Spt"));
    }

    // Truncates the file and leaves six bytes in it, so the file still exists and can be opened
    // but no longer holds a character. That is a different case from a missing file.
    static void Spoil(const CString& path) {
        std::ofstream(vyx::NativePath(path), std::ios::binary | std::ios::trunc) << "broken";
    }

    TempFolder m_folder;
    fs::path m_root;
    std::unique_ptr<CRunevalApp> m_app;
    std::shared_ptr<vyx::test::RecordedHelp> m_help;
    std::shared_ptr<vyx::IHelpService> m_previousHelp;
    // Scripts the message boxes for the whole test. Tests that run several rounds and want an
    // empty history for each make a local ScriptedMessageBoxes in the loop instead.
    ScriptedMessageBoxes m_boxes;
};

// A path as started programs get it: this system's own form.
std::string Native(const CString& path) {
    // Used for expected arguments, which hold paths in the system's form, whereas the program name
    // of a start is compared in the program's form.
    return vyx::NativePath(path).string();
}

// Builds the whole text from the tool's name: "The template and monster conversion tool" gives
// "The template and monster conversion tool is not available in this version of Runeval."
CString Pending(const char* tool) {
    return CString(tool) + " is not available in this version of Runeval.";
}

// --- the command table ---

struct Row {
    // One command and the single effect it should have. The kind says which of the other fields
    // count: text for the boxes, starts and help files, dialog for a dialog template. The idle
    // test checks both that the effect happens and that the other kinds do not.
    UINT command;
    enum Kind { PendingBox, Box, Start, Dialog, Help } kind;
    const char* text; // the tool, the box's text, the program, or the help file's name
    UINT dialog = 0;  // the dialog's template
};

// The expected results depend on the fixture: the movie row gets its message because no movie file
// is written, and the template conversion row gets the pending box only while no conversion
// templates are registered. The busy test sends the same commands, so a new row must also fit what
// that test expects.
const Row kTable[] = {
    {IDC_UPDATE_EXISTING_CHARACTER, Row::Dialog, nullptr, IDD_CHAR_FILES},
    {IDC_ENTER_EXISTING_CHARACTER, Row::Dialog, nullptr, 0}, // the update sheet
    {IDC_VIEW_MOVIE, Row::Box, "Make sure the CD-ROM is in the drive and try again."},
    {IDC_KEY_TOPICS, Row::Help, "Keyii.HLP"},
    {IDC_PLAYER_BOOK, Row::Dialog, nullptr, IDD_BOOKS_ON_LINE},
    {IDC_GAME_MASTER_BOOK, Row::Dialog, nullptr, IDD_BOOKS_ON_LINE},
    {IDC_MONSTER_BOOK, Row::Dialog, nullptr, IDD_BOOKS_ON_LINE},
    {IDC_ARMS_BOOK, Row::Dialog, nullptr, IDD_BOOKS_ON_LINE},
    {IDC_TOME_BOOK, Row::Dialog, nullptr, IDD_BOOKS_ON_LINE},
    {IDC_INSTRUCTIONS, Row::Help, "INSTRUCT.HLP"},
    {IDC_VIRIVARO, Row::Start, "Virivaro.exe"},
    {IDC_TREASURE_GENERATORS, Row::Dialog, nullptr, 130},
    {IDC_MONSTER_GENERATOR, Row::Dialog, nullptr, 303},
    {IDC_NPC_CHARACTERS, Row::Dialog, nullptr, IDD_CHAR_FILES},
    {IDC_ENCOUNTER_GENERATOR, Row::Dialog, nullptr, 418},
    {IDC_MAP_EDITOR, Row::Start, "Cartolin.exe"},
    {IDC_ADVENTURE_GENERATOR, Row::Start, "Cartolin.exe"},
    {IDC_DICE_ROLLS, Row::Dialog, nullptr, 253},
    {IDC_TABLE_ROLLS, Row::Dialog, nullptr, 254},
    {IDC_TREASURE_BUNDLES, Row::Dialog, nullptr, 697},
    {IDC_ENCOUNTER_DATABASE, Row::Dialog, nullptr, 405},
    {IDC_MONSTER_DATABASE, Row::Dialog, nullptr, 303},
    {IDC_SYNCH_TEMPLATES, Row::PendingBox, "The template and monster conversion tool"},
    {IDC_CONVERT_ASCII_CID, Row::Box,
     "Ready to convert ascii CID files to binary CDocument CID files.\n\nContinue?"},
    {IDC_EDIT_CID_FILES, Row::Dialog, nullptr, IDD_CID_FILES},
    {IDC_KITS, Row::Dialog, nullptr, IDD_KIT_RACE},
    {IDC_SCRIPT_WRITER, Row::Dialog, nullptr, IDD_SCRIPT_WRITER},
};

// Sends each command of the table through the window's message path, not by calling the handlers,
// so the mapping from command to handler is tested too.
TEST_F(CommandsTest, EveryCommandReachesItsToolWhenIdle) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    // The help files go into the CD folder only. A command that looks for a help file needs one to
    // find, or it would show a message box instead.
    WriteText(m_root / "cd" / "Keyii.HLP", "VYX HELP 1\n:topic 1 Key Topics\nKeys.\n");
    WriteText(m_root / "cd" / "INSTRUCT.HLP", "VYX HELP 1\n:topic 1 Instructions\nUse.\n");
    WriteText(m_root / "cd" / "Valdricon.hlp", "VYX HELP 1\n:topic 1 Valdricon\nRules.\n");
    WriteMainScript({1});
    for (const Row& row : kTable) {
        // Names the command number in any failure of this round. The recorders below are made anew
        // for every row, so that the effects of one command cannot count for the next.
        SCOPED_TRACE(row.command);
        ScriptedMessageBoxes boxes;
        ModalScript script;
        RecordedProgramStarts starts;
        m_help->requests.clear();
        if (row.kind == Row::PendingBox)
            boxes.Expect(Pending(row.text));
        if (row.kind == Row::Box)
            boxes.Expect(row.text);
        if (row.kind == Row::Dialog)
            script.Expect(row.dialog, [&](CDialog& dialog) {
                // The libraries are opened with the view as their parent, the other dialogs of the
                // table with none. A new row for a dialog with a parent would need its own case
                // here.
                EXPECT_EQ(dialog.m_pParentWnd,
                          row.dialog == IDD_CHAR_FILES ? static_cast<CWnd*>(view) : nullptr);
                if (row.dialog == IDD_KIT_RACE)
                    ClickButton(&dialog, IDCANCEL);
                else
                    dialog.EndDialog(IDCANCEL);
            });
        // SendMessage returns only after the handler has finished. The modal dialogs have
        // therefore been opened and answered by the callback above before any of the checks below
        // run.
        view->SendMessage(WM_COMMAND, row.command, 0);
        vyx::PumpMessages();
        // The two checks complement each other: nothing pending means the expected dialog did
        // open, and no problems means no unexpected one did.
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_TRUE(script.Problems().empty());
        EXPECT_EQ(boxes.Pending(), 0u);
        if (row.kind == Row::Start) {
            ASSERT_EQ(starts.Starts().size(), 1u);
            // Virivaro.exe is started by its full path in the running program's folder, while
            // Cartolin.exe is started by its bare name. Neither start has arguments.
            const CString expected = row.command == IDC_VIRIVARO
                                         ? vyx::RunningProgramFolder() + "\\" + row.text
                                         : CString(row.text);
            EXPECT_EQ(starts.Starts()[0].program, expected);
            EXPECT_TRUE(starts.Starts()[0].arguments.empty());
        } else {
            EXPECT_TRUE(starts.Starts().empty());
        }
        if (row.kind == Row::Help) {
            ASSERT_EQ(m_help->requests.size(), 1u);
            // The path leads to the CD folder since the install folder has no copy. With copies in
            // both, the installed one would be taken, as the hypertext test below shows.
            EXPECT_EQ(m_help->requests[0].file, Cd() + "\\" + row.text);
            EXPECT_EQ(m_help->requests[0].command, HELP_CONTENTS);
            EXPECT_EQ(m_help->requests[0].data, 0u);
        } else {
            EXPECT_TRUE(m_help->requests.empty());
        }
    }
}

// Goes through the whole table again while the narrator counts as speaking. The one expected
// dialog and the one expected box are the proof that the two allowed commands ran; the empty
// recorders prove that the others did nothing.
TEST_F(CommandsTest, WhileTheMainScreenNarratesOnlyTheMovieAndTheScriptWriterRun) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    // The flag is set by hand, so no sound or animation has to run. It must be set before the
    // first command is sent.
    view->Narration().Narration().Player().m_bNarrating = TRUE;
    WriteMainScript({1});
    ModalScript script; // no dialog but the Script Writer may open
    script.Expect(IDD_SCRIPT_WRITER, [](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    RecordedProgramStarts starts;
    vyx::test::RecordedMediaCommands media;
    m_boxes.Expect("Make sure the CD-ROM is in the drive and try again.");
    // This command is not in the table, so it is sent by itself. A dialog opened by it would show
    // up among the script's problems.
    view->SendMessage(WM_COMMAND, IDC_GENERATE_NEW_CHARACTER, 0);
    for (const Row& row : kTable)
        view->SendMessage(WM_COMMAND, row.command, 0);
    vyx::PumpMessages();
    EXPECT_TRUE(script.Problems().empty());
    EXPECT_TRUE(starts.Starts().empty());
    EXPECT_TRUE(media.Commands().empty());
    EXPECT_TRUE(m_help->requests.empty());
    EXPECT_EQ(m_boxes.Pending(), 0u);
    view->Narration().Narration().Player().m_bNarrating = FALSE;
}

// --- the conversion of serialized files ---

class NoTemplate : public IConversionTemplate {
public:
    // Refuses every file. That is enough for the test below, because it needs the templates to be
    // registered but ends before one has to be read.
    BOOL Open(const CString&) override { return FALSE; }
    CString Name() const override { return {}; }
    const CStringArray& MonsterNames() const override { return m_names; }

private:
    // Kept as a member because MonsterNames returns a reference, which must stay valid after the
    // call. A local array would be gone by then.
    CStringArray m_names;
};

// The same command gives the pending box in the table test. Here a registered source of templates
// makes it open the conversion dialog instead.
TEST_F(CommandsTest, TheConversionToolOpensOnceTheTemplatesCanBeReadToo) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    RegisterRunevalLibraryServices();
    RegisterConversionTemplates([] { return std::make_unique<NoTemplate>(); });
    ModalScript script;
    script.Expect(IDD_CONVERT_FILES, [](CDialog& dialog) {
        CString status;
        dialog.GetDlgItemText(IDC_CONVERT_STATUS, status);
        EXPECT_EQ(status, "Press the Convert button below to begin the conversion.");
        // With the folder missing, Convert reports in the status line and leaves the dialog open,
        // so the user can still close it. The test relies on "c:\VYX" not existing on the machine
        // that runs it.
        ClickButton(&dialog, IDOK); // the preparation folder "c:\VYX" is missing here
        dialog.GetDlgItemText(IDC_CONVERT_STATUS, status);
        EXPECT_EQ(status, "The preparation folder c:\\VYX does not exist. Nothing was converted.");
        EXPECT_FALSE(dialog.HasEnded());
        ClickButton(&dialog, IDCANCEL);
    });
    view->SendMessage(WM_COMMAND, IDC_SYNCH_TEMPLATES, 0);
    // The registration outlasts the view, so it is emptied again. Otherwise the conversion row of
    // the command table could open a dialog in a test that runs later in the same process.
    RegisterConversionTemplates({});
    EXPECT_EQ(script.Pending(), 0u);
}

// --- the Script Writer ---

// Chooses a line of a list as the user does, with a click.
void ClickLine(CListBox* list, int index) {
    // Clicks the middle of the line's rectangle, so the list sends its own notice of the new
    // choice. SelectLine above sets the choice from code and has to send that notice itself.
    CRect rect;
    list->GetItemRect(index, &rect);
    vyx::test::Click(list, rect.CenterPoint());
}

// Turns the steps of one entry into the texts the dialog shows, such as "WIZ_TALK X:100 Y:40", so
// that whole entries can be compared at once and a failure prints readable steps.
std::vector<CString> StepTexts(const CArrayOfArrays& script, int entry) {
    std::vector<CString> texts;
    for (int step = 0; step < script.GetStepCount(entry); ++step)
        texts.push_back(CScriptWriterDlg::StepText(*script.GetStep(entry, step)));
    return texts;
}

// Entries of the script belong to the sounds by position. The second entry starts out empty and
// gets three new steps, while the first and third must come back from the file unchanged.
TEST_F(CommandsTest, ScriptWriterAddsStepsToTheSecondSoundAndReplacesTheShippedScript) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    WriteMainScript({1, 0, 2});
    // A reference to the player's own list, so the three sounds added here are the ones the writer
    // shows. There are as many sounds as script entries.
    CStringArray& sounds = view->Narration().Narration().Player().m_saSounds;
    for (const char* sound : {"Final6.WAV", "Final7.WAV", "Final8.WAV"})
        sounds.Add(Cd() + "\\Wizard\\" + sound);
    ModalScript script;
    script.Expect(IDD_SCRIPT_WRITER, [&](CDialog& d) {
        auto& writer = static_cast<CScriptWriterDlg&>(d);
        CListBox* gestures = writer.GetList(IDC_SCRIPT_GESTURES);
        ASSERT_EQ(gestures->GetCount(), 31);
        CString first, last;
        gestures->GetText(0, first);
        gestures->GetText(30, last);
        EXPECT_EQ(first, "WIZ_APPEARING");
        EXPECT_EQ(last, "WIZ_DISAPPEARING");
        EXPECT_EQ(gestures->FindStringExact(-1, "WIZ_LEAN"), LB_ERR);
        CString fileName;
        d.GetDlgItemText(IDC_SCRIPT_FILE_NAME, fileName);
        // The field shows the extension as SPT, while the stored script is named with Spt. The
        // count of files at the end of the test rests on this difference.
        EXPECT_EQ(fileName, Cd() + "\\Wizard\\ScriptVw.SPT");
        ClickLine(writer.GetList(IDC_SCRIPT_SOUNDS), 1);
        // The position is filled in and a sound is chosen, so the missing gesture is the only
        // reason why the click on Add adds nothing.
        vyx::test::SetText(&d, IDC_SCRIPT_X, "10");
        vyx::test::SetText(&d, IDC_SCRIPT_Y, "20");
        ClickButton(&d, IDC_SCRIPT_ADD);
        EXPECT_EQ(writer.GetList(IDC_SCRIPT_ORDER)->GetCount(), 0)
            << "no step before a gesture is chosen";
        ClickLine(gestures, gestures->FindStringExact(-1, "WIZ_BOW_REVERSE"));
        // The fields still hold 10 and 20 from the refused attempt, so this step becomes
        // "WIZ_BOW_REVERSE X:10 Y:20". The refused click did not clear them.
        ClickButton(&d, IDC_SCRIPT_ADD);
        ClickLine(gestures, gestures->FindStringExact(-1, "WIZ_TALK"));
        vyx::test::SetText(&d, IDC_SCRIPT_X, "120");
        vyx::test::SetText(&d, IDC_SCRIPT_Y, "40");
        ClickButton(&d, IDC_SCRIPT_ADD);
        // A second click with nothing changed adds the same step again. Equal steps are kept, so
        // the order list grows from two to three lines.
        ClickButton(&d, IDC_SCRIPT_ADD);
        CString line;
        writer.GetList(IDC_SCRIPT_ORDER)->GetText(0, line);
        EXPECT_EQ(line, "WIZ_BOW_REVERSE X:10 Y:20");
        EXPECT_EQ(writer.GetList(IDC_SCRIPT_ORDER)->GetCount(), 3);
        ClickButton(&d, IDOK);
    });
    view->SendMessage(WM_COMMAND, IDC_SCRIPT_WRITER, 0);
    EXPECT_EQ(script.Pending(), 0u);
    CArrayOfArrays saved;
    ASSERT_TRUE(saved.OnOpenDocument(Cd() + "\\Wizard\\ScriptVw.Spt"));
    ASSERT_EQ(saved.GetEntryCount(), 3);
    EXPECT_EQ(StepTexts(saved, 0), std::vector<CString>{"WIZ_TALK X:100 Y:40"});
    EXPECT_EQ(StepTexts(saved, 1),
              (std::vector<CString>{"WIZ_BOW_REVERSE X:10 Y:20", "WIZ_TALK X:120 Y:40",
                                    "WIZ_TALK X:120 Y:40"}));
    EXPECT_EQ(StepTexts(saved, 2),
              (std::vector<CString>{"WIZ_TALK X:100 Y:40", "WIZ_TALK X:101 Y:40"}));
    // Counts the names without regard to case. On a file system that tells case apart, saving as
    // ScriptVw.SPT beside the stored ScriptVw.Spt would leave two files and make the count 2.
    int scripts = 0;
    for (const auto& file : fs::directory_iterator(m_root / "cd" / "Wizard"))
        scripts += CString(file.path().filename().c_str()).CompareNoCase("ScriptVw.Spt") == 0;
    EXPECT_EQ(scripts, 1) << "OK replaces the shipped script";
}

// The stored script has one entry with two steps. The button replaces it by one empty entry for
// each of the two sounds, so the saved file ends with two entries, the first with no steps.
TEST_F(CommandsTest, TheFirstScriptButtonStartsAfreshButOkKeepsTheFixedPath) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    WriteMainScript({2});
    CStringArray& sounds = view->Narration().Narration().Player().m_saSounds;
    sounds.Add("One.WAV");
    sounds.Add("Two.WAV");
    m_boxes.Expect("Do you really know what your doing?", IDYES);
    ModalScript script;
    script.Expect(IDD_SCRIPT_WRITER, [&](CDialog& d) {
        auto& writer = static_cast<CScriptWriterDlg&>(d);
        // The typed name reaches m_strScriptPath through the button, as the check below shows, yet
        // OK still saves to ScriptVw.Spt. The last check of the test confirms that Other.Spt is
        // never created.
        vyx::test::SetText(&d, IDC_SCRIPT_FILE_NAME, Cd() + "\\Wizard\\Other.Spt");
        ClickButton(&d, IDC_SCRIPT_FIRST);
        EXPECT_EQ(writer.m_strScriptPath, Cd() + "\\Wizard\\Other.Spt");
        EXPECT_EQ(writer.m_script.GetEntryCount(), 2);
        ClickButton(&d, IDOK);
    });
    view->SendMessage(WM_COMMAND, IDC_SCRIPT_WRITER, 0);
    EXPECT_EQ(m_boxes.History().back().caption, "First Script");
    CArrayOfArrays saved;
    ASSERT_TRUE(saved.OnOpenDocument(Cd() + "\\Wizard\\ScriptVw.Spt"));
    EXPECT_EQ(saved.GetEntryCount(), 2);
    EXPECT_EQ(saved.GetStepCount(0), 0);
    EXPECT_FALSE(vyx::FileExists(Cd() + "\\Wizard\\Other.Spt"));
}

// The file name field holds the script's path in a folder of any name: the
// sounds are chosen and the first-script button keeps that path whole.
TEST_F(CommandsTest, TheScriptWriterKeepsAScriptPathInAFolderOfAnyName) {
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        SCOPED_TRACE(kind);
        fs::create_directories(m_root / name);
        const CString path = vyx::ProgramPath(m_root / name / "ScriptVw.Spt");
        CArrayOfArrays stored;
        stored.AddEntry();
        stored.AddStep(0, 13, 100, 40);
        ASSERT_TRUE(stored.OnSaveDocument(path));
        // The dialog is made directly, not through the main screen, because the main screen opens
        // it on a fixed path and this test needs a different folder in each round.
        CScriptWriterDlg writer(nullptr);
        writer.m_strScriptPath = path;
        writer.m_saSounds.Add("One.WAV");
        ModalScript script;
        script.Expect(IDD_SCRIPT_WRITER, [&](CDialog& d) {
            ClickLine(writer.GetList(IDC_SCRIPT_SOUNDS), 0);
            // One line in the order list shows that the stored script was really read from this
            // folder: its first entry holds exactly one step.
            EXPECT_EQ(writer.GetList(IDC_SCRIPT_ORDER)->GetCount(), 1);
            m_boxes.Expect("Do you really know what your doing?", IDYES);
            ClickButton(&d, IDC_SCRIPT_FIRST);
            EXPECT_EQ(writer.m_strScriptPath, path);
            ClickButton(&d, IDCANCEL);
        });
        writer.DoModal();
        EXPECT_TRUE(script.Problems().empty());
        EXPECT_EQ(m_boxes.Pending(), 0u);
    }
}

// --- the character and NPC libraries ---

TEST_F(CommandsTest, UpdateExistingCharacterOpensTheChosenOneUnderItsTrimmedName) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    view->recordSheets = true;
    // The stored name keeps its outer blanks. The record must still have them when the sheet
    // opens, while the caption and the search by name use the trimmed form.
    AddCharacter(CFileList::kCharacters, "  Brannoc Vale  ", 17);
    AddCharacter(CFileList::kCharacters, "Aldo", 9);
    ModalScript script;
    script.Expect(IDD_CHAR_FILES, [](CDialog& dialog) {
        auto& library = dynamic_cast<CCharFilesDlg&>(dialog);
        SelectLine(library, "  Brannoc");
        ClickButton(&library, IDC_CHAR_OPEN);
    });
    view->OnUpdateExistingCharacter();
    EXPECT_TRUE(script.Problems().empty());
    ASSERT_EQ(view->sheets.size(), 1u);
    EXPECT_EQ(view->sheets[0].caption, "Thalondar - Update Existing Character - [Brannoc Vale]");
    EXPECT_FALSE(view->sheets[0].npc);
    EXPECT_EQ(view->sheets[0].name, "  Brannoc Vale  ");
    EXPECT_EQ(view->sheets[0].strength, 17);
    // The sheet knows the file it was opened from, to write it again.
    EXPECT_EQ(view->sheets[0].opened, CFileList(CFileList::kCharacters).FindByName("Brannoc Vale"));
}

// Listing the characters loads them into the view's record, and Cancel does not clear it again.
// The test asks only that some name remains, not which of the two.
TEST_F(CommandsTest, UpdateCancelledKeepsTheLastListedCharacterAndOpensNoSheet) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    view->recordSheets = true;
    AddCharacter(CFileList::kCharacters, "Aldo", 9);
    AddCharacter(CFileList::kCharacters, "Zora", 14);
    ModalScript script;
    script.Expect(IDD_CHAR_FILES, [](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    view->OnUpdateExistingCharacter();
    EXPECT_TRUE(view->sheets.empty());
    EXPECT_FALSE(view->GetCharRecord().GetName().IsEmpty())
        << "the record holds a character the library listed, not a cleared one";
}

TEST_F(CommandsTest, ACharacterFileThatFailsToLoadEndsTheCommandWithoutASheetOrAPrintout) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    view->recordSheets = true;
    // Both files are written before the loop, so each round's library lists both characters.
    // Opening and printing are separate paths that must each stop at a file that fails to load.
    const std::pair<UINT, CString> rounds[] = {
        {IDC_CHAR_OPEN, AddCharacter(CFileList::kCharacters, "Brannoc", 17)},
        {IDC_CHAR_PRINT_SHEET, AddCharacter(CFileList::kCharacters, "Corvin", 15)},
    };
    // The lambda below takes button and path by init captures, since lambdas cannot capture
    // structured bindings directly before C++20.
    for (const auto& [button, path] : rounds) {
        SCOPED_TRACE(button);
        const CString name = button == IDC_CHAR_OPEN ? "Brannoc" : "Corvin";
        ScriptedMessageBoxes boxes;
        boxes.ExpectContaining("");
        ModalScript script;
        // The library reads the file well; it breaks before the command loads it.
        script.Expect(IDD_CHAR_FILES, [&, button = button, path = path](CDialog& dialog) {
            auto& library = dynamic_cast<CCharFilesDlg&>(dialog);
            SelectLine(library, name);
            ClickButton(&library, button);
            // The click only settles the choice; the command loads the file after the dialog has
            // closed. Spoiling it here, after the click, therefore hits exactly that load and not
            // the library's own reading.
            Spoil(path);
        });
        std::vector<BYTE> whole;
        vyx::ReadWholeFile(path, whole);
        view->OnUpdateExistingCharacter();
        // Whole again, so that the next round's library reads it.
        std::ofstream(vyx::NativePath(path), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(whole.data()),
                   static_cast<std::streamsize>(whole.size()));
        EXPECT_TRUE(script.Problems().empty()) << "no print dialog and no preview";
        EXPECT_TRUE(view->sheets.empty());
        ASSERT_EQ(boxes.History().size(), 1u);
        // Either text is accepted, as a damaged file may be refused for its format or as a
        // document that cannot be opened. Exactly one box must appear, so the failure is not
        // reported twice.
        EXPECT_TRUE(boxes.History()[0].text == "Unexpected file format." ||
                    boxes.History()[0].text == "Failed to open document.")
            << boxes.History()[0].text.str();
    }
}

TEST_F(CommandsTest, EnterExistingCharacterStartsTheUpdateSheetOnTheLeastValues) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    view->recordSheets = true;
    // Leaves a name and 77 gold from an earlier character in the record. The checks for an empty
    // name and 1 gold would fail if the command did not start from a cleared record.
    view->GetCharRecord().SetName("Leftover");
    view->GetCharRecord().SetFundsLeftGold(77);
    view->SendMessage(WM_COMMAND, IDC_ENTER_EXISTING_CHARACTER, 0);
    ASSERT_EQ(view->sheets.size(), 1u);
    const CommandView::Sheet& sheet = view->sheets[0];
    EXPECT_EQ(sheet.caption, "Thalondar - Enter Existing Character");
    EXPECT_FALSE(sheet.npc);
    EXPECT_TRUE(sheet.name.IsEmpty());
    for (int ability : {sheet.strength, sheet.dexterity, sheet.constitution, sheet.intelligence,
                        sheet.wisdom, sheet.charisma})
        EXPECT_EQ(ability, 1);
    EXPECT_EQ(sheet.level, 1);
    EXPECT_EQ(sheet.experience, 1);
    EXPECT_EQ(sheet.copper, 100);
    EXPECT_EQ(sheet.gold, 1);
    EXPECT_EQ(sheet.gender, "MALE");
}

// Three visits to the NPC library on the same view, so the counts add up: the first records a
// sheet, the cancelled generator leaves the count at 1, and the successful one raises it to 2.
TEST_F(CommandsTest, NPCCharactersOpenOrGenerateUnderTheNPCFlag) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    view->recordSheets = true;
    AddCharacter(CFileList::kNPCs, "Old Hesk", 11);

    // Open an NPC: the update sheet saves into the NPC library.
    {
        ModalScript script;
        script.Expect(IDD_CHAR_FILES, [](CDialog& dialog) {
            auto& library = dynamic_cast<CCharFilesDlg&>(dialog);
            SelectLine(library, "Old Hesk");
            ClickButton(&library, IDC_CHAR_OPEN);
        });
        view->OnNpcCharacters();
        ASSERT_EQ(view->sheets.size(), 1u);
        EXPECT_EQ(view->sheets[0].caption, "Thalondar - Create NonPlayer Character");
        EXPECT_TRUE(view->sheets[0].npc);
        EXPECT_EQ(view->sheets[0].name, "Old Hesk");
    }
    // New, the generator cancelled: no sheet, the record stays cleared.
    view->npcGenerated = FALSE;
    {
        ModalScript script;
        script.Expect(IDD_CHAR_FILES,
                      [](CDialog& dialog) { ClickButton(&dialog, IDC_CHAR_NEW_NPC); });
        view->OnNpcCharacters();
        EXPECT_EQ(view->npcRuns, 1);
        EXPECT_EQ(view->sheets.size(), 1u);
        // The record held Old Hesk from the first visit. An empty name shows that it was cleared
        // before the generator ran and that cancelling does not bring the old NPC back.
        EXPECT_TRUE(view->GetCharRecord().GetName().IsEmpty());
    }
    // New, generated: the sheet follows with the NPC flag.
    view->npcGenerated = TRUE;
    {
        ModalScript script;
        script.Expect(IDD_CHAR_FILES,
                      [](CDialog& dialog) { ClickButton(&dialog, IDC_CHAR_NEW_NPC); });
        view->OnNpcCharacters();
        ASSERT_EQ(view->sheets.size(), 2u);
        EXPECT_EQ(view->sheets[1].name, "Generated Nessa");
        EXPECT_TRUE(view->sheets[1].npc);
    }
}

// Leaves npcGenerated empty, so the real generator dialog runs. Only the sheet that follows it is
// recorded.
TEST_F(CommandsTest, NewNPCRunsTheGeneratorAndHandsTheNPCToTheSheet) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    view->recordSheets = true;
    const fs::path sample = m_root / "install" / "Sample.NPC";
    // Cancel has to come first. Sample.NPC is written on OK, so in the other order the file would
    // already exist when the cancelled round checks that there is none.
    for (const bool ok : {false, true}) {
        ModalScript script;
        script.Expect(IDD_CHAR_FILES,
                      [](CDialog& dialog) { ClickButton(&dialog, IDC_CHAR_NEW_NPC); });
        script.Expect(IDD_NPC, [ok](CDialog& dialog) {
            EXPECT_EQ(dialog.m_pParentWnd, nullptr);
            // Dwarf, Paladin, level 1 as it opens.
            ClickButton(&dialog, ok ? IDOK : IDCANCEL);
        });
        view->OnNpcCharacters();
        EXPECT_TRUE(script.Problems().empty());
        EXPECT_EQ(fs::exists(sample), ok);
        // Has to be an ASSERT in the second round, because the code after the loop reads
        // sheets[0].
        ASSERT_EQ(view->sheets.size(), ok ? 1u : 0u);
    }
    const auto& sheet = view->sheets[0];
    EXPECT_EQ(sheet.caption, "Thalondar - Create NonPlayer Character");
    EXPECT_TRUE(sheet.npc);
    EXPECT_EQ(sheet.level, 1);
    // Only lower bounds are checked for the abilities, 12 for strength and 17 for charisma,
    // because the values themselves are not fixed.
    EXPECT_GE(sheet.strength, 12) << "a Paladin's floor";
    EXPECT_GE(sheet.charisma, 17);
    EXPECT_EQ(view->GetCharRecord().GetClassName(), "Paladin");
}

// --- books on-line ---

TEST_F(CommandsTest, TheBooksDialogStartsOnHypertextAndEscapeOpensNothing) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    WriteText(m_root / "cd" / "Valdricon.hlp", "VYX HELP 1\n:topic 1 V\nx\n");
    RecordedProgramStarts starts;
    ModalScript script;
    script.Expect(IDD_BOOKS_ON_LINE, [](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Display Books On-Line");
        EXPECT_TRUE(vyx::test::IsChecked(&dialog, IDC_HYPERTEXT));
        EXPECT_FALSE(vyx::test::IsChecked(&dialog, IDC_RICH_TEXT));
        vyx::test::PressKey(&dialog, VK_ESCAPE);
    });
    view->OnPlayerBook();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_TRUE(m_help->requests.empty());
    EXPECT_TRUE(starts.Starts().empty());
}

TEST_F(CommandsTest, HypertextOpensTheInstalledFoldersCopyFirstWithTheContentsCall) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    // Both folders hold the book, so the path in the request shows which one is preferred. With
    // only one copy the test could not tell the order of the search.
    WriteText(m_root / "cd" / "Ostrelan.hlp", "VYX HELP 1\n:topic 1 O\nx\n");
    WriteText(m_root / "install" / "Ostrelan.hlp", "VYX HELP 1\n:topic 1 O\ny\n");
    ModalScript script;
    script.Expect(IDD_BOOKS_ON_LINE, [](CDialog& dialog) { ClickButton(&dialog, IDOK); });
    view->OnGameMasterBook();
    ASSERT_EQ(m_help->requests.size(), 1u);
    EXPECT_EQ(m_help->requests[0].file, Install() + "\\Ostrelan.hlp");
    EXPECT_EQ(m_help->requests[0].command, HELP_CONTENTS);
}

// The switch and the path are two separate arguments. A path with blanks thus reaches the started
// program whole, without any quoting.
TEST_F(CommandsTest, RichTextStartsVirivaroWithTheFullPathAsItsOwnArgument) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    WriteText(m_root / "cd" / "Books" / "XwvBook.rtf", "{\\rtf1 x}");
    RecordedProgramStarts starts;
    ModalScript script;
    script.Expect(IDD_BOOKS_ON_LINE, [](CDialog& dialog) {
        ClickButton(&dialog, IDC_RICH_TEXT);
        ClickButton(&dialog, IDOK);
    });
    view->OnGameMasterBook();
    EXPECT_TRUE(m_help->requests.empty());
    ASSERT_EQ(starts.Starts().size(), 1u);
    EXPECT_EQ(starts.Starts()[0].program, vyx::RunningProgramFolder() + "\\Virivaro.exe");
    EXPECT_EQ(starts.Starts()[0].arguments,
              (std::vector<std::string>{"/1", Native(Cd() + "\\Books\\XwvBook.rtf")}));
}

// No book is written to any folder. Hypertext is the choice the dialog opens with, so clicking OK
// at once looks for the help file. The instructions use the same message, though they open without
// a dialog.
TEST_F(CommandsTest, ABookFoundNowhereGivesTheMissingBooksMessage) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    ModalScript script;
    script.Expect(IDD_BOOKS_ON_LINE, [](CDialog& dialog) { ClickButton(&dialog, IDOK); });
    m_boxes.Expect(kMissingBooksText);
    view->OnTomeBook();
    ASSERT_EQ(m_boxes.History().size(), 1u);
    EXPECT_EQ(m_boxes.History()[0].caption, "Missing Books On-Line");
    // The box type also holds the bits for the buttons, so the mask picks out the icon alone.
    EXPECT_EQ(m_boxes.History()[0].type & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_TRUE(m_help->requests.empty());

    m_boxes.Expect(kMissingBooksText);
    view->OnInstructions();
    EXPECT_EQ(m_boxes.Pending(), 0u);
}

// A fresh working folder of the test's own while it lives: runs side by side
// never meet each other's files there, and nothing is left behind.
class OwnWorkingFolder {
public:
    // The members are set up in the order of their declaration: the folder is made, then the
    // current one is remembered, and only then does the body move into the new folder.
    OwnWorkingFolder() : m_before(fs::current_path()) { fs::current_path(m_folder.Path()); }
    // The body runs before the members are destroyed, so the process has left the folder before
    // m_folder goes away. The working folder belongs to the whole process, so later tests would
    // otherwise start in the wrong place.
    ~OwnWorkingFolder() { fs::current_path(m_before); }
    // A copy would switch the process back a second time, so copying is ruled out.
    OwnWorkingFolder(const OwnWorkingFolder&) = delete;
    OwnWorkingFolder& operator=(const OwnWorkingFolder&) = delete;

private:
    TempFolder m_folder{"vyx-working"};
    fs::path m_before;
};

// Neither the install nor the CD folder has Keyii.HLP, so the search falls through to the working
// folder. The request must carry the full path, not the bare name.
TEST_F(CommandsTest, KeyTopicsInTheWorkingFolderOnlyOpenByItsFullPath) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    const OwnWorkingFolder working;
    // Built from current_path after the move, so it has the spelling the system reports for the
    // folder, which may differ from the one used to enter it.
    const fs::path here = fs::current_path() / "Keyii.HLP";
    WriteText(here, "VYX HELP 1\n:topic 1 K\nx\n");
    view->OnKeyTopics();
    ASSERT_EQ(m_help->requests.size(), 1u);
    EXPECT_EQ(m_help->requests[0].file, vyx::ProgramPath(here));
    EXPECT_EQ(fs::current_path(), here.parent_path()) << "the working folder stays";
}

TEST(BooksTest, StemsFilesAndTheLookUp) {
    EXPECT_EQ(books::RichTextStem("Ostrelan"), "XwvBook");
    EXPECT_EQ(books::RichTextStem("Valdricon"), "ZkqBook");
    EXPECT_EQ(books::RichTextStem("Monster"), "MonBook");
    EXPECT_EQ(books::RichTextStem("Arms"), "ArmsBook");
    EXPECT_EQ(books::RichTextStem("Tome"), "TomeBook");
    // A name without an entry of its own comes back unchanged.
    EXPECT_EQ(books::RichTextStem("Other"), "Other");
    EXPECT_EQ(books::RelativeBookFile("Arms", true), "\\Arms.hlp");
    EXPECT_EQ(books::RelativeBookFile("Arms", false), "\\Books\\ArmsBook.rtf");

    // A name beginning with "\" is looked for from the file-system root.
    TempFolder folder;
    WriteText(folder.Path() / "Books" / "TomeBook.rtf", "{\\rtf1 x}");
    CString fromRoot = vyx::ProgramPath(folder.Path() / "Books" / "TomeBook.rtf");
    // Turns a path such as /tmp/x/Books/TomeBook.rtf into one that begins with a backslash, which
    // is the case under test. The result is expected in the form that ProgramPath gives.
    fromRoot.Replace('/', '\\');
    EXPECT_EQ(books::LocateInstallationFile("", "", fromRoot),
              vyx::ProgramPath(folder.Path() / "Books" / "TomeBook.rtf"));
    // With both folders empty there is nowhere else to look, and an unknown file gives an empty
    // string, which callers can test for.
    EXPECT_TRUE(books::LocateInstallationFile("", "", "\\Books\\NoSuchBook.rtf").IsEmpty());
}

// --- the introduction movie ---

class MovieTest : public CommandsTest {
protected:
    // The content is never played, since program starts and media commands are recorded. The tests
    // depend only on which names exist in which folder.
    void Movie(const char* folder, const char* name) {
        WriteText(m_root / folder / name, "RIFF movie");
    }
    RecordedProgramStarts m_starts;
    vyx::test::RecordedMediaCommands m_media;
};

// A single kind of movie leaves nothing to choose, so the player starts at once. The player's
// program file does not exist in the fixture; the recorder notes the start all the same.
TEST_F(MovieTest, OnlyTheDOSMovieStartsItsPlayerWithoutAsking) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    Movie("install", "tour.mvi");
    ModalScript script; // no dialog
    view->OnViewMovie();
    EXPECT_TRUE(script.Problems().empty());
    ASSERT_EQ(m_starts.Starts().size(), 1u);
    EXPECT_EQ(m_starts.Starts()[0].program, Install() + "\\mpixels\\mviplay.exe");
    EXPECT_EQ(m_starts.Starts()[0].arguments,
              (std::vector<std::string>{"/d7", "/s2", Native(Install() + "\\tour.mvi")}));
    EXPECT_TRUE(m_media.Commands().empty());
}

TEST_F(MovieTest, TwoQualitiesAskWithTheHighestCheckedAndPlayItThroughItsPlayer) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    Movie("cd", "tour.avi");
    Movie("cd", "tour_lo.avi");
    ModalScript script;
    script.Expect(IDD_MOVIE_PLAYBACK, [](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Select Movie Playback");
        // Only the qualities whose file was found are offered: tour.avi stands for the high one,
        // tour_lo.avi for the standard one and tour.mvi for the DOS movie. The best of those found
        // is checked beforehand.
        EXPECT_TRUE(vyx::test::IsVisible(&dialog, IDC_HIGH_QUALITY));
        EXPECT_TRUE(vyx::test::IsVisible(&dialog, IDC_STANDARD_QUALITY));
        EXPECT_FALSE(vyx::test::IsVisible(&dialog, IDC_DOS_MOVIE));
        EXPECT_TRUE(vyx::test::IsChecked(&dialog, IDC_HIGH_QUALITY));
        EXPECT_FALSE(vyx::test::IsChecked(&dialog, IDC_STANDARD_QUALITY));
        ClickButton(&dialog, IDOK);
    });
    view->OnViewMovie();
    EXPECT_EQ(script.Pending(), 0u);
    ASSERT_EQ(m_starts.Starts().size(), 1u);
    // A CD folder without a drive letter is its own drive root.
    EXPECT_EQ(m_starts.Starts()[0].program, Install() + "\\mpixels\\mviaware.exe");
    EXPECT_EQ(m_starts.Starts()[0].arguments,
              (std::vector<std::string>{"-F7", "-R2", "-PFX", Native(Cd() + "\\tour.avi")}));
}

TEST_F(MovieTest, TheStandardMovieChosenPlaysFullScreenThroughTheMediaControl) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    Movie("cd", "tour.avi");
    Movie("cd", "tour_lo.avi");
    Movie("install", "tour_lo.avi"); // the installed folder's copy wins
    ModalScript script;
    script.Expect(IDD_MOVIE_PLAYBACK, [](CDialog& dialog) {
        ClickButton(&dialog, IDC_STANDARD_QUALITY);
        ClickButton(&dialog, IDOK);
    });
    view->OnViewMovie();
    EXPECT_TRUE(m_starts.Starts().empty());
    // A complete playing is two commands on the same file: play, then close. The check on close
    // makes sure that the device is released afterwards.
    ASSERT_EQ(m_media.Commands().size(), 2u);
    EXPECT_EQ(m_media.Commands()[0].verb, "play");
    EXPECT_EQ(m_media.Commands()[0].target, Install() + "\\tour_lo.avi");
    EXPECT_EQ(m_media.Commands()[0].flags, std::vector<CString>{"fullscreen"});
    EXPECT_EQ(m_media.Commands()[1].verb, "close");
    EXPECT_EQ(m_media.Commands()[1].target, Install() + "\\tour_lo.avi");
}

TEST_F(MovieTest, TheDialogCancelledPlaysNothing) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    Movie("cd", "tour.avi");
    Movie("install", "tour.mvi");
    ModalScript script;
    script.Expect(IDD_MOVIE_PLAYBACK, [](CDialog& dialog) {
        EXPECT_FALSE(vyx::test::IsVisible(&dialog, IDC_STANDARD_QUALITY));
        EXPECT_TRUE(vyx::test::IsVisible(&dialog, IDC_DOS_MOVIE));
        ClickButton(&dialog, IDCANCEL);
    });
    view->OnViewMovie();
    EXPECT_TRUE(m_starts.Starts().empty());
    EXPECT_TRUE(m_media.Commands().empty());
}

TEST_F(MovieTest, TheDriveRootOfACDFolder) {
    // With a drive letter the root is the drive alone. Without one the whole folder counts as the
    // root and only gets a closing backslash, which is what the fixture's CD folder relies on.
    EXPECT_EQ(movie::DriveRoot("E:\\Runeval"), "E:\\");
    EXPECT_EQ(movie::DriveRoot("/media/cdrom/Runeval"), "/media/cdrom/Runeval\\");
}

// Runs through the three answers in turn on one view. The installed flag in the profile decides
// whether the offer appears again, so each round depends on the state the one before has left.
TEST_F(MovieTest, OnTheOldSystemTheVideoInstallerIsOfferedOnce) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    Movie("cd", "tour_lo.avi");
    vyx::test::ScriptedVersionInfo oldSystem(std::nullopt, VER_PLATFORM_WIN32s);
    // Makes the test for the video driver fail, which together with the platform number leads to
    // the offer. The answer stays in force for the whole test.
    m_media.Answer("open", "avivideo", vyx::kMediaCannotPlay);
    const CString offer = "For the movie to play, Video for Windows must\nbe installed. Do you "
                          "want to install it now?";

    // No: nothing plays.
    m_boxes.Expect(offer, IDNO);
    view->OnViewMovie();
    EXPECT_TRUE(m_starts.Starts().empty());

    // Yes, but the installer is not on the CD.
    m_starts.AnswerEvery(vyx::ProgramStartResult{false, vyx::kStartErrorNotFound});
    m_boxes.Expect(offer, IDYES);
    m_boxes.Expect("The install program could not be found. Make sure the CD-ROM is in the drive.");
    view->OnViewMovie();
    ASSERT_EQ(m_starts.Starts().size(), 1u);
    EXPECT_EQ(m_starts.Starts()[0].program, Cd() + "\\vfw11e\\setup.exe");
    EXPECT_NE(ReadRunevalProfile("VFW", "Install"), "1");

    // Yes, started: remembered, still not played this time.
    m_starts.AnswerEvery(vyx::ProgramStartResult{true, 0});
    m_boxes.Expect(offer, IDYES);
    view->OnViewMovie();
    EXPECT_EQ(ReadRunevalProfile("VFW", "Install"), "1");
    // Looks at the commands of all rounds so far. The recorder is never emptied, so this also
    // covers the refused offer and the failed start.
    for (const vyx::MediaCommand& command : m_media.Commands())
        EXPECT_NE(command.verb, "play");

    // The next attempt plays without asking.
    view->OnViewMovie();
    // A playing ends with close, so this as the last command shows that the movie ran. With no box
    // scripted any more, it also ran without the offer.
    EXPECT_EQ(m_media.Commands().back().verb, "close");
    EXPECT_EQ(m_boxes.Pending(), 0u);
}

// --- About and Credits ---

TEST_F(CommandsTest, AboutShowsTheProgramsVersionTextsAndItsIcon) {
    ASSERT_NE(OpenMainScreen(), nullptr);
    vyx::VersionResource resource;
    resource.stringFileInfo["040904b0"]["FileDescription"] = "Thalondar Runeval";
    resource.stringFileInfo["040904b0"]["LegalCopyright"] = "Copyright (C) The Thalondar project";
    resource.stringFileInfo["040904b0"]["FileVersion"] = "Version 1.05";
    for (bool withBlock : {true, false}) {
        vyx::test::ScriptedVersionInfo info(withBlock ? std::optional(resource) : std::nullopt);
        ModalScript script;
        script.Expect(IDD_ABOUTBOX, [&](CDialog& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), "About Thalondar - Runeval");
            EXPECT_EQ(vyx::test::Text(&dialog, IDC_FILE_DESCRIPTION),
                      withBlock ? "Thalondar Runeval" : "file description");
            EXPECT_EQ(vyx::test::Text(&dialog, IDC_FILE_VERSION),
                      withBlock ? "Version 1.05" : "file version");
            EXPECT_EQ(vyx::test::Text(&dialog, IDC_LEGAL_COPYRIGHT),
                      withBlock ? "Copyright (C) The Thalondar project" : "legal copyright");
            // Looks through all labels of the dialog and is content with one that carries a
            // picture, so the test does not depend on which control holds the icon.
            bool icon = false;
            for (QLabel* label : dialog.GetSafeHwnd()->findChildren<QLabel*>())
                icon = icon || !label->pixmap().isNull();
            EXPECT_TRUE(icon);
            ClickButton(&dialog, IDOK);
        });
        // The system menu's About item.
        dynamic_cast<CMainFrame*>(AfxGetMainWnd())->OnSysCommand(IDM_ABOUTBOX, 0);
        EXPECT_EQ(script.Pending(), 0u);
    }
}

// Asks the real version functions about the running program, with no scripted answer in place, so
// it tests the registered resource itself.
TEST_F(CommandsTest, TheProgramCarriesItsOwnVersionBlock) {
    DWORD handle = 0;
    const CString self = vyx::ProgramFilePath();
    const DWORD size = GetFileVersionInfoSize(self.c_str(), &handle);
    ASSERT_GT(size, 0u) << "CRunevalApp registers Runeval's version resource";
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfo(self.c_str(), handle, size, block.data()));
    void* text = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        VerQueryValue(block.data(), "\\StringFileInfo\\040904b0\\FileDescription", &text, &length));
    EXPECT_STREQ(static_cast<char*>(text), "Thalondar Runeval");
    ASSERT_TRUE(
        VerQueryValue(block.data(), "\\StringFileInfo\\040904b0\\FileVersion", &text, &length));
    EXPECT_STREQ(static_cast<char*>(text), "Version 1.05");
}

class CreditsTest : public CommandsTest {
protected:
    // Runs the Credits box from the system menu with `act`.
    void RunCredits(const std::function<void(CCreditsDlg&)>& act) {
        // Opens the box as the system menu does, lets act look at it and then presses OK. The act
        // must leave the box open, because the click comes after it.
        ModalScript script;
        script.Expect(IDD_CREDITS, [&](CDialog& dialog) {
            auto& credits = dynamic_cast<CCreditsDlg&>(dialog);
            act(credits);
            ClickButton(&credits, IDOK);
        });
        dynamic_cast<CMainFrame*>(AfxGetMainWnd())->OnSysCommand(IDM_CREDITS, 0);
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_TRUE(script.Problems().empty());
    }
    static CSize Shown(CCreditsDlg& credits) {
        // Gives the size of the picture now shown, or 0 by 0 when there is none. The handle must
        // be locked to reach the header, and each lock is paired with an unlock once the size has
        // been copied.
        HDIB picture = credits.GetBackground();
        if (!picture)
            return CSize(0, 0);
        auto* header = GlobalLock(picture);
        const CSize size(CDibPainter::DIBWidth(header), CDibPainter::DIBHeight(header));
        GlobalUnlock(picture);
        return size;
    }
};

TEST_F(CreditsTest, ChangesPictureEveryThirtySecondsWithoutANarrator) {
    ASSERT_NE(OpenMainScreen(), nullptr);
    // Made before the box opens, so the timer that the box starts is the fake one and time moves
    // only through Advance.
    vyx::test::FakeTimers clock;
    RunCredits([&](CCreditsDlg& credits) {
        EXPECT_EQ(credits.GetWindowText(), "Credits");
        EXPECT_FALSE(credits.m_narratorButton.IsWindowVisible());
        EXPECT_TRUE(credits.m_okButton.IsWindowVisible());
        CRect ok;
        credits.m_okButton.GetWindowRect(&ok);
        credits.ScreenToClient(&ok);
        EXPECT_EQ(ok.TopLeft(), CPoint(740, 500));
        EXPECT_EQ(Shown(credits), CSize(784, 552));
        EXPECT_TRUE(clock.IsRunning(&credits, kCreditsTimer));
        // Tests both sides of the limit: after 29999 ms the first picture still stands, and 1 ms
        // more makes 30000 and brings the second.
        clock.Advance(29999);
        EXPECT_EQ(Shown(credits), CSize(784, 552));
        clock.Advance(1);
        EXPECT_EQ(Shown(credits), CSize(780, 540)) << "Credits2.bmp after 30 s";
        EXPECT_EQ(credits.m_nFirstPicture, 0);
        EXPECT_NE(credits.GetBackgroundPalette(), nullptr);
        clock.Advance(30000);
        EXPECT_EQ(Shown(credits), CSize(784, 552)) << "Credits1.bmp again after 60 s";
        // Another timer's tick is the base's.
        credits.OnTimer(1);
        EXPECT_EQ(credits.m_nFirstPicture, 1);
    });
}

TEST_F(CreditsTest, APictureMissingAtATickIsReportedByItsBareName) {
    ASSERT_NE(OpenMainScreen(), nullptr);
    vyx::test::FakeTimers clock;
    fs::remove(m_root / "cd" / "Bitmaps" / "Credits2.bmp");
    RunCredits([&](CCreditsDlg& credits) {
        // Expected only now, after the box has opened with Credits1.bmp, so a message during the
        // opening would not be mistaken for this one.
        m_boxes.Expect("Unable to load background image bitmap file: Credits2.bmp");
        clock.Advance(30000);
        // The old picture is gone even though the new one could not be loaded. The next tick still
        // brings Credits1.bmp, so one missing file does not stop the change of pictures.
        EXPECT_EQ(credits.GetBackground(), nullptr);
        EXPECT_EQ(m_boxes.Pending(), 0u);
        clock.Advance(30000);
        EXPECT_EQ(Shown(credits), CSize(784, 552));
    });
}

TEST_F(CreditsTest, StandsAtFiveFiveOnAnEightHundredDesktopAndInTheMiddleOfAWiderOne) {
    ASSERT_NE(OpenMainScreen(), nullptr);
    RunCredits([](CCreditsDlg& credits) {
        CRect window;
        credits.GetWindowRect(&window);
        EXPECT_EQ(window.TopLeft(), CPoint(5, 5));
    });
    // Takes effect for the next box, which works out its place when it opens. A window 800 wide,
    // for example, would stand at (1024 - 800) / 2 = 112.
    vyx::SetDesktopSize(1024, 768);
    RunCredits([](CCreditsDlg& credits) {
        CRect window;
        credits.GetWindowRect(&window);
        EXPECT_EQ(window.left, (1024 - window.Width()) / 2);
        EXPECT_EQ(window.top, (768 - window.Height()) / 2);
    });
}

// --- the race, class and kit pickers ---

TEST_F(CommandsTest, TheKitPickersFollowTheRaceAndTheFighter) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    ModalScript script;
    script.Expect(IDD_KIT_RACE, [](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Dialog");
        ClickButton(&dialog, IDC_KIT_GNOME);
    });
    script.Expect(IDD_KIT_CLASS, [](CDialog& dialog) {
        auto& picker = dynamic_cast<CKitClassDlg&>(dialog);
        // The Gnome button's race number, 2, is handed on from picker to picker, and the fighter's
        // kits check it again.
        EXPECT_EQ(picker.m_nRace, 2);
        // Control ids count within one dialog only: 1014 is Ranger here, while the fighter's
        // picker uses the same number for its first kit button.
        ClickButton(&dialog, 1014); // Ranger does nothing
        EXPECT_FALSE(picker.HasEnded());
        ClickButton(&dialog, IDC_KIT_FIGHTER);
    });
    script.Expect(IDD_FIGHTER_KIT, [](CDialog& dialog) {
        auto& picker = dynamic_cast<CFighterKitDlg&>(dialog);
        EXPECT_EQ(picker.m_nRace, 2);
        for (const kitpickers::KitButton& kit : kitpickers::KitButtons()) {
            EXPECT_EQ(vyx::test::Text(&dialog, kit.id), kit.caption) << kit.id;
            ClickButton(&dialog, kit.id);
        }
        EXPECT_FALSE(picker.HasEnded()) << "no kit button has a handler";
        ClickButton(&dialog, IDOK);
        // The modal result is 1, the value of IDOK, and is not changed by the kit buttons clicked
        // before.
        EXPECT_EQ(picker.GetModalResult(), 1);
    });
    view->SendMessage(WM_COMMAND, IDC_KITS, 0);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_TRUE(script.Problems().empty());
}

TEST_F(CommandsTest, CancelInAPickerEndsTheKits) {
    CommandView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    {
        // Each block makes its own script, so a picker opened after the cancelled one would be
        // noted as a problem of that block.
        ModalScript script; // a class picker would be a problem
        script.Expect(IDD_KIT_RACE, [](CDialog& dialog) { ClickButton(&dialog, IDCANCEL); });
        view->OnKits();
        EXPECT_TRUE(script.Problems().empty());
    }
    {
        ModalScript script; // the close box, then Escape
        script.Expect(IDD_KIT_RACE, [](CDialog& dialog) { ClickButton(&dialog, IDC_KIT_DWARF); });
        script.Expect(IDD_KIT_CLASS,
                      [](CDialog& dialog) { vyx::test::PressKey(&dialog, VK_ESCAPE); });
        view->OnKits();
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_TRUE(script.Problems().empty());
    }
    {
        ModalScript script;
        // WM_CLOSE is what a window's close box leads to. It must end the race picker in the same
        // way as Cancel.
        script.Expect(IDD_KIT_RACE, [](CDialog& dialog) { dialog.SendMessage(WM_CLOSE, 0, 0); });
        view->OnKits();
        EXPECT_TRUE(script.Problems().empty());
    }
}

// The ids come in separate runs: entries 0 to 39 go from 1014 to 1053, entries 40 to 43 from 1307
// to 1310, and entry 44 starts at 3231. The checks at the ends of the runs catch an entry that is
// missing or out of place.
TEST(KitPickerTest, HundredAndTwoKitsInTemplateOrderWithDistinctIds) {
    const auto& kits = kitpickers::KitButtons();
    EXPECT_STREQ(kits[0].caption, "Fighter");
    EXPECT_EQ(kits[0].id, 1014);
    EXPECT_EQ(kits[39].id, 1053);
    EXPECT_EQ(kits[40].id, 1307);
    EXPECT_EQ(kits[43].id, 1310);
    EXPECT_EQ(kits[44].id, 3231);
    EXPECT_STREQ(kits[101].caption, "Undead Slayer/Mage/Thief");
    // A set drops repeated values, so its size of 102 means that no two kits share an id. A shared
    // id would make one button stand for two kits.
    std::set<int> ids;
    for (const auto& kit : kits)
        ids.insert(kit.id);
    EXPECT_EQ(ids.size(), 102u);
    // The picker with its frame fits an 800 by 600 screen.
    const DialogTemplate* form = vyx::FindDialogTemplate(IDD_FIGHTER_KIT);
    ASSERT_NE(form, nullptr);
    // The template's size is in dialog units and covers the inside of the dialog. The limits of
    // 796 and 575 pixels leave 4 and 25 of the 800 by 600 screen for the frame and the caption.
    const CRect size = vyx::DialogUnitsToPixels(CRect(0, 0, form->cx, form->cy));
    EXPECT_LE(size.Width(), 796);
    EXPECT_LE(size.Height(), 575);
}

} // namespace
