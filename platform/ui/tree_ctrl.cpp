/*
 * Carries out a tree control's calls on a TreeWidget, with the address of each QTreeWidgetItem
 * serving as its HTREEITEM. Methods turn handles into items with ItemOf and fetch the widget with
 * TreeOf, and answer FALSE, null or 0 when what they need is missing. Image numbers and user data
 * are stored on the item itself in column 0, while the image list and drop target are members of
 * the control. Handles are not checked against the tree, so one may be used only until its item is
 * deleted.
 */
#include "platform/ui/controls.h"

#include "platform/ui/control_items.h"
#include "platform/ui/dc.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/tree_widget.h"

using vyx::detail::kDataRole;
using vyx::detail::kImageRole;
using vyx::detail::kSelImageRole;
using vyx::detail::NotifyParent;
using vyx::detail::SortedPosition;
using vyx::detail::TreeOf;
using vyx::detail::TreeWidget;

namespace {
// The TVI_ constants are markers, not addresses, and must not be dereferenced. They become null,
// which callers take as the top level or as no item.
QTreeWidgetItem* ItemOf(HTREEITEM item) {
    if (item == TVI_ROOT || item == TVI_FIRST || item == TVI_LAST || item == TVI_SORT)
        return nullptr;
    return reinterpret_cast<QTreeWidgetItem*>(item);
}
HTREEITEM Handle(QTreeWidgetItem* item) {
    return reinterpret_cast<HTREEITEM>(item);
}

// Counts the item itself and everything below it: an item with two childless children gives 3.
int CountItems(QTreeWidgetItem* item) {
    int n = 1;
    for (int i = 0; i < item->childCount(); ++i)
        n += CountItems(item->child(i));
    return n;
}
} // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysTreeView32", nullptr, style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
    return InsertItem(text, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM after) {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return nullptr;
    QTreeWidgetItem* parentItem = ItemOf(parent);
    const CString value(text ? text : "");
    auto count = [&] { return parentItem ? parentItem->childCount() : tree->topLevelItemCount(); };
    auto at = [&](int i) { return parentItem ? parentItem->child(i) : tree->topLevelItem(i); };
    // The end is the default place. It serves TVI_LAST and a null handle, and also a sibling that
    // is not found under this parent.
    int index = count();
    if (after == TVI_FIRST)
        index = 0;
    else if (after == TVI_SORT)
        index = SortedPosition(count(), value,
                               [&](int i) { return Cp1252FromQString(at(i)->text(0)); });
    else if (QTreeWidgetItem* sibling = ItemOf(after)) {
        // The new item goes right after the sibling: one found at 1 gives index 2.
        for (int i = 0; i < count(); ++i)
            if (at(i) == sibling)
                index = i + 1;
    }
    auto* item = new QTreeWidgetItem(QStringList(QStringFromCp1252(value)));
    // Both numbers are stored even when no image list covers them, so that a list set later can
    // still supply the icon.
    item->setData(0, kImageRole, image);
    item->setData(0, kSelImageRole, selectedImage);
    if (m_images && image >= 0 && image < m_images->GetImageCount())
        item->setIcon(0, m_images->Icon(image));
    if (parentItem)
        parentItem->insertChild(index, item);
    else
        tree->insertTopLevelItem(index, item);
    return Handle(item);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM handle) {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return FALSE;
    if (handle == TVI_ROOT)
        return DeleteAllItems();
    QTreeWidgetItem* item = ItemOf(handle);
    if (!item)
        return FALSE;
    // The drop target goes with its item or any item above it.
    for (QTreeWidgetItem* i = ItemOf(m_dropTarget); i; i = i->parent())
        if (i == item) {
            m_dropTarget = nullptr;
            break;
        }
    // Deleting the item also removes it from the tree and deletes everything below it, so all
    // those handles are dead afterwards. It has to follow the walk above, which still reads the
    // items' parents.
    delete item;
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return FALSE;
    tree->clear();
    // Left set, this handle would make the next SelectDropTarget write to a deleted item.
    m_dropTarget = nullptr;
    return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    QTreeWidgetItem* i = ItemOf(item);
    return i ? Cp1252FromQString(i->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) {
    QTreeWidgetItem* i = ItemOf(item);
    if (!i)
        return FALSE;
    i->setText(0, QStringFromCp1252(CString(text ? text : "")));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    QTreeWidgetItem* i = ItemOf(item);
    // An item whose data was never set also gives 0.
    return i ? static_cast<DWORD_PTR>(i->data(0, kDataRole).toULongLong()) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    QTreeWidgetItem* i = ItemOf(item);
    if (!i)
        return FALSE;
    i->setData(0, kDataRole, static_cast<qulonglong>(data));
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    QTreeWidgetItem* i = ItemOf(item);
    if (!i)
        return FALSE;
    image = i->data(0, kImageRole).toInt();
    selectedImage = i->data(0, kSelImageRole).toInt();
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
    QTreeWidgetItem* i = ItemOf(item);
    if (!i)
        return FALSE;
    i->setData(0, kImageRole, image);
    i->setData(0, kSelImageRole, selectedImage);
    // A number outside the list clears the icon, but stays stored for a later SetImageList.
    i->setIcon(0, m_images && image >= 0 && image < m_images->GetImageCount()
                      ? m_images->Icon(image)
                      : QIcon());
    return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    TreeWidget* tree = TreeOf(this);
    return tree && tree->topLevelItemCount() ? Handle(tree->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    // Null counts as the root here, so asking for the child of null gives the first top-level
    // item.
    if (item == TVI_ROOT || item == nullptr)
        return GetRootItem();
    QTreeWidgetItem* i = ItemOf(item);
    return i && i->childCount() ? Handle(i->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    TreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* i = ItemOf(item);
    if (!tree || !i)
        return nullptr;
    // A top-level item has no parent item, so its position has to come from the tree instead.
    if (QTreeWidgetItem* parent = i->parent()) {
        const int index = parent->indexOfChild(i);
        return index + 1 < parent->childCount() ? Handle(parent->child(index + 1)) : nullptr;
    }
    const int index = tree->indexOfTopLevelItem(i);
    return index + 1 < tree->topLevelItemCount() ? Handle(tree->topLevelItem(index + 1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
    TreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* i = ItemOf(item);
    if (!tree || !i)
        return nullptr;
    if (QTreeWidgetItem* parent = i->parent()) {
        const int index = parent->indexOfChild(i);
        return index > 0 ? Handle(parent->child(index - 1)) : nullptr;
    }
    const int index = tree->indexOfTopLevelItem(i);
    return index > 0 ? Handle(tree->topLevelItem(index - 1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    QTreeWidgetItem* i = ItemOf(item);
    // A top-level item gives null, not TVI_ROOT.
    return i ? Handle(i->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetFirstVisibleItem() const {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return nullptr;
    // Looks just inside the view's top left corner, so the result follows scrolling. With no item
    // there it falls back to the first top-level one, which is null in an empty tree.
    QTreeWidgetItem* top = tree->itemAt(1, 1);
    return Handle(top ? top : tree->topLevelItem(0));
}

HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const {
    TreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* i = ItemOf(item);
    // Goes by displayed rows, so children of a collapsed item are passed over; the row found may
    // still lie outside the scrolled view.
    return tree && i ? Handle(tree->itemBelow(i)) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM item) const {
    TreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* i = ItemOf(item);
    return tree && i ? Handle(tree->itemAbove(i)) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    TreeWidget* tree = TreeOf(this);
    // The widget's current item stands for the selection.
    return tree ? Handle(tree->currentItem()) : nullptr;
}

// The item is ignored for the root, first visible, drop target and caret codes; an unknown code
// gives null.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    switch (code) {
    case TVGN_ROOT:
        return GetRootItem();
    case TVGN_NEXT:
        return GetNextSiblingItem(item);
    case TVGN_PREVIOUS:
        return GetPrevSiblingItem(item);
    case TVGN_PARENT:
        return GetParentItem(item);
    case TVGN_CHILD:
        return GetChildItem(item);
    case TVGN_FIRSTVISIBLE:
        return GetFirstVisibleItem();
    case TVGN_NEXTVISIBLE:
        return GetNextVisibleItem(item);
    case TVGN_PREVIOUSVISIBLE:
        return GetPrevVisibleItem(item);
    case TVGN_DROPHILITE:
        return m_dropTarget;
    case TVGN_CARET:
        return GetSelectedItem();
    default:
        return nullptr;
    }
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    QTreeWidgetItem* i = ItemOf(item);
    return i && i->childCount() > 0;
}

// Collapsed branches count too, since the walk follows items and not rows.
UINT CTreeCtrl::GetCount() const {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return 0;
    int n = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        n += CountItems(tree->topLevelItem(i));
    return static_cast<UINT>(n);
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return FALSE;
    // Raised only around the call, so that anything run by the change can tell it from a choice
    // made by the user.
    tree->programmatic = true;
    tree->setCurrentItem(ItemOf(item));
    tree->programmatic = false;
    return TRUE;
}

BOOL CTreeCtrl::SelectDropTarget(HTREEITEM item) {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return FALSE;
    // The old highlight goes first, so that choosing the same item again leaves it highlighted. A
    // null handle just removes the highlight.
    if (QTreeWidgetItem* old = ItemOf(m_dropTarget))
        old->setBackground(0, QBrush());
    m_dropTarget = item;
    if (QTreeWidgetItem* now = ItemOf(item))
        now->setBackground(0, tree->palette().highlight());
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    QTreeWidgetItem* i = ItemOf(item);
    if (!i)
        return FALSE;
    // A toggle expands only an item that is collapsed. Every code other than TVE_EXPAND and
    // TVE_TOGGLE collapses.
    const bool expand = code == TVE_EXPAND || (code == TVE_TOGGLE && !i->isExpanded());
    i->setExpanded(expand);
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    TreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* i = ItemOf(item);
    if (!tree || !i)
        return FALSE;
    // Ancestors are opened so that the item has a row to scroll to; the item itself is not
    // expanded.
    for (QTreeWidgetItem* p = i->parent(); p; p = p->parent())
        p->setExpanded(true);
    tree->scrollToItem(i);
    return TRUE;
}

BOOL CTreeCtrl::SortChildren(HTREEITEM item) {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return FALSE;
    QTreeWidgetItem* parent = ItemOf(item);
    // The items are detached, not deleted, so their handles stay good through the sort. Only this
    // one level is reordered; deeper children move along with their parents.
    QList<QTreeWidgetItem*> children = parent ? parent->takeChildren() : QList<QTreeWidgetItem*>();
    if (!parent)
        while (tree->topLevelItemCount())
            children.push_back(tree->takeTopLevelItem(0));
    // The stable sort keeps the present order of texts that compare equal: "b", "A", "a" becomes
    // "A", "a", "b".
    std::stable_sort(children.begin(), children.end(), [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return vyx::CollateNoCase(Cp1252FromQString(a->text(0)), Cp1252FromQString(b->text(0))) < 0;
    });
    if (parent)
        parent->addChildren(children);
    else
        tree->addTopLevelItems(children);
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    TreeWidget* tree = TreeOf(this);
    if (flags)
        *flags = TVHT_NOWHERE;
    if (!tree)
        return nullptr;
    // The caller's point counts from the tree's corner, but itemAt expects one counted from the
    // viewport, which lies inside the frame.
    const QPoint p = tree->viewport()->mapFrom(tree, QPoint(point.x, point.y));
    QTreeWidgetItem* item = tree->itemAt(p);
    if (item && flags) {
        // The rectangle begins after the indentation. If its left edge is 40, a point at 25 is on
        // the indent and one at 60 on the label.
        const QRect r = tree->visualItemRect(item);
        *flags = p.x() < r.left() ? TVHT_ONITEMINDENT : TVHT_ONITEMLABEL;
    }
    return Handle(item);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL) const {
    TreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* i = ItemOf(item);
    if (!tree || !i)
        return FALSE;
    // Moves the rectangle from viewport to tree coordinates, the reverse of HitTest. Right and
    // bottom are exclusive: left 10 and width 50 give right 60. An item hidden in a collapsed
    // branch has an empty rectangle, and the result is then FALSE although rect is written.
    const QRect r = tree->visualItemRect(i).translated(tree->viewport()->pos());
    *rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    return !r.isEmpty();
}

CImageList* CTreeCtrl::SetImageList(CImageList* images, int) {
    CImageList* old = m_images;
    m_images = images;
    if (TreeWidget* tree = TreeOf(this)) {
        if (images)
            tree->setIconSize(QSize(images->GetImageSize().cx, images->GetImageSize().cy));
        // Existing icons came from the previous list, so every item, collapsed ones included, gets
        // its icon anew from its stored number. A null list clears them. The old list is returned,
        // not deleted.
        QTreeWidgetItemIterator it(tree);
        for (; *it; ++it) {
            const int image = (*it)->data(0, kImageRole).toInt();
            (*it)->setIcon(0, images && image >= 0 && image < images->GetImageCount()
                                  ? images->Icon(image)
                                  : QIcon());
        }
    }
    return old;
}

CImageList* CTreeCtrl::GetImageList(UINT) const {
    return m_images;
}

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM item) {
    TreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* i = ItemOf(item);
    if (!tree || !i)
        return nullptr;
    const QRect r = tree->visualItemRect(i);
    // At least one pixel each way, because a hidden item's rectangle is empty and a painter cannot
    // draw on an image without size.
    QImage image(std::max(1, r.width()), std::max(1, r.height()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is handed to the list.
        QPainter painter(&image);
        painter.setFont(tree->font());
        painter.setPen(tree->palette().text().color());
        int x = 0;
        if (!i->icon(0).isNull()) {
            // The icon is centred in the row and the text starts two pixels after it: a 16 by 16
            // icon in a row 20 high is drawn at y 2, with the text at x 18.
            const QSize s = tree->iconSize();
            i->icon(0).paint(&painter,
                             QRect(0, (r.height() - s.height()) / 2, s.width(), s.height()));
            x = s.width() + 2;
        }
        painter.drawText(QRect(x, 0, r.width() - x, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                         i->text(0));
    }
    // The control keeps no pointer to this list, so the caller has to delete it.
    auto* list = new CImageList;
    list->Create(image.width(), image.height(), ILC_COLOR24 | ILC_MASK, 1, 1);
    list->Add(image);
    return list;
}
