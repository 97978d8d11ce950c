#pragma once
// One toolkit application for the whole test program (offscreen platform).

#include <QApplication>

inline QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "shell_kit_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}
