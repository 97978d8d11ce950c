#pragma once
// records::NameLookup: finds a name's first position in a NameList by its
// key (white space trimmed off both ends, letters a-z taken as A-Z) without
// comparing the key with every name. A table of positions by the key's
// hash, made when first asked and kept up to date by the list's owner,
// who tells it of each name added or removed.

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
    // `names` gained its last name.
    void Added(const NameList& names);
    // The name at `position` was removed from `names`, the later ones moved
    // down one.
    void Removed(const NameList& names, int position);
    // `names` was changed otherwise: the table is made again when next asked.
    void Forget();

private:
    static constexpr std::int32_t kEmpty = -1;
    void Make(const NameList& names);
    void Insert(const NameList& names, std::int32_t position);
    std::size_t HomeOf(const NameList& names, std::int32_t position) const;

    // Positions by their key's hash, open addressing with linear probing,
    // at most half full; empty when not made.
    std::vector<std::int32_t> m_slots;
    int m_held = 0;
};

} // namespace records
