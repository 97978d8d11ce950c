#include "platform/testing/main/test_app.h"

#include <QEvent>

#include <cstdio>
#include <cstdlib>

namespace {

int* g_argc = nullptr;
char** g_argv = nullptr;
// Never destroyed by the process's exit: only the scope ends it.
QApplication* g_app = nullptr;

} // namespace

QApplication& TestApp() {
    if (!g_app) {
        if (!g_argc) {
            std::fputs("TestApp() called outside the test main\n", stderr);
            std::abort();
        }
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        g_app = new QApplication(*g_argc, g_argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    return *g_app;
}

vyx::testing::TestAppScope::TestAppScope(int& argc, char** argv) {
    g_argc = &argc;
    g_argv = argv;
}

// Windows destroyed by the tests leave their widgets to deferred deletion.
// Those deletions are sent here, while the application and its platform
// plug-in still serve them. Left pending, a newer toolkit sends them at the
// process's exit, once the plug-in's static data is gone: a crash in the
// widget's backing store after every test has passed.
vyx::testing::TestAppScope::~TestAppScope() {
    if (g_app) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete g_app;
        g_app = nullptr;
    }
    g_argc = nullptr;
    g_argv = nullptr;
}
