#pragma once
// CCartolinApp: the map editor's application. Start-up reads the two
// folders every picture path is built from, registers the map window and
// the 3D window templates, creates the main frame and opens the first map.

#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/mdi.h"

class CCartolinApp : public CWinApp {
public:
    CCartolinApp();
    ~CCartolinApp() override;

    BOOL InitInstance() override;
    void OnAppAbout();

    // A folder of the profile's Directories section without its trailing
    // backslash; a missing value or folder is reported (start-up goes on).
    CString ReadFolder(const char* entry);

    CString m_strBitmaps;
    CString m_strInstall;
    CMultiDocTemplate* m_pMapTemplate = nullptr;
    CMultiDocTemplate* m_p3DTemplate = nullptr;
    int m_bWin4 = 1;
    int m_nCmdShow = SW_SHOWNORMAL;
};

namespace cartolin {
// Dialog 100 "About Cartolin".
class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(100) {}
};
} // namespace cartolin

inline constexpr const char* kNotInstalledMessage =
    "The Runeval has not been properly installed on this computer.\n\nPlease run the Runeval "
    "installation program again.";
inline constexpr const char* kMovedMessage =
    "The Runeval program has not been properly installed or has been moved from its original "
    "location.\n\nPlease run the Runeval installation program again.";
