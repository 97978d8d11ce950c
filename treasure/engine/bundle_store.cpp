#include "treasure/engine/bundle_store.h"

#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "records/data_store.h"
#include "treasure/engine/bundle_doc.h"

namespace bundles {

CString AddBundle(CBundleDoc& bundle, CFileList& store) {
    const CString path = store.AddEntry(bundle.m_name);
    if (path.IsEmpty())
        return path;
    if (bundle.OnSaveDocument(path))
        return path;
    store.RemoveEntryOfFile(path);
    vyx::DeleteFile(path);
    return CString();
}

CString SaveBundle(CBundleDoc& bundle, CFileList& store, const CString& oldName,
                   const CString& oldPath) {
    if (bundle.m_name == oldName)
        return bundle.OnSaveDocument(oldPath) ? oldPath : CString();
    const CString path = AddBundle(bundle, store);
    if (path.IsEmpty())
        return path;
    store.RemoveEntryOfFile(oldPath);
    vyx::DeleteFile(oldPath); // a file that stays behind is only unlisted
    return path;
}

BOOL DeleteBundle(CFileList& store, const CString& path) {
    if (vyx::FileExists(path) && !vyx::DeleteFile(path)) {
        VyxMessageBox("Unable to delete the file " + path + ".", "Delete Failed",
                      MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return store.RemoveEntryOfFile(path);
}

} // namespace bundles
