#include "encounters/engine/template_lookup.h"

#include "records/data_store.h"

BOOL LoadTemplateFromStore(const CString& name, CEnc& encounter, CFileList& store,
                           CutValuesNotice notice) {
    const CString path = store.FindByName(name);
    if (path.IsEmpty())
        return FALSE;
    return notice == CutValuesNotice::kQuiet ? encounter.OpenQuietly(path.c_str())
                                             : encounter.OnOpenDocument(path.c_str());
}

BOOL FindTemplate(const CString& name, CEnc& encounter, CutValuesNotice notice) {
    {
        CFileList installed(CFileList::kInstalledTemplates);
        if (LoadTemplateFromStore(name, encounter, installed, notice))
            return TRUE;
    }
    CFileList database(CFileList::kEncounterTemplates);
    return LoadTemplateFromStore(name, encounter, database, notice);
}
