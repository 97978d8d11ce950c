// Beastglass's start-up with scripted boxes, its title, Save, Open, the
// print switch and the commands that do nothing.

#include "viewer_fixtures.h"

#include "platform/core/file.h"
#include "platform/core/paths.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/pdf_pages.h"
#include "platform/testing/scripted_file_dialogs.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/scripted_print_dialogs.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/told_program.h"
#include "platform/ui/mdi.h"
#include "platform/ui/print.h"
#include "platform/ui/qt_text.h"
#include "records/store_lock.h"
#include "tests/records/another_user.h"
#include "viewer/beastglass_app.h"
#include "viewer/beastglass_doc.h"
#include "viewer/beastglass_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace viewer_test;

namespace {

std::vector<char> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class Beastglass : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        shortFile = folder / "Cinder Newt.mon";
        std::filesystem::copy_file(SampleFile("Cinder Newt"), shortFile);
    }
    void TearDown() override {
        if (CFrameWnd* frame = Frame())
            frame->DestroyWindow();
    }
    BOOL Start(std::vector<CString> args) {
        app.m_args = std::move(args);
        return app.InitInstance();
    }
    CFrameWnd* Frame() const { return dynamic_cast<CFrameWnd*>(app.m_pMainWnd); }
    CBeastglassDoc* Document() const {
        return Frame() ? dynamic_cast<CBeastglassDoc*>(Frame()->GetActiveDocument()) : nullptr;
    }
    void Command(UINT id) { Frame()->SendMessage(WM_COMMAND, id, 0); }

    TempFolder folder{"beastglass"};
    std::filesystem::path shortFile;
    CBeastglassApp app;
};

TEST_F(Beastglass, WithoutAFileShowsOnlyTheMessageAndEnds) {
    ScriptedMessageBoxes boxes;
    boxes.Expect(CBeastglassApp::kNoFileMessage);
    EXPECT_FALSE(Start({}));
    ASSERT_EQ(boxes.History().size(), 1u);
    EXPECT_EQ(boxes.History()[0].type & 0xF0, MB_ICONSTOP);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(Beastglass, AFileThatCannotBeReadEndsAfterTheFrameworksMessage) {
    const auto shortened = folder / "short.mon";
    auto bytes = Bytes(shortFile);
    bytes.resize(bytes.size() / 2);
    WriteBytes(shortened, bytes);
    // A file that cannot be opened is named in the framework's message, as
    // this file system writes its path.
    const CString missing = vyx::ProgramPath(folder.Path()) + "\\missing.mon";
    const CString missingNamed = CString(CDocument::kFailedToOpen) + "\n\n" +
                                 vyx::ProgramPath(folder / "missing.mon") + " was not found.";
    const struct {
        CString path;
        std::vector<CString> messages;
    } cases[] = {{missing, {missingNamed}},
                 {vyx::ProgramPath(shortened), {CDocument::kUnexpectedFormat}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.str());
        CBeastglassApp again;
        ScriptedMessageBoxes boxes;
        for (const CString& message : c.messages)
            boxes.Expect(message);
        again.m_args = {c.path};
        EXPECT_FALSE(again.InitInstance());
        EXPECT_EQ(again.m_pMainWnd, nullptr);
    }
}

TEST_F(Beastglass, OpensAnAbsolutePathWithBlanksAndTrailingBytesAndKeepsItsTitle) {
    auto bytes = Bytes(shortFile);
    bytes.insert(bytes.end(), {'x', 'y', 'z'});
    WriteBytes(shortFile, bytes);
    ASSERT_TRUE(Start({vyx::ProgramPath(shortFile)}));
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Document()->m_mon.GetName(), "Cinder Newt");
    EXPECT_EQ(Frame()->GetWindowText(), "Custom Monster Viewer - Beastglass");
    // The frame covers the desktop less 40 pixels in height, centred.
    CRect frame;
    Frame()->GetWindowRect(&frame);
    const CRect desktop = GetDesktopRect();
    EXPECT_GE(frame.Height(), desktop.Height() - 40);
    EXPECT_LT(frame.Height(), desktop.Height() - 30);
    EXPECT_NEAR(frame.top - desktop.top, desktop.bottom - frame.bottom, 1);
}

TEST_F(Beastglass, SaveWritesTheSameBytesAndOpenKeepsTheTitle) {
    const auto before = Bytes(shortFile);
    ASSERT_TRUE(Start({vyx::ProgramPath(shortFile)}));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(Bytes(shortFile), before);
    EXPECT_FALSE(Document()->IsModified());

    const auto other = folder / "Matriarch.mon";
    std::filesystem::copy_file(SampleFile("Thornwood Matriarch"), other);
    ScriptedFileDialogs dialogs;
    dialogs.Choose(vyx::ProgramPath(other));
    Command(ID_FILE_OPEN);
    EXPECT_EQ(Document()->m_mon.GetName(), "Thornwood Matriarch");
    EXPECT_EQ(Document()->GetTitle(), CBeastglassDoc::kTitle);
    EXPECT_EQ(Frame()->GetWindowText(), "Custom Monster Viewer - Beastglass");
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].filter, "All Files (*.*)|*.*||");
    // Open starts beside the monster shown.
    EXPECT_EQ(dialogs.Requests()[0].initialFolder, vyx::ProgramPath(folder.Path()));
}

// Save writes over the monster's file only while it holds what was read
// there: another program's later save (here through a second viewer, as
// Runeval's editor saves) is never undone by an older copy; it is refused
// with a box, and the file keeps the newer save. The same bytes saved again
// by the other program take nothing from this one's Save. In a store's
// folder the check and the write hold the store's lock: a writer holding
// it is waited for, and what it wrote is seen.
TEST_F(Beastglass, SaveNeverWritesAnOlderCopyOverAnotherProgramsSave) {
    // A folder holding a store's index is a store's.
    WriteBytes(folder / "index.mcs", {});
    ASSERT_TRUE(Start({vyx::ProgramPath(shortFile)}));
    const CString path = vyx::ProgramPath(shortFile);
    const int armorClass = Document()->m_mon.m_nArmorClass;
    {
        ScriptedMessageBoxes none;
        CBeastglassDoc other;
        ASSERT_TRUE(other.OnOpenDocument(path));
        ASSERT_TRUE(other.OnSaveDocument(path)) << "the same bytes again";
        Command(ID_FILE_SAVE);
        other.m_mon.m_nArmorClass = armorClass + 1;
        ASSERT_TRUE(other.OnSaveDocument(path)) << "the viewer's save left it as it read it";
    }
    const auto newer = Bytes(shortFile);
    // Named as the user knows it, not by the file that holds it.
    const CString told =
        "\"Cinder Newt\" was changed by another program after it was opened "
        "here, so it is not saved over.\n\nOpen it again to see what it holds now.";
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect(told);
        Command(ID_FILE_SAVE);
        EXPECT_EQ(boxes.Pending(), 0u);
        ASSERT_EQ(boxes.History().size(), 1u);
        EXPECT_EQ(boxes.History()[0].caption, "Record Changed");
    }
    EXPECT_EQ(Bytes(shortFile), newer);

    // A viewer opened after it saves over its own read; a writer holding
    // the store's lock then is waited for: it writes once this save waits.
    CBeastglassDoc later;
    ASSERT_TRUE(later.OnOpenDocument(path));
    const auto newest = Bytes(SampleFile("Thornwood Matriarch"));
    vyx::testing::ToldProgram writer([this, &newest](int tell, int hear) {
        const records::StoreLock lock(vyx::ProgramPath(folder.Path()),
                                      vyx::ProgramPath(folder / "index.lck"));
        char waits = 0;
        if (!lock.IsHeld() || ::write(tell, "y", 1) != 1 || ::read(hear, &waits, 1) != 1)
            return 1;
        WriteBytes(shortFile, newest);
        return 0;
    });
    ASSERT_TRUE(writer.Go());
    ASSERT_EQ(writer.Told(), 'y');
    const auto waits =
        vyx::SetLockWaits(std::make_shared<vyx::testing::SaysItWaits>(writer.GoDescriptor()));
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect(told);
        EXPECT_FALSE(later.OnSaveDocument(path)) << "saved while another program held the lock";
        EXPECT_EQ(boxes.Pending(), 0u);
    }
    vyx::SetLockWaits(waits);
    EXPECT_EQ(writer.ExitStatus(), 0);
    EXPECT_EQ(Bytes(shortFile), newest);
}

// Every Save that writes nothing says so of the monster as the user knows
// it, in words to act on: a full disk, a store this user may not write
// that lacks its lock file, a monster another program deleted.
TEST_F(Beastglass, ASaveThatWritesNothingNamesTheMonsterAndWhy) {
    WriteBytes(folder / "index.mcs", {});
    ASSERT_TRUE(Start({vyx::ProgramPath(shortFile)}));
    const CString path = vyx::ProgramPath(shortFile);
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("\"Cinder Newt\" could not be saved.\n\nThe disk is full.");
        FullDisk full;
        Command(ID_FILE_SAVE);
    }
    const CString lockPath = vyx::ProgramPath(folder / "index.lck");
    std::filesystem::remove(folder / "index.lck");
    const CString refusal = "\"Cinder Newt\" could not be saved.\n\nThe lock file " +
                            vyx::DisplayPath(lockPath) +
                            " could not be used: it is not there, and its folder is read-only.";
    const int status = AsAnotherUserOverReadOnlyFolder(folder.Path(), folder.Path(), [&] {
        CBeastglassDoc opened;
        if (!opened.OnOpenDocument(path))
            return 1;
        ScriptedMessageBoxes boxes;
        boxes.Expect(refusal);
        if (opened.OnSaveDocument(path))
            return 2;
        return boxes.History().size() == 1 && boxes.History()[0].text == refusal ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
    std::filesystem::remove(shortFile);
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("\"Cinder Newt\" was deleted by another program after it was opened here, "
                     "so it is not saved again.\n\nIts sheet stays here to view and print.");
        Command(ID_FILE_SAVE);
        ASSERT_EQ(boxes.History().size(), 1u);
        EXPECT_EQ(boxes.History()[0].caption, "Record Deleted");
    }
    EXPECT_FALSE(std::filesystem::exists(shortFile));
}

TEST_F(Beastglass, AFailedOpenLeavesTheMonsterAndItsFileAlone) {
    const auto before = Bytes(shortFile);
    ASSERT_TRUE(Start({vyx::ProgramPath(shortFile)}));
    const auto broken = folder / "broken.mon";
    WriteBytes(broken, {'\x01', '\x00', '\x00'});
    ScriptedFileDialogs dialogs;
    dialogs.Choose(vyx::ProgramPath(broken));
    ScriptedMessageBoxes boxes;
    boxes.Expect(CDocument::kUnexpectedFormat);
    Command(ID_FILE_OPEN);
    EXPECT_EQ(Document()->m_mon.GetName(), "Cinder Newt");
    EXPECT_EQ(Bytes(shortFile), before);
}

TEST_F(Beastglass, TheEditingKeysAndPaneKeysDoNothing) {
    const auto before = Bytes(shortFile);
    ASSERT_TRUE(Start({vyx::ProgramPath(shortFile)}));
    ScriptedMessageBoxes boxes; // any box would fail the test
    for (UINT id : {57643u, 57635u, 57634u, 57637u, 57680u, 57681u})
        Command(id);
    EXPECT_EQ(Document()->m_mon.GetName(), "Cinder Newt");
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(Bytes(shortFile), before);
    const auto* table = vyx::FindAcceleratorResource(CBeastglassApp::kResourceId);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->size(), 14u);
}

TEST_F(Beastglass, TheFileMenuOffersPrintingAndExit) {
    ASSERT_TRUE(Start({vyx::ProgramPath(shortFile)}));
    ASSERT_NE(Frame()->MenuBar(), nullptr);
    auto popup = Frame()->PrepareMenuPopup(0);
    ASSERT_NE(popup, nullptr);
    std::vector<CString> items;
    for (const CMenu::Item& item : popup->Items())
        items.push_back(item.text);
    EXPECT_EQ(items, (std::vector<CString>{"&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...",
                                           "", "E&xit"}));
}

TEST_F(Beastglass, ThePrintSwitchPrintsWithoutTheDialogAndEnds) {
    std::filesystem::copy_file(SampleFile("Thornwood Matriarch"), folder / "Matriarch.mon");
    ScriptedPrintDialogs printers; // no dialog is expected
    EXPECT_FALSE(Start({"/p", vyx::ProgramPath(folder / "Matriarch.mon")}));
    ASSERT_EQ(printers.Devices().size(), 1u);
    EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 3u);
    EXPECT_FALSE(app.PrintSwitchFailed());
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(Beastglass, APrintSwitchWhoseJobFailsSaysSoAndEndsWithAFailure) {
    ScriptedPrintDialogs printers;
    printers.FailPage(1);
    ScriptedMessageBoxes boxes;
    boxes.Expect("The print job could not be started.");
    EXPECT_FALSE(Start({"/p", vyx::ProgramPath(shortFile)}));
    EXPECT_TRUE(app.PrintSwitchFailed());
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(Beastglass, WithoutASystemPrinterThePrintSwitchWritesAPdfBesideTheFile) {
    if (!CSystemPrinters().DefaultPrinter().IsPdf())
        GTEST_SKIP() << "a system printer is installed";
    vyx::SetPrintDialogs(nullptr);
    EXPECT_FALSE(Start({"/p", vyx::ProgramPath(shortFile)}));
    EXPECT_TRUE(std::filesystem::exists(folder / "Cinder Newt.pdf"));
}

// The PDF is written whole or not at all: a disk that cannot take it
// says so, names the file and why, and the switch ends with a failure.
TEST_F(Beastglass, APrintSwitchWhosePdfTheDiskCannotTakeSaysSoAndLeavesNoFile) {
    if (!CSystemPrinters().DefaultPrinter().IsPdf())
        GTEST_SKIP() << "a system printer is installed";
    vyx::SetPrintDialogs(nullptr);
    const std::filesystem::path pdf = folder / "Cinder Newt.pdf";
    ScriptedMessageBoxes boxes;
    boxes.Expect("The print job could not be finished.\n\nThe file \"" +
                 vyx::DisplayPath(vyx::ProgramPath(pdf)) +
                 "\" could not be written: the disk is full.");
    FullDisk full;
    EXPECT_FALSE(Start({"/p", vyx::ProgramPath(shortFile)}));
    EXPECT_TRUE(app.PrintSwitchFailed());
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(Beastglass, APrintJobBearsTheMonstersNameAndTheCaptionKeepsItsTitle) {
    ASSERT_TRUE(Start({vyx::ProgramPath(shortFile)}));
    const CString caption = Frame()->GetWindowText();
    ScriptedPrintDialogs printers;
    printers.Cancel();
    Command(ID_FILE_PRINT);
    ASSERT_EQ(printers.Requests().size(), 1u);
    EXPECT_EQ(printers.Requests()[0].documentName, Document()->m_mon.GetName());
    EXPECT_NE(Document()->m_mon.GetName(), CBeastglassDoc::kTitle);
    Command(ID_FILE_PRINT_DIRECT);
    ASSERT_NE(printers.LastDevice(), nullptr);
    EXPECT_EQ(printers.LastDevice()->GetDocName(), Document()->m_mon.GetName());
    EXPECT_EQ(Frame()->GetWindowText(), caption);
    EXPECT_EQ(Document()->GetTitle(), CBeastglassDoc::kTitle);
}

// A monster opened from the custom monsters (View Info) lies among the
// store's records: its printout is proposed where the user keeps documents,
// never in the store's folder.
TEST_F(Beastglass, APrintoutOfAStoredMonsterIsNotProposedAmongTheStoresRecords) {
    const auto store = folder / "Monsters" / "Custom";
    std::filesystem::create_directories(store);
    std::ofstream(store / "index.mcs") << "";
    const auto record = store / "56573579.dat";
    std::filesystem::copy_file(shortFile, record);
    ASSERT_TRUE(Start({vyx::ProgramPath(record)}));
    ScriptedPrintDialogs printers;
    printers.Cancel();
    Command(ID_FILE_PRINT);
    ASSERT_EQ(printers.Requests().size(), 1u);
    const PrintDialogRequest& request = printers.Requests()[0];
    EXPECT_EQ(vyx::ProposedPdfPath(request.documentName, request.documentPath, "", "/home/u"),
              "/home/u/" + QStringFromCp1252(request.documentName) + ".pdf");
    // A monster file of the user's own gets it beside it.
    EXPECT_EQ(vyx::ProposedPdfPath("Cinder Newt", vyx::ProgramPath(shortFile), "", "/home/u"),
              QString::fromStdString((folder / "Cinder Newt.pdf").string()));
}

TEST_F(Beastglass, PrintSetupChoosesThePrinterAndPaperOfLaterJobs) {
    ASSERT_TRUE(Start({vyx::ProgramPath(shortFile)}));
    ScriptedPrintDialogs printers;
    printers.SetUp("Office", "A4");
    Command(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(vyx::CurrentPrinter().printerName, "Office");
    EXPECT_EQ(vyx::CurrentPrinter().paper, "A4");
    Command(ID_FILE_PRINT_DIRECT);
    ASSERT_EQ(printers.Printers().size(), 1u);
    EXPECT_EQ(printers.Printers()[0].printerName, "Office");
    EXPECT_EQ(printers.Printers()[0].paper, "A4");
}

// A PDF's pages have the paper and orientation chosen; a paper smaller
// than Letter takes the sheet laid out for Letter, made smaller, every word
// of it inside the paper.
TEST_F(Beastglass, PrintsTheWholeSheetOnThePaperAndOrientationChosen) {
    ASSERT_TRUE(Start({vyx::ProgramPath(shortFile)}));
    ScriptedPrintDialogs printers;
    const std::filesystem::path pdf =
        vyx::NativePath(vyx::PdfBesideDocument(vyx::ProgramPath(shortFile)));
    const std::filesystem::path letter = pdf.parent_path() / "letter.pdf";
    struct Case {
        const char* paper;
        bool landscape;
        QSize points;
    };
    for (const Case& c : {Case{"A5", true, QSize(595, 420)}, Case{"A5", false, QSize(420, 595)},
                          Case{"A6", false, QSize(297, 420)}}) {
        printers.SetUp("", "Letter", c.landscape);
        Command(ID_FILE_PRINT_SETUP);
        Command(ID_FILE_PRINT_DIRECT);
        std::filesystem::rename(pdf, letter);
        printers.SetUp("", c.paper, c.landscape);
        Command(ID_FILE_PRINT_SETUP);
        Command(ID_FILE_PRINT_DIRECT);
        const std::vector<QSize> pages = PdfPageSizes(pdf);
        ASSERT_FALSE(pages.empty());
        for (const QSize& page : pages)
            EXPECT_EQ(page, c.points) << c.paper;
        EXPECT_TRUE(HoldsTheWordsInsideThePage(letter, pdf))
            << c.paper << (c.landscape ? " turned" : " upright");
    }
}

} // namespace
