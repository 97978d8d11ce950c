#include "platform/ui/boxes_after_paint.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <tuple>
#include <vector>

namespace vyx::detail {

namespace {
// Paints run inside paints (a paint asked for at once while another runs):
// the outermost one keeps the boxes.
int g_paintDepth = 0;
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
        const Box box{text, caption, type};
        if (std::find(boxes.begin(), boxes.end(), box) == boxes.end())
            boxes.push_back(box);
        return vyx::DefaultButtonResult(type);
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
