/*
 * Sets up the program's frame window and routes its system commands, palette messages and focus
 * changes. Creation drops the menu bar and sizing border, extends the system menu and shows the
 * title window, which then holds back activation. Commands go to the application object, to a
 * dialog or, as posted messages, to the active view, which also does the palette work. The print
 * preview choice is kept both as a menu check mark and as a profile flag, and the two are changed
 * together.
 */
#include "shell/main_frame.h"

#include "sheet/sheet_colors_dialog.h"
#include "shell/main_screen_layout.h"
#include "shell/runeval_app.h"
#include "shell/title_window.h"

const CRuntimeClass CMainFrame::runtimeClass =
    CRuntimeClass::Dynamic<CMainFrame>("CMainFrame", &CFrameWnd::runtimeClass);

namespace {

constexpr const char* kAboutItem = "&About Runeval...";
constexpr const char* kCreditsItem = "C&redits...";
constexpr const char* kPlayIntroItem = "&Play Intro Wizard";
constexpr const char* kSheetColorsItem = "Character Sheet Color Selection";
constexpr const char* kPrintPreviewItem = "Print Preview Character Sheets";

} // namespace

CMainFrame::CMainFrame() {
    // The help index does nothing in this program.
    OnCommandId(ID_HELP_INDEX, [] {});
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    // The template's menu is dropped: the frame has no menu bar.
    cs.hMenu = nullptr;
    // The program's own system-menu items are reached through the caption's
    // icon and Alt+Space, which a window manager's decorations would keep
    // for its own menu.
    UseDrawnCaption();
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    ModifyStyle(WS_THICKFRAME | WS_MAXIMIZEBOX, 0);

    // Passing FALSE gives the window's own copy of the system menu, which may be changed. Each
    // item goes in directly before Close, so the items appear above it in the order of these
    // calls.
    if (CMenu* menu = GetSystemMenu(FALSE)) {
        menu->InsertMenu(SC_CLOSE, MF_BYCOMMAND | MF_STRING, IDM_ABOUTBOX, kAboutItem);
        menu->InsertMenu(SC_CLOSE, MF_BYCOMMAND | MF_STRING, IDM_CREDITS, kCreditsItem);
        menu->InsertMenu(SC_CLOSE, MF_BYCOMMAND | MF_SEPARATOR);
        menu->InsertMenu(SC_CLOSE, MF_BYCOMMAND | MF_STRING, IDM_PLAY_INTRO_WIZARD, kPlayIntroItem);
        menu->InsertMenu(SC_CLOSE, MF_BYCOMMAND | MF_SEPARATOR);
        menu->InsertMenu(SC_CLOSE, MF_BYCOMMAND | MF_STRING, IDM_SHEET_COLORS, kSheetColorsItem);
        menu->InsertMenu(SC_CLOSE, MF_BYCOMMAND | MF_STRING, IDM_PRINT_PREVIEW, kPrintPreviewItem);
        menu->InsertMenu(SC_CLOSE, MF_BYCOMMAND | MF_SEPARATOR);
        // The flag is stored the other way round from the check mark: "1" means no preview and
        // clears the mark, while "0" or a missing entry sets it.
        const bool direct =
            AfxGetApp()->GetProfileString("Flags", "DisablePrintPreview", "0") == "1";
        menu->CheckMenuItem(IDM_PRINT_PREVIEW, MF_BYCOMMAND | (direct ? MF_UNCHECKED : MF_CHECKED));
    }

    CTitleWnd::ShowTitle(this);
    return 0;
}

void CMainFrame::ActivateFrame(int cmdShow) {
    CTitleWnd::WhenOnScreen([this, alive = AliveToken(), cmdShow] {
        // The callback can run after this method has returned, so the token is tested before the
        // frame is touched.
        if (!alive.expired())
            CFrameWnd::ActivateFrame(cmdShow);
    });
}

void CMainFrame::OnSysCommand(UINT id, LPARAM lParam) {
    CWinApp* app = AfxGetApp();
    // Windows uses the low four bits of a system command itself, so they are masked off before the
    // comparison. An id of 0x12, for example, becomes 0x10, which is IDM_ABOUTBOX.
    switch (id & 0xFFF0) {
    case IDM_ABOUTBOX:
        if (CRunevalApp* runeval = GetRunevalApp())
            runeval->OnAppAbout();
        return;
    case IDM_CREDITS:
        if (CRunevalApp* runeval = GetRunevalApp())
            runeval->OnCredits();
        return;
    case IDM_PLAY_INTRO_WIZARD:
        app->WriteProfileString("Flags", "WizardRan", "0");
        if (CView* view = GetActiveView())
            view->PostMessage(WM_COMMAND, IDC_INTRO_WIZARD, 0);
        return;
    case IDM_PRINT_PREVIEW: {
        CMenu* menu = GetSystemMenu(FALSE);
        if (menu->GetMenuState(IDM_PRINT_PREVIEW, MF_BYCOMMAND) & MF_CHECKED) {
            menu->CheckMenuItem(IDM_PRINT_PREVIEW, MF_BYCOMMAND | MF_UNCHECKED);
            app->WriteProfileString("Flags", "DisablePrintPreview", "1");
        } else {
            menu->CheckMenuItem(IDM_PRINT_PREVIEW, MF_BYCOMMAND | MF_CHECKED);
            app->WriteProfileString("Flags", "DisablePrintPreview", "0");
        }
        return;
    }
    case IDM_SHEET_COLORS:
        RunSheetColorsDialog();
        return;
    default:
        CFrameWnd::OnSysCommand(id, lParam);
    }
}

BOOL CMainFrame::OnQueryNewPalette() {
    if (CView* view = GetActiveView())
        view->PostMessage(WM_QUERYNEWPALETTE, 0, 0);
    return TRUE;
}

void CMainFrame::OnPaletteChanged(CWnd* focusWindow) {
    // A change made by the frame or one of its children is ignored, since answering it with
    // another realisation could go round endlessly.
    if (focusWindow != this && !IsChild(focusWindow))
        OnQueryNewPalette();
}

void CMainFrame::OnSetFocus(CWnd* oldWnd) {
    CFrameWnd::OnSetFocus(oldWnd);
    OnQueryNewPalette();
}
