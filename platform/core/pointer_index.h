#pragma once
// PointerIndex: the running index an archive gives each class and object it
// stores, keyed by address. An archive of thousands of small objects asks
// it once or twice per object, so both forms it takes are flat memory:
//
// - AddressBits, while every key is new: one bit per 8 bytes of address in
//   blocks of 64 KiB of address space. Objects made one after another lie in
//   a few blocks, so a key costs a bit in a kilobyte that is already in the
//   cache, where any table of its own would cost a cache miss.
// - PointerTable, once a key comes again (a back-reference needs its index)
//   or the keys are too scattered for the bits: an open-addressing table
//   probed in a line, filled from the keys added so far.

#include "platform/core/types.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

// Keys and their indexes in a table probed in a line.
class PointerTable {
public:
    PointerTable() = default;
    ~PointerTable();
    PointerTable(const PointerTable&) = delete;
    PointerTable& operator=(const PointerTable&) = delete;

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

    // The bytes of the tables kept on this thread.
    static std::size_t KeptBytes();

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

// A set of addresses as bits, for as long as they gather in few blocks.
class AddressBits {
public:
    enum class Answer { absent, present, unsure };

    AddressBits() = default;
    ~AddressBits();
    AddressBits(const AddressBits&) = delete;
    AddressBits& operator=(const AddressBits&) = delete;

    // The bytes kept on this thread for the next set.
    static std::size_t KeptBytes();

    // Whether `key` is in the set; unsure when it cannot be told by bits.
    Answer Test(const void* key) {
        const auto address = reinterpret_cast<std::uintptr_t>(key);
        if (address % kGrain != 0)
            return Answer::unsure;
        const std::uint64_t* words = WordsOf(address >> kBlockShift, false);
        if (!words)
            return Answer::absent;
        const std::size_t bit = BitOf(address);
        return (words[bit / 64] >> (bit % 64)) & 1 ? Answer::present : Answer::absent;
    }

    // Puts `key` in the set when it is not there and lies in the block of
    // the key marked or tested last; false when it did not.
    bool MarkInLastBlock(const void* key) {
        const auto address = reinterpret_cast<std::uintptr_t>(key);
        if (address % kGrain != 0 || address >> kBlockShift != m_lastBlock)
            return false;
        return SetBit(m_lastWords, address);
    }

    // Puts `key` in the set: absent when it was not there before, present
    // when it was; unsure (and nothing done) when its block would make the
    // bits too many for the keys they are to hold (`keys`: as many as were
    // announced, or are held if more).
    Answer Mark(const void* key, std::size_t keys) {
        const auto address = reinterpret_cast<std::uintptr_t>(key);
        if (address % kGrain != 0)
            return Answer::unsure;
        const std::uintptr_t block = address >> kBlockShift;
        std::uint64_t* words = block == m_lastBlock ? m_lastWords : WordsOf(block, true, keys);
        if (!words)
            return Answer::unsure;
        return SetBit(words, address) ? Answer::absent : Answer::present;
    }

private:
    // Classes and objects are aligned to 8 bytes at least, so one bit per
    // 8 bytes tells every key apart.
    static constexpr std::uintptr_t kGrain = 8;
    static constexpr int kBlockShift = 16;
    static constexpr std::size_t kWordsPerBlock = (std::size_t{1} << kBlockShift) / kGrain / 64;
    static constexpr std::size_t kMostBlocks = 256;
    // A block (a kilobyte of bits) is worth it for this many keys at least,
    // once a few blocks are there. The first objects of a list are often
    // scattered in memory freed before, so this counts the keys announced.
    static constexpr std::size_t kKeysPerBlock = 16;
    static constexpr std::size_t kFreeBlocks = 4;
    static constexpr std::uintptr_t kNoBlock = ~std::uintptr_t{0};

    static std::size_t BitOf(std::uintptr_t address) {
        return static_cast<std::size_t>((address / kGrain) % (kWordsPerBlock * 64));
    }
    // Sets the bit of `address`; false when it was set already.
    static bool SetBit(std::uint64_t* words, std::uintptr_t address) {
        const std::size_t bit = BitOf(address);
        const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
        if (words[bit / 64] & mask)
            return false;
        words[bit / 64] |= mask;
        return true;
    }

    // The bits of `block`, or nullptr when it has none (and `make` is false,
    // or there would be too many blocks).
    std::uint64_t* WordsOf(std::uintptr_t block, bool make, std::size_t keys = 0);

    struct Slot {
        std::uintptr_t block = kNoBlock;
        std::size_t first = 0; // its first word
    };
    // Blocks by number, probed in a line: twice as many slots as blocks.
    std::vector<Slot> m_slots;
    // The blocks' bits, kMostBlocks blocks reserved: they never move.
    std::vector<std::uint64_t> m_words;
    std::uintptr_t m_lastBlock = kNoBlock;
    std::uint64_t* m_lastWords = nullptr;
};

class PointerIndex {
public:
    PointerIndex() = default;
    ~PointerIndex();
    PointerIndex(const PointerIndex&) = delete;
    PointerIndex& operator=(const PointerIndex&) = delete;

    // The index stored for `key`, or nullptr.
    const DWORD* Find(const void* key) {
        if (m_byBits) {
            switch (m_bits.Test(key)) {
            case AddressBits::Answer::absent:
                return nullptr;
            case AddressBits::Answer::present:
            case AddressBits::Answer::unsure:
                MoveToTable();
                break;
            }
        }
        return m_table.Find(key);
    }

    // Adds `key`, which must be neither null nor in the index yet.
    void Add(const void* key, DWORD index) { FindOrAdd(key, index); }

    // The index stored for `key`, or nullptr after adding `key` with `index`.
    const DWORD* FindOrAdd(const void* key, DWORD index) {
        // Most keys: new, and in the block of the key before.
        if (m_byBits && m_addedCount < m_added.size() && m_bits.MarkInLastBlock(key)) {
            m_added[m_addedCount++] = {key, index};
            return nullptr;
        }
        return FindOrAddElsewhere(key, index);
    }

    // Makes room for `count` more keys at once.
    void Reserve(std::size_t count);

    // The bytes kept on this thread for the next index.
    static std::size_t KeptBytes();

private:
    const DWORD* FindOrAddElsewhere(const void* key, DWORD index);
    // Makes room for `count` keys in all in the list of those added.
    void MakeRoomToAdd(std::size_t count);
    // Fills the table from the keys added so far; from now on it answers.
    void MoveToTable();

    struct Added {
        const void* key = nullptr;
        DWORD index = 0;
    };
    bool m_byBits = true;
    AddressBits m_bits;
    // While by bits: the keys in the order added, for the table (the first
    // m_addedCount; the vector is only ever made larger).
    std::vector<Added> m_added;
    std::size_t m_addedCount = 0;
    // How many keys there are to be, as far as Reserve told.
    std::size_t m_expected = 0;
    PointerTable m_table;
};
