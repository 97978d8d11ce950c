/*
 * Holds the current focus cause in one variable, which nested scopes set and restore in reverse
 * order.
 */
#include "platform/ui/focus_cause.h"

namespace {
vyx::FocusCause g_cause = vyx::FocusCause::Other;
}

vyx::FocusCause vyx::CurrentFocusCause() {
    return g_cause;
}

vyx::detail::FocusCauseScope::FocusCauseScope(FocusCause cause) : m_previous(g_cause) {
    g_cause = cause;
}

vyx::detail::FocusCauseScope::~FocusCauseScope() {
    g_cause = m_previous;
}
