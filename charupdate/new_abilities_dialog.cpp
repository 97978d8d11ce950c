/*
 * Registers the dialog's template during static initialisation, and DoDataExchange moves m_strText
 * into the edit control when the dialog initialises, so the text has to be set before the dialog
 * opens.
 */
#include "charupdate/new_abilities_dialog.h"

#include "platform/core/message_box.h"

namespace {

vyx::DialogTemplateRegistrar
    registrar({IDD_NEW_ABILITIES,
               "Character's New Abilities",
               0,
               0,
               390,
               223,
               WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
               "MS Sans Serif",
               8,
               {{static_cast<int>(IDC_NEW_ABILITIES_TEXT), "EDIT", "", 7, 7, 376, 188,
                 WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY},
                {IDOK, "BUTTON", "OK", 170, 202, 50, 14,
                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON}}});

} // namespace

CNewAbilitiesDlg::CNewAbilitiesDlg(const CString& text, CWnd* parent)
    : CDialog(IDD_NEW_ABILITIES, parent), m_strText(text) {}

void CNewAbilitiesDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_NEW_ABILITIES_TEXT, m_strText);
}

BOOL CNewAbilitiesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow(GetDesktopWindow());
    // Returning FALSE below tells the dialog manager to leave the focus where this puts it; with
    // TRUE it would choose a control itself.
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->SetFocus();
    return FALSE; // the focus is set
}
