#pragma once
// What another user of a shared install meets: a child process that runs
// as that user.

#include <filesystem>
#include <functional>
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `steps` in a child process as another user would on a shared
// install, after `prepare` (made as this user): as "nobody" when this
// process is root (which reads and writes anything), the folders opened to
// it first. The child's exit status.
inline int AsAnotherUser(const std::filesystem::path& root, const std::function<void()>& prepare,
                         const std::function<int()>& steps) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
                std::filesystem::permissions(entry.path(), std::filesystem::perms::all);
            std::filesystem::permissions(root, std::filesystem::perms::all);
            prepare();
            constexpr uid_t kNobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(90);
        } else {
            prepare();
        }
        ::_exit(steps());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// `steps` as another user for whom `folder` (below `root`) is read-only: a
// store that user may read and not write. The folder is open again after.
inline int AsAnotherUserOverReadOnlyFolder(const std::filesystem::path& root,
                                           const std::filesystem::path& folder,
                                           const std::function<int()>& steps) {
    using std::filesystem::perms;
    const int status = AsAnotherUser(
        root,
        [&folder] {
            std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec |
                                                     perms::others_read | perms::others_exec);
        },
        steps);
    std::filesystem::permissions(folder, perms::all);
    return status;
}
