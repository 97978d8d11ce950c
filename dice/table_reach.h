#pragma once
// Which rows of each rule table the roll procedures can reach: the lowest
// and highest roll of the dice its result window rolls on it (the
// sub-tables a window chooses by a die of its own included), or, for a table
// whose row is picked by name, the names the questions give.

#include "platform/core/cstring.h"

#include <map>
#include <set>

struct TableReach {
    int lowest = 0; // 0 and 0 for a table picked by row name
    int highest = 0;
    std::set<CString> rowNames;

    bool ByName() const { return !rowNames.empty(); }
};

// Every table file that a procedure of either list rolls, over every
// answer of its question, by table id.
const std::map<int, TableReach>& ProcedureReach();
