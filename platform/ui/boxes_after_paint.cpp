#include "platform/ui/boxes_after_paint.h"

#include "platform/core/held_boxes.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

namespace vyx::detail {

namespace {
// Paints run inside paints (a paint asked for at once while another runs):
// the outermost one holds the boxes.
int g_paintDepth = 0;

vyx::PaintQuestionFault& PaintQuestionFaultHandler() {
    static vyx::PaintQuestionFault fault;
    return fault;
}
} // namespace

BoxesAfterPaint::BoxesAfterPaint() {
    if (g_paintDepth++ > 0)
        return;
    m_hold = std::make_unique<vyx::BoxHold>(
        "while a window was being drawn",
        [](std::vector<vyx::HeldBox> boxes) {
            if (!QCoreApplication::instance())
                return;
            // Shown from the event loop, once the paint is over.
            QTimer::singleShot(0, QCoreApplication::instance(),
                               [boxes = std::move(boxes)] { vyx::ShowHeldBoxes(boxes); });
        },
        PaintQuestionFaultHandler());
}

BoxesAfterPaint::~BoxesAfterPaint() {
    --g_paintDepth;
}

} // namespace vyx::detail

vyx::PaintQuestionFault vyx::SetPaintQuestionFault(PaintQuestionFault fault) {
    return std::exchange(vyx::detail::PaintQuestionFaultHandler(), std::move(fault));
}

bool vyx::WindowIsPainting() {
    return vyx::detail::g_paintDepth > 0;
}
