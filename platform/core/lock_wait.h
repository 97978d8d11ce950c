#pragma once
// Waiting for a lock another program holds (vyx::FileLock,
// vyx::FolderLock). A program never hangs on it unseen: the window layer's
// wait takes a moment quietly, then says in a window what it waits for and
// lets the user stop waiting. Without a window layer the wait goes on until
// the lock is free.

#include "platform/core/cstring.h"

#include <functional>
#include <memory>

namespace vyx {

struct LockWait {
    // The file or folder locked, as the user reads its path.
    CString what;
    // Tries once: 0 when the lock is now ours, EWOULDBLOCK while another
    // holds it, else the system's error.
    std::function<int()> tryNow;
    // Waits until the lock is ours: 0, else the system's error.
    std::function<int()> waitUntilFree;
};

class ILockWaits {
public:
    virtual ~ILockWaits() = default;
    // Waits for the lock: 0 once it is ours, ECANCELED when the user
    // stopped waiting, else the system's error.
    virtual int Wait(const LockWait& wait) = 0;
};

// The service in use; the default one waits until the lock is free.
ILockWaits& LockWaits();
// Installs a service (the window layer's, or a test's); returns the old one.
std::shared_ptr<ILockWaits> SetLockWaits(std::shared_ptr<ILockWaits> service);

} // namespace vyx
