#pragma once
// Weapon rows as the template and leader dialogs show and change them: one
// list line per row, the repair of rows an older file left short, and the
// row a selected line stands for.

#include "encounters/engine/enc_template.h"

namespace encounters {

// A row's list line: the first weapon, then " and " and each further weapon
// that is not empty, a tab, the percent and '%'.
CString WeaponRowLine(const CString& weapon1, const CString& weapon2, const CString& weapon3,
                      long percent);
CString WeaponRowLine(const CWeaponRows& rows, int row);

// Brings the four lists to the first weapon's length. Older files lack the
// second and third weapons and the percents: a missing percent becomes 100
// and a missing weapon empty, as generation reads them; entries a file does
// hold are kept.
void RepairWeaponRows(CWeaponRows rows);

// Appends a row to the four lists.
void AppendWeaponRow(CWeaponRows rows, const CString& weapon1, const CString& weapon2,
                     const CString& weapon3, long percent);

// The text a delete question names a line by: trimmed, up to its first tab.
CString WeaponRowQuestionText(const CString& line);

// The first row whose own line is `line`; -1 when none is. Rows with the
// same line are the same row to the user, so the first serves.
int FindWeaponRow(const CWeaponRows& rows, const CString& line);

// Removes a row from the four lists, from each list that reaches it.
void RemoveWeaponRow(CWeaponRows rows, int row);

} // namespace encounters
