#pragma once
// The character data page's two checks as tables. A field is checked when
// it loses the focus: a value outside its range is refused (error box, the
// text replaced, the focus back), a score below the minimum of one of the
// character's classes draws a warning and stays. Next checks the whole page
// in a fixed order and names the first problem and the control to fix.

#include "charupdate/rules/advancement.h"
#include "platform/core/types.h"

#include <optional>
#include <vector>

namespace charupdate {

struct CheckOutcome {
    const char* text = nullptr;
    const char* caption = nullptr;
    UINT icon = 0;                     // MB_ICONERROR, MB_ICONINFORMATION, MB_ICONQUESTION
    const char* replacement = nullptr; // the text the field gets, nullptr to keep it
    UINT focus = 0;                    // the control that takes the focus, 0 for none
    bool selectAll = false;            // its whole text selected

    bool operator==(const CheckOutcome&) const = default;
};

// The class minimum a warning names: a score below it for one of the
// character's classes. The minimums are the new-character wizard's.
int ClassMinimum(int classCode, chargen::Ability ability);

// The check of field `id` when it loses the focus, with `value` read from
// its text; nothing for a field without a check or a value that passes.
std::optional<CheckOutcome> CheckField(UINT id, long value, const CAdvancement& page);

// What the page's lists hold when Next is pressed.
struct PageLists {
    std::vector<CString> races, classes, alignments;
};

// The first failing check of the page, in order; nothing when all pass.
std::optional<CheckOutcome> Validate(const CAdvancement& page, const PageLists& lists);

} // namespace charupdate
