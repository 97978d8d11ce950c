#pragma once
// The main screen's Generate New Character command, after its busy test and
// the clearing of the record: builds the new-character sheet with the pages
// that exist, in their slots, and runs it modally. The result is not used.

#include "chargen/armor_page.h"
#include "chargen/carry_page.h"
#include "chargen/combination_page.h"
#include "chargen/comp_page.h"
#include "chargen/equipment_page.h"
#include "chargen/history_page.h"
#include "chargen/method2_page.h"
#include "chargen/method3_page.h"
#include "chargen/method4_page.h"
#include "chargen/method5_page.h"
#include "chargen/method6_page.h"
#include "chargen/method_page.h"
#include "chargen/name_page.h"
#include "chargen/proficiency_page.h"
#include "chargen/spell_book_page.h"
#include "chargen/thief_skills_page.h"
#include "chargen/weapon_page.h"
#include "records/char_document.h"

#include <vector>

class CPSheet;

// The seventeen pages of the new-character sheet.
struct CNewCharacterPages {
    CPPOne methods;
    CPPChar1 combinations;
    CPPMeth2 method2;
    CPPMeth3 method3;
    CPPMeth4 method4;
    CPPMeth5 method5;
    CPPMeth6 method6;
    CPPComp comp;
    CPPChar2 name;
    CPPChar3 proficiencies;
    CPPChar4 spells;
    CPPChar5 skills;
    CPPArmor armor;
    CPPWeapon weapons;
    CPPEquip1 equipment;
    CPPCarry carry;
    CPPRec history;

    // The pages in page order.
    std::vector<CMyPage*> InOrder();
    // Puts every page into its slot of `sheet` and adds them to it.
    void AddTo(CPSheet& sheet);
};

void RunNewCharacterSheet(CVYXP1Doc& document);
