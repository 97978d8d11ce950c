#include "platform/ui/edit_widgets.h"

#include "platform/ui/wnd_host.h"

#include <algorithm>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

namespace vyx::detail {

void NotifyTextChanged(QWidget* edit) {
    NotifyParent(edit, EN_UPDATE);
    NotifyParent(edit, EN_CHANGE);
}

// A one-line edit (a combo box's too) shows the start of a text the program
// sets or the user picks from a list, with the caret before it, as on the
// original system; what the user types keeps the caret where the typing left it.
void ShowStartOfChosenText(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
        if (!edit->isModified())
            edit->setCursorPosition(0);
    });
}

namespace {

class EmptyPasteFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
            QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty())
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void KeepTextOnEmptyPaste(QLineEdit* edit) {
    edit->installEventFilter(new EmptyPasteFilter(edit));
}

void KeepTextOnEmptyPaste(QComboBox* combo) {
    combo->installEventFilter(new EmptyPasteFilter(combo));
    if (QLineEdit* edit = combo->lineEdit())
        KeepTextOnEmptyPaste(edit);
}

bool MultiLineEditWidget::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText();
}

void MultiLineEditWidget::insertFromMimeData(const QMimeData* source) {
    if (canInsertFromMimeData(source))
        HostWidget<QPlainTextEdit>::insertFromMimeData(source);
}

int WindowPosition(const QString& plain, int position) {
    return position + static_cast<int>(plain.left(position).count(u'\n'));
}
int QtPosition(const QString& plain, int position) {
    int q = 0;
    for (int w = 0; q < plain.size() && w < position; ++q)
        w += plain[q] == u'\n' ? 2 : 1;
    return q;
}

// Takes back the end of what the user just put into a multi-line edit as far
// as it went past the limit; text set by code is not limited.
void RefuseOverLimit(MultiLineEditWidget* edit) {
    const auto [from, to] = edit->inserted.value_or(std::pair(0, 0));
    edit->inserted.reset();
    if (edit->limit <= 0 || edit->byCode)
        return;
    const QString plain = edit->toPlainText();
    int over = WindowPosition(plain, static_cast<int>(plain.size())) - edit->limit;
    const int end = std::min(to, static_cast<int>(plain.size()));
    int start = end;
    while (over > 0 && start > from)
        over -= plain[--start] == u'\n' ? 2 : 1;
    if (start == end)
        return;
    QSignalBlocker block(edit);
    QTextCursor cursor(edit->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    edit->inserted.reset();
}

} // namespace vyx::detail
