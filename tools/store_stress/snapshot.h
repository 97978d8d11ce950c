#pragma once
// What a store holds at one moment: each listed entry with what its data
// file holds. Taken under the folder's lock, where nothing changes while
// it is read, so every difference between two of them is a change.

#include "tools/store_stress/log_file.h"

#include <optional>
#include <string>
#include <vector>

class CFileList;

namespace stress {

struct Entry {
    std::string name; // listed
    std::string file; // listed data-file name
    // What the file holds; `held` is "ok", "missing" or "unreadable".
    std::string held = "ok";
    std::string heldName, id, stamp;
};

// The key a data-file name is listed under: the store compares those names
// without regard to case.
std::string FileKey(const std::string& file);

struct Snapshot {
    bool indexRead = true; // false: the index file could not be read
    std::vector<Entry> entries;

    const Entry* Find(const std::string& file) const;
    Fields ToFields() const;
    // From the fields ToFields made, starting at `first`.
    static std::optional<Snapshot> FromFields(const Fields& fields, std::size_t first);
    // What no moment of a sound store shows: an index that cannot be read,
    // an entry without its file or over a file that holds another name, a
    // file listed twice, a name listed twice.
    std::vector<std::string> Faults() const;
};

// The index on disk of `store`, and what each listed file holds (left out
// when `readFiles` is false).
Snapshot TakeSnapshot(const CFileList& store, bool readFiles = true);
// True when `store`'s lists in memory are those of `snapshot`, entry for entry.
bool SameLists(const CFileList& store, const Snapshot& snapshot);

} // namespace stress
