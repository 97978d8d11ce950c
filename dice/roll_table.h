#pragma once
// CRollTable: rolls a dice expression against one loaded rule table and
// keeps copies of the rows the rolls picked.
//
// The dice are m_nRepeat groups of m_nDice dice of m_nSides sides, plus
// m_nModifier. A roll lying within 1 of the previous result is rolled again
// so that results vary visibly from one press of Roll Again to the next. A
// roll picks the first row whose upper bound is at least the roll.

#include "dice/table_set.h"

class CRollTable : public CObject {
public:
    // Bounds every loop that waits for an acceptable roll, so dice that can
    // never give one (1d1, or 1d3 after a 2) end instead of hanging.
    static constexpr int kMaxAttempts = 1000;

    // Seeds the shared generator from the millisecond part of the time of day.
    CRollTable();
    ~CRollTable() override;
    CRollTable(const CRollTable&) = delete;
    CRollTable& operator=(const CRollTable&) = delete;

    // The built-in treasure types for 20084, the table file for any other id.
    void LoadTable(int tableId);

    // The dice and the request, as the result windows hand them over.
    void SetParams(int nRepeat, int nDice, int nSides, int nModifier, int nTableId, int nEntries,
                   const CString& strRowName);

    // One roll of the dice expression; dice of fewer than one side roll nothing.
    int RollDice();
    // Each returns the copies of the rows picked, valid until the next roll.
    // A roll past the last row, or on a table without rows, adds no row.
    CObArray* RollEntries();
    // As RollEntries, but a row whose text 1 holds an asterisk is taken at
    // most once; a roll landing on it again does not count.
    CObArray* RollEntriesNoRepeat();
    // Rolls for the row whose text 1 is m_strRowName and adds the roll to its
    // value 0 (in the loaded table, so later entries carry the sum so far);
    // never the same roll twice in a row. No such row: nothing is added.
    CObArray* RollEntriesByName();

    // Rolled row i of the last roll, or null.
    CTableRow* GetRolled(int i) const;

    // The row of the loaded table that a roll picks, or the row of that
    // name; null when there is none.
    CTableRow* RowForRoll(int roll) const;
    CTableRow* RowNamed(const CString& name) const;

    CString m_strRowName;
    // The previous result, modifier included; none before the first roll.
    int m_nLastResult;
    CTableSet m_tableSet;
    CObArray* m_pRows = nullptr;
    CObArray m_aRolled;
    int m_nRepeat = 0;
    int m_nDice = 0;
    int m_nSides = 0;
    int m_nTableId = 0;
    int m_nEntries = 0;
    int m_nModifier = 0;

private:
    void ClearRolled();
    // Writes the roll into the loaded row and appends a copy of it.
    void Take(CTableRow* row, int roll);
};
