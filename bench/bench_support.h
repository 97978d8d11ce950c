#pragma once
// What the benchmarks that run windows share (the program's main makes the
// one offscreen application object): message boxes answered at once
// (pictures are not needed), and modal runs that do the benchmark's work
// inside the dialog's loop.

#include "platform/core/message_box.h"
#include "platform/ui/dialog.h"

#include <functional>

namespace bench {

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
