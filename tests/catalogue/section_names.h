#pragma once
// The names the programs look catalogue items up by, with the way each
// looks them up and the categories it searches.

#include "platform/core/cstring.h"

#include <vector>

enum class Lookup {
    Find,   // trimmed, without regard to case, in the first category that has it
    Exact,  // exact comparison with the trimmed catalogue name
    Prefix, // the first sale line that begins with the name, without regard to case
};

struct LookedUpName {
    const char* rule; // who looks it up
    Lookup lookup;
    std::vector<int> categories;
    CString name;
};

// Every name of the rules, spells and name lists included.
std::vector<LookedUpName> LookedUpNames();
