#include "platform/core/held_boxes.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace vyx {

namespace {

// The answer a held box gives, and the button's name: the one that asks
// nothing again and does nothing the user did not choose.
struct HeldAnswer {
    int result;
    const char* button; // nullptr for a box with OK alone
};

HeldAnswer AnswerWhenHeld(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
        return {IDCANCEL, "Cancel"};
    case MB_ABORTRETRYIGNORE:
        return {IDIGNORE, "Ignore"};
    case MB_YESNO:
        return {IDNO, "No"};
    default:
        return {IDOK, nullptr};
    }
}

} // namespace

bool HeldBox::operator==(const HeldBox& other) const {
    return std::tie(text, caption, type) == std::tie(other.text, other.caption, other.type);
}

class BoxHold::Keeper : public IMessageBoxService {
public:
    explicit Keeper(const char* when) : m_when(when) {}

    int Show(const CString& text, const CString& caption, UINT type) override {
        const HeldAnswer answer = AnswerWhenHeld(type);
        HeldBox notice{text, caption, (type & ~(MB_TYPEMASK | MB_DEFMASK)) | MB_OK};
        if (answer.button)
            notice.text += CString("\n\nThis was asked ") + m_when +
                           ", when it could not be answered: the program went on as if \"" +
                           answer.button + "\" had been chosen.";
        if (std::find(boxes.begin(), boxes.end(), notice) == boxes.end())
            boxes.push_back(notice);
        return answer.result;
    }

    std::vector<HeldBox> boxes;

private:
    const char* m_when;
};

BoxHold::BoxHold(const char* when, std::function<void(std::vector<HeldBox>)> show)
    : m_keeper(std::make_shared<Keeper>(when)), m_show(std::move(show)) {
    m_previous = SetMessageBoxes(m_keeper);
}

BoxHold::~BoxHold() {
    SetMessageBoxes(m_previous);
    if (!m_keeper->boxes.empty() && m_show)
        m_show(std::move(m_keeper->boxes));
}

void ShowHeldBoxes(const std::vector<HeldBox>& boxes) {
    for (const HeldBox& box : boxes)
        MessageBoxes().Show(box.text, box.caption, box.type);
}

} // namespace vyx
