#include "platform/ui/screen_fit.h"

#include "platform/ui/widget_property.h"
#include "platform/ui/window_manager_check.h"
#include "platform/ui/wnd.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {
// Set while the window is to be fitted once its frame is known.
constexpr vyx::WidgetProperty<bool> kWaiting("vyxFitFrame");
constexpr vyx::WidgetProperty<int> kTriesMade("vyxFitFrameTries");
// Set on a window that was to be fitted while maximised or minimised: it is
// fitted once restored.
constexpr vyx::WidgetProperty<bool> kFitOnRestore("vyxFitFrameOnRestore");
// The states in which the window manager alone places a window: a resize
// from the program takes a maximised window out of its state, at the size
// the program asked for.
constexpr Qt::WindowStates kPlacedByWindowManager = Qt::WindowMaximized | Qt::WindowMinimized;
// A window manager frames a window within moments of its mapping, a busy
// machine's within a few seconds; a window it leaves unframed stops being
// looked at. Without a window manager no frame is looked for.
constexpr int kMostTries = 200;
constexpr int kTryEveryMs = 25;

int Inside(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}
} // namespace

QRect vyx::FrameInside(const QRect& frame, const QRect& area) {
    return QRect(Inside(frame.left(), frame.width(), area.left(), area.width()),
                 Inside(frame.top(), frame.height(), area.top(), area.height()), frame.width(),
                 frame.height());
}

QRect vyx::ResizableFrameInside(const QRect& frame, const QRect& area) {
    const QRect smaller(frame.topLeft(), frame.size().boundedTo(area.size()));
    return FrameInside(smaller, area);
}

void vyx::detail::FitFrameWhenPlaced(QWidget* window) {
    if (!window || !window->isWindow())
        return;
    kWaiting.Set(window, true);
    kTriesMade.Set(window, 0);
    KeepFrameOnScreen(window);
}

void vyx::detail::KeepFrameOnScreen(QWidget* window) {
    if (!window || !window->isWindow() || !window->isVisible() || !kWaiting.Of(window))
        return;
    if (window->windowState() & kPlacedByWindowManager) {
        kWaiting.Set(window, false);
        kFitOnRestore.Set(window, true);
        return;
    }
    // The desktop the program sees (a test may give it another size).
    const CRect desktop = GetDesktopRect();
    const QRect area(desktop.left, desktop.top, desktop.Width(), desktop.Height());
    const QRect frame = window->frameGeometry();
    // Until the window manager has framed the window, only its client area is
    // known: it is fitted now and again when the frame arrives.
    const bool framed =
        frame != window->geometry() || (window->windowFlags() & Qt::FramelessWindowHint);
    const int tries = kTriesMade.Of(window);
    if (!framed && tries < kMostTries && WindowManagerRuns(window)) {
        // The frame's arrival need not move the client area, so no move
        // event tells of it: look again shortly.
        kTriesMade.Set(window, tries + 1);
        QTimer::singleShot(kTryEveryMs, window, [w = QPointer<QWidget>(window)] {
            if (w)
                KeepFrameOnScreen(w);
        });
    } else {
        // Framed, or no frame is to come: the window is fitted as it stands.
        kWaiting.Set(window, false);
    }
    const bool resizable = window->minimumSize() != window->maximumSize();
    const QRect fitted =
        framed && resizable ? ResizableFrameInside(frame, area) : FrameInside(frame, area);
    if (fitted.size() != frame.size())
        window->resize(window->size() - (frame.size() - fitted.size()));
    if (fitted.topLeft() != frame.topLeft())
        window->move(fitted.topLeft());
}

void vyx::detail::FitFrameOnceRestored(QWidget* window) {
    if (!window || !kFitOnRestore.Of(window) || (window->windowState() & kPlacedByWindowManager))
        return;
    kFitOnRestore.Clear(window);
    // A restore may tell the new size and the new place in separate events:
    // the window is fitted once both are in.
    QTimer::singleShot(0, window, [w = QPointer<QWidget>(window)] {
        if (w)
            FitFrameWhenPlaced(w);
    });
}

bool vyx::detail::FittingFrame(const QWidget* window) {
    return window && kWaiting.Of(window);
}
