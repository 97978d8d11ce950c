/*
 * Opens the on-line books and help files for the main view's commands. A book command passes a
 * stem to OpenBookOnLine, which asks for the form, turns stem and form into a relative file name,
 * searches for it and starts the help engine or the reader. The plain help commands skip the
 * question and go straight to the search. Both paths share LocateInstallationFile, whose empty
 * result leads to the missing-books message.
 */
#include "shell/books_on_line.h"

#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/help_engine.h"
#include "platform/ui/program_start.h"
#include "shell/main_screen.h"
#include "shell/runeval_app.h"

#include <filesystem>

namespace {

// WS_GROUP on the first radio button opens the group and on OK closes it, so choosing one form
// clears just the other.
DialogTemplate BooksOnLineTemplate() {
    DialogTemplate form;
    form.id = IDD_BOOKS_ON_LINE;
    form.caption = "Display Books On-Line";
    form.cx = 127;
    form.cy = 60;
    form.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    form.items = {
        {IDC_HYPERTEXT, "BUTTON", "&Hypertext (HLP File)", 14, 9, 104, 10,
         WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON},
        {IDC_RICH_TEXT, "BUTTON", "&Rich Text Format (RTF File)", 14, 23, 110, 10,
         WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON},
        {IDOK, "BUTTON", "OK", 38, 40, 50, 14,
         WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
    };
    return form;
}

const vyx::DialogTemplateRegistrar registerBooksOnLine(BooksOnLineTemplate());

// The stem names the help file, while richText names the same book's file under "\Books".
struct BookStem {
    const char* stem;
    const char* richText;
};
constexpr BookStem kBooks[] = {
    {"Valdricon", "ZkqBook"}, {"Ostrelan", "XwvBook"}, {"Monster", "MonBook"},
    {"Arms", "ArmsBook"},     {"Tome", "TomeBook"},
};

// Without an app the result is empty, and LocateInstallationFile passes over an empty folder.
CString ProgramFolders(const CRunevalApp* app, bool install) {
    if (!app)
        return CString();
    return install ? app->m_strInstall : app->m_strCDROM;
}

} // namespace

CBooksOnLineDlg::CBooksOnLineDlg(CWnd* parent) : CDialog(IDD_BOOKS_ON_LINE, parent) {}

// The help-file form is chosen at the start, so pressing OK at once opens the .hlp file.
BOOL CBooksOnLineDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow(CWnd::GetDesktopWindow());
    CheckRadioButton(IDC_HYPERTEXT, IDC_RICH_TEXT, IDC_HYPERTEXT);
    return TRUE;
}

// The button is read while the window still exists; after DoModal the caller has only the member
// to go by.
void CBooksOnLineDlg::OnOK() {
    m_nHypertext = IsDlgButtonChecked(IDC_HYPERTEXT) == BST_CHECKED ? 1 : 0;
    CDialog::OnOK();
}

namespace books {

CString RichTextStem(const CString& stem) {
    for (const BookStem& book : kBooks)
        if (stem == book.stem)
            return book.richText;
    return stem;
}

// "Monster" gives "\Monster.hlp" or "\Books\MonBook.rtf". The leading backslash also makes the
// last step of the search look from the root.
CString RelativeBookFile(const CString& stem, bool hypertext) {
    if (hypertext)
        return "\\" + stem + ".hlp";
    return "\\Books\\" + RichTextStem(stem) + ".rtf";
}

CString LocateInstallationFile(const CString& install, const CString& cd,
                               const CString& relative) {
    // "Keyii.HLP" needs a backslash between folder and name, while "\Monster.hlp" brings its own.
    const CString separator = relative.Left(1) == "\\" ? "" : "\\";
    // No code changes the current folder: a file found in a folder is
    // opened by its full path, which is all the folder switch gave.
    if (!install.IsEmpty() && vyx::FileExists(install + separator + relative))
        return install + separator + relative;
    if (!cd.IsEmpty() && vyx::FileExists(cd + separator + relative))
        return cd + separator + relative;
    if (!vyx::FileExists(relative))
        return CString();
    // The name alone: from the root for "\Name", else from the working folder.
    std::error_code error;
    // The error_code form reports a failure instead of throwing, and the name is then given back
    // as it came.
    const std::filesystem::path found = std::filesystem::absolute(vyx::NativePath(relative), error);
    return error ? relative : vyx::ProgramPath(found);
}

} // namespace books

void CVYXP1View::OpenBookOnLine(const CString& stem) {
    CBooksOnLineDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    const bool hypertext = dialog.m_nHypertext != 0;
    const CString relative = books::RelativeBookFile(stem, hypertext);
    const CRunevalApp* app = GetRunevalApp();
    const CString path = books::LocateInstallationFile(ProgramFolders(app, true),
                                                       ProgramFolders(app, false), relative);
    if (path.IsEmpty()) {
        VyxMessageBox(kMissingBooksText, kMissingBooksCaption, MB_OK | MB_ICONSTOP);
        return;
    }
    if (hypertext) {
        WinHelp(this, path.c_str(), HELP_CONTENTS, 0);
        return;
    }
    // The reader gets the book's path as an argument of its own; a reader
    // that cannot be started is not reported.
    vyx::ProgramStarter().Start(vyx::RunningProgramFolder() + "\\Virivaro.exe",
                                {"/1", vyx::NativePath(path).string()});
}

// The names passed here have no leading backslash, so the last place searched is the working
// folder. The file always goes to the help engine.
void CVYXP1View::OpenHelpFileOnLine(const CString& name) {
    const CRunevalApp* app = GetRunevalApp();
    const CString path = books::LocateInstallationFile(ProgramFolders(app, true),
                                                       ProgramFolders(app, false), name);
    if (path.IsEmpty()) {
        VyxMessageBox(kMissingBooksText, kMissingBooksCaption, MB_OK | MB_ICONSTOP);
        return;
    }
    WinHelp(this, path.c_str(), HELP_CONTENTS, 0);
}

void CVYXP1View::OnKeyTopics() {
    OpenHelpFileOnLine("Keyii.HLP");
}

void CVYXP1View::OnInstructions() {
    OpenHelpFileOnLine("INSTRUCT.HLP");
}

// The stems in these commands must match kBooks: one missing from the table would be looked for as
// "\Books\" plus the stem itself in rich text.
void CVYXP1View::OnPlayerBook() {
    OpenBookOnLine("Valdricon");
}
void CVYXP1View::OnGameMasterBook() {
    OpenBookOnLine("Ostrelan");
}
void CVYXP1View::OnMonsterBook() {
    OpenBookOnLine("Monster");
}
void CVYXP1View::OnArmsBook() {
    OpenBookOnLine("Arms");
}
void CVYXP1View::OnTomeBook() {
    OpenBookOnLine("Tome");
}
