#include "chargen/carry_page.h"

#include "chargen/char_history_dialog.h"
#include "chargen/char_sheet.h"
#include "chargen/manage_multiples_dialog.h"
#include "chargen/page_support.h"
#include "chargen/rules/carry_layout.h"
#include "chargen/rules/movement_table.h"
#include "platform/core/message_box.h"
#include "platform/ui/app.h"
#include "platform/ui/picture_resources.h"

#include <string>

using namespace chargen;

namespace {

const CRect kTreePlace(71, 120, 71 + 346, 120 + 356);
const CRect kPrimaryEditPlace(612, 193, 612 + 100, 193 + 20);
const CRect kOffhandEditPlace(612, 332, 612 + 100, 332 + 20);
// The tree's scroll arrows: dragging over them scrolls the tree.
const CRect kScrollUp(399, 116, 419, 136);
const CRect kScrollDown(399, 459, 419, 479);
// The history button sits at twice this place.
constexpr int kHistoryX = 308, kHistoryY = 0;
constexpr int kDisplayLeft = 632;

// The tops of the displays that sit in a grid cell, by display.
constexpr int kCellTops[CPPCarry::kDisplayCount] = {133, 0,   0,   0,   177, 230, 255,
                                                    280, 305, 369, 394, 419, 444};
const CRect kWeightBoxes[3] = {{602, 155, 642, 165}, {651, 155, 656, 165}, {658, 155, 678, 165}};

DialogTemplate CarryTemplate() {
    DialogTemplate t = PageTemplate(IDD_PPCARRY);
    auto add = [&t](UINT id, const char* type, const char* text, DWORD style) {
        t.items.push_back({static_cast<int>(id), type, text, 0, 0, 10, 10, WS_CHILD | style});
    };
    add(IDC_CARRY_TREE, "SysTreeView32", "",
        WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
            TVS_SHOWSELALWAYS);
    add(IDC_CARRY_HISTORY, "BUTTON", "Character &History...", WS_VISIBLE | BS_OWNERDRAW);
    add(IDC_CARRY_PRIMARY, "EDIT", "", WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY);
    add(IDC_CARRY_OFFHAND, "EDIT", "", WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY);
    // The numbers of these statics are shown by digit displays.
    for (UINT id : {1603u, 1605u, 1606u, 1607u, 1608u})
        add(id, "STATIC", "000", 0);
    return t;
}
vyx::DialogTemplateRegistrar registrar(CarryTemplate());

// Runs `ask` with the drop's wait cursor put aside.
template <typename Ask> auto WithoutWaitCursor(Ask ask) {
    CWinApp* app = AfxGetApp();
    if (app)
        app->EndWaitCursor();
    const auto result = ask();
    if (app)
        app->BeginWaitCursor();
    return result;
}

} // namespace

const UINT CPPCarry::kImageResources[kImageCount] = {
    437, 436, 435, 431, 430, 433, 434, 432, 442, 441, 443, 446, 445, 660, 659, 694, 685, 700, 701};

const CRuntimeClass CPPCarry::runtimeClass =
    CRuntimeClass::Dynamic<CPPCarry>("CPPCarry", &CMyPage::runtimeClass);

CPPCarry::CPPCarry() : CMyPage(IDD_PPCARRY), m_inventory(kNewCharacterRules) {
    m_strScriptPath += "PPCarry.spt";
    m_saSounds.Add(m_strWizardFolder + "Final30.WAV");
    m_saSounds.Add(m_strWizardFolder + "Final31.WAV");
    m_strBackgroundName = "Inventry.BMP";
    for (const layout::HelpRegion& r : carry::kRegions)
        m_helpRegions.Add(r.topic, r.box.left, r.box.top, r.box.right, r.box.bottom);

    RegisterCarryPictures();
    m_imageList.Create(14, 14, ILC_COLOR24 | ILC_MASK, kImageCount, 1);
    for (UINT id : kImageResources) {
        CBitmap bitmap;
        bitmap.LoadBitmap(id);
        m_imageList.Add(&bitmap, RGB(255, 255, 255));
    }

    m_inventory.m_refusalSink = [](const CString& text, const CString& caption) {
        WithoutWaitCursor([&] { return VyxMessageBox(text, caption, MB_OK); });
    };
    m_inventory.m_askHowMany = [this](const CString& prompt, int count) {
        CManageMultiplesDlg dialog(this);
        dialog.m_strPrompt = prompt;
        dialog.m_nCount = count;
        dialog.m_nMax = count;
        return WithoutWaitCursor([&] { return static_cast<int>(dialog.DoModal()); });
    };

    OnCommandId(IDC_CARRY_HISTORY, [this] { OnCharacterHistory(); });
    OnNotifyCode(IDC_CARRY_TREE, TVN_BEGINDRAG, [this](NMHDR* header, LRESULT* result) {
        const auto* notice = reinterpret_cast<const NMTREEVIEW*>(header);
        BeginDrag(notice->itemNew.hItem, CPoint(notice->ptDrag.x, notice->ptDrag.y));
        *result = 0;
    });
    OnNotifyCode(IDC_CARRY_TREE, TVN_ITEMEXPANDED, [this](NMHDR* header, LRESULT*) {
        const auto* notice = reinterpret_cast<const NMTREEVIEW*>(header);
        if (m_bMirroring)
            return;
        const CInventory::NodeId node = NodeOf(notice->itemNew.hItem);
        if (notice->action == TVE_EXPAND)
            m_expanded.insert(node);
        else
            m_expanded.erase(node);
    });
}

CPPCarry::~CPPCarry() = default;

CCharRecord* CPPCarry::Record() const {
    auto* sheet = dynamic_cast<CPSheet*>(GetParent());
    return sheet ? &sheet->CharacterHost().GetCharRecord() : nullptr;
}

void CPPCarry::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_CARRY_HISTORY, m_historyButton);
    DDX_Control(dx, IDC_CARRY_PRIMARY, m_primaryWeaponEdit);
    DDX_Control(dx, IDC_CARRY_OFFHAND, m_offhandWeaponEdit);
    DDX_Control(dx, IDC_CARRY_TREE, m_tree);
    DDX_Text(dx, IDC_CARRY_ARMOR_CLASS, m_strArmorClass);
    DDX_Text(dx, 1606, m_strBlank1606);
    DDX_Text(dx, 1605, m_strBlank1605);
    DDX_Text(dx, IDC_CARRY_MOVE, m_strMove);
    DDX_Text(dx, 1608, m_strBlank1608);
    DDX_Text(dx, IDC_CARRY_OFFHAND, m_strOffhandWeapon);
    DDX_Text(dx, IDC_CARRY_PRIMARY, m_strPrimaryWeapon);
}

BOOL CPPCarry::OnInitDialog() {
    CMyPage::OnInitDialog();
    m_tree.SetImageList(&m_imageList, TVSIL_NORMAL);
    return TRUE;
}

int CPPCarry::OnCreate(LPCREATESTRUCT cs) {
    if (CMyPage::OnCreate(cs) == -1)
        return -1;
    for (int d = 0; d < kDisplayCount; ++d) {
        CDigitButton& display = m_displays[d];
        if (d >= kWeightWhole && d <= kWeightFraction) {
            const CRect& box = kWeightBoxes[d - kWeightWhole];
            CreateDigitButton(display, box.left, box.top, box.right, box.bottom, 0);
            // Four digits' cells fill the box of the whole pounds (the shops' measure).
            display.m_cells = d == kWeightWhole ? 4 : d == kWeightPoint ? 1 : 2;
            display.m_rightAligned = d == kWeightFraction ? 0 : 1;
        } else {
            const CRect cell = MakeCellRect(kCellTops[d], kDisplayLeft);
            CreateDigitButton(display, cell.left, cell.top, cell.right + 16, cell.bottom, 0);
        }
    }
    m_displaysMade = true;
    ShowValues();
    return 0;
}

void CPPCarry::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show) {
        if (m_bDragging)
            EndDrag();
        m_strPrimaryWeapon.Empty();
        m_strOffhandWeapon.Empty();
        StoreToRecord();
        return;
    }
    if (m_historyButton.GetSafeHwnd()) {
        m_historyButton.SetUpFace(vyx::kGemUp);
        m_historyButton.SetDownFace(vyx::kGemDown);
        m_historyButton.SetAltFace(vyx::kGemGlow);
        m_historyButton.LoadBitmaps(vyx::kGemUp, vyx::kGemDown, 0, vyx::kGemGlow);
        m_historyButton.SizeToContent();
        MoveDoubled(&m_historyButton, kHistoryX, kHistoryY);
    }
    SetBackground(m_strBackgroundName);
    auto place = [](CWnd& window, const CRect& box) {
        if (window.GetSafeHwnd())
            window.MoveWindow(box.left, box.top, box.Width(), box.Height());
    };
    place(m_tree, kTreePlace);
    place(m_primaryWeaponEdit, kPrimaryEditPlace);
    place(m_offhandWeaponEdit, kOffhandEditPlace);
    if (CCharRecord* record = Record())
        m_inventory.Fill(*record);
    m_expanded.clear();
    MirrorTree(m_inventory.m_hAnimals);
    ShowValues();
}

void CPPCarry::StoreToRecord() {
    if (CCharRecord* record = Record())
        m_inventory.StoreToRecord(*record);
}

// --- the tree control ---

HTREEITEM CPPCarry::ItemOf(CInventory::NodeId node) const {
    const auto found = m_items.find(node);
    return found == m_items.end() ? nullptr : found->second;
}

CInventory::NodeId CPPCarry::NodeOf(HTREEITEM item) const {
    const auto found = m_nodes.find(item);
    return found == m_nodes.end() ? CInventory::kNone : found->second;
}

void CPPCarry::MirrorTree(CInventory::NodeId select) {
    m_items.clear();
    m_nodes.clear();
    if (!m_tree.GetSafeHwnd())
        return;
    m_bMirroring = true;
    m_tree.DeleteAllItems();
    const CInventoryTree& tree = m_inventory.Tree();
    tree.Walk([&](CInventory::NodeId node, int depth) {
        const HTREEITEM parent = depth == 0 ? TVI_ROOT : ItemOf(tree.GetParent(node));
        const int image = tree.GetImage(node);
        const HTREEITEM item = m_tree.InsertItem(tree.GetText(node), image, image, parent);
        m_tree.SetItemData(item, static_cast<DWORD_PTR>(tree.GetHolderSlots(node)));
        m_items[node] = item;
        m_nodes[item] = node;
    });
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

void CPPCarry::ShowValues() {
    const CInventory& inv = m_inventory;
    const int rate = MovementTable::Lookup(inv.m_carriedWeight, inv.m_strength,
                                           inv.m_exceptionalStrength, inv.m_baseMove)
                         .rate;
    m_strMove = std::to_string(rate).c_str();
    m_strArmorClass.Format("%d", inv.m_armorClass);
    m_strPrimaryWeapon = inv.m_strPrimaryWeapon;
    m_strOffhandWeapon = inv.m_strOffhandWeapon;
    if (!m_displaysMade)
        return;
    const CInventoryDisplay& d = inv.m_display;
    const int values[kDisplayCount] = {rate,
                                       WeightSplit(inv.m_carriedWeight, 1),
                                       99999,
                                       WeightSplit(inv.m_carriedWeight, 0),
                                       inv.m_armorClass,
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
        } else {
            SetDigitButtonValue(m_displays[i], values[i]);
        }
    }
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

int CPPCarry::DisplayValue(Display display) const {
    return m_displays[display].m_value;
}

// --- dragging ---

void CPPCarry::BeginDrag(HTREEITEM item, CPoint treePoint) {
    const CInventory::NodeId node = NodeOf(item);
    if (node == CInventory::kNone || m_inventory.Tree().GetParent(node) == CInventory::kNone)
        return; // a header starts nothing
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
        SetCursor(AfxGetApp()->LoadCursor(IDC_CARRY_DRAG_CURSOR));
    }
    SetCapture();
    m_bDragging = 1;
}

void CPPCarry::OnMouseMove(UINT flags, CPoint point) {
    if (m_bDragging && m_tree.GetSafeHwnd()) {
        CPoint treePoint = point;
        ClientToScreen(&treePoint);
        m_tree.ScreenToClient(&treePoint);
        if (m_dragImage)
            CImageList::DragMove(treePoint);
        m_hDropTarget = m_tree.HitTest(treePoint);
        m_tree.SelectDropTarget(m_hDropTarget);
        if (!m_hScrollItem)
            m_hScrollItem = m_hDragItem;
        ScrollWhileDragging(point, treePoint);
    }
    CMyPage::OnMouseMove(flags, point);
}

void CPPCarry::ScrollWhileDragging(CPoint point, CPoint treePoint) {
    CRect client;
    m_tree.GetClientRect(&client);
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

void CPPCarry::EndDrag() {
    if (m_dragImage) {
        CImageList::DragLeave(&m_tree);
        CImageList::EndDrag();
        m_dragImage.reset();
    }
    ReleaseCapture();
    m_bDragging = 0;
    if (m_tree.GetSafeHwnd())
        m_tree.SelectDropTarget(nullptr);
}

void CPPCarry::OnLButtonUp(UINT flags, CPoint point) {
    if (!m_bDragging) {
        CMyPage::OnLButtonUp(flags, point);
        return;
    }
    CWaitCursor wait;
    EndDrag();
    m_inventory.m_bQuiet = 0;
    DropNode(NodeOf(m_hDragItem), NodeOf(m_hDropTarget));
    m_hDragItem = m_hDropTarget = m_hScrollItem = nullptr;
    CMyPage::OnLButtonUp(flags, point);
}

BOOL CPPCarry::DropNode(CInventory::NodeId dragged, CInventory::NodeId target) {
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

void CPPCarry::ExpandNode(CInventory::NodeId node) {
    if (m_inventory.Tree().Exists(node)) {
        m_expanded.insert(node);
        if (const HTREEITEM item = ItemOf(node))
            m_tree.Expand(item, TVE_EXPAND);
    }
}

// --- the other handlers ---

void CPPCarry::OnRButtonDown(UINT flags, CPoint point) {
    OpenPageHelp(*this, m_helpRegions.HitTest(point));
    CMyPage::OnRButtonDown(flags, point);
}

void CPPCarry::OnCharacterHistory() {
    if (CCharRecord* record = Record()) {
        CCharHistoryDlg dialog(*record);
        dialog.DoModal();
    }
}

void CPPCarry::OnDestroy() {
    if (m_bDragging)
        EndDrag();
    for (CDigitButton& display : m_displays)
        if (display.GetSafeHwnd())
            display.DestroyWindow();
    m_displaysMade = false;
    m_items.clear();
    m_nodes.clear();
    CMyPage::OnDestroy();
}
