#pragma once
// The About box and the Credits box. The About box shows three
// texts of the program file's version information; the Credits box shows
// "Credits1.bmp" and changes to "Credits2.bmp" and back every thirty
// seconds, with an OK gem at (740, 500).

#include "kit/bitmap_dialog.h"
#include "platform/ui/dialog.h"

constexpr UINT IDD_ABOUTBOX = 100;
constexpr int IDC_FILE_DESCRIPTION = 3287;
constexpr int IDC_LEGAL_COPYRIGHT = 3286;
constexpr int IDC_FILE_VERSION = 3288;

constexpr UINT IDD_CREDITS = 696;
inline constexpr UINT_PTR kCreditsTimer = 7567;
inline constexpr UINT kCreditsPeriod = 30000;

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    BOOL OnInitDialog() override;
};

class CCreditsDlg : public CBitmapDialog {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    explicit CCreditsDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;

    CDibButton m_okButton;
    // 1 while "Credits1.bmp" shows, 0 while "Credits2.bmp" does.
    int m_nFirstPicture = 1;
};

// The version resource Runeval carries: "Thalondar Runeval", the project's
// copyright and "Version 1.05" under language and code page 040904b0.
void RegisterRunevalVersion();
