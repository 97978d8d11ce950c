#pragma once
// CPPUCarry: page 8 of the update sheet, everything the character owns as
// one tree, magic items too. The inventory engine, under the update
// wizard's rules, fills the tree from the record each time the page is
// shown and writes it back each time the page is hidden; the pane shows the
// tree, the drags, the readied weapons' names and the figures.

#include "chargen/inventory_pane.h"
#include "inventory/inventory.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"

constexpr UINT IDD_PPUCARRY = 263;

class CPPUCarry : public CMyPage, public CInventoryDisplayIds {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kMaxHelpRegions = 20;

    CPPUCarry();
    ~CPPUCarry() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnDestroy() override;

    // The engine: the sheet writes the character values into it (Strength,
    // Dexterity, base movement, coins, class flags, the dual-class marker
    // and the class code) before the page is shown, and reads its results
    // when it gathers the character.
    CInventory& Engine() { return m_inventory; }
    const CInventory& Engine() const { return m_inventory; }
    CInventoryPane& Pane() { return m_pane; }

    void SetRace(const CString& race) { m_inventory.SetRace(race); }
    void SetBaseMissileThac0(int value) { m_inventory.SetBaseMissileThac0(value); }
    void SetBaseMeleeThac0(int value) { m_inventory.SetBaseMeleeThac0(value); }
    void SetStrDamageBonus(int value) { m_inventory.SetStrengthDamageBonus(value); }
    void SetWeaponSpecs(const CStringArray& list) { m_inventory.SetWeaponSpecializations(list); }
    void SetWeaponProfs(const CStringArray& list) { m_inventory.SetWeaponProficiencies(list); }

    CString GetFirstWeaponText() const { return m_pane.m_strPrimaryWeapon; }
    CString GetSecondWeaponText() const { return m_pane.m_strOffhandWeapon; }
    CString GetMovementText() const { return m_pane.m_strMove; }

    // Writes the tree, the marks, the item lists, the saves, the armour
    // class and the readied THAC0 values into the record.
    void StoreToRecord();

    const CHelpRegions& HotRegions() const { return m_helpRegions; }

private:
    CCharRecord* Record() const;

    CInventory m_inventory;
    CInventoryPane m_pane{*this, m_inventory};
    CHelpRegions m_helpRegions;
};
