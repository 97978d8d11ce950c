#include "platform/core/pointer_index.h"

#include <array>
#include <limits>

namespace {
// Tables given back, one per size, for the next index on this thread: a
// table of tens of thousands of entries is fresh memory from the system
// each time otherwise, and faulting its pages in costs more than the whole
// encoding of the archive that asked for it. A table taken again is not
// cleared either (a new round leaves every slot free), since writing the
// whole table costs as much as the stores that follow.
constexpr int kLargestKeptBits = 16;

template <class Kept> Kept* KeptSlot(int bits) {
    thread_local std::array<Kept, kLargestKeptBits + 1> kept;
    return bits <= kLargestKeptBits ? &kept[static_cast<std::size_t>(bits)] : nullptr;
}
} // namespace

PointerIndex::Kept PointerIndex::TakeKept(int bits) {
    auto* slot = KeptSlot<Kept>(bits);
    return slot ? std::move(*slot) : Kept{};
}

void PointerIndex::Keep(Kept table, int bits) {
    auto* slot = KeptSlot<Kept>(bits);
    if (table.entries && slot && !slot->entries)
        *slot = std::move(table);
}

PointerIndex::~PointerIndex() {
    Keep({std::move(m_entries), m_round}, m_bits);
}

void PointerIndex::GrowTo(std::size_t capacity) {
    std::unique_ptr<Entry[]> old = std::move(m_entries);
    const std::size_t oldCapacity = m_capacity;
    const int oldBits = m_bits;
    const DWORD oldRound = m_round;
    m_capacity = capacity;
    m_bits = std::countr_zero(m_capacity);
    Kept kept = TakeKept(m_bits);
    if (kept.entries && kept.round < std::numeric_limits<DWORD>::max()) {
        m_entries = std::move(kept.entries);
        m_round = kept.round + 1;
    } else {
        // A fresh table (all rounds 0), or one whose rounds ran out.
        m_entries = std::make_unique<Entry[]>(m_capacity);
        m_round = 1;
    }
    for (std::size_t i = 0; i < oldCapacity; ++i)
        if (old[i].round == oldRound)
            Place(old[i].key, old[i].index);
    Keep({std::move(old), oldRound}, oldBits);
}
