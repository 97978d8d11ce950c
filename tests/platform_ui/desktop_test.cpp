// What a desktop shows of the layer's windows: the stacking order of owned
// windows, the caption a frame draws itself with its system menu, the window
// that takes the keys, and the exit status of a program whose start failed.

#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/app.h"
#include "platform/ui/caption_bar.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/modal_focus.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/qt_services.h"
#include "platform/ui/system_menu.h"
#include "platform/ui/window_stacking.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

int StackPosition(CWnd* wnd) {
    const std::vector<CWnd*> order = vyx::TopLevelStackingOrder();
    const auto at = std::find(order.begin(), order.end(), wnd);
    return at == order.end() ? -1 : static_cast<int>(at - order.begin());
}

TEST(WindowStacking, AnOwnedWindowStaysAboveItsOwnerWhenTheOwnerIsRaised) {
    TestApp();
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, 0));
    // Shown while its owner is still hidden, as a title picture is.
    CWnd owned;
    ASSERT_TRUE(owned.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, &owner, 0));
    CWnd other;
    ASSERT_TRUE(
        other.CreateEx(0, nullptr, "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, 0));

    owner.SetWindowPos(&CWnd::wndTop, 10, 10, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    EXPECT_GT(StackPosition(&owned), StackPosition(&owner));
    EXPECT_GT(StackPosition(&owner), StackPosition(&other));

    owner.BringWindowToTop();
    EXPECT_GT(StackPosition(&owned), StackPosition(&owner));
    other.BringWindowToTop();
    EXPECT_GT(StackPosition(&other), StackPosition(&owned));
    // A window manager raises the owner it activates; the owned window follows.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(owner.GetSafeHwnd(), &activate);
    EXPECT_GT(StackPosition(&owner), StackPosition(&other));
    EXPECT_GT(StackPosition(&owned), StackPosition(&owner));
    owned.DestroyWindow();
    EXPECT_EQ(StackPosition(&owned), -1);
    other.DestroyWindow();
    owner.DestroyWindow();
}

// Menus shown by the layer, recorded; the script picks the command.
class ScriptedMenus : public vyx::IMenuTracker {
public:
    UINT Track(const CMenu& menu, QWidget*, QPoint) override {
        shown.push_back(menu.Items());
        return choice;
    }
    std::vector<std::vector<CMenu::Item>> shown;
    UINT choice = 0;
};

class CaptionedFrame : public CFrameWnd {
public:
    // Not made by a template: the test owns it.
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    CaptionedFrame() { UseDrawnCaption(); }
    void OnSysCommand(UINT id, LPARAM lParam) override {
        commands.push_back(id);
        if (id == 16)
            return;
        CFrameWnd::OnSysCommand(id, lParam);
    }
    std::vector<UINT> commands;
};

const CRuntimeClass CaptionedFrame::runtimeClass =
    CRuntimeClass::Plain("CaptionedFrame", &CFrameWnd::runtimeClass);

class PlainView : public CView {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};
const CRuntimeClass PlainView::runtimeClass =
    CRuntimeClass::Dynamic<PlainView>("PlainView", &CView::runtimeClass);

class DrawnCaptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        m_previous = vyx::SetMenuTracker(m_menus);
        CCreateContext context;
        context.m_pNewViewClass = &PlainView::runtimeClass;
        ASSERT_TRUE(m_frame.Create(nullptr, "Captioned",
                                   WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX),
                                   CRect(20, 30, 320, 230), nullptr, nullptr, 0, &context));
        m_frame.GetSystemMenu(FALSE)->InsertMenu(SC_CLOSE, MF_BYCOMMAND | MF_STRING, 16,
                                                 "&About...");
        m_frame.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        if (m_frame.GetSafeHwnd())
            m_frame.DestroyWindow();
        vyx::SetMenuTracker(m_previous);
    }

    // A press of the mouse on the caption bar.
    void PressCaption(QPoint at, Qt::MouseButton button) {
        QWidget* bar = m_frame.CaptionBar();
        QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
    }
    vyx::detail::CaptionBar* Bar() {
        return static_cast<vyx::detail::CaptionBar*>(m_frame.CaptionBar());
    }

    CaptionedFrame m_frame;
    std::shared_ptr<ScriptedMenus> m_menus = std::make_shared<ScriptedMenus>();
    std::shared_ptr<vyx::IMenuTracker> m_previous;
};

TEST_F(DrawnCaptionTest, TheClientAreaStartsBelowTheCaption) {
    ASSERT_NE(m_frame.CaptionBar(), nullptr);
    EXPECT_TRUE(m_frame.GetSafeHwnd()->windowFlags().testFlag(Qt::FramelessWindowHint))
        << std::hex << m_frame.GetSafeHwnd()->windowFlags().toInt();
    CRect frame, view;
    m_frame.GetWindowRect(&frame);
    m_frame.GetActiveView()->GetWindowRect(&view);
    EXPECT_EQ(view.top, frame.top + m_frame.CaptionHeight());
    EXPECT_EQ(view.bottom, frame.bottom);
    EXPECT_EQ(view.Width(), frame.Width());
}

TEST_F(DrawnCaptionTest, IconRightClickAndAltSpaceOpenTheFramesOwnMenu) {
    PressCaption(Bar()->IconRect().center(), Qt::LeftButton);
    PressCaption(QPoint(100, 10), Qt::RightButton);
    vyx::test::PressKey(m_frame.GetActiveView(), VK_SPACE, true);
    ASSERT_EQ(m_menus->shown.size(), 3u);

    // The standard items keep their places; what this frame cannot do is grey.
    struct Expected {
        UINT id;
        const char* text;
        bool grey;
    };
    const Expected expected[] = {
        {SC_RESTORE, "&Restore", true},   {SC_MOVE, "&Move", false},
        {SC_SIZE, "&Size", true},         {SC_MINIMIZE, "Mi&nimize", false},
        {SC_MAXIMIZE, "Ma&ximize", true}, {0, "", false},
        {16, "&About...", false},         {SC_CLOSE, "&Close\tAlt+F4", false},
    };
    for (const auto& items : m_menus->shown) {
        ASSERT_EQ(items.size(), std::size(expected));
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!expected[i].id) {
                EXPECT_TRUE(items[i].flags & MF_SEPARATOR) << i;
                continue;
            }
            EXPECT_EQ(items[i].id, expected[i].id) << i;
            EXPECT_EQ(items[i].text, expected[i].text) << i;
            EXPECT_EQ((items[i].flags & MF_GRAYED) != 0, expected[i].grey) << items[i].text;
        }
    }
    EXPECT_TRUE(m_frame.commands.empty()) << "nothing chosen, nothing done";
}

TEST_F(DrawnCaptionTest, TheChosenItemAndTheBoxesReachTheFrameAsSystemCommands) {
    m_menus->choice = 16;
    PressCaption(Bar()->IconRect().center(), Qt::LeftButton);
    ASSERT_EQ(m_frame.commands, std::vector<UINT>{16u});

    // The maximise box of a frame without one does nothing.
    PressCaption(Bar()->MaximizeBoxRect().center(), Qt::LeftButton);
    EXPECT_EQ(m_frame.commands.size(), 1u);
    PressCaption(Bar()->CloseBoxRect().center(), Qt::LeftButton);
    EXPECT_EQ(m_frame.commands.back(), SC_CLOSE);
}

// Keys typed into an active frame go to its view, not to the frame around it.
TEST_F(DrawnCaptionTest, TheActiveViewIsTheFramesFocusWindow) {
    EXPECT_EQ(m_frame.GetSafeHwnd()->focusWidget(), m_frame.GetActiveView()->GetSafeHwnd());
}

// A program whose start fails.
class FailingApp : public CWinApp {
public:
    FailingApp() : CWinApp("Failing") {}
    BOOL InitInstance() override { return FALSE; }
};

// How a modal window meets a window manager: as a dialog of the window it
// belongs to (the main window when the program names none), so that the
// manager keeps it above that window and minimises the two together, with
// no minimise or maximise box unless its template asks for one.
struct ModalLook {
    Qt::WindowType type = Qt::Widget;
    bool minimise = false;
    bool maximise = false;
    QWindow* transientParent = nullptr;
};

ModalLook LookOf(const QWidget* window) {
    ModalLook look;
    look.type = window->windowType();
    look.minimise = window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
    look.maximise = window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    look.transientParent =
        window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
    return look;
}

constexpr UINT kPlainModal = 9485;
constexpr UINT kBoxedModal = 9486;
constexpr UINT kSheetPage = 9487;

DialogTemplate ModalTemplate(UINT id, DWORD boxes) {
    return {id,
            "Modal",
            0,
            0,
            120,
            60,
            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | boxes,
            "MS Sans Serif",
            8,
            {}};
}
const vyx::DialogTemplateRegistrar plainModal(ModalTemplate(kPlainModal, 0));
const vyx::DialogTemplateRegistrar boxedModal(ModalTemplate(kBoxedModal,
                                                            WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
const vyx::DialogTemplateRegistrar
    sheetPage({kSheetPage, "Page", 0, 0, 120, 60, WS_CHILD, "MS Sans Serif", 8, {}});

// Notes how each message box looks once it shows, and answers it.
class BoxWatcher : public QObject {
public:
    BoxWatcher() { QApplication::instance()->installEventFilter(this); }
    ~BoxWatcher() override { QApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(object);
        if (box && event->type() == QEvent::Show) {
            looks.push_back(LookOf(box));
            QMetaObject::invokeMethod(
                box, [box] { box->done(0); }, Qt::QueuedConnection);
        }
        return false;
    }
    std::vector<ModalLook> looks;
};

// A disabled item takes no mnemonic: in a system menu whose "&Restore" is
// greyed, "r" chooses "C&redits...", in the menu the user sees.
TEST(Menus, ADisabledItemLeavesItsLetterToTheEnabledOne) {
    TestApp();
    CMenu menu;
    menu.AppendMenu(MF_STRING | MF_GRAYED, SC_RESTORE, "&Restore");
    menu.AppendMenu(MF_STRING, SC_MOVE, "&Move");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 3001, "C&redits...");
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, "r");
            QApplication::sendEvent(popup, &press);
        }
    });
    // A menu the letter did not close is closed, so that the test ends.
    QTimer::singleShot(2000, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    EXPECT_EQ(vyx::MenuTracker().Track(menu, nullptr, QPoint(20, 20)), 3001u);
}

TEST(ModalWindows, AreDialogsOfTheirOwnerWithOnlyTheBoxesTheirTemplateAsksFor) {
    TestApp();
    CWinApp app("Runeval");
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                              nullptr, 0));
    app.m_pMainWnd = &main;
    QWindow* mainWindow = main.GetSafeHwnd()->windowHandle();
    ASSERT_NE(mainWindow, nullptr);

    std::vector<ModalLook> looks;
    auto look = [&looks](CDialog& d) {
        looks.push_back(LookOf(d.GetSafeHwnd()));
        d.EndDialog(IDCANCEL);
    };
    vyx::test::ModalScript script;
    script.Expect(kPlainModal, look).Expect(kBoxedModal, look).Expect(0, look);
    CDialog ownerless(kPlainModal, nullptr); // the program names no owner
    ownerless.DoModal();
    CDialog boxed(kBoxedModal, &main);
    boxed.DoModal();
    CPropertySheet sheet("Sheet");
    CPropertyPage page(kSheetPage);
    sheet.AddPage(&page);
    sheet.DoModal();
    EXPECT_TRUE(script.Problems().empty());

    // A box shown while no window of the program is active still belongs to it.
    auto previous = vyx::SetMessageBoxes(nullptr);
    auto previousFiles = vyx::SetFileDialogs(nullptr);
    vyx::InstallWindowServices();
    {
        BoxWatcher watcher;
        vyx::detail::ActivateAtOnce(nullptr);
        VyxMessageBox("Saved.", "Runeval", MB_OK);
        looks.insert(looks.end(), watcher.looks.begin(), watcher.looks.end());
    }
    vyx::SetMessageBoxes(previous);
    vyx::SetFileDialogs(previousFiles);

    ASSERT_EQ(looks.size(), 4u);
    const bool boxesAsked[] = {false, true, false, false};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(looks[i].type, Qt::Dialog);
        EXPECT_EQ(looks[i].minimise, boxesAsked[i]);
        EXPECT_EQ(looks[i].maximise, boxesAsked[i]);
        EXPECT_EQ(looks[i].transientParent, mainWindow);
    }
    app.m_pMainWnd = nullptr;
    main.DestroyWindow();
}

// A modeless dialog with an owner (a map's notes) is a dialog of its owner
// to the window manager as well, which keeps it above the owner when the
// owner is activated; it stays modeless.
TEST(ModelessDialogs, AreDialogsOfTheirOwner) {
    TestApp();
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400,
                               300, nullptr, 0));
    CDialog notes(kPlainModal, &owner);
    ASSERT_TRUE(notes.Create(kPlainModal, &owner));
    const ModalLook look = LookOf(notes.GetSafeHwnd());
    EXPECT_EQ(look.type, Qt::Dialog);
    EXPECT_EQ(look.transientParent, owner.GetSafeHwnd()->windowHandle());
    EXPECT_FALSE(notes.GetSafeHwnd()->isModal());
    notes.DestroyWindow();
    owner.DestroyWindow();
}

TEST(Application, AStartThatFailsEndsWithANonZeroStatus) {
    TestApp();
    // The program installs the toolkit's boxes and dialogs; the tests' own come back after.
    auto boxes = vyx::SetMessageBoxes(nullptr);
    auto dialogs = vyx::SetFileDialogs(nullptr);
    FailingApp app;
    char name[] = "failing";
    char* argv[] = {name, nullptr};
    EXPECT_NE(app.RunProgram(1, argv), 0);
    vyx::SetMessageBoxes(boxes);
    vyx::SetFileDialogs(dialogs);
}

} // namespace
