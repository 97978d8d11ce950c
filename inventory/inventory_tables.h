#pragma once
// The tables of Strength and Dexterity the ready and worn-ability rules
// share. Internal to inventory/.

#include <algorithm>

namespace inventory_tables {

// THAC0 points two weapons cost, by Dexterity 0 to 25.
inline constexpr int kPrimaryPenalty[26] = {0, 8, 6, 5, 4, 3, 2, 2, 2, 2, 2, 2, 2,
                                            2, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr int kOffhandPenalty[26] = {0, 10, 8, 7, 6, 5, 4, 4, 4, 4, 4, 4, 4,
                                            4, 4,  4, 3, 2, 2, 1, 1, 0, 0, 0, 0, 0};

// Missile values by Strength index 0 to 30: bow to-hit and damage, thrown
// to-hit and damage.
inline constexpr int kBowToHit[31] = {0, -5, -3, -3, -2, -2, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0, 0,  0,  0,  0,  0,  0,  0,  0, 0, 0, 0, 0, 0, 0};
inline constexpr int kBowDamage[31] = {0, -4, -2, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                       0, 0,  0,  0,  0,  0,  0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr int kThrownToHit[31] = {0, -5, -3, -3, -2, -2, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0,
                                         0, 1,  1,  1,  2,  2,  2,  3,  3, 3, 4, 4, 5, 6, 7};
inline constexpr int kThrownDamage[31] = {0, -4, -2, -1, -1, -1, 0, 0, 0, 0, 0, 0,  0,  0,  0, 0,
                                          1, 1,  2,  3,  3,  4,  5, 6, 7, 8, 9, 10, 11, 12, 14};

inline int DexterityRow(int dexterity) {
    return std::clamp(dexterity, 0, 25);
}

// The Strength index of the missile tables.
inline int StrengthIndex(int strength, int exceptional) {
    int index = strength;
    if (strength == 18 && exceptional > 0)
        index = exceptional <= 50   ? 19
                : exceptional <= 75 ? 20
                : exceptional <= 90 ? 21
                : exceptional <= 99 ? 22
                                    : 23;
    else if (strength > 18)
        index = strength + 5;
    return std::clamp(index, 0, 30);
}

// Missile adjustment by Dexterity 0 to 25 (a bonus is positive).
inline constexpr int kDexterityMissile[26] = {0, -6, -4, -3, -2, -1, 0, 0, 0, 0, 0, 0, 0,
                                              0, 0,  0,  1,  2,  2,  3, 3, 4, 4, 4, 5, 5};

} // namespace inventory_tables
