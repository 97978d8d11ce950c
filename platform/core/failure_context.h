#pragma once
// What a command was doing when a failure below it is reported. A failure
// is reported once, by the code that owns its message (the document's save,
// the store); a command that makes a failure mean more to the user (a
// character not imported) says so in that same box: while a context lives,
// every report (a box with an OK button alone) opens with its text.

#include "platform/core/cstring.h"

namespace vyx {

class FailureContext {
public:
    explicit FailureContext(CString text);
    ~FailureContext();
    FailureContext(const FailureContext&) = delete;
    FailureContext& operator=(const FailureContext&) = delete;

    // The report's text as shown: the innermost context, a blank line, the text.
    static CString Apply(const CString& report);

private:
    CString m_text;
    FailureContext* m_outer;
};

} // namespace vyx
