#include "platform/ui/leaving_field.h"

#include "platform/ui/cancel_button.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Swallows the press being delivered. The toolkit gives the focus as a
// press reaches a widget, before the application's filters and the widget
// see it; this filter, installed while the focus was being given, is the
// first to see that press. It goes before the event loop turns again, so it
// never takes a later press.
class PressEnder : public QObject {
public:
    PressEnder() {
        qApp->installEventFilter(this);
        deleteLater();
    }
    ~PressEnder() override { qApp->removeEventFilter(this); }
    PressEnder(const PressEnder&) = delete;
    PressEnder& operator=(const PressEnder&) = delete;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (m_ended || !object->isWidgetType() ||
            (event->type() != QEvent::MouseButtonPress &&
             event->type() != QEvent::MouseButtonDblClick))
            return false;
        m_ended = true;
        return true;
    }

private:
    bool m_ended = false;
};

} // namespace

bool vyx::detail::LentToAnotherWindow(const QWidget* field, const QWidget* to) {
    return !to || to->window() != field->window();
}

bool vyx::detail::TellsLeaving(const QWidget* field, const QWidget* to, Qt::FocusReason reason) {
    return !LentToAnotherWindow(field, to) && !FocusLeavesToCancel(field, to, reason);
}

bool vyx::detail::ComesBack(bool lent, Qt::FocusReason reason) {
    return lent && reason == Qt::ActiveWindowFocusReason;
}

void vyx::detail::EndPressUnlessFocusKept(const QWidget* to, Qt::FocusReason reason) {
    if (reason == Qt::MouseFocusReason && to && QApplication::focusWidget() != to)
        new PressEnder;
}
