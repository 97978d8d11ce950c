#pragma once
// What the map benchmarks share: the sample CD's pictures, read on a
// profile of the benchmarks' own (the program's main makes the one
// application object), and the drawn objects of a crowded section.

#include "maps/map_folders.h"
#include "maps/map_objects.h"
#include "maps/map_tiles.h"
#include "platform/core/collections.h"
#include "platform/testing/test_folders.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <random>

namespace bench {

inline void UseSampleMaps() {
    static QTemporaryDir profile;
    ::setenv("VYX_PROFILE_DIR", QFile::encodeName(profile.path()).constData(), 1);
    CMapFolders::SetBitmaps((vyx::testing::ProgramBuildFolder() + "/sample/CD/Bitmaps").c_str());
    CMapFolders::SetInstall((vyx::testing::ProgramBuildFolder() + "/sample/Install").c_str());
}

// A number from 0 to n - 1.
inline int Any(std::mt19937& random, int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
}

// A point on a section's map, away from its margins.
inline CPoint AnyPoint(std::mt19937& random) {
    return CPoint(20 + Any(random, 750), 20 + Any(random, 1000));
}

// `times` over: 40 strokes of 50 points, 10 polygons, 20 lines, 20
// ellipses and 30 texts.
inline void AddCrowdShapes(CObList& list, int times, std::mt19937& random) {
    auto any = [&random](int n) { return Any(random, n); };
    auto point = [&random] { return AnyPoint(random); };
    for (int s = 0; s < 40 * times; ++s) {
        auto* stroke = new CStroke(1 + any(5), RGB(any(256), any(256), any(256)));
        CPoint at = point();
        for (int k = 0; k < 50; ++k) {
            at.Offset(any(11) - 5, any(11) - 5);
            stroke->m_pointArray.push_back(at);
        }
        stroke->FinishStroke();
        list.AddTail(stroke);
    }
    for (int s = 0; s < 10 * times; ++s) {
        auto* polygon = new CPolyRgn(RGB(0, 128, any(256)));
        const CPoint at = point();
        for (int k = 0; k < 8; ++k)
            polygon->m_pointArray.push_back(CPoint(at.x + any(60), at.y + any(60)));
        polygon->m_nPoints = 8;
        polygon->FinishStroke();
        list.AddTail(polygon);
    }
    for (int s = 0; s < 20 * times; ++s) {
        const CPoint a = point(), b = point();
        list.AddTail(new CMapLine(a.x, a.y, b.x, b.y, 1 + any(3), RGB(200, 0, 0), PS_SOLID));
        const CPoint c = point();
        list.AddTail(
            new CMapCircle(c.x, c.y, c.x + 40 + any(60), c.y + 30 + any(60), 2, 0, PS_SOLID));
    }
    for (int s = 0; s < 30 * times; ++s) {
        const CPoint at = point();
        list.AddTail(new CMapText(at.x, at.y, "Old mill road", 0, "", at.x, at.y, at.x + 120,
                                  at.y + 30, "Times New Roman", 24, 400, 0, 0, 0));
    }
}

} // namespace bench
