#pragma once
// "Summoning Wizard": the small modeless progress box shown while the
// narrator's frames load.

#include "platform/ui/wnd.h"
// (the window header first: the dialog header builds on its types)
#include "platform/ui/dialog.h"

constexpr UINT IDD_SUMMON_WIZARD = 693;
constexpr UINT IDC_SUMMON_TITLE = 3325;
constexpr UINT IDC_SUMMON_PERCENT = 3326;

class CSummonWizardDlg : public CDialog {
public:
    // Creates the box at once.
    explicit CSummonWizardDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    // Shows the fraction (0 to 1) as a percentage and updates the box at once.
    void SetProgress(float fraction);
};
