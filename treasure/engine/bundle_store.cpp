#include "treasure/engine/bundle_store.h"

#include "records/record_store.h"
#include "treasure/engine/bundle_doc.h"

namespace bundles {

CString AddBundle(CBundleDoc& bundle, CFileList& store) {
    return records::AddRecord(bundle, bundle.m_name, store);
}

CString SaveBundle(CBundleDoc& bundle, CFileList& store, const CString& oldName,
                   const CString& oldPath) {
    return records::SaveRecord(bundle, bundle.m_name, store, oldName, oldPath);
}

BOOL DeleteBundle(CFileList& store, const CString& name, const CString& path) {
    return records::DeleteRecord(store, name, path);
}

} // namespace bundles
