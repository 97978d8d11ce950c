#pragma once
// What the benchmarks that run windows share: the toolkit started offscreen
// once, message boxes answered at once (pictures are not needed), and modal
// runs that do the benchmark's work inside the dialog's loop.

#include "platform/core/message_box.h"
#include "platform/ui/dialog.h"

#include <QApplication>

#include <functional>

namespace bench {

inline void StartOffscreen() {
    static int argc = 1;
    static char name[] = "vyx_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

class QuietBoxes : public IMessageBoxService {
public:
    int Show(const CString&, const CString&, UINT) override { return IDOK; }
};

class Runner : public vyx::IModalRunner {
public:
    std::function<void(CDialog&)> action;
    void RunModal(CDialog& dialog) override {
        action(dialog);
        if (!dialog.HasEnded())
            dialog.EndDialog(IDCANCEL);
    }
};

} // namespace bench
