#pragma once
// Cancel is answered at once: a field that checks itself when it loses the
// focus is not checked when the focus leaves it on the way to cancelling
// its dialog, so a refused value never keeps the dialog open or swallows
// the press on Cancel.

#include <QtCore/qnamespace.h>

class CWnd;
class QWidget;

namespace vyx {
// `button` cancels its dialog as the IDCANCEL button does (a sheet's own
// Cancel button with another id).
void MarkCancelButton(CWnd& button);

namespace detail {
// Whether the focus leaving `field` for `to` is on the way to cancelling:
// `to` is a Cancel button pressed with the mouse, or Escape is cancelling
// (or has cancelled) the dialog around `field` or the sheet around its page.
bool FocusLeavesToCancel(const QWidget* field, const QWidget* to, Qt::FocusReason reason);
// Escape: sends IDCANCEL to `dialog`; the fields it holds are not checked on
// the way out, unless its Cancel leaves it open.
void CancelByKey(CWnd& dialog);
} // namespace detail
} // namespace vyx
