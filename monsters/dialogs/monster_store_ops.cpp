#include "monsters/dialogs/monster_store_ops.h"

#include "monsters/mon_document.h"
#include "platform/core/paths.h"
#include "records/data_store.h"
#include "records/record_store.h"

namespace monsters {

CString AddMonster(CMonFullRay& doc, CFileList& store, const CString& name) {
    return records::AddRecord(doc, name, store);
}

CString SaveMonster(CMonFullRay& doc, CFileList& store, const CString& oldName,
                    const CString& newName) {
    return records::SaveRecord(doc, newName, store, oldName, doc.OpenedPath());
}

} // namespace monsters
