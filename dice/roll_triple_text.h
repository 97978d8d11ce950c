#pragma once
// What the fighter's followers window shows: a leader, a troop of
// followers and an elite unit, each one d100 row of its own table.

#include "dice/roll_request_fields.h"
#include "dice/roll_table.h"

// Of the request it takes the title and the headings; the dice are fixed.
class CRollTripleText : public CRollRequestFields, public CSecondRollFields {
public:
    static constexpr int kLeaderId = 11016;
    static constexpr int kTroopsId = 12016;
    static constexpr int kEliteId = 13016;
    // Each section is one roll of 1d100.
    static constexpr int kSectionSides = 100;

    CRollTripleText() = default;
    virtual ~CRollTripleText() = default;

    void RollAgain();
    void SetRollParams(int nRepeat, int nDice, int nSides, int nModifier, int nTableId,
                       int nEntries, CString strRowName);

    CString m_strHeader3;
    CString m_strHeaderRule3;
    CString m_strComment;
    CStringArray m_aLeaderLines;
    CStringArray m_aTroopLines;
    CStringArray m_aEliteLines;
    CRollTable m_roller;
    CStringArray m_aList;

private:
    void RollSection(int tableId, bool withText3, CStringArray& lines);
    void AddSection(const CString& header, const CString& rule, const CStringArray& lines);
};
