#pragma once
// No message box runs inside a paint: its event loop would paint the window
// again while the toolkit is still painting it, and the paint would go on
// with a painter whose device is gone. While a window paints, a box asked for
// is kept and shown once the paint is over, from the event loop; the code
// that asked goes on at once with the box's default button (for a picture
// that cannot be opened: go on without it). The same box asked for again
// during the paint is shown once.

#include "platform/core/message_box.h"

#include <memory>

namespace vyx::detail {

class BoxesAfterPaint {
public:
    BoxesAfterPaint();
    ~BoxesAfterPaint();
    BoxesAfterPaint(const BoxesAfterPaint&) = delete;
    BoxesAfterPaint& operator=(const BoxesAfterPaint&) = delete;

private:
    class Keeper;
    std::shared_ptr<Keeper> m_keeper;
    std::shared_ptr<IMessageBoxService> m_previous;
};

} // namespace vyx::detail
