// The update sheet's wizard spell page over the sample catalogue with 0,
// 200 and 1,000 custom wizard spells in the store: the refresh the level
// filter runs (the four lists refilled) and Next from the proficiency page
// to the spell page (page 1 stored, page 2 shown and filled, then what the
// event loop does after the click). A 9th-level mage of Intelligence 16
// with a book of 20 spells. Goal: at most 8 ms each, whatever the number
// of custom spells.

#include "bench/sample_sheet_world.h"
#include "charupdate/char_data_page.h"
#include "charupdate/proficiency_page.h"
#include "charupdate/spell_page.h"
#include "charupdate/upd_sheet.h"
#include "platform/testing/pump_messages.h"
#include "records/catalogue_item.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "records/spell.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace {

void Mage(CCharRecord& r) {
    r.SetName("Bench Mage");
    r.SetRace("Human");
    r.SetClassName("Mage");
    r.SetAlignment("True Neutral");
    r.SetExperience(135000);
    r.SetLevel1(9);
    r.SetHitPoints(20);
    for (auto setter :
         {&CCharRecord::SetStrength, &CCharRecord::SetDexterity, &CCharRecord::SetConstitution,
          &CCharRecord::SetWisdom, &CCharRecord::SetCharisma})
        (r.*setter)(12);
    r.SetIntelligence(16);
    auto* book = new CSpellBook;
    book->m_strTitle = "Spell Book";
    CIDRay catalogue;
    catalogue.LoadCategory(882, FALSE);
    for (int i = 0; i < catalogue.m_items.GetSize() && book->m_spells.GetSize() < 20; i += 7) {
        const auto* row = static_cast<const CID*>(catalogue.m_items[i]);
        if (row->m_nLevel < 1 || row->m_nLevel > 5)
            continue;
        auto* spell = new CID;
        spell->SetName(row->GetName());
        spell->m_nLevel = row->m_nLevel;
        book->m_spells.Add(spell);
    }
    r.GetSpellBooks()->Add(book);
}

void CustomSpells(int count) {
    CFileList store(CFileList::kWizardSpells);
    for (int i = 0; i < count; ++i) {
        CSpell spell;
        spell.m_strName = ("Bench Spell " + std::to_string(i)).c_str();
        spell.m_nLevel = 1 + i % 9;
        spell.m_strDescription = "A spell of the benchmark.";
        records::AddRecord(spell, spell.m_strName, store);
    }
}

// Each benchmark with no, 200 and 1,000 custom spells, by wall time.
void WithCustomSpellCounts(benchmark::internal::Benchmark* run) {
    run->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->ArgName("custom")
        ->Arg(0)
        ->Arg(200)
        ->Arg(1000);
}

// The sheet over pages 0 to 2 at the spell page; `work` runs there.
void AtTheSpellPage(benchmark::State& state,
                    const std::function<void(CUpdSheet&, CPPUChar4&)>& work) {
    bench::SampleSheetWorld world;
    CustomSpells(static_cast<int>(state.range(0)));
    CVYXP1Doc document;
    Mage(document.GetCharacterHost().GetCharRecord());
    CUpdSheet sheet("Bench", nullptr, 0, document);
    CPPUChar2 data;
    CPPUChar3 proficiencies;
    CPPUChar4 spells;
    sheet.SetSlot(charupdate::kPageCharData, &data);
    sheet.SetSlot(charupdate::kPageProficiencies, &proficiencies);
    sheet.SetSlot(charupdate::kPageSpells, &spells);
    sheet.AddSlottedPages();
    world.runner->action = [&](CDialog&) {
        sheet.OnNext();
        sheet.OnNext();
        // What the set-up and the benchmarks run before left waiting.
        vyx::PumpMessages();
        if (sheet.m_nCurPage != charupdate::kPageSpells)
            state.SkipWithError("Next did not reach the spell page");
        else
            work(sheet, spells);
        sheet.OnCancelButton();
    };
    sheet.DoModal();
}

void BM_UpdateSpellPageRefresh(benchmark::State& state) {
    AtTheSpellPage(state, [&](CUpdSheet&, CPPUChar4& page) {
        for (auto _ : state) {
            // From the first level's spells to "All Available Spells", the
            // largest lists, so that each refresh fills them anew.
            state.PauseTiming();
            bench::UserStep([&] {
                page.m_cbLevel.SetCurSel(1);
                page.OnSelchangeLevel();
            });
            state.ResumeTiming();
            bench::UserStep([&] {
                page.m_cbLevel.SetCurSel(0);
                page.OnSelchangeLevel();
            });
        }
        state.counters["available"] = page.m_lstAvailable.GetCount();
    });
}
BENCHMARK(BM_UpdateSpellPageRefresh)->Apply(WithCustomSpellCounts);

void BM_UpdateNextToTheSpellPage(benchmark::State& state) {
    AtTheSpellPage(state, [&](CUpdSheet& sheet, CPPUChar4&) {
        for (auto _ : state) {
            state.PauseTiming();
            bench::UserStep([&] { sheet.OnBack(); });
            state.ResumeTiming();
            bench::UserStep([&] { sheet.OnNext(); });
            if (sheet.m_nCurPage != charupdate::kPageSpells)
                state.SkipWithError("Next did not reach the spell page");
        }
    });
}
BENCHMARK(BM_UpdateNextToTheSpellPage)->Apply(WithCustomSpellCounts);

} // namespace
