#include "records/record_store.h"

#include "platform/core/document.h"
#include "platform/core/failure_report.h"
#include "platform/core/paths.h"
#include "records/data_store.h"

namespace records {

CString AddRecord(CDocument& record, const CString& name, CFileList& store) {
    return store.AddEntry(name,
                          [&record](const CString& path) { return record.OnSaveDocument(path); });
}

CString SaveRecord(CDocument& record, const CString& name, CFileList& store, const CString& oldName,
                   const CString& oldPath) {
    if (name == oldName)
        return record.OnSaveDocument(oldPath) ? oldPath : CString();
    const CString path = AddRecord(record, name, store);
    if (path.IsEmpty())
        return path;
    store.RemoveEntryOfFile(oldPath);
    vyx::DeleteFile(oldPath); // a file that stays behind is only unlisted
    return path;
}

BOOL DeleteRecord(CFileList& store, const CString& path) {
    if (vyx::FileExists(path) && !vyx::DeleteFile(path)) {
        vyx::ReportFailure("Unable to delete the file " + path + ".", "Delete Failed");
        return FALSE;
    }
    return store.RemoveEntryOfFile(path);
}

} // namespace records
