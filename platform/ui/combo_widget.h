#pragma once
// The toolkit widget behind a combo box, with what the combo box keeps
// beside the toolkit's own state.

#include "platform/ui/wnd_host.h"

#include <QComboBox>

namespace vyx::detail {

class ComboWidget : public HostWidget<QComboBox> {
public:
    explicit ComboWidget(QWidget* parent) : HostWidget<QComboBox>(parent) {}
    // Lines go in at their place in the sort order (CBS_SORT).
    bool sorted = false;
    // The least width of the dropped list the program set (0: none).
    int droppedWidth = 0;
};

} // namespace vyx::detail
