/*
 * Builds a fixed table of 256 colours once and finds the entry closest to a given colour. A lookup
 * first tries a hash map from packed colour to index, and only colours not in the table pay for a
 * scan of all entries. Both ways give the lowest index among equals, so the map changes the speed
 * and not the answer.
 */
#include "platform/ui/shared_palette.h"

#include <unordered_map>

namespace vyx {

namespace {
std::array<PaletteColor, 256> BuildPalette() {
    std::array<PaletteColor, 256> p{};
    const PaletteColor low[10] = {{0, 0, 0},       {128, 0, 0},    {0, 128, 0},   {128, 128, 0},
                                  {0, 0, 128},     {128, 0, 128},  {0, 128, 128}, {192, 192, 192},
                                  {192, 220, 192}, {166, 202, 240}};
    const PaletteColor high[10] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
                                   {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},
                                   {0, 255, 255},   {255, 255, 255}};
    for (int i = 0; i < 10; ++i) {
        p[i] = low[i];
        p[246 + i] = high[i];
    }
    int n = 10;
    // Blue runs fastest, so a cube colour sits at 10 + 36r + 6g + b: (51, 102, 153) has steps 1,
    // 2, 3 and lands at 61. The 216 entries end at 225, just before the tones.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                p[n++] = PaletteColor{static_cast<std::uint8_t>(r * 51),
                                      static_cast<std::uint8_t>(g * 51),
                                      static_cast<std::uint8_t>(b * 51)};
    // Earth, parchment and gold tones for backgrounds and glyphs (226..245).
    const PaletteColor tones[20] = {
        {36, 24, 14},   {58, 40, 24},   {82, 58, 34},    {108, 78, 46},   {136, 100, 60},
        {164, 124, 76}, {192, 152, 98}, {216, 184, 128}, {236, 214, 166}, {246, 232, 196},
        {120, 92, 20},  {168, 128, 24}, {212, 168, 40},  {240, 204, 80},  {252, 232, 150},
        {24, 28, 44},   {40, 48, 72},   {64, 76, 108},   {96, 108, 140},  {140, 150, 176}};
    for (int i = 0; i < 20; ++i)
        p[226 + i] = tones[i];
    return p;
}
} // namespace

const std::array<PaletteColor, 256>& SharedPalette() {
    static const std::array<PaletteColor, 256> palette = BuildPalette();
    return palette;
}

namespace {
// Each colour of the palette and its first entry. Pictures made in the
// palette are made of its colours alone, and each is its own nearest.
std::unordered_map<std::uint32_t, int> BuildFirstEntries() {
    std::unordered_map<std::uint32_t, int> first;
    const auto& p = SharedPalette();
    // Some colours occur twice, such as black at 0 and again at 10. try_emplace keeps the index
    // already stored, so black gives 0.
    for (int i = 0; i < 256; ++i)
        first.try_emplace(static_cast<std::uint32_t>(p[i].r << 16 | p[i].g << 8 | p[i].b), i);
    return first;
}
} // namespace

int NearestSharedIndex(int r, int g, int b) {
    // Packing needs each part to fit 8 bits: a green of 256 would spill over and read as a red of
    // 1. Colours outside the range go to the scan.
    if (r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255) {
        static const std::unordered_map<std::uint32_t, int> firstEntries = BuildFirstEntries();
        const auto exact = firstEntries.find(static_cast<std::uint32_t>(r << 16 | g << 8 | b));
        if (exact != firstEntries.end())
            return exact->second;
    }
    const auto& p = SharedPalette();
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 256; ++i) {
        const long dr = p[i].r - r, dg = p[i].g - g, db = p[i].b - b;
        const long d = dr * dr + dg * dg + db * db;
        // A strict comparison keeps the earlier entry on a tie; -1 marks that nothing has been
        // measured yet.
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace vyx
