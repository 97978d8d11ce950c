#pragma once
// The hit points rolled for a group of creatures, counted by value, and the
// text that lists them: " 2x5hp, 1x7hp," (count, "x", hit points, "hp,",
// each after one blank, values rising). Monster entries and leader entries
// of saved encounters, and the dialogs that roll them again, share it.
// Values of 1000 and more are counted and listed like any other.

#include "platform/core/cstring.h"

#include <array>
#include <cstdint>
#include <map>

class CHitPointTally {
public:
    void Clear();
    void Count(int hitPoints, std::int64_t creatures = 1);
    // Rolls one creature of `hitDice` d8 (rand() % 8 + 1 each) plus `bonus`,
    // never below 0, and counts it; returns its hit points.
    int RollAndCount(int hitDice, int bonus);
    // Rolls and counts `count` such creatures. A group of up to
    // kDiceRolledOneByOne dice in all rolls creature by creature as above;
    // a larger one draws how many creatures reach each total from the
    // totals' odds, so that no group takes longer than a moment. Hit dice
    // count at most encounters::kHitDiceHigh.
    void RollGroup(long long count, int hitDice, int bonus);
    static constexpr long long kDiceRolledOneByOne = 2000000;
    CString Format() const;

private:
    void DrawGroupFromOdds(long long count, int hitDice, int bonus);

    std::array<std::int64_t, 1000> m_low{};
    std::map<int, std::int64_t> m_high; // 1000 and more
    bool m_empty = true;
};

// The text of a tally (the same as tally.Format()).
CString FormatHitPoints(const CHitPointTally& tally);
