/*
 * Handles waiting Qt events in three fixed rounds, because handling one event may post another; a
 * longer chain can leave some waiting.
 */
#include "platform/testing/pump_messages.h"

#include <QCoreApplication>
#include <QEvent>

void vyx::PumpMessages() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Deferred deletes are asked for by type, since the plain calls can leave them in the
        // queue when no event loop runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
