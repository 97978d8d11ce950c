/*
 * Holds the fixed terrain tables and searches them both ways, from a flag to its name and from a
 * name to its flags. Every search is a linear scan over the same constant rows, so a terrain
 * changed there changes both directions together. A cell with flag 0 marks a climate the terrain
 * lacks, and the searches pass over it. The order of rows and columns is also the order of the
 * flags returned.
 */
#include "monsters/terrain_table.h"

namespace monsters {

namespace {

using G = TerrainGroup;
// Fills the column of a climate the terrain lacks, so that the cells after it stay under their own
// climate.
constexpr TerrainCell no{};

// The five cells of a row follow kClimateNames. The flags run on without a gap from 9 to 129 in
// reading order, but the check box ids do not: Desert goes from 2294 to 2444. An id therefore
// can't be worked out from its flag.
const TerrainRow kRows[] = {
    {"Bush", 140, 0, G::land, {no, no, {9, 2278}, {10, 2279}, {11, 2280}}},
    {"Cave", 166, 0, G::land, {{12, 2281}, {13, 2282}, {14, 2283}, {15, 2284}, {16, 2285}}},
    {"Coastal", 189, 0, G::land, {{17, 2286}, {18, 2287}, {19, 2288}, {20, 2289}, {21, 2290}}},
    {"Desert", 213, 0, G::land, {{22, 2291}, {23, 2292}, {24, 2293}, {25, 2294}, {26, 2444}}},
    {"Farmland", 236, 0, G::land, {no, {27, 2295}, {28, 2298}, {29, 2299}, {30, 2445}}},
    {"Forest", 260, 0, G::land, {{31, 2296}, {32, 2302}, {33, 2303}, {34, 2304}, {35, 2305}}},
    {"Glacier", 288, 0, G::land, {{36, 2306}, {37, 2307}, no, no, no}},
    {"Grasslands", 310, 0, G::land, {no, {38, 2312}, {39, 2313}, {40, 2314}, {41, 2447}}},
    {"Jungle", 335, 0, G::land, {no, no, no, {42, 2319}, {43, 2320}}},
    {"Fresh Water Lake",
     358,
     0,
     G::water,
     {{44, 2297}, {45, 2322}, {46, 2323}, {47, 2324}, {48, 2325}}},
    {"Salt Water Lake",
     382,
     0,
     G::water,
     {{49, 2300}, {50, 2327}, {51, 2328}, {52, 2329}, {53, 2330}}},
    {"High Mountains",
     408,
     0,
     G::land,
     {{54, 2331}, {55, 2332}, {56, 2333}, {57, 2334}, {58, 2335}}},
    {"Low Mountains",
     432,
     0,
     G::land,
     {{59, 2336}, {60, 2337}, {61, 2338}, {62, 2339}, {63, 2340}}},
    {"High Mountain Forest",
     455,
     0,
     G::land,
     {{64, 2301}, {65, 2342}, {66, 2343}, {67, 2344}, {68, 2345}}},
    {"Low Mountain Forest",
     479,
     0,
     G::land,
     {{69, 2308}, {70, 2347}, {71, 2348}, {72, 2349}, {73, 2350}}},
    {"High Mountain Lake",
     140,
     1,
     G::water,
     {{74, 2311}, {75, 2352}, {76, 2353}, {77, 2354}, {78, 2355}}},
    {"Low Mountain Lake",
     166,
     1,
     G::water,
     {{79, 2315}, {80, 2357}, {81, 2358}, {82, 2359}, {83, 2360}}},
    {"Parkland", 189, 1, G::land, {no, {84, 2372}, {85, 2373}, {86, 2374}, {87, 2375}}},
    {"Plain / Scrub", 213, 1, G::land, {no, {88, 2377}, {89, 2378}, {90, 2379}, {91, 2380}}},
    {"Rain Forest", 236, 1, G::land, {no, no, {92, 2388}, {93, 2389}, {94, 2390}}},
    {"Fresh Water River",
     260,
     1,
     G::water,
     {{95, 2376}, {96, 2392}, {97, 2393}, {98, 2394}, {99, 2395}}},
    {"Salt Water River",
     288,
     1,
     G::water,
     {{100, 2310}, {101, 2397}, {102, 2398}, {103, 2399}, {104, 2400}}},
    {"Rough / Hill",
     310,
     1,
     G::land,
     {{105, 2401}, {106, 2402}, {107, 2403}, {108, 2404}, {109, 2448}}},
    {"Salt Marsh", 335, 1, G::water, {no, {110, 2408}, {111, 2409}, {112, 2410}, {113, 2451}}},
    {"Steppe", 358, 1, G::land, {no, {114, 2413}, {115, 2414}, {116, 2411}, no}},
    {"Subterranean",
     382,
     1,
     G::none,
     {{117, 2416}, {118, 2417}, {119, 2418}, {120, 2419}, {121, 2420}}},
    {"Salt Water Swamp", 408, 1, G::water, {no, no, {122, 2423}, {123, 2424}, {124, 2425}}},
    {"Fresh Water Swamp", 432, 1, G::water, {no, no, {125, 2428}, {126, 2429}, {127, 2430}}},
    {"Tundra", 455, 1, G::land, {{128, 2431}, {129, 2432}, no, no, no}},
};

// Aerial belongs to no group, so neither "land" nor "water" brings in flag 6, while "water" brings
// in both oceans.
const ClimateFreeTerrain kClimateFree[] = {
    {"Aerial", 6, 2230, 14, G::none},
    {"Deep Ocean", 7, 2231, 34, G::water},
    {"Shallow Ocean", 8, 2232, 54, G::water},
};

// Only the first text is trimmed, and as a copy, so the caller's string stays as it was. Blanks
// inside a name still count.
bool Same(const CString& a, const char* b) {
    CString left = a;
    left.Trim();
    return left.CompareNoCase(b) == 0;
}

} // namespace

std::span<const TerrainRow> TerrainRows() {
    return kRows;
}

std::span<const ClimateFreeTerrain> ClimateFreeTerrains() {
    return kClimateFree;
}

CString TerrainFlagName(int flag) {
    for (const ClimateFreeTerrain& terrain : kClimateFree) {
        if (terrain.flag == flag)
            return terrain.name;
    }
    for (const TerrainRow& row : kRows) {
        for (int climate = 0; climate < kClimateCount; ++climate) {
            // Empty cells hold flag 0, so without the test for 0 the index 0 would be named
            // "Arctic Bush". Flag 88 stands in the second cell of its row and gives "Sub-Arctic
            // Plain / Scrub".
            if (row.cells[climate].flag == flag && flag != 0)
                return CString(kClimateNames[climate]) + " " + row.name;
        }
    }
    return CString();
}

// Tries the group words first, then the climate-free terrains, the climates alone, and last each
// row's terrain alone and with a climate. The first match decides.
std::optional<std::vector<int>> TerrainFlagsNamed(const CString& name) {
    std::vector<int> flags;
    // Both ends are included. The flags come row by row, not climate by climate: "cold" begins 12,
    // 13 (Cave), then 17, 18 (Coastal).
    auto addColumns = [&](int first, int last) {
        for (const TerrainRow& row : kRows) {
            for (int climate = first; climate <= last; ++climate) {
                if (row.cells[climate].flag)
                    flags.push_back(row.cells[climate].flag);
            }
        }
    };
    // Climate-free terrains come before the rows, so "water" begins 7, 8 and goes on with 44, the
    // first lake flag.
    auto addGroup = [&](TerrainGroup group) {
        for (const ClimateFreeTerrain& terrain : kClimateFree) {
            if (terrain.group == group)
                flags.push_back(terrain.flag);
        }
        for (const TerrainRow& row : kRows) {
            for (const TerrainCell& cell : row.cells) {
                if (row.group == group && cell.flag)
                    flags.push_back(cell.flag);
            }
        }
    };
    if (Same(name, "land"))
        addGroup(G::land);
    else if (Same(name, "water"))
        addGroup(G::water);
    else if (Same(name, "cold"))
        addColumns(0, 1);
    else if (Same(name, "warm"))
        addColumns(3, 4);
    // Flags are present here only if one of the four group words matched; otherwise the list is
    // still empty for the searches below.
    if (!flags.empty())
        return flags;

    for (const ClimateFreeTerrain& terrain : kClimateFree) {
        if (Same(name, terrain.name))
            return std::vector<int>{terrain.flag};
    }
    for (int climate = 0; climate < kClimateCount; ++climate) {
        if (Same(name, kClimateNames[climate])) {
            addColumns(climate, climate);
            return flags;
        }
    }
    for (const TerrainRow& row : kRows) {
        // A terrain alone gives just the climates it has: "Glacier" returns 36 and 37.
        if (Same(name, row.name)) {
            for (const TerrainCell& cell : row.cells) {
                if (cell.flag)
                    flags.push_back(cell.flag);
            }
            return flags;
        }
        for (int climate = 0; climate < kClimateCount; ++climate) {
            // The flag test comes first, so a pair the table lacks is not matched: "Temperate
            // Forest" gives 33, but "Tropical Glacier" ends at nullopt rather than returning flag
            // 0.
            if (row.cells[climate].flag &&
                Same(name, (CString(kClimateNames[climate]) + " " + row.name).c_str()))
                return std::vector<int>{row.cells[climate].flag};
        }
    }
    return std::nullopt;
}

} // namespace monsters
