#include "platform/core/collate.h"

#include <gtest/gtest.h>

namespace {

TEST(CollateNoCase, OrdersAsTheSortedControls) {
    // Each text sorts before the next.
    const char* order[] = {"!note", "12 arrows", "2 arrows", "apple", "co-op",
                           "coop",  "Copper",    "\xC9tui",  "Zebra"};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        EXPECT_LT(vyx::CollateNoCase(order[i], order[i + 1]), 0) << order[i] << " " << order[i + 1];
        EXPECT_GT(vyx::CollateNoCase(order[i + 1], order[i]), 0) << order[i + 1] << " " << order[i];
    }
    EXPECT_EQ(vyx::CollateNoCase("Rope", "Rope"), 0);
}

} // namespace
