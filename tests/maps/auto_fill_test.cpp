// Auto Fill's engine with scripted draws: the same draws give the same
// grid, patches lie inside the grid, a temperate fill keeps to its codes,
// and a city fill always has its dwellings.

#include "maps/auto_fill.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

// Draws from a fixed sequence (repeated), so every fill can be pinned.
std::function<int()> Script(std::vector<int> values) {
    auto at = std::make_shared<std::size_t>(0);
    return [values, at] { return values[(*at)++ % values.size()]; };
}

std::function<int()> Seeded(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return static_cast<int>((*engine)() % 32768); };
}

std::vector<int> Codes(const CAutoFill& fill) {
    std::vector<int> codes;
    for (int c = 0; c < fill.GetColumnCount(); ++c)
        for (int r = 0; r < fill.GetRowCount(); ++r)
            codes.push_back(fill.Cell(c, r)->m_nCode);
    return codes;
}

TEST(AutoFill, ThePinnedDrawsGiveThePinnedGrid) {
    // Kind 1 (temperate); tree patch s = 3 at top 9, left 7 (the largest, at its
    // furthest); every scatter draw 0 (inside: trees); the rest fails or fills.
    // Draws: kind 0 -> temperate; feature 1: 0 < 100; area: s 2 -> divisor 2,
    // top 9 % 10, left 7 % 8; then 300 scatter draws of 0.
    std::vector<int> draws = {0, 0, 2, 9, 7};
    draws.insert(draws.end(), 300, 0);
    // Feature 2 refused by nothing (always taken): area s = 1 at 0, 0; scatter 100s (none).
    draws.insert(draws.end(), {0, 0, 0, 0});
    draws.insert(draws.end(), 300, 100);
    // No mountains (draw 1 -> 2), no sprinkle (1), growth draws 100 (none grows).
    draws.insert(draws.end(), {1, 1});
    draws.insert(draws.end(), 600, 100);
    CAutoFill fill(Script(draws));
    ASSERT_TRUE(fill.FillTerrain());
    EXPECT_EQ(fill.m_rectArea, CRect(0, 0, 3, 4)); // the last area drawn
    for (int c = 0; c < 15; ++c)
        for (int r = 0; r < 20; ++r) {
            const bool tree = c >= 7 && c <= 14 && r >= 9 && r <= 19;
            const CFillTile* cell = fill.Cell(c, r);
            EXPECT_EQ(cell->m_nCode, tree ? CAutoFill::kTrees : CAutoFill::kSteppe) << c << r;
            EXPECT_EQ(cell->m_strPicture, tree ? "ltforest.bmp" : "steppe.bmp");
            EXPECT_EQ(cell->m_nPreloadIndex, tree ? 9 : 14);
        }
}

TEST(AutoFill, SameDrawsSameGridAndPatchesStayInside) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        CAutoFill a(Seeded(seed)), b(Seeded(seed));
        a.FillTerrain();
        b.FillTerrain();
        EXPECT_EQ(Codes(a), Codes(b)) << seed;
        EXPECT_GE(a.m_rectArea.left, 0);
        EXPECT_GE(a.m_rectArea.top, 0);
        EXPECT_LE(a.m_rectArea.bottom, 19);
        EXPECT_LE(a.m_rectArea.right, 14);
        // Every cell is filled from one climate's set.
        const std::vector<int> all = Codes(a);
        const std::set<int> codes(all.begin(), all.end());
        const std::set<int> temperate = {CAutoFill::kSteppe, CAutoFill::kTrees, CAutoFill::kHills,
                                         CAutoFill::kMountains};
        const std::set<int> snow = {CAutoFill::kSnowField, CAutoFill::kSnowForest,
                                    CAutoFill::kSnowHills, CAutoFill::kSnowMountains};
        const std::set<int> desert = {CAutoFill::kDesert, CAutoFill::kDesertMountains,
                                      CAutoFill::kDesertHills, CAutoFill::kOasis};
        const std::set<int>* climate = codes.count(CAutoFill::kSteppe)      ? &temperate
                                       : codes.count(CAutoFill::kSnowField) ? &snow
                                                                            : &desert;
        for (int code : codes)
            EXPECT_EQ(climate->count(code), 1u) << seed << " " << code;
    }
}

TEST(AutoFill, ACityAlwaysHasItsDwellingsOverItsGround) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        CAutoFill fill(Seeded(seed));
        fill.FillCity();
        int dwellings = 0;
        for (int c = 0; c < 15; ++c)
            for (int r = 0; r < 20; ++r)
                if (fill.Cell(c, r)->m_nCode == CAutoFill::kDwelling) {
                    ++dwellings;
                    EXPECT_EQ(fill.Cell(c, r)->m_strPicture, "smaldwel.bmp");
                    const int ground = fill.Cell(c, r)->m_nPreloadIndex;
                    EXPECT_TRUE(ground == 14 || ground == 13 || ground == 35) << ground;
                }
        EXPECT_GT(dwellings, 0) << seed;
    }
}

} // namespace
