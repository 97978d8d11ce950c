#pragma once
// CInventoryPane: what both wizards' inventory pages show of the inventory
// engine, held by the page: the tree control that mirrors the engine's tree
// (node for node, keeping which nodes are expanded and which one is
// selected), the drag that turns into the engine's drop, the two edits of
// the readied weapons' names and the thirteen digit displays of movement,
// weight, armour class and weapon values. The engine's refusals go to
// message boxes and its how-many question to the "Manage Multiples of
// item." dialog. The page forwards its messages.

#include "inventory/inventory.h"
#include "kit/hundredths_display.h"
#include "kit/my_page.h"

#include <memory>
#include <set>
#include <unordered_map>

constexpr UINT IDC_CARRY_TREE = 3211;
constexpr UINT IDC_CARRY_PRIMARY = 1353;
constexpr UINT IDC_CARRY_OFFHAND = 2011;
constexpr UINT IDC_CARRY_ARMOR_CLASS = 1603;
constexpr UINT IDC_CARRY_MOVE = 1607;
// The cursor a drag shows when the tree gives no drag image.
constexpr UINT IDC_CARRY_DRAG_CURSOR = 712;

// The digit displays in creation order.
struct CInventoryDisplayIds {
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
};

class CInventoryPane : public CInventoryDisplayIds {
public:
    static constexpr int kImageCount = 19;
    // The bitmap resources of the tree's images, in image-index order.
    static const UINT kImageResources[kImageCount];

    CInventoryPane(CMyPage& page, CInventory& inventory);
    ~CInventoryPane();
    CInventoryPane(const CInventoryPane&) = delete;
    CInventoryPane& operator=(const CInventoryPane&) = delete;

    // The page's data exchange: the tree, the two edits, their names and
    // the armour class and movement texts of the hidden statics.
    void Exchange(CDataExchange* dx);
    // The page's dialog initialisation: the tree takes its images.
    void AttachImages();
    // The page's window creation: the digit displays.
    void CreateDisplays();
    // The page being shown: the tree and the edits at their places.
    void PlaceControls();
    // The engine was filled: the tree shown anew, "Animals" selected.
    void ShowFilled();
    // The page being hidden: a drag ends, the names are emptied.
    void Hide();
    // The page's window being destroyed.
    void Destroy();

    // The drag: begins on a tree node (as the tree's begin-drag notice does),
    // follows the mouse in page coordinates and drops where the button rises.
    void BeginDrag(HTREEITEM item, CPoint treePoint);
    bool IsDragging() const { return m_bDragging != 0; }
    void MouseMove(CPoint point);
    // The left button rose: true when it ended a drag.
    bool ButtonUp();
    // What a drop does once the mouse is let go: the engine's drop, the tree
    // shown again with the moved node selected, and the values. True when it moved.
    BOOL DropNode(CInventory::NodeId dragged, CInventory::NodeId target);
    // Opens a node of the tree and keeps it open.
    void ExpandNode(CInventory::NodeId node);

    // The tree item that shows an engine node, and the node an item shows.
    HTREEITEM ItemOf(CInventory::NodeId node) const;
    CInventory::NodeId NodeOf(HTREEITEM item) const;
    CTreeCtrl& Tree() { return m_tree; }
    // Shows the engine's values: displays, edits, movement rate.
    void ShowValues();
    // The value a digit display shows.
    int DisplayValue(Display display) const;
    CHundredthsDisplay& WeightHundredths() { return m_weightHundredths; }

    CString m_strPrimaryWeapon;
    CString m_strOffhandWeapon;
    CString m_strArmorClass;
    CString m_strMove;

private:
    // Rebuilds the tree control from the engine's tree.
    void MirrorTree(CInventory::NodeId select);
    void EndDrag();
    void ScrollWhileDragging(CPoint point, CPoint treePoint);

    CMyPage& m_page;
    CInventory& m_inventory;
    CTreeCtrl m_tree;
    CImageList m_imageList;
    CEdit m_primaryWeaponEdit;
    CEdit m_offhandWeaponEdit;
    // The hundredths of the weight have a pair of displays of their own; their
    // slot here stays unused.
    CDigitButton m_displays[kDisplayCount];
    CHundredthsDisplay m_weightHundredths;
    bool m_displaysMade = false;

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

// The inventory pages' tree images and drag cursor, registered once.
void RegisterCarryPictures();
