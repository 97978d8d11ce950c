#include "platform/diagnostics/first_window_stamp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Stamps the end of the first top-level window's first paint. A widget
// window paints and flushes what it painted to the screen while it handles
// its expose event, so the filter hands the event on itself and stamps when
// the window is done with it: work a program leaves to its first paint
// counts, as it counts in the user's wait.
class FirstPaintStamp : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_delivering || event->type() != QEvent::Expose)
            return QObject::eventFilter(watched, event);
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || window->parent() || !window->isExposed())
            return QObject::eventFilter(watched, event);
        m_delivering = true;
        QCoreApplication::sendEvent(window, event);
        m_delivering = false;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(stderr, "vyx-first-window %lld\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stderr);
        if (std::getenv("VYX_FIRST_WINDOW_EXIT"))
            std::_Exit(0);
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
        return true;
    }

private:
    bool m_delivering = false;
};

} // namespace

void vyx::StampFirstWindowFromEnvironment() {
    if (std::getenv("VYX_FIRST_WINDOW_STAMP") && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(new FirstPaintStamp);
}
