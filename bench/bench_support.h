#pragma once
// What the benchmarks that run windows share (the program's main makes the
// one offscreen application object): message boxes answered at once
// (pictures are not needed), modal runs that do the benchmark's work
// inside the dialog's loop, and the event loop's turn after each step.

#include "platform/core/message_box.h"
#include "platform/testing/pump_messages.h"
#include "platform/ui/dialog.h"

#include <functional>
#include <utility>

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

// One step of a user (a click on Next, Back, ...) and what the program's
// event loop does before the next click: the events the step posted
// (repaints, deferred deletions, layout and polish requests) are delivered,
// and their cost is the step's. Without it they pile up in the toolkit's
// queue, which no loop empties while the benchmark runs: each later step
// pays for scanning all of them, and a step's time grows with the number of
// steps run before it.
template <class Step> void UserStep(Step&& step) {
    std::forward<Step>(step)();
    vyx::PumpMessages();
}

} // namespace bench
