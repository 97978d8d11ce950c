#pragma once
// CPPUPriest: page 9 of the update sheet, where a cleric or druid (the
// priest side, left) and a paladin of level 9 or more or a ranger of level
// 8 or more (the warrior side, right) memorise and cast priest spells. Each
// side shows one list per spell level (only the chosen level's list is
// visible) over its CPriestSpellSide, which holds the lines, slots and
// totals. Showing reads the memorised spells from the character record,
// hiding writes them back.

#include "charupdate/rules/priest_spells.h"
#include "kit/help_list_box.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"
#include "records/item_catalogue.h"

#include <memory>

constexpr UINT IDD_PPUPRIEST = 329;

class CPPUPriest : public CMyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr int kHelpCapacity = 85;
    enum Side { kPriest, kWarrior };

    CPPUPriest();
    ~CPPUPriest() override;

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    void ComputeSpellSlots();
    void FillPriestLists() { FillSide(kPriest); }
    void FillPaladinRangerLists() { FillSide(kWarrior); }
    void OnSelchangePriestLevel() { OnSelchangeLevel(kPriest); }
    void OnSelchangePaladinRangerLevel() { OnSelchangeLevel(kWarrior); }
    void OnDblclkPriestList() { OnDblclkList(kPriest); }
    void OnDblclkPaladinRangerList() { OnDblclkList(kWarrior); }
    void OnCastPriest() { OnCast(kPriest); }
    void OnCastPaladinRanger() { OnCast(kWarrior); }
    void OnCustomSpells();
    void ApplyMemorizedSpells();

    CComboBox* Chooser(Side side) const;
    CHelpListBox& List(Side side, int index) { return m_lists[side][index]; }
    const charupdate::CPriestSpellSide& Model(Side side) const { return m_sides[side]; }
    const CDigitButton& SlotDisplay(Side side) const { return m_slotDisplays[side]; }
    CDibButton& CastButton(Side side) { return m_castButtons[side]; }

    // Written by the sheet before each showing.
    charupdate::PriestCaster m_caster;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpCapacity);

private:
    bool SideInUse(Side side) const;
    void FillSide(Side side);
    // The side's list boxes show its model's lines.
    void ShowLines(Side side);
    void ShowLine(Side side, int index, int line);
    int ChosenIndex(Side side) const;
    void OnSelchangeLevel(Side side);
    void OnDblclkList(Side side);
    void OnCast(Side side);
    void WriteRecord();
    void DestroyShownControls();

    charupdate::CPriestSpellSide m_sides[2];
    CHelpListBox m_lists[2][charupdate::kSpellLevels];
    CDibButton m_castButtons[2];
    CDibButton m_customButton;
    CDigitButton m_slotDisplays[2];
    std::unique_ptr<CIDRay> m_catalogue; // the priest spells, for the lists' help
    bool m_bShown = false;
};
