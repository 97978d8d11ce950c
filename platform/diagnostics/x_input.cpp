/*
 * Sends keys and clicks by running the xdotool program, and waits for it in a nested event loop,
 * so this process handles the resulting events before the call returns.
 */
#include "platform/diagnostics/x_input.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QWidget>

bool vyx::xinput::WaitUntil(const std::function<bool()>& done, int milliseconds) {
    if (done())
        return true;
    const QDeadlineTimer deadline(milliseconds);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    poll.start(10);
    loop.exec();
    // Asked once more, since the loop also ends at the deadline: a condition met by then still
    // counts.
    return done();
}

bool vyx::xinput::RunXdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    if (!xdotool.waitForStarted(5000))
        return false;
    WaitUntil([&xdotool] { return xdotool.state() == QProcess::NotRunning; });
    // After ten seconds xdotool may still be running: the result is then false, and QProcess's
    // destructor kills it.
    return xdotool.state() == QProcess::NotRunning &&
           xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

bool vyx::xinput::PressOnServer(const QStringList& keys) {
    return RunXdotool(QStringList{"key", "--delay", "30"} + keys);
}

bool vyx::xinput::ClickOnServer(const QWidget* widget) {
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    // No --sync: it waits for a motion the server never reports when the
    // pointer stands there already; the server moves it before the click.
    return RunXdotool(
        {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}
