#pragma once
// records::NameLookup: finds a name's first position in a NameList by its
// key (white space trimmed off both ends, letters a-z taken as A-Z) without
// comparing the key with every name. A table of keys by their hash, made
// when first asked and kept up to date by the list's owner, who tells it of
// each name added or removed.

#include "records/name_list.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace records {

class NameLookup {
public:
    // The first position in `names` whose name has the key of `name`; -1
    // when there is none.
    int Find(const NameList& names, std::string_view name);
    // The next position after `position` whose name has the same key; -1
    // when there is none. Read after a Find on the same names.
    int NextOfSameKey(int position) const {
        const auto at = static_cast<std::size_t>(position);
        return position >= 0 && at < m_next.size() ? m_next[at] : kNone;
    }
    // `names` gained its last name.
    void Added(const NameList& names);
    // The name at `position` was removed from `names`, the later ones moved
    // down one.
    void Removed(const NameList& names, int position);
    // `names` was changed otherwise: the table is made again when next asked.
    void Forget();

    // The slots of the table looked at so far, by making it and by finding
    // and adding names: a few for each name, however many share a key.
    std::uint64_t SlotsVisited() const { return m_slotsVisited; }

private:
    static constexpr std::int32_t kNone = -1;
    // The names of one key: the first and last of them in list order; the
    // ones between are chained through m_next. An empty slot has no first.
    struct Slot {
        std::int32_t first = kNone;
        std::int32_t last = kNone;
    };
    void Make(const NameList& names);
    // Chains `position`, the list's last name so far, to its key's names.
    void Insert(const NameList& names, std::int32_t position);
    std::size_t HomeOf(const NameList& names, std::int32_t position) const;
    // The slot of the key of `trimmedKey`, or of the empty slot its key
    // would take.
    std::size_t SlotOf(const NameList& names, std::string_view trimmedKey);
    // Moves later slots of a run back into the emptied `hole`, wherever
    // their home allows, so that no run is broken.
    void CloseHole(const NameList& names, std::size_t hole);

    // One slot per key, open addressing with linear probing, at most half
    // full; empty when not made.
    std::vector<Slot> m_slots;
    // For each position, the next position of the same key, or kNone.
    std::vector<std::int32_t> m_next;
    int m_held = 0;
    std::uint64_t m_slotsVisited = 0;
};

} // namespace records
