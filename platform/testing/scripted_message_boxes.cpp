/*
 * Answers message boxes from a queue of expected texts, strictly in order. Each box shown is
 * logged, then compared with the front entry; a match gives that entry's answer, while a mismatch
 * or an empty queue is a test failure with a fallback answer. The destructor restores the previous
 * service and reports each entry still waiting.
 */
#include "platform/testing/scripted_message_boxes.h"

#include "platform/core/held_boxes.h"

#include <gtest/gtest.h>

class ScriptedMessageBoxes::Service : public IMessageBoxService {
public:
    struct Expected {
        CString text;
        bool partial;
        int answer;
    };

    int Show(const CString& text, const CString& caption, UINT type) override {
        // Logged before any check, so the history also holds boxes nobody expected.
        history.push_back({text, caption, type});
        if (expected.empty()) {
            ADD_FAILURE() << "unexpected message box: [" << caption.str() << "] " << text.str();
            return vyx::AnswerAskingNothingAgain(type);
        }
        Expected next = expected.front();
        // The entry is used up even when the text differs. With "A" and "B" expected, a box "B"
        // shown first fails against "A", and "B" is still waiting for the next box.
        expected.pop_front();
        // Find gives a position, so 0, a match at the very start, counts as found.
        bool matches = next.partial ? text.Find(next.text) >= 0 : text == next.text;
        if (!matches) {
            ADD_FAILURE() << "message box \"" << text.str() << "\" where \"" << next.text.str()
                          << "\" was expected";
            return vyx::AnswerAskingNothingAgain(type);
        }
        return next.answer;
    }

    std::deque<Expected> expected;
    std::vector<Shown> history;
};

ScriptedMessageBoxes::ScriptedMessageBoxes() : m_service(std::make_shared<Service>()) {
    m_previous = vyx::SetMessageBoxes(m_service);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    vyx::SetMessageBoxes(m_previous);
    for (const auto& missing : m_service->expected)
        ADD_FAILURE() << "expected message box never shown: " << missing.text.str();
}

ScriptedMessageBoxes& ScriptedMessageBoxes::Expect(const CString& text, int answer) {
    m_service->expected.push_back({text, false, answer});
    return *this;
}

ScriptedMessageBoxes& ScriptedMessageBoxes::ExpectContaining(const CString& part, int answer) {
    m_service->expected.push_back({part, true, answer});
    return *this;
}

const std::vector<ScriptedMessageBoxes::Shown>& ScriptedMessageBoxes::History() const {
    return m_service->history;
}

std::size_t ScriptedMessageBoxes::Pending() const {
    return m_service->expected.size();
}
