/*
 * Keeps the roller's numbers so that the total of all equals the sum of the eight row totals:
 * whatever clears a row's total first subtracts it from m_nGrandTotal.
 */
#include "dice/dice_totals.h"

#include "dice/result_text.h"

void CDiceRollTotals::RollDice() {
    m_nGrandTotal = 0;
    for (int i = 0; i < kTypes; ++i) {
        DieType& type = m_types[i];
        type.total = 0;
        if (!type.ticked)
            continue;
        // With 3d6 coming to 11, plus 2 and minus 1, the row's total is 12.
        type.total = dice::RollDiceSum(type.count, kSides[i]) + type.plus - type.minus;
        m_nGrandTotal += type.total;
    }
}

void CDiceRollTotals::DieTypeClicked(int type) {
    DieType& die = m_types[type];
    if (die.ticked) {
        if (die.count == 0)
            die.count = 1;
        return;
    }
    m_nGrandTotal -= die.total;
    // Clears the total as well, hence the subtraction before it.
    die = DieType{};
}

void CDiceRollTotals::DieFieldChanged(int type) {
    m_nGrandTotal -= m_types[type].total;
    // Zeroed so that a second change subtracts nothing more.
    m_types[type].total = 0;
}

void CDiceRollTotals::KeepAccepted(const CDiceRollTotals& before) {
    // Both limits themselves are accepted.
    auto keep = [](int& value, int earlier, int low, int high) {
        if (value < low || value > high)
            value = earlier;
    };
    for (int i = 0; i < kTypes; ++i) {
        keep(m_types[i].count, before.m_types[i].count, 0, kMaxCount);
        keep(m_types[i].plus, before.m_types[i].plus, -kMaxAdjustment, kMaxAdjustment);
        keep(m_types[i].minus, before.m_types[i].minus, -kMaxAdjustment, kMaxAdjustment);
    }
}
