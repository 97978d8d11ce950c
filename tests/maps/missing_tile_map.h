#pragma once
// Saved maps whose cells show custom tiles: one whose first three cells
// show a custom tile that is not in the custom tile folder, as after the
// user moved the picture away, and one of steppe with custom tiles where
// the test wants them.

#include "map_fixtures.h"

#include <filesystem>
#include <map>
#include <string>

namespace maptest {

inline constexpr const char* kLostTile = "lost.BMP";

// A map of steppe whose cells in `custom` show that tile file (a custom
// tile unless told otherwise), turned that many quarter turns; written into
// `folder` as `name`.
struct CustomCell {
    std::string file;
    int turns = 0;
    bool custom = true;
    bool preloaded = true;
};
inline std::filesystem::path WriteMapWithCustomTiles(const std::filesystem::path& folder,
                                                     const std::string& name,
                                                     const std::map<int, CustomCell>& custom) {
    Bytes file = MapHead();
    file.u16(300).newClass(2, "CPic");
    for (int cell = 0; cell < 300; ++cell) {
        if (cell > 0)
            file.u16(0x8001);
        const auto mine = custom.find(cell);
        file.append(mine == custom.end()
                        ? TileStream(cell, "steppe.BMP", '.', 2, 0)
                        : TileStream(cell, mine->second.file, '.', 2, mine->second.custom,
                                     mine->second.turns, mine->second.preloaded));
    }
    for (int list = 0; list < 9; ++list)
        file.u16(0);
    const std::filesystem::path path = folder / name;
    WriteAll(path, file.data);
    return path;
}

// Writes the map into `folder` and returns its path.
inline std::filesystem::path WriteMapMissingItsCustomTile(const std::filesystem::path& folder) {
    return WriteMapWithCustomTiles(folder, "Lost Tiles.map",
                                   {{0, {kLostTile}}, {1, {kLostTile}}, {2, {kLostTile}}});
}

} // namespace maptest
