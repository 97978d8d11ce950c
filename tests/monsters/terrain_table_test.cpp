// The meaning of the climate and terrain flags and the names that stand for
// them.

#include "monsters/terrain_table.h"

#include <gtest/gtest.h>

#include <set>

using namespace monsters;

// Checks the table that ties flag numbers to climates and terrains, in both directions. The first
// test walks the climate-free terrains and then the rows, collecting flags and controls to prove
// that none repeats. The other two look up a name by flag and flags by name.
TEST(TerrainTable, EveryUsedFlagOnceFrom6To129) {
    std::set<int> flags, controls;
    int count = 0;
    for (const ClimateFreeTerrain& terrain : ClimateFreeTerrains()) {
        flags.insert(terrain.flag);
        controls.insert(terrain.control);
        ++count;
    }
    // The cells must carry 9, 10 and so on without a gap, up to 129. That is 121 flags, and the
    // climate-free terrains supply the remaining three, 6 to 8.
    int previous = 8;
    for (const TerrainRow& row : TerrainRows()) {
        for (const TerrainCell& cell : row.cells) {
            // A zero flag marks a climate in which the terrain does not exist.
            if (!cell.flag)
                continue;
            EXPECT_EQ(cell.flag, previous + 1) << row.name; // flag order
            previous = cell.flag;
            flags.insert(cell.flag);
            controls.insert(cell.control);
            ++count;
        }
    }
    EXPECT_EQ(count, 124);
    // A repeated number would make its set smaller than the count.
    EXPECT_EQ(flags.size(), 124u);
    EXPECT_EQ(controls.size(), 124u);
    EXPECT_EQ(*flags.begin(), 6);
    EXPECT_EQ(*flags.rbegin(), 129);
}

TEST(TerrainTable, NamesOfFlags) {
    EXPECT_EQ(TerrainFlagName(129), "Sub-Arctic Tundra");
    EXPECT_EQ(TerrainFlagName(88), "Sub-Arctic Plain / Scrub");
    EXPECT_EQ(TerrainFlagName(6), "Aerial");
    EXPECT_EQ(TerrainFlagName(0), "");
    EXPECT_EQ(TerrainFlagName(140), "");
}

TEST(TerrainTable, FlagsANameStandsFor) {
    struct Case {
        const char* name;
        std::size_t count;
        int first;
    };
    // A name may mean one cell, a terrain in all its climates, a climate or a wider group, and
    // letter case does not matter.
    const Case cases[] = {
        {"Temperate Forest", 1, 33},
        {"temperate forest", 1, 33},
        {"Forest", 5, 31},
        {"Steppe", 3, 114},
        {"Tundra", 2, 128},
        {"Arctic", 18, 12},
        {"Temperate", 26, 9},
        {"Deep Ocean", 1, 7},
        {"land", 76, 9},
        {"water", 42, 7},
        {"cold", 42, 12},
        {"warm", 53, 10},
    };
    for (const Case& c : cases) {
        auto flags = TerrainFlagsNamed(c.name);
        ASSERT_TRUE(flags) << c.name;
        EXPECT_EQ(flags->size(), c.count) << c.name;
        EXPECT_EQ(flags->front(), c.first) << c.name;
    }
    EXPECT_FALSE(TerrainFlagsNamed("Moon"));
    // Both words are known, but no cell joins them, so there is no result rather than an empty
    // list.
    EXPECT_FALSE(TerrainFlagsNamed("Arctic Jungle"));
}
