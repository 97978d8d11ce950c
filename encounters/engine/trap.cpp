/*
 * Saves and loads a trap as seven strings. Nothing in the stream marks which string is which, so
 * both branches must keep the same order, and changing it would misread existing trap files.
 */
#include "encounters/engine/trap.h"

const CRuntimeClass CTrap::runtimeClass =
    CRuntimeClass::Dynamic<CTrap>("CTrap", &CDocument::runtimeClass);

BOOL CTrap::OnNewDocument() {
    return CDocument::OnNewDocument();
}

void CTrap::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_strName << m_strDamage << m_strDetectionModifier << m_strCharactersTrapped
           << m_strSavingThrows << m_strSpecialEffects << m_strLocation;
    else
        ar >> m_strName >> m_strDamage >> m_strDetectionModifier >> m_strCharactersTrapped >>
            m_strSavingThrows >> m_strSpecialEffects >> m_strLocation;
}
