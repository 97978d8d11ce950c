#pragma once
// Checks a folder of rule-table files against what the roll procedures and
// the result windows rely on: the files' byte format, the map's row counts,
// roll ranges that fit each table's dice, the placeholders of unused
// columns, foot-note marks that have a note, and texts short enough to keep
// the columns of the result lists aligned.

#include "platform/core/cstring.h"

#include <vector>

struct TableFault {
    CString file; // the table file, "XWV54.tbl"
    int row = 0;  // the row, from 1; 0 for the file as a whole
    CString rule; // what the file breaks
};

// Whether a roll procedure asks for the table: every id of the map except
// the built-in treasure types (20084) and the three tables no entry rolls
// (10043, 20047, 22070).
bool IsRequestedTable(int tableId);

// Reads every requested table of `folder` (a Tables folder) as bytes and
// through CTableSet, and returns each fault found, in the map's order.
std::vector<TableFault> CheckTableFolder(const CString& folder);
