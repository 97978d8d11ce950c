// The update sheet's character data page shown and hidden offscreen: each
// showing reads the record, recomputes levels, hit points and every derived
// value and redraws its 24 displays; each hiding recomputes and writes the
// record back. Goal: at most 16 ms for the two.

#include "bench/bench_support.h"
#include "chargen/char_sheet.h"
#include "charupdate/char_data_page.h"
#include "charupdate/upd_sheet.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CharDataPageShownAndHidden(benchmark::State& state) {
    bench::StartOffscreen();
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
            page.ShowWindow(SW_HIDE);
            page.ShowWindow(SW_SHOW);
        }
        state.SetItemsProcessed(state.iterations());
        sheet.OnCancelButton();
    };
    sheet.DoModal();
    vyx::SetModalRunner(previousRunner);
    vyx::SetMessageBoxes(previousBoxes);
}
BENCHMARK(BM_CharDataPageShownAndHidden)->Unit(benchmark::kMillisecond);

} // namespace
