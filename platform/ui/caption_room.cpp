#include "platform/ui/caption_room.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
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
    const int needs = FrameWidthForCaption(window);
    // Until the window manager has framed the window its frame is the client
    // area; the caption's width has room for the frame's edges.
    const int frameEdges = window ? window->frameGeometry().width() - window->width() : 0;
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
