#pragma once
// The desktop tests' session: the toolkit on the X server scripts/on-desktop
// starts (with openbox), waiting for what the window manager does, and the
// windows' properties read from the X server.

#include "platform/diagnostics/x_input.h"
#include "platform/testing/main/test_app.h"
#include "platform/ui/app.h"
#include "platform/ui/window_manager_check.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace desktoptest {

// Waiting for the window manager, and keys and clicks through the X server.
using vyx::xinput::ClickOnServer;
using vyx::xinput::PressOnServer;
using vyx::xinput::WaitUntil;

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
