#pragma once
// The stacking order of the program's top-level windows. As on the
// original system, a window stays above the window that owns it: raising or
// showing an owner raises its visible owned windows after it, so a title
// picture or a dialog is never buried under the frame that made it. The
// order is kept here as the layer asks for it, so that tests on a platform
// without stacking can read it back.

#include <vector>

class CWnd;
class QWidget;

namespace vyx {
// The visible top-level windows, from the bottom of the order to its top.
std::vector<CWnd*> TopLevelStackingOrder();
} // namespace vyx

namespace vyx::detail {
// A top-level window goes to the top (raised or just shown), with the
// windows it owns above it.
void StackOnTop(QWidget* window);
// A window manager raises a window it activates after the program asked
// for its order: the windows it owns go back above it.
void KeepOwnedAbove(QWidget* window);
// A top-level window goes to the bottom.
void StackAtBottom(QWidget* window);
// Tells the system which window owns a new top-level window, so that a
// window manager keeps it above its owner too.
void SetWindowOwner(QWidget* window, QWidget* owner);
// Makes a top-level window modal for the whole program and, to a window
// manager, a dialog of `owner` (which may be null): only a dialog is tied
// to its owner there, kept above it and minimised together with it, so a
// modal window never leaves the program without a window to answer.
void MakeModalWindow(QWidget* window, QWidget* owner);
// The window a dialog the toolkit makes (message box, file, font and print
// dialogs) belongs to, so that it is a dialog of that window to a window
// manager as the layer's modal windows are: `parent`'s window when given,
// else the active window, else the modal owner's (vyx::detail::ModalOwner);
// null only when the program has no window.
QWidget* ToolkitDialogOwner(CWnd* parent);
// Makes a modeless top-level window with an owner a dialog of that owner to
// a window manager, which then keeps it above its owner.
void MakeOwnedDialog(QWidget* window, QWidget* owner);
} // namespace vyx::detail
