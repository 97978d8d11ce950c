// Cartolin's editing view: a full render of a crowded section and the copy
// of the off-screen picture to a 1920 x 1080 client, unzoomed and zoomed.
// The measured section of a nine-section map holds 300 cells (half of them
// keyed overlays, 30 turned), 40 strokes of 50 points, 10 polygons, 20
// lines, 20 ellipses, 30 texts, 20 labels and 60 river and road pieces,
// under the hex grid. Goal: at most 5 ms for each.

#include "bench/crowded_map.h"
#include "maps/cartolin_doc.h"
#include "maps/cartolin_view.h"
#include "maps/tile_catalogue.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void FillCrowdedSection(CCartolinDoc& doc, CCartolinView& view) {
    std::mt19937 random(11);
    CObList& list = *doc.m_pCurList;
    int i = 0;
    static const char* const kOverlays[] = {"castle.BMP", "town.BMP", "village.BMP", "tower1.BMP",
                                            "camp.BMP"};
    for (POSITION p = list.GetHeadPosition(); p; ++i) {
        auto* cell = static_cast<CPic*>(list.GetNext(p));
        cell->m_nPreloadIndex = i % 3 == 0 ? 5 : 14;
        cell->m_bPreloaded = i % 2;
        cell->m_strFile = cell->m_bPreloaded ? CString(PreloadedTile(cell->m_nPreloadIndex))
                                             : CString(kOverlays[i % 5]);
        cell->m_nQuarterTurns = i % 10 == 1 ? 1 + bench::Any(random, 3) : 0;
        cell->m_hDIB = view.Preloaded(cell->m_nPreloadIndex);
    }
    bench::AddCrowdShapes(list, 1, random);
    auto point = [&random] { return bench::AnyPoint(random); };
    for (int s = 0; s < 20; ++s) {
        const CPoint at = point();
        list.AddTail(new CMapEncounter(at.x, at.y, "", RGB(128, 0, 0), at.x, at.y, at.x + 30,
                                       at.y + 30, "Times New Roman", 30, 700, 0, 0, 0,
                                       CCartolinView::LabelCode(s + 1), "Wolves"));
    }
    for (int s = 0; s < 60; ++s) {
        const CPoint at = point();
        const bool river = s % 2 == 0;
        list.AddTail(new CRivRoad(river ? "river.BMP" : "road.BMP",
                                  river ? 19 + (s % 4 ? 12 + s % 4 : 0) : 36 + s % 5, at.x, at.y,
                                  at.x + 20, at.y + 20, view.Preloaded(river ? 11 : 12),
                                  river ? kTypeRiverPiece : kTypeRoadPiece));
    }
}

struct Scene {
    Scene() {
        bench::UseSampleMaps();
        doc.OnNewDocument();
        for (int s = 0; s < kSectionCount; ++s)
            if (s != kC) {
                doc.m_bSectionMade[s] = 1;
                doc.NewSectionGrid(s);
            }
        doc.SelectSection(kC);
        view = std::make_unique<CCartolinView>();
        view->AttachDocument(&doc);
        view->CreatePicture(CSize(1920, 1080));
        view->m_nGrid = 1;
        view->BuildViewPalette();
        FillCrowdedSection(doc, *view);
        client.CreateCompatibleDC(nullptr);
        screen.CreateCompatibleBitmap(nullptr, 1920, 1080);
        client.SelectObject(&screen);
    }
    ~Scene() { view->AttachDocument(nullptr); }
    CCartolinDoc doc;
    std::unique_ptr<CCartolinView> view;
    // The picture outlives the device it is selected into.
    CBitmap screen;
    CDC client;
};

void RenderAndCopy(benchmark::State& state, int zoom) {
    Scene scene;
    if (!scene.view->Preloaded(14)) {
        state.SkipWithError("the sample tiles are missing: build the sample data first");
        return;
    }
    scene.view->m_nZoom = zoom;
    for (auto _ : state) {
        scene.view->RenderSection();
        scene.view->CopyPicture(&scene.client, 1920, 1080);
    }
}

void RenderSectionUnzoomed(benchmark::State& state) {
    RenderAndCopy(state, 0);
}
void RenderSectionZoomed(benchmark::State& state) {
    RenderAndCopy(state, 15);
}
BENCHMARK(RenderSectionUnzoomed)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderSectionZoomed)->Unit(benchmark::kMillisecond);

} // namespace
