#pragma once
// Keeping a record document in its data store so that a failure, or another
// program on the same store, loses nothing. A record opened from an entry
// (its display name and data file) is written over that file only while the
// entry stands and the file is the one the record read or wrote last
// (the bytes of CDocument::LastKnownFile), checked under the folder's lock
// in one piece with the write: another program may have removed the entry
// and given the file's name to a record of its own, whatever the lock file
// says. A file whose bytes are what the record read is the record's however
// its inode or times changed. Every command on a list's line checks the
// same way that the line's file still holds what the first command on the
// line found there (records/line_content.h). A new
// entry is saved before an old one goes; a delete changes the index first,
// then removes the file. No addition lists a name the index, read under the
// lock, lists already.

#include "platform/core/cstring.h"
#include "platform/core/paths.h"
#include "records/line_content.h"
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
enum class OverEntry { saved, failed, gone, replaced };
// Writes the record over the file of the entry `name` with the data file
// `path`, while that entry stands; `gone` (nothing written) when it does
// not; `replaced` (nothing written, nothing said) when it does but its
// file is no longer the one the record read or wrote there: the caller
// says so (ReportRecordReplaced) and keeps what was typed. A record that
// never read nor wrote `path` (one the user chose to replace a namesake
// with) is written over it while the entry stands.
OverEntry SaveOverEntry(CDocument& record, CFileList& store, const CString& name,
                        const CString& path);

// Tells, once, that the record opened here as `name` was replaced by
// another program, so it is not saved over: a new name keeps the changes.
void ReportRecordReplaced(const CString& name);

// Saves `document` into `path` through `write`, as any program that writes
// back a file it opened or saved itself (not from a list's line). Over the
// file the document last read or wrote, it writes only while that file
// holds the bytes it read or wrote there, under the store's lock when the
// file's folder holds a store and under the folder's lock otherwise;
// `replaced` (nothing written, nothing said) when another program changed
// the file since, `gone` when it removed it: the caller says so in its own
// words, once the lock is released, and keeps what it shows. Any other path
// is written as it is (the user chose it). `failed` when the lock could not
// be taken or `write` failed, reported of the record the user knows as
// `name` ("\"Ro Aurochs\" could not be saved."), or in the framework's words
// for a file that is no record (empty `name`: a map).
OverEntry SaveOverOwnFile(CDocument& document, const CString& path, const CString& name,
                          const std::function<BOOL()>& write);

// Runs an editor until what it edited is stored in `store`: `edit` shows
// the editor over the record (false: the user cancelled), `save` saves it
// (false: the save failed and said why). After a failed save the editor
// comes back over the record as the user left it, so that nothing typed is
// lost and OK can be pressed again once the disk has room; not for a store
// that can take no records at all (its folders or index unusable). True
// when stored.
bool EditUntilStored(const CFileList& store, const std::function<bool()>& edit,
                     const std::function<bool()>& save);

// An entry as a list's line shows it: its display name, the path of its
// data file and what that file held when a command first acted on the line
// (records/line_content.h). A line keeps all three, never the name alone:
// an index written before namesakes were refused may list one name twice,
// and each line reaches its own record; and once a command looked at a
// line's record, another program may remove the entry and give the same
// name and file to a record of its own, which the command never saw.
struct ListedEntry {
    CString name;
    CString path;
    LineContent content;
};

// The store's entries in index order, as its index lists them: no record
// file is read, so a list opens as fast as its index reads; a command on a
// line judges the line's file when it acts.
std::vector<ListedEntry> ListedEntries(const CFileList& store);

// The line of the entry `name` whose record `record` just read or saved:
// its file and the bytes it read or wrote there.
ListedEntry LineOf(const CDocument& record, const CString& name);

// The data file of the entry a list's line shows while that entry is
// listed (the index read again when another program changed it) and its
// file holds what the line is judged by (the first command on a line takes
// what the file holds then). Empty otherwise (removed, its name given to
// another record, or its record changed by another program), after
// `fillAgain`, which fills the caller's list again from the store, and a
// box that says so.
CString ListedPath(CFileList& store, ListedEntry line, const std::function<void()>& fillAgain);

// Deletes the entry a list's line shows, then its file, while under the
// store's lock that entry is listed and its file holds what the line is
// judged by (as ListedPath). TRUE when deleted; FALSE when the line showed
// what is no longer there (`fillAgain` and a box, as ListedPath, once the
// lock is released) or the index could not be saved (reported; the entry
// and its file stay).
BOOL DeleteRecord(CFileList& store, ListedEntry line, const std::function<void()>& fillAgain);

// TRUE while the entry `name` with the data file `path` stands in `store`
// (as last read) and its file is the one `record` last read or wrote there:
// a save keeps the record's name only then.
bool OpenedEntryStands(const CDocument& record, const CFileList& store, const CString& name,
                       const CString& path);

// Opens the record of the entry `name` from its data file `path`; a failure
// names the record and the file before the reason.
BOOL OpenRecord(CDocument& record, const CString& name, const CString& path);

// Opens the record a list's line shows, as a fill does to show more of it
// than its name (the character library's race and class): the line is then
// judged by the bytes read, which it showed. A file that cannot be read
// says nothing while the store, its index read again, no longer lists the
// line's entry: another program removed it, and an addition may be
// claiming its file's name. An entry still listed is read once more (an
// addition lists its entry only once its record is written), and what that
// read's failure says is told. TRUE when read.
BOOL OpenListedRecord(CDocument& record, CFileList& store, const ListedEntry& line);

} // namespace records
