// Monster database: every catalogue monster of the built sample CD folder
// loaded by name and copied out, as the encounter generator does for each
// monster it places. Goal: at least 30,000 a second.

#include "bench/bench_folders.h"
#include "monsters/mon_document.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// A profile that points at the built CD folder and an empty installed folder.
class SampleFolders {
public:
    SampleFolders() {
        std::filesystem::create_directories(m_folders.Root() / "install");
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "Install",
                                   vyx::ProgramPath(m_folders.Root() / "install"));
        profile.WriteProfileString(
            "Directories", "CDROM",
            vyx::ProgramPath(std::filesystem::path(VYX_BUILD_DIR) / "sample" / "CD"));
    }

private:
    BenchFolders m_folders;
};

void BM_LoadByNameAndCopy(benchmark::State& state) {
    SampleFolders folders;
    CMonFullRay doc(FALSE);
    const CStringArray names = doc.GetFileList()->GetNames().ToArray();
    if (names.GetSize() == 0) {
        state.SkipWithError("no catalogue monsters: build the sample data first");
        return;
    }
    CMon copy;
    int next = 0;
    for (auto _ : state) {
        if (!doc.LoadByName(names[next]))
            state.SkipWithError("a catalogue monster did not load");
        copy.CopyFrom(doc.m_mon);
        benchmark::DoNotOptimize(copy.m_nHitDice);
        next = (next + 1) % names.GetSize();
    }
    state.counters["monsters"] = names.GetSize();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadByNameAndCopy)->UseRealTime();

} // namespace
