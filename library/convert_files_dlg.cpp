/*
 * Puts a window on the serialized files conversion: it builds the conversion from the monsters and
 * templates, receives its progress through two callbacks and shows it in a status line and a list.
 * The callbacks must be set before Run, which starts the work on the root folder.
 */
#include "library/convert_files_dlg.h"

#include "platform/core/message_box.h"
#include "platform/ui/control_cast.h"

namespace {

const vyx::DialogTemplateRegistrar convertFilesTemplate(
    {IDD_CONVERT_FILES,
     "Convert Serialized Files",
     0,
     0,
     300,
     190,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
     "MS Sans Serif",
     8,
     {
         {IDC_CONVERT_STATUS, "STATIC", "", 7, 7, 286, 20, WS_CHILD | WS_VISIBLE},
         {IDC_STATIC, "STATIC", "Encounters that referenced monsters that didn't exist:", 7, 32,
          286, 10, WS_CHILD | WS_VISIBLE},
         {IDC_CONVERT_MISSING, "LISTBOX", "", 7, 43, 286, 118,
          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT},
         {IDOK, "BUTTON", "&Convert", 90, 168, 55, 14,
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
         {IDCANCEL, "BUTTON", "Close", 155, 168, 55, 14,
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
     }});

} // namespace

// The root folder is taken when the dialog is constructed, so a caller that wants another one must
// set m_strRoot before Convert is pressed.
CConvertFilesDlg::CConvertFilesDlg(CWnd* parent)
    : CDialog(IDD_CONVERT_FILES, parent), m_strRoot(ConversionRootFolder()) {}

CListBox* CConvertFilesDlg::GetMissingList() const {
    return vyx::ControlCast<CListBox>(GetDlgItem(IDC_CONVERT_MISSING));
}

void CConvertFilesDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CONVERT_STATUS, m_strStatus);
}

// The base OnOK is not called, as it would end the dialog. The callbacks capture this, which is
// sound because the conversion is a local that ends with this method.
void CConvertFilesDlg::OnOK() {
    UpdateData(TRUE);
    CSerializedFilesConversion conversion(ConversionMonsters(), ConversionTemplates());
    conversion.onStatus = [this](const CString& status) {
        m_strStatus = status;
        SetDlgItemText(IDC_CONVERT_STATUS, status);
        UpdateWindow();
    };
    conversion.onMissingMonster = [this](const CString& templateName) {
        GetMissingList()->AddString(templateName);
        UpdateWindow();
    };
    conversion.Run(m_strRoot);
}
