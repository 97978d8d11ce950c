#pragma once
// The members of a roll request that the result windows take from their
// caller: title, headings and the dice of one roll on one table. The body
// and special purpose weapon windows take a second roll besides.

#include "platform/core/cstring.h"

struct CRollRequestFields {
    CString m_strTitle;
    CString m_strHeader;
    CString m_strHeaderRule;
    // m_nRepeat groups of m_nDice dice of m_nSides sides, plus m_nModifier.
    int m_nRepeat = 0;
    int m_nDice = 0;
    int m_nSides = 0;
    int m_nModifier = 0;
    int m_nTableId = 0;
    // Rows to roll; 0 is taken as 1.
    int m_nEntries = 0;
    // The row rolled for by name (height, weight and age).
    CString m_strRowName;
};

struct CSecondRollFields {
    CString m_strHeader2;
    CString m_strHeaderRule2;
    int m_nRepeat2 = 0;
    int m_nDice2 = 0;
    int m_nSides2 = 0;
    int m_nModifier2 = 0;
    int m_nTableId2 = 0;
    int m_nEntries2 = 0;
    CString m_strRowName2;
};
