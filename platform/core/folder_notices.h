#pragma once
// The kernel's notices of changes to the names in folders (inotify). Every
// creation, removal and renaming of an entry of a watched folder, by any
// program, is queued before the call that made it returns: a folder's names
// read after its watch began, and kept up to date by its notices taken
// since, are the folder's names, whatever the resolution of its times.
//
// Only folders on file systems that change nowhere but through this kernel
// are watched: a network or user-space file system changes without the
// kernel's knowledge.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vyx {

class FolderNotices {
public:
    struct Notice {
        enum class Kind {
            there,    // `name` is an entry of the folder now
            notThere, // `name` is an entry no longer
            unsure,   // the folder's names cannot be told from its notices
                      // any more (it went, moved, or changed in a way they
                      // do not tell apart)
            lost,     // notices of every folder were lost
        };
        Kind kind;
        int watch = -1; // the folder's watch; none when lost
        std::string_view name;
    };

    FolderNotices() = default;
    ~FolderNotices();
    FolderNotices(const FolderNotices&) = delete;
    FolderNotices& operator=(const FolderNotices&) = delete;

    // A watch on the names of `folder`, to begin before they are read; -1
    // when it cannot be watched (its file system, or a limit of the system).
    // The same folder watched twice has the same watch.
    int Watch(const std::filesystem::path& folder);
    void Unwatch(int watch);

    // Hands each notice queued since the last call to `take`, in the order
    // of the changes.
    void Take(const std::function<void(const Notice&)>& take);

private:
    void Decode(std::uint32_t mask, int watch, std::uint32_t cookie, std::string_view name,
                const std::function<void(const Notice&)>& take);

    int m_queue = -1;
    // The entry each watched folder last had moved in, when that was its
    // last notice.
    struct MovedIn {
        std::uint32_t cookie = 0;
        std::string name;
    };
    std::unordered_map<int, MovedIn> m_lastMovedIn;
};

// Whether every change of `folder` passes through this kernel: a local
// file system of a kind known here.
bool ChangesOnlyThroughThisKernel(const std::filesystem::path& folder);

} // namespace vyx
