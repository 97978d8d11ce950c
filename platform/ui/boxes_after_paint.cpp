#include "platform/ui/boxes_after_paint.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace vyx::detail {

namespace {
// Paints run inside paints (a paint asked for at once while another runs):
// the outermost one keeps the boxes.
int g_paintDepth = 0;

vyx::PaintQuestionFault& PaintQuestionFaultHandler() {
    static vyx::PaintQuestionFault fault;
    return fault;
}

// The answer a box held during a paint gives, and the button's name: the
// one that asks nothing again and does nothing the user did not choose.
// Yes/No has none (either may do what the user did not choose).
struct HeldAnswer {
    int result;
    const char* button; // nullptr for a box with OK alone
    bool safe;
};
HeldAnswer AnswerWhenHeld(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OK:
        return {IDOK, nullptr, true};
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
        return {IDCANCEL, "Cancel", true};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, "Abort", true};
    case MB_YESNO:
        return {IDNO, "No", false};
    default:
        return {IDCANCEL, "Cancel", false};
    }
}
} // namespace

class BoxesAfterPaint::Keeper : public IMessageBoxService {
public:
    struct Box {
        CString text;
        CString caption;
        UINT type;
        bool operator==(const Box& other) const {
            return std::tie(text, caption, type) == std::tie(other.text, other.caption, other.type);
        }
    };
    int Show(const CString& text, const CString& caption, UINT type) override {
        const HeldAnswer answer = AnswerWhenHeld(type);
        if (!answer.safe && PaintQuestionFaultHandler())
            PaintQuestionFaultHandler()(text, type);
        Box notice{text, caption, (type & ~(MB_TYPEMASK | MB_DEFMASK)) | MB_OK};
        if (answer.button)
            notice.text += CString("\n\nThis was asked while a window was being drawn, when it "
                                   "could not be answered: the program went on as if \"") +
                           answer.button + "\" had been chosen.";
        if (std::find(boxes.begin(), boxes.end(), notice) == boxes.end())
            boxes.push_back(notice);
        return answer.result;
    }
    std::vector<Box> boxes;
};

BoxesAfterPaint::BoxesAfterPaint() {
    if (g_paintDepth++ > 0)
        return;
    m_keeper = std::make_shared<Keeper>();
    m_previous = vyx::SetMessageBoxes(m_keeper);
}

BoxesAfterPaint::~BoxesAfterPaint() {
    --g_paintDepth;
    if (!m_keeper)
        return;
    vyx::SetMessageBoxes(m_previous);
    if (m_keeper->boxes.empty() || !QCoreApplication::instance())
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [boxes = std::move(m_keeper->boxes)] {
        for (const Keeper::Box& box : boxes)
            vyx::MessageBoxes().Show(box.text, box.caption, box.type);
    });
}

} // namespace vyx::detail

vyx::PaintQuestionFault vyx::SetPaintQuestionFault(PaintQuestionFault fault) {
    return std::exchange(vyx::detail::PaintQuestionFaultHandler(), std::move(fault));
}

bool vyx::WindowIsPainting() {
    return vyx::detail::g_paintDepth > 0;
}
