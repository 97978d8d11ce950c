#pragma once
// No message box runs inside a paint: its event loop would paint the window
// again while the toolkit is still painting it, and the paint would go on
// with a painter whose device is gone. While a window paints, a box asked for
// is held (vyx::BoxHold, platform/core/held_boxes.h) and shown once the paint
// is over, from the event loop. Code that must ask the user asks outside the
// paint; during one it tells what it did (vyx::WindowIsPainting).

#include "platform/core/held_boxes.h"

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
    std::unique_ptr<BoxHold> m_hold;
};

} // namespace vyx::detail
