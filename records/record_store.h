#pragma once
// Keeping a record document in its data store so that a failure, or another
// program on the same store, loses nothing. A record opened from an entry
// (its display name and data file) is written over that file only while the
// entry stands and the file is the one the record read or wrote last
// (CDocument::LastKnownFile), checked under the folder's lock in one piece
// with the write: another program may have removed the entry and given the
// file's name to a record of its own, whatever the lock file says. A new
// entry is saved before an old one goes; a delete changes the index first,
// then removes the file. No addition lists a name the index, read under the
// lock, lists already.

#include "platform/core/cstring.h"
#include "records/name_taken.h"

#include <functional>
#include <vector>

class CDocument;
class CFileList;

namespace records {

// Saves the record into a new file of the store, then lists it under
// `name`. The new path, or empty (nothing listed, no file left) when the
// name is listed already (told in `taken`'s words), no entry could be made
// or the save failed.
CString AddRecord(CDocument& record, const CString& name, CFileList& store,
                  const NameTaken& taken = {});

// Saves a record that was opened from the entry `oldName` with the data
// file `oldPath`. While that entry stands, the record under the same name
// (case counts) is written over its file; under a new name it goes into a
// new entry first, and only when that save succeeded are the old entry and
// its file removed. An entry that no longer stands makes the save an
// addition with a file of its own; so does one whose file another program
// replaced since, but under its own name that save is refused ("Record
// Replaced"). An addition under a name another entry holds is refused in
// `taken`'s words: the lists, which find records by name, could reach
// only one of the two. The path the record is saved in, or empty when
// nothing was saved (the old entry and file then stay).
CString SaveRecord(CDocument& record, const CString& name, CFileList& store, const CString& oldName,
                   const CString& oldPath, const NameTaken& taken = {});

// What a save over an entry did.
enum class OverEntry { saved, failed, gone };
// Writes the record over the file of the entry `name` with the data file
// `path`, while that entry stands; `gone` (nothing written) when it does
// not, or when its file is no longer the one the record read or wrote
// there. A record that never read nor wrote `path` (one the user chose to
// replace a namesake with) is written over it while the entry stands.
OverEntry SaveOverEntry(CDocument& record, CFileList& store, const CString& name,
                        const CString& path);

// Deletes the entry `name` with the data file `path`, then the file. TRUE
// when no such entry is listed any more (one another program removed
// counts); FALSE when the index could not be saved (reported; the entry
// and its file stay).
BOOL DeleteRecord(CFileList& store, const CString& name, const CString& path);

// Runs an editor until what it edited is stored in `store`: `edit` shows
// the editor over the record (false: the user cancelled), `save` saves it
// (false: the save failed and said why). After a failed save the editor
// comes back over the record as the user left it, so that nothing typed is
// lost and OK can be pressed again once the disk has room; not for a store
// that can take no records at all (its folders or index unusable). True
// when stored.
bool EditUntilStored(const CFileList& store, const std::function<bool()>& edit,
                     const std::function<bool()>& save);

// An entry as a list's line shows it: its display name and the path of its
// data file. A line keeps both, never the name alone: an index written
// before namesakes were refused may list one name twice, and each line
// reaches its own record.
struct ListedEntry {
    CString name;
    CString path;
};

// The store's entries in index order.
std::vector<ListedEntry> ListedEntries(const CFileList& store);

// The data file of the entry a list's line shows while that entry is
// listed, the index read again when another program changed it. Empty when
// it is not listed any more (removed, or its name given to another record),
// after `fillAgain`, which fills the caller's list again from the store, and
// a box that says so. `line` must not be one of the entries `fillAgain`
// replaces: callers pass a copy.
CString ListedPath(CFileList& store, const ListedEntry& line,
                   const std::function<void()>& fillAgain);

// TRUE while the entry `name` with the data file `path` stands in `store`
// (as last read) and its file is the one `record` last read or wrote there:
// a save keeps the record's name only then.
bool OpenedEntryStands(const CDocument& record, const CFileList& store, const CString& name,
                       const CString& path);

// Opens the record of the entry `name` from its data file `path`; a failure
// names the record and the file before the reason.
BOOL OpenRecord(CDocument& record, const CString& name, const CString& path);

} // namespace records
