/*
 * Saves a PNG picture of each visible top-level window into a folder, and can do so on a timer and
 * then end the program when an environment variable names the folder. The timer needs the
 * application's event loop to run.
 */
#include "platform/ui/snapshot.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

QStringList vyx::SnapTopLevelWindows(const QString& folder) {
    QDir().mkpath(folder);
    QStringList written;
    int n = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        // "Open File..." as the first window becomes "1-Open_File_.png"; the number keeps windows
        // with equal titles apart.
        QString title = widget->windowTitle();
        title.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
        const QString path = QDir(folder).filePath(
            QString("%1-%2.png").arg(++n).arg(title.isEmpty() ? "window" : title));
        if (widget->grab().save(path, "PNG"))
            written << path;
    }
    return written;
}

void vyx::ScheduleSnapshotFromEnvironment() {
    const QString folder = qEnvironmentVariable("VYX_SNAP_DIR");
    if (folder.isEmpty())
        return;
    bool ok = false;
    int after = qEnvironmentVariableIntValue("VYX_SNAP_AFTER_MS", &ok);
    if (!ok)
        after = 1500;
    QTimer::singleShot(after, [folder] {
        SnapTopLevelWindows(folder);
        QCoreApplication::exit(0);
    });
}
