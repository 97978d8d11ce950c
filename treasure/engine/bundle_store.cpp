/*
 * Hands a bundle to the general record store, both as the document to save and, through m_name, as
 * the name to list it under.
 */
#include "treasure/engine/bundle_store.h"

#include "records/record_store.h"
#include "treasure/engine/bundle_doc.h"

namespace bundles {

CString AddBundle(CBundleDoc& bundle, CFileList& store, const records::NameTaken& taken) {
    return records::AddRecord(bundle, bundle.m_name, store, taken);
}

CString SaveBundle(CBundleDoc& bundle, CFileList& store, const CString& oldName,
                   const CString& oldPath, const records::NameTaken& taken) {
    return records::SaveRecord(bundle, bundle.m_name, store, oldName, oldPath, taken);
}

} // namespace bundles
