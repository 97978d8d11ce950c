#pragma once
// Storing a monster record under a name in a monster store through the
// store's record keeping (records/record_store.h).

#include "platform/core/cstring.h"

class CFileList;
class CMonFullRay;

namespace monsters {

// Adds the entry `name` to `store` and saves `doc`'s record into its new
// file. Its path; empty (nothing listed) when no entry could be made or the
// save failed.
CString AddMonster(CMonFullRay& doc, CFileList& store, const CString& name);

// Saves `doc`'s record, loaded under `oldName`, as `newName`
// (records::SaveRecord over the entry it was loaded from). The path it was
// saved in; empty when nothing was saved.
CString SaveMonster(CMonFullRay& doc, CFileList& store, const CString& oldName,
                    const CString& newName);

} // namespace monsters
