/*
 * Carries the result of a store change to the caller that tells it, and builds the sentences with
 * quoted names that such messages begin with. Tell shows a lock refusal before the kept reports.
 * The four sentence functions all end in NamesThat, those for a single name by way of a list of
 * one.
 */
#include "records/change_outcome.h"

#include <utility>

namespace records {

ChangeOutcome::ChangeOutcome(bool done, std::vector<vyx::KeptReport> reports)
    : m_done(done), m_reports(std::move(reports)) {}

ChangeOutcome ChangeOutcome::LockRefused(CString why, bool stopped,
                                         std::vector<vyx::KeptReport> reports) {
    ChangeOutcome refused(false, std::move(reports));
    refused.m_lockRefusal = std::move(why);
    refused.m_waitStopped = stopped;
    return refused;
}

// A stopped wait is tested first because LockRefused stores the refusal text in that case too. A
// null or empty head leaves the refusal text alone, without the blank line.
BOOL ChangeOutcome::Tell(const char* head) const {
    if (m_waitStopped)
        vyx::UserStopped();
    else if (m_lockRefusal)
        vyx::ReportFailure(head && *head ? CString(head) + "\n\n" + *m_lockRefusal
                                         : *m_lockRefusal);
    TellReports();
    return m_done ? TRUE : FALSE;
}

void ChangeOutcome::TellReports() const {
    vyx::ShowKeptReports(m_reports);
}

CString AsListed(const CString& name) {
    return "\"" + Trimmed(name) + "\"";
}

namespace {

// "\"A\"", "\"A\" and \"B\"", "\"A\", \"B\" and \"C\"", then what befell them.
CString NamesThat(const std::vector<CString>& names, const char* what) {
    if (names.empty())
        return CString();
    CString text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // With three names, the second is preceded by a comma and the last by " and "; with two,
        // only " and " is used.
        if (i > 0)
            text += i + 1 == names.size() ? " and " : ", ";
        text += AsListed(names[i]);
    }
    return text + what;
}

} // namespace

CString CouldNotSave(const CString& name) {
    return CouldNotSave(std::vector<CString>{name});
}

CString CouldNotDelete(const CString& name) {
    return CouldNotDelete(std::vector<CString>{name});
}

CString CouldNotSave(const std::vector<CString>& names) {
    return NamesThat(names, " could not be saved.");
}

CString CouldNotDelete(const std::vector<CString>& names) {
    return NamesThat(names, " could not be deleted.");
}

} // namespace records
