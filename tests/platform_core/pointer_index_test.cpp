#include "platform/core/pointer_index.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

// Keys are only compared, never read, so made-up addresses stand for
// objects lying close together, in a row, backwards, each in its own part
// of memory, or at odd places. Half the keys go in, one comes again (its
// index is needed, as for a back-reference), the other half goes in; every
// key then gives back its own index and no other address gives any. Each
// index after the first works in memory the one before gave back.
TEST(PointerIndexTest, GivesBackEveryKeysIndexHoweverTheKeysLie) {
    struct Layout {
        const char* name;
        std::uintptr_t first;
        std::intptr_t step;
        int count;
    };
    for (const Layout& layout : {
             Layout{"neighbours", 0x10000000, 8, 6000},
             Layout{"in a row", 0x10000000, 112, 20000},
             Layout{"backwards", 0x20000000, -48, 6000},
             Layout{"far apart", 0x10000000, 1 << 20, 3000},
             Layout{"unaligned", 0x10000001, 24, 1000},
         }) {
        SCOPED_TRACE(layout.name);
        auto key = [&](int i) {
            return reinterpret_cast<const void*>(layout.first +
                                                 static_cast<std::uintptr_t>(i * layout.step));
        };
        auto index = [](int i) { return static_cast<DWORD>(i + 1); };
        PointerIndex pointers;
        pointers.Reserve(static_cast<std::size_t>(layout.count));
        const int half = layout.count / 2;
        for (int i = 0; i < half; ++i)
            ASSERT_EQ(pointers.FindOrAdd(key(i), index(i)), nullptr) << i;
        EXPECT_EQ(pointers.Find(key(-1)), nullptr);
        const DWORD* again = pointers.Find(key(half / 2));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(*again, index(half / 2));
        again = pointers.FindOrAdd(key(half / 3), 999999);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(*again, index(half / 3));
        for (int i = half; i < layout.count; ++i)
            ASSERT_EQ(pointers.FindOrAdd(key(i), index(i)), nullptr) << i;
        for (int i = 0; i < layout.count; ++i) {
            const DWORD* found = pointers.Find(key(i));
            ASSERT_NE(found, nullptr) << i;
            EXPECT_EQ(*found, index(i));
        }
        EXPECT_EQ(pointers.Find(key(-1)), nullptr);
        EXPECT_EQ(pointers.Find(key(layout.count)), nullptr);
    }
}

// The memory an index gives back for the next one on its thread stays
// within bounds: one archive of many objects is no reason to hold its
// memory for as long as the thread lives.
TEST(PointerIndexTest, KeepsBoundedMemoryAfterAnIndexOfManyKeys) {
    {
        PointerIndex pointers;
        for (std::uintptr_t i = 0; i < 400000; ++i)
            ASSERT_EQ(pointers.FindOrAdd(reinterpret_cast<const void*>(0x10000000 + 8 * i),
                                         static_cast<DWORD>(i + 1)),
                      nullptr);
    }
    EXPECT_LE(PointerIndex::KeptBytes(), std::size_t{4} << 20);
}

} // namespace
