#pragma once
// The main program's folders and switches as its profile holds them: the
// installed folder and the CD folder (section Directories, without a
// trailing backslash) and the switches of section Flags.

#include "platform/core/cstring.h"

namespace vyx {

CString InstallFolder();
CString CdromFolder();
// A switch of section Flags is set when its value begins with "1".
bool ProfileFlagSet(const char* name);

} // namespace vyx
