/*
 * Resolves a template name to a path through a store and opens that file. FindTemplate tries two
 * stores in turn, so a readable installed template hides a database one of the same name.
 */
#include "encounters/engine/template_lookup.h"

#include "records/data_store.h"

BOOL LoadTemplateFromStore(const CString& name, CEnc& encounter, CFileList& store) {
    const CString path = store.FindByName(name);
    if (path.IsEmpty())
        return FALSE;
    return encounter.OnOpenDocument(path.c_str());
}

BOOL FindTemplate(const CString& name, CEnc& encounter) {
    {
        // The block closes this store before the next one is opened.
        CFileList installed(CFileList::kInstalledTemplates);
        if (LoadTemplateFromStore(name, encounter, installed))
            return TRUE;
    }
    CFileList database(CFileList::kEncounterTemplates);
    return LoadTemplateFromStore(name, encounter, database);
}
