// The free dice roller's rules, apart from its window.

#include "dice/dice_totals.h"
#include "platform/testing/scripted_random.h"

#include <gtest/gtest.h>

namespace {
// Tests an object that holds one row per die type and a grand total over the rows. Scripted random
// values count from 0, so a 3 is a face of 4, and they are used up in row order: d4, d6, d100. The
// tests edit rows directly, call the handler that reacts to the edit, then read the totals back.
constexpr int kD4 = 1, kD6 = 2, kD100 = 7;
} // namespace

TEST(DiceTotalsTest, TickingAskForOneDieAndUntickingClearsTheRow) {
    CDiceRollTotals totals;
    totals.m_types[kD6].ticked = TRUE;
    // The click handler acts on the ticked flag, so the flag has to be set first.
    totals.DieTypeClicked(kD6);
    EXPECT_EQ(totals.m_types[kD6].count, 1);
    vyx::ScriptRandom({3});
    totals.RollDice();
    EXPECT_EQ(totals.m_types[kD6].total, 4);
    EXPECT_EQ(totals.m_nGrandTotal, 4);

    totals.m_types[kD6].plus = 2;
    totals.m_types[kD6].ticked = FALSE;
    totals.DieTypeClicked(kD6);
    EXPECT_EQ(totals.m_types[kD6].count, 0);
    EXPECT_EQ(totals.m_types[kD6].plus, 0);
    EXPECT_EQ(totals.m_types[kD6].total, 0);
    EXPECT_EQ(totals.m_nGrandTotal, 0);
}

TEST(DiceTotalsTest, TotalsAreDicePlusMinusAndTheirSum) {
    CDiceRollTotals totals;
    totals.m_types[kD6] = {TRUE, 3, 2, 5, 0};
    totals.m_types[kD4] = {TRUE, 1, 0, 10, 0};
    totals.m_types[kD100] = {TRUE, 1, 0, 0, 0};
    // d4 first (lowest face), then three d6 (highest faces), then d100's 100.
    vyx::ScriptRandom({0, 5, 5, 5, 99});
    totals.RollDice();
    EXPECT_EQ(totals.m_types[kD4].total, -9);
    EXPECT_EQ(totals.m_types[kD6].total, 15);
    EXPECT_EQ(totals.m_types[kD100].total, 100);
    // 15 - 9 + 100: a row below zero lowers the sum.
    EXPECT_EQ(totals.m_nGrandTotal, 106);

    vyx::SeedRandom(3);
    for (int i = 0; i < 200; ++i) {
        totals.RollDice();
        // Three d6 give 3 to 18, and plus 2 minus 5 shifts that to 0 to 15.
        EXPECT_GE(totals.m_types[kD6].total, 0);
        EXPECT_LE(totals.m_types[kD6].total, 15);
    }

    totals.DieFieldChanged(kD6);
    EXPECT_EQ(totals.m_types[kD6].total, 0);
    EXPECT_EQ(totals.m_nGrandTotal, totals.m_types[kD4].total + totals.m_types[kD100].total);
}

TEST(DiceTotalsTest, NoTypeTickedRollsZeroAndOutOfRangeFieldsGoBack) {
    CDiceRollTotals totals;
    totals.RollDice();
    EXPECT_EQ(totals.m_nGrandTotal, 0);

    CDiceRollTotals before;
    before.m_types[kD6] = {TRUE, 3, 1, 1, 0};
    CDiceRollTotals typed = before;
    typed.m_types[kD6].count = 1001;
    typed.m_types[kD6].plus = 2000000;
    typed.m_types[kD6].minus = -7;
    // Fields are judged one by one: 1001 and 2000000 go back to 3 and 1, while -7 is accepted and
    // stays.
    typed.KeepAccepted(before);
    EXPECT_EQ(typed.m_types[kD6].count, 3);
    EXPECT_EQ(typed.m_types[kD6].plus, 1);
    EXPECT_EQ(typed.m_types[kD6].minus, -7);
}
