#pragma once
// The catalogue categories as the bundle editor and the custom item editor
// offer them: under "nonmagical" the five ordinary kinds, under "magical"
// the eighteen magic-item types, each with its catalogue category code.

#include <span>

struct ItemCategoryEntry {
    const char* label;
    int code;
};

// The labels of one choice, in the order the lists show them.
std::span<const ItemCategoryEntry> ItemCategoryLabels(bool magical);
// Codes 0 to 18 are the magic-item types; every other code is ordinary.
bool IsMagicalCategory(int code);
// The label of a code under its own choice; nullptr when it has none.
const char* ItemCategoryLabel(int code);
// The code of a label within one choice (exact); -1 when it is not there.
int ItemCategoryCode(bool magical, const char* label);
// The catalogue's Contain category, which holds every container record.
inline constexpr int kContainCategory = 884;
