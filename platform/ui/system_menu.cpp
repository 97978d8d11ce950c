/*
 * Shows a CMenu as a toolkit popup and returns the chosen command, and works out which standard
 * system menu items are grey. Callers reach the popup through one replaceable tracker; the grey
 * flags set by SystemMenuAsShown are what the default tracker turns into disabled items.
 */
#include "platform/ui/system_menu.h"

#include "platform/ui/popup_menu.h"
#include "platform/ui/qt_text.h"

#include <QMenu>
#include <QWidget>

namespace {

class QtMenuTracker : public vyx::IMenuTracker {
public:
    UINT Track(const CMenu& menu, QWidget* owner, QPoint screen) override {
        vyx::detail::PopupMenu shown(owner);
        for (const CMenu::Item& item : menu.Items()) {
            if (item.flags & MF_SEPARATOR) {
                shown.addSeparator();
                continue;
            }
            QAction* action = shown.addAction(QStringFromCp1252(item.text));
            // The id travels with the action, to be read back from the one that exec returns.
            action->setData(item.id);
            // Has to come before setChecked, which has no effect on an action that is not
            // checkable.
            action->setCheckable((item.flags & MF_CHECKED) != 0);
            action->setChecked((item.flags & MF_CHECKED) != 0);
            action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        }
        QAction* chosen = shown.exec(screen);
        return chosen ? chosen->data().toUInt() : 0;
    }
};

std::shared_ptr<vyx::IMenuTracker>& Installed() {
    static std::shared_ptr<vyx::IMenuTracker> tracker = std::make_shared<QtMenuTracker>();
    return tracker;
}

} // namespace

vyx::IMenuTracker& vyx::MenuTracker() {
    return *Installed();
}

// A null tracker brings the default one back, so MenuTracker has an object to return.
std::shared_ptr<vyx::IMenuTracker> vyx::SetMenuTracker(std::shared_ptr<IMenuTracker> tracker) {
    std::shared_ptr<IMenuTracker> previous = Installed();
    Installed() = tracker ? std::move(tracker) : std::make_shared<QtMenuTracker>();
    return previous;
}

CMenu vyx::SystemMenuAsShown(const CMenu& menu, DWORD style, bool minimized, bool maximized) {
    CMenu shown;
    // Each item is a copy, so the given menu stays unchanged. Grey is only ever added: an item
    // already greyed stays so. On a maximized, sizable frame with both boxes, Move, Size and
    // Maximize turn grey.
    for (CMenu::Item item : menu.Items()) {
        bool grey = false;
        switch (item.id) {
        case SC_RESTORE:
            grey = !minimized && !maximized;
            break;
        case SC_MOVE:
            grey = maximized;
            break;
        case SC_SIZE:
            grey = !(style & WS_THICKFRAME) || minimized || maximized;
            break;
        case SC_MINIMIZE:
            grey = !(style & WS_MINIMIZEBOX) || minimized;
            break;
        case SC_MAXIMIZE:
            grey = !(style & WS_MAXIMIZEBOX) || maximized;
            break;
        default:
            break;
        }
        if (grey && !(item.flags & MF_SEPARATOR))
            item.flags |= MF_GRAYED;
        shown.AppendMenu(item.flags, item.id, item.text);
    }
    return shown;
}
