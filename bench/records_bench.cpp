// Records and storage: a full character saved and loaded, in memory and
// through the document's file save and open, a data store of
// 10,000 entries taking an addition, a look-up and a removal, and 1,000
// additions in a row to one store.

#include "bench/bench_folders.h"
#include "platform/core/archive.h"
#include "platform/core/datetime.h"
#include "platform/core/file.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "records/char_document.h"
#include "records/data_store.h"
#include "tests/records/char_fill.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

// Every list of the character holds ten entries, every spell book ten spells.
constexpr int kListSize = 10;

std::vector<BYTE> SaveCharacter(CVYXP1Doc& doc) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return file.Bytes();
}

void BM_SaveFullCharacter(benchmark::State& state) {
    CVYXP1Doc doc;
    charfixtures::FillCharacter(doc.GetCharRecord(), 1, kListSize);
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = SaveCharacter(doc);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveFullCharacter);

void BM_LoadFullCharacter(benchmark::State& state) {
    CVYXP1Doc source;
    charfixtures::FillCharacter(source.GetCharRecord(), 1, kListSize);
    const std::vector<BYTE> bytes = SaveCharacter(source);
    CVYXP1Doc doc;
    for (auto _ : state) {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        doc.Serialize(ar);
        benchmark::DoNotOptimize(doc.GetCharRecord().GetArmor()->GetSize());
    }
}
BENCHMARK(BM_LoadFullCharacter);

// The same character through the document's real save (a temporary file
// beside the target, renamed over it) and open, on the disk.
void BM_SaveFullCharacterToFile(benchmark::State& state) {
    BenchFolders folders;
    CVYXP1Doc doc;
    charfixtures::FillCharacter(doc.GetCharRecord(), 1, kListSize);
    const CString path = vyx::ProgramPath(folders.Root() / "full.chr");
    for (auto _ : state) {
        if (!doc.OnSaveDocument(path))
            state.SkipWithError("the character could not be saved");
    }
}
BENCHMARK(BM_SaveFullCharacterToFile)->UseRealTime();

void BM_LoadFullCharacterFromFile(benchmark::State& state) {
    BenchFolders folders;
    CVYXP1Doc doc;
    charfixtures::FillCharacter(doc.GetCharRecord(), 1, kListSize);
    const CString path = vyx::ProgramPath(folders.Root() / "full.chr");
    if (!doc.OnSaveDocument(path)) {
        state.SkipWithError("the character could not be saved");
        return;
    }
    for (auto _ : state) {
        if (!doc.OnOpenDocument(path))
            state.SkipWithError("the character could not be opened");
        benchmark::DoNotOptimize(doc.GetCharRecord().GetArmor()->GetSize());
    }
}
BENCHMARK(BM_LoadFullCharacterFromFile)->UseRealTime();

// A store of the character library with `entries` entries, in a folder of
// its own that is removed afterwards.
class LargeStore {
public:
    explicit LargeStore(int entries) {
        const std::filesystem::path& m_root = m_folders.Root();
        std::filesystem::create_directories(m_root / "install" / "Import" / "Char");
        std::filesystem::create_directories(m_root / "cd");
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "Install", vyx::ProgramPath(m_root / "install"));
        profile.WriteProfileString("Directories", "CDROM", vyx::ProgramPath(m_root / "cd"));

        CStringArray names;
        CStringArray files;
        for (int i = 0; i < entries; ++i) {
            names.Add(CString("Character " + std::to_string(i)));
            CString file;
            file.Format("%08d.dat", i);
            files.Add(file);
        }
        CFile index(vyx::ProgramPath(m_root / "install" / "Import" / "Char" / "index.ich"),
                    CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&index, CArchive::store);
        names.Serialize(ar);
        files.Serialize(ar);
        ar.Close();
        index.Close();

        // Every addition gets a second of its own.
        CTime::SetClockForTesting([this] { return 1234567890 + m_seconds++; });
    }
    ~LargeStore() { CTime::SetClockForTesting({}); }

private:
    BenchFolders m_folders;
    std::time_t m_seconds = 0;
};

void BM_DataStoreOf10000(benchmark::State& state) {
    LargeStore folders(10000);
    CFileList store(CFileList::kCharacters);
    for (auto _ : state) {
        CString path = store.AddEntry("Newcomer");
        benchmark::DoNotOptimize(store.FindByName("character 5000"));
        benchmark::DoNotOptimize(store.FindByName("Newcomer"));
        vyx::DeleteFile(path);
        store.RemoveEntry("Newcomer");
    }
    state.counters["entries"] = store.GetNames().GetSize();
}
BENCHMARK(BM_DataStoreOf10000)->Unit(benchmark::kMillisecond);

// A generator storing many records in a row: 1,000 additions to one store
// on the real clock, so that nearly all of them fall in one second and must
// find the next free name. Goal: under a second in all. Every addition
// replaces the index by a rename on the disk of the user's records.
void BM_ThousandAdditionsInARow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto folders = std::make_unique<LargeStore>(0);
        CTime::SetClockForTesting({});
        state.ResumeTiming();
        CFileList store(CFileList::kCharacters);
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(store.AddEntry("Newcomer"));
        state.PauseTiming();
        state.counters["entries"] = store.GetNames().GetSize();
        folders.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ThousandAdditionsInARow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FindIn10000(benchmark::State& state) {
    LargeStore folders(10000);
    CFileList store(CFileList::kCharacters);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.FindByName("Character 9999"));
}
BENCHMARK(BM_FindIn10000);

} // namespace
