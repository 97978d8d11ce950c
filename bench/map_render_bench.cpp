// Cartolin's editing view: a full render of a crowded section and the copy
// of the off-screen picture to a 1920 x 1080 client, unzoomed and zoomed.
// The measured section of a nine-section map holds 300 cells (half of them
// keyed overlays, 30 turned), 40 strokes of 50 points, 10 polygons, 20
// lines, 20 ellipses, 30 texts, 20 labels and 60 river and road pieces,
// under the hex grid. Goal: at most 5 ms for each.

#include "maps/cartolin_doc.h"
#include "maps/cartolin_view.h"
#include "maps/map_folders.h"
#include "maps/map_objects.h"
#include "maps/tile_catalogue.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

namespace {

void UseBenchProfile() {
    static QTemporaryDir profile;
    ::setenv("VYX_PROFILE_DIR", profile.path().toLocal8Bit().constData(), 1);
}

void FillCrowdedSection(CCartolinDoc& doc, CCartolinView& view) {
    std::mt19937 random(11);
    auto any = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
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
        cell->m_nQuarterTurns = i % 10 == 1 ? 1 + any(3) : 0;
        cell->m_hDIB = view.Preloaded(cell->m_nPreloadIndex);
    }
    auto point = [&] { return CPoint(20 + any(750), 20 + any(1000)); };
    for (int s = 0; s < 40; ++s) {
        auto* stroke = new CStroke(1 + any(5), RGB(any(256), any(256), any(256)));
        CPoint at = point();
        for (int k = 0; k < 50; ++k) {
            at.Offset(any(11) - 5, any(11) - 5);
            stroke->m_pointArray.push_back(at);
        }
        stroke->FinishStroke();
        list.AddTail(stroke);
    }
    for (int s = 0; s < 10; ++s) {
        auto* polygon = new CPolyRgn(RGB(0, 128, any(256)));
        const CPoint at = point();
        for (int k = 0; k < 8; ++k)
            polygon->m_pointArray.push_back(CPoint(at.x + any(60), at.y + any(60)));
        polygon->m_nPoints = 8;
        polygon->FinishStroke();
        list.AddTail(polygon);
    }
    for (int s = 0; s < 20; ++s) {
        const CPoint a = point(), b = point();
        list.AddTail(new CMapLine(a.x, a.y, b.x, b.y, 1 + any(3), RGB(200, 0, 0), PS_SOLID));
        const CPoint c = point();
        list.AddTail(
            new CMapCircle(c.x, c.y, c.x + 40 + any(60), c.y + 30 + any(60), 2, 0, PS_SOLID));
    }
    for (int s = 0; s < 30; ++s) {
        const CPoint at = point();
        list.AddTail(new CMapText(at.x, at.y, "Old mill road", 0, "", at.x, at.y, at.x + 120,
                                  at.y + 30, "Times New Roman", 24, 400, 0, 0, 0));
    }
    for (int s = 0; s < 20; ++s) {
        const CPoint at = point();
        list.AddTail(new CMapEncounter(at.x, at.y, "", RGB(128, 0, 0), at.x, at.y, at.x + 30,
                                       at.y + 30, "Times New Roman", 30, 700, 0, 0, 0,
                                       CCartolinView::LabelCode(s + 1), "Wolves"));
    }
    for (int s = 0; s < 60; ++s) {
        const CPoint at = point();
        const bool river = s % 2 == 0;
        const int size = river ? 20 : 20;
        list.AddTail(new CRivRoad(river ? "river.BMP" : "road.BMP",
                                  river ? 19 + (s % 4 ? 12 + s % 4 : 0) : 36 + s % 5, at.x, at.y,
                                  at.x + size, at.y + size, view.Preloaded(river ? 11 : 12),
                                  river ? kTypeRiverPiece : kTypeRoadPiece));
    }
}

struct Scene {
    Scene() {
        UseBenchProfile();
        CMapFolders::SetBitmaps((CString(VYX_BUILD_DIR) + "/sample/CD/Bitmaps").c_str());
        CMapFolders::SetInstall((CString(VYX_BUILD_DIR) + "/sample/Install").c_str());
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
