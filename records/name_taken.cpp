/*
 * Words and shows the refusal of a name already listed, from the editor's own text if it has one,
 * else from a standard sentence.
 */
#include "records/name_taken.h"

#include "platform/core/failure_report.h"

namespace records {

CString NameTaken::MessageFor(const CString& name) const {
    if (!text.IsEmpty()) {
        CString message = text;
        message.Replace("%s", Trimmed(name));
        return message;
    }
    return "The name \"" + Trimmed(name) +
           "\" is already in use.\n\nPlease enter a different name.";
}

void ReportNameTaken(const NameTaken& taken, const CString& name) {
    vyx::ReportFailure(taken.MessageFor(name), taken.caption);
}

} // namespace records
