#pragma once
// CWinApp: the application object. One per program; InitInstance starts the
// program, Run is the message loop, ExitInstance ends it. Every keyboard and
// mouse message of the program reaches PreTranslateMessage first.

#include "platform/core/cstring.h"
#include "platform/core/profile.h"
#include "platform/ui/wnd.h"

#include <QCursor>

#include <memory>
#include <vector>

class CDocTemplate;

// The framework's command line: switches after "/" or "-" ("p", "pt",
// "dde", "Embedding", "Automation", any case) and a file name.
class CCommandLineInfo : public CObject {
public:
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, FileNothing = -1 };
    virtual ~CCommandLineInfo() = default;
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

private:
    int m_printToArgs = 0;
};

namespace vyx {
// True when the command line holds "/name" or "-name" anywhere, in any case.
bool CommandLineHasSwitch(const CString& commandLine, const char* name);
} // namespace vyx

using HCURSOR = const QCursor*;
constexpr UINT IDC_ARROW = 32512;
constexpr UINT IDC_IBEAM = 32513;
constexpr UINT IDC_WAIT = 32514;
constexpr UINT IDC_CROSS = 32515;
constexpr UINT IDC_SIZEALL = 32646;
constexpr UINT IDC_NO = 32648;

// The application is a command target: its command table takes what the
// frames and views leave.
class CWinApp : public CWnd {
public:
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop; returns ExitInstance's result when the loop ends.
    virtual int Run();
    BOOL PreTranslateMessage(MSG* msg) override;

    // Starts the program: makes the toolkit application, keeps the command
    // line, installs the window services, then InitInstance and Run.
    int RunProgram(int argc, char** argv);

    void ParseCommandLine(CCommandLineInfo& info);
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    // TRUE when the print switch ("/p FILE") printed nothing or failed
    // (the program then ends with a non-zero status).
    bool PrintSwitchFailed() const { return m_bEndedAfterPrint && m_bPrintFailed; }

    // The profile.
    void SetRegistryKey(const char* key);
    void LoadStdProfileSettings(UINT maxRecentFiles = 4);
    CString GetProfileString(const char* section, const char* entry,
                             const char* defaultValue = nullptr);
    UINT GetProfileInt(const char* section, const char* entry, int defaultValue);
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);
    BOOL WriteProfileInt(const char* section, const char* entry, int value);
    CProfile& Profile();
    virtual void AddToRecentFileList(const char* path);
    CRecentFileList* m_pRecentFileList = nullptr;

    // Cursors.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();
    HCURSOR LoadCursor(UINT resourceId) const;
    HCURSOR LoadStandardCursor(UINT id) const;

    // Documents.
    void AddDocTemplate(CDocTemplate* docTemplate);
    virtual void OnFileNew();
    // The framework's Open (the file dialog, all files when the template
    // has no filter) and Print Setup (the printer and paper of later jobs).
    // A program lists them in its command table when its menu offers them.
    void OnFileOpen();
    void OnFilePrintSetup();
    virtual CObject* OpenDocumentFile(const char* path);
    CDocTemplate* GetFirstDocTemplate() const {
        return m_templates.empty() ? nullptr : m_templates.front().get();
    }
    virtual void OnAppExit();

    CWnd* m_pMainWnd = nullptr;
    CString m_pszAppName;
    CString m_pszProfileName;
    CString m_pszExeName;
    CString m_pszRegistryKey;
    CString m_lpCmdLine;
    std::vector<CString> m_args;

private:
    std::unique_ptr<CProfile> m_profile;
    std::unique_ptr<CRecentFileList> m_recent;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    int m_waitCount = 0;
    // The shell command printed its file: the start ends, but not on an error
    // unless the print failed.
    bool m_bEndedAfterPrint = false;
    bool m_bPrintFailed = false;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
namespace vyx::detail {
// The owner of a modal window made with `parent`: the parent when given, else
// the modal window running now (a dialog opened from another dialog stays
// above it), else the program's active window when the main window owns it
// (a dialog opened from a modeless window stays above that window), else the
// main window.
CWnd* ModalOwner(CWnd* parent);
} // namespace vyx::detail
void PostQuitMessage(int exitCode);
// The wait cursor while the object lives.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    void Restore();
};
HCURSOR SetCursor(HCURSOR cursor);
int ShowCursor(BOOL show);
// A window class: the name tells CreateEx which background the window paints
// (a null brush: none).
CString AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                            void* icon = nullptr);

namespace vyx {
// Installs the toolkit windows of the message-box and file-dialog services.
void InstallWindowServices();
} // namespace vyx
