// Writing and reading an archive of many small records with strings.

#include "platform/core/archive.h"
#include "platform/core/collections.h"
#include "platform/core/file.h"

#include <benchmark/benchmark.h>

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
    return file.Bytes();
}

void BM_ArchiveWrite(benchmark::State& state) {
    CObArray records = MakeRecords();
    for (auto _ : state)
        benchmark::DoNotOptimize(Store(records));
    DeleteRecords(records);
}
BENCHMARK(BM_ArchiveWrite);

void BM_ArchiveRead(benchmark::State& state) {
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
BENCHMARK(BM_ArchiveRead);

} // namespace
