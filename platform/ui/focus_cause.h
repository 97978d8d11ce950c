#pragma once
// Why a window is getting the keyboard focus, for its WM_SETFOCUS handler.
// On the original system menus and tool buttons never take the focus, so a
// window that keeps its state in the focus handler (a view that picks a
// tool there) hears nothing when a menu opens and closes or when the user
// clicks it to draw. Here a closing menu hands the focus back, and a press
// on a window that lost the focus to the menu bar gives it back: such a
// handler asks before undoing the user's choice.

namespace vyx {

enum class FocusCause {
    Other,      // given by the program, a closing dialog, a window's activation
    Press,      // a mouse press on the window (or in it) gave it
    MenuClosed, // a menu or the menu bar handed it back
};

// The cause of the focus change being delivered now; Other outside one.
FocusCause CurrentFocusCause();

namespace detail {
// Makes `cause` the current one while it lives (the layer's delivery of a
// focus change).
class FocusCauseScope {
public:
    explicit FocusCauseScope(FocusCause cause);
    ~FocusCauseScope();
    FocusCauseScope(const FocusCauseScope&) = delete;
    FocusCauseScope& operator=(const FocusCauseScope&) = delete;

private:
    FocusCause m_previous;
};
} // namespace detail

} // namespace vyx
