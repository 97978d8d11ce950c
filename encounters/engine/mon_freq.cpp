/*
 * Finds a monster list by name and loads it. LoadByName turns the name into a path through the
 * store opened at construction, and opening that path reads the file through Serialize, which
 * replaces m_strName and the entries.
 */
#include "encounters/engine/mon_freq.h"

#include "monsters/mon_abbreviated.h"
#include "records/data_store.h"

const CRuntimeClass CMonFreq::runtimeClass =
    CRuntimeClass::Dynamic<CMonFreq>("CMonFreq", &CDocument::runtimeClass);

CMonFreq::CMonFreq() : m_pStore(std::make_unique<CFileList>(CFileList::kMonsterFrequencies)) {}

CMonFreq::~CMonFreq() {
    m_pStore.reset();
    DeleteObjects(m_entries);
}

BOOL CMonFreq::OnNewDocument() {
    return CDocument::OnNewDocument();
}

void CMonFreq::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strName;
        WriteObjectList(ar, m_entries);
        return;
    }
    ar >> m_strName;
    // ReadObjectList fills the array with new objects, so the ones held so far are freed first.
    DeleteObjects(m_entries);
    ReadObjectList(ar, m_entries, RUNTIME_CLASS(CMonAbrID));
}

BOOL CMonFreq::LoadByName(const CString& name) {
    DeleteObjects(m_entries);
    const CString path = m_pStore->FindByName(name);
    if (path.IsEmpty())
        return FALSE;
    OnOpenDocument(path.c_str());
    return TRUE;
}
