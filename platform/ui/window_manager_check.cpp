#include "platform/ui/window_manager_check.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace {
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using Owned = std::unique_ptr<Reply, FreeReply>;

// A request's reply, or null when the server refused it. The error is taken
// here so that it never reaches the toolkit's event queue (a window named
// by a window manager that has ended may be gone).
template <typename Reply, typename Cookie>
Owned<Reply> Answer(Reply* (*reply)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                    xcb_connection_t* connection, Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    Owned<Reply> answer(reply(connection, cookie, &error));
    std::free(error);
    return answer;
}

// The window `window`'s property names, or XCB_NONE.
xcb_window_t WindowNamedBy(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const auto reply =
        Answer(xcb_get_property_reply, connection,
               xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != sizeof(xcb_window_t))
        return XCB_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

bool AskTheDisplay(const QWidget* window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection))
        return false;
    constexpr char kCheck[] = "_NET_SUPPORTING_WM_CHECK";
    // Looked up, never made: without the name nothing ever set it.
    const xcb_intern_atom_cookie_t atomAsked =
        xcb_intern_atom(connection, 1, sizeof kCheck - 1, kCheck);
    // The root of the screen the window is on; before it has a native
    // window, the display's first screen.
    const bool native = window && window->internalWinId();
    const xcb_get_geometry_cookie_t placeAsked =
        native ? xcb_get_geometry(connection, static_cast<xcb_window_t>(window->internalWinId()))
               : xcb_get_geometry_cookie_t{};
    const auto atom = Answer(xcb_intern_atom_reply, connection, atomAsked);
    xcb_window_t root = XCB_NONE;
    if (native) {
        if (const auto place = Answer(xcb_get_geometry_reply, connection, placeAsked))
            root = place->root;
    }
    if (root == XCB_NONE) {
        const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        root = screens.rem > 0 ? screens.data->root : XCB_NONE;
    }
    if (!atom || atom->atom == XCB_NONE || root == XCB_NONE)
        return false;
    // A window manager that ended leaves the root naming a window that is
    // gone or no longer names itself.
    const xcb_window_t named = WindowNamedBy(connection, root, atom->atom);
    return named != XCB_NONE && WindowNamedBy(connection, named, atom->atom) == named;
}

vyx::WindowManagerCheck& ReplacedCheck() {
    static vyx::WindowManagerCheck check;
    return check;
}
} // namespace

bool vyx::WindowManagerRuns(const QWidget* window) {
    if (const WindowManagerCheck& check = ReplacedCheck())
        return check(window);
    return AskTheDisplay(window);
}

vyx::WindowManagerCheck vyx::SetWindowManagerCheck(WindowManagerCheck check) {
    return std::exchange(ReplacedCheck(), std::move(check));
}
