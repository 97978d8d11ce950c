/*
 * Builds, shows or holds back message boxes, and counts the failures the user was told of. A
 * report takes the innermost context's text, then goes to the thread's innermost keeper or,
 * without one, to the screen. Contexts and keepers are chains linked by m_outer, so they must end
 * in the reverse order of their making, as scoped objects do.
 */
#include "platform/core/failure_report.h"

#include <utility>

namespace {

// Boxes are shown on the window thread alone.
unsigned long long& FailuresReported() {
    static unsigned long long reported = 0;
    return reported;
}

vyx::FailureContext*& InnermostContext() {
    static vyx::FailureContext* context = nullptr;
    return context;
}

// Kept per thread, so that a keeper catches only the reports made by the thread that created it.
vyx::KeptReports*& InnermostKeeper() {
    thread_local vyx::KeptReports* keeper = nullptr;
    return keeper;
}

} // namespace

namespace vyx {

SaveOutcome OutcomeOf(const std::function<bool()>& save) {
    // The count is compared before and after the save, so nothing has to be passed up through the
    // code in between.
    const unsigned long long before = FailuresReported();
    if (save())
        return SaveOutcome::saved;
    return FailuresReported() != before ? SaveOutcome::failedAndReported
                                        : SaveOutcome::failedSilently;
}

namespace {

int ShowReport(const KeptReport& report) {
    if (report.failure)
        ++FailuresReported();
    return VyxMessageBox(report.text, report.caption, MB_OK | (report.icon & MB_ICONMASK));
}

} // namespace

int ReportFailure(const char* text, const char* caption, UINT icon) {
    CString shown = text ? text : "";
    // The context's text is joined now, not when the box is shown: a kept report may outlive its
    // context.
    if (const FailureContext* context = InnermostContext())
        shown = context->m_text + "\n\n" + shown;
    KeptReport report{std::move(shown), caption ? caption : "", icon};
    if (KeptReports* keeper = InnermostKeeper()) {
        keeper->m_reports.push_back(std::move(report));
        return IDOK;
    }
    return ShowReport(report);
}

void ReportNotice(const char* text) {
    KeptReport notice{text ? text : "", CString(), 0, false};
    if (KeptReports* keeper = InnermostKeeper())
        keeper->m_reports.push_back(std::move(notice));
    else
        ShowReport(notice);
}

KeptReports::KeptReports() : m_outer(InnermostKeeper()) {
    InnermostKeeper() = this;
}

KeptReports::~KeptReports() {
    // The outer keeper is put back first; otherwise ShowKeptReports would append to the very list
    // it is walking.
    InnermostKeeper() = m_outer;
    ShowKeptReports(m_reports);
}

std::vector<KeptReport> KeptReports::Take() {
    // Leaves the list empty, so the destructor does not show the taken reports again.
    return std::exchange(m_reports, {});
}

void ShowKeptReports(const std::vector<KeptReport>& reports) {
    for (const KeptReport& report : reports) {
        if (KeptReports* keeper = InnermostKeeper())
            keeper->m_reports.push_back(report);
        else
            ShowReport(report);
    }
}

void UserStopped() {
    ++FailuresReported();
}

FailureContext::FailureContext(CString text)
    : m_text(std::move(text)), m_outer(InnermostContext()) {
    InnermostContext() = this;
}

FailureContext::~FailureContext() {
    InnermostContext() = m_outer;
}

bool InFailureContext() {
    return InnermostContext() != nullptr;
}

DefaultFailureContext::DefaultFailureContext(CString text) {
    if (!InFailureContext())
        m_context.emplace(std::move(text));
}

} // namespace vyx
