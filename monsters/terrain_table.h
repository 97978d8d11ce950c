#pragma once
// What each index of the 150 climate and terrain flags means, with the
// chooser's check box for it: three climate-free terrains (6 to 8), then
// terrain by terrain each climate the terrain has (9 to 129). The monster
// record, the chooser, the encounter tables and the sample data all follow
// this one table.

#include "platform/core/cstring.h"

#include <optional>
#include <span>
#include <vector>

namespace monsters {

inline constexpr int kClimateCount = 5;
inline constexpr const char* kClimateNames[kClimateCount] = {"Arctic", "Sub-Arctic", "Temperate",
                                                             "Sub-Tropical", "Tropical"};

enum class TerrainGroup { none, land, water };

struct TerrainCell {
    int flag = 0;    // 0: the terrain has no flag in this climate
    int control = 0; // the chooser's check box
};

struct TerrainRow {
    const char* name;
    int y;     // the row's check boxes, in the chooser's client pixels
    int block; // 0 left, 1 right
    TerrainGroup group;
    TerrainCell cells[kClimateCount];
};

struct ClimateFreeTerrain {
    const char* name;
    int flag;
    int control;
    int y;
    TerrainGroup group;
};

std::span<const TerrainRow> TerrainRows();
std::span<const ClimateFreeTerrain> ClimateFreeTerrains();
// The x of each climate's column in the left and right block.
inline constexpr int kTerrainColumnX[2][kClimateCount] = {{152, 197, 241, 286, 331},
                                                          {496, 541, 586, 631, 676}};
inline constexpr int kClimateFreeX = 488;

// The name of a flag index: "Sub-Arctic Plain / Scrub", "Aerial"; empty for
// an index without meaning.
CString TerrainFlagName(int flag);

// The flags a name stands for, without regard to case: "Temperate Forest"
// one flag, a terrain alone all its climates, a climate alone all its
// terrains, and the groups "land", "water", "cold" (Arctic and Sub-Arctic)
// and "warm" (Sub-Tropical and Tropical). Nothing for an unknown name.
std::optional<std::vector<int>> TerrainFlagsNamed(const CString& name);

} // namespace monsters
