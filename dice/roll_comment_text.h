#pragma once
// What the result window with comments shows, apart from the window: rows
// of up to three text columns and footnotes of up to four lines. It rolls
// the ranger's followers (2d6 rows, starred rows at most once), secondary
// skills (one row, two on a d100 of 86 or more) and the weapon-type
// sub-tables (a d6 chooses A or B at every roll).

#include "dice/result_text.h"
#include "dice/roll_request_fields.h"
#include "dice/roll_table.h"

class CRollCommentText : public CRollRequestFields {
public:
    static constexpr int kRangerFollowersId = 10019;
    static constexpr int kSecondarySkillsId = 10036;
    static constexpr int kWeaponIntelligenceId = 20113;
    static constexpr int kExtraordinaryPowersId = 20116;

    CRollCommentText() = default;
    virtual ~CRollCommentText() = default;

    // The weapon-type sub-tables, chosen by a d6 at every roll.
    static const std::vector<dice::SubTableGroup>& SubTables();

    void SaveTitle() { m_strSavedTitle = m_strTitle; }
    // One complete roll; the list's lines go to m_aList.
    void RollAgain();
    void SetRollParams(int nRepeat, int nDice, int nSides, int nModifier, int nTableId,
                       int nEntries, CString strRowName);

    CString m_strNote1;
    CString m_strNote1More;
    CString m_strNote1Line3;
    CString m_strNote1Line4;
    CString m_strNote2;
    CString m_strNote2More;
    CString m_strNote3;
    CString m_strNote3More;
    // Table 20113 only: the notes for a last roll of 92 to 97 and of 98 to 100.
    CString m_strPlusNote;
    CString m_strPlusPlusNote;

    CString m_strSavedTitle;
    CRollTable m_roller;
    CStringArray m_aList;

private:
    // The lines of one rolled row.
    void AddRow(const CTableRow& row, dice::CNoteMarks& marks);
};
