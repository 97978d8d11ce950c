// Runeval's start-up, main frame, title window and main screen, driven as
// real windows on the offscreen platform.

#include "fake_display_modes.h"
#include "kit/narration_window.h"
#include "platform/core/paths.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/pump_messages.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/scripted_print_dialogs.h"
#include "platform/testing/test_driver.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/caption_bar.h"
#include "platform/ui/dib.h"
#include "platform/ui/display_modes.h"
#include "platform/ui/help_engine.h"
#include "platform/ui/help_window.h"
#include "platform/ui/picture_buttons.h"
#include "platform/ui/print_preview.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/sound.h"
#include "platform/ui/system_menu.h"
#include "platform/ui/window_stacking.h"
#include "sheet/sheet_colors_dialog.h"
#include "shell/main_frame.h"
#include "shell/main_screen.h"
#include "shell/runeval_app.h"
#include "shell/title_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

namespace {

// The main screen takes its size from this picture, so the frame positions expected below derive
// from these two numbers. On a 1024 by 768 desktop the frame stands at ((1024 - 780) / 2, (768 -
// 552) / 2) = (122, 108).
constexpr int kScrollWidth = 780;
constexpr int kScrollHeight = 552;

using vyx::test::RecordedHelp;

// The main screen with its tools replaced by a record of the commands that
// reached them.
class RecordingView : public CVYXP1View {
public:
    // The document template makes its view from a runtime class, so the recording view needs one
    // of its own. With the base's it would be built as a plain CVYXP1View, and the cast in
    // OpenMainScreen would give null.
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    // Commands in the order they arrived, duplicates kept. Tests compare the whole list, so an
    // extra or repeated command fails them too.
    std::vector<UINT> tools;
    // The main screen's own handling of a tool command.
    void RunTool(UINT command) { CVYXP1View::OnToolCommand(command); }

protected:
    // Does not call the base, so no tool window opens and the test keeps control. RunTool is the
    // way round this for tests that want the real handling.
    void OnToolCommand(UINT command) override { tools.push_back(command); }
};
// Names CVYXP1View's class as the base, which keeps the recording view in the same class chain as
// the view it replaces.
const CRuntimeClass RecordingView::runtimeClass =
    CRuntimeClass::Dynamic<RecordingView>("RecordingView", &CVYXP1View::runtimeClass);

// Writes a bitmap file of one flat colour. The folder must already exist, and a failed write is
// not reported here; it would show up later as a missing picture.
void WritePicture(const std::filesystem::path& path, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // One colour over the whole picture lets TheGemsAreRoundOnTheScroll take any bare pixel as the
    // colour of the scroll.
    image.fill(QColor(232, 212, 164));
    const std::vector<BYTE> bytes = vyx::BmpFileFromImage(image);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Gives each test its own folder tree, profile, recorded help and application object. Desktop
// size, help service and profile folder are shared by the whole process, so a test that changes
// one of them affects what the code under test sees from then on.
class RunevalTest : public ::testing::Test {
protected:
    // The profile folder, desktop size and help service are all in place before the application
    // object is made, so nothing it reads can come from the user's own settings.
    void SetUp() override {
        TestApp();
        std::random_device random;
        // Two random numbers in the name keep test programs that run at the same time out of each
        // other's folders.
        m_root = std::filesystem::temp_directory_path() /
                 ("vyx-runeval-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_root / "install" / "Bitmaps");
        std::filesystem::create_directories(m_root / "cd" / "Bitmaps");
        std::filesystem::create_directories(m_root / "profile");
        ::setenv("VYX_PROFILE_DIR", (m_root / "profile").c_str(), 1);
        // The default desktop for the tests. At this size the frame belongs at the origin; tests
        // that need centring or a display warning set another size before they open the main
        // screen.
        vyx::SetDesktopSize(800, 600);
        m_help = std::make_shared<RecordedHelp>();
        // The service that was there before is kept so that TearDown can put it back, even after a
        // test has swapped the help service again.
        m_previousHelp = vyx::SetHelp(m_help);
        m_app = std::make_unique<CRunevalApp>();
    }

    // Windows go first, then their pending events, then the application object. Dropping the
    // application earlier would leave windows and queued messages that may still refer to it.
    void TearDown() override {
        // There may be no main window here: some start-up tests never make one, and the exit
        // button test has already closed it.
        if (CWnd* main = AfxGetMainWnd())
            main->DestroyWindow();
        // Asked for only after the main window is gone, so a title window that closed along with
        // it is not destroyed a second time.
        if (CWnd* title = CTitleWnd::Current())
            title->DestroyWindow();
        // Delivers what the two destroyed windows left in the queue while the application still
        // exists.
        vyx::PumpMessages();
        m_app.reset();
        vyx::SetHelp(m_previousHelp);
        vyx::SetDesktopSize(0, 0);
        // With an error code, remove_all does not throw, so a file that cannot be deleted leaves a
        // folder behind but does not fail the test.
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

    // The folder as the program writes paths, with no trailing separator. Start-up is expected to
    // reduce the profile's value to exactly this.
    CString Install() const { return vyx::ProgramPath(m_root / "install"); }
    CString Cd() const { return vyx::ProgramPath(m_root / "cd"); }

    // A profile that points at this test's folders, and the two pictures on the CD.
    void SetUpInstallation(bool withScroll = true) {
        CProfile profile("Runeval");
        // The backslash is added on purpose: StartUpOpensFrameMainScreenAndTitle checks that
        // start-up strips it. The CD entry below is written without one.
        profile.WriteProfileString("Directories", "Install", Install() + "\\");
        profile.WriteProfileString("Directories", "CDROM", Cd());
        // Marks the introduction as already played, so the narrator does not start by himself and
        // block the Alt keys. The narrator test writes "0" over this to get him.
        profile.WriteProfileString("Flags", "WizardRan", "1");
        if (withScroll)
            WritePicture(m_root / "cd" / "Bitmaps" / "Scroll.bmp", kScrollWidth, kScrollHeight);
        WritePicture(m_root / "cd" / "Bitmaps" / "Title.bmp", 64, 48);
    }

    // The frame and a recording main screen, as the first document makes them.
    RecordingView* OpenMainScreen() {
        // InitInstance is not run on this path, so the two folders it would read from the profile
        // are set by hand. This must happen before the document is made, because the view looks
        // for its pictures there.
        m_app->m_strInstall = Install();
        m_app->m_strCDROM = Cd();
        // The same document and frame classes as the program, with only the view replaced.
        // OnFileNew then builds all three from their runtime classes.
        m_app->AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, &CVYXP1Doc::runtimeClass,
                                                     &CMainFrame::runtimeClass,
                                                     &RecordingView::runtimeClass));
        m_app->OnFileNew();
        auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        // Null when either the frame or the view is missing or of another class, so callers assert
        // on the result before using it.
        return frame ? dynamic_cast<RecordingView*>(frame->GetActiveView()) : nullptr;
    }

    // The main screen after start-up, with the title window or without.
    // Behind the title the main screen is built once the title is painted.
    RecordingView* StartMainScreen(bool withTitle = false) {
        // Profile and pictures are written first and the title is switched on or off next, as both
        // are consulted while the main screen opens.
        SetUpInstallation();
        CTitleWnd::EnableTitle(withTitle ? TRUE : FALSE);
        RecordingView* view = OpenMainScreen();
        // Paints the title, which in turn sets off the building of the main screen. Without this
        // the gems would have no windows yet.
        if (withTitle)
            vyx::PumpMessages();
        return view;
    }

    // The rectangle is in screen coordinates. Tests that compare with positions inside the view
    // convert it with ScreenToClient first.
    static CRect WindowRect(CWnd* wnd) {
        CRect rect;
        wnd->GetWindowRect(&rect);
        return rect;
    }

    std::filesystem::path m_root;
    std::unique_ptr<CRunevalApp> m_app;
    std::shared_ptr<RecordedHelp> m_help;
    std::shared_ptr<vyx::IHelpService> m_previousHelp;
    // Any box a test does not expect fails it.
    ScriptedMessageBoxes m_boxes;
};

// SetUpInstallation is not called, so the profile has no folders. Start-up must give up after the
// one message and leave neither a frame nor a title window behind.
TEST_F(RunevalTest, EmptyProfileEndsStartUpWithTheInstallationMessage) {
    // The desktop is already 800 by 600, so no question about switching the display comes before
    // the installation message.
    InstalledDisplayModes modes({{800, 600, 8, true}});
    ScriptedMessageBoxes boxes;
    boxes.Expect("The Runeval has not been properly installed on this computer.\n\n"
                 "Please run the Runeval installation program again.");
    EXPECT_FALSE(m_app->InitInstance());
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(CTitleWnd::Current(), nullptr);
}

TEST_F(RunevalTest, AutomationStartMakesNoWindowAndEndsAtOnce) {
    // One option with a slash and a capital, one with a dash in lower case: both forms have to be
    // recognised.
    for (const char* option : {"/Automation", "-embedding"}) {
        // A new application for each option, so the second start does not inherit anything from
        // the first.
        CRunevalApp app;
        // The option is given both as a split argument and as the raw command line, so the two
        // agree whichever the program reads.
        app.m_args = {option};
        app.m_lpCmdLine = option;
        ScriptedMessageBoxes boxes; // the folders are not even looked at
        InstalledDisplayModes modes({{800, 600, 8, true}});
        EXPECT_TRUE(app.InitInstance());
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
        EXPECT_EQ(CTitleWnd::Current(), nullptr);
        EXPECT_EQ(app.Run(), 0); // returns without entering the message loop
    }
}

// The switch succeeds and start-up then fails for lack of an installation. The display must still
// be put back, so the duty to restore it cannot depend on InitInstance returning true.
TEST_F(RunevalTest, DisplaySwitchedAtStartUpIsSwitchedBackAtExit) {
    vyx::SetDesktopSize(640, 480);
    InstalledDisplayModes modes({{640, 480, 8, true}, {800, 600, 8, true}});
    ScriptedMessageBoxes boxes;
    // The boxes are expected in this order: the question about the resolution first, the
    // installation message after it.
    boxes.ExpectContaining("Is it OK to switch to this resolution?", IDYES)
        .ExpectContaining("has not been properly installed");
    // False because of the empty profile, not because of the display. The next check shows the
    // switch was still remembered.
    EXPECT_FALSE(m_app->InitInstance());
    EXPECT_TRUE(m_app->m_displaySwitched);
    // Called by hand, since no message loop runs here that would end with it.
    m_app->ExitInstance();
    // Exactly one reset: none would leave the user's display changed, and two would mean the flag
    // was not respected.
    EXPECT_EQ(modes.fake->resets, 1);
}

// Answering No brings a second box about the unsupported resolution, but start-up goes on and
// reaches the installation check. As nothing was switched, ExitInstance must not touch the
// display.
TEST_F(RunevalTest, RefusedSwitchLeavesTheDisplayAloneAtExit) {
    vyx::SetDesktopSize(640, 480);
    InstalledDisplayModes modes({{800, 600, 8, true}});
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("Is it OK to switch to this resolution?", IDNO)
        .ExpectContaining("running under an unsupported display resolution")
        .ExpectContaining("has not been properly installed");
    EXPECT_FALSE(m_app->InitInstance());
    m_app->ExitInstance();
    EXPECT_EQ(modes.fake->resets, 0);
}

TEST_F(RunevalTest, StartUpOpensFrameMainScreenAndTitle) {
    SetUpInstallation();
    InstalledDisplayModes modes({{800, 600, 8, true}});
    // Put in place before InitInstance, so the title's ten seconds run on this clock and the test
    // need not wait for them.
    vyx::test::FakeTimers timers;
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(m_app->InitInstance());
    EXPECT_EQ(m_app->m_strInstall, Install()); // the trailing backslash is gone
    EXPECT_EQ(m_app->m_strCDROM, Cd());
    LOGFONT font;
    m_app->m_fixedFont.GetLogFont(&font);
    EXPECT_STREQ(font.lfFaceName, "Courier New");
    // A negative height asks for the height of the characters themselves, without the internal
    // leading that a positive height includes.
    EXPECT_EQ(font.lfHeight, -10);
    // FF_MODERN (0x30) together with FIXED_PITCH (0x01).
    EXPECT_EQ(font.lfPitchAndFamily, 0x31);

    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CVYXP1View*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    // The title window comes first; the main screen is built behind it once
    // it has been painted.
    ASSERT_NE(CTitleWnd::Current(), nullptr);
    // Before the first messages are handled only the title shows. The view object already exists,
    // but the frame is hidden and the gems have no windows.
    EXPECT_FALSE(frame->IsWindowVisible());
    EXPECT_EQ(view->GetGem(0)->GetSafeHwnd(), nullptr);
    // Here the title gets painted and the main screen is built behind it; the checks that follow
    // depend on this step.
    vyx::PumpMessages();
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_NE(view->GetBackground(), nullptr);
    EXPECT_NE(view->GetPalette(), nullptr);
    EXPECT_EQ(frame->GetSafeHwnd()->windowTitle(), "Thalondar - Runeval");

    // The view is the picture's size, and the frame holds it at the origin.
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(kScrollWidth, kScrollHeight));
    EXPECT_EQ(WindowRect(frame).TopLeft(), CPoint(0, 0));
    // Neither a sizing border nor a maximize box: the frame keeps the size that fits the picture.
    EXPECT_FALSE(frame->GetStyle() & WS_THICKFRAME);
    EXPECT_FALSE(frame->GetStyle() & WS_MAXIMIZEBOX);

    // Twenty gems and the exit button at their places and sizes.
    for (int i = 0; i < CVYXP1View::kGemCount; ++i) {
        CWnd* gem = view->GetGem(i);
        CRect rect = WindowRect(gem);
        // From screen to view coordinates, the ones the layout table uses.
        view->ScreenToClient(&rect);
        // A gem's window is 27 pixels on each side. The face drawn in it is smaller;
        // TheGemsAreRoundOnTheScroll looks at its corners at offsets 0 and 23.
        EXPECT_EQ(rect, CRect(mainscreen::kGems[i].x, mainscreen::kGems[i].y,
                              mainscreen::kGems[i].x + 27, mainscreen::kGems[i].y + 27));
        // The control's id is the command itself, so a click sends the same command as the
        // matching Alt key.
        EXPECT_EQ(gem->GetDlgCtrlID(), static_cast<int>(mainscreen::kGems[i].command));
        EXPECT_TRUE(gem->IsWindowVisible());
    }
    CRect exit = WindowRect(view->GetExitButton());
    view->ScreenToClient(&exit);
    // 138 by 26 pixels, so the button ends at 452 on the right and 510 at the bottom, well inside
    // the 780 by 552 picture.
    EXPECT_EQ(exit, CRect(314, 484, 314 + 138, 484 + 26));

    EXPECT_EQ(QApplication::overrideCursor(), nullptr); // start-up has finished

    // The template's controls lend their ids but never show.
    ASSERT_NE(view->GetDlgItem(IDC_TREASURE_BUNDLES), nullptr);
    EXPECT_FALSE(view->GetDlgItem(IDC_TREASURE_BUNDLES)->IsWindowVisible());
    EXPECT_FALSE(view->GetDlgItem(IDC_ADVENTURE_GENERATOR)->IsWindowEnabled());

    // The title covers the desktop until its ten seconds are up.
    CWnd* title = CTitleWnd::Current();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(WindowRect(title), CRect(0, 0, 800, 600));
    // One millisecond short of the ten seconds the title must still be there; the single
    // millisecond after it closes the window. Together the two steps fix the limit exactly.
    timers.Advance(9999);
    EXPECT_NE(CTitleWnd::Current(), nullptr);
    timers.Advance(1);
    EXPECT_EQ(CTitleWnd::Current(), nullptr);
}

TEST_F(RunevalTest, FrameIsCentredOnAWideDesktop) {
    SetUpInstallation();
    // Replaces the 800 by 600 set in SetUp, and has to come before InitInstance, which places the
    // frame.
    vyx::SetDesktopSize(1024, 768);
    InstalledDisplayModes modes({{1024, 768, 8, true}});
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(m_app->InitInstance());
    vyx::PumpMessages();
    EXPECT_EQ(WindowRect(AfxGetMainWnd()).TopLeft(),
              CPoint((1024 - kScrollWidth) / 2, (768 - kScrollHeight) / 2));
}

// Tests the placing on its own, without windows. At 801 pixels the frame is centred: (801 - 780) /
// 2 = 10 with the half dropped, and (600 - 552) / 2 = 24. At 800 it stays at the origin although
// there is room, and at 640 by 480 it does so too, where centring would give (-70, -36).
TEST_F(RunevalTest, FramePositionRule) {
    const CSize picture(kScrollWidth, kScrollHeight);
    EXPECT_EQ(MainFramePosition(CRect(0, 0, 800, 600), picture), CPoint(0, 0));
    EXPECT_EQ(MainFramePosition(CRect(0, 0, 640, 480), picture), CPoint(0, 0));
    EXPECT_EQ(MainFramePosition(CRect(0, 0, 801, 600), picture), CPoint(10, 24));
    EXPECT_EQ(MainFramePosition(CRect(0, 0, 1280, 1024), picture), CPoint(250, 236));
}

TEST_F(RunevalTest, MissingScrollPictureGivesOneMessageAndNoCrash) {
    SetUpInstallation(false);
    InstalledDisplayModes modes({{800, 600, 8, true}});
    ScriptedMessageBoxes boxes;
    // Expected once, so a second message from a later paint or palette request would fail the
    // test.
    boxes.Expect("Unable to load background image bitmap file: Scroll.bmp");
    ASSERT_TRUE(m_app->InitInstance());
    vyx::PumpMessages(); // the main screen is built without its picture
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsWindowVisible());
    auto* view = dynamic_cast<CVYXP1View*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    // Picture and palette are missing together, so the code that paints and answers palette
    // messages has to cope with both being null.
    EXPECT_EQ(view->GetBackground(), nullptr);
    EXPECT_EQ(view->GetPalette(), nullptr);
    // Forces a paint with no background to draw.
    view->RedrawWindow();
    // The palette request is still answered with TRUE although there is no palette to realise.
    EXPECT_TRUE(view->OnQueryNewPalette());
    EXPECT_FALSE(vyx::test::Grab(view).isNull());
}

TEST_F(RunevalTest, MissingTitlePictureIsReportedAndTheWindowStillShows) {
    SetUpInstallation();
    // Removed after the installation is written, so the scroll picture remains and the title's is
    // the only one to be reported.
    std::filesystem::remove(m_root / "cd" / "Bitmaps" / "Title.bmp");
    InstalledDisplayModes modes({{800, 600, 8, true}});
    ScriptedMessageBoxes boxes;
    boxes.Expect("Unable to load bitmap file: Title.bmp");
    ASSERT_TRUE(m_app->InitInstance());
    ASSERT_NE(CTitleWnd::Current(), nullptr);
    // Paints the title without its picture. The one box expected above is all this test allows.
    CTitleWnd::Current()->RedrawWindow();
}

TEST_F(RunevalTest, TitleWindowSwallowsTheFirstKeyAndClick) {
    RecordingView* view = StartMainScreen(true);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(CTitleWnd::Current(), nullptr);

    // The key goes to the view, not to the title, and must still be caught. It closes the title
    // and is used up by that, so no tool runs; the same key pressed again gets through.
    vyx::test::PressKey(view, 'G', true);
    EXPECT_EQ(CTitleWnd::Current(), nullptr);
    EXPECT_TRUE(view->tools.empty());
    vyx::test::PressKey(view, 'G', true);
    EXPECT_EQ(view->tools, std::vector<UINT>{IDC_GENERATE_NEW_CHARACTER});
}

TEST_F(RunevalTest, ClickWhileTitleShowsDoesNotReachTheButtonUnderneath) {
    RecordingView* view = StartMainScreen(true);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(CTitleWnd::Current(), nullptr);
    // Aimed at the gem beneath the title. The click may only close the title; the second one, with
    // the title gone, runs the gem's command.
    vyx::test::Click(view->GetGem(0));
    vyx::PumpMessages();
    EXPECT_EQ(CTitleWnd::Current(), nullptr);
    EXPECT_TRUE(view->tools.empty());
    vyx::test::Click(view->GetGem(0));
    vyx::PumpMessages();
    EXPECT_EQ(view->tools, std::vector<UINT>{IDC_GENERATE_NEW_CHARACTER});
}

TEST_F(RunevalTest, AKeyBeforeTheTitleIsPaintedStillLeavesTheMainScreenBuilt) {
    SetUpInstallation();
    CTitleWnd::EnableTitle(TRUE);
    // StartMainScreen would handle messages and so paint the title. Opening the screen directly
    // keeps it unpainted when the key arrives.
    RecordingView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(CTitleWnd::Current(), nullptr);
    vyx::test::PressKey(view, 'G', true);
    EXPECT_EQ(CTitleWnd::Current(), nullptr);
    // Painting the title is what normally starts the building of the main screen. The title is
    // gone by now, so the work has to be done without that paint, or the program would be left
    // with a hidden frame and a waiting cursor.
    vyx::PumpMessages();
    EXPECT_TRUE(AfxGetMainWnd()->IsWindowVisible());
    EXPECT_TRUE(view->GetGem(0)->IsWindowVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr); // start-up has finished
    EXPECT_TRUE(view->tools.empty());
}

TEST_F(RunevalTest, ClickOnTheTitlePictureHidesIt) {
    RecordingView* view = StartMainScreen(true);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(CTitleWnd::Current(), nullptr);
    // Here the title window itself is clicked, unlike the test that clicks a gem beneath it.
    vyx::test::Click(CTitleWnd::Current(), CPoint(10, 10));
    vyx::PumpMessages();
    EXPECT_EQ(CTitleWnd::Current(), nullptr);
    EXPECT_TRUE(view->tools.empty());
}

TEST_F(RunevalTest, ScreenSizeChangeReachesTheMainScreen) {
    vyx::SetDesktopSize(1024, 768);
    RecordingView* view = StartMainScreen();
    ASSERT_NE(view, nullptr);
    m_boxes.ExpectContaining("now running under an unsupported display resolution");
    // Goes through the broadcast to the program's windows, where the narrow display test sends the
    // message straight to the view. The frame starts centred at (122, 108) and must end at the
    // origin.
    vyx::BroadcastDisplayChange(8, 640, 480);
    EXPECT_EQ(WindowRect(AfxGetMainWnd()).TopLeft(), CPoint(0, 0));
}

TEST_F(RunevalTest, AltKeysRunTheirCommandsUnlessTheMainScreenNarrates) {
    RecordingView* view = StartMainScreen();
    ASSERT_NE(view, nullptr);

    vyx::test::PressKey(view, 'G', true);
    vyx::test::PressKey(view, 'A', true); // treasure bundles have no key
    vyx::test::PressKey(view, 'B', true);
    // The focus often rests on a gem after a click, so a key sent to the gem has to reach the
    // view's commands as well.
    vyx::test::PressKey(view->GetGem(0), 'O', true); // a clicked gem holds the focus
    // Three commands for four keys: Alt+A left nothing behind.
    EXPECT_EQ(view->tools, (std::vector<UINT>{IDC_GENERATE_NEW_CHARACTER, IDC_TABLE_ROLLS,
                                              IDC_MONSTER_GENERATOR}));

    view->tools.clear();
    // Set directly instead of playing a script, which keeps sound and timing out of this test.
    view->Narration().Narration().Player().m_bNarrating = TRUE;
    vyx::test::PressKey(view, 'G', true);
    vyx::test::PressKey(view, 'V', true); // the movie runs while the narrator speaks
    // While the narrator speaks the exit command is refused as well; the main window must still
    // exist afterwards.
    view->SendMessage(WM_COMMAND, IDC_EXIT_BUTTON, 0);
    vyx::PumpMessages();
    EXPECT_EQ(view->tools, std::vector<UINT>{IDC_VIEW_MOVIE});
    EXPECT_NE(AfxGetMainWnd(), nullptr);
    // Cleared again so that TearDown does not close a main screen that believes it is narrating.
    view->Narration().Narration().Player().m_bNarrating = FALSE;
}

TEST_F(RunevalTest, RightClickOnATopicOpensItsHelpPopUp) {
    RecordingView* view = StartMainScreen();
    ASSERT_NE(view, nullptr);
    // The view's focus on activation comes before any click; under load it may take more
    // than one round of events.
    for (int round = 0; round < 50 && !view->GetSafeHwnd()->hasFocus(); ++round)
        vyx::PumpMessages();

    // Inside the region from (60, 174) to (290, 210), which carries topic 1330.
    vyx::test::RightClick(view, CPoint(180, 192)); // the words "Generate New Character"
    vyx::test::RightClick(view->GetGem(0));        // the gem passes it on
    vyx::PumpMessages();
    ASSERT_EQ(m_help->requests.size(), 2u);
    for (const vyx::HelpRequest& request : m_help->requests) {
        EXPECT_EQ(request.command, HELP_CONTEXTPOPUP);
        EXPECT_EQ(request.data, 1330u);
        EXPECT_EQ(request.file, vyx::ProgramHelpFilePath());
    }
    // After the two pop-ups the count stands at 2, and each of the two palette queries that follow
    // uses up one, so 0 is left and later queries repaint as usual.
    EXPECT_EQ(view->m_nHelpRepaintSkip, 2);
    // The pop-up's palette realisations do not repaint the whole screen.
    view->OnQueryNewPalette();
    view->OnQueryNewPalette();
    EXPECT_EQ(view->m_nHelpRepaintSkip, 0);

    vyx::test::PressKey(view, VK_F1); // the program's help, at the main window's topic
    ASSERT_EQ(m_help->requests.size(), 3u);
    EXPECT_EQ(m_help->requests[2].command, HELP_CONTEXT);
    // The usual numbering of help topics for resources: the base for resources plus the frame's
    // resource id.
    EXPECT_EQ(m_help->requests[2].data, HID_BASE_RESOURCE + IDR_MAINFRAME);
    // Takes off the F1 request so that the size is 2 again. The last click must leave it there,
    // which shows that a point outside the regions asks for nothing.
    m_help->requests.pop_back();

    vyx::test::RightClick(view, CPoint(20, 20)); // outside every region
    vyx::PumpMessages();
    EXPECT_EQ(m_help->requests.size(), 2u);
    EXPECT_TRUE(view->tools.empty());
}

TEST_F(RunevalTest, RightClickShowsTheTopicFromTheProgramsOwnHelpFile) {
    // The program's help file, where the program looks for it.
    std::filesystem::copy_file(std::string(vyx::testing::SourceFolder()) +
                                   "/data/shell/Runeval.hlp",
                               vyx::NativePath(vyx::ProgramHelpFilePath()),
                               std::filesystem::copy_options::overwrite_existing);
    // Drops the recorder for this test only; TearDown puts the earlier service back.
    vyx::SetHelp(nullptr); // the real engine
    RecordingView* view = StartMainScreen();
    ASSERT_NE(view, nullptr);
    vyx::test::RightClick(view, CPoint(180, 192));
    // Asserted because the checks and the snapshot below use the pop-up and cannot go on without
    // it.
    ASSERT_NE(vyx::HelpPopupWidget(), nullptr);
    EXPECT_EQ(vyx::HelpPopupContext(), 1330);
    EXPECT_TRUE(vyx::HelpPopupText().startsWith("Generate New Character"));
    // A picture of the pop-up for a person to look at.
    const std::filesystem::path pictures =
        std::filesystem::path(vyx::testing::BuildFolder()) / "snaps" / "shell";
    std::filesystem::create_directories(pictures);
    vyx::HelpPopupWidget()->grab().save(
        ToolkitFileName(vyx::ProgramPath(pictures / "help-popup-1330.png")), "PNG");
    // The pop-up belongs to the help engine and not to the main window, so it is closed here and
    // not left to TearDown.
    vyx::CloseHelpWindows();
}

TEST_F(RunevalTest, ExitButtonEndsTheProgram) {
    RecordingView* view = StartMainScreen();
    ASSERT_NE(view, nullptr);
    // A real click on the button, followed by the messages it posts. With no narrator speaking the
    // command closes the main window, the opposite of the refusal in the Alt key test.
    vyx::test::Click(view->GetExitButton());
    vyx::PumpMessages();
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(RunevalTest, NarrowDisplayChangeWarnsOnceAndMovesTheFrameToTheOrigin) {
    vyx::SetDesktopSize(1024, 768);
    RecordingView* view = StartMainScreen();
    ASSERT_NE(view, nullptr);
    CWnd* frame = AfxGetMainWnd();
    EXPECT_NE(WindowRect(frame).TopLeft(), CPoint(0, 0));

    m_boxes.ExpectContaining(
        "This program is now running under an unsupported display resolution.");
    // The new size travels in the message, width in the low word and height in the high word. The
    // desktop itself still reports 1024 by 768 at this point.
    view->SendMessage(WM_DISPLAYCHANGE, 8, MAKELPARAM(640, 480));
    EXPECT_EQ(m_boxes.History().size(), 1u);
    EXPECT_EQ(WindowRect(frame).TopLeft(), CPoint(0, 0));

    // The desktop has the new size when the message comes.
    vyx::SetDesktopSize(1280, 1024);
    view->SendMessage(WM_DISPLAYCHANGE, 8, MAKELPARAM(1280, 1024));
    // Centred again: (1280 - 780) / 2 = 250 and (1024 - 552) / 2 = 236. No further box is
    // expected, so growing the display must bring no warning.
    EXPECT_EQ(WindowRect(frame).TopLeft(), CPoint(250, 236));
}

TEST_F(RunevalTest, SystemMenuItemsAndThePrintPreviewSwitch) {
    ASSERT_NE(StartMainScreen(), nullptr);
    CWnd* frame = AfxGetMainWnd();
    CMenu* menu = frame->GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);

    std::vector<UINT> ids;
    for (const CMenu::Item& item : menu->Items())
        ids.push_back(item.id);
    const std::vector<UINT> ours = {
        IDM_ABOUTBOX,     IDM_CREDITS,       0, IDM_PLAY_INTRO_WIZARD, 0,
        IDM_SHEET_COLORS, IDM_PRINT_PREVIEW, 0};
    auto close = std::find(ids.begin(), ids.end(), SC_CLOSE);
    ASSERT_NE(close, ids.end());
    // Makes sure there are eight items before Close; without it the iterator below could step back
    // past the start of the list.
    ASSERT_GE(close - ids.begin(), 8);
    // Zero is the id of a separator, so the comparison covers the dividing lines as well as the
    // order of the items.
    EXPECT_EQ(std::vector<UINT>(close - 8, close), ours);

    // Missing from the profile: print preview, checked.
    EXPECT_TRUE(menu->GetMenuState(IDM_PRINT_PREVIEW, MF_BYCOMMAND) & MF_CHECKED);
    // The profile entry is the reverse of the check mark: unchecking the item writes "1" to
    // DisablePrintPreview, and checking it again writes "0" instead of removing the entry.
    frame->SendMessage(WM_SYSCOMMAND, IDM_PRINT_PREVIEW, 0);
    EXPECT_FALSE(menu->GetMenuState(IDM_PRINT_PREVIEW, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(CProfile("Runeval").GetProfileString("Flags", "DisablePrintPreview"), "1");
    frame->SendMessage(WM_SYSCOMMAND, IDM_PRINT_PREVIEW, 0);
    EXPECT_EQ(CProfile("Runeval").GetProfileString("Flags", "DisablePrintPreview"), "0");

    // The sheet colours: "&Default Colors" and OK write the defaults.
    {
        // The dialog runs inside SendMessage and returns only when it is closed, so the script
        // that answers it has to be set up beforehand.
        vyx::test::ModalScript modal;
        modal.Expect(CSheetColorsDlg::IDD, [](CDialog& d) {
            vyx::test::ClickButton(&d, CSheetColorsDlg::IDC_DEFAULT_COLORS);
            vyx::test::ClickButton(&d, IDOK);
        });
        frame->SendMessage(WM_SYSCOMMAND, IDM_SHEET_COLORS, 0);
        // The fallback of 0 differs from the default colour value 6, so a missing entry cannot
        // pass for a written one.
        EXPECT_EQ(CProfile("Runeval").GetProfileInt("Flags", "ColorValue", 0), 6);
    }
    // About and Credits (this installation has no credits pictures).
    {
        vyx::test::ModalScript modal;
        modal.Expect(100, [](CDialog& d) { d.EndDialog(IDOK); });
        modal.Expect(696, [](CDialog& d) { d.EndDialog(IDOK); });
        m_boxes.Expect("Unable to load background image bitmap file: Credits1.bmp");
        frame->SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        frame->SendMessage(WM_SYSCOMMAND, IDM_CREDITS, 0);
        // None left over: both dialogs really opened.
        EXPECT_EQ(modal.Pending(), 0u);
    }
}

TEST_F(RunevalTest, PrintCharacterFilePrintsOrPreviewsBySwitch) {
    RecordingView* view = StartMainScreen();
    ASSERT_NE(view, nullptr);
    const CString tamsin =
        vyx::testing::ProgramBuildFolder() + "/sample/CD/Samples/Tamsin Orrow.chr";
    ScriptedPrintDialogs printers;
    vyx::test::ModalScript modal;

    // "1": the print dialog, then the sheet.
    CProfile("Runeval").WriteProfileString("Flags", "DisablePrintPreview", "1");
    // Sets the answer to the print dialog before printing starts, since the call below does not
    // return until that dialog has been dealt with.
    printers.PrintAll();
    view->PrintCharacterFile(tamsin);
    ASSERT_EQ(printers.Devices().size(), 1u);
    EXPECT_GE(printers.LastDevice()->GetPagesStarted(), 3u);
    // Printing loads the file into the view's own character record, replacing what was there.
    EXPECT_EQ(view->GetCharRecord().GetName(), "Tamsin Orrow");

    // Anything else: the print preview.
    CProfile("Runeval").WriteProfileString("Flags", "DisablePrintPreview", "yes");
    bool previewed = false;
    modal.Expect(CPrintPreviewDlg::kTemplateId, [&](CDialog& d) {
        previewed = true;
        d.EndDialog(IDCANCEL);
    });
    view->PrintCharacterFile(tamsin);
    // The value "yes" is neither "0" nor "1" and still leads to the preview; only "1" selects
    // direct printing.
    EXPECT_TRUE(previewed);

    // A file that cannot be read: the document's one message, nothing printed.
    m_boxes.ExpectContaining("");
    view->PrintCharacterFile(
        vyx::ProgramPath(std::filesystem::temp_directory_path() / "no-such-character.chr"));
    // Still the one device from the first print: neither the cancelled preview nor the unreadable
    // file opened another.
    EXPECT_EQ(printers.Devices().size(), 1u);
}

TEST_F(RunevalTest, ThiefSkillAdjustments) {
    RecordingView* view = StartMainScreen();
    ASSERT_NE(view, nullptr);
    // Starting high keeps every result above zero, so the full sum of the adjustments can be seen.
    std::fill(std::begin(view->Sheet().m_thiefSkills), std::end(view->Sheet().m_thiefSkills), 100);
    view->RemoveNoArmorBonus();
    view->ApplyElvenChainPenalty();
    view->ApplyLeatherPenalty();
    view->ApplyMailPenalty();
    // The four adjustments add up. From 100 the totals taken off are 80, 25, 25, 55, 50, 20, 85
    // and 0, so the last skill is left untouched by all of them.
    const int expected[8] = {20, 75, 75, 45, 50, 80, 15, 100};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(view->Sheet().m_thiefSkills[i], expected[i]) << i;
}

} // namespace

namespace {

// A part of a window as it was last painted (the pixels the screen shows,
// without painting again).
QImage Painted(CWnd* wnd, const CRect& client) {
    // Lets outstanding paints reach the screen first, or the picture could show an older state.
    vyx::PumpMessages();
    QWidget* top = wnd->GetSafeHwnd()->window();
    const QImage window = QGuiApplication::primaryScreen()->grabWindow(top->winId()).toImage();
    // The grab covers the whole top-level window, so the view's coordinates have to be moved by
    // the view's place within it.
    const QPoint origin = wnd->GetSafeHwnd()->mapTo(top, QPoint(client.left, client.top));
    return window.copy(origin.x(), origin.y(), client.Width(), client.Height());
}

TEST_F(RunevalTest, TheNarratorMovesWhereItStandsOnTheMainScreen) {
    const CString sampleCd = vyx::testing::ProgramBuildFolder() + "/sample/CD";
    // The narrator's frames come from the sample data, which a build may not have; then the test
    // is skipped and not failed.
    if (!vyx::FolderExists(sampleCd + "/Wizard"))
        GTEST_SKIP() << "the sample data is not built";
    ProgramNarratorFrames().LoadNarratorFrames(sampleCd + "/Wizard/");
    SetUpInstallation();
    // The script is saved into this folder, which SetUpInstallation does not make.
    std::filesystem::create_directories(m_root / "cd" / "Wizard");
    CArrayOfArrays script;
    script.AddEntry();
    script.AddStep(0, 13, 145, 100); // talking, where the introduction stands
    ASSERT_TRUE(script.OnSaveDocument(vyx::ProgramPath(m_root / "cd" / "Wizard" / "Intro.Spt")));
    // Must follow SetUpInstallation, which writes "1". With "0" the introduction starts as on a
    // first run.
    CProfile("Runeval").WriteProfileString("Flags", "WizardRan", "0");

    auto sounds = std::make_shared<vyx::SilentSoundService>();
    auto previousSounds = vyx::SetSounds(sounds);
    vyx::test::FakeTimers timers;
    CTitleWnd::EnableTitle(FALSE);
    RecordingView* view = OpenMainScreen();
    ASSERT_NE(view, nullptr);
    CNarrationPlayer& player = view->Narration().Narration().Player();
    long long now = 0;
    // Splits the milliseconds in now into seconds and a rest, so 402 becomes {0, 402}. The player
    // keeps reading the local variable, so its narration has to stop before the test ends. The
    // clock is set before the messages that start the introduction.
    player.SetClock([&now] { return NarrationTime{now / 1000, static_cast<int>(now % 1000)}; });
    vyx::PumpMessages(); // the first run's introduction starts
    ASSERT_TRUE(player.m_bNarrating);

    CRect client;
    view->GetClientRect(&client);
    // The step's 145 is the figure's left edge and its 100 the distance from the bottom of the
    // view. With a figure of 75 by 100 that gives left 145, top 352, right 220 and bottom 452.
    const CRect figure(145, kScrollHeight - 100 - 100, 145 + 75, kScrollHeight - 100);
    QImage before;
    for (int tick = 0; tick < 6; ++tick) {
        // The player's clock and the timers are moved separately: one tells it how much time has
        // passed, the other makes it act. Moving only one would leave the figure still.
        now += 67;
        timers.Advance(33);
        // What a tick repaints lies on the screen, around the figure.
        CRect inside;
        inside.IntersectRect(player.m_rcFigure, client);
        // The intersection equals the figure only when the figure lies wholly inside the view.
        EXPECT_EQ(inside, player.m_rcFigure) << "tick " << tick;
        EXPECT_EQ(player.m_rcFigure, figure);
        const QImage shown = Painted(view, figure);
        if (!before.isNull()) {
            // Takes the pixels already on the screen, so a frame that advanced without being
            // repainted counts as unchanged and fails.
            EXPECT_NE(shown, before)
                << "the figure changed between ticks " << tick - 1 << " and " << tick;
        }
        before = shown;
    }
    player.StopNarration();
    vyx::SetSounds(previousSounds);
}

TEST_F(RunevalTest, TheTitleStaysAboveTheMainFrameWhileItShows) {
    RecordingView* view = StartMainScreen(true);
    ASSERT_NE(view, nullptr);
    CWnd* title = CTitleWnd::Current();
    ASSERT_NE(title, nullptr);
    const std::vector<CWnd*> order = vyx::TopLevelStackingOrder();
    const auto titleAt = std::find(order.begin(), order.end(), title);
    const auto frameAt = std::find(order.begin(), order.end(), AfxGetMainWnd());
    ASSERT_NE(titleAt, order.end());
    ASSERT_NE(frameAt, order.end());
    // The list runs from the bottom up, so the window found later stands higher. The frame is
    // already visible by now, and showing it must not have raised it over the title.
    EXPECT_GT(titleAt, frameAt);
}

TEST_F(RunevalTest, TheGemsAreRoundOnTheScroll) {
    RecordingView* view = StartMainScreen();
    ASSERT_NE(view, nullptr);
    const QImage screen = vyx::test::Grab(view);
    // A spot with no gem on it, used as the reference for the scroll's colour.
    const QColor scroll = screen.pixelColor(10, 10);
    for (int i = 0; i < CVYXP1View::kGemCount; ++i) {
        const auto& gem = mainscreen::kGems[i];
        // The face's four corners show the scroll; its middle is the gem.
        for (auto [dx, dy] : {std::pair{0, 0}, {23, 0}, {0, 23}, {23, 23}})
            EXPECT_EQ(screen.pixelColor(gem.x + dx, gem.y + dy), scroll) << i;
        // Without this check a gem that was not drawn at all would pass, as its corners would show
        // the scroll too.
        EXPECT_NE(screen.pixelColor(gem.x + 12, gem.y + 12), scroll) << i;
    }
}

TEST_F(RunevalTest, TheCaptionsIconOpensTheProgramsMenuAndItsItemsWork) {
    RecordingView* view = StartMainScreen();
    ASSERT_NE(view, nullptr);
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    ASSERT_NE(frame->CaptionBar(), nullptr);

    // Takes the place of the real pop-up menu: it notes what would be shown and at once returns a
    // choice, so nothing waits for a user.
    struct PickPlayIntro : vyx::IMenuTracker {
        UINT Track(const CMenu& menu, QWidget*, QPoint) override {
            for (const CMenu::Item& item : menu.Items())
                texts.push_back(item.flags & MF_SEPARATOR ? CString("-") : item.text);
            // Read while the menu is being tracked, since the check mark has to be right at the
            // moment the user sees it.
            checked = menu.GetMenuState(IDM_PRINT_PREVIEW, MF_BYCOMMAND) & MF_CHECKED;
            return IDM_PLAY_INTRO_WIZARD;
        }
        std::vector<CString> texts;
        UINT checked = 0;
    };
    auto menus = std::make_shared<PickPlayIntro>();
    auto previous = vyx::SetMenuTracker(menus);
    // The frame hands out a more general pointer; the cast gives access to IconRect, and the check
    // above has made sure it is not null.
    auto* bar = static_cast<vyx::detail::CaptionBar*>(frame->CaptionBar());
    const QPoint icon = bar->IconRect().center();
    QMouseEvent press(QEvent::MouseButtonPress, icon, bar->mapToGlobal(icon), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Delivered at once, so the menu has been tracked and its choice carried out on return, and
    // the earlier tracker can be put back on the next line.
    QApplication::sendEvent(bar, &press);
    vyx::SetMenuTracker(previous);

    EXPECT_EQ(menus->texts,
              (std::vector<CString>{"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "-",
                                    "&About Runeval...", "C&redits...", "-", "&Play Intro Wizard",
                                    "-", "Character Sheet Color Selection",
                                    "Print Preview Character Sheets", "-", "&Close\tAlt+F4"}));
    EXPECT_TRUE(menus->checked);
    // SetUpInstallation wrote "1", so the "0" shows that the chosen item's command really reached
    // the program.
    EXPECT_EQ(CProfile("Runeval").GetProfileString("Flags", "WizardRan"), "0");
}

TEST_F(RunevalTest, DiceRollsAndTableRollsOpenTheirWindowsWithoutAParent) {
    RecordingView* view = StartMainScreen();
    ASSERT_NE(view, nullptr);
    // The pictures for the two windows are not part of SetUpInstallation, so they are added to the
    // CD folder before the windows open.
    WritePicture(m_root / "cd" / "Bitmaps" / "DiRoll.BMP", 784, 552);
    WritePicture(m_root / "cd" / "Bitmaps" / "RollTabl.BMP", 792, 536);
    vyx::test::ModalScript script;
    for (UINT templateId : {253u, 254u})
        script.Expect(templateId, [templateId](CDialog& dialog) {
            // Checked inside the script, because the dialog exists only while it runs.
            EXPECT_EQ(dialog.m_pParentWnd, nullptr) << templateId;
            dialog.EndDialog(IDCANCEL);
        });
    // RunTool goes to the main screen's own handling; a click or key would only be noted by the
    // recording view.
    view->RunTool(IDC_DICE_ROLLS);
    view->RunTool(IDC_TABLE_ROLLS);
    EXPECT_EQ(script.Pending(), 0u);
    // Pending shows that both windows opened, and this that nothing else went wrong while they
    // were being answered.
    EXPECT_TRUE(script.Problems().empty());
}

} // namespace
