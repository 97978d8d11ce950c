#include "monsters/dialogs/list_lines.h"

namespace monsters {

CString LineTextAt(const CListBox& list, CPoint point) {
    for (int i = 0; i < list.GetCount(); ++i) {
        CRect item;
        list.GetItemRect(i, &item);
        if (item.top < point.y && point.y < item.bottom) {
            CString text;
            list.GetText(i, text);
            return text;
        }
    }
    return {};
}

CString SelectedLine(const CListBox& list) {
    CString text;
    if (const int selected = list.GetCurSel(); selected >= 0)
        list.GetText(selected, text);
    return text;
}

} // namespace monsters
