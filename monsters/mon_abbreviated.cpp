/*
 * Stores, loads and copies the filter values of one monster. Each member is moved by hand, so a
 * new one must be added to both halves of Serialize and to CopyFrom.
 */
#include "monsters/mon_abbreviated.h"

#include <algorithm>

const CRuntimeClass CMonAbrID::runtimeClass =
    CRuntimeClass::Serial<CMonAbrID>("CMonAbrID", CMonAbrID::kSchema, &CObject::runtimeClass);

void CMonAbrID::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_nSpare1 << m_nSpare2 << m_strName << m_nActivity << m_nSpare3 << m_nHitDice;
        for (int value : m_nTreasure)
            ar << value;
        for (int value : m_nTerrain)
            ar << value;
        return;
    }
    // The reads must match the writes above in order and count: the stream carries no member
    // names, so a swap would put values into the wrong members.
    ar >> m_nSpare1 >> m_nSpare2 >> m_strName >> m_nActivity >> m_nSpare3 >> m_nHitDice;
    for (int& value : m_nTreasure)
        ar >> value;
    for (int& value : m_nTerrain)
        ar >> value;
}

void CMonAbrID::CopyFrom(const CMonAbrID& src) {
    m_nHitDice = src.m_nHitDice;
    std::copy(std::begin(src.m_nTreasure), std::end(src.m_nTreasure), std::begin(m_nTreasure));
    std::copy(std::begin(src.m_nTerrain), std::end(src.m_nTerrain), std::begin(m_nTerrain));
    m_nSpare1 = src.m_nSpare1;
    m_nSpare2 = src.m_nSpare2;
    m_nActivity = src.m_nActivity;
    m_nSpare3 = src.m_nSpare3;
    m_strName = src.m_strName;
}
