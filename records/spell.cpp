/*
 * Stores and loads custom spells and spell books, and copies and frees the spells a book owns.
 * Archive fields carry no names, so each loading branch must read in exactly the order its storing
 * branch writes.
 */
#include "records/spell.h"

#include "records/catalogue_item.h"
#include "records/object_list.h"

const CRuntimeClass CSpell::runtimeClass =
    CRuntimeClass::Dynamic<CSpell>("CSpell", &CDocument::runtimeClass);

const CRuntimeClass CSpellBook::runtimeClass =
    CRuntimeClass::Serial<CSpellBook>("CSpellBook", CSpellBook::kSchema, &CObject::runtimeClass);

void CSpell::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strName << m_strSpare << m_strDescription;
        ar << m_nLevel << m_nSpareB << m_nSaved << m_nSpareA;
    } else {
        ar >> m_strName >> m_strSpare >> m_strDescription;
        ar >> m_nLevel >> m_nSpareB >> m_nSaved >> m_nSpareA;
    }
}

CSpellBook::~CSpellBook() {
    DeleteObjects(m_spells);
}

void CSpellBook::CopyFrom(const CSpellBook& other) {
    // Without this test, DeleteObjects below would destroy the source's spells before they were
    // copied.
    if (&other == this)
        return;
    m_strTitle = other.m_strTitle;
    m_strSpare = other.m_strSpare;
    m_nSpare = other.m_nSpare;
    m_nKind = other.m_nKind;
    m_nPagesUsed = other.m_nPagesUsed;
    DeleteObjects(m_spells);
    m_spells.SetSize(other.m_spells.GetSize());
    for (int i = 0; i < other.m_spells.GetSize(); ++i) {
        // A null entry is skipped and its slot stays null, so indexes match in both books.
        if (auto* spell = static_cast<const CID*>(other.m_spells.GetAt(i))) {
            auto* copy = new CID;
            *copy = *spell;
            m_spells.SetAt(i, copy);
        }
    }
    m_spareList.Copy(other.m_spareList);
}

void CSpellBook::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strTitle << m_strSpare << m_nSpare << m_nKind << m_nPagesUsed;
        WriteObjectList(ar, m_spells);
    } else {
        ar >> m_strTitle >> m_strSpare >> m_nSpare >> m_nKind >> m_nPagesUsed;
        // Read into a local list first: if reading throws, the book still holds its old spells.
        // Copy then takes over the pointers, not the objects, and the book owns them.
        CObArray spells;
        ReadObjectList(ar, spells, RUNTIME_CLASS(CID));
        DeleteObjects(m_spells);
        m_spells.Copy(spells);
    }
    m_spareList.Serialize(ar);
}
