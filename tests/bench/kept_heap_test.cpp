// The heap a benchmark keeps while it runs: what is freed meanwhile stays
// with the process, and once it ends the allocator behaves as it did before.

#include "bench/kept_heap.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <vector>

namespace {

TEST(KeptHeap, WhatIsFreedWhileItLivesStaysWithTheProcess) {
    const bench::KeptHeap kept;
    std::vector<void*> blocks;
    for (std::size_t taken = 0; taken < bench::KeptHeap::kReserve / 2; taken += 1000)
        blocks.push_back(std::malloc(1000));
    const std::size_t heapInUse = mallinfo2().arena;
    for (void* block : blocks)
        std::free(block);
    EXPECT_EQ(mallinfo2().arena, heapInUse);
}

TEST(KeptHeap, ALargeBlockFreedAfterwardsIsTakenAgainFromTheHeap) {
    { const bench::KeptHeap kept; }
    // A picture's worth: the first one gets pages of its own, and the
    // allocator, seeing it freed, takes the next of its size from the heap.
    constexpr std::size_t kLarge = 8u << 20;
    static void* volatile block;
    block = std::malloc(kLarge);
    std::free(block);
    const std::size_t mappedBefore = mallinfo2().hblks;
    block = std::malloc(kLarge);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore);
    std::free(block);
}

} // namespace
