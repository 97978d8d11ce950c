#pragma once
// PointerIndex: the running index an archive gives each class and object it
// stores, keyed by address. One flat table probed in a line: an archive of
// thousands of small objects asks it once or twice per object, and a node
// per entry would cost more than writing the object.

#include "platform/core/types.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>

class PointerIndex {
public:
    PointerIndex() = default;
    ~PointerIndex();
    PointerIndex(const PointerIndex&) = delete;
    PointerIndex& operator=(const PointerIndex&) = delete;

    // The index stored for `key`, or nullptr.
    const DWORD* Find(const void* key) const {
        if (m_capacity == 0)
            return nullptr;
        for (std::size_t i = SlotOf(key);; i = Next(i)) {
            const Entry& entry = m_entries[i];
            if (entry.round != m_round)
                return nullptr;
            if (entry.key == key)
                return &entry.index;
        }
    }

    // Adds `key`, which must be neither null nor in the table yet.
    void Add(const void* key, DWORD index) {
        MakeRoomForOne();
        Place(key, index);
        ++m_size;
    }

    // One probe for both: the index stored for `key`, or nullptr after
    // adding `key` with `index`.
    const DWORD* FindOrAdd(const void* key, DWORD index) {
        MakeRoomForOne();
        for (std::size_t i = SlotOf(key);; i = Next(i)) {
            Entry& entry = m_entries[i];
            if (entry.round != m_round) {
                entry = {key, index, m_round};
                ++m_size;
                return nullptr;
            }
            if (entry.key == key)
                return &entry.index;
        }
    }

    // Makes room for `count` more keys at once.
    void Reserve(std::size_t count) {
        const std::size_t needed = std::bit_ceil((m_size + count) * 4 / 3 + 1);
        if (needed > m_capacity)
            GrowTo(std::max(needed, kSmallest));
    }

private:
    static constexpr std::size_t kSmallest = 64;

    // A slot is taken when its round is the table's: a table used again
    // starts a new round instead of being cleared.
    struct Entry {
        const void* key = nullptr;
        DWORD index = 0;
        DWORD round = 0;
    };

    std::size_t SlotOf(const void* key) const {
        // Objects made one after another lie close together, and are mostly
        // stored in that order: keep neighbours in neighbouring slots (one
        // cache line serves several), folding the high bits in so that
        // objects a table's span apart do not pile up on one slot.
        const auto x = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(key) >> 4);
        return (x ^ (x >> m_bits)) & (m_capacity - 1);
    }
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (m_capacity - 1); }

    void MakeRoomForOne() {
        if ((m_size + 1) * 4 > m_capacity * 3)
            GrowTo(m_capacity ? m_capacity * 2 : kSmallest);
    }

    void Place(const void* key, DWORD index) {
        std::size_t i = SlotOf(key);
        while (m_entries[i].round == m_round)
            i = Next(i);
        m_entries[i] = {key, index, m_round};
    }

    // `capacity`: a power of two, larger than the table's.
    void GrowTo(std::size_t capacity);

    // Tables are kept per thread, one per size, between indexes, with the
    // last round each was used in.
    struct Kept {
        std::unique_ptr<Entry[]> entries;
        DWORD round = 0;
    };
    static Kept TakeKept(int bits);
    static void Keep(Kept table, int bits);

    std::unique_ptr<Entry[]> m_entries;
    std::size_t m_capacity = 0; // a power of two
    std::size_t m_size = 0;
    int m_bits = 0;
    DWORD m_round = 1;
};
