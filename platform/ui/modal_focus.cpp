#include "platform/ui/modal_focus.h"

#include <QApplication>

namespace vyx::detail {

ModalFocusReturn::ModalFocusReturn()
    : m_window(QApplication::activeWindow()), m_focus(QApplication::focusWidget()) {}

ModalFocusReturn::~ModalFocusReturn() {
    if (!m_window || !m_window->isVisible())
        return;
    if (QApplication::activeWindow() != m_window) {
        // The window system follows later; by then the toolkit already has
        // this window active and sends nothing more.
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window);
    }
    if (m_focus && m_focus->isVisible() && m_focus->window() == m_window && !m_focus->hasFocus())
        m_focus->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace vyx::detail
