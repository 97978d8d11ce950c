// Writing and reading an archive of 10,000 small records with strings:
// into memory and out of it, and into a file on the disk beside a plain
// fwrite of the same bytes into the same file, each just before the other.
// Goals: writing at most 1.5 times reading, and into the file at most 1.5
// times the plain fwrite.

#include "bench/bench_folders.h"
#include "bench/kept_heap.h"
#include "platform/core/archive.h"
#include "platform/core/collections.h"
#include "platform/core/file.h"
#include "platform/core/paths.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class BenchRecord : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << number << name << weight;
        else
            ar >> number >> name >> weight;
    }
    int number = 0;
    CString name;
    double weight = 0;
};
const CRuntimeClass BenchRecord::runtimeClass =
    CRuntimeClass::Serial<BenchRecord>("BenchRecord", 1, &CObject::runtimeClass);

constexpr int kRecords = 10000;

CObArray MakeRecords() {
    CObArray records;
    for (int i = 0; i < kRecords; ++i) {
        auto* r = new BenchRecord;
        r->number = i;
        r->name.Format("Record number %d of the benchmark", i);
        r->weight = i * 0.5;
        records.Add(r);
    }
    return records;
}

void DeleteRecords(CObArray& records) {
    for (CObject* r : records)
        delete r;
    records.RemoveAll();
}

std::vector<BYTE> Store(CObArray& records) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    records.Serialize(ar);
    ar.Close();
    return file.TakeBytes();
}

void BM_ArchiveWrite(benchmark::State& state) {
    const bench::KeptHeap heap;
    CObArray records = MakeRecords();
    for (auto _ : state)
        benchmark::DoNotOptimize(Store(records));
    DeleteRecords(records);
}
BENCHMARK(BM_ArchiveWrite)->UseRealTime();

// The yardstick of the file: the archive's bytes, made beforehand, written
// with one fwrite. False when the file could not be written.
bool PlainFwrite(const std::string& path, const std::vector<BYTE>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return (file ? std::fclose(file) == 0 : false) && written;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The archive written into a file, and just before each, timed apart, the
// plain fwrite of the same bytes into the same file: both truncate what the
// other has just written and meet the same state of the disk's write-back,
// which the benchmarks before them leave behind (per_plain_write).
void BM_ArchiveWriteToFile(benchmark::State& state) {
    const bench::KeptHeap heap;
    BenchFolders folder;
    const std::filesystem::path native = folder.Root() / "records.dat";
    const CString path = vyx::ProgramPath(native);
    CObArray records = MakeRecords();
    const std::vector<BYTE> bytes = Store(records);
    double archiveSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        const auto plainStart = std::chrono::steady_clock::now();
        if (!PlainFwrite(native.string(), bytes)) {
            state.SkipWithError("the file could not be written");
            break;
        }
        plainSeconds += SecondsSince(plainStart);
        const auto start = std::chrono::steady_clock::now();
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        records.Serialize(ar);
        ar.Close();
        file.Close();
        const double seconds = SecondsSince(start);
        archiveSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    DeleteRecords(records);
    if (plainSeconds > 0) {
        state.counters["plain_write_ms"] =
            1000 * plainSeconds / static_cast<double>(state.iterations());
        state.counters["per_plain_write"] = archiveSeconds / plainSeconds;
    }
}
BENCHMARK(BM_ArchiveWriteToFile)->UseManualTime();

// The plain fwrite alone.
void BM_PlainFwriteOfTheSameBytes(benchmark::State& state) {
    const bench::KeptHeap heap;
    BenchFolders folder;
    const std::string path = (folder.Root() / "records.dat").string();
    CObArray records = MakeRecords();
    const std::vector<BYTE> bytes = Store(records);
    DeleteRecords(records);
    for (auto _ : state)
        if (!PlainFwrite(path, bytes)) {
            state.SkipWithError("the file could not be written");
            break;
        }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_PlainFwriteOfTheSameBytes)->UseRealTime();

void BM_ArchiveRead(benchmark::State& state) {
    const bench::KeptHeap heap;
    CObArray records = MakeRecords();
    std::vector<BYTE> bytes = Store(records);
    DeleteRecords(records);
    for (auto _ : state) {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        CObArray loaded;
        loaded.Serialize(ar);
        benchmark::DoNotOptimize(loaded.GetSize());
        DeleteRecords(loaded);
    }
}
BENCHMARK(BM_ArchiveRead)->UseRealTime();

} // namespace
