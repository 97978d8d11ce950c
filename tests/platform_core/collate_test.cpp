/*
 * Checks a text comparison against a hand-sorted list, then checks a key builder against that
 * comparison. The second test needs the plain byte order of two keys to have the same sign as the
 * direct comparison, so a change to the sorting rules has to reach both functions.
 */
#include "platform/core/collate.h"

#include <gtest/gtest.h>

namespace {

// "12 arrows" before "2 arrows" pins digits as compared one by one, not as numbers, and "co-op",
// "coop", "Copper" shows that a capital does not move a word ahead of lower-case ones.
TEST(CollateNoCase, OrdersAsTheSortedControls) {
    // Each text sorts before the next.
    const char* order[] = {"!note", "12 arrows", "2 arrows", "apple", "co-op",
                           "coop",  "Copper",    "\xC9tui",  "Zebra"};
    // Stops one short of the end, because the body also reads entry i + 1.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        EXPECT_LT(vyx::CollateNoCase(order[i], order[i + 1]), 0) << order[i] << " " << order[i + 1];
        EXPECT_GT(vyx::CollateNoCase(order[i + 1], order[i]), 0) << order[i + 1] << " " << order[i];
    }
    EXPECT_EQ(vyx::CollateNoCase("Rope", "Rope"), 0);
}

// Sorting by keys gives the order CollateNoCase gives, ties included.
TEST(CollateNoCase, KeysCompareAsTheTextsDo) {
    const char* texts[] = {"",
                           "a",
                           "A",
                           "a-",
                           "-a",
                           "ab",
                           "a-b",
                           "A'b",
                           "abc",
                           "Ab",
                           "b",
                           "!note",
                           "12 arrows",
                           "2 arrows",
                           "co-op",
                           "coop",
                           "Co-op",
                           "Copper",
                           "\xC9tui",
                           "Etui",
                           "etui",
                           "\xE9tui",
                           "Zebra",
                           "zebra-",
                           "Bench Spell 10",
                           "Bench Spell 2",
                           "Bench Spell",
                           "Bench-Spell"};
    // Only the sign of a comparison has meaning, so results such as -5 and -1 must both become -1
    // before they can be called equal.
    auto sign = [](int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
    for (const char* a : texts)
        for (const char* b : texts) {
            const std::string ka = vyx::CollationKey(a), kb = vyx::CollationKey(b);
            EXPECT_EQ(sign(ka.compare(kb)), sign(vyx::CollateNoCase(a, b))) << a << " | " << b;
        }
}

} // namespace
