// The application object: the command line, and PreTranslateMessage seeing
// every key and mouse press of the program first.

#include "platform/core/message_box.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/app.h"
#include "platform/ui/modal_focus.h"

#include <gtest/gtest.h>

namespace {

// Checks command-line parsing, the message filter and the choice of a modal window's owner.
// RecordingApp notes each message its filter is given and can stop presses there, while
// ClickCounter counts the presses that still reach a window, so the two together show how far an
// input got. The tests that create windows call TestApp() first and destroy those windows while
// the application object still exists.
class RecordingApp : public CWinApp {
public:
    RecordingApp() : CWinApp("Runeval") {}
    BOOL PreTranslateMessage(MSG* msg) override {
        // Recorded before the swallow check, so a press that is stopped here still appears in
        // `seen`.
        seen.push_back(msg->message);
        // WM_SYSKEYDOWN is not in this condition, so a system key goes on to the base class even
        // while `swallow` is set.
        if (swallow && (msg->message == WM_LBUTTONDOWN || msg->message == WM_KEYDOWN))
            return TRUE;
        return CWinApp::PreTranslateMessage(msg);
    }
    std::vector<UINT> seen;
    bool swallow = false;
};

class ClickCounter : public CWnd {
public:
    void OnLButtonDown(UINT, CPoint) override { ++presses; }
    void OnKeyDown(UINT, UINT, UINT) override { ++keys; }
    int presses = 0;
    int keys = 0;
};

TEST(Application, CommandLineSwitchesAnywhereInAnyCase) {
    RecordingApp app;
    app.m_args = {"file.chr", "-EMBEDDING"};
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    EXPECT_FALSE(info.m_bShowSplash);
    EXPECT_TRUE(info.m_bRunEmbedded);
    EXPECT_EQ(info.m_strFileName, "file.chr");
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    // The case may differ, but the leading sign counts: the bare word on the next line is no
    // switch.
    EXPECT_TRUE(vyx::CommandLineHasSwitch("x /automation y", "Automation"));
    EXPECT_FALSE(vyx::CommandLineHasSwitch("Automation", "Automation"));
    // A fresh object, because the first already has its splash flag off and could not show that /p
    // leaves it on.
    CCommandLineInfo plain;
    app.m_args = {"/p"};
    app.ParseCommandLine(plain);
    EXPECT_TRUE(plain.m_bShowSplash);
    EXPECT_EQ(plain.m_nShellCommand, CCommandLineInfo::FilePrint);
    EXPECT_EQ(vyx::ProgramTitle(), "Runeval");
    EXPECT_EQ(AfxGetApp(), &app);
}

TEST(Application, PreTranslateMessageSeesInputFirstAndCanConsumeIt) {
    TestApp();
    RecordingApp app;
    ClickCounter window;
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, "input", WS_POPUP | WS_VISIBLE, 0, 0, 80, 80, nullptr, 0));
    vyx::test::Click(&window, CPoint(10, 10));
    EXPECT_EQ(window.presses, 1);
    EXPECT_NE(std::find(app.seen.begin(), app.seen.end(), WM_LBUTTONDOWN), app.seen.end());
    app.swallow = true;
    vyx::test::Click(&window, CPoint(10, 10));
    vyx::test::PressKey(&window, 'G', false);
    // Still 1 from the click before `swallow` was set: the second click ended in the filter.
    EXPECT_EQ(window.presses, 1);
    EXPECT_EQ(window.keys, 0);
    app.swallow = false;
    vyx::test::PressKey(&window, 'G', true);
    EXPECT_NE(std::find(app.seen.begin(), app.seen.end(), WM_SYSKEYDOWN), app.seen.end());
    window.DestroyWindow();
}

TEST(Application, AModalWindowsOwnerIsItsParentTheModalRunningOrTheMainWindowsFamily) {
    TestApp();
    CWinApp app("Runeval");
    CWnd main, owned, ownedByOwned, stranger, parent;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "main", style, 0, 0, 200, 200, nullptr, 0));
    ASSERT_TRUE(owned.CreateEx(0, nullptr, "owned", style, 10, 10, 80, 80, &main, 0));
    ASSERT_TRUE(ownedByOwned.CreateEx(0, nullptr, "inner", style, 20, 20, 60, 60, &owned, 0));
    ASSERT_TRUE(stranger.CreateEx(0, nullptr, "stranger", style, 30, 30, 60, 60, nullptr, 0));
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", style, 40, 40, 60, 60, nullptr, 0));
    app.m_pMainWnd = &main;
    struct Case {
        CWnd* active;
        CWnd* given;
        CWnd* owner;
    };
    // The first two rows have the same active window, so only the given parent can account for
    // their different owners.
    const Case cases[] = {
        {&owned, &parent, &parent},              // the given parent always
        {&owned, nullptr, &owned},               // a window the main window owns
        {&ownedByOwned, nullptr, &ownedByOwned}, // owned through another
        {&stranger, nullptr, &main},             // not of the family
        {&main, nullptr, &main},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active->GetWindowText().c_str());
        vyx::detail::ActivateAtOnce(c.active->GetSafeHwnd());
        // With no parent given the answer depends on the active window, so a failed activation
        // must stop the test here.
        ASSERT_EQ(CWnd::GetActiveWindow(), c.active);
        EXPECT_EQ(vyx::detail::ModalOwner(c.given), c.owner);
    }
    app.m_pMainWnd = nullptr;
    // Each owned window is destroyed before its owner: `ownedByOwned`, then `owned`, then `main`.
    for (CWnd* w : {&parent, &stranger, &ownedByOwned, &owned, &main})
        w->DestroyWindow();
}

} // namespace
