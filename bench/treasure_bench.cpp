// Treasure engine: hoards of type A rolled by one engine built once over the
// built sample CD folder's sub-tables, as the encounter generator rolls an
// encounter's letters (goal: at least 50,000 a second), and the engine's
// construction with its binding of the sub-tables beside it.

#include "bench/bench_folders.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "treasure/engine/built_in_texts.h"
#include "treasure/engine/treasure_engine.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The profile names the built CD folder and an empty installed folder.
void UseSampleCd(const BenchFolders& folders) {
    std::filesystem::create_directories(folders.Root() / "install");
    CProfile profile("Runeval");
    profile.WriteProfileString("Directories", "Install",
                               vyx::ProgramPath(folders.Root() / "install"));
    profile.WriteProfileString(
        "Directories", "CDROM",
        vyx::ProgramPath(std::filesystem::path(VYX_BUILD_DIR) / "sample" / "CD"));
}

void BM_TypeAHoards(benchmark::State& state) {
    BenchFolders folders;
    UseSampleCd(folders);
    CTreasureEngine engine(BuiltInTreasureTexts());
    engine.OpenSubTables();
    if (engine.m_tableNames.IsEmpty()) {
        state.SkipWithError("no sub-tables: build the sample data first");
        return;
    }
    std::srand(1);
    for (auto _ : state) {
        engine.RollType(1, false);
        benchmark::DoNotOptimize(engine.m_magicXPTotal);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypeAHoards)->UseRealTime();

void BM_EngineConstruction(benchmark::State& state) {
    BenchFolders folders;
    UseSampleCd(folders);
    const CTreasureTexts& texts = BuiltInTreasureTexts();
    for (auto _ : state) {
        CTreasureEngine engine(texts);
        engine.OpenSubTables();
        benchmark::DoNotOptimize(engine.m_tableNames.GetSize());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineConstruction)->UseRealTime();

} // namespace
