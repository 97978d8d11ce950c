#pragma once
// The toolkit widget behind a group box, drawn as the system draws one: an
// etched frame whose top line runs through the middle of the title, the
// title a little in from the left edge over a gap in that line. (The
// toolkit's own look sets the frame below the title, across the controls a
// dialog places just under it.)

#include "platform/ui/wnd_host.h"

#include <QGroupBox>

namespace vyx::detail {

class GroupBoxWidget : public HostWidget<QGroupBox> {
public:
    explicit GroupBoxWidget(QWidget* parent) : HostWidget<QGroupBox>(parent) {}

    // The row of the frame's top line, in the box's own coordinates.
    int FrameTop() const;
    // Where the title stands, in the box's own coordinates (empty without one).
    QRect TitleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vyx::detail
