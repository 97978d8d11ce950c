#pragma once
// Input through the X server, as a user gives it: keys and clicks that
// xdotool sends go to whatever window has the focus, and the toolkit hands
// them on as it hands on a user's. The event loop turns while they are sent
// (a box they bring up runs in it). For the desktop tests and the sweep's
// refusal check.

#include <QStringList>

#include <functional>

class QWidget;

namespace vyx::xinput {

// Turns the event loop until `done` holds, for at most `milliseconds`.
bool WaitUntil(const std::function<bool()>& done, int milliseconds = 10000);

// Runs xdotool with `arguments`; true once it has done them all.
bool RunXdotool(const QStringList& arguments);

// Presses keys (xdotool's names: "ctrl+a", "shift+Insert", "Tab").
bool PressOnServer(const QStringList& keys);

// Clicks the left mouse button on the middle of `widget`.
bool ClickOnServer(const QWidget* widget);

} // namespace vyx::xinput
