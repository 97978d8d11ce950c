#include "charupdate/update_character.h"

#include "chargen/char_sheet.h"
#include "charupdate/char_data_page.h"
#include "charupdate/other_magic_page.h"
#include "charupdate/priest_page.h"
#include "charupdate/proficiency_page.h"
#include "charupdate/rules/new_abilities.h"
#include "charupdate/spell_page.h"
#include "charupdate/thief_skills_page.h"
#include "charupdate/upd_carry_page.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/upd_shop_pages.h"
#include "platform/ui/app.h"
#include "platform/ui/string_table.h"

#include <memory>

void RegisterUpdateStrings() {
    for (int id = charupdate::kFirstNewAbilityText; id <= charupdate::kLastNewAbilityText; ++id) {
        if (const char* text = charupdate::NewAbilityText(id))
            vyx::RegisterStringResource(static_cast<UINT>(id), text);
    }
}

CString RunUpdateSheet(CVYXP1Doc& document, const CString& caption, BOOL npc,
                       const CString& openedPath) {
    RegisterChargenPictures();
    RegisterUpdateStrings();
    CPPUChar2 charData;
    CPPUChar3 proficiencies;
    CPPUChar4 spells;
    CPPUArmor armour;
    CPPUWeapon weapons;
    CPPUEquip1 equipment;
    CPPUChar5 thiefSkills;
    CPPUOtherMagic otherMagic;
    CPPUPriest priestSpells;
    CPPUCarry carry;
    std::unique_ptr<CUpdSheet> sheet;
    {
        CWaitCursor wait;
        sheet = std::make_unique<CUpdSheet>(caption, nullptr, 0, document, openedPath);
        sheet->SetSlot(charupdate::kPageCharData, &charData);
        sheet->SetSlot(charupdate::kPageProficiencies, &proficiencies);
        sheet->SetSlot(charupdate::kPageSpells, &spells);
        sheet->SetSlot(charupdate::kPageArmor, &armour);
        sheet->SetSlot(charupdate::kPageWeapons, &weapons);
        sheet->SetSlot(charupdate::kPageEquipment, &equipment);
        sheet->SetSlot(charupdate::kPageThief, &thiefSkills);
        sheet->SetSlot(charupdate::kPageMagic, &otherMagic);
        sheet->SetSlot(charupdate::kPagePriest, &priestSpells);
        sheet->SetSlot(charupdate::kPageCarry, &carry);
        sheet->AddSlottedPages();
        sheet->m_bNpc = npc ? 1 : 0;
    }
    sheet->DoModal();
    return sheet->m_strSavedPath;
}
