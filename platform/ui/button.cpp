/*
 * Carries the button calls over to the toolkit widget behind the window. Where that widget is no
 * QAbstractButton, the check state reads as unchecked and the setters do nothing.
 */
#include "platform/ui/controls.h"

#include "platform/ui/control_items.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>

using vyx::detail::As;

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("BUTTON", caption, style, rect, parent, id);
}

int CButton::GetCheck() const {
    auto* button = As<QAbstractButton>(this);
    if (!button)
        return BST_UNCHECKED;
    // Partial is tested first, because Qt reports a partially checked box as checked too.
    if (auto* check = qobject_cast<QCheckBox*>(button))
        return check->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
               : check->isChecked()                        ? BST_CHECKED
                                                           : BST_UNCHECKED;
    return button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
    auto* button = As<QAbstractButton>(this);
    if (!button)
        return;
    if (auto* check3 = qobject_cast<QCheckBox*>(button); check3 && check == BST_INDETERMINATE) {
        check3->setCheckState(Qt::PartiallyChecked);
        return;
    }
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    // An exclusive group refuses to uncheck its chosen button, so it is made non-exclusive for
    // this one call; otherwise SetCheck(0) on that button would change nothing.
    if (exclusive && !check)
        group->setExclusive(false);
    button->setChecked(check != 0);
    if (exclusive && !check)
        group->setExclusive(true);
}

UINT CButton::GetState() const {
    auto* button = As<QAbstractButton>(this);
    // The check value sits below the added bits: a checked button with the focus gives 1 + 8 = 9.
    UINT state = static_cast<UINT>(GetCheck());
    if (button && button->isDown())
        state |= 0x4;
    if (button && button->hasFocus())
        state |= 0x8;
    return state;
}

void CButton::SetState(BOOL highlight) {
    if (auto* button = As<QAbstractButton>(this))
        button->setDown(highlight != FALSE);
}

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("STATIC", text, style, rect, parent, id);
}
