#pragma once
// What the initial funds window shows: gold pieces rolled from dice alone,
// (dice + modifier) x 10, and a footnote when it has one.

#include "dice/roll_request_fields.h"
#include "platform/core/collections.h"

// Of the request it takes the title, the headings and the dice.
class CRollFundsText : public CRollRequestFields {
public:
    virtual ~CRollFundsText() = default;

    void RollAgain();

    CString m_strNote1;
    CString m_strNote1More;
    CString m_strNote1Line3;
    CString m_strNote1Line4;
    int m_nGold = 0;
    CStringArray m_aList;
};
