/*
 * Starts and ends a program, and stands between Qt and its message-style windows. RunProgram makes
 * the QApplication if there is none, installs the message filter and the services, and calls
 * InitInstance; the message loop follows if that succeeds, and ExitInstance is called either way.
 * Key and mouse events go from the filter through RunPreTranslate to the application object, or
 * straight up the window tree when there is none, and an event taken there never reaches its
 * widget. The current application is kept in g_app, which the free functions and the wait cursor
 * also use.
 */
#include "platform/ui/app.h"

#include "platform/ui/program_cursors.h"

#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/application_styles.h"
#include "platform/ui/document_commands.h"
#include "platform/ui/frame.h"
#include "platform/ui/mdi.h"
#include "platform/ui/media_control.h"
#include "platform/ui/picture_resources.h"
#include "platform/ui/print.h"
#include "platform/ui/program_diagnostics.h"
#include "platform/ui/whole_pixel_text.h"
#include "platform/ui/wnd_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

#include <clocale>
#include <map>

namespace {
// Not owned: set by the CWinApp constructor, cleared by the destructor, and null in code that runs
// without an application.
CWinApp* g_app = nullptr;

UINT MouseMessage(QEvent::Type type, Qt::MouseButton button) {
    const bool right = button == Qt::RightButton, middle = button == Qt::MiddleButton;
    switch (type) {
    case QEvent::MouseButtonPress:
        return right ? WM_RBUTTONDOWN : middle ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
    case QEvent::MouseButtonRelease:
        return right ? WM_RBUTTONUP : middle ? WM_MBUTTONUP : WM_LBUTTONUP;
    case QEvent::MouseButtonDblClick:
        return right ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK;
    // Qt names no button for a move, so the button plays no part here.
    case QEvent::MouseMove:
        return WM_MOUSEMOVE;
    case QEvent::NonClientAreaMouseButtonPress:
        return right ? WM_NCRBUTTONDOWN : middle ? WM_NCMBUTTONDOWN : WM_NCLBUTTONDOWN;
    default:
        return 0;
    }
}

// Shows every keyboard and mouse message to the program before any window.
class MessageFilter : public QObject {
public:
    // Turns the event into a MSG and lets the program look at it first. True stops the event
    // before its widget sees it; false lets Qt deliver it as usual.
    bool eventFilter(QObject* object, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
            type != QEvent::NonClientAreaMouseButtonPress)
            return false;
        // An application-wide filter also sees events for objects that are not widgets, such as
        // Qt's native windows; the cast below is valid for widgets only.
        if (!object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        // An event the toolkit passes on to a parent was seen already.
        if (event == m_last && m_lastReceiver && widget != m_lastReceiver &&
            widget->isAncestorOf(m_lastReceiver))
            return false;
        m_last = event;
        m_lastReceiver = widget;
        CWnd* wnd = CWnd::FromWidget(widget);
        if (!wnd)
            return false;
        MSG msg;
        msg.hwnd = wnd;
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            auto* ke = static_cast<QKeyEvent*>(event);
            const bool alt = ke->modifiers() & Qt::AltModifier;
            msg.message = type == QEvent::KeyPress ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN)
                                                   : (alt ? WM_SYSKEYUP : WM_KEYUP);
            msg.wParam = vyx::detail::VirtualKeyFromQt(ke->key());
            // As in Windows key messages, the low word is the repeat count and bit 29 says that
            // Alt is held: 0x20000001 with Alt, 1 without.
            msg.lParam = 1 | (alt ? (1 << 29) : 0);
            // The character the key types, for dialog mnemonics; a chord
            // with Ctrl types none.
            const bool ctrl = ke->modifiers() & Qt::ControlModifier;
            // For key messages the time field holds a character code, not a time: Alt+F with the
            // text "f" gives 0x66.
            if (!ke->text().isEmpty() && (alt || !ctrl))
                msg.time = ke->text()[0].unicode();
        } else {
            auto* me = static_cast<QMouseEvent*>(event);
            msg.message = MouseMessage(type, me->button());
            QPoint p = me->position().toPoint();
            // The event's position is relative to the widget hit, but the message needs it
            // relative to the window found for that widget. Both are mapped to the top-level
            // window and subtracted: (2, 3) in a child at (30, 10) becomes (32, 13).
            if (QWidget* target = wnd->GetSafeHwnd(); target && target != widget)
                p = widget->mapTo(target->window(), p) -
                    target->mapTo(target->window(), QPoint(0, 0));
            // x goes into the low 16 bits and y into the high ones, so (32, 13) is 0x000D0020.
            // Negative values must be read back as signed 16-bit numbers.
            msg.lParam = MAKELPARAM(p.x(), p.y());
            const QPoint g = me->globalPosition().toPoint();
            msg.pt = POINT{g.x(), g.y()};
        }
        return vyx::detail::RunPreTranslate(msg);
    }

private:
    // Only compared, never followed: the event may be long gone.
    QEvent* m_last = nullptr;
    // Turns null when the widget is deleted, so the test for an ancestor never touches a dead
    // widget.
    QPointer<QWidget> m_lastReceiver;
};

// Owns the cursors that LoadCursor and LoadStandardCursor hand out. Nothing here erases an entry,
// so the handles stay good and callers must not delete them.
std::map<UINT, std::unique_ptr<QCursor>>& CursorCache() {
    static std::map<UINT, std::unique_ptr<QCursor>> cache;
    return cache;
}

} // namespace

namespace vyx::detail {

// Installs the filter once. A call before the QApplication exists does nothing, and a later call
// can still install it. The application is the filter's parent and deletes it.
void EnsureMessageFilter() {
    static MessageFilter* filter = nullptr;
    if (!filter && qApp) {
        filter = new MessageFilter;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}

// Asks the window the message is for, then each parent in turn, until one takes it. The walk ends
// after the top-level window, so the owner of a dialog is not asked about the dialog's keys.
bool WalkPreTranslateTree(MSG& msg) {
    for (CWnd* wnd = msg.hwnd; wnd;) {
        if (wnd->PreTranslateMessage(&msg))
            return true;
        QWidget* widget = wnd->GetSafeHwnd();
        if (!widget || widget->isWindow())
            break;
        wnd = CWnd::FromWidget(widget->parentWidget());
    }
    return false;
}

// An application object gets the message first and can override PreTranslateMessage; its own
// version does the same walk as is done without one.
bool RunPreTranslate(MSG& msg) {
    if (g_app)
        return g_app->PreTranslateMessage(&msg);
    return WalkPreTranslateTree(msg);
}

} // namespace vyx::detail

// ---------------------------------------------------------------------------

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL) {
    const CString value(param ? param : "");
    // A switch that matches none of these words changes no command and is not taken for a file
    // name.
    if (flag) {
        m_printToArgs = 0;
        if (value.CompareNoCase("pt") == 0) {
            m_nShellCommand = FilePrintTo;
            m_printToArgs = 3;
        } else if (value.CompareNoCase("p") == 0) {
            m_nShellCommand = FilePrint;
        } else if (value.CompareNoCase("dde") == 0) {
            m_nShellCommand = FileDDE;
            m_bShowSplash = FALSE;
        } else if (value.CompareNoCase("Embedding") == 0) {
            m_bRunEmbedded = TRUE;
            m_bShowSplash = FALSE;
        } else if (value.CompareNoCase("Automation") == 0) {
            m_bRunAutomated = TRUE;
            m_bShowSplash = FALSE;
        }
        return;
    }
    if (m_printToArgs > 0) {
        CString* fields[3] = {&m_strPrinterName, &m_strDriverName, &m_strPortName};
        *fields[3 - m_printToArgs] = value;
        --m_printToArgs;
        return;
    }
    // The first plain argument is the file. It turns the default command into an open but leaves
    // one set by a switch alone: "a.txt" opens, "/p a.txt" prints.
    if (m_strFileName.IsEmpty()) {
        m_strFileName = value;
        if (m_nShellCommand == FileNew)
            m_nShellCommand = FileOpen;
    }
}

// Both texts are lowered first, so the case of the switch does not matter, and either prefix will
// do.
bool vyx::CommandLineHasSwitch(const CString& commandLine, const char* name) {
    CString line = commandLine;
    line.MakeLower();
    CString wanted(name);
    wanted.MakeLower();
    for (const char* prefix : {"/", "-"})
        if (line.Find(CString(prefix) + wanted) >= 0)
            return true;
    return false;
}

// ---------------------------------------------------------------------------

CWinApp::CWinApp(const char* appName) {
    // The newest application object becomes the current one.
    g_app = this;
    if (appName) {
        m_pszAppName = appName;
        vyx::SetProgramTitle(appName);
    }
    OnCommandId(ID_APP_EXIT, [this] { OnAppExit(); });
    OnCommandId(ID_FILE_NEW, [this] { OnFileNew(); });
}

CWinApp::~CWinApp() {
    // Another object may have taken over since, and must then stay current.
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

// Called after the message loop and also when InitInstance fails. An override that does not call
// this one leaves the recent files unsaved.
int CWinApp::ExitInstance() {
    if (m_recent)
        m_recent->WriteList();
    return 0;
}

int CWinApp::Run() {
    vyx::NoteMessageLoopStarting();
    QApplication::exec();
    return ExitInstance();
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
    if (vyx::detail::WalkPreTranslateTree(*msg))
        return TRUE;
    return FALSE;
}

int CWinApp::RunProgram(int argc, char** argv) {
    // Holds the QApplication only when it is made here, and then ends it with this call; one that
    // the caller already made is used and left alone.
    std::unique_ptr<QApplication> owned;
    // Comes before the QApplication is made; keep that order.
    vyx::SelectMediaBackend();
    if (!qApp)
        owned = std::make_unique<QApplication>(argc, argv);
    vyx::PlaceApplicationTextOnWholePixels();
    vyx::NoteApplicationMade();
    vyx::InstallApplicationStyles();
    // The toolkit takes the user's locale; numbers in files, dialogs and
    // printouts are read and written with a decimal point whatever it is.
    std::setlocale(LC_NUMERIC, "C");
    // Closing the last window does not end the loop; PostQuitMessage does.
    QApplication::setQuitOnLastWindowClosed(false);
    vyx::detail::EnsureMessageFilter();
    m_args.clear();
    m_lpCmdLine.Empty();
    m_args = vyx::ProgramArguments(argc, argv);
    // Joined with single spaces and without quotes, so "/p" and "a b.txt" become "/p a b.txt" and
    // cannot be split again. ParseCommandLine therefore reads m_args.
    for (std::size_t i = 0; i < m_args.size(); ++i) {
        if (i > 0)
            m_lpCmdLine += ' ';
        m_lpCmdLine += m_args[i];
    }
    if (argc > 0) {
        m_pszExeName = ProgramFormOfSystemName(argv[0]);
        // Keeps what follows the last slash: "/opt/bin/tool" gives "tool". A name without a slash
        // stays whole.
        const int slash = m_pszExeName.ReverseFind('/');
        if (slash >= 0)
            m_pszExeName = m_pszExeName.Mid(slash + 1);
    }
    // A name given to the constructor wins over the program's file name.
    if (m_pszAppName.IsEmpty())
        m_pszAppName = m_pszExeName;
    vyx::InstallWindowServices();
    vyx::NoteServicesInstalled();
    // Cleared before InitInstance, because ProcessShellCommand sets them from within it.
    m_bEndedAfterPrint = false;
    m_bPrintFailed = false;
    if (!InitInstance()) {
        // A start that ended on an error tells the caller so.
        const int code = ExitInstance();
        // InitInstance also returns FALSE after a print from the command line, which is no error:
        // then ExitInstance's code is the result. A failed print or any other failed start gives
        // 1.
        return m_bEndedAfterPrint && !m_bPrintFailed ? code : 1;
    }
    return Run();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    for (std::size_t i = 0; i < m_args.size(); ++i) {
        const CString& arg = m_args[i];
        // Only the framework's switch words are switches; anything else,
        // such as an absolute path, is the file name.
        bool flag = arg.GetLength() > 1 && (arg[0] == '/' || arg[0] == '-');
        if (flag) {
            // "-P" is the known word "p" and is passed on without its dash; "/home/a.txt" matches
            // no word and goes whole, slash included, as a file name. A lone "-" is too short to
            // be a switch.
            const CString word = arg.Mid(1);
            flag = false;
            for (const char* known : {"p", "pt", "dde", "Embedding", "Automation", "Unregister",
                                      "Unregserver", "Register", "Regserver", "nologo"})
                flag = flag || word.CompareNoCase(known) == 0;
        }
        info.ParseParam(flag ? arg.Mid(1).c_str() : arg.c_str(), flag, i + 1 == m_args.size());
    }
}

// Carries out what ParseCommandLine found. FALSE means that the program should not go on to its
// message loop, either because the command failed or because a print is finished.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        // OnFileNew returns nothing, so success is judged by whether there is a main window.
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(info.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint: {
        // "/p FILE": open, print on the default printer without the dialog, end.
        CDocTemplate* docTemplate = GetFirstDocTemplate();
        // Returns with m_bEndedAfterPrint still false, so RunProgram reports a file that could not
        // be opened as a failed start.
        if (!docTemplate || !docTemplate->OpenDocumentFile(info.m_strFileName, FALSE))
            return FALSE;
        // The command's way: the active view prints, and says how it went.
        CFrameWnd* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
        // In a program with several document windows the main frame has no document view of its
        // own; the active child frame is asked instead.
        if (auto* mdi = dynamic_cast<CMDIFrameWnd*>(frame))
            frame = mdi->GetActiveFrame();
        if (CView* view = frame ? frame->GetActiveView() : nullptr)
            m_bPrintFailed = !view->OnFilePrint(TRUE);
        else if (m_pMainWnd)
            m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
        // The message loop will not run after this, so the window is taken down here.
        if (m_pMainWnd)
            m_pMainWnd->DestroyWindow();
        m_bEndedAfterPrint = true;
        return FALSE;
    }
    default:
        return TRUE;
    }
}

void CWinApp::SetRegistryKey(const char* key) {
    m_pszRegistryKey = key ? key : "";
}

// Made at the first use, with the profile name or else the application's name. Either name must be
// set before that, since a later change does not reach the profile already made.
CProfile& CWinApp::Profile() {
    if (!m_profile)
        m_profile = std::make_unique<CProfile>(m_pszProfileName.IsEmpty() ? m_pszAppName
                                                                          : m_pszProfileName);
    return *m_profile;
}

// A count of 0 keeps no list, and AddToRecentFileList then does nothing. Otherwise this reads the
// profile, so the names that Profile uses must be set before.
void CWinApp::LoadStdProfileSettings(UINT maxRecentFiles) {
    if (maxRecentFiles == 0)
        return;
    m_recent = std::make_unique<CRecentFileList>(Profile(), static_cast<int>(maxRecentFiles));
    m_recent->ReadList();
    // A plain pointer to the list that m_recent owns; nobody may delete it.
    m_pRecentFileList = m_recent.get();
}

CString CWinApp::GetProfileString(const char* section, const char* entry,
                                  const char* defaultValue) {
    return Profile().GetProfileString(section, entry, defaultValue ? defaultValue : "");
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue) {
    // A negative number comes back as a large unsigned one: -1 is 4294967295 in 32 bits, and
    // converting to int restores it.
    return static_cast<UINT>(Profile().GetProfileInt(section, entry, defaultValue));
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value) {
    // A null value is written as an empty text.
    return Profile().WriteProfileString(section, entry, value ? value : "") ? TRUE : FALSE;
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value) {
    return Profile().WriteProfileInt(section, entry, value) ? TRUE : FALSE;
}

void CWinApp::AddToRecentFileList(const char* path) {
    if (m_recent && path)
        m_recent->Add(path);
}

// Each call puts one more cursor on Qt's stack of override cursors, so each needs its own
// EndWaitCursor; the normal cursor returns with the last.
void CWinApp::BeginWaitCursor() {
    ++m_waitCount;
    if (qApp)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CWinApp::EndWaitCursor() {
    // An End without a Begin is ignored; it would otherwise take away an override cursor that
    // somebody else set.
    if (m_waitCount <= 0)
        return;
    --m_waitCount;
    if (qApp)
        QApplication::restoreOverrideCursor();
}

void CWinApp::RestoreWaitCursor() {
    // Replaces the top of Qt's stack instead of adding to it, so the number of EndWaitCursor calls
    // needed stays the same.
    if (m_waitCount > 0 && qApp)
        QApplication::changeOverrideCursor(Qt::WaitCursor);
}

HCURSOR CWinApp::LoadCursor(UINT resourceId) const {
    auto& cache = CursorCache();
    auto it = cache.find(resourceId);
    if (it != cache.end())
        return it->second.get();
    QImage image;
    QPoint hotSpot(0, 0);
    // The program's own cursor comes first, with its hot spot; the picture from the resources is
    // the fallback.
    if (!vyx::ProgramCursor(resourceId, image, hotSpot))
        image = vyx::CursorResourceImage(resourceId);
    // A failure is not cached, so the next call for this id searches again.
    if (image.isNull())
        return nullptr;
    auto cursor = std::make_unique<QCursor>(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
    // Taken before the move, which leaves the unique pointer empty.
    HCURSOR result = cursor.get();
    cache[resourceId] = std::move(cursor);
    return result;
}

HCURSOR CWinApp::LoadStandardCursor(UINT id) const {
    auto& cache = CursorCache();
    auto it = cache.find(id);
    if (it != cache.end())
        return it->second.get();
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (id) {
    case IDC_IBEAM:
        shape = Qt::IBeamCursor;
        break;
    case IDC_WAIT:
        shape = Qt::WaitCursor;
        break;
    case IDC_CROSS:
        shape = Qt::CrossCursor;
        break;
    case IDC_SIZEALL:
        shape = Qt::SizeAllCursor;
        break;
    case IDC_NO:
        shape = Qt::ForbiddenCursor;
        break;
    // An id not listed above gets the arrow, which is then cached under that id.
    default:
        break;
    }
    auto cursor = std::make_unique<QCursor>(shape);
    HCURSOR result = cursor.get();
    cache[id] = std::move(cursor);
    return result;
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) {
    m_templates.emplace_back(docTemplate);
}

void CWinApp::OnFileNew() {
    // A null path asks for a new document instead of one read from a file.
    if (CDocTemplate* t = GetFirstDocTemplate())
        t->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    const CString path = vyx::AskFileToOpen(GetFirstDocTemplate(), m_pMainWnd);
    // An empty path means that no file was chosen, and nothing is opened.
    if (!path.IsEmpty())
        OpenDocumentFile(path);
}

void CWinApp::OnFilePrintSetup() {
    CPrintDialog dialog(TRUE);
    dialog.DoModal();
}

CObject* CWinApp::OpenDocumentFile(const char* path) {
    // The first template opens every file, whatever its extension; without a template the result
    // is null.
    CDocTemplate* t = GetFirstDocTemplate();
    return t ? t->OpenDocumentFile(path) : nullptr;
}

void CWinApp::OnAppExit() {
    // Sent as a close request and not as a quit, so the main window handles it as it does its own
    // close button and may refuse.
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

CWinApp* AfxGetApp() {
    return g_app;
}

CWnd* AfxGetMainWnd() {
    return g_app ? g_app->m_pMainWnd : nullptr;
}

// Picks the window that a modal dialog belongs to: the parent given, else the modal dialog already
// running, so that a dialog opened from a dialog stacks on it, else the active window, else the
// main one.
CWnd* vyx::detail::ModalOwner(CWnd* parent) {
    if (parent)
        return parent;
    if (QWidget* modal = QApplication::activeModalWidget())
        if (CWnd* running = CWnd::FromWidget(modal))
            return running;
    CWnd* main = AfxGetMainWnd();
    CWnd* active = CWnd::FromWidget(QApplication::activeWindow());
    // The active window is used only if it is the main window or has it among its parents. An
    // unrelated window, or none, leads to the main window, which may be null.
    for (CWnd* up = active; main && up; up = up->GetParent())
        if (up == main)
            return active;
    return main;
}

void PostQuitMessage(int exitCode) {
    // Qt's exit() acts on a running event loop only, so a call made before Run does not keep the
    // loop from starting.
    if (qApp)
        QCoreApplication::exit(exitCode);
}

// Shows the wait cursor for the object's lifetime, counted by the application if there is one. The
// application must be the same at both ends, since the destructor chooses its way of undoing by
// g_app too.
CWaitCursor::CWaitCursor() {
    if (g_app)
        g_app->BeginWaitCursor();
    else if (qApp)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
    if (g_app)
        g_app->EndWaitCursor();
    else if (qApp)
        QApplication::restoreOverrideCursor();
}

void CWaitCursor::Restore() {
    // Qt ignores this while no override cursor is set.
    if (qApp)
        QApplication::changeOverrideCursor(Qt::WaitCursor);
}

namespace {
// The handle last given to SetCursor, kept only to be returned as the old one by the next call.
HCURSOR g_cursor = nullptr;
int g_cursorShown = 0;
// While set, SetCursor changes this widget's own cursor. It turns null if the widget is deleted,
// and SetCursor then works on the whole application again.
QPointer<QWidget> g_cursorTarget;
} // namespace

void vyx::detail::SetCursorTarget(QWidget* widget) {
    g_cursorTarget = widget;
}

QWidget* vyx::detail::CursorTarget() {
    return g_cursorTarget.data();
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = g_cursor;
    g_cursor = cursor;
    if (!qApp)
        return old;
    if (g_cursorTarget) {
        // A window's own cursor, set while it handles WM_SETCURSOR.
        g_cursorTarget->setCursor(cursor ? *cursor : QCursor(Qt::ArrowCursor));
        return old;
    }
    // Replaces an override cursor that is already there, so repeated calls do not pile up on Qt's
    // stack. The first one adds an entry; a null cursor gives the arrow in place of an override
    // and does nothing without one.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(cursor ? *cursor : QCursor(Qt::ArrowCursor));
    else if (cursor)
        QApplication::setOverrideCursor(*cursor);
    return old;
}

int ShowCursor(BOOL show) {
    // From 0, hiding gives -1 and showing again gives 0.
    g_cursorShown += show ? 1 : -1;
    return g_cursorShown;
}

// Puts the background into the class name itself, so no table of classes is needed: a colour of
// 0xff8040 gives "VyxClass:ff8040", and brushes of one colour share a name. No brush, or a hollow
// one, gives "none". The other arguments do not affect the name.
CString AfxRegisterWndClass(UINT, HCURSOR, HBRUSH background, void*) {
    if (!background || background->m_style == BS_NULL)
        return "VyxClass:none";
    CString name;
    name.Format("VyxClass:%06x", background->m_color);
    return name;
}
