// The NPC generator: whole NPCs generated and stored into a character
// record over a mix of races, classes (single, multi and dual) and levels 1
// to 20, with one snapshot of the sample CD's catalogue shared by every
// generator (the aim is 10,000 NPCs a second); beside it, the scratch
// file's save and load that follow each NPC in the dialog.

#include "bench/bench_folders.h"
#include "npc/generator/npc_catalogue.h"
#include "npc/generator/npc_generator.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/core/random.h"
#include "platform/testing/test_folders.h"
#include "records/char_document.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Choice {
    const char* race;
    const char* classText;
    std::vector<int> levels;
};

const std::vector<Choice>& Mix() {
    static const std::vector<Choice> mix = {
        {"Human", "Fighter", {1}},
        {"Dwarf", "Fighter", {9}},
        {"Elf", "Ranger", {14}},
        {"Human", "Paladin", {20}},
        {"Halfling", "Thief", {6}},
        {"Human", "Bard", {11}},
        {"Human", "Mage", {12}},
        {"Gnome", "Illusionist", {4}},
        {"Human", "Cleric", {17}},
        {"Half-Elf", "Druid", {8}},
        {"Elf", "Fighter/Mage", {5, 4}},
        {"Half-Elf", "Fighter/Mage/Cleric", {7, 6, 7}},
        {"Gnome", "Illusionist/Thief", {3, 3}},
        {"Dwarf", "Fighter/Thief", {10, 11}},
        {"Human", "Fighter/Mage", {9, 5}},
        {"Human", "Cleric/Thief/Mage", {12, 8, 4}},
    };
    return mix;
}

// The sample CD's catalogue, read once into the snapshot the generators share.
std::shared_ptr<const npc::INPCCatalogue> SampleCatalogue(BenchFolders& folders) {
    CProfile profile("Runeval");
    profile.WriteProfileString("Directories", "CDROM",
                               vyx::testing::ProgramBuildFolder() + "/sample/CD");
    profile.WriteProfileString("Directories", "Install", vyx::ProgramPath(folders.Root()));
    return npc::MakeItemCatalogue();
}

void Generate(const Choice& choice, const std::shared_ptr<const npc::INPCCatalogue>& catalogue,
              CVYXP1Doc& document) {
    npc::CNPCGenerator gen;
    gen.SetCatalogue(catalogue);
    gen.ReadRace(choice.race);
    gen.ParseClass(choice.classText);
    gen.m_bDualClass = CString(choice.race) == "Human" && gen.m_nClassCount > 1;
    for (std::size_t k = 0; k < choice.levels.size(); ++k) {
        gen.Level(static_cast<int>(k) + 1) = choice.levels[k];
        if (k < 3 && !gen.m_bDualClass)
            gen.ComputeExperience(static_cast<int>(k) + 1);
    }
    gen.Generate();
    gen.StoreToRecord(document.GetCharRecord(), document.GetClassGroupFlags());
}

void BM_GenerateAndStoreNPC(benchmark::State& state) {
    BenchFolders folders;
    const auto catalogue = SampleCatalogue(folders);
    CVYXP1Doc document;
    vyx::SeedRandom(42);
    std::size_t n = 0;
    for (auto _ : state) {
        Generate(Mix()[n++ % Mix().size()], catalogue, document);
        benchmark::DoNotOptimize(document.GetCharRecord().GetHitPoints());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateAndStoreNPC)->UseRealTime();

// The dialog's round trip after each NPC: the scratch file saved and read back.
void BM_SaveAndLoadScratchFile(benchmark::State& state) {
    BenchFolders folders;
    const auto catalogue = SampleCatalogue(folders);
    CVYXP1Doc document;
    vyx::SeedRandom(7);
    Generate(Mix()[11], catalogue, document);
    const CString path = vyx::ProgramPath(folders.Root() / "Sample.NPC");
    for (auto _ : state) {
        document.OnSaveDocument(path);
        document.OnOpenDocument(path);
        benchmark::DoNotOptimize(document.GetCharRecord().GetArmor()->GetSize());
    }
}
BENCHMARK(BM_SaveAndLoadScratchFile);

} // namespace
