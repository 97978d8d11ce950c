#include "platform/ui/modal_focus.h"

#include <QApplication>

namespace vyx::detail {

// activateWindow() only asks the window system, which answers later (on X
// when the window manager gets round to it; offscreen on the next turn of the
// event loop). The toolkit's public way to make a window active at once is
// deprecated since Qt 6.5 without a successor; its private and platform
// interfaces differ between releases. It stays here alone until a toolkit
// drops it, and then activation follows the window system.
void ActivateAtOnce(QWidget* window) {
    if (window)
        window->activateWindow();
#if QT_DEPRECATED_SINCE(6, 5) && QT_VERSION < QT_VERSION_CHECK(7, 0, 0)
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
#endif
}

ModalFocusReturn::ModalFocusReturn()
    : m_window(QApplication::activeWindow()), m_focus(QApplication::focusWidget()) {}

ModalFocusReturn::~ModalFocusReturn() {
    if (!m_window || !m_window->isVisible())
        return;
    if (QApplication::activeWindow() != m_window) {
        // The window system follows later; by then the toolkit already has
        // this window active and sends nothing more.
        ActivateAtOnce(m_window);
    }
    if (m_focus && m_focus->isVisible() && m_focus->window() == m_window && !m_focus->hasFocus())
        m_focus->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace vyx::detail
