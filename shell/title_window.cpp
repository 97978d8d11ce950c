/*
 * Shows a full-screen title picture at start-up and holds back queued work until it has been
 * painted. ShowTitle creates the one window, which a timer, a key or a mouse button closes through
 * HideTitle. The window deletes itself once destroyed, and g_titleWnd then becomes null. Work
 * given to WhenOnScreen waits in a shared queue; the first painting, or the window's end, posts
 * the queue to the Qt event loop.
 */
#include "shell/title_window.h"

#include "kit/window_palette.h"
#include "platform/core/message_box.h"
#include "platform/ui/app.h"
#include "shell/runeval_app.h"

#include <QCoreApplication>

#include <vector>

namespace {

BOOL g_showTitle = FALSE;
CTitleWnd* g_titleWnd = nullptr;
// Work waiting for the title window to be on the screen, and whether it
// has been handed to the event loop.
std::vector<std::function<void()>> g_waitingWork;
bool g_waitingWorkPosted = false;

void RunWaitingWork() {
    // Reset before the steps run, so that work they queue can be posted again.
    g_waitingWorkPosted = false;
    // The queue is moved out first: a step may call WhenOnScreen, which would otherwise change the
    // vector during the loop.
    const std::vector<std::function<void()>> work = std::move(g_waitingWork);
    g_waitingWork.clear();
    for (const auto& step : work)
        step();
}

} // namespace

void CTitleWnd::EnableTitle(BOOL show) {
    g_showTitle = show;
}

CWnd* CTitleWnd::Current() {
    return g_titleWnd;
}

// Runs the work at once when no unpainted title is up and nothing waits; otherwise queues it. Work
// added after the post but before it runs is picked up by the same call.
void CTitleWnd::WhenOnScreen(std::function<void()> work) {
    // Behind work still waiting, so that the order holds.
    if ((g_titleWnd && !g_titleWnd->m_painted) || !g_waitingWork.empty()) {
        g_waitingWork.push_back(std::move(work));
        return;
    }
    work();
}

// Painting can happen many times, so the flag keeps a second call from being posted while one is
// pending.
void CTitleWnd::PostWaitingWork() {
    m_painted = true;
    if (g_waitingWork.empty() || g_waitingWorkPosted)
        return;
    g_waitingWorkPosted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), RunWaitingWork, Qt::QueuedConnection);
}

CTitleWnd::CTitleWnd() {
    const CString path = ResolveBitmapPath("Title.bmp");
    CFile file;
    // Without the file the window is still usable: the painting and palette code skip their work
    // when there is no picture.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        AfxMessageBox(CString("Unable to load bitmap file: ") + path, MB_OK);
        return;
    }
    m_hDib = m_painter.ReadDIBFile(file);
    file.Close();
}

CTitleWnd::~CTitleWnd() {
    if (g_titleWnd == this)
        g_titleWnd = nullptr;
    delete m_pPalette;
    FreeDibHandle(&m_hDib);
}

void CTitleWnd::ShowTitle(CWnd* parent) {
    if (!g_showTitle || g_titleWnd)
        return;
    const CRect desktop = GetDesktopRect();
    auto* title = new CTitleWnd;
    // Set before CreateEx, so work handed in while the window is being created already waits for
    // it.
    g_titleWnd = title;
    // No background brush: without its picture the window shows what lies under it.
    const CString windowClass = AfxRegisterWndClass(
        0, AfxGetApp() ? AfxGetApp()->LoadStandardCursor(IDC_ARROW) : nullptr, nullptr, nullptr);
    if (!title->CreateEx(0, windowClass, "", WS_POPUP | WS_VISIBLE, 0, 0, desktop.right,
                         desktop.bottom, parent, 0)) {
        delete title;
        return;
    }
    title->UpdateWindow();
}

BOOL CTitleWnd::PreTranslateAppMessage(MSG* msg) {
    if (!g_titleWnd || !msg)
        return FALSE;
    switch (msg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        // The title is deleted by this call. Returning TRUE then swallows the key or click, so it
        // does not also act on the window below.
        g_titleWnd->HideTitle();
        return TRUE;
    default:
        return FALSE;
    }
}

void CTitleWnd::HideTitle() {
    // Members can be used only up to DestroyWindow, which ends in PostNcDestroy deleting this
    // object.
    KillTimer(kTimerId);
    DestroyWindow(); // the object is gone after this
    if (CWnd* main = AfxGetMainWnd())
        main->UpdateWindow();
}

BOOL CTitleWnd::DestroyWindow() {
    // If the title closes before it was ever painted, the waiting work is released here rather
    // than left in the queue.
    PostWaitingWork();
    delete m_pPalette;
    m_pPalette = nullptr;
    FreeDibHandle(&m_hDib);
    return CWnd::DestroyWindow();
}

void CTitleWnd::PostNcDestroy() {
    delete this;
}

int CTitleWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    SetTimer(kTimerId, kTimerPeriod);

    delete m_pPalette;
    m_pPalette = nullptr;
    if (m_hDib) {
        m_pPalette = new CPalette;
        // A palette that could not be created is dropped, so a non-null m_pPalette is one that can
        // be realized.
        if (!m_painter.CreateDIBPalette(m_hDib, m_pPalette, FALSE)) {
            delete m_pPalette;
            m_pPalette = nullptr;
        }
    }
    if (IsWindowValid())
        RealizeOwnPalette();
    return 0;
}

void CTitleWnd::OnTimer(UINT_PTR) {
    HideTitle();
}

void CTitleWnd::OnPaint() {
    CPaintDC dc(this);
    // Posted: it runs once this painting has reached the screen.
    PostWaitingWork();
    if (!m_hDib)
        return;
    CRect client;
    GetClientRect(&client);
    void* header = GlobalLock(m_hDib);
    // The whole picture is the source and the whole client area the target, whatever their sizes.
    CRect source(0, 0, CDibPainter::DIBWidth(header), CDibPainter::DIBHeight(header));
    GlobalUnlock(m_hDib);
    m_painter.m_noStretch = 0;
    m_painter.PaintDIB(&dc, &client, m_hDib, &source, m_pPalette);
}

void CTitleWnd::RealizeOwnPalette() {
    if (m_hDib && m_pPalette)
        RealizeWindowPalette(this, m_pPalette);
}

BOOL CTitleWnd::OnQueryNewPalette() {
    RealizeOwnPalette();
    return CWnd::OnQueryNewPalette();
}

void CTitleWnd::OnPaletteChanged(CWnd* focusWindow) {
    // Changes caused by this window or its children are ignored; answering them would set off
    // another change, and so on.
    if (focusWindow != this && !IsChild(focusWindow))
        RealizeOwnPalette();
}
