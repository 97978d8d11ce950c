#pragma once
// Whether two paths name one file, however each is written: with either
// slash, relative to the current folder, through "..", a Windows-era name
// in another letter case (paths.h) or through a link.

#include "platform/core/cstring.h"

namespace vyx {

// The same device and node when both files exist; otherwise the same path
// as written, or once each is found (NativePath), made absolute and plain.
bool SameFile(const CString& a, const CString& b);

} // namespace vyx
