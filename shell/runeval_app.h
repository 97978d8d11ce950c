#pragma once
// CRunevalApp: Runeval's application object. It checks the display and the
// installed and CD folders, then opens the first document, which builds the
// main frame and the main screen. It also hands every message to the title
// window first, and puts a switched display back at the end.

#include "platform/core/cstring.h"
#include "platform/ui/app.h"
#include "platform/ui/gdi.h"

// Command of the Credits box.
inline constexpr UINT ID_APP_CREDITS = 32775;
// The document template's resource.
inline constexpr UINT IDR_MAINFRAME = 128;
// Help topics of windows are numbered from this base by resource.
inline constexpr UINT HID_BASE_RESOURCE = 0x20000;

class CRunevalApp : public CWinApp {
public:
    CRunevalApp();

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

// A picture of the Bitmaps folder of the installed folder, else of the CD
// folder, else the bare name.
CString ResolveBitmapPath(const CString& name);
// Moves a window to twice the given position in its parent, keeping its
// size, on top of its siblings.
void MoveWindowDoubled(CWnd* window, int x, int y);
