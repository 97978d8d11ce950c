#include "shell/runeval_app.h"

#include "shell/library_wiring.h"

#include "platform/core/message_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/display_modes.h"
#include "platform/ui/frame.h"
#include "platform/ui/help_engine.h"
#include "platform/ui/picture_buttons.h"
#include "platform/ui/print.h"
#include "records/char_document.h"
#include "records/data_store.h"
#include "shell/about_credits.h"
#include "shell/main_frame.h"
#include "shell/main_screen.h"
#include "shell/startup_checks.h"
#include "shell/title_window.h"

CRunevalApp::CRunevalApp() : CWinApp("Runeval") {
    OnCommandId(ID_APP_ABOUT, [this] { OnAppAbout(); });
    OnCommandId(ID_APP_CREDITS, [this] { OnCredits(); });
    // The framework's help index is replaced by nothing.
    OnCommandId(ID_HELP_INDEX, [] {});
    OnCommandId(ID_HELP, [this] { OnHelp(); });
    vyx::SetBitmapPathResolver([](const CString& name) { return ResolveBitmapPath(name); });
    // A character opened from the library lies among the store's records:
    // its sheet is proposed where the user keeps documents.
    vyx::SetRecordsFolderRule([](const CString& folder) { return CFileList::HoldsStore(folder); });
    RegisterProgramServices(this);
    RegisterRunevalVersion();
}

CRunevalApp::~CRunevalApp() {
    if (GetProgramServices() == this)
        RegisterProgramServices(nullptr);
}

CRunevalApp* GetRunevalApp() {
    return dynamic_cast<CRunevalApp*>(AfxGetApp());
}

BOOL CRunevalApp::InitInstance() {
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    CTitleWnd::EnableTitle(commandLine.m_bShowSplash);

    m_dialogBaseUnits = static_cast<DWORD>(vyx::GetDialogBaseUnits());
    const CRect desktop = GetDesktopRect();
    BOOL switched = FALSE;
    if (!CheckDisplay(&desktop, m_noModeList, switched))
        return FALSE;
    m_displaySwitched = switched;

    // The wait cursor of start-up shows while the main screen is built behind
    // the title window (CVYXP1View::BuildMainScreen): a cursor shows over the
    // program's own windows only, and loading its pictures here would hold
    // the title window up.
    m_fixedFont.CreateFont(-10, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           FIXED_PITCH | FF_MODERN, "Courier New");

    // OLE and the 3-D controls need no preparation on this system.
    LoadStdProfileSettings(4);
    auto* docTemplate =
        new CSingleDocTemplate(IDR_MAINFRAME, &CVYXP1Doc::runtimeClass, &CMainFrame::runtimeClass,
                               &CVYXP1View::runtimeClass);
    docTemplate->SetDocStrings("Runeval\n\nVYXP1\n\n\nVYXP1.Document\nVYXP1 Document");
    AddDocTemplate(docTemplate);

    if (vyx::CommandLineHasSwitch(m_lpCmdLine, "Embedding") ||
        vyx::CommandLineHasSwitch(m_lpCmdLine, "Automation")) {
        m_automation = true;
        return TRUE;
    }

    if (m_useRegistry)
        SetRegistryKey("VYX");
    m_strInstall = DropTrailingBackslash(GetProfileString("Directories", "Install", ""));
    m_strCDROM = DropTrailingBackslash(GetProfileString("Directories", "CDROM", ""));
    if (!CheckProgramFolders(m_strInstall, m_strCDROM))
        return FALSE;

    RegisterRunevalLibraryServices();
    OnFileNew();
    // Without its frame the program has nothing to show: it ends.
    return m_pMainWnd != nullptr;
}

int CRunevalApp::Run() {
    if (m_automation)
        return ExitInstance();
    return CWinApp::Run();
}

int CRunevalApp::ExitInstance() {
    if (m_displaySwitched)
        ChangeDisplaySettings(nullptr, 0);
    return CWinApp::ExitInstance();
}

BOOL CRunevalApp::PreTranslateMessage(MSG* msg) {
    if (CTitleWnd::PreTranslateAppMessage(msg))
        return TRUE;
    // The program's one accelerator.
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_F1 && m_pMainWnd) {
        OnHelp();
        return TRUE;
    }
    return CWinApp::PreTranslateMessage(msg);
}

void CRunevalApp::OnAppAbout() {
    CAboutDlg about;
    about.DoModal();
}

void CRunevalApp::OnCredits() {
    CCreditsDlg credits(nullptr);
    credits.DoModal();
}

void CRunevalApp::OnHelp() {
    WinHelp(m_pMainWnd, vyx::ProgramHelpFilePath(), HELP_CONTEXT,
            HID_BASE_RESOURCE + IDR_MAINFRAME);
}
