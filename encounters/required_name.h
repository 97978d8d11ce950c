#pragma once
// The name a record dialog requires before OK may pass.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/ui/dialog.h"

namespace encounters {

// Reads the edit `id` of `dialog` trimmed into `name`. Empty: shows
// `message` under "Missing Required Field", puts the focus on the edit and
// returns false. A name the single-byte files cannot hold is refused too
// (ReadTypedText).
bool ReadRequiredName(CDialog& dialog, int id, const char* message, CString& name);

} // namespace encounters
