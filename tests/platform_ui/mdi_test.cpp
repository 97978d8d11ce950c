// The multiple-document frame with two or three document windows: the state
// a new window comes up in, what restoring, maximising and choosing a window
// do, and commands that close the window they run in.

#include "platform/testing/main/test_app.h"
#include "platform/ui/app.h"
#include "platform/ui/mdi.h"
#include "platform/ui/modal_focus.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr UINT kDocumentId = 9201;
constexpr UINT kCloseOwnWindow = 9202;
// The size a document window is made at, inside its frame.
const QSize kMadeSize(400, 300);

class PlainDoc : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};
const CRuntimeClass PlainDoc::runtimeClass =
    CRuntimeClass::Dynamic<PlainDoc>("PlainDoc", &CDocument::runtimeClass);

// A view with a command that closes the window it is in.
class PlainView : public CView {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    PlainView() {
        OnCommandId(kCloseOwnWindow, [this] { GetParentFrame()->SendMessage(WM_CLOSE); });
    }
};
const CRuntimeClass PlainView::runtimeClass =
    CRuntimeClass::Dynamic<PlainView>("PlainView", &CView::runtimeClass);

// A main frame made as a program makes its own: it goes with its window.
class PlainMainFrame : public CMDIFrameWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};
const CRuntimeClass PlainMainFrame::runtimeClass =
    CRuntimeClass::Dynamic<PlainMainFrame>("PlainMainFrame", &CMDIFrameWnd::runtimeClass);

class MdiFrame : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        m_app = std::make_unique<CWinApp>("Plain");
        m_app->AddDocTemplate(new CMultiDocTemplate(kDocumentId, &PlainDoc::runtimeClass,
                                                    &CMDIChildWnd::runtimeClass,
                                                    &PlainView::runtimeClass));
        m_frame = new PlainMainFrame;
        ASSERT_TRUE(m_frame->LoadFrame(kDocumentId));
        m_app->m_pMainWnd = m_frame;
        m_alive = m_frame->AliveToken();
        m_frame->MoveWindow(0, 0, 800, 600);
        m_frame->ShowWindow(SW_SHOW);
        // As on a desktop, the frame is the active window: its document
        // windows take the focus, and with it the activation, as they come.
        vyx::detail::ActivateAtOnce(m_frame->GetSafeHwnd());
    }
    void TearDown() override {
        if (!m_alive.expired())
            m_frame->DestroyWindow();
        m_app.reset();
        EndPendingQuit();
    }

    // Closing the main frame asks the application to quit; with no event
    // loop running here that request would end the next test's first modal
    // loop. Running the loop once takes it up.
    static void EndPendingQuit() {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    CMDIChildWnd* NewWindow() {
        m_frame->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
        return m_frame->MDIGetActive();
    }
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }

    // The window is drawn as its caption's buttons say: filling the client
    // area when maximised, showing its view at the size it was made at when
    // restored (not a bare title bar), a title bar alone when minimised.
    void ExpectShownAs(CMDIChildWnd* child, Qt::WindowState state) {
        QMdiSubWindow* sub = child->SubWindow();
        EXPECT_EQ(sub->windowState() & ~Qt::WindowActive, state);
        switch (state) {
        case Qt::WindowMaximized:
            EXPECT_EQ(sub->geometry(), m_frame->MDIClient()->viewport()->rect());
            break;
        case Qt::WindowNoState:
            EXPECT_EQ(sub->widget()->size(), kMadeSize);
            break;
        default:
            EXPECT_FALSE(sub->widget()->isVisible());
            break;
        }
    }

    std::unique_ptr<CWinApp> m_app;
    PlainMainFrame* m_frame = nullptr;
    std::weak_ptr<bool> m_alive;
};

// A new window of a frame whose active window is maximised comes up
// maximised; the others are restored behind it, each at its own size.
TEST_F(MdiFrame, ANewWindowComesUpMaximisedAndTheOthersKeepTheirSize) {
    CMDIChildWnd* first = NewWindow();
    ExpectShownAs(first, Qt::WindowMaximized);
    CMDIChildWnd* second = NewWindow();
    ASSERT_NE(second, first);
    ExpectShownAs(second, Qt::WindowMaximized);
    ExpectShownAs(first, Qt::WindowNoState);
    CMDIChildWnd* third = NewWindow();
    ExpectShownAs(third, Qt::WindowMaximized);
    for (CMDIChildWnd* other : {first, second})
        ExpectShownAs(other, Qt::WindowNoState);
}

// Restore and maximise (the caption's buttons and a double click on it call
// these) go between the client area and the size the window was made at.
TEST_F(MdiFrame, RestoreAndMaximiseDoWhatTheirButtonsShow) {
    NewWindow();
    CMDIChildWnd* second = NewWindow();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        second->SubWindow()->showNormal();
        ExpectShownAs(second, Qt::WindowNoState);
        second->SubWindow()->showMaximized();
        ExpectShownAs(second, Qt::WindowMaximized);
    }
}

// The active window minimised by its button comes back when the Window
// menu chooses it (maximised, as it was) and when the windows are cascaded
// (cascaded windows take sizes of their own, each showing its view).
TEST_F(MdiFrame, TheWindowMenuAndCascadeBringAMinimisedWindowBack) {
    for (const UINT command : {AFX_IDM_FIRST_MDICHILD + 2, UINT{ID_WINDOW_CASCADE}}) {
        SCOPED_TRACE(command);
        NewWindow();
        NewWindow();
        CMDIChildWnd* third = NewWindow();
        third->SubWindow()->showMinimized();
        ExpectShownAs(third, Qt::WindowMinimized);
        Command(command);
        EXPECT_EQ(m_frame->MDIGetActive(), third);
        if (command == ID_WINDOW_CASCADE) {
            for (CMDIChildWnd* child : m_frame->MDIChildren()) {
                EXPECT_FALSE(child->SubWindow()->windowState() &
                             (Qt::WindowMinimized | Qt::WindowMaximized));
                EXPECT_GE(child->SubWindow()->widget()->height(), kMadeSize.height());
            }
        } else {
            ExpectShownAs(third, Qt::WindowMaximized);
        }
        for (CMDIChildWnd* child : m_frame->MDIChildren())
            child->MDIDestroy();
    }
}

// Cascading puts the active window in the last slot, on top: every window
// lies above the ones cascaded before it, so no caption is hidden.
TEST_F(MdiFrame, CascadeLeavesEveryCaptionInSight) {
    CMDIChildWnd* first = NewWindow();
    NewWindow();
    NewWindow();
    m_frame->MDIActivate(first);
    Command(ID_WINDOW_CASCADE);
    EXPECT_EQ(m_frame->MDIGetActive(), first);
    const QList<QMdiSubWindow*> stacked =
        m_frame->MDIClient()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(stacked.size(), 3);
    EXPECT_EQ(stacked.last(), first->SubWindow());
    for (qsizetype i = 1; i < stacked.size(); ++i) {
        EXPECT_GT(stacked[i]->y(), stacked[i - 1]->y()) << i;
        EXPECT_GT(stacked[i]->x(), stacked[i - 1]->x()) << i;
    }
}

// A window minimised while the user works in another comes back with the
// others, behind the one the user was working in, which stays active.
TEST_F(MdiFrame, CascadeKeepsTheActiveWindowActiveAndOnTopOfARestoredOne) {
    CMDIChildWnd* first = NewWindow();
    NewWindow();
    CMDIChildWnd* third = NewWindow();
    third->SubWindow()->showMinimized(); // by its button, while the user worked in it
    m_frame->MDIActivate(first);
    ASSERT_EQ(m_frame->MDIGetActive(), first);
    Command(ID_WINDOW_CASCADE);
    EXPECT_EQ(m_frame->MDIGetActive(), first);
    EXPECT_FALSE(third->SubWindow()->isMinimized());
    const QList<QMdiSubWindow*> stacked =
        m_frame->MDIClient()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(stacked.size(), 3);
    EXPECT_EQ(stacked.last(), first->SubWindow());
    EXPECT_EQ(m_frame->MDIClient()->activeSubWindow(), first->SubWindow());
}

// A command may close the window it runs in, the document window or the
// main frame itself (File > Exit): the routing touches neither afterwards.
TEST_F(MdiFrame, ACommandMayCloseTheWindowItRunsIn) {
    CMDIChildWnd* first = NewWindow();
    CMDIChildWnd* second = NewWindow();
    const auto secondAlive = second->AliveToken();
    Command(kCloseOwnWindow);
    EXPECT_TRUE(secondAlive.expired());
    EXPECT_EQ(m_frame->MDIGetActive(), first);
    Command(ID_APP_EXIT);
    EXPECT_TRUE(m_alive.expired());
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

} // namespace
