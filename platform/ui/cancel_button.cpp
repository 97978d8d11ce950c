#include "platform/ui/cancel_button.h"

#include "platform/core/message_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/wnd_host.h"

#include <QPushButton>

namespace {
constexpr const char* kCancels = "vyxCancels";

bool EndedDialogAround(const QWidget* widget) {
    for (const QWidget* up = widget; up; up = up->parentWidget())
        if (auto* dialog = dynamic_cast<const CDialog*>(CWnd::FromWidget(up));
            dialog && dialog->HasEnded())
            return true;
    return false;
}

bool IsCancelButton(const QWidget* widget) {
    const vyx::detail::WndHost* host = vyx::detail::WndHost::Of(widget);
    return host && qobject_cast<const QPushButton*>(widget) &&
           (host->ctrlId == IDCANCEL || widget->property(kCancels).toBool());
}
} // namespace

void vyx::MarkCancelButton(CWnd& button) {
    if (QWidget* widget = button.GetSafeHwnd())
        widget->setProperty(kCancels, true);
}

bool vyx::detail::FocusLeavesToCancel(const QWidget* field, const QWidget* to,
                                      Qt::FocusReason reason) {
    return EndedDialogAround(field) || (reason == Qt::MouseFocusReason && IsCancelButton(to));
}
