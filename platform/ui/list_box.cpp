/*
 * Gives the program its list box calls on top of the toolkit's list widget. A call first finds the
 * widget through ListOf and gives up, with LB_ERR where it returns a number, when the window has
 * none. Text crosses between code page 1252 and the toolkit's strings at this border, and a line's
 * number lives in the item under kDataRole. Calls that add, remove or select lines block the
 * widget's own signals, so that the program's changes are not announced as the user's. The model
 * still tells the view of them, which is how ListWidget learns that its lines need a layout.
 */
#include "platform/ui/controls.h"

#include "platform/ui/control_items.h"
#include "platform/ui/list_widget.h"
#include "platform/ui/qt_text.h"

using vyx::detail::FindWrapped;
using vyx::detail::kDataRole;
using vyx::detail::ListOf;
using vyx::detail::ListWidget;
using vyx::detail::SortedPosition;
using vyx::detail::StartsWithNoCase;

namespace {
// The row must exist: the toolkit gives a null item for one out of range, and it is used here
// unchecked.
CString ListText(const QListWidget* list, int i) {
    return Cp1252FromQString(list->item(i)->text());
}
} // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("LISTBOX", nullptr, style, rect, parent, id);
}

// Returns the row the line landed on, which in a sorted list need not be the last. Null text adds
// an empty line.
int CListBox::AddString(LPCTSTR text) {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    const CString value(text ? text : "");
    int index = list->count();
    // The texts are read back through ListText, so the new line is compared with them in the
    // program's code page, not in the toolkit's strings.
    if (list->sorted)
        index = SortedPosition(list->count(), value, [list](int i) { return ListText(list, i); });
    QSignalBlocker block(list);
    list->insertItem(index, QStringFromCp1252(value));
    return index;
}

// Merges the lines into the list in one forward pass instead of searching a place for one after
// another. With A and C listed and B and D added, B stops before C at row 1, the walk goes on at
// row 2, passes C, and D lands at row 3. The pass depends on both the list and `order` being
// sorted.
void CListBox::AddLines(const std::vector<ListLine>& lines) {
    ListWidget* list = ListOf(this);
    if (!list)
        return;
    // Pointers into `lines` are sorted, not the lines themselves, so no text is copied.
    std::vector<const ListLine*> order;
    order.reserve(lines.size());
    for (const ListLine& line : lines)
        order.push_back(&line);
    const auto before = [](const ListLine* a, const ListLine* b) {
        return vyx::CollateNoCase(a->text, b->text) < 0;
    };
    // Stable: lines that sort equal keep their order, as one AddString after
    // another leaves them.
    if (list->sorted && !std::is_sorted(order.begin(), order.end(), before))
        std::stable_sort(order.begin(), order.end(), before);
    QSignalBlocker block(list);
    int row = list->sorted ? 0 : list->count();
    for (const ListLine* line : order) {
        // After the lines already listed that sort before or equal to it.
        while (list->sorted && row < list->count() &&
               vyx::CollateNoCase(ListText(list, row), line->text) <= 0)
            ++row;
        // The number is set before the item joins the list, while no model is there to report a
        // change; the list owns the item once it is inserted.
        auto* item = new QListWidgetItem(QStringFromCp1252(line->text));
        item->setData(kDataRole, static_cast<qulonglong>(line->data));
        list->insertItem(row++, item);
    }
}

// Puts the line where the caller says, even in a sorted list, so it can break the order that
// AddLines relies on. A negative index appends, as does one equal to the count; a larger one is
// refused.
int CListBox::InsertString(int index, LPCTSTR text) {
    ListWidget* list = ListOf(this);
    if (!list || index > list->count())
        return LB_ERR;
    if (index < 0)
        index = list->count();
    QSignalBlocker block(list);
    list->insertItem(index, QStringFromCp1252(CString(text ? text : "")));
    return index;
}

// Returns the number of lines left, not the row deleted.
int CListBox::DeleteString(UINT index) {
    ListWidget* list = ListOf(this);
    if (!list || static_cast<int>(index) >= list->count())
        return LB_ERR;
    QSignalBlocker block(list);
    // The other rows keep their selection; the toolkit would otherwise move
    // the deleted row's selection on to its neighbour.
    std::vector<QListWidgetItem*> selected;
    // Gathered before the removal, while the selection is still the user's. The deleted item is
    // left out because its pointer is dead afterwards; the others stay valid while their rows
    // shift.
    for (QListWidgetItem* item : list->selectedItems())
        if (item != list->item(static_cast<int>(index)))
            selected.push_back(item);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete list->takeItem(static_cast<int>(index));
    // Rows are both selected and deselected, which also undoes a selection the toolkit moved to a
    // neighbour. When the deleted line was the sole one selected, nothing is selected afterwards.
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSelected(std::find(selected.begin(), selected.end(), list->item(row)) !=
                                     selected.end());
    return list->count();
}

void CListBox::ResetContent() {
    if (ListWidget* list = ListOf(this)) {
        QSignalBlocker block(list);
        list->clear();
        // The scroll bars keep their old range until the lines are laid out,
        // which may be after the list is filled again: it starts at its top
        // whenever that happens.
        list->verticalScrollBar()->setValue(0);
        list->horizontalScrollBar()->setValue(0);
    }
}

int CListBox::GetCount() const {
    ListWidget* list = ListOf(this);
    return list ? list->count() : LB_ERR;
}

// The toolkit keeps a current row apart from the selection. A current row that is not selected, as
// SetCaretIndex can leave it, counts as no selection here.
int CListBox::GetCurSel() const {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    const int row = list->currentRow();
    if (row < 0 || !list->item(row)->isSelected())
        return LB_ERR;
    return row;
}

// An index out of range, -1 included, clears the selection and still returns LB_ERR, so that
// result does not mean the clearing failed.
int CListBox::SetCurSel(int index) {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    QSignalBlocker block(list);
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        // Clearing the selection leaves the current row where it was, so it is dropped separately.
        list->setCurrentRow(-1);
        return LB_ERR;
    }
    // The explicit flag drops other selected rows too, whatever the list's selection mode.
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(index));
    return index;
}

// Returns the length of the text in code page 1252 characters; on failure `text` keeps what it
// held.
int CListBox::GetText(int index, CString& text) const {
    ListWidget* list = ListOf(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    text = ListText(list, index);
    return text.GetLength();
}

int CListBox::GetTextLen(int index) const {
    CString text;
    return GetText(index, text);
}

// A line that was given no number reads as 0. The error value is LB_ERR cast to the unsigned type,
// so a line storing that same number cannot be told from a failure.
DWORD_PTR CListBox::GetItemData(int index) const {
    ListWidget* list = ListOf(this);
    if (!list || index < 0 || index >= list->count())
        return static_cast<DWORD_PTR>(LB_ERR);
    return static_cast<DWORD_PTR>(list->item(index)->data(kDataRole).toULongLong());
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
    ListWidget* list = ListOf(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    // This goes through the model's change notice, so ListWidget drops its measured widest text
    // and measures again at the next size hint.
    list->item(index)->setData(kDataRole, static_cast<qulonglong>(data));
    return LB_OKAY;
}

// Matches the start of a line without regard to case; null is taken as an empty prefix.
int CListBox::FindString(int startAfter, LPCTSTR prefix) const {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    const CString p(prefix ? prefix : "");
    return FindWrapped(
        list->count(), startAfter, [list](int i) { return ListText(list, i); },
        [&p](const CString& t) { return StartsWithNoCase(t, p); });
}

// Like FindString, but the whole text has to match, again without regard to case.
int CListBox::FindStringExact(int startAfter, LPCTSTR text) const {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    const CString p(text ? text : "");
    return FindWrapped(
        list->count(), startAfter, [list](int i) { return ListText(list, i); },
        [&p](const CString& t) { return t.CompareNoCase(p) == 0; });
}

// When nothing matches, the present selection stays; a match is selected and scrolled into view by
// SetCurSel.
int CListBox::SelectString(int startAfter, LPCTSTR prefix) {
    const int index = FindString(startAfter, prefix);
    if (index != LB_ERR)
        SetCurSel(index);
    return index;
}

// With no stops set, the tab delegate falls back to multiples of 48 pixels: text ending at 50
// continues at 96.
void CListBox::SetTabStops() {
    SetTabStops(0, nullptr);
}

BOOL CListBox::SetTabStops(const int& eachStop) {
    ListWidget* list = ListOf(this);
    if (!list || !list->tabs)
        return FALSE;
    list->tabs->stops.clear();
    // Multiplying before dividing keeps the fraction until the end: a distance of 5 gives stops at
    // 7, 15 and 22 pixels. Beyond the 64th stop the delegate's 48 pixel steps take over.
    for (int i = 1; i <= 64; ++i)
        list->tabs->stops.push_back(i * eachStop * 6 / 4);
    // The stops are not part of the model, so the view has to be told to paint again.
    list->viewport()->update();
    return TRUE;
}

// The stops must ascend, since the delegate takes the first one beyond the text already drawn.
// They are scaled to pixels as above: 20 becomes 30.
BOOL CListBox::SetTabStops(int count, const int* stops) {
    ListWidget* list = ListOf(this);
    if (!list || !list->tabs)
        return FALSE;
    list->tabs->stops.clear();
    for (int i = 0; i < count; ++i)
        list->tabs->stops.push_back(stops[i] * 6 / 4);
    list->viewport()->update();
    return TRUE;
}

int CListBox::GetSel(int index) const {
    ListWidget* list = ListOf(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    return list->item(index)->isSelected() ? 1 : 0;
}

int CListBox::SetSel(int index, BOOL select) {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    QSignalBlocker block(list);
    // Index -1 stands for the whole list, so it is handled before the range check that would
    // refuse it.
    if (index == -1) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(select);
        return LB_OKAY;
    }
    if (index < 0 || index >= list->count())
        return LB_ERR;
    list->item(index)->setSelected(select);
    return LB_OKAY;
}

int CListBox::GetSelCount() const {
    ListWidget* list = ListOf(this);
    return list ? static_cast<int>(list->selectedItems().size()) : LB_ERR;
}

// Fills `items` with selected rows in ascending order and returns how many were written, not how
// many are selected. With rows 1, 4 and 6 selected and a max of 2, it writes 1 and 4 and returns
// 2.
int CListBox::GetSelItems(int max, int* items) const {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    int n = 0;
    for (int i = 0; i < list->count() && n < max; ++i)
        if (list->item(i)->isSelected())
            items[n++] = i;
    return n;
}

int CListBox::GetCaretIndex() const {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    // The toolkit's -1 for no current row becomes 0, so an empty list also answers 0.
    return std::max(0, list->currentRow());
}

int CListBox::SetCaretIndex(int index, BOOL scroll) {
    ListWidget* list = ListOf(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    QSignalBlocker block(list);
    // NoUpdate moves the current row and leaves the selection alone, unlike SetCurSel.
    list->setCurrentRow(index, QItemSelectionModel::NoUpdate);
    if (scroll)
        list->scrollToItem(list->item(index));
    return LB_OKAY;
}

int CListBox::GetTopIndex() const {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    // Probes just inside the viewport's corner for the line shown there; an empty list has none
    // and answers 0.
    QListWidgetItem* item = list->itemAt(2, 2);
    return item ? list->row(item) : 0;
}

int CListBox::SetTopIndex(int index) {
    ListWidget* list = ListOf(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    // The scroll range ends with the last line, so a line near the end may come to rest below the
    // top.
    list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
    return LB_OKAY;
}

int CListBox::GetItemRect(int index, LPRECT rect) const {
    ListWidget* list = ListOf(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    // The toolkit gives the rectangle within the viewport; it is moved into the list's own
    // coordinates. Right and bottom are then taken from width and height, because QRect::right()
    // lies one pixel short: left 2 and width 100 must give 102, not 101.
    const QRect r = list->visualItemRect(list->item(index)).translated(list->viewport()->pos());
    *rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    return LB_OKAY;
}

void CListBox::SetHorizontalExtent(int extent) {
    ListWidget* list = ListOf(this);
    if (!list)
        return;
    list->horizontalExtent = std::max(0, extent);
    // The extent is in pixels, so the bar has to move by pixels rather than by items.
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // ApplyHorizontalExtent leaves the bar alone at 0, so a policy that an earlier extent forced
    // on or off is given back here.
    if (list->horizontalExtent == 0)
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Applied at once; later layouts apply it again in updateGeometries. An extent of 500 in a
    // viewport 300 wide gives a range of 0 to 200.
    list->ApplyHorizontalExtent();
}

int CListBox::GetHorizontalExtent() const {
    const ListWidget* list = ListOf(this);
    return list ? list->horizontalExtent : 0;
}

// The index is ignored: the first line stands for the others, and the font's height for a list
// without lines.
int CListBox::GetItemHeight(int) const {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    return list->count() ? list->visualItemRect(list->item(0)).height()
                         : list->fontMetrics().height();
}

// The point is in the list's coordinates and is mapped to the viewport before the lookup. With no
// line under it, `outside` is TRUE and the last row is returned; an empty list gives 0, because -1
// would turn into a huge unsigned number.
UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const {
    ListWidget* list = ListOf(this);
    outside = TRUE;
    if (!list)
        return 0;
    QListWidgetItem* item = list->itemAt(list->viewport()->mapFrom(list, QPoint(point.x, point.y)));
    outside = item ? FALSE : TRUE;
    return item ? static_cast<UINT>(list->row(item))
                : static_cast<UINT>(std::max(0, list->count() - 1));
}
