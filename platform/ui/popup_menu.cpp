#include "platform/ui/popup_menu.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <vector>

namespace vyx::detail {

namespace {

// The letter an item's "&" marks, upper-cased; null when it has none.
QChar MnemonicOf(const QAction* action) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
    if (mnemonic.isEmpty())
        return QChar();
    return QChar(static_cast<char16_t>(mnemonic[0].key())).toUpper();
}

} // namespace

void PopupMenu::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const QString text = event->text();
    if ((mods & ~(Qt::AltModifier | Qt::ShiftModifier)) || text.size() != 1 || !text[0].isPrint() ||
        text[0].isSpace())
        return QMenu::keyPressEvent(event);
    const QChar letter = text[0].toUpper();
    std::vector<QAction*> enabled;
    bool disabledShares = false;
    for (QAction* action : actions()) {
        if (action->isSeparator() || !action->isVisible() || MnemonicOf(action) != letter)
            continue;
        if (action->isEnabled())
            enabled.push_back(action);
        else
            disabledShares = true;
    }
    if (!disabledShares)
        return QMenu::keyPressEvent(event);
    event->accept();
    if (enabled.empty())
        return; // only disabled items have the letter: nothing happens
    // Several enabled items with the letter: each press selects the next.
    QAction* chosen = enabled.front();
    if (enabled.size() > 1) {
        for (std::size_t i = 0; i < enabled.size(); ++i)
            if (enabled[i] == activeAction() && i + 1 < enabled.size())
                chosen = enabled[i + 1];
        setActiveAction(chosen);
        return;
    }
    // One: chosen as Enter chooses the selected item (a sub-menu opens).
    setActiveAction(chosen);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QMenu::keyPressEvent(&enter);
}

} // namespace vyx::detail
