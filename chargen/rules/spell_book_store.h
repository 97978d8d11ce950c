#pragma once
// What a new wizard's spell book page leaves in the character record: one
// standard spell book holding the book's spells (own-school spells marked,
// a d6 of pages each), the book as an item of 15 pounds, and the book's
// spell names with a catalogue copy of each. An empty book leaves no book,
// no item and empty spell lists.

#include "platform/core/cstring.h"

#include <vector>

class CCharRecord;
class CIDRay;

namespace chargen {

class SpellBookRules;

// `bookName` empty stands for "Spell Book". A spell the catalogue lacks
// keeps a record of its name alone, so no spell of the book is lost.
void StoreNewSpellBook(CCharRecord& record, CString bookName,
                       const std::vector<CString>& bookSpells, const SpellBookRules& rules,
                       CIDRay* catalogue);

} // namespace chargen
