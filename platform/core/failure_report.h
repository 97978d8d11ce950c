#pragma once
// Failures told to the user. A failure is reported once, by the code that
// owns its message (the document's open and save, the store), with
// ReportFailure; any other box with an OK button alone (a notice, a
// refused entry) tells of no failure. Work that can fail says what happened
// (`OutcomeOf`), so that a caller with a message of its own for the same
// failure shows it only when nothing below reported it; a command that gives
// a failure below it its meaning for the user says so in that same box
// (`FailureContext`).

#include "platform/core/cstring.h"
#include "platform/core/message_box.h"

#include <functional>

namespace vyx {

// What a save did, so that its caller knows whether the user was told.
enum class SaveOutcome { saved, failedAndReported, failedSilently };

// Runs `save` (true when it saved) and says what it did: when it failed,
// whether a failure was reported while it ran.
SaveOutcome OutcomeOf(const std::function<bool()>& save);

// Shows a failure's report: a box with an OK button alone and `icon`
// (MB_ICON..., or 0), under `caption` (none: the program title), opening
// with the text of the innermost FailureContext.
int ReportFailure(const char* text, const char* caption = nullptr, UINT icon = MB_ICONEXCLAMATION);

// While it lives, every failure report opens with its text.
class FailureContext {
public:
    explicit FailureContext(CString text);
    ~FailureContext();
    FailureContext(const FailureContext&) = delete;
    FailureContext& operator=(const FailureContext&) = delete;

private:
    friend int ReportFailure(const char*, const char*, UINT);
    CString m_text;
    FailureContext* m_outer;
};

} // namespace vyx
