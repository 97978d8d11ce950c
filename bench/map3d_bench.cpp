// The 3D view's frame: one 640 x 400 8-bit frame drawn by the engine,
// against the bare memory traffic of such a frame (memset, memcpy, a fill
// in 2 x 2 blocks column by column) and against a plain reference caster
// written here (float DDA, one float division a floor or ceiling sample, no
// tables, no fixed point, no sprites), standing in 16 open cells of the
// sample keep's centre section facing 4 ways. One run, medians of 9
// repetitions.
// Goals: the engine at least 1.2 times the reference's frames per second,
// and an engine frame within the time of 40 memsets of the frame.

#include "maps/cartolin_doc.h"
#include "maps/map_folders.h"
#include "maps/map_tiles.h"
#include "maps/ray_caster.h"
#include "platform/core/paths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;
constexpr int kFrameBytes = kWidth * kHeight;
constexpr int kRepetitions = 9;

// The centre section of the sample keep, as its tiles set the grid codes.
std::string KeepSection() {
    const std::filesystem::path sample = std::filesystem::path(VYX_BUILD_DIR) / "sample";
    CMapFolders::SetBitmaps(vyx::ProgramPath(sample / "CD" / "Bitmaps"));
    CMapFolders::SetInstall(vyx::ProgramPath(sample / "Install"));
    CCartolinDoc keep;
    const auto path = sample / "Install" / "Map" / "Saved" / "Saltmere Keep.map";
    // A map that does not open gives an empty string, which BM_Map3DFrame takes as its sign to
    // skip the run.
    if (!keep.OnOpenDocument(vyx::ProgramPath(path)))
        return {};
    // A cell that no picture claims keeps '.', which IsOpen counts as open. Where two pictures
    // name the same cell, the later one in the list sets the code.
    std::string codes(CCartolinDoc::kCells, '.');
    for (POSITION p = keep.m_listC.GetHeadPosition(); p;)
        if (auto* pic = dynamic_cast<CPic*>(keep.m_listC.GetNext(p)))
            if (pic->m_nCell >= 0 && pic->m_nCell < CCartolinDoc::kCells)
                codes[static_cast<std::size_t>(pic->m_nCell)] = pic->m_cCode;
    return codes;
}

// Stricter than the reference's rays: they pass a code from 'A' to '_' whose wall face entry is
// zero, but nobody is stood in such a cell. '9' counts as open.
bool IsOpen(char code) {
    return !(code >= '0' && code <= '8') && !(code >= 'A' && code <= '_');
}

// The cells the benchmark stands in: 16 open ones spread over the section.
std::vector<std::pair<int, int>> StandingCells(const std::string& section) {
    std::vector<int> open;
    for (int i = 0; i < static_cast<int>(section.size()); ++i)
        if (IsOpen(section[static_cast<std::size_t>(i)]))
            open.push_back(i);
    std::vector<std::pair<int, int>> cells;
    for (std::size_t k = 0; k < 16 && !open.empty(); ++k) {
        // Even steps through the open cells: 160 of them give entries 0, 10, 20 up to 150. With
        // fewer than 16 open cells some are taken more than once.
        const int i = open[k * open.size() / 16];
        // The centre of the cell in world units, 64 to a cell. The + 1 puts section cell 0 at
        // column 1, row 1 of the grid the reference walks: cell 17 gives x = 64 * 3 + 32 = 224 and
        // y = 64 * 2 + 32 = 160.
        cells.emplace_back(64 * (i % 15 + 1) + 32, 64 * (i / 15 + 1) + 32);
    }
    return cells;
}

// Seconds a call of each piece of work, the median of 9 repetitions. The
// pieces take turns within each repetition, so a busy machine slows them alike.
std::vector<double> MedianSeconds(const std::vector<std::pair<std::function<void()>, int>>& work) {
    std::vector<std::vector<double>> times(work.size());
    for (int r = 0; r < kRepetitions; ++r) {
        for (std::size_t w = 0; w < work.size(); ++w) {
            const auto start = std::chrono::steady_clock::now();
            for (int f = 0; f < work[w].second; ++f)
                work[w].first();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            times[w].push_back(took.count() / work[w].second);
        }
    }
    std::vector<double> medians;
    for (auto& t : times) {
        // Only the middle element has to be in its sorted place: index 4 of 9, with four times on
        // either side.
        std::nth_element(t.begin(), t.begin() + kRepetitions / 2, t.end());
        medians.push_back(t[kRepetitions / 2]);
    }
    return medians;
}

// The reference: what a plain caster of the same picture costs.
class ReferenceCaster {
public:
    // Keeps a reference and a bare pointer and owns neither, so both must outlive the caster. The
    // frame must hold kFrameBytes, and the engine must have its grid before Render reads it.
    ReferenceCaster(const CRayCaster& engine, BYTE* frame) : m_engine(engine), m_frame(frame) {}

    void Render(float x, float y, float angle) {
        const std::vector<BYTE>& grid = m_engine.Grid();
        const int gridWidth = m_engine.GridSize().cx;
        const float dirX = -std::sin(angle);
        const float dirY = std::cos(angle);
        const float rightX = -std::cos(angle);
        const float rightY = -std::sin(angle);
        constexpr int columns = kWidth / 2;
        constexpr int rows = kHeight / 2;
        constexpr int horizon = rows / 2;
        const BYTE* floor = m_engine.FloorTexture().bits.data();
        const BYTE* ceiling = m_engine.CeilingTexture().bits.data();
        for (int c = 0; c < columns; ++c) {
            // The ray is left unnormalised: its part along the view direction is 1, so distances
            // counted along it are already perpendicular to the screen and walls need no
            // correction for bulging. 192 is the distance to the screen in columns.
            const float t = static_cast<float>(c - columns / 2) / 192.0f;
            const float rayX = dirX + rightX * t;
            const float rayY = dirY + rightY * t;
            int cellX = static_cast<int>(x) / 64;
            int cellY = static_cast<int>(y) / 64;
            // Ray length between two crossings of vertical grid lines. A ray that runs along an
            // axis gets a huge length instead of a division by zero, so the other axis wins each
            // comparison below.
            const float deltaX = rayX == 0 ? 1e30f : std::fabs(64.0f / rayX);
            const float deltaY = rayY == 0 ? 1e30f : std::fabs(64.0f / rayY);
            const int stepX = rayX < 0 ? -1 : 1;
            const int stepY = rayY < 0 ? -1 : 1;
            // Ray length to the first crossing. With x = 224, cellX = 3 and rayX = 0.5, deltaX is
            // 128 and sideX is 32 / 64 * 128 = 64; indeed 224 + 64 * 0.5 = 256, the cell's edge.
            float sideX = rayX < 0 ? (x - cellX * 64.0f) / 64.0f * deltaX
                                   : ((cellX + 1) * 64.0f - x) / 64.0f * deltaX;
            float sideY = rayY < 0 ? (y - cellY * 64.0f) / 64.0f * deltaY
                                   : ((cellY + 1) * 64.0f - y) / 64.0f * deltaY;
            bool vertical = false;
            BYTE code = 0;
            // There is no bounds test: the walk ends only at a code that stops it, so the grid
            // must be closed by such codes on every side.
            while (true) {
                if (sideX < sideY) {
                    sideX += deltaX;
                    cellX += stepX;
                    vertical = true;
                } else {
                    sideY += deltaY;
                    cellY += stepY;
                    vertical = false;
                }
                code = grid[static_cast<std::size_t>(cellY) * gridWidth + cellX];
                if (code >= '0' && code <= '8')
                    break;
                // The range test comes first because it keeps the table index within 0 to 30. The
                // engine is given the same table in Init.
                if (code >= 'A' && code <= '_' && CRayCaster::StandardWallFaces()[code - 'A'])
                    break;
            }
            // The step that found the wall had already added one delta, so it is taken off again.
            // The floor of 1 bounds the wall height computed below.
            const float perp = std::max(vertical ? sideX - deltaX : sideY - deltaY, 1.0f);
            const float hit = vertical ? y + perp * rayY : x + perp * rayX;
            const int u = static_cast<int>(hit) & 63;
            // One comparison is enough, since the loop ends only on '0' to '8' or 'A' to '_', and
            // the digits sort first.
            const BYTE* wall = code <= '8' ? m_engine.WallTexture(code - '0').bits.data()
                                           : m_engine.ObjectTexture(code - 'A').bits.data();
            // 12288 is 64 * 192, the wall's height times the screen distance: a wall 192 away is
            // 64 rows high and covers rows 68 to 132.
            const int h = static_cast<int>(12288.0f / perp);
            // Rows are numbered from the floor upwards, so top is the larger number and the
            // ceiling lies beyond it.
            const int top = std::min(horizon + h / 2, rows - 1);
            const int bottom = std::max(horizon - h / 2, 0);
            for (int r = bottom; r <= top; ++r) {
                // Measured from the wall's unclipped edge, so a near wall is cropped and not
                // squeezed. The clamp is needed at the last row: for h = 64, row 132 gives 64, one
                // past the texture.
                const int v = std::clamp((r - (horizon - h / 2)) * 64 / std::max(h, 1), 0, 63);
                Put(c, r, wall[64 * v + u]);
            }
            for (int r = top + 1; r < rows; ++r) {
                // 6144 is 32 * 192, an eye at half the wall's height. Rows here lie beyond the
                // horizon, so the divisor is at least 1.
                const float p = 6144.0f / static_cast<float>(r - horizon);
                Put(c, r,
                    ceiling[64 * (static_cast<int>(y + p * rayY) & 63) +
                            (static_cast<int>(x + p * rayX) & 63)]);
            }
            for (int r = bottom - 1; r >= 0; --r) {
                const float p = 6144.0f / static_cast<float>(horizon - r);
                Put(c, r,
                    floor[64 * (static_cast<int>(y + p * rayY) & 63) +
                          (static_cast<int>(x + p * rayX) & 63)]);
            }
        }
    }

private:
    void Put(int c, int r, BYTE sample) {
        // The last block, c = 319 and r = 199, starts at 255358 and ends at 255999, the frame's
        // final byte.
        BYTE* at = m_frame + 2 * r * kWidth + 2 * c;
        at[0] = at[1] = at[kWidth] = at[kWidth + 1] = sample;
    }
    const CRayCaster& m_engine;
    BYTE* m_frame;
};

void BM_Map3DFrame(benchmark::State& state) {
    const std::string section = KeepSection();
    if (section.empty()) {
        state.SkipWithError("the sample keep could not be read");
        return;
    }
    CRayCaster engine; // the sample textures
    engine.Init(CRayCaster::StandardWallFaces().data());
    engine.CreateSurface(CSize(kWidth, kHeight));
    engine.SetGrid(CSize(15, 20), section.c_str());
    const auto cells = StandingCells(section);
    std::vector<BYTE> frame(kFrameBytes), source(kFrameBytes, 7);
    ReferenceCaster reference(engine, frame.data());
    // 16 cells facing 4 ways make 64 views. Both casters draw views * 4 frames a repetition, so
    // every view counts equally and each repetition starts again at the first.
    const int views = static_cast<int>(cells.size()) * 4;

    for (auto _ : state) {
        int referenceView = 0;
        int engineView = 0;
        const std::vector<double> medians = MedianSeconds({
            {[&] {
                 // The value depends on the frame's last contents, so the compiler cannot know it
                 // beforehand; ClobberMemory keeps it from dropping the writes as unread.
                 std::memset(frame.data(), frame[100] + 1, kFrameBytes);
                 benchmark::ClobberMemory();
             },
             400},
            {[&] {
                 std::memcpy(frame.data(), source.data(), kFrameBytes);
                 benchmark::ClobberMemory();
             },
             400},
            {[&] {
                 const BYTE value = static_cast<BYTE>(frame[5] + 1);
                 // The same writes in the same column order as the reference's Put, without the
                 // ray work: successive blocks lie 1280 bytes apart.
                 for (int c = 0; c < kWidth / 2; ++c)
                     for (int r = 0; r < kHeight / 2; ++r) {
                         BYTE* at = frame.data() + 2 * r * kWidth + 2 * c;
                         at[0] = at[1] = at[kWidth] = at[kWidth + 1] = value;
                     }
                 benchmark::ClobberMemory();
             },
             100},
            {[&] {
                 const auto& cell = cells[(referenceView / 4) % cells.size()];
                 // The engine's angle of 360 is a quarter turn here: 360 / 720 * pi = pi / 2. Both
                 // casters must step through cells and directions alike, or their times would be
                 // for different pictures.
                 reference.Render(static_cast<float>(cell.first), static_cast<float>(cell.second),
                                  static_cast<float>((referenceView % 4) * 360) / 720.0f *
                                      3.141592654f);
                 ++referenceView;
                 benchmark::ClobberMemory();
             },
             views * 4},
            {[&] {
                 const auto& cell = cells[(engineView / 4) % cells.size()];
                 engine.MoveTo(cell.first, cell.second, (engineView % 4) * 360);
                 engine.RenderFrame();
                 ++engineView;
                 benchmark::ClobberMemory();
             },
             views * 4},
        });
        const double memsetTime = medians[0];
        const double memcpyTime = medians[1];
        const double blockFillTime = medians[2];
        const double referenceTime = medians[3];
        const double engineTime = medians[4];
        state.counters["engine_fps"] = 1.0 / engineTime;
        state.counters["reference_fps"] = 1.0 / referenceTime;
        // Times are inverted to compare speeds: above 1 the engine is the faster. The two memset
        // ratios for the engine and the fill are costs, where smaller is better.
        state.counters["engine_per_reference"] = referenceTime / engineTime;
        state.counters["engine_in_memsets"] = engineTime / memsetTime;
        state.counters["column_fill_in_memsets"] = blockFillTime / memsetTime;
        state.counters["memcpy_in_memsets"] = memcpyTime / memsetTime;
        std::printf("3D frame %dx%d: engine %.0f frames/s, reference %.0f frames/s (%.2fx, goal "
                    ">= 1.2x); engine frame = %.1f memsets (goal <= 40), column-order 2x2 fill = "
                    "%.1f memsets, memcpy = %.2f memsets\n",
                    kWidth, kHeight, 1.0 / engineTime, 1.0 / referenceTime,
                    referenceTime / engineTime, engineTime / memsetTime, blockFillTime / memsetTime,
                    memcpyTime / memsetTime);
    }
}
// One iteration, because MedianSeconds does its own repeating and timing. The time the library
// reports is that of the whole measurement, not of a frame; the counters hold the results.
BENCHMARK(BM_Map3DFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
