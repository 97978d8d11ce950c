#pragma once
// The toolkit side of edits: the validator that limits what the user types,
// and how a multi-line edit's positions and limit count a line end.

#include "platform/ui/wnd_host.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include <optional>
#include <utility>

class QComboBox;
class QMimeData;

namespace vyx::detail {

// An edit's text changed (typed, set by code or by a buddy's arrows): the
// parent hears EN_UPDATE, then EN_CHANGE, as on the original system.
void NotifyTextChanged(QWidget* edit);

// A one-line edit (a combo box's too) shows the start of a text the program
// sets or the user picks from a list, with the caret before it, as on the
// original system; what the user types keeps the caret where the typing left it.
void ShowStartOfChosenText(QLineEdit* edit);

// A paste of nothing into a one-line edit (a combo box's too) changes
// nothing, as in a multi-line edit: the toolkit's own paste by key replaces
// the selected text with the empty clipboard's nothing, so Ctrl+A then Ctrl+V
// erased the field. (Its context menu offers no Paste then, and the middle
// button drops the selection before it pastes.) The paste keys are caught
// where they arrive: an editable combo box takes the keys itself and hands
// them to its edit's own handler, past any filter on the edit, so the combo
// box is guarded as well as its edit.
void KeepTextOnEmptyPaste(QLineEdit* edit);
void KeepTextOnEmptyPaste(QComboBox* combo);

// Limits what the user types (a length, digits only); text set by code is not
// limited, and the user may still shorten a text longer than the limit.
class LimitValidator : public QValidator {
public:
    LimitValidator(QObject* parent, bool digits) : QValidator(parent), digits(digits) {}
    int limit = 0;
    bool digits;
    bool byCode = false;
    State validate(QString& input, int&) const override {
        if (!byCode) {
            if (limit > 0 && input.size() > limit && input.size() > m_accepted)
                return Invalid;
            if (digits)
                for (QChar c : input)
                    if (!c.isDigit())
                        return Invalid;
        }
        m_accepted = input.size();
        return Acceptable;
    }

private:
    mutable qsizetype m_accepted = 0;
};

// The toolkit widget behind a multi-line edit, with its limit and what the
// user last put in, which RefuseOverLimit takes back as far as it went over.
// A paste takes only what the clipboard supplies as text: the toolkit's own
// multi-line edit (Qt 6.4 on X) ends the program when it pastes from a
// clipboard no program owns, which is how the clipboard is after the program
// that copied has quit. By key, context menu or the middle button, a paste of
// nothing does nothing.
class MultiLineEditWidget : public HostWidget<QPlainTextEdit> {
public:
    explicit MultiLineEditWidget(QWidget* parent) : HostWidget<QPlainTextEdit>(parent) {}
    // The most characters the user may type (0: no limit), a line end
    // counting two.
    int limit = 0;
    // The program is setting the text: it is not limited.
    bool byCode = false;
    // Where the last change put characters in, from and to (toolkit positions).
    std::optional<std::pair<int, int>> inserted;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// A multi-line edit holds "\n" where its window text has "\r\n". Positions and
// lengths the program sees count a line end as its two characters.
int WindowPosition(const QString& plain, int position);
int QtPosition(const QString& plain, int position);

// Takes back the end of what the user just put into a multi-line edit as far
// as it went past the limit; text set by code is not limited.
void RefuseOverLimit(MultiLineEditWidget* edit);

// The most characters the user may type into an edit widget (32767 when it
// has no limit; 0 for a widget that is no edit), and setting it (0: none).
// On the widget itself, whatever window object wraps it: a page may wrap an
// edit in a window class of its own.
unsigned EditLimit(const QWidget* edit);
void SetEditLimit(QWidget* edit, int chars);

} // namespace vyx::detail
