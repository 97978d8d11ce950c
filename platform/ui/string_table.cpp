/*
 * Keeps one process-wide map from number to text; registration fills it, and the prompt and
 * tooltip lookups split a text at its first line break.
 */
#include "platform/ui/string_table.h"

#include <map>

namespace {
std::map<UINT, CString>& Strings() {
    static std::map<UINT, CString> strings;
    return strings;
}
} // namespace

// A repeated id replaces the earlier text.
void vyx::RegisterStringResource(UINT id, const char* text) {
    Strings()[id] = text ? text : "";
}

CString vyx::LoadStringResource(UINT id) {
    auto it = Strings().find(id);
    return it == Strings().end() ? CString() : it->second;
}

CString vyx::CommandPrompt(UINT id) {
    const CString text = LoadStringResource(id);
    const int split = text.Find('\n');
    return split < 0 ? text : text.Left(split);
}

// "Open\nOpen a file" gives "Open a file"; without a break there is no tooltip.
CString vyx::CommandTooltip(UINT id) {
    const CString text = LoadStringResource(id);
    const int split = text.Find('\n');
    return split < 0 ? CString() : text.Mid(split + 1);
}
