#pragma once
// What the case-insensitive look-up of paths (NativePath) learnt of the
// folders it had to read. A folder is read once and its names are kept for
// as long as the folder stays as it was read: its identity is looked at on
// each look-up, so another folder put at its path is read in turn.
//
// Where the file system gives them, the kernel's notices of the folder's
// changes (folder_notices.h), by this program or any other, keep the names
// whole: they are trusted as they stand.
//
// Elsewhere the folder's change times are looked at on each look-up, so a
// change from outside is seen and the folder is read again. What the
// program itself makes or removes is told to it (FolderEntryChange; the
// file operations of the platform do it themselves), so a folder the
// program writes into stays known without being read again. The kept names
// are trusted as they stand only while no change can have hidden in them: a
// change in the same tick of the file system's clock as the reading does
// not show in the folder's times (ticks of a second or two on some file
// systems), nor does one made by another program while this one changes the
// folder. Otherwise a name found is checked on the disk and a name not found
// is looked for again: in each of its letter cases when it has few letters,
// else by reading the folder.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vyx {

// The name of the entry of `folder` that is `name` (UTF-8) without regard to
// the letter case of any letter of Windows-1252 (the first one the folder
// lists), or `name` when there is none; nothing when `folder` is no folder.
std::optional<std::string> MatchFolderEntry(const std::filesystem::path& folder,
                                            const std::string& name);

// Around a change the program makes to one file (creation, removal, the two
// ends of a rename): made before the change, it records on destruction
// whether the file exists, for the folder it lies in, when the folder's
// names are kept by its times. Only a folder that
// nobody else changed in between stays known (a change from outside in the
// very tick of the program's own is the one thing it cannot tell apart).
class FolderEntryChange {
public:
    explicit FolderEntryChange(const std::filesystem::path& file);
    // Around a rename from `from` to `to` in the same folder: both ends with
    // one look at the folder before the rename and one after it.
    FolderEntryChange(const std::filesystem::path& from, const std::filesystem::path& to);
    ~FolderEntryChange();
    FolderEntryChange(const FolderEntryChange&) = delete;
    FolderEntryChange& operator=(const FolderEntryChange&) = delete;

    // The call that made the change succeeded: the file is there (`exists`)
    // or gone (a rename: `to` there and `from` gone), with no look at the
    // disk. Another program's change in that moment is missed as one in the
    // same tick is; names kept after the program's own changes are checked
    // on the disk when looked up.
    void Succeeded(bool exists) { m_exists = exists ? Outcome::there : Outcome::gone; }

    struct Stamp {
        std::uint64_t device = 0;
        std::uint64_t node = 0;
        std::int64_t modified = 0; // nanoseconds
        std::int64_t changed = 0;  // nanoseconds
        bool operator==(const Stamp&) const = default;
    };

private:
    enum class Outcome { unknown, there, gone };
    std::filesystem::path m_file;
    std::filesystem::path m_renamedFrom; // empty but for a rename
    bool m_known = false;                // the folder was known when the change began
    Outcome m_exists = Outcome::unknown;
    Stamp m_before;
};

// Counts each read of a folder's names by the look-up in `counter`
// (nullptr: no count). Tests and benchmarks read the count through
// platform/testing/folder_reads.h.
void SetFolderReadCounter(std::atomic<std::uint64_t>* counter);

// Whether the look-up keeps folders up to date by the kernel's notices
// where their file system gives them (the default), or by their times
// alone: tests switch the notices off to try the times.
void SetFolderNotices(bool use);

// Where the look-up takes a folder's identity and times from: false when
// the path is no folder. Tests give times of a coarser clock; an empty
// function brings back the system's.
using FolderStampSource =
    std::function<bool(const std::filesystem::path& folder, FolderEntryChange::Stamp& stamp)>;
void SetFolderStampSource(FolderStampSource source);

} // namespace vyx
