#pragma once
// An advisory lock on a whole file, for programs that share a folder. The
// system releases it when the process ends in any way, so a killed program
// never leaves a lock behind. Locks taken through two objects exclude each
// other even inside one process.

#include "platform/core/cstring.h"

namespace vyx {

class FileLock {
public:
    // Opens `path`, creating an empty file when there is none, and waits
    // until the lock is ours.
    explicit FileLock(const CString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // FALSE when the file could not be opened or created (a folder that
    // takes no files); nothing is locked then.
    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace vyx
