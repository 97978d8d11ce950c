#pragma once
// What the case-insensitive look-up of paths (NativePath) learnt of the
// folders it had to read. A folder is read once and its names are kept for
// as long as the folder stays as it was read: its identity and its change
// times are looked at on each look-up, so a change from outside is seen and
// the folder is read again. A folder that changed in the last seconds is
// read on every look-up until it settles, because a change in the same tick
// of the file system's clock would not show in its times.
//
// What the program itself makes or removes is told to it (FolderEntryChange;
// the file operations of the platform do it themselves), so a folder the
// program writes into stays known without being read again.

#include <cstdint>
#include <filesystem>
#include <string>

namespace vyx {

// The name of the entry of `folder` that is `name` without regard to ASCII
// letter case (the first one the folder lists), or `name` when there is none.
std::string MatchFolderEntry(const std::filesystem::path& folder, const std::string& name);

// Around a change the program makes to one file (creation, removal, the two
// ends of a rename): made before the change, it records on destruction
// whether the file exists, for the folder it lies in. Only a folder that
// nobody else changed in between stays known (a change from outside in the
// very tick of the program's own is the one thing it cannot tell apart).
class FolderEntryChange {
public:
    explicit FolderEntryChange(const std::filesystem::path& file);
    ~FolderEntryChange();
    FolderEntryChange(const FolderEntryChange&) = delete;
    FolderEntryChange& operator=(const FolderEntryChange&) = delete;

    struct Stamp {
        std::uint64_t device = 0;
        std::uint64_t node = 0;
        std::int64_t modified = 0; // nanoseconds
        std::int64_t changed = 0;  // nanoseconds
        bool operator==(const Stamp&) const = default;
    };

private:
    std::filesystem::path m_file;
    bool m_known = false; // the folder was known when the change began
    Stamp m_before;
};

// How many times the look-up has read a folder's names (for tests and
// benchmarks).
std::uint64_t FolderReadsForLookup();

} // namespace vyx
