/*
 * Chooses the sentence for a failed open or save: a load that met malformed archive data gets the
 * format message, anything else the caller's default.
 */
#include "platform/core/document_messages.h"

#include "platform/core/document.h"
#include "platform/core/exceptions.h"

namespace vyx {

const char* DocumentErrorText(const std::exception* error, BOOL saving,
                              const char* defaultMessage) {
    // A null error fails the cast too, and so gets the default.
    if (auto* archive = dynamic_cast<const CArchiveException*>(error); archive && !saving) {
        switch (archive->m_cause) {
        case CArchiveException::endOfFile:
        case CArchiveException::badIndex:
        case CArchiveException::badClass:
        case CArchiveException::badSchema:
        case CArchiveException::generic:
            return CDocument::kUnexpectedFormat;
        default:
            break;
        }
    }
    return defaultMessage;
}

} // namespace vyx
