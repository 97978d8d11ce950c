/*
 * Rolls two numbers in turn with a single roller and rebuilds the list from the headings down. The
 * roller gets its table and parameters anew before each AddValue, because the second roll replaces
 * the settings of the first.
 */
#include "dice/roll_body_text.h"

#include "dice/reseed.h"
#include "dice/result_text.h"

void CRollBodyText::SetRollParams(int nRepeat, int nDice, int nSides, int nModifier, int nTableId,
                                  int nEntries, CString strRowName) {
    m_roller.SetParams(nRepeat, nDice, nSides, nModifier, nTableId, nEntries, strRowName);
}

void CRollBodyText::AddValue(int& value) {
    CObArray* rows = m_roller.RollEntriesByName();
    // Without a rolled row no line is added, and value keeps what it held before.
    if (rows->GetSize() == 0)
        return;
    value = m_roller.GetRolled(0)->m_values[0];
    m_aList.Add(dice::Number(value));
}

void CRollBodyText::RollAgain() {
    ReseedFromSeconds();
    m_aList.RemoveAll();
    m_aList.Add(m_strHeader);
    m_aList.Add(m_strHeaderRule);
    m_roller.LoadTable(m_nTableId);
    SetRollParams(m_nRepeat, m_nDice, m_nSides, m_nModifier, m_nTableId, m_nEntries, m_strRowName);
    AddValue(m_nValue);
    m_aList.Add(" ");
    m_aList.Add(" ");
    m_roller.LoadTable(m_nTableId2);
    m_aList.Add(m_strHeader2);
    m_aList.Add(m_strHeaderRule2);
    SetRollParams(m_nRepeat2, m_nDice2, m_nSides2, m_nModifier2, m_nTableId2, m_nEntries2,
                  m_strRowName2);
    AddValue(m_nValue2);
}
