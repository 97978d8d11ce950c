#include "chargen/new_character.h"

#include "chargen/char_sheet.h"
#include "chargen/combination_page.h"
#include "chargen/method_page.h"
#include "chargen/name_page.h"

void RunNewCharacterSheet(CVYXP1Doc& document) {
    RegisterChargenPictures();
    CPSheet sheet("Thalondar - Generate New Character", nullptr, 0, document);
    CPPOne methods;
    CPPChar1 combinations;
    CPPChar2 name;
    sheet.SetSlot(chargen::kPageMethod, &methods);
    sheet.SetSlot(chargen::kPageCombination, &combinations);
    sheet.SetSlot(chargen::kPageName, &name);
    sheet.AddSlottedPages();
    sheet.DoModal();
}
