// The new-character sheet's moves, offscreen. From the combination page to
// the name page and back: the name page rolls its defaults and redraws its
// 35 displays, the combination page re-evaluates its 68 buttons. Through the
// shops over the sample catalogue: each shop stores its purchases into the
// record, the next loads them, its catalogue category and its lists. From
// the combination page on to the proficiency page and back: the proficiency
// page draws a fresh suggestion of all its lists each time it is entered; a
// mage on to the spell book, which loads the wizard spells and fills a new
// book; from the equipment shop on to the inventory page, which fills its
// tree, and back, which stores it. Goal: at most 16 ms a move.

#include "bench/bench_folders.h"
#include "bench/bench_support.h"
#include "bench/sample_sheet_world.h"
#include "chargen/armor_page.h"
#include "chargen/carry_page.h"
#include "chargen/char_sheet.h"
#include "chargen/combination_page.h"
#include "chargen/equipment_page.h"
#include "chargen/method_page.h"
#include "chargen/name_page.h"
#include "chargen/proficiency_page.h"
#include "chargen/spell_book_page.h"
#include "chargen/weapon_page.h"
#include "kit/program_services.h"
#include "platform/core/message_box.h"
#include "platform/core/profile.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using bench::SampleSheetWorld;

// From the combination page (rolled scores, combination `k` picked)
// `forward` times Next and as often Back, with `more` pages in their slots.
void CombinationOnAndBack(benchmark::State& state, int k, int forward,
                          std::initializer_list<std::pair<int, CMyPage*>> more) {
    SampleSheetWorld world;
    CVYXP1Doc document;
    CPSheet sheet("Bench", nullptr, 0, document);
    CPPOne methods;
    CPPChar1 combinations;
    CPPChar2 namePage;
    sheet.SetSlot(0, &methods);
    sheet.SetSlot(1, &combinations);
    sheet.SetSlot(8, &namePage);
    for (const auto& [slot, page] : more)
        sheet.SetSlot(slot, page);
    sheet.AddSlottedPages();
    world.runner->action = [&](CDialog&) {
        sheet.OnNext();
        combinations.SetRolledScores({16, 14, 14, 14, 14, 14});
        combinations.ComputeAllowedCombos();
        for (auto _ : state) {
            bench::UserStep([&] { combinations.PickCombination(k); });
            for (int i = 0; i < forward; ++i)
                bench::UserStep([&] { sheet.OnNext(); });
            for (int i = 0; i < forward; ++i)
                bench::UserStep([&] { sheet.OnBack(); });
        }
        state.SetItemsProcessed(state.iterations() * 2 * forward);
        sheet.OnCancelButton();
    };
    sheet.DoModal();
}

constexpr int kHumanFighter = 0, kHumanMage = 7;

void BM_CombinationToNameAndBack(benchmark::State& state) {
    CombinationOnAndBack(state, kHumanFighter, 1, {});
}
BENCHMARK(BM_CombinationToNameAndBack)->UseRealTime()->Unit(benchmark::kMillisecond);

// Through the name page to the proficiency page, which starts afresh after
// the combination page; and back.
void BM_NameToProficienciesAndBack(benchmark::State& state) {
    CPPChar3 proficiencies;
    CombinationOnAndBack(state, kHumanFighter, 2, {{9, &proficiencies}});
}
BENCHMARK(BM_NameToProficienciesAndBack)->UseRealTime()->Unit(benchmark::kMillisecond);

// A mage on to the spell book, which loads the wizard spells and fills a
// new book each time; and back.
void BM_ProficienciesToSpellBookAndBack(benchmark::State& state) {
    CPPChar3 proficiencies;
    CPPChar4 spells;
    CombinationOnAndBack(state, kHumanMage, 3, {{9, &proficiencies}, {10, &spells}});
}
BENCHMARK(BM_ProficienciesToSpellBookAndBack)->UseRealTime()->Unit(benchmark::kMillisecond);

// A human fighter with 200 gold, proficient in the long bow and the long
// sword, walked to the armour shop and on `nextsFirst` pages; `moves` then
// runs in the timing loop (with `carry`, the inventory page follows the
// equipment shop).
void RunShopWalk(benchmark::State& state, bool carry, int nextsFirst, int movesPerRound,
                 const std::function<void(CPSheet&)>& moves) {
    SampleSheetWorld world;
    CVYXP1Doc document;
    CPSheet sheet("Bench", nullptr, 0, document);
    CPPOne methods;
    CPPChar1 combinations;
    CPPChar2 namePage;
    CPPArmor armor;
    CPPWeapon weapons;
    CPPEquip1 equipment;
    CPPCarry carryPage;
    sheet.SetSlot(0, &methods);
    sheet.SetSlot(1, &combinations);
    sheet.SetSlot(8, &namePage);
    sheet.SetSlot(12, &armor);
    sheet.SetSlot(13, &weapons);
    sheet.SetSlot(14, &equipment);
    if (carry)
        sheet.SetSlot(15, &carryPage);
    sheet.AddSlottedPages();
    sheet.m_proficientWeapons = {"Long bow", "Long sword"};
    world.runner->action = [&](CDialog&) {
        sheet.OnNext();
        combinations.SetRolledScores({16, 14, 14, 14, 14, 14});
        combinations.ComputeAllowedCombos();
        combinations.PickCombination(kHumanFighter);
        sheet.OnNext();
        namePage.m_nStartingGold = 200;
        sheet.OnNext();
        for (int i = 0; i < nextsFirst; ++i)
            sheet.OnNext();
        for (auto _ : state)
            moves(sheet);
        state.SetItemsProcessed(state.iterations() * movesPerRound);
        sheet.OnCancelButton();
    };
    sheet.DoModal();
}

void BM_ShopsNextAndBack(benchmark::State& state) {
    RunShopWalk(state, false, 0, 4, [](CPSheet& sheet) {
        bench::UserStep([&] { sheet.OnNext(); });
        bench::UserStep([&] { sheet.OnNext(); });
        bench::UserStep([&] { sheet.OnBack(); });
        bench::UserStep([&] { sheet.OnBack(); });
    });
}
BENCHMARK(BM_ShopsNextAndBack)->UseRealTime()->Unit(benchmark::kMillisecond);

// From the equipment shop to the inventory page and back: the page fills its
// tree from the record's purchases and stored arrangement, and stores it again.
void BM_EquipmentToInventoryAndBack(benchmark::State& state) {
    RunShopWalk(state, true, 2, 2, [](CPSheet& sheet) {
        bench::UserStep([&] { sheet.OnNext(); });
        bench::UserStep([&] { sheet.OnBack(); });
    });
}
BENCHMARK(BM_EquipmentToInventoryAndBack)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
