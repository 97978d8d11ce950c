// Where top-level windows land on a screen: a frame kept inside the screen
// with its caption, a dialog without a place of its own centred over its
// owner.

#include "platform/core/message_box.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/pump_messages.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/caption_room.h"
#include "platform/ui/dialog.h"
#include "platform/ui/screen_fit.h"
#include "platform/ui/window_manager_check.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace {

TEST(FrameInside, AFrameThatFitsStaysAndOneThatDoesNotMovesTheLeast) {
    const QRect area(0, 0, 800, 600);
    struct Case {
        QRect frame;
        QPoint expected;
    };
    const Case cases[] = {
        {QRect(5, 5, 300, 200), QPoint(5, 5)},       // fits: where the program put it
        {QRect(5, -20, 300, 200), QPoint(5, 0)},     // caption above the top
        {QRect(-8, 450, 300, 200), QPoint(0, 400)},  // past the left and bottom edges
        {QRect(600, 10, 300, 200), QPoint(500, 10)}, // past the right edge
        {QRect(-4, -26, 808, 630), QPoint(0, 0)},    // larger than the screen: caption inside
        {QRect(100, 100, 300, 700), QPoint(100, 0)}, // taller than the screen only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.x() << "," << c.frame.y());
        const QRect fitted = vyx::FrameInside(c.frame, area);
        EXPECT_EQ(fitted.topLeft(), c.expected);
        EXPECT_EQ(fitted.size(), c.frame.size());
    }
}

TEST(FrameInside, AResizableFrameLargerThanTheScreenIsMadeAsSmallAsTheScreen) {
    const QRect area(0, 0, 1024, 768);
    struct Case {
        QRect frame;
        QRect expected;
    };
    const Case cases[] = {
        {QRect(5, 5, 300, 200), QRect(5, 5, 300, 200)},      // fits: left alone
        {QRect(-1, 0, 1026, 728), QRect(0, 0, 1024, 728)},   // the desktop's width plus borders
        {QRect(10, -20, 500, 800), QRect(10, 0, 500, 768)},  // taller than the screen
        {QRect(-4, -26, 1100, 900), QRect(0, 0, 1024, 768)}, // larger both ways
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width() << "x" << c.frame.height());
        EXPECT_EQ(vyx::ResizableFrameInside(c.frame, area), c.expected);
    }
}

CRect FrameOf(CWnd& wnd) {
    CRect frame;
    wnd.GetWindowRect(&frame);
    return frame;
}

TEST(FrameInside, AShownWindowKeepsItsCaptionOnTheScreen) {
    TestApp();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    CWnd atCorner;
    ASSERT_TRUE(atCorner.CreateEx(0, nullptr, "Credits", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                                  200, 100, nullptr, 0));
    atCorner.ShowWindow(SW_SHOW);
    vyx::PumpMessages();
    EXPECT_GE(FrameOf(atCorner).top, screen.top());
    EXPECT_GE(FrameOf(atCorner).left, screen.left());

    // As large as the screen: the caption's corner is at the screen's corner.
    CWnd whole;
    ASSERT_TRUE(whole.CreateEx(0, nullptr, "Picture", WS_POPUP | WS_CAPTION, 0, 0, screen.width(),
                               screen.height(), nullptr, 0));
    whole.ShowWindow(SW_SHOW);
    vyx::PumpMessages();
    EXPECT_EQ(FrameOf(whole).TopLeft(), CPoint(screen.left(), screen.top()));

    // A window that fits stays where the program put it, also when the
    // program moves it later.
    CWnd placed;
    ASSERT_TRUE(placed.CreateEx(0, nullptr, "Placed", WS_POPUP | WS_CAPTION, 120, 90, 200, 100,
                                nullptr, 0));
    placed.ShowWindow(SW_SHOW);
    vyx::PumpMessages();
    EXPECT_EQ(FrameOf(placed).TopLeft(), CPoint(120, 90));
    placed.SetWindowPos(nullptr, 10, screen.bottom() - 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    vyx::PumpMessages();
    EXPECT_LE(FrameOf(placed).bottom, screen.bottom() + 1);
}

// Stands in for the display's answer to whether a window manager runs.
class WindowManagerAnswer {
public:
    explicit WindowManagerAnswer(bool runs)
        : m_replaced(vyx::SetWindowManagerCheck([runs](const QWidget*) { return runs; })) {}
    ~WindowManagerAnswer() { vyx::SetWindowManagerCheck(std::move(m_replaced)); }
    WindowManagerAnswer(const WindowManagerAnswer&) = delete;
    WindowManagerAnswer& operator=(const WindowManagerAnswer&) = delete;

private:
    vyx::WindowManagerCheck m_replaced;
};

TEST(FrameInside, OffXNoWindowManagerIsFound) {
    TestApp();
    QWidget window;
    window.show();
    EXPECT_FALSE(vyx::WindowManagerRuns(&window));
    EXPECT_FALSE(vyx::WindowManagerRuns(nullptr));
}

// A window manager frames a window only after it is mapped; a window on the
// whole screen has no frame here either, and stands for one not yet framed.
// The layer looks for the frame while a window manager runs, and stops once
// the frame is there; without one it fits the window as it stands, at once.
TEST(FrameInside, AWindowWaitsForItsFrameOnlyWhileAWindowManagerRuns) {
    TestApp();
    for (const bool runs : {false, true}) {
        SCOPED_TRACE(runs ? "a window manager runs" : "no window manager");
        const WindowManagerAnswer answer(runs);
        CWnd wnd;
        ASSERT_TRUE(
            wnd.CreateEx(0, nullptr, "Map", WS_OVERLAPPEDWINDOW, 120, 90, 300, 200, nullptr, 0));
        wnd.ShowWindow(SW_SHOW);
        vyx::PumpMessages();
        QWidget* window = wnd.GetSafeHwnd();
        window->showFullScreen();
        vyx::PumpMessages();
        ASSERT_EQ(window->frameGeometry(), window->geometry());

        vyx::detail::FitFrameWhenPlaced(window);
        EXPECT_EQ(vyx::detail::FittingFrame(window), runs);

        // The frame arrives: the next look finds it and the looking stops.
        window->showNormal();
        vyx::PumpMessages();
        ASSERT_NE(window->frameGeometry(), window->geometry());
        vyx::detail::KeepFrameOnScreen(window);
        EXPECT_FALSE(vyx::detail::FittingFrame(window));
    }
}

// The window manager places a maximised window: a move or resize from the
// program takes it out of that state under some managers (Cartolin's frame
// was once left at its restored size). The layer fits it once restored.
TEST(FrameInside, AMaximisedWindowIsLeftToTheWindowManagerAndFittedOnceRestored) {
    TestApp();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    CWnd wnd;
    ASSERT_TRUE(
        wnd.CreateEx(0, nullptr, "Map", WS_OVERLAPPEDWINDOW, 120, 90, 300, 200, nullptr, 0));
    wnd.ShowWindow(SW_SHOWMAXIMIZED);
    vyx::PumpMessages();
    QWidget* window = wnd.GetSafeHwnd();
    const QRect maximised = window->geometry();

    // The desktop the program sees is smaller than the maximised frame.
    vyx::SetDesktopSize(screen.width() / 2, screen.height() / 2);
    vyx::detail::FitFrameWhenPlaced(window);
    vyx::PumpMessages();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->geometry(), maximised);
    EXPECT_FALSE(vyx::detail::FittingFrame(window));

    window->showNormal();
    vyx::PumpMessages();
    const CRect frame = FrameOf(wnd);
    EXPECT_LE(frame.right, screen.width() / 2);
    EXPECT_LE(frame.bottom, screen.height() / 2);
    vyx::SetDesktopSize(0, 0);
}

CRect ClientOf(CWnd& wnd) {
    CRect client;
    wnd.GetClientRect(&client);
    return client;
}

// A window manager shortens a caption wider than the frame's title bar: a
// window with a caption is as wide as its caption needs, within the screen,
// and widens about its centre; one without a caption keeps its size.
TEST(CaptionRoom, AWindowIsAsWideAsItsCaptionNeeds) {
    TestApp();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const CString caption = "Character Sheet Color Selection";
    CWnd narrow;
    ASSERT_TRUE(narrow.CreateEx(0, nullptr, caption, WS_POPUP | WS_CAPTION | WS_SYSMENU, 200, 150,
                                150, 100, nullptr, 0));
    narrow.ShowWindow(SW_SHOW);
    vyx::PumpMessages();
    EXPECT_GE(FrameOf(narrow).Width(), vyx::detail::CaptionWidth(caption.c_str()));
    EXPECT_NEAR(FrameOf(narrow).CenterPoint().x, 275, 3);
    EXPECT_EQ(ClientOf(narrow).Height(), 100);

    // A caption set later widens the window too, never past the screen.
    CWnd renamed;
    ASSERT_TRUE(
        renamed.CreateEx(0, nullptr, "Map", WS_POPUP | WS_CAPTION, 0, 0, 150, 100, nullptr, 0));
    renamed.ShowWindow(SW_SHOW);
    vyx::PumpMessages();
    EXPECT_EQ(ClientOf(renamed).Width(), 150);
    renamed.SetWindowText(CString('W', 400));
    vyx::PumpMessages();
    EXPECT_EQ(FrameOf(renamed).Width(), screen.width());

    // A window shown maximised has the screen's width; restored, it is as
    // wide as its caption needs.
    CWnd maximised;
    ASSERT_TRUE(maximised.CreateEx(0, nullptr, caption, WS_OVERLAPPEDWINDOW, 200, 150, 150, 100,
                                   nullptr, 0));
    maximised.ShowWindow(SW_SHOWMAXIMIZED);
    vyx::PumpMessages();
    maximised.ShowWindow(SW_RESTORE);
    vyx::PumpMessages();
    EXPECT_GE(FrameOf(maximised).Width(), vyx::detail::CaptionWidth(caption.c_str()));
    EXPECT_LT(FrameOf(maximised).Width(), screen.width());

    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, nullptr, caption, WS_POPUP, 0, 0, 150, 100, nullptr, 0));
    plain.ShowWindow(SW_SHOW);
    vyx::PumpMessages();
    EXPECT_EQ(ClientOf(plain).Width(), 150);
}

constexpr UINT kUnplacedDialog = 9481;
constexpr UINT kSelfPlacedDialog = 9482;
// An empty template at (0, 0): the place the framework gives no position.
DialogTemplate AtOrigin(UINT id, const char* caption) {
    DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.cx = 120;
    t.cy = 60;
    return t;
}
const vyx::DialogTemplateRegistrar unplaced(AtOrigin(kUnplacedDialog, "Manage"));
const vyx::DialogTemplateRegistrar selfPlaced(AtOrigin(kSelfPlacedDialog, "About"));

class SelfPlacedDialog : public CDialog {
public:
    SelfPlacedDialog(CWnd* owner) : CDialog(kSelfPlacedDialog, owner) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetWindowPos(nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    }
};

TEST(DialogPlacement, AModalDialogWithoutAPlaceOfItsOwnIsCentredOverItsOwner) {
    TestApp();
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 80,
                               500, 400, nullptr, 0));
    vyx::PumpMessages();
    vyx::test::ModalScript script;
    CRect dialogFrame, selfPlacedFrame;
    script.Expect(kUnplacedDialog, [&](CDialog& dialog) {
        dialog.GetWindowRect(&dialogFrame);
        dialog.EndDialog(IDOK);
    });
    script.Expect(kSelfPlacedDialog, [&](CDialog& dialog) {
        dialog.GetWindowRect(&selfPlacedFrame);
        dialog.EndDialog(IDOK);
    });
    CDialog dialog(kUnplacedDialog, &owner);
    dialog.DoModal();
    SelfPlacedDialog about(&owner);
    about.DoModal();
    EXPECT_TRUE(script.Problems().empty());

    const CRect ownerFrame = FrameOf(owner);
    // (within the few pixels of a frame the window manager adds)
    EXPECT_NEAR(dialogFrame.CenterPoint().x, ownerFrame.CenterPoint().x, 3);
    EXPECT_NEAR(dialogFrame.CenterPoint().y, ownerFrame.CenterPoint().y, 3);
    EXPECT_EQ(selfPlacedFrame.TopLeft(), CPoint(30, 40)); // the place it chose
    owner.DestroyWindow();
}

} // namespace
