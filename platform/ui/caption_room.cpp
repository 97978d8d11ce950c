#include "platform/ui/caption_room.h"

#include "platform/ui/widget_property.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
// Set on a window shown maximised: it is made room for once restored.
constexpr vyx::WidgetProperty<bool> kRoomOnRestore("vyxCaptionRoomOnRestore");
// The states of a window not at its restored size.
constexpr Qt::WindowStates kNotRestored =
    Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
// Room beside the title for the window's icon, its buttons and the title
// bar's padding; a window manager's theme uses about this much.
constexpr int kTitleBarExtras = 120;
} // namespace

int vyx::detail::CaptionWidth(const QString& caption) {
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarExtras;
}

int vyx::detail::FrameWidthForCaption(const QWidget* window) {
    if (!window || !window->isWindow() || window->windowTitle().isEmpty() ||
        (window->windowFlags() & Qt::FramelessWindowHint))
        return 0;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const int needs = CaptionWidth(window->windowTitle());
    return screen ? std::min(needs, screen->availableGeometry().width()) : needs;
}

void vyx::detail::MakeRoomForCaption(QWidget* window) {
    if (!window)
        return;
    // Until the window manager has framed the window its frame is the client
    // area; the caption's width has room for the frame's edges.
    const int frameEdges = window->frameGeometry().width() - window->width();
    // A window as wide as the screen, or maximised, has all the room a
    // caption may take: its caption is not measured (the bold face it is
    // measured in would be loaded for nothing) until it is restored.
    const bool maximised = window->windowState() & kNotRestored;
    kRoomOnRestore.Set(window, maximised);
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (maximised ||
        (screen && window->width() + frameEdges >= screen->availableGeometry().width()))
        return;
    const int needs = FrameWidthForCaption(window);
    const int width = needs - frameEdges;
    if (needs == 0 || window->width() >= width)
        return;
    const int left = window->x() - (width - window->width()) / 2;
    if (window->minimumWidth() == window->maximumWidth())
        window->setFixedWidth(width);
    else
        window->resize(width, window->height());
    window->move(left, window->y());
}

void vyx::detail::MakeRoomOnceRestored(QWidget* window) {
    if (window && kRoomOnRestore.Of(window) && !(window->windowState() & kNotRestored))
        MakeRoomForCaption(window);
}
