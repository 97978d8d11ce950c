/*
 * Builds a frame's menus and keyboard shortcuts, both of which end in WM_COMMAND sent to the
 * target window. The bar gets its titles once, while the items of a pop-up are made afresh at each
 * opening from what `prepare` returns. Keys are handled by separate window-wide shortcuts, so the
 * key shown beside a menu item is for display.
 */
#include "platform/ui/menu_bar.h"

#include "platform/ui/popup_menu.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/wnd_host.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

QMenuBar* vyx::detail::MakeMenuBar(QWidget* frame) {
    // Said before the bar is made, the toolkit does not ask the desktop's
    // session bus for a global menu (a round trip of milliseconds at start)
    // only to be told afterwards that the bar stays in the window.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    auto* bar = new QMenuBar(frame);
    bar->setNativeMenuBar(false);
    return bar;
}

void vyx::detail::FillMenuBar(QMenuBar* bar, const MenuBarDef& menu, CWnd* target,
                              std::function<std::unique_ptr<CMenu>(int)> prepare,
                              std::function<void(UINT)> prompt) {
    for (std::size_t index = 0; index < menu.size(); ++index) {
        QMenu* popup = new PopupMenu(QStringFromCp1252(menu[index].title), bar);
        bar->addMenu(popup);
        // The lambda outlives this call, so it holds copies of `prepare`, `prompt` and the index;
        // `target` is a bare pointer and must live as long as the bar.
        QObject::connect(popup, &QMenu::aboutToShow, popup, [=] {
            // Without this the items of the last opening would stay and the new ones pile up below
            // them; a null from `prepare` leaves the pop-up empty.
            popup->clear();
            std::unique_ptr<CMenu> items = prepare(static_cast<int>(index));
            if (!items)
                return;
            for (const CMenu::Item& item : items->Items()) {
                if (item.flags & MF_SEPARATOR) {
                    popup->addSeparator();
                    continue;
                }
                CString text = item.text;
                CString shortcut;
                // "Open\tCtrl+O" gives the text "Open" and the shortcut "Ctrl+O"; without a tab
                // the whole string is the text.
                const int tab = text.Find('\t');
                if (tab >= 0) {
                    shortcut = text.Mid(tab + 1);
                    text = text.Left(tab);
                }
                QAction* action = popup->addAction(QStringFromCp1252(text));
                if (!shortcut.IsEmpty())
                    action->setShortcut(QKeySequence(QStringFromCp1252(shortcut)));
                // Were this key active across the window too, the toolkit would find it ambiguous
                // with the accelerator's and run neither.
                action->setShortcutContext(Qt::WidgetShortcut); // the accelerators run them
                action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
                // Only a checked item is checkable: setChecked has no effect otherwise, and an
                // unchecked item shows no empty box.
                action->setCheckable((item.flags & MF_CHECKED) != 0);
                action->setChecked((item.flags & MF_CHECKED) != 0);
                // Copied because `items` is gone by the time the user chooses.
                const UINT id = item.id;
                QObject::connect(action, &QAction::triggered, bar,
                                 [target, id] { target->SendMessage(WM_COMMAND, id, 0); });
                QObject::connect(action, &QAction::hovered, bar, [prompt, id] { prompt(id); });
            }
        });
        QObject::connect(popup, &QMenu::aboutToHide, popup, [prompt] { prompt(0); });
    }
}

std::vector<QPointer<QShortcut>> vyx::detail::InstallAcceleratorTable(UINT id, QWidget* window,
                                                                      CWnd* target) {
    std::vector<QPointer<QShortcut>> shortcuts;
    const std::vector<vyx::AccelDef>* table = vyx::FindAcceleratorResource(id);
    if (!table || !window)
        return shortcuts;
    for (const vyx::AccelDef& accel : *table) {
        int key = vyx::detail::QtKeyFromVirtualKey(accel.key);
        if (accel.flags & FCONTROL)
            key |= Qt::ControlModifier;
        if (accel.flags & FSHIFT)
            key |= Qt::ShiftModifier;
        if (accel.flags & FALT)
            key |= Qt::AltModifier;
        // The window owns the shortcut; the QPointer in the result turns null if the window
        // deletes it first.
        auto* shortcut = new QShortcut(QKeySequence(key), window);
        shortcut->setContext(Qt::WindowShortcut);
        const UINT command = accel.id;
        QObject::connect(shortcut, &QShortcut::activated, shortcut,
                         [target, command] { target->SendMessage(WM_COMMAND, command, 0); });
        shortcuts.emplace_back(shortcut);
    }
    return shortcuts;
}
