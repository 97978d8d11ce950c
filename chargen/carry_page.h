#pragma once
// CPPCarry: page 15 of the new-character sheet, what the character carries.
// The inventory engine holds the tree and its rules; the page mirrors the
// engine's tree in its tree control (node for node, keeping which nodes are
// expanded and which one is selected), turns mouse drags into the engine's
// drops, shows the engine's values in its digit displays and edits, and
// shows the engine's refusals in message boxes.

#include "inventory/inventory.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"

#include <memory>
#include <set>
#include <unordered_map>

inline constexpr UINT IDD_PPCARRY = 234;
inline constexpr UINT IDC_CARRY_TREE = 3211;
inline constexpr UINT IDC_CARRY_HISTORY = 3307;
inline constexpr UINT IDC_CARRY_PRIMARY = 1353;
inline constexpr UINT IDC_CARRY_OFFHAND = 2011;
inline constexpr UINT IDC_CARRY_ARMOR_CLASS = 1603;
inline constexpr UINT IDC_CARRY_MOVE = 1607;
// The cursor a drag shows when the tree gives no drag image.
inline constexpr UINT IDC_CARRY_DRAG_CURSOR = 712;

class CPPCarry : public CMyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kMaxHelpRegions = 20;
    static constexpr int kImageCount = 19;
    // The bitmap resources of the tree's images, in image-index order.
    static const UINT kImageResources[kImageCount];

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

    CString GetEncumberedMove() const { return m_strMove; }
    CString GetReadiedTextA() const { return m_inventory.m_strPrimaryWeapon; }
    CString GetReadiedTextB() const { return m_inventory.m_strOffhandWeapon; }

    // Writes the arrangement and the item lists into the character record.
    void StoreToRecord();

    // The drag: begins on a tree node (as the tree's begin-drag notice does),
    // follows the mouse in page coordinates and drops where the button rises.
    void BeginDrag(HTREEITEM item, CPoint treePoint);
    bool IsDragging() const { return m_bDragging != 0; }
    // What a drop does once the mouse is let go: the engine's drop, the tree
    // shown again with the moved node selected, and the values. True when it moved.
    BOOL DropNode(CInventory::NodeId dragged, CInventory::NodeId target);
    // Opens a node of the tree and keeps it open.
    void ExpandNode(CInventory::NodeId node);

    // The tree item that shows an engine node, and the node an item shows.
    HTREEITEM ItemOf(CInventory::NodeId node) const;
    CInventory::NodeId NodeOf(HTREEITEM item) const;
    CTreeCtrl& Tree() { return m_tree; }
    const CHelpRegions& HotRegions() const { return m_helpRegions; }
    // The value a digit display shows (the displays in creation order).
    enum Display {
        kMoveDisplay,
        kWeightWhole,
        kWeightPoint,
        kWeightFraction,
        kArmorClassDisplay,
        kPrimaryMeleeThac0,
        kPrimaryMissileThac0,
        kPrimaryMeleeDamage,
        kPrimaryMissileDamage,
        kOffhandMeleeThac0,
        kOffhandMissileThac0,
        kOffhandMeleeDamage,
        kOffhandMissileDamage,
        kDisplayCount
    };
    int DisplayValue(Display display) const;

    CString m_strPrimaryWeapon;
    CString m_strOffhandWeapon;
    CString m_strArmorClass;
    CString m_strMove;
    CString m_strBlank1605;
    CString m_strBlank1606;
    CString m_strBlank1608;

private:
    CCharRecord* Record() const;
    // Rebuilds the tree control from the engine's tree.
    void MirrorTree(CInventory::NodeId select);
    // Shows the engine's values: displays, edits, movement rate.
    void ShowValues();
    void EndDrag();
    void ScrollWhileDragging(CPoint point, CPoint treePoint);

    CInventory m_inventory;
    CTreeCtrl m_tree;
    CImageList m_imageList;
    CEdit m_primaryWeaponEdit;
    CEdit m_offhandWeaponEdit;
    CDibButton m_historyButton;
    CDigitButton m_displays[kDisplayCount];
    bool m_displaysMade = false;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kMaxHelpRegions);

    std::unordered_map<CInventory::NodeId, HTREEITEM> m_items;
    std::unordered_map<HTREEITEM, CInventory::NodeId> m_nodes;
    std::set<CInventory::NodeId> m_expanded;
    bool m_bMirroring = false;

    int m_bDragging = 0;
    HTREEITEM m_hDragItem = nullptr;
    HTREEITEM m_hDropTarget = nullptr;
    HTREEITEM m_hScrollItem = nullptr;
    std::unique_ptr<CImageList> m_dragImage;
};

// The page's tree images and drag cursor, registered once.
void RegisterCarryPictures();
