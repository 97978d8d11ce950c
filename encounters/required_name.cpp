/*
 * Reads a required name from a dialog's edit and refuses it when blank.
 */
#include "encounters/required_name.h"

#include "platform/core/message_box.h"

namespace encounters {

bool ReadRequiredName(CDialog& dialog, int id, const char* message, CString& name) {
    if (!ReadTypedText(dialog.GetDlgItem(id), name))
        return false;
    // Trimming first makes a name of only spaces count as empty.
    name.Trim();
    if (!name.IsEmpty())
        return true;
    VyxMessageBox(message, "Missing Required Field", MB_OK | MB_ICONEXCLAMATION);
    dialog.GotoDlgCtrl(dialog.GetDlgItem(id));
    return false;
}

} // namespace encounters
