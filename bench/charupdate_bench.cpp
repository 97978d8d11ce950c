// The update sheet's character data page shown and hidden offscreen: each
// showing reads the record, recomputes levels, hit points and every derived
// value and redraws its 24 displays; each hiding recomputes and writes the
// record back. Each step ends with what the event loop does after it, as
// on the desktop. Goal: at most 16 ms for the two.

#include "bench/bench_support.h"
#include "chargen/char_sheet.h"
#include "charupdate/char_data_page.h"
#include "charupdate/upd_carry_page.h"
#include "charupdate/upd_sheet.h"
#include "records/catalogue_item.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_CharDataPageShownAndHidden(benchmark::State& state) {
    auto previousBoxes = vyx::SetMessageBoxes(std::make_shared<bench::QuietBoxes>());
    auto runner = std::make_shared<bench::Runner>();
    auto previousRunner = vyx::SetModalRunner(runner);
    RegisterChargenPictures();

    CVYXP1Doc document;
    CCharRecord& record = document.GetCharacterHost().GetCharRecord();
    record.SetName("Bench Ranger");
    record.SetRace("Half-Elf");
    record.SetClassName("Ranger/Cleric");
    record.SetAlignment("Neutral Good");
    record.SetExperience(600000);
    for (auto setter :
         {&CCharRecord::SetStrength, &CCharRecord::SetDexterity, &CCharRecord::SetConstitution,
          &CCharRecord::SetIntelligence, &CCharRecord::SetWisdom, &CCharRecord::SetCharisma})
        (record.*setter)(15);
    CUpdSheet sheet("Bench", nullptr, 0, document);
    CPPUChar2 page;
    sheet.SetSlot(0, &page);
    sheet.AddSlottedPages();
    runner->action = [&](CDialog&) {
        for (auto _ : state) {
            bench::UserStep([&] { page.ShowWindow(SW_HIDE); });
            bench::UserStep([&] { page.ShowWindow(SW_SHOW); });
        }
        state.SetItemsProcessed(state.iterations());
        sheet.OnCancelButton();
    };
    sheet.DoModal();
    vyx::SetModalRunner(previousRunner);
    vyx::SetMessageBoxes(previousBoxes);
}
BENCHMARK(BM_CharDataPageShownAndHidden)->UseRealTime()->Unit(benchmark::kMillisecond);

// Next from the page before the inventory page to it and Back: the page
// fills its tree from a record of 40 items in 4 chests (120 lines), a
// Bag of Holding and a ring, and writes it back; page 0's hiding and
// showing, measured above, are part of the move here. Goal: at most 16 ms
// for Next.
void BM_NextToTheInventoryPageAndBack(benchmark::State& state) {
    auto previousBoxes = vyx::SetMessageBoxes(std::make_shared<bench::QuietBoxes>());
    auto runner = std::make_shared<bench::Runner>();
    auto previousRunner = vyx::SetModalRunner(runner);
    RegisterChargenPictures();

    CVYXP1Doc document;
    CCharRecord& record = document.GetCharacterHost().GetCharRecord();
    record.SetName("Bench Fighter");
    record.SetRace("Dwarf");
    record.SetClassName("Fighter");
    record.SetAlignment("Lawful Good");
    record.SetExperience(2500);
    record.SetLevel1(2);
    record.SetHitPoints(15);
    for (auto setter :
         {&CCharRecord::SetStrength, &CCharRecord::SetDexterity, &CCharRecord::SetConstitution,
          &CCharRecord::SetIntelligence, &CCharRecord::SetWisdom, &CCharRecord::SetCharisma})
        (record.*setter)(12);
    auto own = [](CObArray* list, const std::string& name, float weight) {
        auto* item = new CID;
        item->SetName(name.c_str());
        item->SetStringA("misc");
        item->m_fWeight = weight;
        item->m_fCapacity = 500;
        item->m_nQuantity = 1;
        item->m_nLevel = 1;
        list->Add(item);
        return item;
    };
    CStringArray lines;
    lines.Add("Items Carried");
    for (int chest = 0; chest < 4; ++chest) {
        const std::string name = "Chest " + std::to_string(chest);
        own(record.GetEquipment(), name, 10)->m_nContainer = 1;
        lines.Add((" " + name).c_str());
        for (int i = 0; i < 10; ++i) {
            const std::string item = "Item " + std::to_string(chest * 10 + i);
            own(record.GetEquipment(), item, 1)->m_nQuantity = 3;
            for (int copy = 0; copy < 3; ++copy)
                lines.Add(("  " + item).c_str());
        }
    }
    own(record.GetMagicItems(), "Bag of Holding", 15)->m_nContainer = 1;
    own(record.GetMagicItems(), "Ring of Protection +1", 0)->m_nMagical = 1;
    record.SetInventoryLines(lines);

    CUpdSheet sheet("Bench", nullptr, 0, document);
    CPPUChar2 page;
    CPPUCarry carry;
    sheet.SetSlot(0, &page);
    sheet.SetSlot(8, &carry);
    sheet.AddSlottedPages();
    runner->action = [&](CDialog&) {
        for (auto _ : state) {
            bench::UserStep([&] { sheet.OnNext(); });
            if (sheet.m_nCurPage != 8)
                state.SkipWithError("Next did not reach the inventory page");
            bench::UserStep([&] { sheet.OnBack(); });
        }
        state.counters["nodes"] = carry.Engine().Tree().GetCount();
        sheet.OnCancelButton();
    };
    sheet.DoModal();
    vyx::SetModalRunner(previousRunner);
    vyx::SetMessageBoxes(previousBoxes);
}
BENCHMARK(BM_NextToTheInventoryPageAndBack)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
