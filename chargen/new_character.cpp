/*
 * Builds the modal new-character sheet: each page gets the slot number of its position in InOrder,
 * then the filled slots are added together.
 */
#include "chargen/new_character.h"

#include "chargen/char_sheet.h"

std::vector<CMyPage*> CNewCharacterPages::InOrder() {
    return {&methods, &combinations, &method2,   &method3,       &method4, &method5,
            &method6, &comp,         &name,      &proficiencies, &spells,  &skills,
            &armor,   &weapons,      &equipment, &carry,         &history};
}

void CNewCharacterPages::AddTo(CPSheet& sheet) {
    const std::vector<CMyPage*> pages = InOrder();
    for (std::size_t page = 0; page < pages.size(); ++page)
        sheet.SetSlot(static_cast<int>(page), pages[page]);
    sheet.AddSlottedPages();
}

void RunNewCharacterSheet(CVYXP1Doc& document) {
    RegisterChargenPictures();
    CPSheet sheet("Thalondar - Generate New Character", nullptr, 0, document);
    // The sheet holds only pointers to these pages, so they must outlive DoModal.
    CNewCharacterPages pages;
    pages.AddTo(sheet);
    sheet.DoModal();
}
