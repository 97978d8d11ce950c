#pragma once
// The names the programs look catalogue items up by, with the way each
// looks them up and the categories it searches.

#include "platform/core/cstring.h"

#include <string>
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

// An item row of the rule tables that name catalogue items (data/tables).
struct TableItemRow {
    std::string table; // the source's name, "XWV89_A"
    int category;      // the catalogue category its item is filed in
    CString name;      // text 1 without its foot-note marks
    int value;         // value 1, the XP value shown
    bool marked;       // text 1 carries a foot-note mark
    bool bonusRow;     // stands for the records whose names add a rolled bonus
};

// The item rows of Tables 89, 91 to 105, 107, 108 and 110.
std::vector<TableItemRow> TableItemRows();
