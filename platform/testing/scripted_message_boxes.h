#pragma once
// Message boxes for tests: each expected box names its text (exactly, or a
// part of it) and the answer to give. A box nobody expected fails the test,
// and so does an expected box that never appeared. A box asked more often
// than scripted, or another than the one scripted, is answered as nobody
// can answer one (vyx::AnswerAskingNothingAgain): code that asks again until
// it is given up on (Retry) ends, and the test with it.
//
//     ScriptedMessageBoxes boxes;                 // installs itself
//     boxes.Expect("Failed to open document.", IDOK);
//     ... code under test ...
//     // the destructor checks that every expected box was shown

#include "platform/core/message_box.h"

#include <deque>
#include <memory>
#include <vector>

class ScriptedMessageBoxes {
public:
    struct Shown {
        CString text;
        CString caption;
        UINT type;
    };

    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // The next box must have exactly this text.
    ScriptedMessageBoxes& Expect(const CString& text, int answer = IDOK);
    // The next box must contain this text.
    ScriptedMessageBoxes& ExpectContaining(const CString& part, int answer = IDOK);
    // Every box shown so far, in order.
    const std::vector<Shown>& History() const;
    // Expected boxes not yet shown.
    std::size_t Pending() const;

private:
    class Service;
    std::shared_ptr<Service> m_service;
    std::shared_ptr<IMessageBoxService> m_previous;
};
