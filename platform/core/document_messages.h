#pragma once
// The framework's text for a document that failed to open or save.

#include "platform/core/types.h"

#include <exception>

namespace vyx {

// `defaultMessage`, unless the error's cause says more (a file that is not
// in the expected format).
const char* DocumentErrorText(const std::exception* error, BOOL saving, const char* defaultMessage);

} // namespace vyx
