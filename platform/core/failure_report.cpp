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

} // namespace

namespace vyx {

SaveOutcome OutcomeOf(const std::function<bool()>& save) {
    const unsigned long long before = FailuresReported();
    if (save())
        return SaveOutcome::saved;
    return FailuresReported() != before ? SaveOutcome::failedAndReported
                                        : SaveOutcome::failedSilently;
}

int ReportFailure(const char* text, const char* caption, UINT icon) {
    CString shown = text ? text : "";
    if (const FailureContext* context = InnermostContext())
        shown = context->m_text + "\n\n" + shown;
    ++FailuresReported();
    return VyxMessageBox(shown, caption, MB_OK | (icon & MB_ICONMASK));
}

FailureContext::FailureContext(CString text)
    : m_text(std::move(text)), m_outer(InnermostContext()) {
    InnermostContext() = this;
}

FailureContext::~FailureContext() {
    InnermostContext() = m_outer;
}

} // namespace vyx
