#pragma once
// The free dice roller apart from its window: for each of eight die types
// whether it is ticked, how many dice, a number to add and one to subtract,
// and the total of the last roll; and the total of all.

#include "platform/core/types.h"

class CDiceRollTotals {
public:
    static constexpr int kTypes = 8;
    // d3, d4, d6, d8, d10, d12, d20, d100.
    static constexpr int kSides[kTypes] = {3, 4, 6, 8, 10, 12, 20, 100};
    // What the fields accept: a count of dice above this would keep the
    // program busy for minutes and overflow the totals.
    static constexpr int kMaxCount = 1000;
    static constexpr int kMaxAdjustment = 1000000;

    struct DieType {
        BOOL ticked = FALSE;
        int count = 0;
        int plus = 0;
        int minus = 0;
        int total = 0;
    };

    // One roll: every total from the ticked types' dice, plus and minus.
    void RollDice();
    // A tick with no dice asks for one; an untick clears the whole row.
    void DieTypeClicked(int type);
    // A changed field takes the type's total out of the total of all.
    void DieFieldChanged(int type);
    // Fields outside the accepted ranges go back to their values in `before`.
    void KeepAccepted(const CDiceRollTotals& before);

    DieType m_types[kTypes];
    int m_nGrandTotal = 0;
};
