/*
 * Prints one steady-clock time in nanoseconds to stderr when the first top-level window is
 * exposed, if the environment asks for it.
 */
#include "platform/ui/first_window_stamp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstExposeStamp : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            // Expose events also arrive when a window stops being visible, and child windows get
            // their own.
            if (window && !window->parent() && window->isExposed()) {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::fprintf(
                    stderr, "vyx-first-window %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stderr);
                // _Exit runs no destructors and need not flush streams, so the flush comes first.
                if (std::getenv("VYX_FIRST_WINDOW_EXIT"))
                    std::_Exit(0);
                QCoreApplication::instance()->removeEventFilter(this);
                // Deferred, because the filter is still running its own method.
                deleteLater();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void vyx::StampFirstWindowFromEnvironment() {
    // Only the variable's presence counts, and the application object must already exist.
    if (std::getenv("VYX_FIRST_WINDOW_STAMP") && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(new FirstExposeStamp);
}
