#pragma once
// The C library gives memory freed at the top of the heap back to the system
// once more than its trim threshold lies free there; a benchmark that frees
// in each iteration what it made would then fault the same pages in again in
// the next, and time the kernel instead of its code. While a KeptHeap lives,
// what is freed stays with the process: a reserve is taken from the heap and
// freed again below its last block, which stays taken until the object ends,
// so that freed memory never lies at the heap's top.
//
// The allocator's settings are left as they are: setting any of them
// (mallopt) also ends, for the rest of the process, the allocator's raising
// of the size from which a block gets pages of its own, and every later
// benchmark would then take fresh pages from the system for each large
// block it frees and takes again (each page picture a paint converts).

#include <cstddef>
#include <cstdlib>
#include <vector>

namespace bench {

class KeptHeap {
public:
    KeptHeap() {
        std::vector<void*> reserve(kBlocks);
        for (void*& block : reserve)
            block = std::malloc(kBlockSize);
        m_top = reserve.back();
        reserve.pop_back();
        for (void* block : reserve)
            std::free(block);
    }
    ~KeptHeap() { std::free(m_top); }
    KeptHeap(const KeptHeap&) = delete;
    KeptHeap& operator=(const KeptHeap&) = delete;

    // How much freed memory the reserve holds at most.
    static constexpr std::size_t kReserve = 16u << 20;

private:
    // Blocks below the smallest size the allocator maps on their own, so
    // that all of them come from the heap.
    static constexpr std::size_t kBlockSize = 32u << 10;
    static constexpr std::size_t kBlocks = kReserve / kBlockSize;
    void* m_top = nullptr;
};

} // namespace bench
