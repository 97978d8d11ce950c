#pragma once
// The menus the layer shows (a menu bar's pop-ups, the system menu). A
// disabled item takes no mnemonic: its letter chooses the enabled item that
// shares it, as on the original system (the toolkit's menu counts disabled
// items among the items sharing a letter, and then only selects).

#include <QMenu>

namespace vyx::detail {

class PopupMenu : public QMenu {
public:
    explicit PopupMenu(QWidget* parent = nullptr) : QMenu(parent) {}
    PopupMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace vyx::detail
