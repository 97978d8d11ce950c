/*
 * Keeps the one replaceable service that waits for locks, at first one that simply calls the
 * lock's own blocking wait.
 */
#include "platform/core/lock_wait.h"

#include <utility>

namespace vyx {

namespace {

class BlockingLockWaits : public ILockWaits {
public:
    int Wait(const LockWait& wait) override { return wait.waitUntilFree(); }
};

std::shared_ptr<ILockWaits>& InstalledLockWaits() {
    static std::shared_ptr<ILockWaits> service = std::make_shared<BlockingLockWaits>();
    return service;
}

} // namespace

ILockWaits& LockWaits() {
    return *InstalledLockWaits();
}

std::shared_ptr<ILockWaits> SetLockWaits(std::shared_ptr<ILockWaits> service) {
    auto old = InstalledLockWaits();
    // A null service brings the blocking one back, so LockWaits() has an object to return.
    InstalledLockWaits() = service ? std::move(service) : std::make_shared<BlockingLockWaits>();
    return old;
}

} // namespace vyx
