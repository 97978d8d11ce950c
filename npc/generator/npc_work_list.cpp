/*
 * Entries live in a vector in the order added, while a side table of places finds them by text;
 * SlotOf is the one probe that indexing and look-up share.
 */
#include "npc/generator/npc_work_list.h"

#include "npc/generator/npc_folded_names.h"

#include <algorithm>

namespace npc {

std::size_t CNPCWorkList::SlotOf(std::string_view text, std::size_t hash) const {
    const std::size_t mask = m_slots.size() - 1;
    // Masking needs a power-of-two size, and the loop ends on an unlisted text only because Add
    // keeps at least half the slots empty.
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t place = m_slots[slot];
        if (place == 0 || SameFolded(m_entries[place - 1].text.str(), text))
            return slot;
    }
}

void CNPCWorkList::Index(std::size_t entry) {
    const std::string_view text = m_entries[entry].text.str();
    std::uint32_t& slot = m_slots[SlotOf(text, FoldedHash(text))];
    // A text already listed stays found at its first entry.
    if (slot == 0)
        slot = static_cast<std::uint32_t>(entry + 1);
}

void CNPCWorkList::Grow() {
    m_slots.assign(std::max<std::size_t>(256, m_slots.size() * 2), 0);
    for (std::size_t entry = 0; entry < m_entries.size(); ++entry)
        Index(entry);
}

void CNPCWorkList::Add(const CString& text, int value) {
    m_entries.push_back({text, value});
    // The first entry makes 256 slots; the 129th needs 258, so Grow doubles to 512 and indexes it
    // with the rest.
    if (m_entries.size() * 2 > m_slots.size())
        Grow();
    else
        Index(m_entries.size() - 1);
}

int CNPCWorkList::FindExact(const CString& text) const {
    // Before the first Add the table has no slots to probe.
    if (m_entries.empty())
        return -1;
    const std::uint32_t place = m_slots[SlotOf(text.str(), FoldedHash(text.str()))];
    return static_cast<int>(place) - 1;
}

void CNPCWorkList::Clear() {
    m_entries.clear();
    std::fill(m_slots.begin(), m_slots.end(), 0);
}

} // namespace npc
