#pragma once
// The catalogue record's numbers the generator and the printout set and
// read, reached by the catalogue editor's labels through kCIDNumbers.

#include "records/catalogue_item.h"

#include <string_view>

namespace npc {

// The number (counted from 1) that carries the editor's label; 0 for none.
constexpr int CIDNumberOfLabel(std::string_view label) {
    for (const CIDNumberInfo& info : kCIDNumbers) {
        if (label == info.label)
            return info.number;
    }
    return 0;
}

inline constexpr int kArmorClassField = CIDNumberOfLabel("Int 1");
inline constexpr int kCarriedField = CIDNumberOfLabel("Int 2"); // 1 carried, 0 not, -1 never
inline constexpr int kCountField = CIDNumberOfLabel("Int 15");
inline constexpr int kArmorClassTakenField = CIDNumberOfLabel("Int 33");
inline constexpr int kMagicalField = CIDNumberOfLabel("Int 19");
inline constexpr int kWeaponKindField = CIDNumberOfLabel("Int 49");
// A memorised spell keeps its count in "Int 1" and its level in "Int 2".
inline constexpr int kTimesMemorizedField = kArmorClassField;
inline constexpr int kSpellLevelField = kCarriedField;
static_assert(kArmorClassField == 3 && kCarriedField == 4 && kCountField == 17 &&
              kArmorClassTakenField == 35 && kMagicalField == 21 && kWeaponKindField == 51);

} // namespace npc
