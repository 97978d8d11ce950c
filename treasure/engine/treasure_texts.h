#pragma once
// The built-in texts the treasure rolls draw from: the gem texts of the six
// value classes, the scroll spell lists and the short lists of kinds that
// the detail rolls name. The engine's owner gives them; tests give their own.

#include "platform/core/cstring.h"

#include <array>
#include <map>
#include <string>
#include <vector>

struct CTreasureTexts {
    // Gem texts "Name: colour" of the classes 25, 50, 70, 90, 99 and 100.
    std::array<std::vector<CString>, 6> gems;
    // Scroll spell names per level (wizard 1-9, priest 1-7), in call order.
    std::array<std::vector<CString>, 9> wizardSpells;
    std::array<std::vector<CString>, 7> priestSpells;
    // The twenty armour kinds of the "Armor" slot, rows 1 to 20.
    std::vector<CString> armorKinds;
    // Lists of kinds by name ("animal", "dragon", ...), each in its roll's order.
    std::map<std::string, std::vector<CString>> kinds;

    // Kind `number` (counted from 1) of list `list`; empty when there is none.
    CString Kind(const std::string& list, int number) const;
};
