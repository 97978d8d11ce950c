#pragma once
// Keeping bundles in the bundle store through the store's record keeping
// (records/record_store.h).

#include "platform/core/cstring.h"
#include "records/name_taken.h"

class CBundleDoc;
class CFileList;

namespace bundles {

// Lists the bundle under its name and saves it into the new file. The new
// path, or empty (nothing listed) when the name is listed already (told in
// `taken`'s words), no entry could be made or the save failed.
CString AddBundle(CBundleDoc& bundle, CFileList& store, const records::NameTaken& taken = {});
// Saves a bundle that was opened from the entry `oldName` with the data
// file `oldPath` (records::SaveRecord). The path the bundle is saved in, or
// empty when nothing was saved.
CString SaveBundle(CBundleDoc& bundle, CFileList& store, const CString& oldName,
                   const CString& oldPath, const records::NameTaken& taken = {});

} // namespace bundles
