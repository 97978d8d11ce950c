#pragma once
// CPPCarry: page 15 of the new-character sheet, what the character carries.
// The inventory engine holds the tree and its rules; the page mirrors the
// engine's tree in its tree control (node for node, keeping which nodes are
// expanded and which one is selected), turns mouse drags into the engine's
// drops, shows the engine's values in its digit displays and edits, and
// shows the engine's refusals in message boxes.

#include "chargen/inventory_pane.h"
#include "inventory/inventory.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"

constexpr UINT IDD_PPCARRY = 234;
constexpr UINT IDC_CARRY_HISTORY = 3307;

class CPPCarry : public CMyPage, public CInventoryDisplayIds {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kMaxHelpRegions = 20;

    CPPCarry();
    ~CPPCarry() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnDestroy() override;
    void OnCharacterHistory();

    // The engine: the sheet writes the character values into it before the
    // page is shown and reads the results at Finish.
    CInventory& Engine() { return m_inventory; }
    const CInventory& Engine() const { return m_inventory; }
    CInventoryPane& Pane() { return m_pane; }

    void SetWeaponProficiencies(const CStringArray& list) {
        m_inventory.SetWeaponProficiencies(list);
    }
    void SetWeaponSpecializations(const CStringArray& list) {
        m_inventory.SetWeaponSpecializations(list);
    }
    void SetRace(const CString& race) { m_inventory.SetRace(race); }
    void SetBaseMissileThac0(int value) { m_inventory.SetBaseMissileThac0(value); }
    void SetBaseMeleeThac0(int value) { m_inventory.SetBaseMeleeThac0(value); }
    void SetStrengthDamageBonus(int value) { m_inventory.SetStrengthDamageBonus(value); }

    CString GetEncumberedMove() const { return m_pane.m_strMove; }
    CString GetReadiedTextA() const { return m_inventory.m_strPrimaryWeapon; }
    CString GetReadiedTextB() const { return m_inventory.m_strOffhandWeapon; }

    // Writes the arrangement and the item lists into the character record.
    void StoreToRecord();

    // The drag and the tree, as the pane holds them.
    void BeginDrag(HTREEITEM item, CPoint treePoint) { m_pane.BeginDrag(item, treePoint); }
    bool IsDragging() const { return m_pane.IsDragging(); }
    BOOL DropNode(CInventory::NodeId dragged, CInventory::NodeId target) {
        return m_pane.DropNode(dragged, target);
    }
    void ExpandNode(CInventory::NodeId node) { m_pane.ExpandNode(node); }
    HTREEITEM ItemOf(CInventory::NodeId node) const { return m_pane.ItemOf(node); }
    CInventory::NodeId NodeOf(HTREEITEM item) const { return m_pane.NodeOf(item); }
    CTreeCtrl& Tree() { return m_pane.Tree(); }
    const CHelpRegions& HotRegions() const { return m_helpRegions; }
    int DisplayValue(Display display) const { return m_pane.DisplayValue(display); }

    CString m_strBlank1605;
    CString m_strBlank1606;
    CString m_strBlank1608;

private:
    CCharRecord* Record() const;

    CInventory m_inventory;
    CInventoryPane m_pane{*this, m_inventory};
    CDibButton m_historyButton;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kMaxHelpRegions);
};
