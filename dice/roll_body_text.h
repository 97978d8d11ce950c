#pragma once
// What the body window shows: two numbers, each the base value of the row
// named by the request plus a dice roll (height and weight of a race and
// gender, or starting and maximum age of a race).

#include "dice/roll_request_fields.h"
#include "dice/roll_table.h"

class CRollBodyText : public CRollRequestFields, public CSecondRollFields {
public:
    CRollBodyText() = default;
    virtual ~CRollBodyText() = default;

    // Reseeds from the clock in seconds, then rolls both numbers.
    void RollAgain();
    void SetRollParams(int nRepeat, int nDice, int nSides, int nModifier, int nTableId,
                       int nEntries, CString strRowName);

    int m_nValue = 0;
    int m_nValue2 = 0;
    CRollTable m_roller;
    CStringArray m_aList;

private:
    // Adds the first rolled row's value; a table without that row shows no number.
    void AddValue(int& value);
};
