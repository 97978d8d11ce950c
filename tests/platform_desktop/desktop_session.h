#pragma once
// The desktop tests' session: the toolkit on the X server scripts/on-desktop
// starts (with openbox), waiting for what the window manager does, and the
// windows' properties read from the X server.

#include "platform/testing/main/test_app.h"
#include "platform/ui/app.h"
#include "platform/ui/window_manager_check.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace desktoptest {

// Turns the event loop until `done` holds, for at most `milliseconds` (ten
// seconds by default): the window manager answers in its own time.
inline bool WaitUntil(const std::function<bool()>& done, int milliseconds = 10000) {
    const QDeadlineTimer deadline(milliseconds);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    poll.start(10);
    if (!done())
        loop.exec();
    return done();
}

// Runs xdotool with `arguments`, turning the event loop meanwhile. True
// once it has done them all.
inline bool RunXdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    if (!xdotool.waitForStarted(5000))
        return false;
    WaitUntil([&xdotool] { return xdotool.state() == QProcess::NotRunning; });
    return xdotool.state() == QProcess::NotRunning &&
           xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// Presses keys through the X server as a keyboard would (xdotool's names:
// "ctrl+a", "shift+Insert"): they go to whatever window has the focus, and
// the toolkit hands them on as it hands on a user's. True once all were sent.
inline bool PressOnServer(const QStringList& keys) {
    return RunXdotool(QStringList{"key", "--delay", "30"} + keys);
}

// Clicks the left mouse button on the middle of `widget` through the X
// server, as a mouse would. True once the click was sent.
inline bool ClickOnServer(const QWidget* widget) {
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    return RunXdotool(
        {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

inline xcb_connection_t* Connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The first 32-bit value of `window`'s property, or 0 when it has none.
inline uint32_t Property(xcb_window_t window, xcb_atom_t property) {
    xcb_connection_t* x = Connection();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
    uint32_t value = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}

inline xcb_atom_t Atom(const char* name) {
    xcb_connection_t* x = Connection();
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
}

// Whether the X server says no program owns the selection named (CLIPBOARD,
// PRIMARY).
inline bool NoProgramOwns(const char* selection) {
    xcb_connection_t* x = Connection();
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, Atom(selection)), nullptr);
    const bool none = reply && reply->owner == XCB_NONE;
    std::free(reply);
    return none;
}

inline xcb_window_t XWindow(const QWidget* window) {
    return static_cast<xcb_window_t>(window->winId());
}

// The state a window manager gives a top-level window it manages.
inline constexpr uint32_t kNormalState = 1;
inline constexpr uint32_t kIconicState = 3;
inline uint32_t WmState(const QWidget* window) {
    return Property(XWindow(window), Atom("WM_STATE"));
}

inline bool Viewable(const QWidget* window) {
    xcb_connection_t* x = Connection();
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, XWindow(window)), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

// The toolkit on the desktop with the layer's window services, once the
// window manager runs.
inline ::testing::AssertionResult StartDesktop() {
    TestApp();
    if (!WaitUntil([] { return vyx::WindowManagerRuns(nullptr); }))
        return ::testing::AssertionFailure()
               << "no window manager on " << qgetenv("DISPLAY").constData();
    vyx::InstallWindowServices();
    return ::testing::AssertionSuccess();
}

} // namespace desktoptest
