/*
 * Builds the offered name; copies of one source within the same minute share it.
 */
#include "encounters/engine/template_copy_name.h"

namespace encounters {

CString TemplateCopyName(const CString& sourceName, const CTime& when) {
    return sourceName + " - at " + when.Format("%I:%M%p");
}

} // namespace encounters
