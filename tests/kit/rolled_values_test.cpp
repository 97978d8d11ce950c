/*
 * Checks the rules for dropping rolled values on ability slots, in the plain mode, the half mode
 * and the dice mode. A fake set of controls, kept in maps, stands in for the dialog, and the
 * fixture's abilities array receives the results through pointers. A test fills the pool with
 * Chips, calls Drop with a slot and a chip, then looks at the abilities, the controls' state and
 * the last value given to EnableNext. In dice mode the pool array also holds the slots into which
 * the dice go.
 */
#include "kit/rolled_values.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class FakeControls : public IRolledValueControls {
public:
    struct Control {
        CString text;
        bool visible = true;
        bool enabled = true;
    };
    // Looking up an unknown id creates a visible, enabled control with no text, so tests set up
    // just the controls they care about.
    CString GetText(int id) override { return controls[id].text; }
    void SetText(int id, const CString& text) override { controls[id].text = text; }
    bool IsVisible(int id) override { return controls[id].visible; }
    void Show(int id, bool show) override { controls[id].visible = show; }
    void Enable(int id, bool enable) override { controls[id].enabled = enable; }
    // A slot that was never filled reads as 0.
    int GetPlacedChip(int slotId) override { return placed[slotId]; }
    void SetPlacedChip(int slotId, int chipId) override { placed[slotId] = chipId; }
    void UpdateControls() override { ++updates; }
    void FocusControl(int id) override { focus = id; }
    void EnableNext(int flag) override { next = flag; }

    std::map<int, Control> controls;
    std::map<int, int> placed;
    int updates = 0;
    int focus = 0;
    // The value -1 means that EnableNext has not been called, so a check for 0 also proves the
    // call was made.
    int next = -1;
};

class RolledValuesTest : public ::testing::Test {
protected:
    // The abilities are declared before the values that point to them, and so outlive them.
    RolledValuesTest() {
        for (int i = 0; i < CRolledValues::kSlots; ++i)
            values.m_pAbility[i] = &abilities[i];
    }
    // Chips 2001.. with the given values.
    void Chips(std::initializer_list<int> rolled) {
        int id = 2001;
        for (int v : rolled) {
            CString text;
            text.Format("%d", v);
            controls.controls[id].text = text;
            values.m_naChipIds.Add(static_cast<DWORD>(id++));
        }
        // The count is a separate field and must be brought up to date whenever ids are added.
        values.m_nChipCount = values.m_naChipIds.GetSize();
    }
    // The pointer refers to this function's own parameter and is valid for the length of the call.
    void Drop(int slot, int chip) { values.OnDrop(controls, slot, &chip); }

    int abilities[CRolledValues::kSlots] = {};
    CRolledValues values;
    FakeControls controls;
};

TEST_F(RolledValuesTest, ADroppedValueFillsTheSlotAndAReplacedChipReturnsToThePool) {
    Chips({15, 9, 12});
    Drop(1026, 2001);
    EXPECT_EQ(abilities[0], 15);
    EXPECT_FALSE(controls.controls[2001].visible);
    EXPECT_FALSE(controls.controls[2001].enabled);
    EXPECT_EQ(controls.focus, 1026);
    EXPECT_EQ(controls.next, 0);

    Drop(1026, 2002);
    EXPECT_EQ(abilities[0], 9);
    EXPECT_TRUE(controls.controls[2001].visible) << "the 15 is back in the pool";
    EXPECT_TRUE(controls.controls[2001].enabled);
    EXPECT_EQ(controls.placed[1026], 2002);

    Drop(1133, 2001);
    Drop(1056, 2003);
    EXPECT_EQ(abilities[2], 15) << "slot 1133 is the third ability";
    EXPECT_EQ(abilities[1], 12) << "slot 1056 is the second";
    EXPECT_EQ(controls.next, 1) << "the pool is empty";
}

TEST_F(RolledValuesTest, HalfModeEnablesNextWhenHalfTheChipsArePlaced) {
    Chips({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    values.m_nHalfMode = 1;
    // With 12 chips, the first five drops leave Next off and the sixth turns it on.
    const int slots[] = {1026, 1034, 1056, 1100, 1111, 1133};
    for (int i = 0; i < 5; ++i) {
        Drop(slots[i], 2001 + i);
        EXPECT_EQ(controls.next, 0);
    }
    Drop(slots[5], 2006);
    EXPECT_EQ(controls.next, 1);
}

TEST_F(RolledValuesTest, ADropWithoutAChipChangesNothingButTheCommonSteps) {
    Chips({15});
    values.OnDrop(controls, 1026, nullptr);
    EXPECT_EQ(abilities[0], 0);
    EXPECT_TRUE(controls.controls[2001].visible);
    EXPECT_EQ(controls.next, 0);
}

class DiceModeTest : public RolledValuesTest {
protected:
    // Positions 0 to 6 of the id array are the seven dice. The 42 hidden slots behind them,
    // positions 7 to 48, form six runs of seven, one for each ability. Position 11 is thus control
    // 3004, the fifth slot of the first run.
    DiceModeTest() {
        values.m_nDiceMode = 1;
        Chips({6, 1, 1, 1, 1, 1, 1});
        for (int i = 0; i < 42; ++i) {
            int id = 3000 + i;
            controls.controls[id] = {"0", false, true};
            values.m_naChipIds.Add(static_cast<DWORD>(id));
        }
        // Chips set the count to 7, so it is set again to take in the die slots, making 49.
        values.m_nChipCount = values.m_naChipIds.GetSize();
    }
    // The die slot control of run position `index` (7..48).
    static int DieSlot(int index) { return 3000 + index - 7; }
};

TEST_F(DiceModeTest, ADieGoesIntoTheFirstEmptySlotOfItsRunUpTo18) {
    abilities[0] = 13;
    Drop(1026, 2001); // a 6 on 13 would make 19
    EXPECT_EQ(abilities[0], 13);
    EXPECT_TRUE(controls.controls[2001].visible);
    EXPECT_TRUE(controls.controls[2001].enabled);

    // Four dice of 1 in the run of 1026 make it 12; the 6 then lands as the fifth die.
    for (int chip = 2002; chip <= 2005; ++chip)
        Drop(1026, chip);
    // An ability is 8 plus the dice in its run, so four ones give 12. The 13 planted above is
    // gone, because a drop sums the run afresh.
    EXPECT_EQ(abilities[0], 12);
    Drop(1026, 2001);
    // The 6 brings 12 to exactly 18, which is still allowed.
    EXPECT_EQ(abilities[0], 18);
    EXPECT_EQ(controls.controls[DieSlot(11)].text, "6");
    EXPECT_TRUE(controls.controls[DieSlot(11)].visible);
    EXPECT_FALSE(controls.controls[2001].visible);
    EXPECT_EQ(controls.controls[2001].text, "0");
    EXPECT_EQ(abilities[1], 8) << "the other runs are summed again";
}

TEST_F(DiceModeTest, AFilledDieSlotMovesToAnotherAbility) {
    Drop(1056, 2001); // run 28..34
    EXPECT_EQ(abilities[1], 14);
    // A filled die slot can itself be dragged like a chip. The runs do not follow the order of the
    // abilities: the fourth ability has the third run.
    Drop(1034, DieSlot(28)); // drag the placed 6 on to the fourth ability (run 21..27)
    EXPECT_EQ(abilities[1], 8);
    EXPECT_EQ(abilities[3], 14);
    EXPECT_FALSE(controls.controls[DieSlot(28)].visible);
    EXPECT_EQ(controls.controls[DieSlot(21)].text, "6");
}

TEST_F(DiceModeTest, AFullRunRefusesTheDieInsteadOfLosingIt) {
    for (int i = 7; i <= 13; ++i) {
        controls.controls[DieSlot(i)] = {"1", true, true};
    }
    // Seven ones on top of 8 make 15. The result of 16 would be within 18, so it is the lack of an
    // empty slot that refuses the die.
    abilities[0] = 15;
    Drop(1026, 2002); // a 1 would make 16, but there is no room
    EXPECT_EQ(abilities[0], 15);
    EXPECT_TRUE(controls.controls[2002].visible);
    EXPECT_EQ(controls.controls[2002].text, "1");
}

TEST_F(DiceModeTest, NextFollowsTheSevenDiceAndResetEmptiesTheSlots) {
    // Slot 1026 appears twice so that seven dice fit six abilities. It gets the 6 and a 1, which
    // makes 15 and stays within 18.
    const int slots[] = {1026, 1034, 1056, 1100, 1111, 1133, 1026};
    for (int i = 0; i < 7; ++i)
        Drop(slots[i], 2001 + i);
    EXPECT_EQ(controls.next, 1);
    values.ResetAbilitySlots(controls);
    for (int a : abilities)
        EXPECT_EQ(a, 0);
    EXPECT_EQ(controls.next, 0);
    EXPECT_FALSE(controls.controls[2001].visible) << "dice mode shows no chip on reset";
    EXPECT_TRUE(controls.controls[2001].enabled);
}

} // namespace
