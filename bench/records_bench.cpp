// Records and storage: a full character saved and loaded, in memory and
// through the document's file save and open; a data store of 10,000 entries
// (with their data files, on the disk of the user's records) opened, taking
// an addition, a look-up and a removal, and taking 1,000 additions in a row;
// a list over a store of 1,000 and of 10,000 records filled; the first
// look-up among 100,000 entries of one name.

#include "bench/bench_folders.h"
#include "kit/store_lines.h"
#include "platform/core/archive.h"
#include "platform/core/datetime.h"
#include "platform/core/file.h"
#include "platform/core/folder_entries.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/testing/folder_reads.h"
#include "records/char_document.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "tests/records/char_fill.h"
#include "tests/records/store_entries.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// Every list of the character holds ten entries, every spell book ten spells.
constexpr int kListSize = 10;

std::vector<BYTE> SaveCharacter(CVYXP1Doc& doc) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return file.TakeBytes();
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

// A store of the character library with `entries` entries and their data
// files (each holding its name, then zeros up to `recordBytes`), in a folder
// of its own beside the user's installed folder that is removed afterwards.
// With `oneName`, every entry has that name and no data file (a look-up
// reads only the index).
class LargeStore {
public:
    explicit LargeStore(int entries, const char* oneName = nullptr, std::size_t recordBytes = 0) {
        const std::filesystem::path& root = m_folders.Root();
        m_folder = root / "install" / "Import" / "Char";
        std::filesystem::create_directories(m_folder);
        std::filesystem::create_directories(root / "cd");
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "Install", vyx::ProgramPath(root / "install"));
        profile.WriteProfileString("Directories", "CDROM", vyx::ProgramPath(root / "cd"));

        CStringArray names;
        CStringArray files;
        for (int i = 0; i < entries; ++i) {
            const std::string name = oneName ? oneName : "Character " + std::to_string(i);
            names.Add(CString(name));
            CString file;
            file.Format("%08d.dat", i);
            files.Add(file);
            if (oneName)
                continue;
            std::ofstream data(m_folder / file.str(), std::ios::binary);
            data << static_cast<char>(name.size()) << name;
            if (recordBytes > name.size() + 1)
                data << std::string(recordBytes - name.size() - 1, '\0');
        }
        CFile index(IndexPath(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&index, CArchive::store);
        names.Serialize(ar);
        files.Serialize(ar);
        ar.Close();
        index.Close();

        // Every addition gets a second of its own.
        CTime::SetClock([this] { return 1234567890 + m_seconds++; });
    }
    ~LargeStore() { CTime::SetClock({}); }

    CString IndexPath() const { return vyx::ProgramPath(m_folder / "index.ich"); }

private:
    BenchFolders m_folders;
    std::filesystem::path m_folder;
    std::time_t m_seconds = 0;
};

constexpr int kLargeStore = 10000;

// Opening the store: its folders checked and its index of 10,000 read.
// Goal: at most 5 ms.
void BM_IndexLoadOf10000(benchmark::State& state) {
    LargeStore folders(kLargeStore);
    for (auto _ : state) {
        CFileList store(CFileList::kCharacters);
        benchmark::DoNotOptimize(store.GetNames().GetSize());
    }
}
BENCHMARK(BM_IndexLoadOf10000)->UseRealTime()->Unit(benchmark::kMillisecond);

// Opening the store as a program's first look at it, in a fresh process
// (bench/first_index_open): its folders checked and its index of 10,000
// read with nothing of them known yet. The files themselves are in the
// system's cache, as they are for a store in use. Goal: at most 5 ms.
void BM_FirstIndexOpenInAFreshProcessOf10000(benchmark::State& state) {
    LargeStore folders(kLargeStore);
    int entries = 0;
    double processor = 0;
    double faults = 0;
    for (auto _ : state) {
        FILE* run = ::popen(VYX_FIRST_INDEX_OPEN, "r");
        long long microseconds = -1;
        long long processorMicroseconds = 0;
        long pageFaults = 0;
        if (!run || std::fscanf(run, "%lld %d %lld %ld", &microseconds, &entries,
                                &processorMicroseconds, &pageFaults) != 4) {
            if (run)
                ::pclose(run);
            state.SkipWithError("the first index open did not run");
            break;
        }
        ::pclose(run);
        state.SetIterationTime(static_cast<double>(microseconds) / 1e6);
        processor += static_cast<double>(processorMicroseconds) / 1000;
        faults += static_cast<double>(pageFaults);
    }
    state.counters["entries"] = entries;
    state.counters["processor_ms"] = processor / static_cast<double>(state.iterations());
    // The pages of fresh memory the open touched: on a busy machine each
    // costs far more than the instructions around it.
    state.counters["page_faults"] = faults / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstIndexOpenInAFreshProcessOf10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DataStoreOf10000(benchmark::State& state) {
    LargeStore folders(kLargeStore);
    CFileList store(CFileList::kCharacters);
    for (auto _ : state) {
        CString path = AddNamedEntry(store, "Newcomer");
        benchmark::DoNotOptimize(store.FindByName("character 5000"));
        benchmark::DoNotOptimize(store.FindByName("Newcomer"));
        vyx::DeleteFile(vyx::FilePath::FromProgramForm(path));
        store.RemoveEntry("Newcomer");
    }
    state.counters["entries"] = store.GetNames().GetSize();
}
BENCHMARK(BM_DataStoreOf10000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The least that an addition to the index at `indexPath` must do, in plain
// POSIX calls: the index, one entry longer each time, written to a
// temporary file and renamed over a file of its own, in a folder beside the
// store's that holds as many files (a change of the store's own folder from
// outside has the store read the folder again, which a program alone with
// its store never does).
class PlainIndexRewrites {
public:
    explicit PlainIndexRewrites(const CString& indexPath) {
        CFile index(indexPath, CFile::modeRead);
        CArchive ar(&index, CArchive::load);
        m_names.Serialize(ar);
        m_files.Serialize(ar);
        const std::filesystem::path folder =
            vyx::NativePath(indexPath).parent_path().parent_path() / "Plain";
        std::filesystem::create_directories(folder);
        for (const CString& file : m_files) {
            const int fd =
                ::open((folder / file.str()).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd >= 0)
                ::close(fd);
        }
        m_target = folder / "index.ich";
        m_temp = folder / "index.ich.tmp";
    }

    // One more entry written; the seconds it took, or -1 when it failed.
    double Rewrite() {
        const auto start = std::chrono::steady_clock::now();
        m_names.Add("Newcomer");
        m_files.Add(CFileList::DataFileNameForTime(1765000000 + m_files.GetSize()));
        CMemFile memory;
        CArchive ar(&memory, CArchive::store);
        m_names.Serialize(ar);
        m_files.Serialize(ar);
        ar.Close();
        const std::vector<BYTE> bytes = memory.TakeBytes();
        const int fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 ||
            ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::close(fd) != 0 || ::rename(m_temp.c_str(), m_target.c_str()) != 0)
            return -1;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    CStringArray m_names;
    CStringArray m_files;
    std::filesystem::path m_target;
    std::filesystem::path m_temp;
};

// A generator storing many records in a row: 1,000 additions, each of a
// name of its own, to a store of 10,000 or 100,000 on the real clock, so that nearly all of them
// fall in one second and must find the next free name. Every addition replaces the index by a
// rename on the disk of the user's records. Side by side with each addition, and timed apart from
// it, the plain rewrite of an index of the same size in the same folder, so that both meet the same
// load of a shared machine. Goal: at most 1.5 times the plain rewrites (per_plain_loop).
constexpr int kAdditionsInARow = 1000;

void BM_ThousandAdditionsInARow(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    double storeSeconds = 0;
    double plainSeconds = 0;
    std::uint64_t folderReads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto folders = std::make_unique<LargeStore>(entries);
        CTime::SetClock({});
        PlainIndexRewrites plain(folders->IndexPath());
        const auto reads = vyx::FolderReadsForLookup();
        double storeRound = 0;
        {
            const auto start = std::chrono::steady_clock::now();
            CFileList store(CFileList::kCharacters);
            storeRound +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const int before = store.GetNames().GetSize();
            int added = 0;
            for (int i = 0; i < kAdditionsInARow; ++i) {
                const double plainOne = plain.Rewrite();
                if (plainOne < 0) {
                    state.SkipWithError("the plain loop cannot write its index");
                    break;
                }
                plainSeconds += plainOne;
                // A name of its own each time: a listed name is refused.
                CString name;
                name.Format("Newcomer %d", i + 1);
                const auto adding = std::chrono::steady_clock::now();
                if (!AddNamedEntry(store, name).IsEmpty())
                    ++added;
                storeRound +=
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - adding)
                        .count();
            }
            state.counters["entries"] = store.GetNames().GetSize();
            if (added != kAdditionsInARow ||
                store.GetNames().GetSize() != before + kAdditionsInARow) {
                state.SkipWithError("not every addition was made");
            }
        }
        storeSeconds += storeRound;
        state.SetIterationTime(storeRound);
        folderReads += vyx::FolderReadsForLookup() - reads;
        folders.reset();
        state.ResumeTiming();
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["plain_loop_ms"] = 1000 * plainSeconds / rounds;
    state.counters["per_plain_loop"] = storeSeconds / plainSeconds;
    state.counters["folder_reads"] = static_cast<double>(folderReads) / rounds;
}
BENCHMARK(BM_ThousandAdditionsInARow)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A list over a store filled as a dialog fills it: the store opened, its
// entries made into lines (records::ListedEntries) and the lines put into
// a sorted list box (CStoreLines::Fill), over `entries` records of 55 KB
// each, the size of a sample character. Beside it in each round, and timed
// apart from it, the store opened alone (its folders checked and its index
// read), so that both meet the same load of a shared machine. Goal: the
// store's part of the fill (opened and its entries listed) at most 2x the
// index read (per_index_read); the list box's own part is shown beside it
// (list_box_ms).
constexpr std::size_t kSampleCharacterBytes = 55 * 1024;

void BM_StoreListFilled(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    LargeStore folders(entries, nullptr, kSampleCharacterBytes);
    CWnd frame;
    CListBox list;
    if (!frame.CreateEx(0, nullptr, "List", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, 0) ||
        !list.Create(WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY, CRect(0, 0, 380, 280), &frame,
                     1)) {
        state.SkipWithError("the list box could not be made");
        return;
    }
    CStoreLines lines(list);
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double indexSeconds = 0;
    double listedSeconds = 0;
    double listBoxSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        {
            CFileList alone(CFileList::kCharacters);
            benchmark::DoNotOptimize(alone.GetNames().GetSize());
        }
        indexSeconds += since(start);
        start = Clock::now();
        CFileList store(CFileList::kCharacters);
        const std::vector<records::ListedEntry> listed = records::ListedEntries(store);
        const double listedRound = since(start);
        listedSeconds += listedRound;
        if (static_cast<int>(listed.size()) != entries)
            state.SkipWithError("the store did not list every entry");
        start = Clock::now();
        lines.Fill(store);
        listBoxSeconds += since(start);
        state.SetIterationTime(listedRound);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["entries"] = entries;
    state.counters["index_read_ms"] = 1000 * indexSeconds / rounds;
    state.counters["per_index_read"] = listedSeconds / indexSeconds;
    // Fill makes the lines again, then the list box's items.
    state.counters["list_box_ms"] = 1000 * listBoxSeconds / rounds;
}
BENCHMARK(BM_StoreListFilled)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The first look-up in a store whose index lists one name 100,000 times
// (a generator's output saved over and over): it makes the table of the
// store's names. Goal: at most 50 ms.
void BM_FirstLookUpAmong100000OfOneName(benchmark::State& state) {
    LargeStore folders(100000, "Orc Raider");
    for (auto _ : state) {
        CFileList store(CFileList::kCharacters);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(store.FindByName("orc raider"));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (store.GetNames().GetSize() != 100000)
            state.SkipWithError("the store did not read its index");
    }
}
BENCHMARK(BM_FirstLookUpAmong100000OfOneName)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_FindIn10000(benchmark::State& state) {
    LargeStore folders(kLargeStore);
    CFileList store(CFileList::kCharacters);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.FindByName("Character 9999"));
}
BENCHMARK(BM_FindIn10000);

} // namespace
