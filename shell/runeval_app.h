#pragma once
// CRunevalApp: Runeval's application object. It checks the display and the
// installed and CD folders, then opens the first document, which builds the
// main frame and the main screen. It also hands every message to the title
// window first, and puts a switched display back at the end.

#include "kit/program_services.h"
#include "platform/core/cstring.h"
#include "platform/ui/app.h"
#include "platform/ui/gdi.h"

// Command of the Credits box.
constexpr UINT ID_APP_CREDITS = 32775;
// The document template's resource.
constexpr UINT IDR_MAINFRAME = 128;
// Help topics of windows are numbered from this base by resource.
inline constexpr UINT HID_BASE_RESOURCE = 0x20000;

class CRunevalApp : public CWinApp, public CProgramServices {
public:
    CRunevalApp();
    ~CRunevalApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // Started as an automation server, the program has no window and no
    // client can reach it here, so the message loop is not entered.
    int Run() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    void OnAppAbout();
    void OnCredits();
    // F1: the main window's topic of the program's help file.
    void OnHelp();

    // What the presentation kit reads of the running program.
    CString InstallFolder() const override { return m_strInstall; }
    CString CdFolder() const override { return m_strCDROM; }
    CFont* FixedFont() override { return &m_fixedFont; }
    DWORD DialogBaseUnits() const override { return m_dialogBaseUnits; }

    // The fixed-pitch font of the lists that need even columns.
    CFont m_fixedFont;
    // The dialog base units kept at start-up: low word horizontal, high word vertical.
    DWORD m_dialogBaseUnits = 0;
    // The CD folder and the installed folder, without a trailing backslash.
    CString m_strCDROM;
    CString m_strInstall;
    int m_useRegistry = 1;
    int m_noModeList = 0;
    int m_displaySwitched = 0;

private:
    bool m_automation = false;
};

// The running application object, or null (tools and most tests have none).
CRunevalApp* GetRunevalApp();
