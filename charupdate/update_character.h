#pragma once
// The update sheet as the main screen's commands and the encounter dialog
// run it: built under the wait cursor with the pages that exist, in their
// slots, run modally over the document's character record; the result is
// the data file Finish wrote (empty when nothing was saved). `npc` sends the
// character to the NPC library; `openedPath` is the library file the record
// was read from (empty for a new or blank character), `openedEntry` the
// display name of the entry that listed it.

#include "charupdate/char_data_page.h"
#include "charupdate/other_magic_page.h"
#include "charupdate/priest_page.h"
#include "charupdate/proficiency_page.h"
#include "charupdate/spell_page.h"
#include "charupdate/thief_skills_page.h"
#include "charupdate/upd_carry_page.h"
#include "charupdate/upd_shop_pages.h"
#include "records/char_document.h"

#include <vector>

class CUpdSheet;

// The ten pages of the update sheet.
struct CUpdatePages {
    CPPUChar2 charData;
    CPPUChar3 proficiencies;
    CPPUChar4 spells;
    CPPUChar5 thiefSkills;
    CPPUArmor armour;
    CPPUWeapon weapons;
    CPPUEquip1 equipment;
    CPPUOtherMagic otherMagic;
    CPPUCarry carry;
    CPPUPriest priestSpells;

    // The pages in page order.
    std::vector<CMyPage*> InOrder();
    // Puts every page into its slot of `sheet` and adds them to it.
    void AddTo(CUpdSheet& sheet);
};

CString RunUpdateSheet(CVYXP1Doc& document, const CString& caption, BOOL npc,
                       const CString& openedPath, const CString& openedEntry);

// The program's strings the update pages show (the new abilities, 130 to 197).
void RegisterUpdateStrings();
