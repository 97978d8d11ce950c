#pragma once
// A program's string resources by number: the status prompts and tooltips
// of its commands ("prompt\ntooltip") and its other fixed texts.

#include "platform/core/cstring.h"
#include "platform/ui/wintypes.h"

namespace vyx {
void RegisterStringResource(UINT id, const char* text);
// The string, or an empty one.
CString LoadStringResource(UINT id);
// The part of a command's string before the line break (the status prompt)
// or after it (the tooltip).
CString CommandPrompt(UINT id);
CString CommandTooltip(UINT id);
} // namespace vyx
