#pragma once
// The texts of the encounter sheet and the 2-20 table printout, without a
// window: numbers, ranges, thousands, stored line breaks, movement, sizes,
// hit dice, an NPC's levels and the names of a monster's special attack and
// defense flags. The print views only place them.

#include "monsters/mon_record.h"
#include "platform/core/cstring.h"

// n in decimal.
CString FormatInt(int n);
// "low-high"; low only when above 0, "-high" only when high is above low:
// (2, 2) "2", (1, 4) "1-4", (0, 3) "-3", (0, 0) "".
CString FormatRange(int low, int high);
// n in decimal with "," between groups of three digits from the right.
CString FormatThousands(long n);
// Each stored line break (0xFF and the byte after it) as "\r\n"; a 0xFF
// that ends the text has no second byte and is dropped.
CString ExpandLineBreaks(const CString& text);
// "On Land:12  Flying:9  ..." (see monsters/mon_sheet_texts.h).
CString MovementText(const CMon& mon);
// The text without the commas at its end (hit points lists end in one).
CString WithoutTrailingCommas(CString text);
// A size text without a leading "X" or "x" (the editor's "no size" mark).
CString SizeText(const CString& size);
// "3", or "3 + 2" when the bonus is above 0.
CString HitDiceText(int hitDice, int bonus);
// "1st", "2nd", "3rd", "4th", "11th", "21st", "22nd" ...
CString OrdinalLevel(int level);
// The levels of a character's classes taken in order while they are not 0,
// as ordinals joined with "/": (1, 2, 0, 0) "1st/2nd".
CString LevelsText(int level1, int level2, int level3, int level4);
// An NPC's line: "alignment; race; levels Level  class".
CString NpcDescription(const CString& alignment, const CString& race, const CString& levels,
                       const CString& className);
// What the sheet prints for a trap, NPC or bundle (`kind`) the encounter
// names but cannot print: "This trap is no longer stored." when its store
// no longer lists it, "This trap's file could not be read." when it does.
CString MissingRecordText(const CString& kind, bool listed);

// The die result and rarity of the 2-20 table's rows 2 to 20.
CString TableRowLabel(int roll);
