#pragma once
// The introduction movie: the texts of the string table it
// uses, and the dialog that asks which form of the movie to play when more
// than one is installed. The view's movie command (CVYXP1View::OnViewMovie)
// looks for the three forms and plays the chosen one: the standard-quality
// file through the media control, the highest-quality one and the DOS one
// through the installation's player programs.

#include "platform/ui/dialog.h"

constexpr UINT IDD_MOVIE_PLAYBACK = 698;
constexpr int IDC_HIGH_QUALITY = 3333;
constexpr int IDC_STANDARD_QUALITY = 3334;
constexpr int IDC_DOS_MOVIE = 3335;

// The string table's entries of the movie command.
constexpr UINT IDS_MOVIE_NOT_FOUND_CAPTION = 199;
constexpr UINT IDS_MOVIE_NOT_FOUND = 200;
constexpr UINT IDS_STANDARD_MOVIE = 201;
constexpr UINT IDS_HIGHEST_MOVIE = 202;
constexpr UINT IDS_DOS_MOVIE = 203;
constexpr UINT IDS_HIGHEST_PLAYER = 204;
constexpr UINT IDS_DOS_PLAYER = 205;
constexpr UINT IDS_INSTALLER_NOT_FOUND = 207;
constexpr UINT IDS_INSTALL_FAILED = 208;
constexpr UINT IDS_INSTALL_VIDEO = 209;
constexpr UINT IDS_VIDEO_NOT_INSTALLED = 210;

class CMoviePlaybackDlg : public CDialog {
public:
    CMoviePlaybackDlg(CWnd* parent, int hasHighest, int hasStandard, int hasDos);
    BOOL OnInitDialog() override;
    void OnHighQuality();
    void OnStandardQuality();
    void OnDosMovie();

    int m_nHasHighest;
    int m_nHasStandard;
    int m_nHasDos;
    int m_nChoseHighest = 0;
    int m_nChoseStandard = 0;
    int m_nChoseDos = 0;
};

namespace movie {

// The folder a CD folder's movies are looked for in when they are not in
// the installed folder: the root of its drive ("E:\"), or, for a CD folder
// without a drive letter, the folder itself.
CString DriveRoot(const CString& cdFolder);

} // namespace movie
