/*
 * Runs the main window that holds several document windows, and the templates that tie a document
 * to its window and view. Opening goes through a template: the document is read, a child window is
 * made for it, its views get their first update, and then it is shown. Commands go to the active
 * child and its view first, then to the frame's built-in commands and handlers, then to the
 * application. Closing runs the other way: a child that goes takes its document along when no view
 * of it is left. The registered menus, the accelerator tables and the list of templates are shared
 * by the whole program.
 */
#include "platform/ui/mdi.h"

#include "platform/core/exceptions.h"
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/core/same_file.h"
#include "platform/ui/app.h"
#include "platform/ui/document_commands.h"
#include "platform/ui/menu_bar.h"
#include "platform/ui/print.h"
#include "platform/ui/qt_services.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/string_table.h"
#include "platform/ui/wnd_host.h"

#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>
#include <map>

const CRuntimeClass CMDIFrameWnd::runtimeClass =
    CRuntimeClass::Plain("CMDIFrameWnd", &CFrameWnd::runtimeClass);
const CRuntimeClass CMDIChildWnd::runtimeClass =
    CRuntimeClass::Dynamic<CMDIChildWnd>("CMDIChildWnd", &CFrameWnd::runtimeClass);

namespace {

// Made on first use, so a menu registered while the program's globals are still being constructed
// finds the map ready.
std::map<UINT, vyx::MenuBarDef>& Menus() {
    static std::map<UINT, vyx::MenuBarDef> menus;
    return menus;
}

std::map<UINT, std::vector<vyx::AccelDef>>& Accelerators() {
    static std::map<UINT, std::vector<vyx::AccelDef>> tables;
    return tables;
}

// A file that a window needs and cannot open while a template builds the
// window or runs its first update: the layer reports it here, naming the
// file, and leaves no window behind.
void ReportWindowFileError(const CFileException& error) {
    AfxMessageBox(vyx::FileExceptionMessage(error).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

// Returns false after reporting a file that could not be opened. Other exceptions pass through to
// the caller.
template <class Work> bool WithoutFileError(Work work) {
    try {
        work();
        return true;
    } catch (const CFileException& error) {
        ReportWindowFileError(error);
        return false;
    }
}

// Holds the templates without owning them: the constructor of a template adds it and the
// destructor takes it out.
std::vector<CMultiDocTemplate*>& TemplateList() {
    static std::vector<CMultiDocTemplate*> templates;
    return templates;
}

// A file's or window's name as a menu item shows it: an "&" in it stays one
// rather than mark the next letter.
CString MenuItemName(CString name) {
    // "R&D.txt" becomes "R&&D.txt", which the menu shows as "R&D.txt".
    name.Replace("&", "&&");
    return name;
}

// The title is compared exactly, with its "&". A popup titled differently gets no list of open
// windows from PreparePopup.
bool IsWindowMenu(const char* title) {
    return CString(title) == "&Window";
}

// Picks the first template that names a file extension to filter by, or else the first template;
// null when there is none.
const CDocTemplate* TemplateWithFilter() {
    for (CMultiDocTemplate* t : TemplateList()) {
        CString ext;
        if (t->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty())
            return t;
    }
    return TemplateList().empty() ? nullptr : TemplateList().front();
}

// A document window inside the frame. The toolkit sizes such a window by
// its contents' size hint (when it takes it in, when it cascades the
// windows), which a window here has none of: it asks for the size its
// contents were made at, not a bare title bar. It remembers whether it was
// maximised when it was minimised, to come back so.
class DocumentSubWindow : public QMdiSubWindow {
public:
    DocumentSubWindow(QWidget* contents, QWidget* parent)
        : QMdiSubWindow(parent), m_made(contents->size()) {
        setWidget(contents);
        // The state before the change is the last chance to see the maximised flag. It is recorded
        // only on the step into minimised, so that later changes do not overwrite it.
        QObject::connect(this, &QMdiSubWindow::windowStateChanged, this,
                         [this](Qt::WindowStates before, Qt::WindowStates now) {
                             if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized))
                                 m_restoresMaximized = (before & Qt::WindowMaximized) != 0;
                         });
    }
    QSize sizeHint() const override {
        // The frame's margins are added around the contents: with contents of 400 by 300 and
        // margins of 4 at the sides and bottom and 24 at the top, the window asks for at least 408
        // by 328.
        return QMdiSubWindow::sizeHint().expandedTo(m_made.grownBy(contentsMargins()));
    }
    bool RestoresMaximized() const { return m_restoresMaximized; }

private:
    QSize m_made;
    bool m_restoresMaximized = false;
};

} // namespace

// Registering an id again replaces its menu.
void vyx::RegisterMenuResource(UINT id, MenuBarDef menu) {
    Menus()[id] = std::move(menu);
}

// Null for an unknown id. The pointer leads into the map and stays good when other ids are
// registered.
const vyx::MenuBarDef* vyx::FindMenuResource(UINT id) {
    auto it = Menus().find(id);
    return it == Menus().end() ? nullptr : &it->second;
}

void vyx::RegisterAcceleratorResource(UINT id, std::vector<AccelDef> table) {
    Accelerators()[id] = std::move(table);
}

const std::vector<vyx::AccelDef>* vyx::FindAcceleratorResource(UINT id) {
    auto it = Accelerators().find(id);
    return it == Accelerators().end() ? nullptr : &it->second;
}

// Lists the windows in the order of their first view, each once even if it holds several views of
// the document. The result is a copy, so a caller may close windows while walking it. A null
// document gives an empty list.
std::vector<CFrameWnd*> vyx::FramesOfDocument(CDocument* document) {
    std::vector<CFrameWnd*> frames;
    if (!document)
        return frames;
    for (POSITION p = document->GetFirstViewPosition(); p;) {
        CView* view = document->GetNextView(p);
        if (CFrameWnd* frame = view ? view->GetParentFrame() : nullptr)
            if (std::find(frames.begin(), frames.end(), frame) == frames.end())
                frames.push_back(frame);
    }
    return frames;
}

// ---------------------------------------------------------------------------
// CMDIFrameWnd

CMDIFrameWnd::CMDIFrameWnd() = default;
CMDIFrameWnd::~CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
    // Kept for children that bring no menu of their own; OnChildActivated falls back to it.
    m_defaultMenuId = resourceId;
    if (!CFrameWnd::LoadFrame(resourceId, style, parent, context))
        return FALSE;
    // The menu and the shortcuts come after the window is made: the menu bar has to exist to be
    // filled, and the shortcuts hang on the window.
    SetMenuResource(resourceId);
    InstallAccelerators(resourceId);
    return TRUE;
}

int CMDIFrameWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    m_menuBar = vyx::detail::MakeMenuBar(m_hWnd);
    m_client = new QMdiArea(m_hWnd);
    m_client->setBackground(QColor(128, 128, 128));
    // The signal comes with null when no document window is active any more. That is ignored, so
    // the menu and active view stay until another child is activated or the view goes.
    QObject::connect(m_client, &QMdiArea::subWindowActivated, m_client, [this](QMdiSubWindow* sub) {
        if (!sub)
            return;
        if (auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromWidget(sub->widget())))
            OnChildActivated(child);
    });
    m_client->show();
    m_menuBar->show();
    return 0;
}

// The order of creation matters: PreparePopup numbers the windows by it, and OnCmdMsg turns the
// chosen number back into a window by it.
std::vector<CMDIChildWnd*> CMDIFrameWnd::MDIChildren() const {
    std::vector<CMDIChildWnd*> children;
    if (!m_client)
        return children;
    for (QMdiSubWindow* sub : m_client->subWindowList(QMdiArea::CreationOrder))
        if (auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromWidget(sub->widget())))
            children.push_back(child);
    return children;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const {
    CMDIChildWnd* active = nullptr;
    if (m_client) {
        QMdiSubWindow* sub = m_client->activeSubWindow();
        // While the focus is outside the area, such as in a box, the toolkit may report no active
        // window. The current one then stands in, so a command still finds its document.
        if (!sub && !m_client->subWindowList().isEmpty())
            sub = m_client->currentSubWindow();
        if (sub)
            active = dynamic_cast<CMDIChildWnd*>(CWnd::FromWidget(sub->widget()));
    }
    // The caller may pass null; without an active child the answer is FALSE.
    if (maximized)
        *maximized = active && active->SubWindow() && active->SubWindow()->isMaximized();
    return active;
}

// Without a child the frame itself is the answer, so the result is not null.
CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

void CMDIFrameWnd::MDIActivate(CWnd* child) {
    auto* mdiChild = dynamic_cast<CMDIChildWnd*>(child);
    if (!mdiChild || !mdiChild->SubWindow() || !m_client)
        return;
    // A minimised window chosen comes back, maximised when the active one is
    // or when it was maximised before it was minimised.
    QMdiSubWindow* sub = mdiChild->SubWindow();
    if (sub->isMinimized()) {
        // Read before the chosen window is activated, while the active window still shows whether
        // the user works maximised.
        BOOL maximized = FALSE;
        MDIGetActive(&maximized);
        auto* document = dynamic_cast<DocumentSubWindow*>(sub);
        if (maximized || (document && document->RestoresMaximized()))
            sub->showMaximized();
        else
            sub->showNormal();
    }
    m_client->setActiveSubWindow(sub);
}

void CMDIFrameWnd::MDICascade() {
    if (!m_client)
        return;
    // The window the user works in, read before a minimised window restored
    // takes the activation: it stays active and on top.
    QMdiSubWindow* active = m_client->activeSubWindow();
    // Minimised windows come back to be cascaded with the others.
    for (QMdiSubWindow* sub : m_client->subWindowList())
        if (sub->isMinimized())
            sub->showNormal();
    // Restoring the minimised windows may have moved the activation, so it is put back before the
    // cascade.
    if (active)
        m_client->setActiveSubWindow(active);
    m_client->cascadeSubWindows();
    // The toolkit lays the windows out in the order they were made but
    // leaves the active one on top in its own slot, over the captions of
    // the windows cascaded after it. The active window takes the last
    // slot instead, and each window lies above the ones before it.
    QList<QMdiSubWindow*> slots = m_client->subWindowList(m_client->activationOrder());
    // Hidden windows get no place in the cascade, so they must not take up a slot.
    slots.removeIf([](const QMdiSubWindow* sub) { return !sub->isVisible(); });
    // With A, B and C made in that order and A active, `slots` is A, B, C and `order` is B, C, A:
    // B moves to the first slot, C to the second and A to the last.
    QList<QMdiSubWindow*> order = slots;
    if (active && order.removeOne(active))
        order.append(active);
    // The places are read before the first window is moved; read inside the loop below, some would
    // already be overwritten.
    QList<QRect> geometries;
    for (QMdiSubWindow* sub : slots)
        geometries.append(sub->geometry());
    for (qsizetype i = 0; i < order.size(); ++i) {
        order[i]->setGeometry(geometries[i]);
        // Raised in slot order, so the active window, the last one, ends on top.
        order[i]->raise();
    }
}

void CMDIFrameWnd::MDITile() {
    if (m_client)
        m_client->tileSubWindows();
}

void CMDIFrameWnd::MDIIconArrange() {
    if (!m_client)
        return;
    // Minimised windows line up along the bottom of the client area.
    int x = 0;
    // Each minimised window starts where the one before it ends: two of width 160 stand at 0 and
    // 160.
    for (QMdiSubWindow* sub : m_client->subWindowList())
        if (sub->isMinimized()) {
            sub->move(x, m_client->viewport()->height() - sub->height());
            x += sub->width();
        }
}

// Brings the frame into line with the child that became active: menu, active view, focus, then
// title and bars. It is reached from the toolkit's activation signal and from MDIDestroy, so it
// may run again for the same child and must bear that.
void CMDIFrameWnd::OnChildActivated(CMDIChildWnd* child) {
    if (!child)
        return;
    SetMenuResource(child->GetMenuResource() ? child->GetMenuResource() : m_defaultMenuId);
    // The frame keeps its own pointer to the child's view, which CMDIChildWnd::OnDestroy clears
    // before the view is gone.
    m_pViewActive = child->GetActiveView();
    // The active window's view takes the keys.
    if (m_pViewActive && m_pViewActive->GetSafeHwnd())
        m_pViewActive->GetSafeHwnd()->setFocus(Qt::ActiveWindowFocusReason);
    child->SendMessage(WM_CHILDACTIVATE);
    child->OnChildActivate();
    OnUpdateFrameTitle(TRUE);
    UpdateBars();
}

// The bars are found among the frame's child widgets, with no separate register of them. Their
// order there is the order LayoutBars receives them in.
std::vector<CControlBar*> CMDIFrameWnd::Bars() const {
    std::vector<CControlBar*> bars;
    if (!m_hWnd)
        return bars;
    for (QObject* object : m_hWnd->children())
        if (auto* widget = qobject_cast<QWidget*>(object))
            if (auto* bar = dynamic_cast<CControlBar*>(CWnd::FromWidget(widget)))
                bars.push_back(bar);
    return bars;
}

CStatusBar* CMDIFrameWnd::StatusBar() const {
    for (CControlBar* bar : Bars())
        if (auto* status = dynamic_cast<CStatusBar*>(bar))
            return status;
    return nullptr;
}

// The last parameter is ignored: the layout is always worked out at once.
void CMDIFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL) {
    if (!bar || !bar->GetSafeHwnd())
        return;
    bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
    RecalcLayout();
}

void CMDIFrameWnd::DockControlBar(CControlBar* bar, UINT dockBarId) {
    if (!bar)
        return;
    // The bar's own side is the starting point and is used when the dock id names none of the four
    // sides.
    DWORD side = bar->GetBarStyle() & CBRS_ALIGN_ANY;
    switch (dockBarId) {
    case AFX_IDW_DOCKBAR_TOP:
        side = CBRS_ALIGN_TOP;
        break;
    case AFX_IDW_DOCKBAR_LEFT:
        side = CBRS_ALIGN_LEFT;
        break;
    case AFX_IDW_DOCKBAR_RIGHT:
        side = CBRS_ALIGN_RIGHT;
        break;
    case AFX_IDW_DOCKBAR_BOTTOM:
        side = CBRS_ALIGN_BOTTOM;
        break;
    default:
        // A style that allows every side, or none, does not say where to dock, so the top is
        // taken.
        if (side == CBRS_ALIGN_ANY || side == 0)
            side = CBRS_ALIGN_TOP;
        break;
    }
    // The alignment bits alone are replaced; the bar's other style bits stay.
    bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | side);
    RecalcLayout();
}

// Shares out the client area from the outside in: the menu bar along the top, the control bars
// from what remains, and the document area the rest. In a client area 600 high with a menu 22
// high, the bars start from 22 to 600. It may be called before the parts exist and skips those
// that are missing.
void CMDIFrameWnd::RecalcLayout(BOOL) {
    if (!m_hWnd)
        return;
    CRect area;
    GetClientRect(&area);
    if (m_menuBar) {
        const int h = m_menuBar->sizeHint().height();
        m_menuBar->setGeometry(0, 0, area.Width(), h);
        area.top += h;
    }
    area = vyx::LayoutBars(Bars(), area);
    if (m_client)
        m_client->setGeometry(area.left, area.top, area.Width(), area.Height());
}

void CMDIFrameWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
}

void CMDIFrameWnd::UpdateBars() {
    for (CControlBar* bar : Bars())
        bar->UpdateItems();
}

namespace {

// Whether a command of the active window, the frame or the application has a handler.
bool CommandHasHandler(const CMDIFrameWnd& frame, UINT id) {
    using vyx::detail::WndHost;
    // These ids are carried out by CMDIFrameWnd::OnCmdMsg itself and have no handler to be found.
    // A command added there has to be added here too, or its menu item is greyed.
    switch (id) {
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
    case ID_FILE_CLOSE:
    case ID_WINDOW_NEW:
    case ID_FILE_OPEN:
    case ID_WINDOW_CASCADE:
    case ID_WINDOW_TILE_HORZ:
    case ID_WINDOW_TILE_VERT:
    case ID_WINDOW_ARRANGE:
    case ID_VIEW_STATUS_BAR:
        return true;
    default:
        break;
    }
    // Recent files and the list of windows are also carried out by OnCmdMsg, by their range of
    // ids.
    if ((id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST) || id >= AFX_IDM_FIRST_MDICHILD)
        return true;
    CMDIChildWnd* child = frame.MDIGetActive();
    CView* view = child ? child->GetActiveView() : nullptr;
    // The print commands count as handled as soon as there is an active view.
    if (view && (WndHost::HasCommandHandler(view, id) || id == ID_FILE_PRINT ||
                 id == ID_FILE_PRINT_DIRECT || id == ID_FILE_PRINT_PREVIEW))
        return true;
    if (WndHost::HasCommandHandler(child, id) || WndHost::HasCommandHandler(&frame, id))
        return true;
    return WndHost::HasCommandHandler(AfxGetApp(), id);
}

} // namespace

// Settles how a menu item looks. The targets are listed from the active view outwards, and one
// that answers has the last word. Otherwise an item without a handler is greyed, and some built-in
// commands get their state here.
void CMDIFrameWnd::RouteCommandUI(CCmdUI& ui) {
    std::vector<const void*> targets;
    CMDIChildWnd* child = MDIGetActive();
    CView* view = child ? child->GetActiveView() : nullptr;
    targets.push_back(view);
    targets.push_back(child);
    targets.push_back(view ? view->GetDocument() : nullptr);
    targets.push_back(this);
    targets.push_back(AfxGetApp());
    if (vyx::RouteCommandUI(targets, ui))
        return;
    // An item nobody handles is greyed, as the framework does.
    if (!CommandHasHandler(*this, ui.m_nID)) {
        ui.Enable(FALSE);
        return;
    }
    // The framework's own commands need a document.
    switch (ui.m_nID) {
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
    case ID_FILE_CLOSE:
    case ID_WINDOW_NEW:
    case ID_WINDOW_CASCADE:
    case ID_WINDOW_TILE_HORZ:
    case ID_WINDOW_ARRANGE:
        ui.Enable(child != nullptr);
        break;
    case ID_VIEW_STATUS_BAR:
        if (CStatusBar* status = StatusBar())
            ui.SetCheck(status->IsWindowVisible() ? 1 : 0);
        break;
    default:
        break;
    }
}

// Id 0, and a command without a prompt of its own, bring back the idle message.
void CMDIFrameWnd::ShowCommandPrompt(UINT id) {
    CStatusBar* status = StatusBar();
    if (!status)
        return;
    const CString prompt = id ? vyx::CommandPrompt(id) : CString();
    status->SetMessageText(prompt.IsEmpty() ? vyx::LoadStringResource(AFX_IDS_IDLEMESSAGE)
                                            : prompt);
}

// Routes a command to the active child first, whose view is asked before it. Next come the frame's
// built-in commands, then the frame's handlers, and last the application. The built-in commands
// run for code 0 alone, the command itself; other codes go straight on to the handlers.
BOOL CMDIFrameWnd::OnCmdMsg(UINT id, int code) {
    // A command may close this frame (File > Exit deletes it): nothing of
    // the frame is touched after a handler ran unless the frame is there.
    const auto alive = AliveToken();
    BOOL handled = FALSE;
    if (CMDIChildWnd* child = MDIGetActive())
        handled = child->OnCmdMsg(id, code);
    if (!handled && code == 0) {
        // Assumed handled until the default case says otherwise. A save with no document open
        // therefore does nothing and is not passed on to later targets.
        handled = TRUE;
        CMDIChildWnd* child = MDIGetActive();
        CDocument* document = child ? child->GetActiveDocument() : nullptr;
        switch (id) {
        case ID_FILE_SAVE:
        case ID_FILE_SAVE_AS:
            if (document)
                FileSave(document, id == ID_FILE_SAVE_AS);
            break;
        case ID_FILE_CLOSE:
            FileClose();
            break;
        case ID_WINDOW_NEW:
            // Another window of the active one's kind on the same document.
            if (document && child->m_pDocTemplate)
                if (CFrameWnd* frame = child->m_pDocTemplate->CreateNewFrame(document, child))
                    child->m_pDocTemplate->InitialUpdateFrame(frame, document, TRUE);
            break;
        case ID_WINDOW_CASCADE:
            MDICascade();
            break;
        case ID_WINDOW_TILE_HORZ:
        case ID_WINDOW_TILE_VERT:
            MDITile();
            break;
        case ID_WINDOW_ARRANGE:
            MDIIconArrange();
            break;
        case ID_VIEW_STATUS_BAR:
            if (CStatusBar* status = StatusBar())
                ShowControlBar(status, !status->IsWindowVisible(), FALSE);
            break;
        default:
            handled = FALSE;
            break;
        }
        if (!handled && id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST) {
            CWinApp* app = AfxGetApp();
            // The id counts from the first entry, so ID_FILE_MRU_FILE1 + 2 is the third file.
            const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
            // An entry that cannot be opened (the file is gone or refused,
            // and the open said why) leaves the list.
            if (app && app->m_pRecentFileList && index < app->m_pRecentFileList->GetSize() &&
                !app->OpenDocumentFile((*app->m_pRecentFileList)[index]))
                app->m_pRecentFileList->Remove(index);
            handled = TRUE;
        }
        if (!handled && id >= AFX_IDM_FIRST_MDICHILD) {
            auto children = MDIChildren();
            // The same order of windows as in PreparePopup turns the id back into the window it
            // was shown for. A number beyond the last window is left unhandled.
            const std::size_t index = id - AFX_IDM_FIRST_MDICHILD;
            if (index < children.size())
                MDIActivate(children[index]);
            handled = index < children.size();
        }
        if (!handled && id == ID_FILE_OPEN && !CWnd::OnCmdMsg(id, code)) {
            CWinApp* app = AfxGetApp();
            if (!app || !app->OnCmdMsg(id, code))
                FileOpen();
            handled = TRUE;
        }
    }
    if (!handled)
        handled = CWnd::OnCmdMsg(id, code);
    if (!handled)
        if (CWinApp* app = AfxGetApp())
            handled = app->OnCmdMsg(id, code);
    // The token is tested first, so the member is not read once the frame is deleted. The bars are
    // brought up to date here because the command may have changed what they show.
    if (!alive.expired() && m_hWnd)
        UpdateBars();
    return handled;
}

void CMDIFrameWnd::FileOpen() {
    const CString path = vyx::AskFileToOpen(TemplateWithFilter(), this);
    // An empty path means the user chose no file.
    if (path.IsEmpty())
        return;
    if (CWinApp* app = AfxGetApp())
        app->OpenDocumentFile(path);
}

// Returns FALSE when nothing was saved, which SaveModifiedDocument passes on so that the document
// stays open.
BOOL CMDIFrameWnd::FileSave(CDocument* document, BOOL saveAs) {
    if (!vyx::SaveDocumentCommand(*document, saveAs, TemplateWithFilter(), this))
        return FALSE;
    // Saving under a new name can change the title, so it is renewed in every window of the
    // document and in the main frame.
    for (CFrameWnd* frame : vyx::FramesOfDocument(document))
        frame->OnUpdateFrameTitle(TRUE);
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

// Answers whether the document may be closed. TRUE covers an unmodified document, a finished save
// and the answer No; FALSE covers Cancel and a save that did not go through. After No the document
// is still marked as modified, and callers that go on closing clear the mark themselves.
BOOL CMDIFrameWnd::SaveModifiedDocument(CDocument* document) {
    if (!document || !document->IsModified())
        return TRUE;
    CString name =
        document->GetPathName().IsEmpty() ? document->GetTitle() : document->GetPathName();
    const int answer =
        AfxMessageBox("Save changes to " + name + "?", MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    if (answer == IDCANCEL)
        return FALSE;
    if (answer == IDYES)
        return FileSave(document, FALSE);
    return TRUE;
}

void CMDIFrameWnd::FileClose() {
    CMDIChildWnd* child = MDIGetActive();
    CDocument* document = child ? child->GetActiveDocument() : nullptr;
    if (!document || !SaveModifiedDocument(document))
        return;
    // Every window of the document goes; the last one takes the document along.
    document->SetModifiedFlag(FALSE);
    // The list of windows is a copy and the document is not touched in the loop, because the last
    // window to go deletes it.
    for (CFrameWnd* frame : vyx::FramesOfDocument(document))
        if (auto* mdiChild = dynamic_cast<CMDIChildWnd*>(frame))
            mdiChild->MDIDestroy();
}

// Asks about every document before it closes a single window, so Cancel at the last question still
// leaves everything open.
void CMDIFrameWnd::OnClose() {
    std::vector<CDocument*> documents;
    for (CMultiDocTemplate* t : CMultiDocTemplate::Templates())
        for (CDocument* d : t->Documents())
            documents.push_back(d);
    for (CDocument* document : documents)
        if (!SaveModifiedDocument(document))
            return;
    // Done after the last question, so a cancelled close does not lose the mark of documents
    // already answered with No.
    for (CDocument* document : documents)
        document->SetModifiedFlag(FALSE);
    // MDIChildren returns a copy, which stays whole while the windows go one by one.
    for (CMDIChildWnd* child : MDIChildren())
        child->MDIDestroy();
    CFrameWnd::OnClose();
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
    if (!m_hWnd)
        return;
    CMDIChildWnd* child = MDIGetActive();
    CDocument* document = child ? child->GetActiveDocument() : nullptr;
    CString title = m_strTitle;
    // A frame titled "Editor" with "Report.txt" active shows "Editor - Report.txt"; without the
    // style bit, or without a document, its own title stands alone.
    if (addToTitle && (GetStyle() & FWS_ADDTOTITLE) && document)
        title += " - " + document->GetTitle();
    SetWindowText(title);
}

// Acts on a change of mode, not on a repeated call: entering twice would otherwise find the bars
// already hidden and forget which ones to show again.
void CMDIFrameWnd::OnSetPreviewMode(BOOL preview) {
    if (preview && !m_bPreviewMode) {
        m_barsBeforePreview.clear();
        for (CControlBar* bar : Bars())
            if (bar->IsWindowVisible()) {
                // Bars hidden before the preview are not remembered, so they stay hidden after it.
                m_barsBeforePreview.push_back(bar);
                bar->ShowWindow(SW_HIDE);
            }
    } else if (!preview && m_bPreviewMode) {
        // A bar may have been destroyed during the preview. The remembered pointers are compared
        // with the present bars and used only when found there.
        const std::vector<CControlBar*> bars = Bars();
        for (CControlBar* bar : m_barsBeforePreview)
            if (std::find(bars.begin(), bars.end(), bar) != bars.end())
                bar->ShowWindow(SW_SHOW);
        m_barsBeforePreview.clear();
    }
    m_bPreviewMode = preview;
    RecalcLayout();
}

// PreparePopup calls this last, once the items have their states, so an override finds the menu
// complete and can still change it.
void CMDIFrameWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) {}

void CMDIFrameWnd::SetMenuResource(UINT id) {
    // Moving between children with the same menu does not build it again; a bar that is still
    // empty is filled even if the id has not changed.
    if (id == m_menuId && m_menuBar && !m_menuBar->actions().isEmpty())
        return;
    m_menuId = id;
    BuildMenuBar();
}

int CMDIFrameWnd::PopupCount() const {
    const vyx::MenuBarDef* menu = vyx::FindMenuResource(m_menuId);
    return menu ? static_cast<int>(menu->size()) : 0;
}

// Gives an empty title for an unknown menu or an index out of range.
CString CMDIFrameWnd::PopupTitle(int index) const {
    const vyx::MenuBarDef* menu = vyx::FindMenuResource(m_menuId);
    if (!menu || index < 0 || index >= static_cast<int>(menu->size()))
        return CString();
    return (*menu)[static_cast<std::size_t>(index)].title;
}

// Builds a popup afresh from its definition, so the recent files, the open windows and the states
// of the items are those of the moment. The caller owns the result; null means no such popup.
std::unique_ptr<CMenu> CMDIFrameWnd::PreparePopup(int index) {
    const vyx::MenuBarDef* menu = vyx::FindMenuResource(m_menuId);
    if (!menu || index < 0 || index >= static_cast<int>(menu->size()))
        return nullptr;
    const vyx::MenuPopupDef& popup = (*menu)[static_cast<std::size_t>(index)];
    auto result = std::make_unique<CMenu>();
    CWinApp* app = AfxGetApp();
    for (const vyx::MenuItemDef& item : popup.items) {
        // Id 0 in a definition stands for a separator.
        if (item.id == 0) {
            result->AppendMenu(MF_SEPARATOR);
            continue;
        }
        if (item.id == ID_FILE_MRU_FILE1) {
            // The recent files take the placeholder's place, numbered.
            const int count = app && app->m_pRecentFileList ? app->m_pRecentFileList->GetSize() : 0;
            for (int i = 0; i < count; ++i) {
                CString text;
                // The number shown is one more than the index: the first file appears as "&1" with
                // its name, without the folder.
                text.Format("&%d %s", i + 1,
                            MenuItemName(vyx::BaseName((*app->m_pRecentFileList)[i])).c_str());
                result->AppendMenu(MF_STRING, ID_FILE_MRU_FILE1 + i, text);
            }
            // An empty list keeps one greyed line in the placeholder's place.
            if (count == 0)
                result->AppendMenu(MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File");
            continue;
        }
        result->AppendMenu(MF_STRING, item.id, item.text);
    }
    if (IsWindowMenu(popup.title)) {
        auto children = MDIChildren();
        if (!children.empty())
            result->AppendMenu(MF_SEPARATOR);
        CMDIChildWnd* active = MDIGetActive();
        for (std::size_t i = 0; i < children.size(); ++i) {
            CString text;
            text.Format("&%d %s", static_cast<int>(i + 1),
                        MenuItemName(children[i]->GetWindowText()).c_str());
            // The id carries the window's place: the third child gets AFX_IDM_FIRST_MDICHILD + 2,
            // which OnCmdMsg takes apart again.
            result->AppendMenu(MF_STRING | (children[i] == active ? MF_CHECKED : 0),
                               AFX_IDM_FIRST_MDICHILD + static_cast<UINT>(i), text);
        }
    }
    for (int i = 0; i < result->GetMenuItemCount(); ++i) {
        const UINT id = result->GetMenuItemID(i);
        // Separators, recent files and windows already have their state from when they were added,
        // so they are not routed.
        if (id == 0 || id >= AFX_IDM_FIRST_MDICHILD ||
            (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST))
            continue;
        CCmdUI ui;
        ui.m_nID = id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_pMenu = result.get();
        RouteCommandUI(ui);
        // An item nobody answered for keeps the state it was added with.
        if (ui.m_bHandled) {
            result->EnableMenuItem(id, ui.m_bEnabled ? MF_ENABLED : MF_GRAYED);
            result->CheckMenuItem(id, ui.m_nCheck ? MF_CHECKED : MF_UNCHECKED);
        }
    }
    OnInitMenuPopup(result.get(), static_cast<UINT>(index), FALSE);
    return result;
}

void CMDIFrameWnd::BuildMenuBar() {
    // The menu can be set before OnCreate has made the bar; there is nothing to fill then.
    if (!m_menuBar)
        return;
    m_menuBar->clear();
    // An unknown id leaves the bar empty. The popups are fetched by index through the callback, so
    // their contents come from PreparePopup. Both callbacks hold this frame and must not be called
    // once it is gone.
    if (const vyx::MenuBarDef* menu = vyx::FindMenuResource(m_menuId))
        vyx::detail::FillMenuBar(
            m_menuBar, *menu, this, [this](int index) { return PreparePopup(index); },
            [this](UINT id) { ShowCommandPrompt(id); });
    // Another set of titles can change the height of the bar, and with it the room below.
    RecalcLayout();
}

void CMDIFrameWnd::InstallAccelerators(UINT id) {
    // The old shortcuts go first: the toolkit treats a key bound twice as ambiguous and would fire
    // neither.
    for (auto& shortcut : m_shortcuts)
        delete shortcut.data();
    m_shortcuts = vyx::detail::InstallAcceleratorTable(id, m_hWnd, this);
}

// ---------------------------------------------------------------------------
// CMDIChildWnd

CMDIChildWnd::CMDIChildWnd() = default;
CMDIChildWnd::~CMDIChildWnd() = default;

// Makes the child's own window first and then wraps it in the toolkit's document window. On FALSE
// the object is left to the caller, and CreateNewFrame deletes it.
BOOL CMDIChildWnd::CreateChild(CMDIFrameWnd* frame, UINT menuId, CCreateContext* context) {
    if (!frame || !frame->MDIClient())
        return FALSE;
    m_frame = frame;
    m_menuId = menuId;
    // This size becomes the one DocumentSubWindow remembers and asks for.
    if (!CreateEx(0, nullptr, nullptr, WS_CHILD, 0, 0, 400, 300, frame, 0, context))
        return FALSE;
    // The toolkit activates a window as it takes it in, maximising it when
    // the active one is: the window has its size before it goes in, so that
    // it comes up maximised when it should and restores to that size.
    QMdiArea* client = frame->MDIClient();
    m_sub = new DocumentSubWindow(m_hWnd, client->viewport());
    // MDIDestroy decides when this window is deleted, so the toolkit must not delete it on
    // closing.
    m_sub->setAttribute(Qt::WA_DeleteOnClose, false);
    m_sub->resize(m_sub->sizeHint());
    client->addSubWindow(m_sub);
    return TRUE;
}

void CMDIChildWnd::ActivateFrame(int cmdShow) {
    if (!m_sub)
        return;
    // -1 is taken as maximised, like SW_SHOWMAXIMIZED.
    if (cmdShow == SW_SHOWMAXIMIZED || cmdShow == -1)
        m_sub->showMaximized();
    else if (cmdShow == SW_HIDE)
        m_sub->hide();
    else
        m_sub->show();
    m_hWnd->show();
    if (m_frame && m_frame->MDIClient())
        m_frame->MDIClient()->setActiveSubWindow(m_sub);
}

void CMDIChildWnd::MDIActivate() {
    if (m_frame)
        m_frame->MDIActivate(this);
}

void CMDIChildWnd::MDIMaximize() {
    if (m_sub)
        m_sub->showMaximized();
}

// Closes this window without asking about changes; callers settle that first. What is needed
// afterwards is copied into locals, because DestroyWindow may end with this object deleted, and
// nothing after it touches a member.
void CMDIChildWnd::MDIDestroy() {
    QPointer<QMdiSubWindow> sub = m_sub;
    CMDIFrameWnd* frame = m_frame;
    QMdiArea* client = frame ? frame->MDIClient() : nullptr;
    // The active window closing hands over to the one active before it, in
    // the state it was in (a maximised window to a maximised one); any other
    // leaves the active one as it is. The rest stay as they were.
    const bool wasActive = client && sub && client->currentSubWindow() == sub;
    const bool wasMaximized = sub && sub->isMaximized();
    QPointer<QMdiSubWindow> next;
    if (wasActive) {
        // The history ends with the window activated last, so it is walked backwards to the
        // nearest visible one other than this.
        const auto history = client->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = history.rbegin(); it != history.rend() && !next; ++it)
            if (*it != sub && (*it)->isVisible())
                next = *it;
    } else if (client) {
        next = client->currentSubWindow();
    }
    // The other windows of the document are numbered again.
    std::vector<std::pair<std::weak_ptr<bool>, CMDIChildWnd*>> others;
    // Gathered while the document can still be reached through this window. The tokens tell later
    // which of the windows are still there.
    for (CFrameWnd* other : vyx::FramesOfDocument(GetActiveDocument()))
        if (auto* child = dynamic_cast<CMDIChildWnd*>(other); child && child != this)
            others.emplace_back(child->AliveToken(), child);
    DestroyWindow();
    // The window may be closing from its own close box, inside the toolkit's
    // handling of it: it goes once that handling is over.
    if (sub) {
        sub->hide();
        sub->deleteLater();
    }
    // Numbers run from 1 without gaps, and a window left alone loses its number: closing :2 of
    // three leaves :1 and :2, and closing one of two leaves a plain title.
    int number = others.size() > 1 ? 1 : 0;
    for (auto& [alive, child] : others)
        if (!alive.expired()) {
            child->m_nWindow = number ? number++ : 0;
            child->OnUpdateFrameTitle(TRUE);
        }
    if (next && wasActive) {
        // Maximised before it is activated, so the window taking over comes up in the state of the
        // one it replaces.
        if (wasMaximized && !next->isMaximized())
            next->showMaximized();
        client->setActiveSubWindow(next);
    }
    if (frame) {
        frame->OnUpdateFrameTitle(TRUE);
        // Run here directly, because OnDestroy may have cleared the frame's active view, and the
        // menu and title must follow the window that is active now.
        if (CMDIChildWnd* active = frame->MDIGetActive())
            frame->OnChildActivated(active);
        else
            frame->SetMenuResource(frame->GetMenuResource());
    }
}

// A window number of 0 shows the plain title; the second window on "Report" shows "Report:2". The
// title goes to this window and to the toolkit window around it, whose caption the user sees.
void CMDIChildWnd::OnUpdateFrameTitle(BOOL) {
    CDocument* document = GetActiveDocument();
    if (!document || !m_hWnd)
        return;
    CString title = document->GetTitle();
    if (m_nWindow > 0)
        title.AppendFormat(":%d", m_nWindow);
    SetWindowText(title);
    if (m_sub)
        m_sub->setWindowTitle(vyx::ToolkitWindowTitle(QStringFromCp1252(title)));
}

BOOL CMDIChildWnd::OnCmdMsg(UINT id, int code) {
    // The view, then this window; the main frame routes the rest.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(id, code))
        return TRUE;
    return CWnd::OnCmdMsg(id, code);
}

// Called by the frame's OnChildActivated after the view has the focus and before the title and
// bars are renewed, for derived windows to act on.
void CMDIChildWnd::OnChildActivate() {}

void CMDIChildWnd::OnClose() {
    CDocument* document = GetActiveDocument();
    // The last window of a modified document asks first.
    if (document && vyx::FramesOfDocument(document).size() == 1 && m_frame &&
        !m_frame->SaveModifiedDocument(document))
        return;
    // The user has answered by now, perhaps with No, so the mark of unsaved changes is dropped.
    // While other windows still show the document, the mark stays.
    if (document && vyx::FramesOfDocument(document).size() == 1)
        document->SetModifiedFlag(FALSE);
    MDIDestroy();
}

void CMDIChildWnd::OnDestroy() {
    // Kept for PostNcDestroy, since the active view is cleared just below and the document could
    // not be found through it later.
    m_pClosingDocument = GetActiveDocument();
    // The frame must not keep pointing at a view that is about to go.
    if (m_frame && m_frame->GetActiveView() == m_pViewActive)
        m_frame->SetActiveView(nullptr, FALSE);
    m_pViewActive = nullptr;
    CWnd::OnDestroy();
}

void CMDIChildWnd::PostNcDestroy() {
    // The views are gone by now; a document no window shows any more goes too.
    CDocument* document = m_pClosingDocument;
    m_pClosingDocument = nullptr;
    // Each template is asked, because the window does not look up which one owns the document.
    // CloseDocument ignores a document that is not in its own list, so the others do nothing, even
    // after it is deleted.
    if (document && !document->GetFirstViewPosition())
        for (CMultiDocTemplate* t : CMultiDocTemplate::Templates())
            t->CloseDocument(document);
    CFrameWnd::PostNcDestroy();
}

// ---------------------------------------------------------------------------
// CMultiDocTemplate

CMultiDocTemplate::CMultiDocTemplate(UINT resourceId, const CRuntimeClass* docClass,
                                     const CRuntimeClass* frameClass,
                                     const CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, docClass, frameClass, viewClass) {
    TemplateList().push_back(this);
}

// A template owns its documents and deletes those still open. It leaves the shared list first, so
// that a search during the deletion does not find it.
CMultiDocTemplate::~CMultiDocTemplate() {
    auto& list = TemplateList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    for (CDocument* document : m_documents)
        delete document;
}

const std::vector<CMultiDocTemplate*>& CMultiDocTemplate::Templates() {
    return TemplateList();
}

// Looks through the documents of all templates, so a file already open under another template is
// found too.
CDocument* CMultiDocTemplate::FindOpenDocument(const CString& path) {
    for (CMultiDocTemplate* t : TemplateList())
        for (CDocument* d : t->m_documents)
            if (vyx::SameFile(d->GetPathName(), path))
                return d;
    return nullptr;
}

// Taken off the list before it is deleted, so the list does not hold a dead pointer. A document
// this template does not hold is ignored, which lets callers ask without knowing the owner.
void CMultiDocTemplate::CloseDocument(CDocument* document) {
    auto it = std::find(m_documents.begin(), m_documents.end(), document);
    if (it == m_documents.end())
        return;
    m_documents.erase(it);
    delete document;
}

// Opens a named file, or starts a new document when the name is null or empty. A step that fails
// undoes what was done before it and returns null.
CDocument* CMultiDocTemplate::OpenDocumentFile(const char* named, BOOL makeVisible) {
    // A relative name (the command line's) is kept whole, so that the
    // document and the recent-file list name the file from any folder.
    const CString whole = named && *named ? vyx::WholeDocumentPath(named) : CString();
    // Points into `whole`, which therefore has to live as long as `path` is used.
    const char* path = named && *named ? whole.c_str() : named;
    if (path && *path)
        if (CDocument* open = FindOpenDocument(path)) {
            // A file already open is not read again: its first window comes to the front and the
            // same document is returned.
            auto frames = vyx::FramesOfDocument(open);
            if (!frames.empty())
                frames.front()->ActivateFrame();
            return open;
        }
    auto* document = dynamic_cast<CDocument*>(m_pDocClass->CreateObject());
    if (!document)
        return nullptr;
    // The document is read before it gets a window: a file that cannot be
    // read leaves no window behind.
    if (!path || !*path) {
        CString name;
        GetDocString(name, docName);
        if (name.IsEmpty())
            name = "Untitled";
        // The number counts up in this template: "Untitled1", then "Untitled2". It is used up even
        // if the new document then fails.
        name.AppendFormat("%d", ++m_nUntitled);
        document->SetTitle(name);
        if (!document->OnNewDocument()) {
            delete document;
            return nullptr;
        }
    } else {
        if (!document->OnOpenDocument(path)) {
            delete document;
            return nullptr;
        }
        // Set after a successful read, so a file that cannot be read does not enter the recent
        // files here.
        document->SetPathName(path);
        document->SetTitle(vyx::BaseName(path));
        if (CWinApp* app = AfxGetApp())
            app->AddToRecentFileList(path);
    }
    // Listed before its window is made: a window that closes again finds the document through this
    // list in order to delete it.
    m_documents.push_back(document);
    CFrameWnd* frame = CreateNewFrame(document, nullptr);
    if (!frame) {
        CloseDocument(document);
        return nullptr;
    }
    // A window whose first update fails closes, and its document with it.
    auto alive = frame->AliveToken();
    InitialUpdateFrame(frame, document, makeVisible);
    // When the window is gone the document may be gone too, so the pointer is not handed out.
    return alive.expired() ? nullptr : document;
}

// Makes a child window with a view on the document, inside the main window. Null means that
// nothing was left behind. The second parameter is not used.
CFrameWnd* CMultiDocTemplate::CreateNewFrame(CDocument* document, CFrameWnd*) {
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    auto* frame =
        m_pFrameClass ? dynamic_cast<CMDIChildWnd*>(m_pFrameClass->CreateObject()) : nullptr;
    if (!main || !frame) {
        // One of the two may be missing; deleting a null frame does nothing.
        delete frame;
        return nullptr;
    }
    CCreateContext context;
    context.m_pCurrentDoc = document;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    // Read before the new window has its view, or it would count as one of the others.
    const auto others = vyx::FramesOfDocument(document);
    BOOL created = FALSE;
    if (!WithoutFileError([&] { created = frame->CreateChild(main, m_nIDResource, &context); }) ||
        !created) {
        delete frame;
        return nullptr;
    }
    frame->m_pDocTemplate = this;
    if (!others.empty()) {
        // Several windows on one document are numbered in their titles.
        int n = 1;
        for (CFrameWnd* other : others)
            if (auto* child = dynamic_cast<CMDIChildWnd*>(other)) {
                // A window that was alone had no number. It becomes :1 as the second arrives, and
                // the new one takes the highest number plus one, here :2.
                if (child->m_nWindow == 0)
                    child->m_nWindow = 1;
                n = std::max(n, child->m_nWindow);
                child->OnUpdateFrameTitle(TRUE);
            }
        frame->m_nWindow = n + 1;
    }
    return frame;
}

// Runs the first update of the views and then shows the window. If a file is missing, the window
// is closed and may be deleted, so the caller has to check its AliveToken before using it again.
void CMultiDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* /*document*/,
                                           BOOL makeVisible) {
    if (!WithoutFileError([&] { frame->InitialUpdateViews(); })) {
        if (auto* child = dynamic_cast<CMDIChildWnd*>(frame))
            child->MDIDestroy();
        else
            frame->DestroyWindow();
        return;
    }
    // Maximised before it takes its title: the toolkit works its title bar
    // out again at each step of maximising, eliding the title each time.
    if (makeVisible)
        frame->ActivateFrame(SW_SHOWMAXIMIZED);
    frame->OnUpdateFrameTitle(TRUE);
}
