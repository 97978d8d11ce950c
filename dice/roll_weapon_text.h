#pragma once
// What the special purpose weapon window shows: a purpose and a special
// purpose power, each rolled on its own table with its own headings and
// footnote.

#include "dice/roll_request_fields.h"
#include "dice/roll_table.h"

class CRollWeaponText : public CRollRequestFields, public CSecondRollFields {
public:
    CRollWeaponText() = default;
    virtual ~CRollWeaponText() = default;

    void SaveTitle() { m_strSavedTitle = m_strTitle; }
    void RollAgain();
    void SetRollParams(int nRepeat, int nDice, int nSides, int nModifier, int nTableId,
                       int nEntries, CString strRowName);

    CString m_strNote1;
    CString m_strNote1More;
    CString m_strNote1Line3;
    CString m_strPowerNote;
    CString m_strPowerNoteMore;
    CString m_strPowerNoteLine3;

    CString m_strSavedTitle;
    CStringArray m_aLines;
    CStringArray m_aPowerLines;
    CRollTable m_roller;
    CStringArray m_aList;

private:
    struct Section {
        int repeat, dice, sides, modifier, tableId, entries;
        const CString& rowName;
        CStringArray& lines;
        const CString* note[3];
    };
    void RollSection(const Section& section);
};
