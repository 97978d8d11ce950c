#pragma once
// Where the inventory page keeps its help regions (page pixels): the
// title, the movement, weight and armour class rows, and the two readied
// weapons each with its four combat values.

#include "chargen/rules/page_layouts.h"

namespace chargen::carry {

using layout::HelpRegion;

inline constexpr HelpRegion kRegions[] = {
    {1924, {221, 1, 537, 62}},    {1607, {488, 120, 650, 144}}, {1925, {488, 149, 679, 167}},
    {1603, {500, 170, 655, 189}}, {3311, {485, 192, 724, 212}}, {1606, {433, 222, 687, 243}},
    {1605, {433, 250, 687, 266}}, {1615, {433, 274, 687, 293}}, {1604, {433, 297, 687, 317}},
    {3312, {454, 329, 724, 355}}, {1606, {433, 360, 687, 381}}, {1605, {433, 386, 687, 405}},
    {1615, {433, 414, 687, 429}}, {1604, {433, 434, 687, 455}}, {3307, {642, 1, 773, 28}},
};

// The update wizard's inventory page keeps the first 14, all but the history
// button's, in half dialog units: under base units of 8 by 16 they fall on
// these pixels (an odd coordinate one lower).
inline constexpr int kUpdateRegionCount = 14;

} // namespace chargen::carry
