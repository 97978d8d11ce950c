#pragma once
// The selected line of a single-selection list box and its text.

#include "platform/ui/controls.h"

// The selected line, with its text in `text`; LB_ERR (text untouched) when
// no line is selected.
inline int SelectedListText(const CListBox* list, CString& text) {
    const int row = list ? list->GetCurSel() : LB_ERR;
    if (row != LB_ERR)
        list->GetText(row, text);
    return row;
}
