#pragma once
// Leaving a field: when an edit tells its parent that it lost the focus
// (EN_KILLFOCUS), on which a dialog checks the field, and what a check that
// kept the focus in the field does to the press that tried to move it.
//
// A field is left for another control of its window. Another window taking
// the focus (a box, a dialog, another program) does not leave it: the focus
// comes back to it when that window goes, and the field is not told it
// gained it then either. So a check that refuses with a box, run when the
// field loses the focus or when it gains it, is not asked again under its
// own box (the box takes the focus from the field and gives it back), nor
// under the next, and says its refusal once.
//
// A press that moved the focus to a control which did not keep it (the
// check refused and gave the focus back to the field) goes no further, as a
// button of the original system ignores a press once it has lost the focus
// it took: one box for the press, and the control pressed does nothing.

#include <QtCore/qnamespace.h>

class QWidget;

namespace vyx::detail {

// Whether `field` losing the focus to `to` (null while no window of the
// program has it) lends it to another window, which gives it back.
bool LentToAnotherWindow(const QWidget* field, const QWidget* to);

// Whether `field` losing the focus to `to` is told to its parent: `to` is in
// the field's own window, and the focus is not leaving on the way to
// cancelling (cancel_button.h).
bool TellsLeaving(const QWidget* field, const QWidget* to, Qt::FocusReason reason);

// Whether a field gaining the focus for `reason` has it back from the window
// it was lent to (`lent`): that is not told to its parent.
bool ComesBack(bool lent, Qt::FocusReason reason);

// Called once the parent was told that the focus left for `to`: when a
// press moved it there and `to` has not kept it, that press goes no further.
void EndPressUnlessFocusKept(const QWidget* to, Qt::FocusReason reason);

} // namespace vyx::detail
