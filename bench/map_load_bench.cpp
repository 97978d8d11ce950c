// Cartolin's map file: open and save of a nine-section map, side by side,
// with bare cells (every cell the level's default tile), crowded (each
// section as the render bench's: half the cells keyed overlays, 40 strokes,
// 10 polygons, 20 lines, 20 ellipses, 30 texts, 20 labels, 60 river and road
// pieces), ten times and a hundred times crowded (ten and a hundred times
// the drawn objects). The pictures are the sample CD's. Goal: an open takes
// at most three times its save, also the first open of a program just
// started (MapOpenCold, each open in a fresh process); the open's "x_save"
// counter is that ratio. The cold open also counts the map's objects and the
// heap it took for each ("bytes_per_object").

#include "bench/crowded_map.h"
#include "bench/one_shot.h"
#include "maps/cartolin_doc.h"
#include "maps/tile_catalogue.h"
#include "platform/ui/qt_text.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <random>
#include <sstream>

namespace {

void CrowdSection(CObList& list, int times, std::mt19937& random) {
    static const char* const kOverlays[] = {"castle.BMP", "town.BMP", "village.BMP", "tower1.BMP",
                                            "camp.BMP"};
    int i = 0;
    for (POSITION p = list.GetHeadPosition(); p; ++i) {
        auto* cell = static_cast<CPic*>(list.GetNext(p));
        if (i % 2 == 0) {
            cell->m_bPreloaded = 0;
            cell->m_strFile = kOverlays[i % 5];
            cell->m_nQuarterTurns = i % 10 == 0 ? 1 + bench::Any(random, 3) : 0;
        }
    }
    bench::AddCrowdShapes(list, times, random);
    auto point = [&random] { return bench::AnyPoint(random); };
    for (int s = 0; s < 20 * times; ++s) {
        const CPoint at = point();
        list.AddTail(new CMapEncounter(at.x, at.y, "", RGB(128, 0, 0), at.x, at.y, at.x + 30,
                                       at.y + 30, "Times New Roman", 30, 700, 0, 0, 0, "A",
                                       "Wolves"));
    }
    for (int s = 0; s < 60 * times; ++s) {
        const CPoint at = point();
        const bool river = s % 2 == 0;
        list.AddTail(new CRivRoad(river ? "river.bmp" : "road.bmp",
                                  river ? 19 + s % 16 : 36 + s % 5, at.x, at.y, at.x + 20,
                                  at.y + 20, nullptr, river ? kTypeRiverPiece : kTypeRoadPiece));
    }
}

// A nine-section map file of `times` crowding (0: bare cells), written once.
class MapFile {
public:
    explicit MapFile(int times) {
        bench::UseSampleMaps();
        m_path = ProgramPathOfToolkitName(m_folder.path() + "/bench.map");
        m_copy = ProgramPathOfToolkitName(m_folder.path() + "/copy.map");
        CCartolinDoc doc;
        doc.OnNewDocument();
        std::mt19937 random(11);
        for (int s = 0; s < kSectionCount; ++s) {
            if (s != kC) {
                doc.m_bSectionMade[s] = 1;
                doc.NewSectionGrid(s);
            }
            CObList& list = *doc.SectionList(s);
            for (POSITION p = list.GetHeadPosition(); p;) {
                auto* cell = static_cast<CPic*>(list.GetNext(p));
                cell->m_bPreloaded = 1;
                cell->m_nPreloadIndex = FillTileOfLevel(0);
                cell->m_strFile = PreloadedTile(cell->m_nPreloadIndex);
            }
            if (times)
                CrowdSection(list, times, random);
        }
        m_ready = doc.OnSaveDocument(m_path.c_str());
    }
    const CString& Path() const { return m_path; }
    const CString& Copy() const { return m_copy; }
    bool Ready() const { return m_ready; }

private:
    QTemporaryDir m_folder;
    CString m_path;
    CString m_copy;
    bool m_ready = false;
};

double SecondsOfSave(const MapFile& file) {
    CCartolinDoc doc;
    doc.OnOpenDocument(file.Path());
    constexpr int kSaves = 5;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSaves; ++i)
        doc.OnSaveDocument(file.Copy());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count() / kSaves;
}

void MapOpen(benchmark::State& state) {
    MapFile file(static_cast<int>(state.range(0)));
    if (!file.Ready()) {
        state.SkipWithError("the map could not be written");
        return;
    }
    double opening = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CCartolinDoc doc;
        if (!doc.OnOpenDocument(file.Path())) {
            state.SkipWithError("the map did not open: build the sample data first");
            return;
        }
        opening += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        doc.DeleteAllObjects();
        state.ResumeTiming();
    }
    state.counters["x_save"] =
        opening / static_cast<double>(state.iterations()) / SecondsOfSave(file);
}

// The objects of every section of a map.
std::size_t ObjectsOf(CCartolinDoc& doc) {
    std::size_t count = 0;
    for (int s = 0; s < kSectionCount; ++s)
        if (const CObList* list = doc.SectionList(s))
            count += static_cast<std::size_t>(list->GetCount());
    return count;
}

// The first open of a map in a program just started: the seconds it took,
// the bytes the heap grew by for it and the objects it read.
const bench::RegisterOneShot kColdOpen("map-open", [](const std::string& path) {
    bench::UseSampleMaps();
    const std::size_t heapBefore = mallinfo2().uordblks;
    const auto start = std::chrono::steady_clock::now();
    CCartolinDoc doc;
    if (!doc.OnOpenDocument(ProgramFormOfSystemName(path)))
        return std::string();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return std::to_string(took.count()) + " " + std::to_string(mallinfo2().uordblks - heapBefore) +
           " " + std::to_string(ObjectsOf(doc));
});

void MapOpenCold(benchmark::State& state) {
    MapFile file(static_cast<int>(state.range(0)));
    if (!file.Ready()) {
        state.SkipWithError("the map could not be written");
        return;
    }
    double bytes = 0;
    double objects = 0;
    for (auto _ : state) {
        std::istringstream figures(
            bench::RunOneShot("map-open", Utf8FromCp1252(file.Path().str())));
        double seconds = 0;
        if (!(figures >> seconds >> bytes >> objects)) {
            state.SkipWithError("the map did not open in a fresh process");
            return;
        }
        state.SetIterationTime(seconds);
    }
    // The heap an open takes, for each object it reads (the pages it
    // touches first are what a cold open costs beyond a warm one).
    state.counters["objects"] = objects;
    state.counters["bytes_per_object"] = objects ? bytes / objects : 0;
}

void MapSave(benchmark::State& state) {
    MapFile file(static_cast<int>(state.range(0)));
    CCartolinDoc doc;
    if (!file.Ready() || !doc.OnOpenDocument(file.Path())) {
        state.SkipWithError("the map could not be written or opened");
        return;
    }
    for (auto _ : state)
        doc.OnSaveDocument(file.Copy());
}

// 0: bare cells, 1: crowded, 10 and 100: ten and a hundred times crowded.
BENCHMARK(MapOpen)->Arg(0)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(MapOpenCold)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MapSave)->Arg(0)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
