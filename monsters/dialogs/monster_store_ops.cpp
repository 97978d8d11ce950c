#include "monsters/dialogs/monster_store_ops.h"

#include "monsters/mon_document.h"
#include "platform/core/paths.h"
#include "records/data_store.h"
#include "records/record_store.h"

namespace monsters {

bool AddMonster(CMonFullRay& doc, CFileList& store, const CString& name) {
    return !records::AddRecord(doc, name, store).IsEmpty();
}

bool SaveMonster(CMonFullRay& doc, CFileList& store, const CString& oldName,
                 const CString& newName) {
    if (newName == oldName) {
        const CString path = store.FindByName(newName);
        return !path.IsEmpty() && doc.OnSaveDocument(path);
    }
    const CString oldPath = store.FindByName(oldName);
    if (!AddMonster(doc, store, newName))
        return false;
    if (!oldPath.IsEmpty())
        vyx::DeleteFile(oldPath); // a file that stays behind is only unlisted
    store.RemoveEntry(oldName);
    return true;
}

} // namespace monsters
