/*
 * Stores and loads a treasure bundle and keeps the document the owner of its item records, which
 * are deleted on destruction, before a load and when CopyItems replaces them.
 */
#include "treasure/engine/bundle_doc.h"

#include "records/catalogue_item.h"
#include "records/object_list.h"

const CRuntimeClass CBundleDoc::runtimeClass =
    CRuntimeClass::Dynamic<CBundleDoc>("CBundleDoc", &CDocument::runtimeClass);

CBundleDoc::~CBundleDoc() {
    DeleteObjects(m_items);
}

void CBundleDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // Loading must read in this same order; the five 4-byte amounts put the name at
        // kNameOffset.
        ar << m_copper << m_silver << m_gold << m_platinum << m_electrum;
        ar << m_name;
        WriteObjectList(ar, m_items);
        return;
    }
    ar >> m_copper >> m_silver >> m_gold >> m_platinum >> m_electrum;
    ar >> m_name;
    DeleteObjects(m_items);
    ReadObjectList(ar, m_items, RUNTIME_CLASS(CID));
}

void CBundleDoc::CopyItems(const CObArray& src) {
    // Copies first: `src` may hold records of this document.
    CObArray copies;
    for (CObject* object : src) {
        CID* copy = new CID;
        *copy = *static_cast<const CID*>(object);
        copies.Add(copy);
    }
    DeleteObjects(m_items);
    // Only the pointers are copied, so m_items now owns the new records.
    m_items.Copy(copies);
}
