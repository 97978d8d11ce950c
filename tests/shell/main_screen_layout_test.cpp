#include "kit/help_regions.h"
#include "shell/main_screen_layout.h"

#include <gtest/gtest.h>

namespace {

constexpr DWORD kBaseUnits = MAKELONG(8, 16);

CHelpRegions MainScreenRegions(DWORD baseUnits = kBaseUnits) {
    CHelpRegions regions(baseUnits);
    for (const auto& region : mainscreen::kHelpRegions)
        regions.Add(region.topic, region.left, region.top, region.right, region.bottom);
    return regions;
}

TEST(HelpRegions, UsualBaseUnitsKeepTheEvenPartOfEachCoordinate) {
    CHelpRegions regions(kBaseUnits);
    regions.Add(7, 61, 141, 291, 171);
    EXPECT_EQ(regions.GetRect(0), CRect(60, 140, 290, 170));
    // Other base units round through dialog units, truncating at each step.
    CHelpRegions wide(MAKELONG(6, 13));
    wide.Add(7, 61, 141, 291, 171);
    EXPECT_EQ(wide.GetRect(0), CRect(60, 139, 289, 169));
}

TEST(HelpRegions, HitTestIsInclusiveAtLeftAndTopOnly) {
    const CHelpRegions regions = MainScreenRegions();
    ASSERT_EQ(regions.GetCount(), 25);
    struct Case {
        CPoint point;
        int topic;
    };
    const Case cases[] = {
        {{60, 174}, 1330},  // left-top corner of "Generate New Character"
        {{289, 209}, 1330}, // last pixel inside
        {{290, 190}, 0},    // right edge is outside
        {{100, 210}, 0},    // bottom edge, between two regions
        {{72, 185}, 1330},  // on the gem itself
        {{600, 460}, 1697}, {{10, 10}, 0}, {{320, 420}, 1337}, // the key-topics column's last gem
    };
    for (const Case& c : cases)
        EXPECT_EQ(regions.HitTest(c.point), c.topic) << c.point.x << "," << c.point.y;
}

TEST(HelpRegions, OverlappingNarratorRegionsBothGiveTheirTopicOnce) {
    const CHelpRegions regions = MainScreenRegions();
    EXPECT_EQ(regions.HitTest({150, 510}), 297); // inside both 297 regions
    EXPECT_EQ(regions.HitTest({90, 520}), 297);  // only the second
    EXPECT_EQ(regions.HitTest({150, 492}), 297); // only the first
    // The exit region comes before the instructions region in the test order.
    EXPECT_EQ(regions.HitTest({330, 490}), 3219);
}

TEST(HelpRegions, RegionsBeyondTheMaximumAreIgnored) {
    CHelpRegions regions = MainScreenRegions();
    regions.Add(9999, 0, 0, 800, 600);
    EXPECT_EQ(regions.GetCount(), CHelpRegions::kMaxRegions);
    EXPECT_EQ(regions.HitTest({5, 5}), 0);
}

TEST(MainScreenKeys, AltLettersRunTheirCommands) {
    EXPECT_EQ(mainscreen::AltKeyCommand('G'), IDC_GENERATE_NEW_CHARACTER);
    EXPECT_EQ(mainscreen::AltKeyCommand('B'), IDC_TABLE_ROLLS);
    EXPECT_EQ(mainscreen::AltKeyCommand('Y'), IDC_PLAYER_BOOK);
    // Treasure bundles, the narrator and exit have no key.
    EXPECT_EQ(mainscreen::AltKeyCommand('A'), 0u);
    EXPECT_EQ(mainscreen::AltKeyCommand('W'), 0u);
    EXPECT_EQ(mainscreen::AltKeyCommand('g'), 0u);
}

TEST(MainScreenKeys, OnlyTheMovieAndNarrationRunWhileBusy) {
    for (const auto& key : mainscreen::kAltKeys)
        EXPECT_EQ(mainscreen::RunsWhileBusy(key.command), key.command == IDC_VIEW_MOVIE);
    EXPECT_TRUE(mainscreen::RunsWhileBusy(IDC_WIZARD_BUTTON));
    EXPECT_TRUE(mainscreen::RunsWhileBusy(IDC_INTRO_WIZARD));
}

} // namespace
