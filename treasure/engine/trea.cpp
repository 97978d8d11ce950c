/*
 * Copies a treasure result and archives it as seven integers followed by four string lists. The
 * order of the fields is the file format, so the storing and the loading branch must name the
 * totals alike.
 */
#include "treasure/engine/trea.h"

const CRuntimeClass CTrea::runtimeClass =
    CRuntimeClass::Serial<CTrea>("CTrea", CTrea::kSchema, &CObject::runtimeClass);

void CTrea::CopyFrom(const CTrea& other) {
    m_copper = other.m_copper;
    m_silver = other.m_silver;
    m_gold = other.m_gold;
    m_platinum = other.m_platinum;
    m_artValue = other.m_artValue;
    m_gemValue = other.m_gemValue;
    m_magicXP = other.m_magicXP;
    m_letterCounts = other.m_letterCounts;
    m_magicItems.Copy(other.m_magicItems);
    m_magicValues.Copy(other.m_magicValues);
    m_artObjects.Copy(other.m_artObjects);
    m_gems.Copy(other.m_gems);
}

void CTrea::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_copper << m_silver << m_gold << m_platinum << m_artValue << m_gemValue << m_magicXP;
    else
        ar >> m_copper >> m_silver >> m_gold >> m_platinum >> m_artValue >> m_gemValue >> m_magicXP;
    // Each list handles both directions itself, so these calls serve storing and loading.
    m_magicItems.Serialize(ar);
    m_magicValues.Serialize(ar);
    m_artObjects.Serialize(ar);
    m_gems.Serialize(ar);
}
