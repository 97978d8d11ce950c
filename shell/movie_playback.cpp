/*
 * Finds which of three forms of the movie exist, lets the user choose when there are at least two,
 * and starts the chosen one. OnViewMovie searches with FindMovie, passes the results to
 * CMoviePlaybackDlg as flags and reads the dialog's choice flags after OK. The standard and
 * highest forms must also pass CheckVideoPlayback; the DOS form skips it. File names, player paths
 * and messages come from string table entries registered here during static initialization, so
 * that Text can find them when a command runs.
 */
#include "shell/movie_playback.h"

#include "kit/narration_window.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/media_control.h"
#include "platform/ui/program_start.h"
#include "platform/ui/string_table.h"
#include "platform/ui/version_info.h"
#include "shell/main_screen.h"
#include "shell/runeval_app.h"

namespace {

DialogTemplate MoviePlaybackTemplate() {
    DialogTemplate form;
    form.id = IDD_MOVIE_PLAYBACK;
    form.caption = "Select Movie Playback";
    form.cx = 192;
    form.cy = 81;
    form.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    form.items = {
        {IDC_STATIC, "BUTTON", "Quality Options", 7, 7, 120, 67,
         WS_CHILD | WS_VISIBLE | BS_GROUPBOX},
        {IDC_HIGH_QUALITY, "BUTTON", "Play highest quality Movie", 15, 21, 106, 10,
         WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON},
        {IDC_STANDARD_QUALITY, "BUTTON", "Play standard quality Movie", 15, 38, 106, 10,
         WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON},
        {IDC_DOS_MOVIE, "BUTTON", "Play DOS Movie", 15, 55, 106, 10,
         WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON},
        {IDOK, "BUTTON", "OK", 135, 10, 50, 14,
         WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "BUTTON", "Cancel", 135, 28, 50, 14,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    };
    return form;
}

// Registered during static initialization, because the dialog's constructor refers to the template
// only by its id.
const vyx::DialogTemplateRegistrar registerMoviePlayback(MoviePlaybackTemplate());

// The string table's texts of the movie command.
const bool registerMovieTexts = [] {
    // The player entries begin with a backslash because they are appended to the install folder,
    // which gets no separator of its own. The movie names have none, since FindMovie is given
    // folders that already end in one.
    const std::pair<UINT, const char*> texts[] = {
        {IDS_MOVIE_NOT_FOUND_CAPTION, "Movie File Not Found"},
        {IDS_MOVIE_NOT_FOUND, "Make sure the CD-ROM is in the drive and try again."},
        {IDS_STANDARD_MOVIE, "tour_lo.avi"},
        {IDS_HIGHEST_MOVIE, "tour.avi"},
        {IDS_DOS_MOVIE, "tour.mvi"},
        {IDS_HIGHEST_PLAYER, "\\mpixels\\mviaware.exe"},
        {IDS_DOS_PLAYER, "\\mpixels\\mviplay.exe"},
        {IDS_INSTALLER_NOT_FOUND,
         "The install program could not be found. Make sure the CD-ROM is in the drive."},
        {IDS_INSTALL_FAILED, "Install Failed!"},
        {IDS_INSTALL_VIDEO,
         "For the movie to play, Video for Windows must\nbe installed. Do you want to install it "
         "now?"},
        {IDS_VIDEO_NOT_INSTALLED, "Video For Windows Not Installed!"},
    };
    for (const auto& [id, text] : texts)
        vyx::RegisterStringResource(id, text);
    // The value itself carries nothing; it lets a namespace-scope constant run the loop above at
    // startup.
    return true;
}();

CString Text(UINT id) {
    return vyx::LoadStringResource(id);
}

struct Movie {
    CString path;
    bool available = false;
};

// The installed folder's copy, else the drive root's.
Movie FindMovie(const CString& installFolder, const CString& root, UINT name) {
    Movie movie;
    movie.path = installFolder + Text(name);
    // A copy in the installed folder wins even when the drive has one too. If neither exists, path
    // keeps the drive's candidate and available is false.
    if (!vyx::PathExists(movie.path))
        movie.path = root + Text(name);
    movie.available = vyx::PathExists(movie.path);
    return movie;
}

} // namespace

// The three has flags decide which buttons are shown; the choice flags start at 0 and follow the
// clicks bound here.
CMoviePlaybackDlg::CMoviePlaybackDlg(CWnd* parent, int hasHighest, int hasStandard, int hasDos)
    : CDialog(IDD_MOVIE_PLAYBACK, parent), m_nHasHighest(hasHighest), m_nHasStandard(hasStandard),
      m_nHasDos(hasDos) {
    OnCommandId(IDC_HIGH_QUALITY, [this] { OnHighQuality(); });
    OnCommandId(IDC_STANDARD_QUALITY, [this] { OnStandardQuality(); });
    OnCommandId(IDC_DOS_MOVIE, [this] { OnDosMovie(); });
}

// Hides the buttons of absent forms and preselects the first present one in the order highest,
// standard, DOS. With only standard and DOS present, the first button is hidden, standard is
// checked and m_nChoseStandard becomes 1.
BOOL CMoviePlaybackDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow(CWnd::GetDesktopWindow());
    bool checked = false;
    const struct {
        int button;
        int has;
        int* chose;
    } buttons[] = {{IDC_HIGH_QUALITY, m_nHasHighest, &m_nChoseHighest},
                   {IDC_STANDARD_QUALITY, m_nHasStandard, &m_nChoseStandard},
                   {IDC_DOS_MOVIE, m_nHasDos, &m_nChoseDos}};
    for (const auto& b : buttons) {
        if (!b.has) {
            if (CWnd* button = GetDlgItem(b.button))
                button->ShowWindow(SW_HIDE);
        } else if (!checked) {
            // Checking a button from code sends no click, so its handler does not run. The choice
            // flag must be set along with the check, or pressing OK at once would choose nothing.
            CheckDlgButton(b.button, BST_CHECKED);
            *b.chose = 1;
            checked = true;
        } else {
            CheckDlgButton(b.button, BST_UNCHECKED);
        }
    }
    return TRUE;
}

// Each of the three handlers rewrites all the choice flags, so that exactly one is 1 after a
// click.
void CMoviePlaybackDlg::OnHighQuality() {
    m_nChoseHighest = 1, m_nChoseStandard = 0, m_nChoseDos = 0;
}

void CMoviePlaybackDlg::OnStandardQuality() {
    m_nChoseHighest = 0, m_nChoseStandard = 1, m_nChoseDos = 0;
}

void CMoviePlaybackDlg::OnDosMovie() {
    m_nChoseHighest = 0, m_nChoseStandard = 0, m_nChoseDos = 1;
}

// Keeps what stands before the first colon, so "E:\Data" gives "E:\"; an empty folder gives "\".
// The result ends in a backslash because callers append file names directly.
CString movie::DriveRoot(const CString& cdFolder) {
    const int colon = cdFolder.Find(':');
    if (colon < 0)
        return cdFolder + "\\";
    return cdFolder.Left(colon) + ":\\";
}

void CVYXP1View::OnViewMovie() {
    const CRunevalApp* app = GetRunevalApp();
    const CString install = app ? app->m_strInstall : CString();
    const CString cd = app ? app->m_strCDROM : CString();
    const CString folder = install + "\\";
    const CString root = movie::DriveRoot(cd);
    const Movie dos = FindMovie(folder, root, IDS_DOS_MOVIE);
    const Movie standard = FindMovie(folder, root, IDS_STANDARD_MOVIE);
    const Movie highest = FindMovie(folder, root, IDS_HIGHEST_MOVIE);

    enum { None, Standard, Highest, Dos } play = None;
    const int count = int(dos.available) + int(standard.available) + int(highest.available);
    if (count >= 2) {
        CMoviePlaybackDlg dialog(this, highest.available, standard.available, dos.available);
        if (dialog.DoModal() != IDOK)
            return;
        play = dialog.m_nChoseHighest    ? Highest
               : dialog.m_nChoseStandard ? Standard
               : dialog.m_nChoseDos      ? Dos
                                         : None;
    } else if (count == 1) {
        // A single form is played without asking. If it is neither standard nor highest, it must
        // be the DOS one.
        play = standard.available ? Standard : highest.available ? Highest : Dos;
    } else {
        VyxMessageBox(Text(IDS_MOVIE_NOT_FOUND).c_str(), Text(IDS_MOVIE_NOT_FOUND_CAPTION).c_str(),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    switch (play) {
    case Standard:
        if (CheckVideoPlayback()) {
            vyx::SendMediaCommand("play", standard.path, {"fullscreen"});
            vyx::SendMediaCommand("close", standard.path);
        }
        break;
    case Highest:
        if (CheckVideoPlayback())
            vyx::ProgramStarter().Start(install + Text(IDS_HIGHEST_PLAYER),
                                        {"-F7", "-R2", "-PFX", vyx::NativePath(highest.path).string()});
        break;
    case Dos:
        vyx::ProgramStarter().Start(install + Text(IDS_DOS_PLAYER),
                                    {"/d7", "/s2", vyx::NativePath(dos.path).string()});
        break;
    case None:
        break;
    }
}

// TRUE means the movie may play now. Only Win32s needs the checks: first the AVI driver, then the
// stored flag, then a question to the user. Once the question is reached the result is FALSE
// whatever the answer, so after setup has been launched the movie must be requested again.
BOOL CVYXP1View::CheckVideoPlayback() {
    OSVERSIONINFO version;
    // GetVersionEx requires the structure's size to be filled in before the call.
    version.dwOSVersionInfoSize = sizeof(OSVERSIONINFO);
    GetVersionEx(&version);
    if (version.dwPlatformId != VER_PLATFORM_WIN32s)
        return TRUE;
    // Opening the driver is only a probe, so it is closed again at once.
    if (vyx::SendMediaCommand("open", "avivideo") == vyx::kMediaOk) {
        vyx::SendMediaCommand("close", "avivideo");
        return TRUE;
    }
    // Written below after setup has been launched; from then on the question is not repeated.
    if (ReadRunevalProfile("VFW", "Install") == "1")
        return TRUE;
    if (VyxMessageBox(Text(IDS_INSTALL_VIDEO).c_str(), Text(IDS_VIDEO_NOT_INSTALLED).c_str(),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    const CRunevalApp* app = GetRunevalApp();
    const CString cd = app ? app->m_strCDROM : CString();
    // DriveRoot supplies the separator: a CD folder on E: gives "E:\vfw11e\setup.exe".
    const vyx::ProgramStartResult started =
        vyx::ProgramStarter().Start(movie::DriveRoot(cd) + "vfw11e\\setup.exe", {});
    // File not found, or path not found.
    if (!started.started && (started.error == vyx::kStartErrorNotFound || started.error == 3))
        VyxMessageBox(Text(IDS_INSTALLER_NOT_FOUND).c_str(), Text(IDS_INSTALL_FAILED).c_str(),
                      MB_OK | MB_ICONSTOP);
    else
        WriteRunevalProfile("VFW", "Install", "1");
    return FALSE;
}
