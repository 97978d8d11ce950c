#pragma once
// The game's standard spell names: the scroll spell lists of the treasure
// generator, all wizard entries (level 1 to 9) then all priest entries
// (level 1 to 7), 817 in all, some of them more than once. A new custom
// wizard spell may take none of them (compared without regard to case; an
// asterisk at the end belongs to the name).

#include "platform/core/collections.h"

// data/names/scroll_spells.tsv as it stands, embedded at build time.
extern const char* const kScrollSpellsText;

struct StandardSpellName {
    bool priest = false;
    int level = 0;
    CString name;
};

// The table's rows in order; a row that does not read as class, level and
// name is left out.
const std::vector<StandardSpellName>& StandardSpellTable();
// The names of the table, in its order.
CStringArray StandardSpellNames();
