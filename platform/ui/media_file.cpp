/*
 * Opens a file with the system call and hands its descriptor to a QFile, so the toolkit gets the
 * data without ever seeing the name.
 */
#include "platform/ui/media_file.h"

#include "platform/core/file.h"
#include "platform/core/paths.h"
#include "platform/core/write_failure.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vyx {

std::unique_ptr<QFile> OpenMediaFile(const CString& path, CString* whyNot) {
    const int descriptor = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (whyNot) {
            *whyNot = FileErrorReason(FileErrorCause(errno), false);
            if (whyNot->IsEmpty())
                *whyNot = "the file cannot be read";
        }
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    // With AutoCloseHandle the QFile owns the descriptor once this succeeds, so destroying the
    // returned object closes it.
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        if (whyNot)
            *whyNot = "the file cannot be read";
        return nullptr;
    }
    return file;
}

} // namespace vyx
