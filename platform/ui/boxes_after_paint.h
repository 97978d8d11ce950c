#pragma once
// No message box runs inside a paint: its event loop would paint the window
// again while the toolkit is still painting it, and the paint would go on
// with a painter whose device is gone. While a window paints, a box asked for
// is held and shown once the paint is over, from the event loop, as a notice
// with OK alone: nobody can answer it any more. The code that asked goes on
// at once with the answer that asks nothing again (Cancel, else Ignore, else
// No), so a loop asking until the user gives up ends; a held question's
// notice says which answer was taken. The same box asked for again during
// the paint is shown once. Code that must ask the user asks outside the
// paint; during one it tells what it did (vyx::WindowIsPainting).

#include "platform/core/message_box.h"

#include <functional>
#include <memory>

namespace vyx {

// True while a window paints: a box asked for now cannot be answered.
bool WindowIsPainting();

// Told of each question without a safe answer asked while a window paints;
// returns the one told before. None by default (the question is answered
// No); the test programs' fails the running test.
using PaintQuestionFault = std::function<void(const CString& text, UINT type)>;
PaintQuestionFault SetPaintQuestionFault(PaintQuestionFault fault);

} // namespace vyx

namespace vyx::detail {

class BoxesAfterPaint {
public:
    BoxesAfterPaint();
    ~BoxesAfterPaint();
    BoxesAfterPaint(const BoxesAfterPaint&) = delete;
    BoxesAfterPaint& operator=(const BoxesAfterPaint&) = delete;

private:
    class Keeper;
    std::shared_ptr<Keeper> m_keeper;
    std::shared_ptr<IMessageBoxService> m_previous;
};

} // namespace vyx::detail
