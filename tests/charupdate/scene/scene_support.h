#pragma once
// What the update sheet's scene programs share: the folder their pictures go
// to, the picture of every top-level window, and the modal runner that plays
// a scene inside a dialog's run and then cancels whatever is still open.

#include "platform/ui/dialog.h"
#include "platform/diagnostics/snapshot.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <functional>

namespace scene {

inline QString& OutFolder() {
    static QString folder;
    return folder;
}

// Lets the windows settle, then saves a picture of each top-level window
// under `name` in the out folder and prints the files' paths.
inline void Snap(const char* name) {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    for (const QString& file : vyx::SnapTopLevelWindows(QDir(OutFolder()).filePath(name)))
        std::printf("%s\n", file.toLocal8Bit().constData());
}

class Runner : public vyx::IModalRunner {
public:
    // The scene, run inside the next modal dialog (every one unless `once`).
    std::function<void(CDialog&)> action;
    bool once = false;
    // A dialog this takes care of itself (true: handled, the scene is not run).
    std::function<bool(CDialog&)> aside;

    void RunModal(CDialog& dialog) override {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        if (aside && aside(dialog))
            return;
        if (action) {
            auto run = once ? std::exchange(action, nullptr) : action;
            run(dialog);
        }
        if (!dialog.HasEnded())
            dialog.EndDialog(IDCANCEL);
    }
};

} // namespace scene
