#pragma once
// The file of a sound or a movie, opened by the program itself for the
// media library: the library reads the open file and is never handed a
// name, which its toolkit would take as text, so a file of any name plays.

#include "platform/core/cstring.h"

#include <QFile>

#include <memory>

namespace vyx {

// `path` (as the programs write it) open for reading; null when it cannot
// be opened, with the reason in `whyNot` when given.
std::unique_ptr<QFile> OpenMediaFile(const CString& path, CString* whyNot = nullptr);

} // namespace vyx
