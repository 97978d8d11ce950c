#pragma once
// The focus coming back when a modal dialog, box or common dialog closes.
// On the original system the owner is activated again while the dialog
// goes away, and the window that had the focus before gets it back before
// the call that ran the dialog returns. A command that runs a dialog and
// then picks a tool relies on that order: the view's focus handler (which
// picks the arrow tool) runs first, the command's choice after it. The
// toolkit gives the focus back later, when the window system gets round to
// activating the owner; this guard gives it back at once.

#include <QPointer>
#include <QWidget>

namespace vyx::detail {

// Makes the window holding `window` the active window at once, or no window
// active for nullptr: the window system is asked too (it follows later), and
// the toolkit already has the window active when this returns, so focus
// handlers run now and GetFocus() names the new focus. The one place the
// layer sets the toolkit's active window itself (modal_focus.cpp says why).
void ActivateAtOnce(QWidget* window);

class ModalFocusReturn {
public:
    // Remembers the active window and its focus window.
    ModalFocusReturn();
    // Activates that window again and gives its focus window the focus
    // (WM_SETFOCUS arrives now), when both are still there and shown.
    ~ModalFocusReturn();
    ModalFocusReturn(const ModalFocusReturn&) = delete;
    ModalFocusReturn& operator=(const ModalFocusReturn&) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};

} // namespace vyx::detail
