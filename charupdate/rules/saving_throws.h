#pragma once
// A character's saving throws from its class groups and levels, as the
// update sheet's first page counts them and as the NPC generator hands them
// to that page: the best of the groups, 2 off every save of a Paladin, then
// the racial bonus. A dual-class character whose newest class is not yet
// above every earlier class counts that newest class alone, without the
// Paladin's 2.

#include "chargen/rules/first_level_rules.h"

#include <array>

namespace charupdate {

struct SaveBasis {
    // By group (warrior, priest, rogue, wizard): whether the character has
    // it, and at which level.
    std::array<int, chargen::kGroupCount> groups{};
    std::array<int, chargen::kGroupCount> levels{};
    bool paladin = false;
    // The newest class of a dual-class character that has not yet passed
    // the earlier ones; -1 when every group counts.
    int newestClassOnly = -1;
    int race = -1; // -1 while no race is known: no racial bonus
    int constitution = 0;
};

chargen::SavingThrows CharacterSavingThrows(const SaveBasis& basis);

} // namespace charupdate
