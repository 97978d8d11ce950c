/*
 * Turns drops of rolled values onto ability slots into ability scores, and decides when the Next
 * button may be used. In chip mode a slot takes one chip's whole value; in dice mode a die joins a
 * run of die slots and the score is summed from that run. Scores are written through the
 * m_pAbility pointers, while chip texts and visibility are kept by the controls, so those are read
 * back at each step.
 */
#include "kit/rolled_values.h"

#include <cstdlib>

namespace {
int Number(const CString& text) {
    // Empty or non-numeric text gives 0, which the dice code takes as a free slot.
    return std::atoi(text.c_str());
}
} // namespace

int CRolledValues::SlotIndex(int slotId) {
    for (int i = 0; i < kSlots; ++i) {
        if (kSlotIds[i] == slotId)
            return i;
    }
    return -1;
}

int* CRolledValues::Ability(int slotId) const {
    int index = SlotIndex(slotId);
    return index < 0 ? nullptr : m_pAbility[index];
}

void CRolledValues::OnDrop(IRolledValueControls& controls, int slotId, const int* sourceChipId) {
    if (sourceChipId) {
        int chip = *sourceChipId;
        CString text = controls.GetText(chip);
        if (m_nDiceMode) {
            DropDie(controls, slotId, chip, text);
        } else {
            controls.Enable(chip, false);
            controls.Show(chip, false);
            if (int* ability = Ability(slotId))
                *ability = Number(text);
            // The slot holds one chip, so the chip it held before goes back to the pool before the
            // new one is recorded.
            int previous = controls.GetPlacedChip(slotId);
            if (previous != 0) {
                controls.Enable(previous, true);
                controls.Show(previous, true);
            }
            controls.SetPlacedChip(slotId, chip);
        }
    }
    controls.UpdateControls();
    controls.FocusControl(slotId);
    UpdateNext(controls);
}

void CRolledValues::UpdateNext(IRolledValueControls& controls) {
    int pool = m_nDiceMode ? kDice : m_nChipCount;
    int visible = 0;
    for (int i = 0; i < pool && i < m_naChipIds.GetSize(); ++i) {
        if (controls.IsVisible(ChipId(i)))
            ++visible;
    }
    bool any = visible > 0;
    // In half mode, leaving exactly half the chips also counts as done: with 12 chips, Next is
    // enabled at 6 visible as well as at 0.
    if (m_nHalfMode && visible == m_nChipCount / 2)
        any = false;
    controls.EnableNext(any ? 0 : 1);
}

bool CRolledValues::DropDie(IRolledValueControls& controls, int slotId, int sourceChipId,
                            const CString& text) {
    int die = Number(text);
    controls.Enable(sourceChipId, true);
    int target = SlotIndex(slotId);
    int* ability = target < 0 ? nullptr : m_pAbility[target];
    // Refused before any text or score changes, so the die stays where it was.
    if (!ability || *ability + die > kMaximum)
        return false;

    // A run whose die slots are all taken has no room: the die stays where it
    // was rather than vanishing. The source may be one of the run's own slots.
    int first = kRunFirst[target], last = first + kDieSlotsPerRun - 1;
    bool room = false;
    for (int i = first; i <= last && !room; ++i)
        room = Number(controls.GetText(ChipId(i))) == 0 || ChipId(i) == sourceChipId;
    if (!room)
        return false;

    // The source is emptied before the sums, or a die moved between runs would count in both.
    controls.SetText(sourceChipId, "0");
    controls.Show(sourceChipId, false);
    *ability = SumDiceSlots(controls, first, last, text, 0);
    // The die may have come from another run, so the other scores are summed again; placed = 1
    // keeps them from taking the die too.
    for (int i = 0; i < kSlots; ++i) {
        if (i != target && m_pAbility[i])
            *m_pAbility[i] =
                SumDiceSlots(controls, kRunFirst[i], kRunFirst[i] + kDieSlotsPerRun - 1, text, 1);
    }
    controls.UpdateControls();
    return true;
}

int CRolledValues::SumDiceSlots(IRolledValueControls& controls, int first, int last,
                                const CString& text, int placed) {
    int sum = kDiceBase;
    for (int i = first; i <= last; ++i) {
        int id = ChipId(i);
        int value = Number(controls.GetText(id));
        // Only the first free slot takes the die: a run reading 4, 0, 3 that receives 5 becomes 4,
        // 5, 3 and adds 12 to kDiceBase.
        if (value == 0 && !placed) {
            controls.Show(id, true);
            controls.SetText(id, text);
            controls.UpdateControls();
            value = Number(text);
            placed = 1;
        }
        sum += value;
    }
    return sum;
}

void CRolledValues::ResetAbilitySlots(IRolledValueControls& controls) {
    for (int* ability : m_pAbility) {
        if (ability)
            *ability = 0;
    }
    controls.UpdateControls();
    for (int i = 0; i < m_naChipIds.GetSize(); ++i) {
        // Dice mode leaves visibility as it is; only chips are all shown again.
        if (!m_nDiceMode)
            controls.Show(ChipId(i), true);
        controls.Enable(ChipId(i), true);
    }
    for (int slotId : kSlotIds)
        controls.SetPlacedChip(slotId, 0);
    controls.EnableNext(0);
}
