#pragma once
// The test program's one toolkit application. Tests that need one make it
// on first use; the test main owns it and ends it before it returns, so
// nothing of the toolkit is left for the process's exit to tear down.

#include <QApplication>

// The application, made on first use (offscreen unless the environment
// names another platform, as on the desktop tests' X server).
QApplication& TestApp();

namespace vyx::testing {

// The test main's hold on the application: the arguments it is made with,
// and its end when the scope ends.
class TestAppScope {
public:
    // `argc` and `argv` outlive the scope (the test main's own).
    TestAppScope(int& argc, char** argv);
    ~TestAppScope();
    TestAppScope(const TestAppScope&) = delete;
    TestAppScope& operator=(const TestAppScope&) = delete;
};

} // namespace vyx::testing
