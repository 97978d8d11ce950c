/*
 * Asks for a number and returns it as the result of DoModal in place of IDOK or IDCANCEL, so a
 * caller must read the result as a count: 1 means one item, not OK. The caller sets m_strPrompt
 * and m_nCount first; showing the dialog turns m_nCount into the upper limit, and OnOK bounds the
 * typed number by it.
 */
#include "chargen/manage_multiples_dialog.h"

#include "platform/core/message_box.h"

namespace {

vyx::DialogTemplateRegistrar registrar(
    {IDD_MANAGE_MULTIPLES,
     "Manage Multiples of item.",
     0,
     0,
     186,
     74,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
     "MS Sans Serif",
     8,
     {{static_cast<int>(IDC_MULTIPLES_PROMPT), "STATIC", "", 7, 7, 172, 10},
      {IDC_STATIC, "STATIC", "How many do you wish to move?", 7, 22, 110, 10},
      {static_cast<int>(IDC_MULTIPLES_COUNT), "EDIT", "", 120, 20, 59, 13,
       WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
      {IDOK, "BUTTON", "OK", 36, 50, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {IDCANCEL, "BUTTON", "Cancel", 100, 50, 50, 14,
       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON}}});

} // namespace

CManageMultiplesDlg::CManageMultiplesDlg(CWnd* parent) : CDialog(IDD_MANAGE_MULTIPLES, parent) {}

void CManageMultiplesDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_MULTIPLES_PROMPT, m_strPrompt);
    DDX_Text(dx, IDC_MULTIPLES_COUNT, m_nCount);
}

void CManageMultiplesDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    // Whatever the caller put in m_nMax is replaced here.
    if (show)
        m_nMax = m_nCount;
}

void CManageMultiplesDlg::OnOK() {
    // A text that is not a whole number is reported and keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    // With a stack of 12, typing 20 gives 12 and typing -3 gives 0, the same result as Cancel.
    if (m_nMin > m_nCount)
        m_nCount = 0;
    if (m_nCount > m_nMax)
        m_nCount = m_nMax;
    EndDialog(m_nCount);
}

void CManageMultiplesDlg::OnCancel() {
    EndDialog(0);
}
