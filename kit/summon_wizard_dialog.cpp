/*
 * Registers the progress box's template during static initialisation, so that the constructor can
 * create the window from it, and then shows each new percentage as it is set.
 */
#include "kit/summon_wizard_dialog.h"

#include "kit/narrator_frames.h"

namespace {
vyx::DialogTemplateRegistrar summonTemplate(
    {IDD_SUMMON_WIZARD,
     "Summoning Wizard",
     0,
     0,
     120,
     46,
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE,
     "MS Sans Serif",
     8,
     {
         {IDC_SUMMON_TITLE, "STATIC", "Summoning Wizard...", 10, 8, 100, 10, WS_CHILD | WS_VISIBLE},
         {IDC_SUMMON_PERCENT, "STATIC", "0%", 10, 24, 24, 10, WS_CHILD | WS_VISIBLE | SS_RIGHT},
         {IDC_STATIC, "STATIC", "Complete", 38, 24, 60, 10, WS_CHILD | WS_VISIBLE},
     }});
} // namespace

CSummonWizardDlg::CSummonWizardDlg(CWnd* parent) {
    Create(IDD_SUMMON_WIZARD, parent);
}

BOOL CSummonWizardDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow(GetDesktopWindow());
    // Raises the box while keeping the place CenterWindow gave it.
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return TRUE;
}

void CSummonWizardDlg::SetProgress(float fraction) {
    SetDlgItemText(IDC_SUMMON_PERCENT, SummonProgressText(fraction));
    // Paints now rather than at the next WM_PAINT, which would wait while the caller is busy
    // loading.
    UpdateWindow();
}
