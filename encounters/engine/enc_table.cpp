/*
 * Keeps a table's monsters by roll result and streams them with the filters. The stream has no
 * field names, so the storing and loading halves must keep the same order.
 */
#include "encounters/engine/enc_table.h"

const CRuntimeClass CEncTbl::runtimeClass =
    CRuntimeClass::Dynamic<CEncTbl>("CEncTbl", &CDocument::runtimeClass);

BOOL CEncTbl::OnNewDocument() {
    return CDocument::OnNewDocument();
}

CString CEncTbl::GetRoll(int roll) const {
    if (roll < kFirstRoll || roll > kLastRoll)
        return {};
    return m_strRoll[static_cast<std::size_t>(roll - kFirstRoll)];
}

// A roll outside 2 to 20 is ignored without notice; roll 2 lands in slot 0 and roll 20 in slot 18.
void CEncTbl::SetRoll(int roll, const CString& monster) {
    if (roll >= kFirstRoll && roll <= kLastRoll)
        m_strRoll[static_cast<std::size_t>(roll - kFirstRoll)] = monster;
}

void CEncTbl::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strName;
        for (const CString& roll : m_strRoll)
            ar << roll;
        ar << m_strSpare << m_nActivity << m_nMinHitDice << m_nMaxHitDice;
        for (int flag : m_terrain)
            ar << flag;
        return;
    }
    ar >> m_strName;
    for (CString& roll : m_strRoll)
        ar >> roll;
    ar >> m_strSpare >> m_nActivity >> m_nMinHitDice >> m_nMaxHitDice;
    for (int& flag : m_terrain)
        ar >> flag;
}
