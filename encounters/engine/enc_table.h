#pragma once
// CEncTbl: a 2-20 encounter table of the table store (kind 2): a name, the
// monster of each roll result 2 to 20 and the filters it was filled with.
// File: the name, the 19 roll texts (2 first), a spare text, the activity,
// the lowest and highest hit dice, then the 150 climate/terrain flags.

#include "platform/core/document.h"

#include <array>

class CEncTbl : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kFirstRoll = 2;
    static constexpr int kLastRoll = 20;
    static constexpr int kRolls = kLastRoll - kFirstRoll + 1;
    static constexpr int kTerrains = 150;

    CEncTbl() = default;
    ~CEncTbl() override = default;
    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    // The monster of roll result `roll` (2 to 20); empty outside.
    CString GetRoll(int roll) const;
    void SetRoll(int roll, const CString& monster);

    CString m_strName;
    std::array<CString, kRolls> m_strRoll;
    CString m_strSpare;
    int m_nActivity = 0; // 0 any, 1 day, 2 night
    int m_nMinHitDice = 0;
    int m_nMaxHitDice = 0;
    std::array<int, kTerrains> m_terrain{};
};
