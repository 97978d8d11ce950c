#include "monsters/dialogs/monster_store_ops.h"

#include "monsters/mon_document.h"
#include "platform/core/paths.h"
#include "records/data_store.h"
#include "records/record_store.h"

namespace monsters {

namespace {

// A name the store lists is refused by the store, under its lock, in the
// monster editor's words for that store.
records::NameTaken NameTakenIn(const CFileList& store) {
    return {store.GetKind() == CFileList::kCatalogueMonsters
                ? "This name has already been used in the Ferathis"
                : "This name has already been used for a Custom Monster",
            "Select another name for this creature"};
}

} // namespace

CString AddMonster(CMonFullRay& doc, CFileList& store, const CString& name) {
    return records::AddRecord(doc, name, store, NameTakenIn(store));
}

CString SaveMonster(CMonFullRay& doc, CFileList& store, const CString& oldName,
                    const CString& newName) {
    return records::SaveRecord(doc, newName, store, oldName, doc.OpenedPath(), NameTakenIn(store));
}

} // namespace monsters
