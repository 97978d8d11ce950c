#pragma once
// Keeping a record document in its data store so that a failure loses
// nothing: a new entry is saved before an old one goes, an entry whose save
// failed is taken out again with its empty file, and a record's file goes
// before its entry.

#include "platform/core/cstring.h"

class CDocument;
class CFileList;

namespace records {

// Saves the record into a new file of the store, then lists it under
// `name`. The new path, or empty (nothing listed, no file left) when no
// entry could be made or the save failed.
CString AddRecord(CDocument& record, const CString& name, CFileList& store);
// Saves a record that was opened from `oldPath`. A new name (case counts)
// goes into a new entry first; only when that save succeeded are the old
// entry and its file removed. The path the record is saved in, or empty
// when nothing was saved (the old entry and file then stay).
CString SaveRecord(CDocument& record, const CString& name, CFileList& store, const CString& oldName,
                   const CString& oldPath);
// Deletes the record's file, then its entry. FALSE, with a message, when
// the file could not be deleted (the entry stays).
BOOL DeleteRecord(CFileList& store, const CString& path);

} // namespace records
