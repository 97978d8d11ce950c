/*
 * Swaps the message box service for one that answers at once and stores what was asked. The hold's
 * constructor installs this keeper and remembers the service it replaced; its destructor puts that
 * one back and hands over the stored notices, if there are any.
 */
#include "platform/core/held_boxes.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace vyx {

namespace {

// The answer a held box gives, and the button's name: the one that asks
// nothing again and does nothing the user did not choose. Yes/No has none
// (either may do what the user did not choose).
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

int AnswerAskingNothingAgain(UINT type) {
    return AnswerWhenHeld(type).result;
}

bool HeldBox::operator==(const HeldBox& other) const {
    return std::tie(text, caption, type) == std::tie(other.text, other.caption, other.type);
}

class BoxHold::Keeper : public IMessageBoxService {
public:
    Keeper(const char* when, HeldQuestionFault fault) : m_when(when), m_fault(std::move(fault)) {}

    int Show(const CString& text, const CString& caption, UINT type) override {
        const HeldAnswer answer = AnswerWhenHeld(type);
        // Runs before the notice is stored; the answer returned stays the same. A type the switch
        // doesn't list is reported too.
        if (!answer.safe && m_fault)
            m_fault(text, type);
        // Only the buttons and the default button are dropped: MB_YESNO | MB_ICONQUESTION |
        // MB_DEFBUTTON2 (0x124) becomes 0x20, an OK box with its icon.
        HeldBox notice{text, caption, (type & ~(MB_TYPEMASK | MB_DEFMASK)) | MB_OK};
        if (answer.button)
            notice.text += CString("\n\nThis was asked ") + m_when +
                           ", when it could not be answered: the program went on as if \"" +
                           answer.button + "\" had been chosen.";
        // Compared with the sentence added, so equal texts asked as Yes/No and as OK/Cancel stay
        // two notices.
        if (std::find(boxes.begin(), boxes.end(), notice) == boxes.end())
            boxes.push_back(notice);
        return answer.result;
    }

    std::vector<HeldBox> boxes;

private:
    // Not copied: the string must outlive the hold.
    const char* m_when;
    HeldQuestionFault m_fault;
};

BoxHold::BoxHold(const char* when, std::function<void(std::vector<HeldBox>)> show,
                 HeldQuestionFault questionFault)
    : m_keeper(std::make_shared<Keeper>(when, std::move(questionFault))), m_show(std::move(show)) {
    m_previous = SetMessageBoxes(m_keeper);
}

BoxHold::~BoxHold() {
    // Restored first, so that boxes `m_show` shows don't land in this keeper again.
    SetMessageBoxes(m_previous);
    if (!m_keeper->boxes.empty() && m_show)
        m_show(std::move(m_keeper->boxes));
}

void ShowHeldBoxes(const std::vector<HeldBox>& boxes) {
    for (const HeldBox& box : boxes)
        MessageBoxes().Show(box.text, box.caption, box.type);
}

} // namespace vyx
