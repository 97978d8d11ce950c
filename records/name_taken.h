#pragma once
// What the user is told when an addition is refused because its name is
// listed already: each editor's own words, so that the store's check, made
// under the folder's lock, is the only one the user meets.

#include "platform/core/cstring.h"

namespace records {

struct NameTaken {
    // Empty: "The name "..." is already in use." and a request for another.
    // A "%s" in it stands for the name as typed, without the blanks
    // around it.
    CString text;
    CString caption = "Duplicate Name";

    // The message for an addition under `name`.
    CString MessageFor(const CString& name) const;
};

// Tells the user, once, that `name` is taken.
void ReportNameTaken(const NameTaken& taken, const CString& name);

} // namespace records
