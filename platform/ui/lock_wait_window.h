#pragma once
// The window layer's wait for a lock another program holds: a moment
// quietly, then a window that names what is waited for, with Cancel. The
// program's other windows take no input meanwhile and are painted.

#include "platform/core/lock_wait.h"

#include <chrono>
#include <memory>

namespace vyx::detail {

// How long a wait runs before its window shows.
inline constexpr std::chrono::milliseconds kQuietLockWait{400};

std::shared_ptr<ILockWaits> MakeLockWaitWindows();

} // namespace vyx::detail
