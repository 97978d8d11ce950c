#pragma once
// The lines a list box of a dialog shows, in its order.

#include "platform/ui/control_cast.h"
#include "platform/ui/controls.h"

#include <vector>

inline std::vector<CString> ListLines(CWnd& dialog, int id) {
    auto* list = vyx::ControlCast<CListBox>(dialog.GetDlgItem(id));
    std::vector<CString> lines;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString line;
        list->GetText(i, line);
        lines.push_back(line);
    }
    return lines;
}
