#pragma once
// The rules of the ability-score methods that need no window: method 7's
// scores for a chosen combination, the ordering of method 4's twelve totals
// and the die method 5 drops. Dice come from the program's rand().

#include "chargen/rules/combinations.h"

#include <array>

namespace chargen {

// Method 7: six scores for combination `k`. Each is the better of two rolls
// of three dice, raised to the combination's rolled-score minimum and held
// to the race's rolled-score maximum; then the race's adjustment, except a
// reduction that would take a score below its minimum. An increase may give 19.
Scores RollScoresFor(int k);
// Exceptional Strength of a warrior combination with Strength 18: 1 to 100
// (one roll); 0 otherwise, without a roll.
int ExceptionalStrengthFor(int k, int strength);

// Method 4: a total of three dice, moved about with its dice.
struct DiceTotal {
    int total = 0;
    std::array<int, 3> dice{};
};
inline constexpr int kMethod4Rows = 6;
inline constexpr int kMethod4Totals = 2 * kMethod4Rows;
// Totals 0 to 5 are the left chips of rows 1 to 6, totals 6 to 11 the right ones.
using Method4Totals = std::array<DiceTotal, kMethod4Totals>;
// Orders the totals ascending (equal totals in the scan order left row 1,
// right row 1, left row 2, ...) and lays them out so that the right column
// read top down and then the left column read top down goes from the highest
// to the lowest.
void SortTotals(Method4Totals& totals);
// The index of the total at place `place` of that reading order (0 = highest).
int ReadingOrderIndex(int place);

// Method 5: which of four dice is dropped (0 to 3): die 4 unless an earlier
// die is strictly lower, so of equal lowest dice the last is dropped.
int DroppedDie(const std::array<int, 4>& dice);
// The sum of the three dice kept.
int KeptSum(const std::array<int, 4>& dice);

} // namespace chargen
