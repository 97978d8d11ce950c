/*
 * Asks for a replacement for a custom item name that is already taken. The caller sets the
 * clashing name, mode and categories before the dialog opens; the first showing collects the used
 * names, and later showings of the same object build on them. OK accepts a typed name after its
 * checks, while closing or Escape makes one from the clock.
 */
#include "treasure/custom_item_name_dlg.h"

#include "platform/core/datetime.h"
#include "platform/core/message_box.h"
#include "records/carried_data_import.h"

namespace {

vyx::DialogTemplateRegistrar customItemNameTemplate(
    {IDD_CUSTOM_ITEM_NAME,
     "Custom Item Name",
     0,
     0,
     269,
     101,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
     "MS Sans Serif",
     8,
     {
         {IDC_CUSTOM_NAME_MESSAGE, "EDIT", "", 8, 7, 253, 48,
          WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY | ES_WANTRETURN},
         {IDC_CUSTOM_NAME_NEW, "EDIT", "", 8, 62, 253, 13,
          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
         {IDOK, "BUTTON", "OK", 110, 81, 50, 14,
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
     }});

} // namespace

CCustomItemNameDlg::CCustomItemNameDlg(CWnd* parent) : CDialog(IDD_CUSTOM_ITEM_NAME, parent) {}

void CCustomItemNameDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CUSTOM_NAME_MESSAGE, m_message);
    DDX_Text(dx, IDC_CUSTOM_NAME_NEW, m_newName);
    DDV_MaxChars(dx, m_newName, 40);
}

void CCustomItemNameDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (show) {
        // An edit control breaks lines at \r\n; a bare \n would not do.
        m_message = m_clashName + " has already been used as a custom item name.\r\n" +
                    "The item being added to your database is unique.\r\n" +
                    "Please enter a new name in the space provided below.\r\n";
        UpdateData(FALSE);
    }
    if (m_bFirstShow) {
        // Done once per object: the names given out since then are in m_usedNames already.
        AddUsedItemNames(m_usedNames, m_nMode == 1, m_nCategory, m_nSecondCategory);
        m_bFirstShow = 0;
    }
}

void CCustomItemNameDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // A refused name leaves the dialog open with nothing added to the used names.
    if (!BeginsWithLetter(m_newName)) {
        VyxMessageBox("The name must begin with a letter.", "Enter a different name", MB_OK);
        return;
    }
    if (ContainsName(m_usedNames, m_newName)) {
        VyxMessageBox("The name you have selected is already being used.", "Enter a different name",
                      MB_OK);
        return;
    }
    m_usedNames.Add(m_newName);
    EndDialog(IDOK);
}

// With "XA" and "A" used and "A" as the start, the first pass ends on "XA", the second on "XXA",
// and the third meets nothing. It ends because each hit makes the name longer and the list is
// finite.
CString CCustomItemNameDlg::AssignedName(const CStringArray& used, const CString& clock) {
    CString name = "Assigned: " + clock;
    // One pass over the used names may still end on a used name ("X" + a
    // name met earlier in the list): pass again until none is met.
    bool changed = true;
    while (changed) {
        changed = false;
        for (const CString& entry : used) {
            if (name == entry) {
                name = "X" + name;
                changed = true;
            }
        }
    }
    return name;
}

// The result is IDCANCEL, yet m_newName holds a name to use. Two names made within one second
// differ by the leading X.
void CCustomItemNameDlg::OnClose() {
    m_newName =
        AssignedName(m_usedNames, CTime::GetCurrentTime().Format("%I:%M:%S %p %b %d, %Y, "));
    m_usedNames.Add(m_newName);
    EndDialog(IDCANCEL);
}

// Escape assigns a name as the close box does.
void CCustomItemNameDlg::OnCancel() {
    OnClose();
}
