#pragma once
// CMonAbrID: the few values of a monster that the encounter tables filter
// on, kept in the monster-frequency lists as elements of an object array
// (each behind the archive's class tag, schema 88).

#include "platform/core/archive.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"

class CMonAbrID : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kSchema = 88;

    CMonAbrID() = default;
    CMonAbrID(const CMonAbrID&) = delete;
    CMonAbrID& operator=(const CMonAbrID&) = delete;

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CMonAbrID& src);
    CString GetName() const { return m_strName; }

    int m_nHitDice = 0;
    int m_nTreasure[26] = {}; // treasure-letter counts, 0 = A
    int m_nTerrain[150] = {}; // climate and terrain flags, as in CMon
    int m_nSpare1 = 0;        // carried only
    int m_nSpare2 = 0;        // carried only
    int m_nActivity = 0;      // 0 passes every activity filter
    int m_nSpare3 = 0;        // carried only
    CString m_strName;
};
