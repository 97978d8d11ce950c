#pragma once
// The lines of the monster lists as the commands read them.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/ui/controls.h"

namespace monsters {

// The first line whose rectangle holds the point's y strictly inside (x is
// not looked at), or -1 below the last line.
int LineAt(const CListBox& list, CPoint point);
// The text of that line, or empty below the last line.
CString LineTextAt(const CListBox& list, CPoint point);
// The selected line's text, or empty when no line is selected.
CString SelectedLine(const CListBox& list);

} // namespace monsters
