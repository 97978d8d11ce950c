#pragma once
// The weapon-row commands of the template and leader dialogs, over the
// dialog's row list and the record's rows: fill the list, add a row through
// the weapons dialog, delete the selected line's row.

#include "encounters/engine/enc_template.h"
#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/ui/controls.h"

namespace encounters {

// The row lists' tab stop (dialog units) that lines the percents up.
inline constexpr int kWeaponRowTabStop = 125;

// Brings rows an older file left short into step and adds one line per row,
// in row order.
void FillWeaponRowList(CListBox& list, CWeaponRows rows);

// Runs the weapons dialog over `parent`; on IDOK with a first weapon picked,
// adds the row's line to `list` and appends the row. True when it did.
bool AddWeaponRow(CWnd* parent, CListBox& list, CWeaponRows rows);

// Asks about the selected line (none: nothing) and on Yes deletes it and
// the row it shows. True when a row went.
bool DeleteSelectedWeaponRow(CListBox& list, CWeaponRows rows);

} // namespace encounters
