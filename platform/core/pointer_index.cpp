#include "platform/core/pointer_index.h"

#include <array>
#include <limits>
#include <utility>

namespace {
// Memory given back for the next index on this thread: tables of tens of
// thousands of entries are fresh memory from the system each time
// otherwise, and faulting their pages in costs more than the whole encoding
// of the archive that asked for them. A table taken again is not cleared
// either (a new round leaves every slot free), since writing the whole
// table costs as much as the stores that follow.
constexpr int kLargestKeptBits = 16;

template <class Kept> Kept* KeptSlot(int bits) {
    thread_local std::array<Kept, kLargestKeptBits + 1> kept;
    return bits <= kLargestKeptBits ? &kept[static_cast<std::size_t>(bits)] : nullptr;
}

// The most entries of a list kept, as of a table: one index of many keys
// is no reason to hold its memory for as long as the thread lives.
constexpr std::size_t kMostKeptEntries = std::size_t{1} << kLargestKeptBits;

// Vectors are kept with their capacity; the one kept is the larger, within
// kMostKeptEntries.
template <class T> std::vector<T>& KeptVector() {
    thread_local std::vector<T> kept;
    return kept;
}
template <class T> void TakeKeptVector(std::vector<T>& into) {
    into = std::exchange(KeptVector<T>(), {});
}
template <class T> void KeepVector(std::vector<T>& from) {
    std::vector<T>& kept = KeptVector<T>();
    if (from.capacity() > kept.capacity() && from.capacity() <= kMostKeptEntries)
        kept = std::move(from);
}
template <class T> std::size_t KeptVectorBytes() {
    return KeptVector<T>().capacity() * sizeof(T);
}
} // namespace

PointerTable::Kept PointerTable::TakeKept(int bits) {
    auto* slot = KeptSlot<Kept>(bits);
    return slot ? std::move(*slot) : Kept{};
}

void PointerTable::Keep(Kept table, int bits) {
    auto* slot = KeptSlot<Kept>(bits);
    if (table.entries && slot && !slot->entries)
        *slot = std::move(table);
}

std::size_t PointerTable::KeptBytes() {
    std::size_t bytes = 0;
    for (int bits = 0; bits <= kLargestKeptBits; ++bits)
        if (KeptSlot<Kept>(bits)->entries)
            bytes += (std::size_t{1} << bits) * sizeof(Entry);
    return bytes;
}

PointerTable::~PointerTable() {
    Keep({std::move(m_entries), m_round}, m_bits);
}

void PointerTable::GrowTo(std::size_t capacity) {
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

std::size_t AddressBits::KeptBytes() {
    return KeptVectorBytes<Slot>() + KeptVectorBytes<std::uint64_t>();
}

AddressBits::~AddressBits() {
    KeepVector(m_slots);
    KeepVector(m_words);
}

std::uint64_t* AddressBits::WordsOf(std::uintptr_t block, bool make, std::size_t keys) {
    if (m_slots.empty()) {
        if (!make)
            return nullptr;
        TakeKeptVector(m_slots);
        TakeKeptVector(m_words);
        m_words.clear();
        m_slots.assign(2 * kMostBlocks, Slot{});
        m_words.reserve(kMostBlocks * kWordsPerBlock);
    }
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = static_cast<std::size_t>(block) & mask;
    for (; m_slots[i].block != kNoBlock; i = (i + 1) & mask) {
        if (m_slots[i].block == block) {
            m_lastBlock = block;
            m_lastWords = m_words.data() + m_slots[i].first;
            return m_lastWords;
        }
    }
    const std::size_t blocks = m_words.size() / kWordsPerBlock;
    if (!make || blocks == kMostBlocks || (blocks >= kFreeBlocks && blocks * kKeysPerBlock > keys))
        return nullptr;
    m_slots[i] = {block, m_words.size()};
    // Within the reserved capacity: the blocks before stay where they are.
    m_words.resize(m_words.size() + kWordsPerBlock);
    m_lastBlock = block;
    m_lastWords = m_words.data() + m_slots[i].first;
    return m_lastWords;
}

PointerIndex::~PointerIndex() {
    KeepVector(m_added);
}

std::size_t PointerIndex::KeptBytes() {
    return PointerTable::KeptBytes() + AddressBits::KeptBytes() + KeptVectorBytes<Added>();
}

void PointerIndex::Reserve(std::size_t count) {
    if (m_byBits) {
        m_expected = std::max(m_expected, m_addedCount) + count;
        MakeRoomToAdd(m_expected);
    } else {
        m_table.Reserve(count);
    }
}

void PointerIndex::MakeRoomToAdd(std::size_t count) {
    if (m_added.empty())
        TakeKeptVector(m_added);
    if (m_added.size() < count)
        m_added.resize(count);
}

const DWORD* PointerIndex::FindOrAddElsewhere(const void* key, DWORD index) {
    if (m_byBits) {
        switch (m_bits.Mark(key, std::max(m_expected, m_addedCount))) {
        case AddressBits::Answer::absent:
            if (m_addedCount == m_added.size())
                MakeRoomToAdd(std::max<std::size_t>(64, 2 * m_addedCount));
            m_added[m_addedCount++] = {key, index};
            return nullptr;
        case AddressBits::Answer::present:
        case AddressBits::Answer::unsure:
            MoveToTable();
            break;
        }
    }
    return m_table.FindOrAdd(key, index);
}

void PointerIndex::MoveToTable() {
    m_byBits = false;
    m_table.Reserve(std::max(m_expected, m_addedCount));
    for (std::size_t i = 0; i < m_addedCount; ++i)
        m_table.FindOrAdd(m_added[i].key, m_added[i].index);
    m_addedCount = 0;
}
