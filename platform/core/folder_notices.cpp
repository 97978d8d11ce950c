#include "platform/core/folder_notices.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vyx {

namespace {

// The changes of a folder's names, and of the folder itself.
constexpr std::uint32_t kNoticedChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                          IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// Local file systems: their folders change only through this kernel.
constexpr std::array<unsigned long, 8> kLocalFileSystems = {
    EXT2_SUPER_MAGIC, // ext2, ext3, ext4
    XFS_SUPER_MAGIC,   BTRFS_SUPER_MAGIC, F2FS_SUPER_MAGIC,
    TMPFS_MAGIC,       RAMFS_MAGIC,       MSDOS_SUPER_MAGIC, // vfat, msdos
    EXFAT_SUPER_MAGIC,
};

const char* SystemPath(const fs::path& folder) {
    return folder.empty() ? "." : folder.c_str();
}

} // namespace

bool ChangesOnlyThroughThisKernel(const fs::path& folder) {
    struct statfs system {};
    if (::statfs(SystemPath(folder), &system) != 0)
        return false;
    const auto type = static_cast<unsigned long>(system.f_type);
    for (const unsigned long local : kLocalFileSystems)
        if (type == local)
            return true;
    return false;
}

FolderNotices::~FolderNotices() {
    if (m_queue >= 0)
        ::close(m_queue);
}

int FolderNotices::Watch(const fs::path& folder) {
    if (!ChangesOnlyThroughThisKernel(folder))
        return -1;
    if (m_queue < 0)
        m_queue = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_queue < 0)
        return -1;
    return ::inotify_add_watch(m_queue, SystemPath(folder), kNoticedChanges);
}

void FolderNotices::Unwatch(int watch) {
    m_lastMovedIn.erase(watch);
    // Its notices still queued, up to the one of its end, name a watch no
    // longer known and are passed over.
    ::inotify_rm_watch(m_queue, watch);
}

void FolderNotices::Take(const std::function<void(const Notice&)>& take) {
    if (m_queue < 0)
        return;
    alignas(inotify_event) char buffer[8192];
    constexpr std::size_t kLargestNotice = sizeof(inotify_event) + NAME_MAX + 1;
    for (;;) {
        const ssize_t got = ::read(m_queue, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return; // EAGAIN: the queue is empty
        for (std::size_t at = 0; at + sizeof(inotify_event) <= static_cast<std::size_t>(got);) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char* name = buffer + at + sizeof event;
            Decode(event.mask, event.wd, event.cookie,
                   event.len ? std::string_view(name, ::strnlen(name, event.len))
                             : std::string_view(),
                   take);
            at += sizeof event + event.len;
        }
        // A read that left room for the largest notice emptied the queue.
        if (static_cast<std::size_t>(got) + kLargestNotice <= sizeof buffer)
            return;
    }
}

void FolderNotices::Decode(std::uint32_t mask, int watch, std::uint32_t cookie,
                           std::string_view name, const std::function<void(const Notice&)>& take) {
    using Kind = Notice::Kind;
    if (mask & IN_Q_OVERFLOW) {
        m_lastMovedIn.clear();
        take({Kind::lost, -1, {}});
        return;
    }
    if (mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
        m_lastMovedIn.erase(watch);
        take({Kind::unsure, watch, {}});
        return;
    }
    if (mask & IN_MOVED_FROM) {
        // An exchange of two names (renameat2) notifies as the first moved
        // onto the second and then the second onto the first: the same as
        // two renames in a row, but both names are left. An entry moved in
        // and at once out again by another rename may be either.
        const auto last = m_lastMovedIn.find(watch);
        const bool mayBeExchange = last != m_lastMovedIn.end() && last->second.cookie != cookie &&
                                   last->second.name == name;
        if (last != m_lastMovedIn.end())
            m_lastMovedIn.erase(last);
        take({mayBeExchange ? Kind::unsure : Kind::notThere, watch, name});
        return;
    }
    if (mask & IN_MOVED_TO) {
        MovedIn& last = m_lastMovedIn[watch];
        last.cookie = cookie;
        last.name = name;
        take({Kind::there, watch, name});
        return;
    }
    m_lastMovedIn.erase(watch);
    if (mask & IN_CREATE)
        take({Kind::there, watch, name});
    else if (mask & IN_DELETE)
        take({Kind::notThere, watch, name});
}

} // namespace vyx
