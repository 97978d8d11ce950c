#pragma once
// CCharHistoryDlg: "Thalondar - Character History", where the player writes
// a character's history and chooses its portrait. It shows the history text
// and portrait path of the record it is given, previews the portrait within
// 300 by 360 pixels, and writes both back only on OK. The file dialog opens
// in the CD folder's "Portrait" folder.

#include "kit/bitmap_dialog.h"

constexpr UINT IDD_CHAR_HISTORY = 310;
constexpr UINT IDC_HISTORY_TEXT = 1353;
constexpr UINT IDC_PORTRAIT_PATH = 3302;
constexpr UINT IDC_PORTRAIT_BROWSE = 3303;
inline constexpr int kHistoryHelpTopic = 999218; // in "PHELP.HLP"

class CCharRecord;

class CCharHistoryDlg : public CBitmapDialog {
public:
    CCharHistoryDlg(CCharRecord& record, CWnd* parent = nullptr);

    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    void OnBrowsePortrait();
    // Loads the portrait of `m_strPortraitPath` (or the default picture) and
    // sizes the picture to it.
    void ShowPortrait();
    // The CD folder's portraits.
    static CString PortraitFolder();

    CString m_strHistory;
    CString m_strPortraitPath;
    CPictureButton m_picture;

private:
    CCharRecord& m_record;
};
