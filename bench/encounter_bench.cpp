// Encounter generation: every shipped template in turn generated into a new
// saved encounter through one CEncounterServices over the built sample
// folders, as a caller that makes many encounters does (goal: at least
// 10,000 encounters a second), and the services' construction with their
// first monster and treasure beside it.

#include "bench/bench_folders.h"
#include "encounters/engine/encounter_services.h"
#include "encounters/engine/usr_enc.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "records/data_store.h"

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

} // namespace
