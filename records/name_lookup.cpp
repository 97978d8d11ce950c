/*
 * Finds names through a hash table that stores list positions, not text, so each comparison reads
 * the name back from the list passed in. Find builds the table when it is empty or its count
 * differs from the list's; Added and Removed then adjust it, and drop it when the counts don't
 * differ by exactly one. They must be called after the list itself has changed, once for each
 * change. A change that leaves the count as it was goes unnoticed unless Forget is called.
 */
#include "records/name_lookup.h"

#include "platform/core/cstring.h"

#include <algorithm>

namespace records {

namespace {

// FNV-1a over the key's letters, its high half folded into the low bits
// the table uses.
std::uint64_t KeyHash(std::string_view trimmed) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char ch : trimmed) {
        // Folded as SameKey folds, since keys that compare equal must hash alike.
        hash ^= static_cast<unsigned char>(AsciiUpper(ch));
        hash *= 1099511628211ull;
    }
    return hash ^ (hash >> 32);
}

bool SameKey(std::string_view name, std::string_view trimmedKey) {
    const std::string_view trimmed = TrimmedView(name);
    return trimmed.size() == trimmedKey.size() &&
           std::equal(trimmed.begin(), trimmed.end(), trimmedKey.begin(),
                      [](char a, char b) { return AsciiUpper(a) == AsciiUpper(b); });
}

} // namespace

int NameLookup::Find(const NameList& names, std::string_view name) {
    if (m_slots.empty() || m_held != names.GetSize())
        Make(names);
    // An empty slot's first is kNone, so a missing name gives -1 without a test of its own.
    return m_slots[SlotOf(names, TrimmedView(name))].first;
}

void NameLookup::Added(const NameList& names) {
    if (m_slots.empty())
        return;
    if (m_held + 1 != names.GetSize()) {
        Forget();
        return;
    }
    // Eight slots take four names; the fifth makes the table anew with 16. The free slots are what
    // ends the probing loops.
    if (static_cast<std::size_t>(names.GetSize()) * 2 > m_slots.size()) {
        Make(names);
        return;
    }
    Insert(names, names.GetSize() - 1);
    ++m_held;
}

void NameLookup::Removed(const NameList& names, int position) {
    if (m_slots.empty())
        return;
    if (m_held - 1 != names.GetSize() || position < 0 || position >= m_held) {
        Forget();
        return;
    }
    // Unchained from the names of its key, the positions still as they were.
    const std::int32_t after = m_next[static_cast<std::size_t>(position)];
    // With 0, 2 and 5 chained, removing 2 finds it in m_next[0] and puts 5 there.
    const auto before = std::find(m_next.begin(), m_next.end(), position);
    const std::int32_t beforePosition =
        before == m_next.end() ? kNone : static_cast<std::int32_t>(before - m_next.begin());
    if (before != m_next.end())
        *before = after;
    std::size_t hole = m_slots.size();
    bool head = false;
    // Every slot is searched because the removed name is already gone from the list, so its key
    // can't be hashed.
    for (std::size_t at = 0; at < m_slots.size(); ++at) {
        Slot& slot = m_slots[at];
        if (slot.first == position) {
            head = true;
            slot.first = after;
            if (after == kNone)
                hole = at;
        }
        if (slot.last == position)
            slot.last = beforePosition;
    }
    if (!head && beforePosition == kNone) {
        Forget(); // the name was in no chain: the table is not the list's
        return;
    }
    // The later names move down one.
    m_next.erase(m_next.begin() + position);
    // kNone is below every position and so stays as it is.
    for (std::int32_t& next : m_next)
        if (next > position)
            --next;
    for (Slot& slot : m_slots) {
        if (slot.first > position)
            --slot.first;
        if (slot.last > position)
            --slot.last;
    }
    // Done after the renumbering, as CloseHole looks names up in the list by their new positions.
    if (hole != m_slots.size()) {
        m_slots[hole] = Slot();
        CloseHole(names, hole);
    }
    --m_held;
}

void NameLookup::Forget() {
    m_slots.clear();
    m_next.clear();
    m_held = 0;
}

void NameLookup::Make(const NameList& names) {
    // A power of two, so that `& mask` can wrap a slot number: five names need 10 slots and get
    // 16.
    std::size_t size = 8;
    while (size < static_cast<std::size_t>(names.GetSize()) * 2)
        size *= 2;
    m_slots.assign(size, Slot());
    m_next.clear();
    m_next.reserve(static_cast<std::size_t>(names.GetSize()));
    for (int position = 0; position < names.GetSize(); ++position)
        Insert(names, position);
    m_held = names.GetSize();
}

void NameLookup::Insert(const NameList& names, std::int32_t position) {
    // This becomes m_next[position] only if positions are inserted in order from 0 with no gaps.
    // Linking at the tail then keeps each chain in list order.
    m_next.push_back(kNone);
    Slot& slot = m_slots[SlotOf(names, TrimmedView(names.View(position)))];
    if (slot.first == kNone) {
        slot.first = slot.last = position;
        return;
    }
    m_next[static_cast<std::size_t>(slot.last)] = position;
    slot.last = position;
}

std::size_t NameLookup::SlotOf(const NameList& names, std::string_view trimmedKey) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = KeyHash(trimmedKey) & mask;
    for (;; slot = (slot + 1) & mask) {
        ++m_slotsVisited;
        const std::int32_t first = m_slots[slot].first;
        if (first == kNone || SameKey(names.View(first), trimmedKey))
            return slot;
    }
}

void NameLookup::CloseHole(const NameList& names, std::size_t hole) {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = (hole + 1) & mask; m_slots[slot].first != kNone;
         slot = (slot + 1) & mask) {
        const std::size_t home = HomeOf(names, m_slots[slot].first);
        // An entry may move back only if the hole is not before its home. With the hole at 3 and
        // an entry in slot 5, home 2 gives 3 >= 2 and it moves; home 4 gives 1 >= 2 and it stays.
        // The mask keeps distances right across the table's end.
        if (((slot - home) & mask) >= ((slot - hole) & mask)) {
            m_slots[hole] = m_slots[slot];
            m_slots[slot] = Slot();
            hole = slot;
        }
    }
}

std::size_t NameLookup::HomeOf(const NameList& names, std::int32_t position) const {
    return KeyHash(TrimmedView(names.View(position))) & (m_slots.size() - 1);
}

} // namespace records
