#pragma once
// An advisory lock on a whole file, for programs that share a folder. The
// system releases it when the process ends in any way, so a killed program
// never leaves a lock behind. Locks taken through two objects exclude each
// other even inside one process.
//
// The lock file is trusted no further than a file anyone may put there: a
// symbolic link is never followed and anything but a regular file is
// refused, so that nothing written through the lock lands in another file.
// A lock file removed or replaced while this one waited for it is opened
// again: a lock on a file no longer in the folder would exclude nobody.

#include "platform/core/cstring.h"

#include <cstddef>

namespace vyx {

class FileLock {
public:
    // Opens `path`, creating an empty file when there is none, and waits
    // until the lock is ours.
    explicit FileLock(const CString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // FALSE when the file could not be opened or created, or is not a
    // regular file; nothing is locked then and Failure() says why.
    bool IsHeld() const { return m_fd >= 0; }
    // What kept the lock from being taken, naming the file ("... is a
    // symbolic link."); empty while the lock is held.
    const CString& Failure() const { return m_failure; }
    // TRUE when the user stopped waiting for another program's lock.
    bool WaitStopped() const { return m_waitStopped; }

    // FALSE for a lock file this user may only read (another user's).
    bool IsWritable() const { return m_writable; }
    // The first bytes of the lock file, up to `size` of them, read through
    // the locked descriptor; -1 when they could not be read.
    long ReadStart(char* buffer, std::size_t size) const;
    // Writes `size` bytes at the start of the lock file; 0, or the system's
    // error number.
    int WriteStart(const char* bytes, std::size_t size) const;

private:
    // One try: opens, checks and locks the file; TRUE when it needs another
    // try because the file was replaced while this one waited.
    bool TryLock(const CString& path);
    void Fail(const CString& path, int error);

    int m_fd = -1;
    bool m_writable = false;
    bool m_waitStopped = false;
    CString m_failure;
};

// The same lock on a folder itself, which no program can remove while it
// holds files: the lock of a store's changes stands even when another
// program removes the lock file beside the index.
class FolderLock {
public:
    // Waits until the lock on `folder` is ours.
    explicit FolderLock(const CString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool IsHeld() const { return m_fd >= 0; }
    // TRUE when the folder's disk takes no lock on a folder (some network
    // disks): nothing is locked, and a lock file alone must do.
    bool IsUnsupported() const { return m_unsupported; }
    // Why the folder could not be locked, naming it; empty otherwise.
    const CString& Failure() const { return m_failure; }
    // TRUE when the user stopped waiting for another program's lock.
    bool WaitStopped() const { return m_waitStopped; }

private:
    int m_fd = -1;
    bool m_unsupported = false;
    bool m_waitStopped = false;
    CString m_failure;
};

// TRUE while this thread holds a FileLock or FolderLock: other programs
// may be waiting for it, so no box may wait for the user
// (SetBoxUnderLockFault, platform/core/message_box.h).
bool HoldsALock();

} // namespace vyx
