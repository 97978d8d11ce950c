/*
 * Keeps a dialog's list box and the record's weapon rows in step: filling adds one line per row,
 * while adding and deleting change both sides or neither. A deletion ties the two together by the
 * line's text, not by its position, so both sides depend on the one wording WeaponRowLine gives.
 */
#include "encounters/weapon_row_commands.h"

#include "encounters/engine/weapon_rows.h"
#include "encounters/weapons_dlg.h"
#include "platform/core/message_box.h"

namespace encounters {

void FillWeaponRowList(CListBox& list, CWeaponRows rows) {
    RepairWeaponRows(rows);
    for (int row = 0; row < rows.Count(); ++row)
        list.AddString(WeaponRowLine(rows, row));
}

bool AddWeaponRow(CWnd* parent, CListBox& list, CWeaponRows rows) {
    CWeaponsDlg weapons(parent);
    // The first pick is set only by a double click in the weapons list, so a name merely typed
    // into the first field adds nothing, even after OK.
    if (weapons.DoModal() != IDOK || weapons.m_strFirstPick.IsEmpty())
        return false;
    list.AddString(WeaponRowLine(weapons.m_strWeapon1, weapons.m_strWeapon2, weapons.m_strWeapon3,
                                 weapons.m_nPercentUsed));
    AppendWeaponRow(rows, weapons.m_strWeapon1, weapons.m_strWeapon2, weapons.m_strWeapon3,
                    weapons.m_nPercentUsed);
    return true;
}

bool DeleteSelectedWeaponRow(CListBox& list, CWeaponRows rows) {
    const int selected = list.GetCurSel();
    if (selected == LB_ERR)
        return false;
    CString line;
    list.GetText(selected, line);
    const CString question =
        "Are you sure you want to delete weapon: " + WeaponRowQuestionText(line);
    if (VyxMessageBox(question, "Confirm Delete", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
        IDYES)
        return false;
    // The row whose own line is selected: another row may share its first
    // weapon.
    const int row = FindWeaponRow(rows, line);
    // Checked before either side changes, so a line that matches no row stays listed.
    if (row < 0)
        return false;
    list.DeleteString(selected);
    RemoveWeaponRow(rows, row);
    return true;
}

} // namespace encounters
