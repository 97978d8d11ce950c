/*
 * Lets a field skip its own check when the focus leaves it because the dialog is being cancelled.
 * A mouse press counts when it lands on a button with the IDCANCEL id or the mark of
 * MarkCancelButton. For Escape, CancelByKey sets a flag on the dialog's host, which
 * FocusLeavesToCancel finds by walking up from the field.
 */
#include "platform/ui/cancel_button.h"

#include "platform/core/message_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/wnd_host.h"

#include <QPointer>
#include <QPushButton>

using vyx::detail::WndHost;

namespace {
// Whether `widget` stands in a dialog (or a page in a sheet) that Escape is
// cancelling or has cancelled.
bool CancellingAround(const QWidget* widget) {
    // The walk does not stop at the first host, so a flag on a sheet also covers the fields in its
    // pages.
    for (const QWidget* up = widget; up; up = up->parentWidget())
        if (const WndHost* host = WndHost::Of(up); host && host->cancelling)
            return true;
    return false;
}

bool IsCancelButton(const QWidget* widget) {
    const WndHost* host = WndHost::Of(widget);
    return host && qobject_cast<const QPushButton*>(widget) &&
           (host->ctrlId == IDCANCEL || host->cancels);
}

void MarkCancelling(const QPointer<QWidget>& window, bool cancelling) {
    if (WndHost* host = WndHost::Of(window))
        host->cancelling = cancelling;
}
} // namespace

void vyx::MarkCancelButton(CWnd& button) {
    if (WndHost* host = button.Host())
        host->cancels = true;
}

bool vyx::detail::FocusLeavesToCancel(const QWidget* field, const QWidget* to,
                                      Qt::FocusReason reason) {
    return CancellingAround(field) || (reason == Qt::MouseFocusReason && IsCancelButton(to));
}

void vyx::detail::CancelByKey(CWnd& dialog) {
    const QPointer<QWidget> window = dialog.GetSafeHwnd();
    // The flag goes up before the command, as the handler may move the focus while SendMessage
    // runs.
    MarkCancelling(window, true);
    const std::weak_ptr<bool> alive = dialog.AliveToken();
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                       reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDCANCEL)));
    // A dialog that stays open (its Cancel asked first) checks its fields again.
    const auto* ended = dynamic_cast<const CDialog*>(&dialog);
    if (!alive.expired() && window && !(ended && ended->HasEnded()))
        MarkCancelling(window, false);
}
