#pragma once
// The one 256-colour palette of every picture the project makes (backgrounds,
// button faces, digit glyphs, narrator frames, tiles). The first ten and the
// last ten entries are the system's static colours; between them a 6x6x6
// colour cube and twenty earth and parchment tones. Standard C++ only, so the
// sample-data generator can use it too.

#include <array>
#include <cstdint>

namespace vyx {

struct PaletteColor {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};

const std::array<PaletteColor, 256>& SharedPalette();
// The entry nearest to a colour (squared distance; the first of equals).
int NearestSharedIndex(int r, int g, int b);

} // namespace vyx
