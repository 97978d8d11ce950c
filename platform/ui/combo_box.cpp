/*
 * Maps the CComboBox calls onto the toolkit's QComboBox. Each method fetches the widget through As
 * and gives an error value or does nothing when there is none. Text is converted between
 * Windows-1252 and QString at this border, and searches compare the converted text. Calls that
 * add, remove or select entries end in code that holds a QSignalBlocker, so changes made by the
 * program emit no signals from the box. The sorted flag and the dropped width live on ComboWidget;
 * other combo boxes do without them.
 */
#include "platform/ui/controls.h"

#include "platform/ui/combo_widget.h"
#include "platform/ui/control_items.h"
#include "platform/ui/qt_text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

using vyx::detail::As;
using vyx::detail::ComboWidget;
using vyx::detail::FindWrapped;
using vyx::detail::kDataRole;
using vyx::detail::SortedPosition;
using vyx::detail::StartsWithNoCase;

namespace {
CString ComboText(const QComboBox* combo, int i) {
    return Cp1252FromQString(combo->itemText(i));
}
} // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("COMBOBOX", nullptr, style, rect, parent, id);
}

int CComboBox::AddString(LPCTSTR text) {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    const CString value(text ? text : "");
    int index = combo->count();
    // Without a ComboWidget whose sorted flag is set, the index stays at count() and the line is
    // appended.
    if (const auto* ours = dynamic_cast<const ComboWidget*>(combo); ours && ours->sorted)
        index =
            SortedPosition(combo->count(), value, [combo](int i) { return ComboText(combo, i); });
    return InsertString(index, value);
}

// Takes the index as given, even in a sorted box; only AddString looks for the sorted place. With
// three entries, -1 and 3 both append, while 4 is refused with CB_ERR.
int CComboBox::InsertString(int index, LPCTSTR text) {
    auto* combo = As<QComboBox>(this);
    if (!combo || index > combo->count())
        return CB_ERR;
    if (index < 0)
        index = combo->count();
    QSignalBlocker block(combo);
    // The toolkit makes the first entry put into an empty box current, and a change of current
    // entry rewrites the edit line. Text and index are therefore read before the insertion and put
    // back after it.
    const QString editText = combo->isEditable() ? combo->currentText() : QString();
    // The selection follows its entry: with entry 2 current, inserting at 1 makes it 3, and
    // inserting at 3 leaves it 2.
    const int current = combo->currentIndex();
    combo->insertItem(index, QStringFromCp1252(CString(text ? text : "")));
    // Adding an item never selects it.
    combo->setCurrentIndex(current < 0 ? -1 : (current >= index ? current + 1 : current));
    if (combo->isEditable())
        combo->setEditText(editText);
    return index;
}

// Returns the number of entries left, so 0 means the box is now empty.
int CComboBox::DeleteString(UINT index) {
    auto* combo = As<QComboBox>(this);
    if (!combo || static_cast<int>(index) >= combo->count())
        return CB_ERR;
    QSignalBlocker block(combo);
    combo->removeItem(static_cast<int>(index));
    return combo->count();
}

void CComboBox::ResetContent() {
    if (auto* combo = As<QComboBox>(this)) {
        QSignalBlocker block(combo);
        combo->clear();
        // Typed text need not belong to an entry, so it is emptied separately.
        if (combo->isEditable())
            combo->setEditText(QString());
    }
}

int CComboBox::GetCount() const {
    auto* combo = As<QComboBox>(this);
    return combo ? combo->count() : CB_ERR;
}

int CComboBox::GetCurSel() const {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    const int index = combo->currentIndex();
    if (index < 0)
        return CB_ERR;
    // Typing may leave the index on an entry the edit line no longer shows: with "Oak" current and
    // "Oa" in the line, nothing counts as selected.
    if (combo->isEditable() && combo->currentText() != combo->itemText(index))
        return CB_ERR;
    return index;
}

int CComboBox::SetCurSel(int index) {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    QSignalBlocker block(combo);
    // An index out of range, such as -1, clears the selection. CB_ERR is then the expected answer
    // and not a sign that nothing happened.
    if (index < 0 || index >= combo->count()) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(QString());
        return CB_ERR;
    }
    combo->setCurrentIndex(index);
    return index;
}

void CComboBox::GetLBText(int index, CString& text) const {
    auto* combo = As<QComboBox>(this);
    text = combo && index >= 0 && index < combo->count() ? ComboText(combo, index) : CString();
}

int CComboBox::GetLBTextLen(int index) const {
    auto* combo = As<QComboBox>(this);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    return ComboText(combo, index).GetLength();
}

DWORD_PTR CComboBox::GetItemData(int index) const {
    auto* combo = As<QComboBox>(this);
    if (!combo || index < 0 || index >= combo->count())
        return static_cast<DWORD_PTR>(CB_ERR);
    // An entry that was never given data reads as 0, because an invalid QVariant converts to 0.
    return static_cast<DWORD_PTR>(combo->itemData(index, kDataRole).toULongLong());
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    auto* combo = As<QComboBox>(this);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    combo->setItemData(index, static_cast<qulonglong>(data), kDataRole);
    return CB_OKAY;
}

int CComboBox::FindString(int startAfter, LPCTSTR prefix) const {
    auto* combo = As<QComboBox>(this);
    const CString p(prefix ? prefix : "");
    // Every entry starts with the empty text, yet an empty text names none.
    if (!combo || p.IsEmpty())
        return CB_ERR;
    return FindWrapped(
        combo->count(), startAfter, [combo](int i) { return ComboText(combo, i); },
        [&p](const CString& t) { return StartsWithNoCase(t, p); });
}

// Unlike FindString, this does look for an empty text, and finds an entry that is itself empty.
int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    const CString p(text ? text : "");
    return FindWrapped(
        combo->count(), startAfter, [combo](int i) { return ComboText(combo, i); },
        [&p](const CString& t) { return t.CompareNoCase(p) == 0; });
}

// A prefix that matches nothing leaves the selection alone. For a null or empty one FindString
// gives CB_ERR, which SetCurSel takes as a request to clear.
int CComboBox::SelectString(int startAfter, LPCTSTR prefix) {
    const int index = FindString(startAfter, prefix);
    if (index != CB_ERR || !prefix || !*prefix)
        SetCurSel(index); // an empty text leaves the box with no entry
    return index;
}

BOOL CComboBox::LimitText(int chars) {
    auto* combo = As<QComboBox>(this);
    // Only an editable box has a line edit to limit.
    if (!combo || !combo->lineEdit())
        return FALSE;
    // Zero or less restores the line edit's own default limit, 32767.
    combo->lineEdit()->setMaxLength(chars > 0 ? chars : 32767);
    return TRUE;
}

int CComboBox::SetDroppedWidth(UINT width) {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    // The view's minimum width does the widening; the copy on ComboWidget is what GetDroppedWidth
    // reads back.
    combo->view()->setMinimumWidth(static_cast<int>(width));
    if (auto* ours = dynamic_cast<ComboWidget*>(combo))
        ours->droppedWidth = static_cast<int>(width);
    return GetDroppedWidth();
}

int CComboBox::GetDroppedWidth() const {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    const auto* ours = dynamic_cast<const ComboWidget*>(combo);
    // The list counts as at least as wide as the box: a set width of 80 on a box 120 wide reports
    // 120.
    return std::max(ours ? ours->droppedWidth : 0, combo->width());
}

void CComboBox::ShowDropDown(BOOL show) {
    if (auto* combo = As<QComboBox>(this)) {
        if (show)
            combo->showPopup();
        else
            combo->hidePopup();
    }
}
