/*
 * Copies catalogue records into memory and finds them by category and name. Loading fills a
 * snapshot that is then handed out as const, so its users share it without changing it.
 */
#include "npc/generator/npc_catalogue.h"

#include "records/item_catalogue.h"

#include <string>

namespace npc {

void CNPCCatalogueSnapshot::Add(int category, const CID& record) {
    Category& list = m_categories[category];
    auto copy = std::make_unique<CID>();
    *copy = record;
    // try_emplace leaves an existing entry alone, which makes the first record of a name win. The
    // index points at the record itself, so the pointer survives the move into the list and the
    // list's growth.
    list.byName.try_emplace(std::string(TrimmedView(copy->GetName())), copy.get());
    list.records.push_back(std::move(copy));
}

const CID* CNPCCatalogueSnapshot::Find(int category, const CString& name) const {
    const auto list = m_categories.find(category);
    if (list == m_categories.end())
        return nullptr;
    const auto found = list->second.byName.find(TrimmedView(name));
    return found == list->second.byName.end() ? nullptr : found->second;
}

const std::vector<std::unique_ptr<CID>>& CNPCCatalogueSnapshot::Records(int category) const {
    // A static empty list lets an unknown category return a reference that stays valid.
    static const std::vector<std::unique_ptr<CID>> none;
    const auto list = m_categories.find(category);
    return list == m_categories.end() ? none : list->second.records;
}

std::shared_ptr<const INPCCatalogue> MakeItemCatalogue(std::span<const int> categories) {
    auto snapshot = std::make_shared<CNPCCatalogueSnapshot>();
    CIDRay ray;
    for (int category : categories) {
        ray.LoadCategory(category, FALSE);
        // One ray serves all categories, so its records are copied before the next load.
        for (CObject* object : ray.m_items)
            snapshot->Add(category, *static_cast<const CID*>(object));
    }
    return snapshot;
}

} // namespace npc
