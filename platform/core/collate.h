#pragma once
// The one text order of the layer: without regard to case, as the original
// system's sorted lists order their items (punctuation, then digits, then
// letters; accented letters with their base letters). The tree and list
// controls sort by it, and so does every model that must order its items as
// the control showing them does.

#include "platform/core/cstring.h"

namespace vyx {
int CollateNoCase(const CString& a, const CString& b);
} // namespace vyx
