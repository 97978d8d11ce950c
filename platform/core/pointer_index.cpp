#include "platform/core/pointer_index.h"

#include <array>

namespace {
// Tables given back, one per size, for the next index on this thread: a
// table of tens of thousands of entries is fresh memory from the system
// each time otherwise, and faulting its pages in costs more than the whole
// encoding of the archive that asked for it.
constexpr int kLargestKeptBits = 16;

template <class Entry> std::unique_ptr<Entry[]>* KeptSlot(int bits) {
    thread_local std::array<std::unique_ptr<Entry[]>, kLargestKeptBits + 1> kept;
    return bits <= kLargestKeptBits ? &kept[static_cast<std::size_t>(bits)] : nullptr;
}
} // namespace

std::unique_ptr<PointerIndex::Entry[]> PointerIndex::TakeKept(int bits) {
    auto* slot = KeptSlot<Entry>(bits);
    return slot ? std::move(*slot) : nullptr;
}

void PointerIndex::Keep(std::unique_ptr<Entry[]> table, int bits) {
    auto* slot = KeptSlot<Entry>(bits);
    if (table && slot && !*slot)
        *slot = std::move(table);
}

PointerIndex::~PointerIndex() {
    Keep(std::move(m_entries), m_bits);
}

void PointerIndex::GrowTo(std::size_t capacity) {
    std::unique_ptr<Entry[]> old = std::move(m_entries);
    const std::size_t oldCapacity = m_capacity;
    const int oldBits = m_bits;
    m_capacity = capacity;
    m_bits = std::countr_zero(m_capacity);
    m_entries = TakeKept(m_bits);
    if (m_entries)
        std::fill_n(m_entries.get(), m_capacity, Entry{});
    else
        m_entries = std::make_unique<Entry[]>(m_capacity);
    for (std::size_t i = 0; i < oldCapacity; ++i)
        if (old[i].key)
            Place(old[i].key, old[i].index);
    Keep(std::move(old), oldBits);
}
