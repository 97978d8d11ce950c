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
    const std::string_view key = TrimmedView(name);
    const std::size_t mask = m_slots.size() - 1;
    // Names of one key lie in one run of the table, not in list order.
    int first = -1;
    for (std::size_t slot = KeyHash(key) & mask; m_slots[slot] != kEmpty;
         slot = (slot + 1) & mask) {
        const int position = m_slots[slot];
        if ((first < 0 || position < first) && SameKey(names.View(position), key))
            first = position;
    }
    return first;
}

void NameLookup::Added(const NameList& names) {
    if (m_slots.empty())
        return;
    if (m_held + 1 != names.GetSize()) {
        Forget();
        return;
    }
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
    if (m_held - 1 != names.GetSize()) {
        Forget();
        return;
    }
    std::size_t hole = m_slots.size();
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
        if (m_slots[slot] == position)
            hole = slot;
        else if (m_slots[slot] > position)
            --m_slots[slot];
    }
    if (hole == m_slots.size()) {
        Forget();
        return;
    }
    // Later names of the hole's run move back into it wherever their home
    // slot allows, so that no run is broken by the removal.
    const std::size_t mask = m_slots.size() - 1;
    m_slots[hole] = kEmpty;
    for (std::size_t slot = (hole + 1) & mask; m_slots[slot] != kEmpty; slot = (slot + 1) & mask) {
        const std::size_t home = HomeOf(names, m_slots[slot]);
        if (((slot - home) & mask) >= ((slot - hole) & mask)) {
            m_slots[hole] = m_slots[slot];
            m_slots[slot] = kEmpty;
            hole = slot;
        }
    }
    --m_held;
}

void NameLookup::Forget() {
    m_slots.clear();
    m_held = 0;
}

void NameLookup::Make(const NameList& names) {
    std::size_t size = 8;
    while (size < static_cast<std::size_t>(names.GetSize()) * 2)
        size *= 2;
    m_slots.assign(size, kEmpty);
    for (int position = 0; position < names.GetSize(); ++position)
        Insert(names, position);
    m_held = names.GetSize();
}

void NameLookup::Insert(const NameList& names, std::int32_t position) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = HomeOf(names, position);
    while (m_slots[slot] != kEmpty)
        slot = (slot + 1) & mask;
    m_slots[slot] = position;
}

std::size_t NameLookup::HomeOf(const NameList& names, std::int32_t position) const {
    return KeyHash(TrimmedView(names.View(position))) & (m_slots.size() - 1);
}

} // namespace records
