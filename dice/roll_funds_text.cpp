/*
 * Rolls starting gold from dice and lists it under its headings, with the footnote if there is
 * one.
 */
#include "dice/roll_funds_text.h"

#include "dice/result_text.h"

void CRollFundsText::RollAgain() {
    int sum = 0;
    for (int group = 0; group < m_nRepeat; ++group)
        sum += dice::RollDiceSum(m_nDice, m_nSides);
    // For a wizard's 1d4+1, a roll of 3 gives (3 + 1) * 10 = 40.
    m_nGold = (sum + m_nModifier) * 10;
    m_aList.RemoveAll();
    m_aList.Add(m_strHeader);
    m_aList.Add(m_strHeaderRule);
    m_aList.Add(dice::Number(m_nGold));
    if (m_strNote1.IsEmpty())
        return;
    m_aList.Add(" ");
    m_aList.Add(" ");
    m_aList.Add(m_strNote1);
    for (const CString* line : {&m_strNote1More, &m_strNote1Line3, &m_strNote1Line4})
        if (!line->IsEmpty())
            m_aList.Add(*line);
}
