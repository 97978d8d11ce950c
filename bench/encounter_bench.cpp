// Encounter generation: every shipped template in turn generated into a new
// saved encounter through one CEncounterServices over the built sample
// folders, as a caller that makes many encounters does (goal: at least
// 10,000 encounters a second), and the services' construction with their
// first monster and treasure beside it. And the largest template the
// dialogs allow (goal: 0.2 s).

#include "bench/bench_folders.h"
#include "encounters/engine/encounter_services.h"
#include "encounters/engine/entry_ranges.h"
#include "encounters/engine/usr_enc.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "records/data_store.h"
#include "tests/encounters_engine/largest_template.h"
#include "tests/encounters_engine/services_double.h"
#include "treasure/engine/treasure_engine.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The profile names the built sample's CD and installed folders (only read).
void UseSampleFolders() {
    const auto sample = std::filesystem::path(VYX_BUILD_DIR) / "sample";
    CProfile profile("Runeval");
    profile.WriteProfileString("Directories", "Install", vyx::ProgramPath(sample / "Install"));
    profile.WriteProfileString("Directories", "CDROM", vyx::ProgramPath(sample / "CD"));
}

std::vector<std::unique_ptr<CEnc>> ShippedTemplates() {
    std::vector<std::unique_ptr<CEnc>> templates;
    for (int kind : {int(CFileList::kEncounterTemplates), int(CFileList::kInstalledTemplates)}) {
        CFileList store(kind);
        for (int i = 0; i < store.GetNames().GetSize(); ++i) {
            auto encounter = std::make_unique<CEnc>();
            if (encounter->OnOpenDocument(store.GetFolderPath() + store.GetFileNames()[i]))
                templates.push_back(std::move(encounter));
        }
    }
    return templates;
}

void BM_GenerateEveryTemplate(benchmark::State& state) {
    BenchFolders folders;
    UseSampleFolders();
    const auto templates = ShippedTemplates();
    if (templates.empty()) {
        state.SkipWithError("no templates: build the sample data first");
        return;
    }
    CEncounterServices services;
    std::srand(1);
    std::size_t next = 0;
    for (auto _ : state) {
        CUsrEnc encounter;
        encounter.Generate(*templates[next], services);
        benchmark::DoNotOptimize(encounter.m_monsters.GetSize());
        next = (next + 1) % templates.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateEveryTemplate)->UseRealTime();

void BM_ServicesConstructionWithFirstEncounter(benchmark::State& state) {
    BenchFolders folders;
    UseSampleFolders();
    const auto templates = ShippedTemplates();
    if (templates.empty()) {
        state.SkipWithError("no templates: build the sample data first");
        return;
    }
    std::srand(1);
    for (auto _ : state) {
        CEncounterServices services;
        CUsrEnc encounter;
        encounter.Generate(*templates.front(), services);
        benchmark::DoNotOptimize(encounter.m_monsters.GetSize());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ServicesConstructionWithFirstEncounter)->UseRealTime();

// Services over one monster of the bench's own, rolling the treasure of
// the encounter's letters as the program does.
class LargestTemplateServices : public FakeEncounterServices {
public:
    void RollTreasure(const std::array<int, 26>& counts, CTrea& result) override {
        CEncounterServices::RollTreasure(counts, result);
    }
};

// A template with every field at the most its dialogs and its reading
// allow: ten million monsters of a thousand hit dice, five leaders of ten
// million each rolled per monster, five items rolled per monster, every
// treasure letter at its most (goal: 0.2 s, the longest any template may take).
void BM_GenerateTheLargestTemplate(benchmark::State& state) {
    using namespace encounters;
    BenchFolders folders;
    UseSampleFolders();
    LargestTemplateServices services;
    services.Add("Ash Wolf", kHitDiceHigh, kHitDiceBonusHigh);
    CEnc largest;
    FillLargestTemplate(largest, "Endless Wolves", "Ash Wolf");
    std::srand(1);
    for (auto _ : state) {
        CUsrEnc encounter;
        encounter.Generate(largest, services);
        benchmark::DoNotOptimize(encounter.m_monsters.GetSize());
    }
}
BENCHMARK(BM_GenerateTheLargestTemplate)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
