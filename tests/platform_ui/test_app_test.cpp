// The test programs' application: the test main ends it before it returns,
// with the deletions still pending sent first. Left to the process's exit,
// a newer toolkit deletes those widgets once its platform plug-in's data is
// gone, and a program whose every test passed dies in its clean-up.

#include "platform/testing/main/test_app.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

bool g_shownWidgetDeleted = false;

// Runs once main has returned.
void CheckTheApplicationEnded() {
    if (QCoreApplication::instance() || !g_shownWidgetDeleted) {
        std::fputs("the test application outlived main, or a widget's deletion was left pending\n",
                   stderr);
        std::_Exit(3);
    }
}

TEST(TestApp, EndsWithItsPendingDeletionsBeforeMainReturns) {
    TestApp();
    auto* widget = new QWidget;
    widget->resize(40, 30);
    widget->show();
    QObject::connect(widget, &QObject::destroyed, [] { g_shownWidgetDeleted = true; });
    widget->deleteLater();
    ASSERT_EQ(std::atexit(CheckTheApplicationEnded), 0);
}

} // namespace
