#pragma once
// Keeping bundles in the bundle store so that a failure loses nothing: a new
// entry is saved before an old one goes, an entry whose save failed is taken
// out again with its empty file, and a bundle's file goes before its entry.

#include "platform/core/cstring.h"

class CBundleDoc;
class CFileList;

namespace bundles {

// Lists the bundle under its name and saves it into the new file. The new
// path, or empty (nothing listed) when no entry could be made or the save
// failed.
CString AddBundle(CBundleDoc& bundle, CFileList& store);
// Saves a bundle that was opened from `oldPath`. A new name (case counts)
// goes into a new entry first; only when that save succeeded are the old
// entry and its file removed. The path the bundle is saved in, or empty
// when nothing was saved (the old entry and file then stay).
CString SaveBundle(CBundleDoc& bundle, CFileList& store, const CString& oldName,
                   const CString& oldPath);
// Deletes the bundle's file, then its entry. FALSE, with a message, when
// the file could not be deleted (the entry stays).
BOOL DeleteBundle(CFileList& store, const CString& path);

} // namespace bundles
