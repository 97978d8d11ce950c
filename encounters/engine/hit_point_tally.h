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
    void Count(int hitPoints);
    // Rolls one creature of `hitDice` d8 (rand() % 8 + 1 each) plus `bonus`,
    // never below 0, and counts it; returns its hit points.
    int RollAndCount(int hitDice, int bonus);
    CString Format() const;

private:
    std::array<std::int64_t, 1000> m_low{};
    std::map<int, std::int64_t> m_high; // 1000 and more
    bool m_empty = true;
};

// The text of a tally (the same as tally.Format()).
CString FormatHitPoints(const CHitPointTally& tally);
