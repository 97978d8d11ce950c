/*
 * Translates item category codes to list labels and back by searching one of two constant tables.
 * "Armor" and "Weapons" stand in both tables, so a label needs the magical choice beside it, while
 * a code picks its table by itself.
 */
#include "treasure/engine/item_categories.h"

#include <cstring>

namespace {

constexpr ItemCategoryEntry kNonmagical[] = {
    {"Armor", 880}, {"Equipment", 887}, {"Gems", 19}, {"Objects of Art", 20}, {"Weapons", 881},
};

constexpr ItemCategoryEntry kMagical[] = {
    {"Armor", 0},
    {"Bags, Bottles, Pouches, Containers", 1},
    {"Books, Librams, Manuals, Tomes", 2},
    {"Boots, Bracers, Gloves", 3},
    {"Candles, Dusts, Ointments, Incense, Stones", 4},
    {"Cloaks and Robes", 5},
    {"Girdles, Hats, Helms", 6},
    {"Household Items and Tools", 7},
    {"Jewels, Jewelry, Phylacteries", 8},
    {"Musical Instruments", 9},
    {"Potions and Oils", 10},
    {"Rings", 11},
    {"Rods", 12},
    {"Scrolls", 13},
    {"Staves", 14},
    {"The Weird Stuff", 15},
    {"Wands", 16},
    {"Weapons", 17},
};

} // namespace

std::span<const ItemCategoryEntry> ItemCategoryLabels(bool magical) {
    if (magical)
        return kMagical;
    return kNonmagical;
}

bool IsMagicalCategory(int code) {
    return code >= 0 && code <= 18;
}

const char* ItemCategoryLabel(int code) {
    // The Contain code 884 is searched among the ordinary entries, matches none and gives nullptr.
    for (const ItemCategoryEntry& entry : ItemCategoryLabels(IsMagicalCategory(code)))
        if (entry.code == code)
            return entry.label;
    return nullptr;
}

int ItemCategoryCode(bool magical, const char* label) {
    for (const ItemCategoryEntry& entry : ItemCategoryLabels(magical))
        if (std::strcmp(entry.label, label) == 0)
            return entry.code;
    // Zero could not mean "not found", because it is the code of the magical "Armor".
    return -1;
}
