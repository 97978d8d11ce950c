#include "chargen/new_character.h"

#include "chargen/armor_page.h"
#include "chargen/carry_page.h"
#include "chargen/char_sheet.h"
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

void RunNewCharacterSheet(CVYXP1Doc& document) {
    RegisterChargenPictures();
    CPSheet sheet("Thalondar - Generate New Character", nullptr, 0, document);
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
    sheet.SetSlot(chargen::kPageMethod, &methods);
    sheet.SetSlot(chargen::kPageCombination, &combinations);
    CMyPage* methodPages[] = {&method2, &method3, &method4, &method5, &method6, &comp};
    for (int page = chargen::kPageMethod2; page <= chargen::kPageMethod7; ++page)
        sheet.SetSlot(page, methodPages[page - chargen::kPageMethod2]);
    sheet.SetSlot(chargen::kPageName, &name);
    sheet.SetSlot(chargen::kPageProficiencies, &proficiencies);
    sheet.SetSlot(chargen::kPageSpellBook, &spells);
    sheet.SetSlot(chargen::kPageThiefSkills, &skills);
    sheet.SetSlot(chargen::kPageArmor, &armor);
    sheet.SetSlot(chargen::kPageWeapons, &weapons);
    sheet.SetSlot(chargen::kPageEquipment, &equipment);
    sheet.SetSlot(chargen::kPageCarry, &carry);
    sheet.SetSlot(chargen::kPageHistory, &history);
    sheet.AddSlottedPages();
    sheet.DoModal();
}
