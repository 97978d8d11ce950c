#pragma once
// The update sheet as the main screen's commands and the encounter dialog
// run it: built under the wait cursor with the pages that exist, in their
// slots, run modally over the document's character record; the result is
// the data file Finish wrote (empty when nothing was saved). `npc` sends the
// character to the NPC library; `openedPath` is the library file the record
// was read from (empty for a new or blank character).

#include "records/char_document.h"

CString RunUpdateSheet(CVYXP1Doc& document, const CString& caption, BOOL npc,
                       const CString& openedPath);

// The program's strings the update pages show (the new abilities, 130 to 197).
void RegisterUpdateStrings();
