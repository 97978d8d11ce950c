/*
 * Turns a combination's index into the pixel box of its 14 by 14 button on two pages: its race
 * picks the column, its place within that race the row.
 */
#include "chargen/rules/page_layouts.h"

#include "chargen/rules/combinations.h"

#include <algorithm>
#include <iterator>

namespace chargen::layout {

namespace {

// In half units: x by race, y in order within the race.
const int kButtonX[kRaceCount] = {20, 80, 145, 213, 274, 327};
const int kButtonY[] = {50,  58,  67,  76,  84,  92,  101, 109, 118, 127, 135,
                        144, 153, 161, 170, 178, 185, 194, 203, 211, 220, 228};
const int kDwarfButtonY[] = {51, 59, 67, 75, 83};

} // namespace

int CombinationRow(int k) {
    k = std::clamp(k, 0, kCombinationCount - 1);
    int row = 0;
    // Counting back stops at the first other race, so a race's combinations must stand together in
    // the table; its first gets row 0.
    for (int j = k; j > 0 && CombinationAt(j - 1).race == CombinationAt(k).race; --j)
        ++row;
    return row;
}

Box CombinationButton(int k) {
    const int race = CombinationAt(k).race;
    const int row = CombinationRow(k);
    const int last = race == kDwarf ? static_cast<int>(std::size(kDwarfButtonY)) - 1
                                    : static_cast<int>(std::size(kButtonY)) - 1;
    // A row past the end of its table reuses the last y.
    const int y =
        race == kDwarf ? kDwarfButtonY[std::min(row, last)] : kButtonY[std::min(row, last)];
    const int x = kButtonX[race];
    return {2 * x, 2 * y, 2 * x + 14, 2 * y + 14};
}

Box Method7Button(int k) {
    static const int kX[kRaceCount] = {9, 71, 133, 199, 267, 328};
    const int race = CombinationAt(k).race;
    const int row = CombinationRow(k);
    // Half-elf rows sit closer: row 3 gives 64, so top 128, against 67 and 134 for other races.
    const int y = 37 + row * (race == kHalfElf ? 9 : 10);
    return {2 * kX[race], 2 * y, 2 * kX[race] + 14, 2 * y + 14};
}

} // namespace chargen::layout
