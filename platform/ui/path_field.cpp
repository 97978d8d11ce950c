#include "platform/ui/path_field.h"

#include "platform/ui/qt_text.h"
#include "platform/ui/wnd_host.h"

void vyx::MakePathField(CWnd* field) {
    if (detail::WndHost* host = field ? detail::WndHost::Of(field->GetSafeHwnd()) : nullptr)
        host->holdsPath = true;
}

bool vyx::IsPathField(const CWnd* field) {
    const detail::WndHost* host = field ? detail::WndHost::Of(field->GetSafeHwnd()) : nullptr;
    return host && host->holdsPath;
}

CString vyx::detail::PathInField(const QByteArray& given, const QString& shown) {
    const CString path(given.constData(), static_cast<int>(given.size()));
    // The text shown for a path is all a name that is not UTF-8 leaves the
    // toolkit: the path itself stays with the program until the user types.
    if (shown == QStringFromCp1252(path))
        return path;
    return ProgramPathOfToolkitName(shown);
}
