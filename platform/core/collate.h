#pragma once
// The one text order of the layer: without regard to case, as the original
// system's sorted lists order their items (punctuation, then digits, then
// letters; accented letters with their base letters). The tree and list
// controls sort by it, and so does every model that must order its items as
// the control showing them does.

#include "platform/core/cstring.h"

#include <string>

namespace vyx {
int CollateNoCase(const CString& a, const CString& b);
// A key per text whose byte order is that order: sorting many texts by their
// keys compares each pair of keys as plain bytes. Equal keys, equal texts.
std::string CollationKey(const CString& text);
} // namespace vyx
