#pragma once
// Why a file could not be written, in the words the programs' messages use
// after the file's name: "its folder does not exist", "the disk is full".

#include "platform/core/cstring.h"
#include "platform/core/exceptions.h"

namespace vyx {

// What the disk tells of why `path` cannot be written: its folder missing,
// a folder of that name, the file, its folder or the disk read-only, the
// disk full. Empty when nothing there says why.
CString WhyNotWritable(const CString& path);

// The words for the cause of a file error met while reading or, with
// `writing`, while writing; empty for a cause that says nothing more than
// that the file failed.
CString FileErrorReason(CFileException::Cause cause, bool writing);
// The same for `error`, told more closely where the system's own word is
// known: a name longer than its folder takes.
CString FileErrorReason(const CFileException& error, bool writing);

} // namespace vyx
