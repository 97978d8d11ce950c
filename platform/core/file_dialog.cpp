/*
 * Keeps the process-wide file dialog service and the dialogs' starting folder in function-local
 * statics, each built on first use, so static initialisers elsewhere can already call in.
 */
#include "platform/core/file_dialog.h"

#include "platform/core/message_box.h"

namespace {
// Without a window layer there is nobody to ask: every file dialog cancels.
class CancellingFileDialogs : public IFileDialogService {
public:
    int Run(const FileDialogRequest&, CString&) override { return IDCANCEL; }
};

std::shared_ptr<IFileDialogService>& Current() {
    static std::shared_ptr<IFileDialogService> service = std::make_shared<CancellingFileDialogs>();
    return service;
}
} // namespace

namespace vyx {

namespace {
CString& DialogFolder() {
    static CString folder;
    return folder;
}
} // namespace

CString FileDialogFolder() {
    return DialogFolder();
}

void SetFileDialogFolder(const CString& folder) {
    DialogFolder() = folder;
}

// The reference does not own the service: it is valid only while that service stays installed or
// another shared_ptr holds it.
IFileDialogService& FileDialogs() {
    return *Current();
}

std::shared_ptr<IFileDialogService> SetFileDialogs(std::shared_ptr<IFileDialogService> service) {
    auto old = Current();
    // Null installs a fresh cancelling service, so the pointer FileDialogs dereferences is never
    // null.
    Current() = service ? std::move(service) : std::make_shared<CancellingFileDialogs>();
    return old;
}

} // namespace vyx
