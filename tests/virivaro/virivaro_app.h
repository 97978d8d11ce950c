#pragma once
// The one application object of the reader's tests (the window needs widgets).

#include <QApplication>

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "virivaro_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
