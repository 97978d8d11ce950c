// The new-character sheet's moves, offscreen. From the combination page to
// the name page and back: the name page rolls its defaults and redraws its
// 35 displays, the combination page re-evaluates its 68 buttons. Through the
// shops over the sample catalogue: each shop stores its purchases into the
// record, the next loads them, its catalogue category and its lists. From
// the combination page on to the proficiency page and back: the proficiency
// page draws a fresh suggestion of all its lists each time it is entered,
// and a mage's spell book a new book.
// Goal: at most 16 ms a move.

#include "bench/bench_folders.h"
#include "bench/bench_support.h"
#include "chargen/armor_page.h"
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

#include <QApplication>

namespace {

void EnsureApplication() {
    bench::StartOffscreen();
}

// From the combination page (rolled scores, the first combination picked)
// `forward` times Next and as often Back, with the proficiency and spell
// book pages in their slots when given, for combination `k`.
void CombinationOnAndBack(benchmark::State& state, int forward, CPPChar3* proficiencies,
                          CPPChar4* spells = nullptr, int k = 0) {
    EnsureApplication();
    auto previousBoxes = vyx::SetMessageBoxes(std::make_shared<bench::QuietBoxes>());
    auto runner = std::make_shared<bench::Runner>();
    auto previousRunner = vyx::SetModalRunner(runner);
    RegisterChargenPictures();

    CVYXP1Doc document;
    CPSheet sheet("Bench", nullptr, 0, document);
    CPPOne methods;
    CPPChar1 combinations;
    CPPChar2 namePage;
    sheet.SetSlot(0, &methods);
    sheet.SetSlot(1, &combinations);
    sheet.SetSlot(8, &namePage);
    sheet.SetSlot(9, proficiencies);
    sheet.SetSlot(10, spells);
    sheet.AddSlottedPages();
    runner->action = [&](CDialog&) {
        sheet.OnNext();
        combinations.SetRolledScores({16, 14, 14, 14, 14, 14});
        combinations.ComputeAllowedCombos();
        for (auto _ : state) {
            combinations.PickCombination(k);
            for (int i = 0; i < forward; ++i)
                sheet.OnNext();
            for (int i = 0; i < forward; ++i)
                sheet.OnBack();
        }
        state.SetItemsProcessed(state.iterations() * 2 * forward);
        sheet.OnCancelButton();
    };
    sheet.DoModal();
    vyx::SetModalRunner(previousRunner);
    vyx::SetMessageBoxes(previousBoxes);
}

void BM_CombinationToNameAndBack(benchmark::State& state) {
    CombinationOnAndBack(state, 1, nullptr);
}
BENCHMARK(BM_CombinationToNameAndBack)->Unit(benchmark::kMillisecond);

// Through the name page to the proficiency page, which starts afresh after
// the combination page; and back.
void BM_NameToProficienciesAndBack(benchmark::State& state) {
    CPPChar3 proficiencies;
    CombinationOnAndBack(state, 2, &proficiencies);
}
BENCHMARK(BM_NameToProficienciesAndBack)->Unit(benchmark::kMillisecond);

// A mage on through the proficiency page to the spell book, which fills a
// new book at random each time it is entered afresh; and back.
void BM_ProficienciesToSpellBookAndBack(benchmark::State& state) {
    CPPChar3 proficiencies;
    CPPChar4 spells;
    CombinationOnAndBack(state, 3, &proficiencies, &spells, 7);
}
BENCHMARK(BM_ProficienciesToSpellBookAndBack)->Unit(benchmark::kMillisecond);

// The sample CD's pictures and catalogue.
class SampleServices : public CProgramServices {
public:
    CString InstallFolder() const override { return CdFolder(); }
    CString CdFolder() const override { return CString(VYX_BUILD_DIR) + "/sample/CD"; }
    CFont* FixedFont() override { return nullptr; }
    DWORD DialogBaseUnits() const override { return MAKELONG(8, 16); }
};

void BM_ShopsNextAndBack(benchmark::State& state) {
    EnsureApplication();
    BenchFolders folders;
    SampleServices services;
    RegisterProgramServices(&services);
    vyx::SetBitmapPathResolver([](const CString& name) { return ResolveBitmapPath(name); });
    CProfile profile("Runeval");
    profile.WriteProfileString("Directories", "CDROM", services.CdFolder());
    profile.WriteProfileString("Directories", "Install", folders.Root().c_str());
    auto previousBoxes = vyx::SetMessageBoxes(std::make_shared<bench::QuietBoxes>());
    auto runner = std::make_shared<bench::Runner>();
    auto previousRunner = vyx::SetModalRunner(runner);
    RegisterChargenPictures();

    CVYXP1Doc document;
    CPSheet sheet("Bench", nullptr, 0, document);
    CPPOne methods;
    CPPChar1 combinations;
    CPPChar2 namePage;
    CPPArmor armor;
    CPPWeapon weapons;
    CPPEquip1 equipment;
    sheet.SetSlot(0, &methods);
    sheet.SetSlot(1, &combinations);
    sheet.SetSlot(8, &namePage);
    sheet.SetSlot(12, &armor);
    sheet.SetSlot(13, &weapons);
    sheet.SetSlot(14, &equipment);
    sheet.AddSlottedPages();
    sheet.m_proficientWeapons = {"Long bow", "Long sword"};
    runner->action = [&](CDialog&) {
        sheet.OnNext();
        combinations.SetRolledScores({16, 14, 14, 14, 14, 14});
        combinations.ComputeAllowedCombos();
        combinations.PickCombination(0);
        sheet.OnNext();
        namePage.m_nStartingGold = 200;
        sheet.OnNext();
        for (auto _ : state) {
            sheet.OnNext();
            sheet.OnNext();
            sheet.OnBack();
            sheet.OnBack();
        }
        state.SetItemsProcessed(state.iterations() * 4);
        sheet.OnCancelButton();
    };
    sheet.DoModal();
    vyx::SetModalRunner(previousRunner);
    vyx::SetMessageBoxes(previousBoxes);
    vyx::SetBitmapPathResolver(nullptr);
    RegisterProgramServices(nullptr);
}
BENCHMARK(BM_ShopsNextAndBack)->Unit(benchmark::kMillisecond);

} // namespace
