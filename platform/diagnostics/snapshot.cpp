/*
 * Saves the visible top-level windows as PNG files by two routes that share SnapTopLevelWindows.
 * One is a timer that takes the pictures from the message loop and then ends it. The other puts a
 * modal runner in place for one DoModal call, so the dialog is prepared, pictured and ended inside
 * RunModal.
 */
#include "platform/diagnostics/snapshot.h"

#include "platform/core/message_box.h"
#include "platform/ui/dialog.h"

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
        QString title = widget->windowTitle();
        title.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
        // A title "Save As..." shown first gives "1-Save_As_.png"; the number goes up even when
        // the save fails, so numbers may have gaps.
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
    // `ok` is false for an unset or non-numeric value, so an explicit 0 is kept.
    int after = qEnvironmentVariableIntValue("VYX_SNAP_AFTER_MS", &ok);
    if (!ok)
        after = 1500;
    QTimer::singleShot(after, [folder] {
        SnapTopLevelWindows(folder);
        QCoreApplication::exit(0);
    });
}

namespace {

class SnappingRunner : public vyx::IModalRunner {
public:
    SnappingRunner(QString folder, std::function<void(CDialog&)> prepare)
        : m_folder(std::move(folder)), m_prepare(std::move(prepare)) {}
    void RunModal(CDialog& dialog) override {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        if (m_prepare)
            m_prepare(dialog);
        // What `prepare` changed may have posted events, handled here before the picture.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        written = vyx::SnapTopLevelWindows(m_folder);
        if (!dialog.HasEnded())
            dialog.EndDialog(IDCANCEL);
    }
    QStringList written;

private:
    QString m_folder;
    std::function<void(CDialog&)> m_prepare;
};

} // namespace

QStringList vyx::SnapModalDialog(CDialog& dialog, const QString& folder,
                                 const std::function<void(CDialog&)>& prepare) {
    auto runner = std::make_shared<SnappingRunner>(folder, prepare);
    // The runner replaced here is put back after DoModal, while `runner` keeps the list alive.
    auto previous = SetModalRunner(runner);
    dialog.DoModal();
    SetModalRunner(previous);
    return runner->written;
}
