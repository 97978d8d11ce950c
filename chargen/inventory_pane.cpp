/*
 * Shows the inventory engine in a tree control, two edits and a set of digit displays, and turns
 * mouse drags into engine drops. The engine owns the data; the pane keeps two maps between engine
 * nodes and tree items, plus the set of expanded nodes. A drag runs from BeginDrag through
 * MouseMove to ButtonUp, which calls DropNode; after a successful move MirrorTree rebuilds the
 * control, and ShowValues refreshes the numbers. Tree items die with each rebuild, so expansion
 * and selection are carried across it by node id.
 */
#include "chargen/inventory_pane.h"

#include "chargen/manage_multiples_dialog.h"
#include "chargen/rules/movement_table.h"
#include "platform/core/message_box.h"
#include "platform/ui/app.h"

#include <string>

using namespace chargen;

namespace {

const CRect kTreePlace(71, 120, 71 + 346, 120 + 356);
const CRect kPrimaryEditPlace(612, 193, 612 + 100, 193 + 20);
const CRect kOffhandEditPlace(612, 332, 612 + 100, 332 + 20);
// The tree's scroll arrows: dragging over them scrolls the tree.
const CRect kScrollUp(399, 116, 419, 136);
const CRect kScrollDown(399, 459, 419, 479);
constexpr int kDisplayLeft = 632;

// The tops of the displays that sit in a grid cell, by display.
constexpr int kCellTops[CInventoryPane::kDisplayCount] = {133, 0,   0,   0,   177, 230, 255,
                                                          280, 305, 369, 394, 419, 444};
// Whole pounds, point and hundredths, in the order of kWeightWhole to kWeightFraction;
// CreateDisplays relies on that order when it subtracts kWeightWhole to find a box.
const CRect kWeightBoxes[3] = {{602, 155, 642, 165}, {651, 155, 656, 165}, {658, 155, 678, 165}};

// Runs `ask` with the drop's wait cursor put aside.
template <typename Ask> auto WithoutWaitCursor(Ask ask) {
    // ButtonUp holds a wait cursor during the drop, in which the engine may ask or refuse; this
    // pair of calls suspends it while the user answers. `ask` must return a value, since its
    // result is stored.
    CWinApp* app = AfxGetApp();
    if (app)
        app->EndWaitCursor();
    const auto result = ask();
    if (app)
        app->BeginWaitCursor();
    return result;
}

} // namespace

// The tree uses an engine image number directly as a position in this table, so reordering or
// dropping entries changes which picture a node shows.
const UINT CInventoryPane::kImageResources[kImageCount] = {
    437, 436, 435, 431, 430, 433, 434, 432, 442, 441, 443, 446, 445, 660, 659, 694, 685, 700, 701};

CInventoryPane::CInventoryPane(CMyPage& page, CInventory& inventory)
    : m_page(page), m_inventory(inventory) {
    RegisterCarryPictures();
    m_imageList.Create(14, 14, ILC_COLOR24 | ILC_MASK, kImageCount, 1);
    for (UINT id : kImageResources) {
        CBitmap bitmap;
        bitmap.LoadBitmap(id);
        // White is the mask colour, so the white parts of a picture let the tree's background
        // through.
        m_imageList.Add(&bitmap, RGB(255, 255, 255));
    }

    m_inventory.m_refusalSink = [](const CString& text, const CString& caption) {
        WithoutWaitCursor([&] { return VyxMessageBox(text, caption, MB_OK); });
    };
    // The handler captures this pane, so the engine must not ask after the pane is gone. The whole
    // stack is both the proposed count and the limit, and DoModal returns the number to move, with
    // 0 for Cancel.
    m_inventory.m_askHowMany = [this](const CString& prompt, int count) {
        CManageMultiplesDlg dialog(&m_page);
        dialog.m_strPrompt = prompt;
        dialog.m_nCount = count;
        dialog.m_nMax = count;
        return WithoutWaitCursor([&] { return static_cast<int>(dialog.DoModal()); });
    };

    page.OnNotifyCode(IDC_CARRY_TREE, TVN_BEGINDRAG, [this](NMHDR* header, LRESULT* result) {
        const auto* notice = reinterpret_cast<const NMTREEVIEW*>(header);
        BeginDrag(notice->itemNew.hItem, CPoint(notice->ptDrag.x, notice->ptDrag.y));
        *result = 0;
    });
    page.OnNotifyCode(IDC_CARRY_TREE, TVN_ITEMEXPANDED, [this](NMHDR* header, LRESULT*) {
        const auto* notice = reinterpret_cast<const NMTREEVIEW*>(header);
        // Expanding done by MirrorTree is not the user's choice and must not change m_expanded
        // while MirrorTree loops over it.
        if (m_bMirroring)
            return;
        const CInventory::NodeId node = NodeOf(notice->itemNew.hItem);
        if (notice->action == TVE_EXPAND)
            m_expanded.insert(node);
        else
            m_expanded.erase(node);
    });
}

CInventoryPane::~CInventoryPane() = default;

void CInventoryPane::Exchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_CARRY_PRIMARY, m_primaryWeaponEdit);
    DDX_Control(dx, IDC_CARRY_OFFHAND, m_offhandWeaponEdit);
    DDX_Control(dx, IDC_CARRY_TREE, m_tree);
    DDX_Text(dx, IDC_CARRY_ARMOR_CLASS, m_strArmorClass);
    DDX_Text(dx, IDC_CARRY_MOVE, m_strMove);
    DDX_Text(dx, IDC_CARRY_OFFHAND, m_strOffhandWeapon);
    DDX_Text(dx, IDC_CARRY_PRIMARY, m_strPrimaryWeapon);
}

void CInventoryPane::AttachImages() {
    m_tree.SetImageList(&m_imageList, TVSIL_NORMAL);
}

void CInventoryPane::CreateDisplays() {
    for (int d = 0; d < kDisplayCount; ++d) {
        CDigitButton& display = m_displays[d];
        if (d == kWeightFraction) {
            m_weightHundredths.Create(m_page, kWeightBoxes[2]);
        } else if (d == kWeightWhole || d == kWeightPoint) {
            const CRect& box = kWeightBoxes[d - kWeightWhole];
            m_page.CreateDigitButton(display, box.left, box.top, box.right, box.bottom, 0);
            // Four digits' cells fill the box of the whole pounds (the shops' measure).
            display.m_cells = d == kWeightWhole ? 4 : 1;
            display.m_rightAligned = 1;
        } else {
            const CRect cell = m_page.MakeCellRect(kCellTops[d], kDisplayLeft);
            m_page.CreateDigitButton(display, cell.left, cell.top, cell.right + 16, cell.bottom, 0);
        }
    }
    // Set only after the loop, because ShowValues writes to the displays once this flag is true.
    m_displaysMade = true;
    ShowValues();
}

void CInventoryPane::PlaceControls() {
    auto place = [](CWnd& window, const CRect& box) {
        if (window.GetSafeHwnd())
            window.MoveWindow(box.left, box.top, box.Width(), box.Height());
    };
    place(m_tree, kTreePlace);
    place(m_primaryWeaponEdit, kPrimaryEditPlace);
    place(m_offhandWeaponEdit, kOffhandEditPlace);
}

void CInventoryPane::ShowFilled() {
    // A newly filled tree starts collapsed; expansion kept from the earlier contents is dropped.
    m_expanded.clear();
    MirrorTree(m_inventory.m_hAnimals);
    ShowValues();
}

void CInventoryPane::Hide() {
    // Hiding in mid-drag cancels the drag: EndDrag frees the mouse capture and the drag image but
    // drops nothing.
    if (m_bDragging)
        EndDrag();
    m_strPrimaryWeapon.Empty();
    m_strOffhandWeapon.Empty();
}

void CInventoryPane::Destroy() {
    if (m_bDragging)
        EndDrag();
    for (CDigitButton& display : m_displays)
        if (display.GetSafeHwnd())
            display.DestroyWindow();
    m_weightHundredths.Destroy();
    // Once the flag is false, ShowValues returns before it touches the destroyed displays.
    m_displaysMade = false;
    m_items.clear();
    m_nodes.clear();
}

// --- the tree control ---

HTREEITEM CInventoryPane::ItemOf(CInventory::NodeId node) const {
    const auto found = m_items.find(node);
    return found == m_items.end() ? nullptr : found->second;
}

CInventory::NodeId CInventoryPane::NodeOf(HTREEITEM item) const {
    // A null item, as when the mouse is let go over no tree item, gives kNone as well.
    const auto found = m_nodes.find(item);
    return found == m_nodes.end() ? CInventory::kNone : found->second;
}

void CInventoryPane::MirrorTree(CInventory::NodeId select) {
    m_items.clear();
    m_nodes.clear();
    if (!m_tree.GetSafeHwnd())
        return;
    m_bMirroring = true;
    m_tree.DeleteAllItems();
    const CInventoryTree& tree = m_inventory.Tree();
    // Walk has to visit a parent before its children, since each child looks up its parent's new
    // item in m_items.
    tree.Walk([&](CInventory::NodeId node, int depth) {
        const HTREEITEM parent = depth == 0 ? TVI_ROOT : ItemOf(tree.GetParent(node));
        const int image = tree.GetImage(node);
        const HTREEITEM item = m_tree.InsertItem(tree.GetText(node), image, image, parent);
        m_tree.SetItemData(item, static_cast<DWORD_PTR>(tree.GetHolderSlots(node)));
        m_items[node] = item;
        m_nodes[item] = node;
    });
    // Node ids outlive a rebuild, so nodes that the engine no longer has must leave the set before
    // the rest are expanded again.
    std::erase_if(m_expanded, [&tree](CInventory::NodeId node) { return !tree.Exists(node); });
    for (CInventory::NodeId node : m_expanded)
        m_tree.Expand(ItemOf(node), TVE_EXPAND);
    if (const HTREEITEM item = ItemOf(select)) {
        m_tree.SelectItem(item);
        m_tree.EnsureVisible(item);
    }
    m_bMirroring = false;
}

// --- values ---

void CInventoryPane::ShowValues() {
    const CInventory& inv = m_inventory;
    const auto rows = inv.Rules().ownHighStrengthRows
                          ? MovementTable::HighStrength::kOwnRows
                          : MovementTable::HighStrength::kExceptionalRow;
    const int rate = MovementTable::Lookup(inv.m_carriedWeight, inv.m_strength,
                                           inv.m_exceptionalStrength, inv.m_baseMove, rows)
                         .rate;
    m_strMove = std::to_string(rate).c_str();
    m_strArmorClass.Format("%d", inv.m_armorClass);
    m_strPrimaryWeapon = inv.m_strPrimaryWeapon;
    m_strOffhandWeapon = inv.m_strOffhandWeapon;
    if (!m_displaysMade)
        return;
    const CInventoryDisplay& d = inv.m_display;
    // The values follow the order of the Display enum, which indexes both this array and
    // m_displays. WeightSplit with 1 fills the whole pounds, with 0 the hundredths.
    const int values[kDisplayCount] = {rate,
                                       WeightSplit(inv.m_carriedWeight, 1),
                                       99999,
                                       WeightSplit(inv.m_carriedWeight, 0),
                                       d.armorClass,
                                       d.primaryMeleeThac0,
                                       d.primaryMissileThac0,
                                       d.primaryMeleeDamage,
                                       d.primaryMissileDamage,
                                       d.offhandMeleeThac0,
                                       d.offhandMissileThac0,
                                       d.offhandMeleeDamage,
                                       d.offhandMissileDamage};
    for (int i = 0; i < kDisplayCount; ++i) {
        if (i == kWeightPoint) {
            m_displays[i].m_value = values[i];
            m_displays[i].Invalidate();
        } else if (i == kWeightFraction) {
            m_weightHundredths.Show(values[i]);
        } else {
            SetDigitButtonValue(m_displays[i], values[i]);
        }
    }
    if (m_page.GetSafeHwnd())
        m_page.UpdateData(FALSE);
}

int CInventoryPane::DisplayValue(Display display) const {
    if (display == kWeightFraction)
        return m_weightHundredths.Value();
    return m_displays[display].m_value;
}

// --- dragging ---

void CInventoryPane::BeginDrag(HTREEITEM item, CPoint treePoint) {
    const CInventory::NodeId node = NodeOf(item);
    if (node == CInventory::kNone || m_inventory.Tree().GetParent(node) == CInventory::kNone)
        return; // a header starts nothing
    // These handles are set before the engine is asked, but m_bDragging is set last, so a refused
    // drag leaves MouseMove and ButtonUp idle.
    m_hDragItem = item;
    m_tree.SelectItem(item);
    m_hScrollItem = item;
    if (!m_inventory.CanBeginDrag(node))
        return;
    m_dragImage.reset(m_tree.CreateDragImage(item));
    if (m_dragImage) {
        CImageList::BeginDrag(m_dragImage.get(), 0, CPoint(0, 0));
        CImageList::DragEnter(&m_tree, treePoint);
    } else {
        // With m_dragImage null, MouseMove and EndDrag skip their image-list calls.
        SetCursor(AfxGetApp()->LoadCursor(IDC_CARRY_DRAG_CURSOR));
    }
    // Capture keeps mouse messages coming to the page when the pointer is over the tree or outside
    // the page, so the release of the button arrives here too.
    m_page.SetCapture();
    m_bDragging = 1;
}

void CInventoryPane::MouseMove(CPoint point) {
    if (!m_bDragging || !m_tree.GetSafeHwnd())
        return;
    // `point` is in page coordinates; hit testing and the drag image need the tree's own, reached
    // by way of the screen.
    CPoint treePoint = point;
    m_page.ClientToScreen(&treePoint);
    m_tree.ScreenToClient(&treePoint);
    if (m_dragImage)
        CImageList::DragMove(treePoint);
    // Away from the tree's items HitTest gives null, which clears the highlight and leaves no drop
    // target.
    m_hDropTarget = m_tree.HitTest(treePoint);
    m_tree.SelectDropTarget(m_hDropTarget);
    if (!m_hScrollItem)
        m_hScrollItem = m_hDragItem;
    ScrollWhileDragging(point, treePoint);
}

void CInventoryPane::ScrollWhileDragging(CPoint point, CPoint treePoint) {
    CRect client;
    m_tree.GetClientRect(&client);
    // The arrow areas are in page coordinates, treePoint in the tree's. Scrolling goes one visible
    // item per mouse message: at y = -3 in the tree, m_hScrollItem steps back by one and is
    // brought into view. With no item before it, it falls back to the Animals header, and the
    // lower side does the same with the Transport header.
    if (kScrollUp.PtInRect(point) || treePoint.y < 0) {
        const HTREEITEM previous = m_tree.GetPrevVisibleItem(m_hScrollItem);
        m_hScrollItem = previous ? previous : ItemOf(m_inventory.m_hAnimals);
        m_tree.EnsureVisible(m_hScrollItem);
    }
    if (kScrollDown.PtInRect(point) || treePoint.y >= client.bottom) {
        const HTREEITEM next = m_tree.GetNextVisibleItem(m_hScrollItem);
        m_hScrollItem = next ? next : ItemOf(m_inventory.m_hTransport);
        m_tree.EnsureVisible(m_hScrollItem);
    }
}

void CInventoryPane::EndDrag() {
    if (m_dragImage) {
        CImageList::DragLeave(&m_tree);
        CImageList::EndDrag();
        m_dragImage.reset();
    }
    CWnd::ReleaseCapture();
    m_bDragging = 0;
    if (m_tree.GetSafeHwnd())
        m_tree.SelectDropTarget(nullptr);
}

bool CInventoryPane::ButtonUp() {
    if (!m_bDragging)
        return false;
    CWaitCursor wait;
    // EndDrag comes before the drop so that the capture and the drag image are gone when the
    // engine opens a message box or the count dialog.
    EndDrag();
    m_inventory.m_bQuiet = 0;
    DropNode(NodeOf(m_hDragItem), NodeOf(m_hDropTarget));
    // A successful drop has rebuilt the tree, so these handles may no longer name an item.
    m_hDragItem = m_hDropTarget = m_hScrollItem = nullptr;
    return true;
}

BOOL CInventoryPane::DropNode(CInventory::NodeId dragged, CInventory::NodeId target) {
    // Read before the drop, because the moved node can have another id afterwards; m_hLastMoved
    // gives that id.
    const bool draggedExpanded = m_expanded.count(dragged) != 0;
    const BOOL moved = m_inventory.Drop(dragged, target);
    if (moved) {
        const CInventory::NodeId made = m_inventory.m_hLastMoved;
        // The new place opens so the moved node shows; it stays open if it was.
        m_expanded.insert(m_inventory.Tree().Exists(made) ? m_inventory.Tree().GetParent(made)
                                                          : target);
        if (draggedExpanded)
            m_expanded.insert(made);
        MirrorTree(made);
    }
    ShowValues();
    return moved;
}

void CInventoryPane::ExpandNode(CInventory::NodeId node) {
    if (m_inventory.Tree().Exists(node)) {
        m_expanded.insert(node);
        if (const HTREEITEM item = ItemOf(node))
            m_tree.Expand(item, TVE_EXPAND);
    }
}
