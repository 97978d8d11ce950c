#include "monsters/mon_document.h"

#include "records/record_store.h"

const CRuntimeClass CMonFullRay::runtimeClass =
    CRuntimeClass::Dynamic<CMonFullRay>("CMonFullRay", &CDocument::runtimeClass);

CMonFullRay::CMonFullRay() : CMonFullRay(FALSE) {}

CMonFullRay::CMonFullRay(BOOL bCustom)
    : m_pFileList(std::make_unique<CFileList>(bCustom ? CFileList::kCustomMonsters
                                                      : CFileList::kCatalogueMonsters)) {}

CMonFullRay::~CMonFullRay() = default;

void CMonFullRay::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        m_mon.Serialize(ar);
        return;
    }
    CMon scratch;
    scratch.Serialize(ar); // raises on a short file; m_mon is not touched then
    m_mon.CopyFrom(scratch);
}

BOOL CMonFullRay::OnNewDocument() {
    return CDocument::OnNewDocument() ? TRUE : FALSE;
}

BOOL CMonFullRay::LoadByName(CString strName) {
    CString path = m_pFileList->FindByName(strName);
    if (path.IsEmpty()) {
        CFileList custom(CFileList::kCustomMonsters);
        path = custom.FindByName(strName);
    }
    if (path.IsEmpty())
        return FALSE;
    return LoadEntry(strName, path);
}

BOOL CMonFullRay::LoadEntry(const CString& name, const CString& path) {
    if (!records::OpenRecord(*this, name, path))
        return FALSE;
    m_strOpenedPath = path;
    return TRUE;
}

BOOL CMonFullRay::SaveByName() {
    CString name = m_mon.GetName();
    if (name.IsEmpty())
        return FALSE;
    // Only over the entry it was read from, checked under the store's lock:
    // another program may have removed that entry and given its file to a
    // record of its own since.
    return records::SaveOverEntry(*this, *m_pFileList, name, m_strOpenedPath) ==
                   records::OverEntry::saved
               ? TRUE
               : FALSE;
}
