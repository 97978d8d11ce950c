#pragma once
// A frame's system menu as the user sees it, and the service that shows a
// menu and returns the user's choice. The program shows its menus through
// the service; tests replace it to see the items and pick one.

#include "platform/ui/frame.h"

#include <QPoint>

#include <memory>

class QWidget;

namespace vyx {

class IMenuTracker {
public:
    virtual ~IMenuTracker() = default;
    // Shows `menu` at `screen` (for `owner`) until the user chooses or
    // dismisses it; the chosen command, or 0.
    virtual UINT Track(const CMenu& menu, QWidget* owner, QPoint screen) = 0;
};
IMenuTracker& MenuTracker();
// Installs a tracker; returns the one it replaces.
std::shared_ptr<IMenuTracker> SetMenuTracker(std::shared_ptr<IMenuTracker> tracker);

// The system menu with the states the window's style and placement give its
// standard items: Size and Maximize greyed on a frame that cannot be sized
// or maximised, Restore greyed unless minimised or maximised, Minimize
// greyed without a minimise box.
CMenu SystemMenuAsShown(const CMenu& menu, DWORD style, bool minimized, bool maximized);

} // namespace vyx
