// The span routines on a small frame with guard bytes around it.

#include "maps/span_routines.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

constexpr int kPitch = 16;
constexpr int kRows = 40;
constexpr int kGuard = 64;
constexpr std::uint8_t kGuardByte = 0xEE;

struct Fixture {
    std::vector<std::uint8_t> block =
        std::vector<std::uint8_t>(kGuard + kPitch * kRows + kGuard, kGuardByte);
    std::vector<std::uint8_t> texture = std::vector<std::uint8_t>(4096 + 2 * kGuard, kGuardByte);
    CSpanRoutines spans;

    Fixture() {
        // Texel i holds (i mod 251), so each texel is known from its value up to wrap.
        for (int i = 0; i < 4096; ++i)
            texture[kGuard + i] = static_cast<std::uint8_t>(i % 251);
        std::fill(block.begin() + kGuard, block.end() - kGuard, 0);
        spans.SetFrameBuffer(Frame(), kPitch, Texture(), Texture());
        spans.SetViewHeight(kRows / 2);
    }
    std::uint8_t* Frame() { return block.data() + kGuard; }
    const std::uint8_t* Texture() const { return texture.data() + kGuard; }
    // The sample of half row r, half column c.
    std::uint8_t At(int c, int r) { return Frame()[2 * r * kPitch + 2 * c]; }
    bool BlockIs(int c, int r, std::uint8_t value) {
        const std::uint8_t* p = Frame() + 2 * r * kPitch + 2 * c;
        return p[0] == value && p[1] == value && p[kPitch] == value && p[kPitch + 1] == value;
    }
    bool GuardsIntact() const {
        for (int i = 0; i < kGuard; ++i)
            if (block[i] != kGuardByte || block[block.size() - 1 - i] != kGuardByte)
                return false;
        return true;
    }
};

TEST(SpanRoutines, WallColumnStepsThroughTextureRowsAndStopsAtTheLastTexel) {
    Fixture f;
    f.spans.DrawWallColumn(12, 9, f.Texture(), 0, 36);
    // Accumulator steps of 9: 0, 8, 7, ... texture rows per half row; row offsets below.
    const int expected[] = {36, 548, 996, 1444, 1892, 2340, 2788, 3236, 3684, 4095, 4095, 4095};
    for (int r = 0; r < 12; ++r)
        EXPECT_TRUE(f.BlockIs(0, r, static_cast<std::uint8_t>(expected[r] % 251))) << r;
    EXPECT_TRUE(f.GuardsIntact());
}

TEST(SpanRoutines, TallWallColumnRepeatsRows) {
    Fixture f;
    f.spans.DrawWallColumn(6, 128, f.Texture(), 2, 5);
    const int rows[] = {0, 1, 1, 2, 2, 3};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(f.At(1, r), (64 * rows[r] + 5) % 251) << r;
}

// The engine's sample columns take the same texels as the frame's own order,
// for far walls (several rows a sample), near ones (several samples a row)
// and starts near the last texel.
TEST(SpanRoutines, SampleColumnWallEqualsThePixelOrder) {
    struct Case {
        std::int16_t count;
        std::int16_t step;
        std::int32_t textureOffset;
    };
    const Case cases[] = {{20, 1, 5},     {20, 9, 36},     {20, 63, 0},   {20, 64, 63},
                          {20, 65, 130},  {20, 128, 4000}, {20, 200, 77}, {20, 12288, 4095},
                          {20, 16384, 3}, {20, 16385, 3},  {1, 7, 4095},  {20, 3, 4031}};
    for (const Case& c : cases) {
        Fixture f;
        f.spans.DrawWallColumn(c.count, c.step, f.Texture(), 0, c.textureOffset);
        std::vector<std::uint8_t> samples(c.count + 1, 0xEE);
        CSpanRoutines columns;
        columns.SetFrameBuffer(samples.data(), kPitch, f.Texture(), f.Texture());
        columns.WallColumn(SampleColumns(0), c.count, c.step, f.Texture(), 0, c.textureOffset);
        for (int r = 0; r < c.count; ++r)
            EXPECT_EQ(samples[r], f.At(0, r)) << c.step << " at " << c.textureOffset << ", " << r;
        EXPECT_EQ(samples[c.count], 0xEE) << c.step;
    }
}

TEST(SpanRoutines, SpriteKeyTexelsLeaveTheFrameAlone) {
    Fixture f;
    std::vector<std::uint8_t> sprite(4096, 7);
    for (int t = 0; t < 64; t += 2)
        for (int u = 0; u < 64; ++u)
            sprite[64 * t + u] = 9; // odd rows keep the key colour 7 of texel 0
    sprite[0] = 7;
    std::fill(f.Frame(), f.Frame() + kPitch * kRows, 200);
    f.spans.SetSpriteSource(sprite.data(), 0, 65536); // one texture row a half row
    f.spans.DrawSpriteColumn(8, 2 * 3, 1);
    for (int r = 0; r < 8; ++r)
        EXPECT_TRUE(f.BlockIs(3, r, r % 2 == 0 ? 9 : 200)) << r;
    EXPECT_TRUE(f.BlockIs(2, 0, 200));
    EXPECT_TRUE(f.BlockIs(4, 0, 200));
}

TEST(SpanRoutines, SpriteRowsPastTheTextureStopAtTheLastTexel) {
    Fixture f;
    std::vector<std::uint8_t> sprite(4096);
    std::iota(sprite.begin(), sprite.end(), 0);
    sprite[0] = 250;
    sprite[4095] = 77;
    f.spans.SetSpriteSource(sprite.data(), 62 << 16, 65536);
    f.spans.DrawSpriteColumn(4, 0, 62 * 64 + 63);
    EXPECT_EQ(f.At(0, 0), sprite[62 * 64 + 63]);
    EXPECT_EQ(f.At(0, 1), 77);
    EXPECT_EQ(f.At(0, 3), 77);
    EXPECT_TRUE(f.GuardsIntact());
}

// Straight ahead from (96, 96) at angle 0, in a 320 x 200 half-row frame:
// the ceiling's half row 105 and the floor's half row 94 both lie 1228 units
// ahead, texel 64 v + u = 2848 (u 32, v 44).
TEST(SpanRoutines, CeilingAndFloorSampleThePlaneAhead) {
    std::vector<std::uint8_t> frame(640 * 400 + 64, 0);
    std::vector<std::uint8_t> ceiling(4096), floor(4096);
    for (int i = 0; i < 4096; ++i) {
        ceiling[i] = static_cast<std::uint8_t>(i % 251);
        floor[i] = static_cast<std::uint8_t>((i + 100) % 251);
    }
    CSpanRoutines spans;
    spans.SetFrameBuffer(frame.data(), 640, floor.data(), ceiling.data());
    spans.SetViewHeight(200);
    spans.SetPlaneConstants(6144, 6144);
    spans.SetColumnRay(65536, 0, 65536);
    spans.SetViewerPosition(96, 96);
    const int c = 160;
    spans.DrawCeilingColumn(101, 2 * (640 * 101 + c));
    spans.DrawFloorColumn(99, (2 * 98 + 1) * 640 + 2 * c);
    auto at = [&](int r) { return frame[2 * r * 640 + 2 * c]; };
    EXPECT_EQ(at(105), ceiling[2848]);
    EXPECT_EQ(at(94), floor[2848]);
    EXPECT_EQ(frame[(2 * 105 + 1) * 640 + 2 * c + 1], ceiling[2848]);
    EXPECT_EQ(frame[(2 * 94 + 1) * 640 + 2 * c + 1], floor[2848]);
    // The columns beside are untouched; the ceiling reached the top row.
    EXPECT_EQ(frame[2 * 105 * 640 + 2 * c + 2], 0);
    EXPECT_NE(frame[399 * 640 + 2 * c], 0);
}

TEST(SpanRoutines, EachRoutineBlockKeepsItsOwnState) {
    CSpanRoutines first, second;
    first.SetViewerPosition(96, 96);
    second.SetViewerPosition(200, 300);
    first.SetViewHeight(200);
    second.SetViewHeight(51);
    EXPECT_EQ(first.State().viewerX, 96);
    EXPECT_EQ(first.State().horizon, 100);
    EXPECT_EQ(second.State().horizon, 25);
    EXPECT_EQ(second.State().lastRow, 50);
}

} // namespace
