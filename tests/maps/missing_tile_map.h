#pragma once
// A saved map whose first three cells show a custom tile that is not in
// the custom tile folder, as after the user moved the picture away.

#include "map_fixtures.h"

#include <filesystem>

namespace maptest {

inline constexpr const char* kLostTile = "lost.BMP";

// Writes the map into `folder` and returns its path.
inline std::filesystem::path WriteMapMissingItsCustomTile(const std::filesystem::path& folder) {
    Bytes file = MapHead();
    file.u16(300).newClass(2, "CPic");
    for (int cell = 0; cell < 300; ++cell) {
        if (cell > 0)
            file.u16(0x8001);
        const bool lost = cell < 3;
        file.append(TileStream(cell, lost ? kLostTile : "steppe.BMP", '.', 2, lost ? 1 : 0));
    }
    for (int list = 0; list < 9; ++list)
        file.u16(0);
    const std::filesystem::path path = folder / "Lost Tiles.map";
    WriteAll(path, file.data);
    return path;
}

} // namespace maptest
