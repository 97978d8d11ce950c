/*
 * Carries out the edit control's calls on two toolkit widgets, QLineEdit for one line and
 * QPlainTextEdit for several. Most methods try one type, then the other, and do nothing or return
 * a fallback when neither fits. Multi-line positions are converted on the way in and out, because
 * callers count a line end as two characters and the toolkit as one. Limits live on the widget
 * itself, so they hold whichever window object wraps it.
 */
#include "platform/ui/controls.h"

#include "platform/ui/control_items.h"
#include "platform/ui/edit_widgets.h"
#include "platform/ui/qt_text.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

using vyx::detail::As;
using vyx::detail::LimitValidator;
using vyx::detail::QtPosition;
using vyx::detail::WindowPosition;

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("EDIT", nullptr, style, rect, parent, id);
}

void vyx::detail::SetEditLimit(QWidget* widget, int chars) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // The toolkit hands out its validator as const, hence the cast. A one-line edit without a
        // LimitValidator ignores the limit, and a negative limit is stored as 0.
        if (auto* validator = dynamic_cast<const LimitValidator*>(edit->validator()))
            const_cast<LimitValidator*>(validator)->limit = chars > 0 ? chars : 0;
    } else if (auto* multi = dynamic_cast<MultiLineEditWidget*>(widget))
        multi->limit = chars > 0 ? chars : 0;
}

unsigned vyx::detail::EditLimit(const QWidget* widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        auto* validator = dynamic_cast<const LimitValidator*>(edit->validator());
        return validator && validator->limit > 0 ? static_cast<unsigned>(validator->limit) : 32767u;
    }
    if (auto* multi = dynamic_cast<const MultiLineEditWidget*>(widget))
        return multi->limit > 0 ? static_cast<unsigned>(multi->limit) : 32767u;
    return 0;
}

void CEdit::LimitText(int chars) {
    vyx::detail::SetEditLimit(GetSafeHwnd(), chars);
}

UINT CEdit::GetLimitText() const {
    return vyx::detail::EditLimit(GetSafeHwnd());
}

void CEdit::SetSel(int start, int end, BOOL) {
    if (auto* edit = As<QLineEdit>(this)) {
        const int length = static_cast<int>(edit->text().size());
        if (start == -1)
            edit->deselect();
        else {
            // A negative end, or one past the text, means the end of the text. The toolkit wants a
            // length: with 5 characters, start 2 and end -1 select 3.
            const int e = (end < 0 || end > length) ? length : end;
            edit->setSelection(start, e - start);
        }
    } else if (auto* multi = As<QPlainTextEdit>(this)) {
        const QString plain = multi->toPlainText();
        QTextCursor cursor = multi->textCursor();
        if (start == -1) {
            cursor.clearSelection();
        } else {
            // The first call sets the anchor and the second drags the caret from it. In "a\nb" the
            // caller's position 3 becomes toolkit position 2, just before the b.
            cursor.setPosition(QtPosition(plain, std::max(start, 0)));
            cursor.setPosition(end < 0 ? static_cast<int>(plain.size()) : QtPosition(plain, end),
                               QTextCursor::KeepAnchor);
        }
        // textCursor() returned a copy, so the selection takes effect only here.
        multi->setTextCursor(cursor);
    }
}

void CEdit::GetSel(int& start, int& end) const {
    start = end = 0;
    if (auto* edit = As<QLineEdit>(this)) {
        if (edit->hasSelectedText()) {
            start = edit->selectionStart();
            end = start + static_cast<int>(edit->selectedText().size());
        } else {
            // Without a selection the toolkit reports no start, so both ends are the caret.
            start = end = edit->cursorPosition();
        }
    } else if (auto* multi = As<QPlainTextEdit>(this)) {
        const QString plain = multi->toPlainText();
        start = WindowPosition(plain, multi->textCursor().selectionStart());
        end = WindowPosition(plain, multi->textCursor().selectionEnd());
    }
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
    // Null counts as empty text, which just deletes the selection. The multi-line edit gets "\n"
    // for "\r\n", the form its positions are counted in.
    const QString q = QStringFromCp1252(CString(text ? text : ""));
    if (auto* edit = As<QLineEdit>(this))
        edit->insert(q);
    else if (auto* multi = As<QPlainTextEdit>(this))
        multi->insertPlainText(QString(q).replace("\r\n", "\n"));
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    if (auto* edit = As<QLineEdit>(this))
        edit->setReadOnly(readOnly);
    else if (auto* multi = As<QPlainTextEdit>(this))
        multi->setReadOnly(readOnly);
    // Keeps the stored style in step with the widget.
    if (readOnly)
        m_style |= ES_READONLY;
    else
        m_style &= ~ES_READONLY;
    return TRUE;
}

void CEdit::Clear() {
    if (auto* edit = As<QLineEdit>(this))
        edit->del();
    else if (auto* multi = As<QPlainTextEdit>(this))
        multi->textCursor().removeSelectedText();
}

int CEdit::GetLineCount() const {
    // Counts blocks, the stretches between line ends, so a wrapped line adds nothing.
    if (auto* multi = As<QPlainTextEdit>(this))
        return multi->blockCount();
    return 1;
}

BOOL CEdit::GetModify() const {
    if (auto* edit = As<QLineEdit>(this))
        return edit->isModified();
    if (auto* multi = As<QPlainTextEdit>(this))
        return multi->document()->isModified();
    return FALSE;
}

// Where ShowStartOfChosenText is connected, a one-line edit's flag also steers the caret: while it
// is clear, a text change moves the caret to 0.
void CEdit::SetModify(BOOL modified) {
    if (auto* edit = As<QLineEdit>(this))
        edit->setModified(modified);
    else if (auto* multi = As<QPlainTextEdit>(this))
        multi->document()->setModified(modified);
}
