#pragma once
// Storing a monster record under a name in a monster store, so that a
// failure never leaves an index entry without its file nor loses the old
// entry: a new entry is saved before an old one is removed, and an entry
// whose save failed is taken out again with its empty file.

#include "platform/core/cstring.h"

class CFileList;
class CMonFullRay;

namespace monsters {

// Adds the entry `name` to `store` and saves `doc`'s record into its new
// file. False (nothing listed) when no entry could be made or the save failed.
bool AddMonster(CMonFullRay& doc, CFileList& store, const CString& name);

// Saves `doc`'s record as `newName`. When the name changed (case counts),
// the record goes into a new entry first; only when that save succeeded is
// the old entry removed with its file. Otherwise the record is saved over
// the file of its entry. False when nothing was saved.
bool SaveMonster(CMonFullRay& doc, CFileList& store, const CString& oldName,
                 const CString& newName);

} // namespace monsters
