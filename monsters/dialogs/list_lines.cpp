/*
 * Finds the list line at a point or the selected one, and reads its text; both text functions test
 * for a negative line first and return an empty string then.
 */
#include "monsters/dialogs/list_lines.h"

namespace monsters {

int LineAt(const CListBox& list, CPoint point) {
    for (int i = 0; i < list.GetCount(); ++i) {
        CRect item;
        list.GetItemRect(i, &item);
        if (item.top < point.y && point.y < item.bottom)
            return i;
    }
    return -1;
}

CString LineTextAt(const CListBox& list, CPoint point) {
    CString text;
    if (const int line = LineAt(list, point); line >= 0)
        list.GetText(line, text);
    return text;
}

CString SelectedLine(const CListBox& list) {
    CString text;
    if (const int selected = list.GetCurSel(); selected >= 0)
        list.GetText(selected, text);
    return text;
}

} // namespace monsters
