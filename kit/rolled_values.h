#pragma once
// Dragging rolled values onto ability slots: the rules of the ability-score
// pages, apart from the windows. A page shows its rolled values as small
// numbered controls (chips) and has six ability slots; dropping a chip on a
// slot stores its value in the page's ability, and a chip dropped on a slot
// that held another sends the other back to the pool. In dice mode each
// ability is 8 plus the dice placed in its run of seven die slots, at most 18.
//
// The page lends the controls through IRolledValueControls; CMyPage is the
// page of the wizards, tests use a stand-in.

#include "platform/core/collections.h"
#include "platform/core/cstring.h"

// What the rules read and change of the page's controls.
class IRolledValueControls {
public:
    virtual ~IRolledValueControls() = default;
    virtual CString GetText(int id) = 0;
    virtual void SetText(int id, const CString& text) = 0;
    virtual bool IsVisible(int id) = 0;
    virtual void Show(int id, bool show) = 0;
    virtual void Enable(int id, bool enable) = 0;
    // The chip a slot holds (0 for none).
    virtual int GetPlacedChip(int slotId) = 0;
    virtual void SetPlacedChip(int slotId, int chipId) = 0;
    // The page's data exchange, to the controls.
    virtual void UpdateControls() = 0;
    virtual void FocusControl(int id) = 0;
    // Enables (1) or disables (0) Next when the page's sheet is the
    // new-character sheet; does nothing on any other sheet.
    virtual void EnableNext(int flag) = 0;
};

class CRolledValues {
public:
    static constexpr int kSlots = 6;
    static constexpr int kDice = 7;
    static constexpr int kDieSlotsPerRun = 7;
    static constexpr int kMaximum = 18;
    static constexpr int kDiceBase = 8;
    // The slot controls, in the order of the page's ability pointers.
    static constexpr int kSlotIds[kSlots] = {1026, 1056, 1133, 1034, 1100, 1111};
    // The first die slot (index into the chip list) of each slot's run, same order.
    static constexpr int kRunFirst[kSlots] = {7, 28, 14, 21, 42, 35};

    // The index of a slot control id among kSlotIds, or -1.
    static int SlotIndex(int slotId);

    // Drops the chip `sourceChipId` on the slot; a null source is a drop
    // that carried no chip.
    void OnDrop(IRolledValueControls& controls, int slotId, const int* sourceChipId);
    // Dice mode: puts the die of `sourceChipId` into the first empty die slot
    // of the slot's run. Returns false when the die was refused.
    bool DropDie(IRolledValueControls& controls, int slotId, int sourceChipId, const CString& text);
    // 8 plus the dice of die slots first..last; unless `placed`, `text` goes
    // into the first empty die slot first.
    int SumDiceSlots(IRolledValueControls& controls, int first, int last, const CString& text,
                     int placed);
    void ResetAbilitySlots(IRolledValueControls& controls);
    // Tells the sheet whether every chip (or, in half mode, half of them) is placed.
    void UpdateNext(IRolledValueControls& controls);

    int ChipCount() const { return m_nChipCount; }
    int ChipId(int index) const { return static_cast<int>(m_naChipIds.GetAt(index)); }

    // The page's settings.
    int m_nControlsPending = 0;
    int m_nResetPending = 0;
    int m_nHalfMode = 0;
    int m_nDiceMode = 0;
    int* m_pAbility[kSlots] = {};
    CDWordArray m_naChipIds;
    int m_nChipCount = 0;

private:
    int* Ability(int slotId) const;
};
