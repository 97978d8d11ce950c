#include "platform/core/file_lock.h"

#include "platform/core/paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vyx {

FileLock::FileLock(const CString& path) {
    // A lock file is there as written once its first lock made it: opened so
    // with no look at its folder first.
    std::string native = PathAsWritten(path).string();
    int fd = ::open(native.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        native = NativePath(path).string(); // another letter case, or none made yet
        fd = ::open(native.c_str(), O_RDWR | O_CLOEXEC);
    }
    if (fd < 0 && errno == ENOENT) {
        // Made once for all later locks, and told to the folder's kept
        // names, which would otherwise take it for a change from outside
        // and read the folder again.
        fd = OpenMaking(native, O_RDWR | O_CREAT | O_CLOEXEC);
    }
    if (fd < 0)
        fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC); // another user's lock file
    if (fd < 0)
        return;
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

FileLock::~FileLock() {
    if (m_fd >= 0)
        ::close(m_fd); // closing the only descriptor releases the lock
}

} // namespace vyx
