/*
 * Asks for the name of a carried item that matches catalogue items. The caller fills the identical
 * names, current name and categories; showing the dialog loads the list and, once, the names in
 * use. OnOK then accepts an identical name or an unused one, and leaves the result in m_strNewName
 * and m_nIdenticalChosen. The known names live as long as the object, so reusing it carries
 * accepted names forward.
 */
#include "library/select_name_dlg.h"

#include "platform/core/message_box.h"
#include "platform/ui/control_cast.h"
#include "records/carried_data_import.h"

namespace {

// The list box has no LBS_SORT, so its rows keep the order of m_saIdenticalNames and the top row
// is the name OnClose takes.
vyx::DialogTemplateRegistrar selectNameTemplate(
    {IDD_SELECT_NAME,
     "Select a Name",
     0,
     0,
     250,
     168,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
     "MS Sans Serif",
     8,
     {
         {IDC_STATIC, "STATIC",
          "The following list contains names of items which are identical to your custom item.  "
          "You may select one of these items, or enter a unique name for your item.",
          7, 7, 236, 26, WS_CHILD | WS_VISIBLE},
         {IDC_SELECT_IDENTICAL, "LISTBOX", "", 7, 36, 236, 60,
          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY},
         {IDC_STATIC, "STATIC", "New Name:", 7, 104, 52, 10, WS_CHILD | WS_VISIBLE},
         {IDC_SELECT_NEW_NAME, "EDIT", "", 62, 102, 181, 13,
          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
         {IDC_STATIC, "STATIC", "Current Name:", 7, 124, 52, 10, WS_CHILD | WS_VISIBLE},
         {IDC_SELECT_CURRENT_NAME, "EDIT", "", 62, 122, 181, 13,
          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
         {IDOK, "BUTTON", "OK", 100, 146, 50, 14,
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
     }});

} // namespace

CSelectNameDlg::CSelectNameDlg(CWnd* parent) : CDialog(IDD_SELECT_NAME, parent) {
    OnControlNotify(IDC_SELECT_IDENTICAL, LBN_SELCHANGE, [this] { OnSelChangeIdentical(); });
}

void CSelectNameDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_SELECT_CURRENT_NAME, m_strCurrentName);
    DDX_Text(dx, IDC_SELECT_NEW_NAME, m_strNewName);
    DDV_MaxChars(dx, m_strNewName, 40);
}

void CSelectNameDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (!show)
        return;
    if (auto* list = vyx::ControlCast<CListBox>(GetDlgItem(IDC_SELECT_IDENTICAL))) {
        // The same object can be shown again for another item, so the rows of the previous one are
        // cleared first.
        list->ResetContent();
        for (const CString& name : m_saIdenticalNames)
            list->AddString(name);
    }
    UpdateData(FALSE);
    // Loaded on the first show only; later shows go on with the same array, including the names
    // OnOK has added.
    if (m_nNamesToLoad) {
        AddUsedItemNames(m_saKnownNames, m_nMagicItemMode != 0, m_nCategory, m_nSecondCategory);
        m_nNamesToLoad = 0;
    }
}

void CSelectNameDlg::OnSelChangeIdentical() {
    auto* list = vyx::ControlCast<CListBox>(GetDlgItem(IDC_SELECT_IDENTICAL));
    const int line = list ? list->GetCurSel() : LB_ERR;
    if (line == LB_ERR)
        return;
    CString name;
    list->GetText(line, name);
    // Choosing a row only fills the edit box; the user may still change the text, and OnOK judges
    // what stands there.
    SetDlgItemText(IDC_SELECT_NEW_NAME, name);
}

void CSelectNameDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (!BeginsWithLetter(m_strNewName)) {
        VyxMessageBox("The name must begin with a letter.", "Enter a different name", MB_OK);
        return;
    }
    // Tested before the known names, because an identical name is a valid choice even when it is
    // already in use.
    m_nIdenticalChosen = ContainsName(m_saIdenticalNames, m_strNewName) ? 1 : 0;
    if (!m_nIdenticalChosen && ContainsName(m_saKnownNames, m_strNewName)) {
        VyxMessageBox("The name you have selected is already being used.", "Enter a different name",
                      MB_OK);
        return;
    }
    m_saKnownNames.Add(m_strNewName);
    EndDialog(IDOK);
}

void CSelectNameDlg::OnClose() {
    // Typed text is ignored here, as UpdateData is not called. With identical names "A" and "B"
    // the result is "A"; with none, the item keeps its current name.
    m_strNewName = m_saIdenticalNames.GetSize() > 0 ? m_saIdenticalNames[0] : m_strCurrentName;
    m_nIdenticalChosen = 1;
    EndDialog(IDCANCEL);
}

// Escape would otherwise leave the dialog without a name.
void CSelectNameDlg::OnCancel() {
    OnClose();
}
