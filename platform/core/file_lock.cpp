#include "platform/core/file_lock.h"

#include "platform/core/file.h"
#include "platform/core/lock_wait.h"
#include "platform/core/paths.h"
#include "platform/core/write_failure.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vyx {

namespace {

// Never through a link, and never waiting on a pipe put in the file's place
// (the type is checked once the file is open).
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

// A folder the lock file was replaced by while waiting a few times in a
// row is taken for a fault of the folder, not waited on for ever.
constexpr int kMaxTries = 64;

// One flock call, again when a signal cuts it short: 0, else the error.
int FlockOnce(int fd, int operation) {
    int locked;
    do {
        locked = ::flock(fd, operation);
    } while (locked != 0 && errno == EINTR);
    return locked == 0 ? 0 : errno;
}

// Takes the lock, waiting through the lock-wait service while another
// program holds it; 0, or the error that stopped it (ECANCELED when the
// user stopped waiting), also left in errno.
int LockExclusively(int fd, const CString& what) {
    int error = FlockOnce(fd, LOCK_EX | LOCK_NB);
    if (error == EWOULDBLOCK) {
        error =
            LockWaits().Wait({DisplayPath(what), [fd] { return FlockOnce(fd, LOCK_EX | LOCK_NB); },
                              [fd] { return FlockOnce(fd, LOCK_EX); }});
    }
    errno = error;
    return error;
}

// The locks this thread holds, which other programs may wait for.
thread_local int t_locksHeld = 0;

void LockHeld() {
    ++t_locksHeld;
}

void LockReleased() {
    --t_locksHeld;
}

// The system's refusal to let this user write: a file or folder of another
// user, or a read-only disk.
bool IsRefusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

CString WhyUnusable(int error) {
    switch (error) {
    case ELOOP:
        return "it is a symbolic link";
    case EISDIR:
        return "it is a folder";
    case EINVAL:
        return "it is not a regular file";
    case EACCES:
    case EPERM:
        // Not even to be read: another user's, which this one may not open.
        return "this user may not open it";
    case ECANCELED:
        return "the wait for another program using it was stopped";
    default:
        break;
    }
    CString reason = FileErrorReason(FileErrorCause(error), true);
    return reason.IsEmpty() ? CString(std::strerror(error)) : reason;
}

} // namespace

bool HoldsALock() {
    return t_locksHeld > 0;
}

FileLock::FileLock(const CString& path) {
    for (int tries = 0; tries < kMaxTries; ++tries) {
        if (!TryLock(path))
            return;
    }
    Fail(path, EAGAIN);
}

bool FileLock::TryLock(const CString& path) {
    // A lock file is there as written once its first lock made it: opened so
    // with no look at its folder first.
    std::string native = PathAsWritten(path).string();
    int fd = ::open(native.c_str(), O_RDWR | kOpenFlags);
    if (fd < 0 && errno == ENOENT) {
        native = NativePath(path).string(); // another letter case, or none made yet
        fd = ::open(native.c_str(), O_RDWR | kOpenFlags);
    }
    if (fd < 0 && errno == ENOENT) {
        // Made once for all later locks, and told to the folder's kept
        // names, which would otherwise take it for a change from outside
        // and read the folder again.
        fd = OpenMaking(native, O_RDWR | O_CREAT | kOpenFlags);
    }
    const bool writable = fd >= 0;
    const int writeError = writable ? 0 : errno;
    if (!writable && IsRefusal(writeError))
        fd = ::open(native.c_str(), O_RDONLY | kOpenFlags); // another user's lock file
    if (fd < 0) {
        const int readError = errno;
        if (readError == ENOENT && IsRefusal(writeError)) {
            // Not there, and the folder takes no new file.
            m_failure = "The lock file " + DisplayPath(path) +
                        " could not be used: it is not there" +
                        (writeError == EROFS ? ", and the disk is read-only."
                                             : ", and its folder is read-only.");
            return false;
        }
        Fail(path, readError);
        return false;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        const int error = S_ISDIR(opened.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        Fail(path, error);
        return false;
    }
    if (const int error = LockExclusively(fd, path)) {
        ::close(fd);
        m_waitStopped = error == ECANCELED;
        Fail(path, error);
        return false;
    }
    // Another program may have removed or replaced the file while this one
    // waited: only a lock on the file the folder holds now excludes others.
    struct stat listed {};
    if (::lstat(native.c_str(), &listed) != 0 || !SameFile(opened, listed)) {
        ::close(fd);
        return true;
    }
    m_fd = fd;
    m_writable = writable;
    m_failure.Empty();
    LockHeld();
    return false;
}

void FileLock::Fail(const CString& path, int error) {
    m_failure =
        "The lock file " + DisplayPath(path) + " could not be used: " + WhyUnusable(error) + ".";
}

FolderLock::FolderLock(const CString& folder) {
    const std::string native = NativePath(folder).string();
    // The folder as a user writes it: a store names it with a separator at its end.
    CString named = WithoutTrailingSeparator(folder);
    if (named.IsEmpty()) // the root
        named = folder;
    const int fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        m_failure = "The folder " + DisplayPath(named) +
                    " could not be locked: " + WhyUnusable(errno) + ".";
        return;
    }
    if (const int error = LockExclusively(fd, named)) {
        ::close(fd);
        m_waitStopped = error == ECANCELED;
        m_unsupported = error == EOPNOTSUPP || error == ENOLCK || error == EBADF || error == EINVAL;
        if (!m_unsupported)
            m_failure = "The folder " + DisplayPath(named) +
                        " could not be locked: " + WhyUnusable(error) + ".";
        return;
    }
    m_fd = fd;
    LockHeld();
}

FolderLock::~FolderLock() {
    if (m_fd < 0)
        return;
    ::close(m_fd);
    LockReleased();
}

FileLock::~FileLock() {
    if (m_fd < 0)
        return;
    ::close(m_fd); // closing the only descriptor releases the lock
    LockReleased();
}

long FileLock::ReadStart(char* buffer, std::size_t size) const {
    if (m_fd < 0)
        return -1;
    ssize_t read;
    do {
        read = ::pread(m_fd, buffer, size, 0);
    } while (read < 0 && errno == EINTR);
    return static_cast<long>(read);
}

int FileLock::WriteStart(const char* bytes, std::size_t size) const {
    if (m_fd < 0)
        return EBADF;
    if (!m_writable)
        return EACCES;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t wrote = ::pwrite(m_fd, bytes + done, size - done, static_cast<off_t>(done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return wrote < 0 ? errno : EIO;
        done += static_cast<std::size_t>(wrote);
    }
    return 0;
}

} // namespace vyx
