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
#include <optional>
#include <vector>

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

// A failure report as it was made, to be shown later.
struct KeptReport {
    CString text; // opening with its FailureContext's text
    CString caption;
    UINT icon;
    bool failure = true; // FALSE for a notice (ReportNotice)
};

// A notice that tells of no failure (a box with an OK button alone, under
// the program's title): shown at once, or kept with the failure reports
// while a KeptReports lives. It opens with no FailureContext's text.
void ReportNotice(const char* text);

// Work that must not wait for the user (a change under a store's lock,
// which other programs wait for) keeps its failure reports: while a
// KeptReports lives on this thread, ReportFailure keeps each one in it,
// whole, rather than showing it, and the work hands them on as a value
// (Take) to be shown once it is over. Only failure reports are kept: any
// other box asked for under a lock is a fault of the program
// (SetBoxUnderLockFault). Reports not taken are handed on when it ends.
class KeptReports {
public:
    KeptReports();
    ~KeptReports();
    KeptReports(const KeptReports&) = delete;
    KeptReports& operator=(const KeptReports&) = delete;

    std::vector<KeptReport> Take();

private:
    friend int ReportFailure(const char*, const char*, UINT);
    friend void ReportNotice(const char*);
    friend void ShowKeptReports(const std::vector<KeptReport>&);
    std::vector<KeptReport> m_reports;
    KeptReports* m_outer;
};

// Shows kept reports, each as it was made, counted as failures reported;
// inside another KeptReports, keeps them there.
void ShowKeptReports(const std::vector<KeptReport>& reports);

// The user stopped the work (Cancel in a wait): nothing is shown, and it
// counts as told, so that no caller adds words of its own for a failure
// nothing reported.
void UserStopped();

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

// TRUE while a FailureContext is in force: a report then says why alone,
// the context having said what failed.
bool InFailureContext();

// A FailureContext only where none is in force yet: the outer one, of the
// command the user gave ("The character was not imported."), says best
// what failed; a store's change names its record only for a command that
// did not.
class DefaultFailureContext {
public:
    explicit DefaultFailureContext(CString text);
    DefaultFailureContext(const DefaultFailureContext&) = delete;
    DefaultFailureContext& operator=(const DefaultFailureContext&) = delete;

private:
    std::optional<FailureContext> m_context;
};

} // namespace vyx
