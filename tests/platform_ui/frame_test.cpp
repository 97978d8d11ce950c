// The single-document template with its frame and view: what a new or
// opened document makes, and what is left once the frame is closed.

#include "platform/testing/main/test_app.h"
#include "platform/ui/app.h"
#include "platform/ui/frame.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Both ids are used together by every template built here: kFrameId goes to the document template,
// while kFormId finds the dialog template registered below and kFormName the one control in it.
constexpr UINT kFrameId = 9101;
constexpr UINT kFormId = 9102;
constexpr int kFormName = 1201;

// What the document and view of these tests did.
struct Log {
    // Paths in the order OnOpenDocument received them. Failed opens are recorded too, because the
    // push comes before the result is decided.
    std::vector<CString> opened;
    int initialUpdates = 0;
};
// Shared by all tests, since the framework creates the documents and views itself and a test has
// no earlier hold on them. SetUp resets it, so counts start at zero in each test.
Log g_log;

class NoteDoc : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    // No file is read and the base class is not called, so the paths need not exist. The exact
    // string picks the outcome: "missing.not" fails and leaves the document untouched,
    // "corrupt.chr" fails with the modified flag set, and anything else, such as
    // "C:\\Chars\\aldo.chr", succeeds.
    BOOL OnOpenDocument(const char* path) override {
        g_log.opened.push_back(path);
        if (CString(path) == "corrupt.chr") {
            SetModifiedFlag(TRUE); // as a read that failed half way leaves it
            return FALSE;
        }
        return CString(path) != "missing.not";
    }
};
const CRuntimeClass NoteDoc::runtimeClass =
    CRuntimeClass::Dynamic<NoteDoc>("NoteDoc", &CDocument::runtimeClass);

class NoteView : public CView {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    // Counts before passing on to the base, so a test can tell how often the framework brought the
    // view up to date with a new or opened document.
    void OnInitialUpdate() override {
        ++g_log.initialUpdates;
        CView::OnInitialUpdate();
    }
};
const CRuntimeClass NoteView::runtimeClass =
    CRuntimeClass::Dynamic<NoteView>("NoteView", &CView::runtimeClass);

// Registered while the program's globals are set up, before a test builds a form with kFormId.
// Position and size are in dialog units, not pixels, which the size checks below rely on.
const vyx::DialogTemplateRegistrar formTemplate(
    {kFormId,
     "",
     0,
     0,
     120,
     40,
     WS_CHILD,
     "MS Sans Serif",
     8,
     {{kFormName, "EDIT", "", 10, 10, 80, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER}}});

class NoteForm : public CFormView {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    NoteForm() : CFormView(kFormId) {}
    // Runs in both directions: the exchange object decides whether name fills the edit control or
    // the control's text is read back into name.
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kFormName, name); }
    // The starting value must differ from the template's empty text, or the first exchange could
    // not be seen in the control.
    CString name = "Aldo";
};
const CRuntimeClass NoteForm::runtimeClass =
    CRuntimeClass::Dynamic<NoteForm>("NoteForm", &CFormView::runtimeClass);

// A form whose template only lends ids makes its controls when it asks.
class LateForm : public CFormView {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    // The second argument puts off making the controls; the using declaration below then lets a
    // test call CreateTemplateControls from outside the class.
    LateForm() : CFormView(kFormId, true) {}
    using CFormView::CreateTemplateControls;
};
const CRuntimeClass LateForm::runtimeClass =
    CRuntimeClass::Dynamic<LateForm>("LateForm", &CFormView::runtimeClass);

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        g_log = Log();
        m_app = std::make_unique<CWinApp>("Runeval");
        m_template = new CSingleDocTemplate(kFrameId, &NoteDoc::runtimeClass,
                                            &CFrameWnd::runtimeClass, &NoteView::runtimeClass);
        // The second substring, "Character", is the title that a document without a file takes.
        m_template->SetDocStrings("Runeval\nCharacter");
        m_app->AddDocTemplate(m_template);
    }
    void TearDown() override {
        // The application goes first, so that a quit request raised while it is torn down is also
        // taken up by the call that follows.
        m_app.reset();
        EndPendingQuit();
    }

    // Closing the main frame asks the application to quit, as it should; with no event loop
    // running here that request stays pending and would end the next test's first modal loop at
    // once. Running the application's loop once takes it up.
    static void EndPendingQuit() {
        // The exit is queued before the loop starts, because calling exit with no loop running has
        // no effect. It also makes exec return when no quit is pending, as in a test that never
        // closed its frame.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // The document's views, walked as callers walk them.
    static std::vector<CView*> Views(CDocument* document) {
        std::vector<CView*> views;
        // GetNextView moves pos on as it returns a view, and pos turns null after the last one. A
        // document without views gives an empty vector.
        for (POSITION pos = document->GetFirstViewPosition(); pos;)
            views.push_back(document->GetNextView(pos));
        return views;
    }

    std::unique_ptr<CWinApp> m_app;
    // Handed over to the application through AddDocTemplate, so the fixture never deletes it.
    CSingleDocTemplate* m_template = nullptr;
};

TEST_F(FrameTest, NewDocumentMakesTheFrameAndItsViewAndTheMainWindow) {
    CDocument* document = m_template->OpenDocumentFile(nullptr);
    ASSERT_NE(document, nullptr);
    EXPECT_NE(dynamic_cast<NoteDoc*>(document), nullptr);
    CFrameWnd* frame = m_template->GetFrame();
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<NoteView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetParent(), frame);
    EXPECT_EQ(view->GetParentFrame(), frame);
    EXPECT_EQ(view->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(view->GetDocument(), document);
    EXPECT_EQ(Views(document), std::vector<CView*>{view});
    EXPECT_EQ(frame->GetActiveDocument(), document);
    EXPECT_EQ(AfxGetMainWnd(), frame);
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_EQ(g_log.initialUpdates, 1);
    EXPECT_EQ(document->GetTitle(), "Character");
    EXPECT_EQ(frame->GetWindowText(), "Character - Runeval");
    // The view fills the frame's client area.
    CRect client, pane;
    frame->GetClientRect(&client);
    view->GetClientRect(&pane);
    EXPECT_EQ(pane.Size(), client.Size());
}

TEST_F(FrameTest, OpeningAFileReusesTheDocumentAndFrame) {
    CDocument* document = m_template->OpenDocumentFile(nullptr);
    CFrameWnd* frame = m_template->GetFrame();
    EXPECT_EQ(m_template->OpenDocumentFile("C:\\Chars\\aldo.chr"), document);
    // A single entry also shows that the earlier call with a null path did not go through
    // OnOpenDocument.
    EXPECT_EQ(g_log.opened, std::vector<CString>{"C:\\Chars\\aldo.chr"});
    EXPECT_EQ(document->GetPathName(), "C:\\Chars\\aldo.chr");
    EXPECT_EQ(document->GetTitle(), "aldo.chr");
    EXPECT_EQ(m_template->GetFrame(), frame);
    EXPECT_EQ(frame->GetWindowText(), "aldo.chr - Runeval");
    // One update came from the new document and one from the opened file, although the frame
    // stayed the same.
    EXPECT_EQ(g_log.initialUpdates, 2);
    // A file that cannot be opened changes nothing.
    EXPECT_EQ(m_template->OpenDocumentFile("missing.not"), nullptr);
    EXPECT_EQ(document->GetPathName(), "C:\\Chars\\aldo.chr");
    EXPECT_EQ(m_template->GetFrame(), frame);
    EXPECT_EQ(AfxGetMainWnd(), frame);
    // A file that failed half way emptied the document: it starts afresh and
    // no longer names the old file, so a save cannot overwrite it.
    EXPECT_EQ(m_template->OpenDocumentFile("corrupt.chr"), nullptr);
    EXPECT_EQ(document->GetPathName(), "");
    EXPECT_EQ(document->GetTitle(), "Character");
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(m_template->GetFrame(), frame);
}

TEST_F(FrameTest, AFirstFileThatFailsLeavesNoHiddenFrameBehind) {
    EXPECT_EQ(m_template->OpenDocumentFile("missing.not"), nullptr);
    EXPECT_EQ(m_template->GetFrame(), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    // The next new document gets a frame, and it becomes the main window.
    ASSERT_NE(m_template->OpenDocumentFile(nullptr), nullptr);
    ASSERT_NE(m_template->GetFrame(), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), m_template->GetFrame());
    EXPECT_TRUE(m_template->GetFrame()->IsWindowVisible());
}

TEST_F(FrameTest, ClosingTheFrameLeavesNoDanglingPointers) {
    // std::function is needed because each lambda has its own type and one of them captures the
    // fixture to reach m_app.
    const std::function<void(CFrameWnd*)> closes[] = {
        [](CFrameWnd* frame) { frame->DestroyWindow(); },
        [](CFrameWnd* frame) { frame->SendMessage(WM_CLOSE); },
        [](CFrameWnd* frame) { frame->GetSafeHwnd()->close(); },
        [this](CFrameWnd*) { m_app->OnAppExit(); },
        [](CFrameWnd* frame) { frame->SendMessage(WM_COMMAND, ID_APP_EXIT, 0); },
    };
    for (std::size_t i = 0; i < std::size(closes); ++i) {
        SCOPED_TRACE(i);
        CDocument* document = m_template->OpenDocumentFile(nullptr);
        ASSERT_NE(document, nullptr);
        CFrameWnd* frame = m_template->GetFrame();
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(AfxGetMainWnd(), frame);
        // The frame pointer is not used after this call, as closing may have deleted the object.
        // The checks ask the template, the main window and the document instead.
        closes[i](frame);
        EXPECT_EQ(m_template->GetFrame(), nullptr);
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
        EXPECT_TRUE(Views(document).empty());
        // The document can be shown again, in a new frame.
        EXPECT_EQ(m_template->OpenDocumentFile(nullptr), document);
        ASSERT_NE(m_template->GetFrame(), nullptr);
        EXPECT_EQ(AfxGetMainWnd(), m_template->GetFrame());
        EXPECT_EQ(Views(document), std::vector<CView*>{m_template->GetFrame()->GetActiveView()});
        // Each round must end without a frame, so that the next one makes its own and the main
        // window checks start from nothing.
        m_template->GetFrame()->DestroyWindow();
    }
}

TEST_F(FrameTest, FormViewMakesItsTemplateControlsAndExchangesOnInitialUpdate) {
    // The new application is built before the old one is destroyed by the assignment. From here on
    // the test uses its own template, not m_template.
    m_app = std::make_unique<CWinApp>("Runeval");
    auto* forms = new CSingleDocTemplate(kFrameId, &NoteDoc::runtimeClass, &CFrameWnd::runtimeClass,
                                         &NoteForm::runtimeClass);
    m_app->AddDocTemplate(forms);
    ASSERT_NE(forms->OpenDocumentFile(nullptr), nullptr);
    auto* form = dynamic_cast<NoteForm*>(forms->GetFrame()->GetActiveView());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetTemplateId(), kFormId);
    ASSERT_NE(form->GetDlgItem(kFormName), nullptr);
    EXPECT_EQ(form->GetDlgItem(kFormName)->GetWindowText(), "Aldo");
    // Dialog units become pixels with the base units of 8 point MS Sans Serif, 6 wide and 13 high:
    // 120 * 6 / 4 = 180 and 40 * 13 / 8 = 65.
    EXPECT_EQ(form->GetTotalSize(), CSize(120 * 6 / 4, 40 * 13 / 8));
    // Changing the control alone leaves the member at "Aldo"; UpdateData(TRUE) is what copies
    // "Brenna" back.
    form->GetDlgItem(kFormName)->SetWindowText("Brenna");
    EXPECT_TRUE(form->UpdateData(TRUE));
    EXPECT_EQ(form->name, "Brenna");
}

TEST_F(FrameTest, FormViewMakesItsTemplateControlsLaterWhenAsked) {
    m_app = std::make_unique<CWinApp>("Runeval");
    auto* forms = new CSingleDocTemplate(kFrameId, &NoteDoc::runtimeClass, &CFrameWnd::runtimeClass,
                                         &LateForm::runtimeClass);
    m_app->AddDocTemplate(forms);
    ASSERT_NE(forms->OpenDocumentFile(nullptr), nullptr);
    auto* form = dynamic_cast<LateForm*>(forms->GetFrame()->GetActiveView());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetDlgItem(kFormName), nullptr);
    // The size comes from the template, so it is known before any control exists.
    EXPECT_EQ(form->GetTotalSize(), CSize(120 * 6 / 4, 40 * 13 / 8));

    auto children = [form] {
        return form->GetSafeHwnd()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size();
    };
    // Counted as a difference, since the view's widget may have other direct children. The
    // template holds one control, hence exactly one more afterwards.
    const auto before = children();
    ASSERT_TRUE(form->CreateTemplateControls());
    ASSERT_NE(form->GetDlgItem(kFormName), nullptr);
    EXPECT_EQ(children(), before + 1);
    ASSERT_TRUE(form->CreateTemplateControls()); // made once only
    EXPECT_EQ(children(), before + 1);
}

} // namespace
