/*
 * Builds dialog templates in code: Dialog makes the empty frame, and the other functions return
 * items for the caller to append to its item list. Places and sizes are in dialog units, and the
 * items are created visible through kChild.
 */
#pragma once
// Short forms of the template items the monster dialogs are laid out from.

#include "platform/core/message_box.h"
#include "platform/ui/dialog.h"

namespace monsters::layout {

inline constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

inline DialogItem Label(const char* text, int x, int y, int cx, int cy = 8) {
    return {IDC_STATIC, "STATIC", text, x, y, cx, cy, kChild | SS_LEFT};
}
// A frame is a BUTTON in Windows, and it shares IDC_STATIC with the labels, so it cannot be looked
// up by its id.
inline DialogItem Group(const char* text, int x, int y, int cx, int cy) {
    return {IDC_STATIC, "BUTTON", text, x, y, cx, cy, kChild | BS_GROUPBOX};
}
// A caller's extra replaces the default, so ES_AUTOHSCROLL is lost unless it is passed again.
// TextBox relies on this: without that style its lines wrap at the box's edge.
inline DialogItem Edit(int id, int x, int y, int cx, int cy = 12, DWORD extra = ES_AUTOHSCROLL) {
    return {id, "EDIT", "", x, y, cx, cy, kChild | WS_BORDER | WS_TABSTOP | extra};
}
inline DialogItem TextBox(int id, int x, int y, int cx, int cy, DWORD extra = 0) {
    return Edit(id, x, y, cx, cy, ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | extra);
}
inline DialogItem Button(int id, const char* text, int x, int y, int cx = 50, int cy = 14,
                         bool isDefault = false) {
    return {
        id, "BUTTON", text, x,
        y,  cx,       cy,   kChild | WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)};
}
inline DialogItem Check(int id, const char* text, int x, int y, int cx, int cy = 10) {
    return {id, "BUTTON", text, x, y, cx, cy, kChild | WS_TABSTOP | BS_AUTOCHECKBOX};
}
// Pass first for the opening button of a set. WS_GROUP starts a new group there, and the automatic
// buttons clear one another only within their group.
inline DialogItem Radio(int id, const char* text, int x, int y, int cx, bool first) {
    return {id, "BUTTON", text, x,
            y,  cx,       10,   kChild | WS_TABSTOP | BS_AUTORADIOBUTTON | (first ? WS_GROUP : 0)};
}
inline DialogItem Combo(int id, int x, int y, int cx, bool sorted) {
    // The height of 80 includes the dropped-down list, not just the closed box.
    return {
        id,
        "COMBOBOX",
        "",
        x,
        y,
        cx,
        80,
        kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL | (sorted ? CBS_SORT : 0)};
}
// Lines keep the order of insertion unless extra brings LBS_SORT.
inline DialogItem List(int id, int x, int y, int cx, int cy, DWORD extra = 0) {
    return {
        id,
        "LISTBOX",
        "",
        x,
        y,
        cx,
        cy,
        kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | extra};
}
inline DialogTemplate Dialog(UINT id, const char* caption, int cx, int cy) {
    DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.cx = cx;
    t.cy = cy;
    return t;
}

} // namespace monsters::layout
