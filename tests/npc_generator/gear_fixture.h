#pragma once
// A small catalogue for the gear steps: the records they copy, each with
// the kind, carried state or kind tag that a rule reads, and a generator
// over it whose race, class and levels a test chooses.

#include "generator_fixture.h"
#include "npc/generator/npc_catalogue.h"
#include "npc/generator/npc_item_fields.h"

#include <initializer_list>

struct FixtureItem {
    int category;
    const char* name;
    int kind = 0;         // "Int 49"
    const char* tag = ""; // String A
    int magical = 0;      // "Int 19"
};

inline std::shared_ptr<npc::CNPCCatalogueSnapshot>
FixtureCatalogue(std::initializer_list<FixtureItem> items) {
    auto snapshot = std::make_shared<npc::CNPCCatalogueSnapshot>();
    for (const FixtureItem& entry : items) {
        CID item;
        item.SetName(entry.name);
        item.Number(npc::kWeaponKindField) = entry.kind;
        item.SetStringA(entry.tag);
        item.Number(npc::kMagicalField) = entry.magical;
        snapshot->Add(entry.category, item);
    }
    return snapshot;
}

// The records the tests of the gear steps look up.
inline std::shared_ptr<npc::CNPCCatalogueSnapshot> GearCatalogue() {
    return FixtureCatalogue({
        {880, "Leather"},
        {880, "Plate mail"},
        {880, "Bronze plate mail"},
        {880, "Shield, Medium"},
        {0, "Plate mail +4", 0, "", 1},
        {0, "Elven Chain Mail", 0, "", 1},
        {0, "Dwarven Plate Mail", 0, "", 1},
        {881, "Long sword", 81},
        {881, " Long bow", 7},
        {881, "Short sword", 85},
        {881, "Quarterstaff", 63},
        {881, "Sling     ", 67},
        {881, " Light crossbow", 15},
        {881, " Flight arrows"},
        {881, " Light quarrel"},
        {881, " Sling bullets"},
        {881, "Club", 13},
        {17, "Sword, Long +3", 81, "", 1},
        {17, "Bow +1, Long", 7, "", 1},
        {887, "Backpack"},
        {887, "Wineskin"},
        {887, "Horse, Riding", 0, "Animal"},
        {887, "Wagon", 0, "Transport"},
        {3, "Boots of Striding and Springing", 0, "", 1},
        {11, "Ring of Protection +2", 0, "", 1},
        {19, "Fancy", 0, "gem"},
    });
}

class GearTest : public GeneratorTest {
protected:
    // A generator over the gear catalogue, race, class and levels chosen and
    // the group levels computed, as Generate has them when the gear steps run.
    void Gear(const char* race, const char* classText, std::vector<int> levels, bool dual = false) {
        Choose(race, classText, std::move(levels), dual);
        gen().SetCatalogue(GearCatalogue());
        gen().ComputeGroupLevels();
    }
    static std::vector<CString> Strings(const CStringArray& list) {
        std::vector<CString> strings;
        for (int i = 0; i < list.GetSize(); ++i)
            strings.push_back(list[i]);
        return strings;
    }
    static std::vector<CString> Names(const std::vector<std::unique_ptr<CID>>& items) {
        std::vector<CString> names;
        for (const auto& item : items)
            names.push_back(item->GetName());
        return names;
    }
};
