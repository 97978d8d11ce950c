// The update sheet's shops, offscreen over the sample catalogue: Next from
// the armour page to the weapons page and on to the equipment page, then
// Back twice. Each hiding writes the four item lists into the record, each
// showing copies them out and fills the page's three lists; each move ends
// with what the event loop does after the click (the displays a hidden page
// destroyed are deleted). The magic catalogues are loaded before the timing.
// Goal: at most 16 ms a move.

#include "bench/sample_sheet_world.h"
#include "charupdate/char_data_page.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/upd_shop_pages.h"
#include "platform/testing/pump_messages.h"
#include "records/item_catalogue.h"

#include <benchmark/benchmark.h>

namespace {

// Copies of a few catalogue records of `category`, carried.
void Own(CObArray& list, int category, std::initializer_list<const char*> names) {
    CIDRay catalogue;
    catalogue.LoadCategory(category, FALSE);
    for (const char* name : names)
        if (const CID* record = catalogue.FindByName(name)) {
            auto* copy = new CID;
            *copy = *record;
            copy->m_nQuantity = 1;
            copy->m_nLevel = 1;
            list.Add(copy);
        }
}

void BM_UpdateShopsNextAndBack(benchmark::State& state) {
    bench::SampleSheetWorld world;
    CVYXP1Doc document;
    CCharRecord& r = document.GetCharacterHost().GetCharRecord();
    r.SetName("Bench Thief");
    r.SetRace("Human");
    r.SetClassName("Thief");
    r.SetAlignment("True Neutral");
    r.SetExperience(2600);
    r.SetLevel1(2);
    r.SetHitPoints(9);
    for (auto setter :
         {&CCharRecord::SetStrength, &CCharRecord::SetDexterity, &CCharRecord::SetConstitution,
          &CCharRecord::SetIntelligence, &CCharRecord::SetWisdom, &CCharRecord::SetCharisma})
        (r.*setter)(14);
    CObArray armour, weapons, equipment, magic;
    Own(armour, 880, {"Leather", "Shield, Small"});
    Own(weapons, 881, {"Short sword", "Dagger or Dirk", "Short bow"});
    Own(equipment, 887, {"Backpack", "Rope, Hemp (50 ft)", "Horse, Riding"});
    Own(magic, 0, {"Leather +1"});
    r.SetArmor(armour);
    r.SetWeapons(weapons);
    r.SetEquipment(equipment);
    r.SetMagicItems(magic);
    for (CObArray* list : {&armour, &weapons, &equipment, &magic})
        for (int i = 0; i < list->GetSize(); ++i)
            delete list->GetAt(i);

    CUpdSheet sheet("Bench", nullptr, 0, document);
    CPPUChar2 charData;
    CPPUArmor armourPage;
    CPPUWeapon weaponPage;
    CPPUEquip1 equipmentPage;
    sheet.SetSlot(charupdate::kPageCharData, &charData);
    sheet.SetSlot(charupdate::kPageArmor, &armourPage);
    sheet.SetSlot(charupdate::kPageWeapons, &weaponPage);
    sheet.SetSlot(charupdate::kPageEquipment, &equipmentPage);
    sheet.AddSlottedPages();
    world.runner->action = [&](CDialog&) {
        sheet.OnNext();
        if (sheet.m_nCurPage != charupdate::kPageArmor) {
            state.SkipWithError("page 0 refused the character");
            sheet.OnCancelButton();
            return;
        }
        armourPage.ChooseKind(true);
        sheet.OnNext();
        weaponPage.ChooseKind(true);
        sheet.OnBack();
        // What the set-up and the benchmarks run before left waiting.
        vyx::PumpMessages();
        for (auto _ : state) {
            for (auto move :
                 {&CUpdSheet::OnNext, &CUpdSheet::OnNext, &CUpdSheet::OnBack, &CUpdSheet::OnBack})
                bench::UserStep([&] { (sheet.*move)(); });
        }
        state.SetItemsProcessed(state.iterations() * 4);
        sheet.OnCancelButton();
    };
    sheet.DoModal();
}
BENCHMARK(BM_UpdateShopsNextAndBack)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
