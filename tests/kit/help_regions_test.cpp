/*
 * Checks the table of rectangles that maps a point to an id: storage up to a capacity, then lookup
 * by first match and by all matches.
 */
#include "kit/help_regions.h"

#include <gtest/gtest.h>

TEST(HelpRegions, PixelModeKeepsRectanglesAndEachOwnerNamesItsCapacity) {
    CHelpRegions regions = CHelpRegions::InPixels(3);
    regions.Add(297, 0, 508, 121, 547);
    regions.Add(581, 100, 500, 355, 546);
    regions.Add(1, 400, 508, 500, 546);
    regions.Add(1015, 580, 508, 675, 546); // beyond the capacity
    EXPECT_EQ(regions.GetCount(), 3);
    EXPECT_EQ(regions.GetRect(0), CRect(0, 508, 121, 547)) << "odd pixels stay as given";

    // First match, and every match in the order added.
    EXPECT_EQ(regions.HitTest(CPoint(110, 520)), 297);
    // Point (110, 520) lies in 0..121 by 508..547 and in 100..355 by 500..546, so indices 0 and 1
    // both answer.
    EXPECT_EQ(regions.HitTestAll(CPoint(110, 520)), (std::vector<int>{0, 1}));
    EXPECT_TRUE(regions.HitTestAll(CPoint(700, 520)).empty());
    EXPECT_EQ(regions.HitTest(CPoint(700, 520)), 0);

    CHelpRegions many(MAKELONG(8, 16), 90);
    for (int i = 0; i < 100; ++i)
        many.Add(i + 1, 0, 0, 10, 10);
    EXPECT_EQ(many.GetCount(), 90);
    EXPECT_EQ(many.GetRect(0), CRect(0, 0, 10, 10));
}
