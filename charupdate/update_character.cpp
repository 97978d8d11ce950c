/*
 * Carries one run of the update sheet: registers the pictures and strings the pages show, builds
 * the pages and the sheet, runs it modally and returns the path the sheet recorded.
 */
#include "charupdate/update_character.h"

#include "chargen/char_sheet.h"
#include "charupdate/rules/new_abilities.h"
#include "charupdate/upd_sheet.h"
#include "platform/ui/app.h"
#include "platform/ui/string_table.h"

#include <memory>

void RegisterUpdateStrings() {
    for (int id = charupdate::kFirstNewAbilityText; id <= charupdate::kLastNewAbilityText; ++id) {
        // An id without a text gives null and is skipped, so the range may have gaps.
        if (const char* text = charupdate::NewAbilityText(id))
            vyx::RegisterStringResource(static_cast<UINT>(id), text);
    }
}

std::vector<CMyPage*> CUpdatePages::InOrder() {
    // The position here is the slot number AddTo uses: charData takes 0, priestSpells 9.
    return {&charData, &proficiencies, &spells,     &thiefSkills, &armour,
            &weapons,  &equipment,     &otherMagic, &carry,       &priestSpells};
}

void CUpdatePages::AddTo(CUpdSheet& sheet) {
    const std::vector<CMyPage*> pages = InOrder();
    for (std::size_t page = 0; page < pages.size(); ++page)
        sheet.SetSlot(static_cast<int>(page), pages[page]);
    sheet.AddSlottedPages();
}

CString RunUpdateSheet(CVYXP1Doc& document, const CString& caption, BOOL npc,
                       const CString& openedPath, const CString& openedEntry) {
    RegisterChargenPictures();
    RegisterUpdateStrings();
    // Declared before the sheet, so the sheet that points at these pages is destroyed first.
    CUpdatePages pages;
    std::unique_ptr<CUpdSheet> sheet;
    {
        // The inner block ends the wait cursor before the modal run.
        CWaitCursor wait;
        sheet = std::make_unique<CUpdSheet>(caption, nullptr, 0, document, openedPath, openedEntry);
        pages.AddTo(*sheet);
        sheet->m_bNpc = npc ? 1 : 0;
    }
    sheet->DoModal();
    return sheet->m_strSavedPath;
}
