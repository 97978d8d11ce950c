#pragma once
// What a change of a store came to, with what it has to tell the user. A
// change holds the store's lock, which other programs wait for, so it asks
// the user nothing: it keeps its failure reports (vyx::KeptReports) and
// hands them on in this value, which its caller tells once the lock is
// released, in the words of the command that asked for the change.

#include "platform/core/failure_report.h"

#include <optional>
#include <vector>

namespace records {

class [[nodiscard]] ChangeOutcome {
public:
    // The change ran under the lock: `done` is what it said.
    ChangeOutcome(bool done, std::vector<vyx::KeptReport> reports);
    // The lock could not be taken: `why` names the file or folder and the
    // cause; the user stopped the wait for another program when `stopped`.
    // `reports`: what was reported meanwhile.
    static ChangeOutcome LockRefused(CString why, bool stopped,
                                     std::vector<vyx::KeptReport> reports = {});

    explicit operator bool() const { return m_done; }

    // Tells the user what the change has to tell: why the lock could not
    // be taken, after `head` (what the command could not do; none inside a
    // FailureContext that says it), nothing for a wait the user stopped;
    // then each report made under the lock as it was made. TRUE when the
    // change was done.
    BOOL Tell(const char* head) const;
    // Tells the reports alone: for a change nobody asked for, whose lock a
    // later change is refused and says so.
    void TellReports() const;

private:
    bool m_done = false;
    std::optional<CString> m_lockRefusal;
    bool m_waitStopped = false;
    std::vector<vyx::KeptReport> m_reports;
};

// The record the user knows as `name`, named in a message as its list
// shows it: "Pit".
CString AsListed(const CString& name);
// What a change that stores that record (an addition, a save over its
// entry) or removes it says it could not do, before why.
CString CouldNotSave(const CString& name);
CString CouldNotDelete(const CString& name);
// The same of several records at once: "\"Pit\" and \"Net\" could not be
// saved."; empty for none.
CString CouldNotSave(const std::vector<CString>& names);
CString CouldNotDelete(const std::vector<CString>& names);

} // namespace records
