/*
 * Rolls and arranges ability scores from the race and combination tables. RollScoresFor takes the
 * limits and adjustments of both, while ExceptionalStrengthFor looks only at the combination's
 * warrior flag. SortTotals writes its result through ReadingOrderIndex and KeptSum leaves out the
 * die DroppedDie picks, so each pair has to keep agreeing.
 */
#include "chargen/rules/ability_rules.h"

#include "chargen/rules/first_level_rules.h"

#include <algorithm>
#include <numeric>

namespace chargen {

Scores RollScoresFor(int k) {
    const Combination& combination = CombinationAt(k);
    const RaceRule& race = RaceAt(combination.race);
    const Scores& minimum = combination.rolledMin;
    Scores scores{};
    for (int a = 0; a < kAbilityCount; ++a) {
        const int first = RollDice(3, 6);
        const int second = RollDice(3, 6);
        // std::clamp requires low <= high, so no combination's rolled minimum may exceed its
        // race's rolled maximum.
        scores[a] = std::clamp(std::max(first, second), minimum[a], race.rolledMax[a]);
    }
    for (int a = 0; a < kAbilityCount; ++a) {
        const int adjusted = scores[a] + race.adjustment[a];
        // A Halfling Fighter's Strength 9 stays 9, since 8 is under the minimum of 9, while a 10
        // becomes 9.
        if (race.adjustment[a] > 0 || adjusted >= minimum[a])
            scores[a] = adjusted;
    }
    return scores;
}

int ExceptionalStrengthFor(int k, int strength) {
    if (!CombinationAt(k).warrior || strength != 18)
        return 0;
    return RollDie(100);
}

int ReadingOrderIndex(int place) {
    // Place 0 gives index 6, place 5 gives 11, place 6 gives 0 and place 11 gives 5.
    place = std::clamp(place, 0, kMethod4Totals - 1);
    // The right column (6..11) top down, then the left column (0..5) top down.
    return place < kMethod4Rows ? kMethod4Rows + place : place - kMethod4Rows;
}

void SortTotals(Method4Totals& totals) {
    // Scan order: left row 1, right row 1, left row 2, ...
    Method4Totals scanned;
    for (int row = 0; row < kMethod4Rows; ++row) {
        scanned[2 * row] = totals[row];
        scanned[2 * row + 1] = totals[kMethod4Rows + row];
    }
    std::stable_sort(scanned.begin(), scanned.end(),
                     [](const DiceTotal& a, const DiceTotal& b) { return a.total < b.total; });
    // The highest first in reading order.
    for (int place = 0; place < kMethod4Totals; ++place)
        totals[ReadingOrderIndex(place)] = scanned[kMethod4Totals - 1 - place];
}

int DroppedDie(const std::array<int, 4>& dice) {
    int dropped = 3;
    // Going down from the last die with a strict test, {2, 5, 2, 4} drops index 2.
    for (int die = 2; die >= 0; --die) {
        if (dice[die] < dice[dropped])
            dropped = die;
    }
    return dropped;
}

int KeptSum(const std::array<int, 4>& dice) {
    return std::accumulate(dice.begin(), dice.end(), 0) - dice[DroppedDie(dice)];
}

} // namespace chargen
