#pragma once
// The main screen's Generate New Character command, after its busy test and
// the clearing of the record: builds the new-character sheet with the pages
// that exist, in their slots, and runs it modally. The result is not used.

#include "records/char_document.h"

void RunNewCharacterSheet(CVYXP1Doc& document);
