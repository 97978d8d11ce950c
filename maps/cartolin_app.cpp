/*
 * Starts the map editor: it reads the folders, registers resources and the two document templates,
 * builds the main frame and lets the command line open the first map. Both templates use the same
 * document class and differ in frame and view. A hook handed to the document code lets a new or
 * opened map ask for a maximised window without knowing the application class.
 */
#include "maps/cartolin_app.h"

#include "maps/cartolin_doc.h"
#include "maps/cartolin_resources.h"
#include "maps/cartolin_view.h"
#include "maps/child_frame.h"
#include "maps/main_frame.h"
#include "maps/map3d_view.h"
#include "maps/map_dialogs.h"
#include "maps/map_folders.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"

#include <filesystem>

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kButton = kChild | WS_TABSTOP;

const vyx::DialogTemplateRegistrar
    kAbout({100,
            "About Cartolin",
            0,
            0,
            217,
            55,
            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            "MS Sans Serif",
            8,
            {{IDC_STATIC, "STATIC", "Cartolin Version 1.0", 40, 10, 119, 8, kChild},
             {IDOK, "BUTTON", "OK", 176, 6, 32, 14, kButton | BS_DEFPUSHBUTTON}}});

void MaximiseMapWindows() {
    if (auto* app = dynamic_cast<CCartolinApp*>(AfxGetApp()))
        app->m_nCmdShow = SW_SHOWMAXIMIZED;
}
} // namespace

CCartolinApp::CCartolinApp() : CWinApp(kCartolinTitle) {
    // This layer behaves as Windows 4: the newer shell's branches are taken.
    m_bWin4 = 1;
    OnCommandId(ID_APP_ABOUT, [this] { OnAppAbout(); });
    OnCommandId(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

CCartolinApp::~CCartolinApp() {
    // Clears the hook, so that no document calls MaximiseMapWindows once the application is gone.
    SetMapShowCommandHook(nullptr);
}

CString CCartolinApp::ReadFolder(const char* entry) {
    CString folder = GetProfileString("Directories", entry, "");
    // Removes one separator only: "D:\Maps\" becomes "D:\Maps". A value that is just a separator
    // becomes empty and is reported as not installed.
    if (!folder.IsEmpty() &&
        (folder[folder.GetLength() - 1] == '\\' || folder[folder.GetLength() - 1] == '/'))
        folder = folder.Left(folder.GetLength() - 1);
    if (folder.IsEmpty())
        AfxMessageBox(kNotInstalledMessage, MB_ICONSTOP | MB_OK);
    else if (!std::filesystem::exists(vyx::NativePath(folder)))
        AfxMessageBox(kMovedMessage, MB_ICONSTOP | MB_OK);
    return folder;
}

BOOL CCartolinApp::InitInstance() {
    m_nCmdShow = SW_SHOWMAXIMIZED;
    vyx::SetProgramTitle(kCartolinTitle);
    // Comes before ReadFolder, because it decides where the profile values are read from.
    if (m_bWin4)
        SetRegistryKey("VYX");
    m_strBitmaps = ReadFolder("Bitmaps");
    m_strInstall = ReadFolder("Install");
    // Set before any document exists, since picture paths are built from these folders.
    CMapFolders::SetBitmaps(m_strBitmaps);
    CMapFolders::SetInstall(m_strInstall);
    SetMapShowCommandHook(&MaximiseMapWindows);
    RegisterCartolinResources();
    LoadStdProfileSettings(4);

    m_pMapTemplate =
        new CMultiDocTemplate(IDR_MAPTYPE, RUNTIME_CLASS(CCartolinDoc), RUNTIME_CLASS(CChildFrame),
                              RUNTIME_CLASS(CCartolinView));
    m_pMapTemplate->SetDocStrings("Cartolin\n\nCartolin\nCartolin Files (*.map)\n.map\n"
                                  "Cartolin.Document\nCartolin Document");
    AddDocTemplate(m_pMapTemplate);
    m_p3DTemplate = new CMultiDocTemplate(IDR_3DTYPE, RUNTIME_CLASS(CCartolinDoc),
                                          RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CMap3DView));
    // The empty fields leave this template without a name for File New and without a file filter,
    // so *.map files belong to the map template alone.
    m_p3DTemplate->SetDocStrings("Cartolin\n\n\n\n\nCartolin.Document\nCartolin Document");
    AddDocTemplate(m_p3DTemplate);

    auto* frame = new cartolin::CMainFrame;
    if (!frame->LoadFrame(IDR_MAPTYPE, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        delete frame;
        return FALSE;
    }
    // Must be set before the command line is processed: the map's child window is created inside
    // the main window.
    m_pMainWnd = frame;

    CCommandLineInfo info;
    ParseCommandLine(info);
    if (!ProcessShellCommand(info))
        return FALSE;
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    frame->UpdateWindow();
    return TRUE;
}

void CCartolinApp::OnAppAbout() {
    cartolin::CAboutDlg about;
    about.DoModal();
}
