/*
 * Implements menus as item lists, frame windows, views with their print loop, and the template
 * that ties one document to one frame. Opening runs from the template to the frame to the view: a
 * CCreateContext travels through window creation, the frame's OnCreate makes the view from it, and
 * the view's OnCreate joins the document. The first update comes after the document has been
 * filled. Commands pass from the active view through the frame's save handling to the frame itself
 * and the application. Frames and views of creatable classes delete themselves with their window,
 * so code that holds one across a call that may destroy it keeps an AliveToken.
 */
#include "platform/ui/frame.h"

#include "platform/ui/mdi.h"

#include "platform/core/message_box.h"
#include "platform/ui/app.h"
#include "platform/ui/caption_bar.h"
#include "platform/ui/dc.h"
#include "platform/ui/document_commands.h"
#include "platform/ui/menu_bar.h"
#include "platform/ui/print.h"
#include "platform/ui/print_preview.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/system_menu.h"
#include "platform/ui/window_background.h"
#include "platform/ui/wnd_host.h"

const CRuntimeClass CFrameWnd::runtimeClass =
    CRuntimeClass::Dynamic<CFrameWnd>("CFrameWnd", &CWnd::runtimeClass);
const CRuntimeClass CView::runtimeClass = CRuntimeClass::Plain("CView", &CWnd::runtimeClass);
const CRuntimeClass CFormView::runtimeClass =
    CRuntimeClass::Plain("CFormView", &CScrollView::runtimeClass);
const CRect CFrameWnd::rectDefault(0, 0, 640, 480);

// The search starts at the parent, so a frame asked for its parent frame does not return itself.
CFrameWnd* CWnd::GetParentFrame() const {
    for (CWnd* wnd = GetParent(); wnd; wnd = wnd->GetParent())
        if (auto* frame = dynamic_cast<CFrameWnd*>(wnd))
            return frame;
    return nullptr;
}

// ---------------------------------------------------------------------------
// CMenu

int CMenu::Find(UINT position, UINT flags) const {
    // By position the number is an index; otherwise it is a command id, and the first item bearing
    // it wins. Separators are passed over in the id search, so an id of 0 does not land on one.
    if (flags & MF_BYPOSITION)
        return position < m_items.size() ? static_cast<int>(position) : -1;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (!(m_items[i].flags & MF_SEPARATOR) && m_items[i].id == position)
            return static_cast<int>(i);
    return -1;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR id, LPCTSTR text) {
    Item item{static_cast<UINT>(id), CString(text ? text : ""), flags & ~MF_BYPOSITION};
    int at = Find(position, flags);
    if (at < 0) {
        // An unknown command id fails, but a position past the end appends: position 9 in a menu
        // of three items inserts at index 3. The value -1 appends in either mode.
        if (!(flags & MF_BYPOSITION) && position != static_cast<UINT>(-1))
            return FALSE;
        at = static_cast<int>(m_items.size());
    }
    m_items.insert(m_items.begin() + at, item);
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCTSTR text) {
    m_items.push_back(Item{static_cast<UINT>(id), CString(text ? text : ""), flags});
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
    const int at = Find(position, flags);
    if (at < 0)
        return FALSE;
    m_items.erase(m_items.begin() + at);
    return TRUE;
}

// Replaces the check bit and leaves the item's other flags alone. The result is the previous check
// bit, or -1 as a UINT when no item matches, which differs from 0 for an unchecked item.
UINT CMenu::CheckMenuItem(UINT id, UINT check) {
    const int at = Find(id, check & MF_BYPOSITION);
    if (at < 0)
        return static_cast<UINT>(-1);
    const UINT old = m_items[static_cast<std::size_t>(at)].flags & MF_CHECKED;
    m_items[static_cast<std::size_t>(at)].flags =
        (m_items[static_cast<std::size_t>(at)].flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

UINT CMenu::EnableMenuItem(UINT id, UINT enable) {
    const int at = Find(id, enable & MF_BYPOSITION);
    if (at < 0)
        return static_cast<UINT>(-1);
    auto& flags = m_items[static_cast<std::size_t>(at)].flags;
    const UINT old = flags & (MF_GRAYED | MF_DISABLED);
    // Both bits are cleared before the new ones go in. MF_ENABLED is zero, so without the clearing
    // a grayed item could not be enabled again.
    flags = (flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}

UINT CMenu::GetMenuState(UINT id, UINT flags) const {
    const int at = Find(id, flags);
    // The not-found value has all bits set, so a caller must compare with it before testing single
    // flags, or a missing item looks checked and grayed.
    return at < 0 ? static_cast<UINT>(-1)
                  : m_items[static_cast<std::size_t>(at)].flags &
                        (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_SEPARATOR);
}

UINT CMenu::GetMenuItemID(int position) const {
    if (position < 0 || position >= GetMenuItemCount())
        return static_cast<UINT>(-1);
    // A separator reports 0, which PrepareMenuPopup relies on to skip it; a position out of range
    // gives -1 instead.
    return m_items[static_cast<std::size_t>(position)].flags & MF_SEPARATOR
               ? 0
               : m_items[static_cast<std::size_t>(position)].id;
}

int CMenu::GetMenuString(UINT id, CString& text, UINT flags) const {
    const int at = Find(id, flags);
    text = at < 0 ? CString() : m_items[static_cast<std::size_t>(at)].text;
    return text.GetLength();
}

// ---------------------------------------------------------------------------
// CFrameWnd

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::Create(LPCTSTR className, LPCTSTR title, DWORD style, const RECT& rect,
                       CWnd* parent, LPCTSTR, DWORD exStyle, CCreateContext* context) {
    m_strTitle = title ? title : "";
    // WS_CHILD is taken out, so the frame is no child window even when a parent is given. The
    // context goes along as the creation parameter, and OnCreate reads it back from
    // lpCreateParams.
    return CreateEx(exStyle, className, title, style & ~WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, parent, 0, context);
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
    CString title = m_strTitle;
    if (title.IsEmpty() && AfxGetApp())
        title = AfxGetApp()->m_pszAppName;
    // A template's window title takes the place of the frame's own title and of the application
    // name.
    if (context && context->m_pNewDocTemplate)
        context->m_pNewDocTemplate->GetDocString(title, CDocTemplate::windowTitle);
    // Creation already runs OnCreate, which makes the view. The menu bar and shortcuts need the
    // window, so they follow.
    if (!Create(nullptr, title, style, rectDefault, parent, nullptr, 0, context))
        return FALSE;
    LoadFrameResources(resourceId);
    return TRUE;
}

void CFrameWnd::LoadFrameResources(UINT resourceId) {
    // Kept even when there is no window yet, because PrepareMenuPopup finds the menu definition
    // again by this id.
    m_nMenuId = resourceId;
    if (!m_hWnd)
        return;
    if (const vyx::MenuBarDef* menu = vyx::FindMenuResource(resourceId)) {
        m_menuBar = vyx::detail::MakeMenuBar(m_hWnd);
        vyx::detail::FillMenuBar(
            m_menuBar, *menu, this, [this](int index) { return PrepareMenuPopup(index); },
            [](UINT) {});
        m_menuBar->show();
    }
    m_shortcuts = vyx::detail::InstallAcceleratorTable(resourceId, m_hWnd, this);
    // The view was placed in OnCreate, before the menu bar existed; this moves it below the bar.
    RecalcLayout();
}

// Builds a fresh menu on each call, so the states reflect the moment of opening. The caller owns
// the result; a missing menu resource or an index out of range gives null.
std::unique_ptr<CMenu> CFrameWnd::PrepareMenuPopup(int index) {
    const vyx::MenuBarDef* menu = vyx::FindMenuResource(m_nMenuId);
    if (!menu || index < 0 || index >= static_cast<int>(menu->size()))
        return nullptr;
    auto popup = std::make_unique<CMenu>();
    // An item with id 0 in the definition becomes a separator.
    for (const vyx::MenuItemDef& item : (*menu)[static_cast<std::size_t>(index)].items)
        popup->AppendMenu(item.id ? MF_STRING : MF_SEPARATOR, item.id, item.text);
    // The order sets who is listed first to answer for an item: view, document, frame, then
    // application.
    const std::vector<const void*> targets = {m_pViewActive, GetActiveDocument(), this,
                                              AfxGetApp()};
    for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
        CCmdUI ui;
        ui.m_nID = popup->GetMenuItemID(i);
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_pMenu = popup.get();
        // An item whose update is not routed keeps the state it was appended with, neither grayed
        // nor checked.
        if (ui.m_nID == 0 || !vyx::RouteCommandUI(targets, ui))
            continue;
        popup->EnableMenuItem(ui.m_nID, ui.m_bEnabled ? MF_ENABLED : MF_GRAYED);
        popup->CheckMenuItem(ui.m_nID, ui.m_nCheck ? MF_CHECKED : MF_UNCHECKED);
    }
    return popup;
}

// Returns -1 to refuse creation, as when the view class yields no CView or the view's window
// cannot be made. The caption bar must come before the view, since ClientTop counts its height.
int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    // A click on the frame itself or on its bars leaves the keys where they
    // are (with the view); the frame takes them only when given them.
    if (m_hWnd)
        m_hWnd->setFocusPolicy(Qt::NoFocus);
    if (m_drawnCaption && m_hWnd && (m_style & WS_CAPTION)) {
        // Only these two: the toolkit puts the decorations back when title or
        // button hints come with them.
        m_hWnd->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        m_captionBar = new vyx::detail::CaptionBar(*this, m_hWnd);
        m_captionBar->show();
    }
    auto* context = cs ? static_cast<CCreateContext*>(cs->lpCreateParams) : nullptr;
    if (context && context->m_pNewViewClass) {
        auto* view = dynamic_cast<CView*>(context->m_pNewViewClass->CreateObject());
        if (!view)
            return -1;
        CRect client;
        GetClientRect(&client);
        client.top += ClientTop();
        // The same context is passed down, so that the view's own OnCreate finds the document to
        // join.
        if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this, AFX_IDW_PANE_FIRST,
                          context))
            return -1;
        SetActiveView(view, FALSE);
    }
    return 0;
}

void CFrameWnd::SetActiveView(CView* view, BOOL) {
    m_pViewActive = view;
    // The active view takes the keys, also before its window is first activated: the
    // toolkit hands the focus to it when the window becomes active.
    if (view && view->GetSafeHwnd())
        view->GetSafeHwnd()->setFocus(Qt::OtherFocusReason);
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

int CFrameWnd::CaptionHeight() const {
    return m_captionBar ? vyx::detail::CaptionBar::kHeight : 0;
}

// Uses the menu bar's size hint rather than its present geometry, so the result holds before the
// bar has been laid out.
int CFrameWnd::ClientTop() const {
    return CaptionHeight() + (m_menuBar ? m_menuBar->sizeHint().height() : 0);
}

// Stretches the menu bar over the client width and gives the view what remains below it. With no
// drawn caption and a menu bar 20 pixels high, a client area 480 high leaves the view rows 20 to
// 480.
void CFrameWnd::RecalcLayout(BOOL) {
    CRect client;
    GetClientRect(&client);
    if (m_menuBar)
        m_menuBar->setGeometry(0, CaptionHeight(), client.Width(), m_menuBar->sizeHint().height());
    if (m_pViewActive && m_pViewActive->GetSafeHwnd()) {
        client.top += ClientTop();
        m_pViewActive->MoveWindow(&client);
    }
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible) {
    (void)document;
    InitialUpdateViews();
    OnUpdateFrameTitle(TRUE);
    if (makeVisible)
        ActivateFrame();
}

void CFrameWnd::InitialUpdateViews() {
    if (m_pViewActive)
        m_pViewActive->OnInitialUpdate();
}

void CFrameWnd::ActivateFrame(int cmdShow) {
    // The default of -1 stands for SW_SHOW; other values are passed on as they are.
    ShowWindow(cmdShow == -1 ? SW_SHOW : cmdShow);
    if (m_hWnd) {
        vyx::detail::Raise(m_hWnd);
        m_hWnd->activateWindow();
    }
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
    CDocument* document = GetActiveDocument();
    if (!addToTitle || !document || !m_hWnd)
        return;
    // A document "Report" in a frame titled "Editor" shows "Report - Editor"; an untitled document
    // shows "Editor". m_strTitle itself stays unchanged, so repeated updates do not pile up names.
    const CString title =
        document->GetTitle().IsEmpty() ? m_strTitle : document->GetTitle() + " - " + m_strTitle;
    // Through SetWindowText, so that GetWindowText reads the caption shown.
    SetWindowText(title);
}

CMenu* CFrameWnd::GetSystemMenu(BOOL revert) {
    // The menu is built on first use and then kept, so changes a caller makes to it last. With
    // `revert` it is replaced, and pointers returned earlier no longer hold.
    if (!m_systemMenu || revert) {
        m_systemMenu = std::make_unique<CMenu>();
        m_systemMenu->AppendMenu(MF_STRING, SC_RESTORE, "&Restore");
        m_systemMenu->AppendMenu(MF_STRING, SC_MOVE, "&Move");
        m_systemMenu->AppendMenu(MF_STRING, SC_SIZE, "&Size");
        m_systemMenu->AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
        m_systemMenu->AppendMenu(MF_STRING, SC_MAXIMIZE, "Ma&ximize");
        m_systemMenu->AppendMenu(MF_SEPARATOR);
        m_systemMenu->AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    }
    return m_systemMenu.get();
}

void CFrameWnd::ShowSystemMenu() {
    if (!m_hWnd)
        return;
    // Under the icon of a drawn caption, else at the client area's corner.
    ShowSystemMenu(m_hWnd->mapToGlobal(QPoint(0, CaptionHeight())));
}

void CFrameWnd::ShowSystemMenu(QPoint screen) {
    if (!m_hWnd)
        return;
    // Works on a separate menu adjusted to the window's state; the stored system menu keeps its
    // own flags.
    const CMenu shown = vyx::SystemMenuAsShown(*GetSystemMenu(FALSE), m_style,
                                               m_hWnd->isMinimized(), m_hWnd->isMaximized());
    // The frame can be destroyed while the menu is up. The token is checked before the command is
    // sent, since `this` may be gone by then; a result of 0 means nothing was chosen.
    auto alive = AliveToken();
    const UINT chosen = vyx::MenuTracker().Track(shown, m_hWnd, screen);
    if (chosen && !alive.expired())
        SendMessage(WM_SYSCOMMAND, chosen, 0);
}

// Offers a command to the view first, then handles the two save commands, then tries the frame's
// own handlers and finally the application. The first taker ends the search.
BOOL CFrameWnd::OnCmdMsg(UINT id, int code) {
    if (m_pViewActive && m_pViewActive->OnCmdMsg(id, code))
        return TRUE;
    // The document's framework commands.
    if (CDocument* document = GetActiveDocument();
        document && code == 0 && (id == ID_FILE_SAVE || id == ID_FILE_SAVE_AS)) {
        CWinApp* app = AfxGetApp();
        if (vyx::SaveDocumentCommand(*document, id == ID_FILE_SAVE_AS,
                                     app ? app->GetFirstDocTemplate() : nullptr, this))
            OnUpdateFrameTitle(TRUE);
        // Handled even when the save did not succeed, so that the command is not offered again
        // further down; the title is refreshed only after success, as the document's name may have
        // changed.
        return TRUE;
    }
    if (CWnd::OnCmdMsg(id, code))
        return TRUE;
    if (CWinApp* app = AfxGetApp())
        return app->OnCmdMsg(id, code);
    return FALSE;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
    // Alt+Space arrives as a system key with the space bar.
    if (msg->message == WM_SYSKEYDOWN && msg->wParam == VK_SPACE) {
        ShowSystemMenu();
        return TRUE;
    }
    return FALSE;
}

void CFrameWnd::OnClose() {
    CWinApp* app = AfxGetApp();
    DestroyWindow();
    (void)app;
}

void CFrameWnd::OnDestroy() {
    CWinApp* app = AfxGetApp();
    // Only the application's main window ends the message loop. The pointer is cleared first, so
    // that nothing reaches this frame through the application once it is gone.
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy() {
    // Frames made by a document template belong to their window.
    if (GetRuntimeClass()->m_pfnCreateObject)
        delete this;
}

// ---------------------------------------------------------------------------
// Views

CView::~CView() {
    // Leaves the document's list of views, which would otherwise keep a pointer to a destroyed
    // view. The document must therefore outlive its views.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

int CView::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    // A view hears the mouse move with no button held too.
    if (m_hWnd)
        m_hWnd->setMouseTracking(true);
    auto* context = cs ? static_cast<CCreateContext*>(cs->lpCreateParams) : nullptr;
    // A view created without a context, or with one that names no document, stays unattached and
    // m_pDocument remains null.
    if (context && context->m_pCurrentDoc) {
        m_pDocument = context->m_pCurrentDoc;
        m_pDocument->AddView(this);
    }
    return 0;
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate(TRUE);
}

void CView::OnDraw(CDC*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo* info) {
    // Without a page count only one page prints.
    if (info)
        info->m_bContinuePrinting = info->GetMaxPage() != 0xFFFF || info->m_nCurPage == 1;
}

BOOL CView::OnPreparePrinting(CPrintInfo* info) {
    return DoPreparePrinting(info);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* dc, CPrintInfo*) {
    OnDraw(dc);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

CString CView::PrintJobName() const {
    return m_pDocument ? m_pDocument->GetTitle() : CString();
}

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
    // The print info must already carry its dialog. The name and path are set before any of the
    // ways below is taken, as all of them use this dialog.
    CPrintDialog& dialog = *info->m_pPD;
    dialog.m_strDocumentName = PrintJobName();
    dialog.m_strDocumentPath = m_pDocument ? m_pDocument->GetPathName() : CString();
    if (info->m_bDirect && !info->m_bPreview && m_pDocument &&
        !m_pDocument->GetPathName().IsEmpty()) {
        // Without a system printer, printing without the dialog writes a
        // PDF beside the document.
        PrintSettings printer = vyx::CurrentPrinter();
        // Applies only to direct printing of a document that has a path, on a PDF printer with no
        // output file chosen. Other cases fall through to the default printer.
        if (printer.IsPdf() && printer.outputFile.IsEmpty()) {
            printer.outputFile = vyx::PdfBesideDocument(m_pDocument->GetPathName());
            if (!dialog.UsePrinter(printer)) {
                AfxMessageBox("No printer is available for printing.", MB_OK | MB_ICONEXCLAMATION);
                return FALSE;
            }
            return TRUE;
        }
    }
    if (info->m_bPreview || info->m_bDirect) {
        // The default printer: the preview draws with its metrics, direct
        // printing prints on it.
        if (!info->m_bPreview)
            dialog.m_pd.Flags |= PD_RETURNDC;
        if (!dialog.GetDefaults()) {
            AfxMessageBox("No printer is available for printing.", MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        return TRUE;
    }
    // The dialog starts with the whole range of pages, which the user may then narrow.
    dialog.m_pd.nFromPage = info->GetMinPage();
    dialog.m_pd.nToPage = info->GetMaxPage();
    return dialog.DoModal() == IDOK;
}

BOOL CView::PrintJob(CDC& dc, CPrintInfo& info) {
    // The job (and a PDF's title) bears the printout's own name.
    if (dc.StartDoc(PrintJobName().c_str()) <= 0) {
        // The return comes before OnBeginPrinting, so OnEndPrinting is not called for a job that
        // did not start.
        vyx::EndFailedPrintJob(dc);
        return FALSE;
    }
    bool failed = false;
    OnBeginPrinting(&dc, &info);
    // A printout that cannot go on has said why and ended the job itself.
    bool endedByPrintout = !dc.IsInDoc();
    // Every page is laid out from the first, so that a printout paginating
    // as it goes reaches the range's pages as it would printing them all;
    // the device lets only the range's pages reach paper. The range is the
    // one the view leaves once it has begun (a printout may take none).
    const UINT last = info.GetToPage();
    dc.SetPrintedPages(info.GetFromPage(), last);
    for (info.m_nCurPage = info.GetMinPage();
         !endedByPrintout && info.m_nCurPage <= info.GetMaxPage(); ++info.m_nCurPage) {
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        // Set again for each page, after OnPrepareDC: the full page in device pixels is converted
        // to the units of the mapping mode just chosen.
        info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        dc.DPtoLP(&info.m_rectDraw);
        // A page the printout starts itself may fail as well as this one.
        failed = dc.StartPage() <= 0;
        if (!failed)
            OnPrint(&dc, &info);
        // A page that started but left no open job means the printout ended it itself. That is
        // kept apart from a failed page, because the two are finished differently below.
        endedByPrintout = !failed && !dc.IsInDoc();
        failed = failed || dc.PageFailed();
        if (failed || endedByPrintout)
            break;
        dc.EndPage();
        // Pages are counted by the device, so pages OnPrint starts itself count too: for a range
        // of 3 to 4 the loop leaves once the job has 4 pages. The second test bounds a printout
        // that gives no page count.
        if (dc.GetJobPages() >= last || info.m_nCurPage >= 0xFFFF)
            break;
    }
    // Runs on every way out of the loop, also when the job has already ended, so that a view can
    // release what it made in OnBeginPrinting.
    OnEndPrinting(&dc, &info);
    // No message and no second ending here: the printout has done both.
    if (endedByPrintout)
        return FALSE;
    if (failed) {
        vyx::EndFailedPrintJob(dc);
        return FALSE;
    }
    return vyx::EndPrintJob(dc);
}

BOOL CView::OnFilePrint(BOOL direct) {
    CPrintInfo info;
    info.m_bDirect = direct;
    if (!OnPreparePrinting(&info))
        return FALSE;
    // Held in a shared pointer for the length of the job, which PrintJob uses by reference.
    std::shared_ptr<CDC> dc = info.m_pPD->GetPrinterDC();
    if (!dc)
        return FALSE;
    return PrintJob(*dc, info);
}

void CView::OnFilePrintPreview() {
    CPrintInfo info;
    info.m_bPreview = TRUE;
    if (!OnPreparePrinting(&info))
        return;
    CPrintPreviewDlg preview(this, &info, vyx::PrintDialogs().Metrics(info.m_pPD->GetPrinter()));
    // A multiple-document frame is told when the preview comes and goes (it hides its bars).
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    // The main frame may be closed while the preview runs, so the second notice is sent only if it
    // still lives.
    auto alive = frame ? frame->AliveToken() : std::weak_ptr<bool>();
    if (frame)
        frame->OnSetPreviewMode(TRUE);
    const int result = preview.Run();
    if (frame && !alive.expired())
        frame->OnSetPreviewMode(FALSE);
    // Printing waits until the preview is over and the frame has left preview mode. It takes the
    // default argument, so the print dialog appears.
    if (result == CPrintPreviewDlg::kPrint)
        OnFilePrint();
}

BOOL CView::OnCmdMsg(UINT id, int code) {
    // The base is asked first, so a handler found there replaces the standard print commands
    // below.
    if (CWnd::OnCmdMsg(id, code))
        return TRUE;
    if (code != BN_CLICKED)
        return FALSE;
    switch (id) {
    case ID_FILE_PRINT:
        OnFilePrint(FALSE);
        return TRUE;
    case ID_FILE_PRINT_DIRECT:
        OnFilePrint(TRUE);
        return TRUE;
    case ID_FILE_PRINT_PREVIEW:
        OnFilePrintPreview();
        return TRUE;
    default:
        return FALSE;
    }
}

void CView::OnPaint() {
    CPaintDC dc(this);
    // The same preparation and drawing serve screen and paper; here no print info is passed, so
    // the page logic stays out of it.
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::PostNcDestroy() {
    // The same ownership rule as for frames. A view that is only printed has no window to destroy,
    // so its creator must delete it.
    if (GetRuntimeClass()->m_pfnCreateObject)
        delete this;
}

CFormView::CFormView(UINT templateId, bool controlsLater)
    : m_templateId(templateId), m_controlsLater(controlsLater) {}

int CFormView::OnCreate(LPCREATESTRUCT cs) {
    if (CScrollView::OnCreate(cs) == -1)
        return -1;
    vyx::SetWindowBackground(*this, GetSysColor(COLOR_BTNFACE));
    // An unknown template id is no error: the form is then created without controls or a total
    // size.
    if (const DialogTemplate* t = vyx::FindDialogTemplate(m_templateId)) {
        if (!m_controlsLater && !CreateTemplateControls())
            return -1;
        const CRect size = vyx::DialogUnitsToPixels(CRect(0, 0, t->cx, t->cy));
        // The size is stored directly, not through SetScrollSizes, so it can be queried but brings
        // up no scroll bars.
        m_totalSize = size.Size();
    }
    return 0;
}

bool CFormView::CreateTemplateControls() {
    const DialogTemplate* t = vyx::FindDialogTemplate(m_templateId);
    if (m_controlsMade || !t)
        return true;
    // Set before the controls are made, so that a call arriving meanwhile does not make them
    // twice. A missing template counts as success.
    m_controlsMade = true;
    return vyx::detail::CreateTemplateControls(this, *t, m_templateControls);
}

void CFormView::OnInitialUpdate() {
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* msg) {
    // Mnemonics of the form's visible controls; Enter and Escape stay with the view.
    return vyx::detail::HandleDialogKey(this, msg, false) ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------
// Document templates

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* docClass,
                           const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass),
      m_pViewClass(viewClass) {}

BOOL CDocTemplate::GetDocString(CString& out, DocStringIndex index) const {
    CString rest = m_strDocStrings;
    // Each turn drops one string with its separator. For "Editor\nSheet\nNew" index 1 removes
    // "Editor" and returns "Sheet"; index 3 runs out of separators, empties `out` and fails. A
    // string that is present but empty fails too.
    for (int i = 0; i < index; ++i) {
        const int at = rest.Find('\n');
        if (at < 0) {
            out.Empty();
            return FALSE;
        }
        rest = rest.Mid(at + 1);
    }
    const int end = rest.Find('\n');
    out = end < 0 ? rest : rest.Left(end);
    return !out.IsEmpty();
}

CSingleDocTemplate::~CSingleDocTemplate() {
    // The frame goes before the document, because its view still calls RemoveView on the document
    // when destroyed.
    if (CFrameWnd* frame = GetFrame(); frame && frame->GetSafeHwnd())
        frame->DestroyWindow();
    delete m_pOnlyDoc;
}

CFrameWnd* CSingleDocTemplate::CreateFrame(CDocument* document) {
    auto* frame = dynamic_cast<CFrameWnd*>(m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr);
    if (!frame)
        return nullptr;
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = frame;
    // A failed LoadFrame may already have destroyed the window and with it the frame; the token
    // tells whether there is still an object to delete.
    auto alive = frame->AliveToken();
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW, nullptr, &context)) {
        if (!alive.expired())
            delete frame;
        return nullptr;
    }
    // Remembered only after loading succeeds, so GetFrame does not hand out a half-made frame.
    m_frame = frame;
    m_frameAlive = frame->AliveToken();
    return frame;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* document) {
    CString title;
    if (!GetDocString(title, docName))
        title = "Untitled";
    document->SetTitle(title);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* path, BOOL makeVisible) {
    bool createdDocument = false;
    // The document object is made once and reused by later calls; `createdDocument` marks whether
    // this call must remove it on failure.
    if (!m_pOnlyDoc) {
        m_pOnlyDoc = dynamic_cast<CDocument*>(m_pDocClass ? m_pDocClass->CreateObject() : nullptr);
        if (!m_pOnlyDoc)
            return nullptr;
        createdDocument = true;
    }
    CDocument* document = m_pOnlyDoc;
    // A closed frame leaves its document behind; it is shown in a new frame.
    bool createdFrame = false;
    if (!GetFrame()) {
        if (!CreateFrame(document)) {
            if (createdDocument) {
                delete document;
                m_pOnlyDoc = nullptr;
            }
            return nullptr;
        }
        createdFrame = true;
    }
    // A document that fails takes with it the frame and document this call
    // made, so that no hidden frame stays behind.
    auto undo = [&] {
        if (CFrameWnd* frame = GetFrame(); createdFrame && frame) {
            // DestroyWindow normally lets the frame delete itself, so it is deleted here only if
            // it is still alive. The document follows after its view is gone.
            auto alive = frame->AliveToken();
            frame->DestroyWindow();
            if (!alive.expired())
                delete frame;
        }
        if (createdDocument) {
            delete m_pOnlyDoc;
            m_pOnlyDoc = nullptr;
        }
        return nullptr;
    };
    if (!path) {
        SetDefaultTitle(document);
        if (!document->OnNewDocument())
            return undo();
    } else {
        const BOOL wasModified = document->IsModified();
        // The flag is cleared to serve as a probe: if it is set after a failed open, the read had
        // begun to change the document. An edited document and a file that cannot be found leave
        // it clear, and the old value is put back.
        document->SetModifiedFlag(FALSE);
        if (!document->OnOpenDocument(path)) {
            if (!document->IsModified()) {
                document->SetModifiedFlag(wasModified); // the file never reached the document
            } else if (!createdDocument) {
                // The failed read emptied the document: it starts afresh, so
                // that no later save writes the emptied contents over the
                // file it came from.
                SetDefaultTitle(document);
                document->OnNewDocument();
            }
            return undo();
        }
        // The path is taken over only after a successful read, so a failed open does not redirect
        // the next save.
        document->SetPathName(path);
    }
    CFrameWnd* frame = GetFrame();
    // The first frame becomes the main window, before the initial update, so that code run from
    // there can already find it.
    if (CWinApp* app = AfxGetApp(); app && createdFrame && !app->m_pMainWnd)
        app->m_pMainWnd = frame;
    // Comes last, as the view's first update needs the document filled and titled.
    if (frame)
        frame->InitialUpdateFrame(document, makeVisible);
    return document;
}
