#pragma once
// Where the generator finds the catalogue records it copies: by category
// and name, both trimmed and without regard to case, the first record of
// that name (the rule of CIDRay::FindByName). The program reads a snapshot
// of the item catalogue; tests hand in their own records.

#include "npc/generator/npc_folded_names.h"
#include "records/catalogue_item.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace npc {

class INPCCatalogue {
public:
    virtual ~INPCCatalogue() = default;
    // The record of that name in the category, nullptr when there is none.
    // The catalogue keeps it.
    virtual const CID* Find(int category, const CString& name) const = 0;
};

// Every category the generator reads: armour 880 and magic armour 0,
// weapons 881 and magic weapons 17, equipment 887, the magic-item
// categories 1 to 16, gems 19, wizard spells 882 and priest spells 885.
inline constexpr int kSnapshotCategories[] = {880, 0, 881, 17, 887, 1,  2,  3,  4,  5,  6,   7,
                                              8,   9, 10,  11, 12,  13, 14, 15, 16, 19, 882, 885};

// Copies of catalogue records by category with a name index, made once and
// then only read: one serves any number of generators, and no NPC reads a
// file. The user's own items are never part of it.
class CNPCCatalogueSnapshot : public INPCCatalogue {
public:
    // Appends a copy (CID::operator=, which mends known catalogue slips) of
    // `record` to the category; a later record of a name already there is
    // kept but never found.
    void Add(int category, const CID& record);
    const CID* Find(int category, const CString& name) const override;
    // The category's records in the order added.
    const std::vector<std::unique_ptr<CID>>& Records(int category) const;

private:
    struct Category {
        std::vector<std::unique_ptr<CID>> records;
        // Trimmed names, found without regard to case.
        std::unordered_map<std::string, const CID*, FoldedTextHash, FoldedTextEqual> byName;
    };
    std::map<int, Category> m_categories;
};

// A snapshot of the item catalogue of the program's folders: the categories
// given (all the generator reads unless told), without the user's items.
std::shared_ptr<const INPCCatalogue>
MakeItemCatalogue(std::span<const int> categories = kSnapshotCategories);

} // namespace npc
