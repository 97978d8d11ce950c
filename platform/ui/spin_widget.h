#pragma once
// The toolkit widget behind a spin button: two arrow buttons, the range and
// position, and the buddy the arrows step.

#include "platform/ui/wnd_host.h"

#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vyx::detail {

class SpinWidget : public HostWidget<QWidget> {
public:
    explicit SpinWidget(QWidget* parent) : HostWidget<QWidget>(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        up = new QToolButton(this);
        down = new QToolButton(this);
        up->setObjectName("vyxUp");
        down->setObjectName("vyxDown");
        up->setArrowType(Qt::UpArrow);
        down->setArrowType(Qt::DownArrow);
        for (QToolButton* b : {up, down}) {
            b->setAutoRepeat(true);
            b->setFocusPolicy(Qt::NoFocus);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            layout->addWidget(b);
        }
    }
    QToolButton* up;
    QToolButton* down;
    int lower = 0;
    int upper = 100;
    int pos = 0;
    QPointer<QWidget> buddy;
    // The arrows step the spin button's window object (wired once).
    bool wired = false;
};

inline SpinWidget* SpinOf(const CWnd* wnd) {
    return dynamic_cast<SpinWidget*>(wnd->GetSafeHwnd());
}

} // namespace vyx::detail
