#pragma once
// What the general roll result window shows, apart from the window: the
// roll request its caller fills in, one complete roll (sub-table choice,
// table load, the line builder of the table) and the lines of the list.
//
// CRollResultDlg is this class on a picture dialog; the result lines are
// kept here so that they can be checked without windows.

#include "dice/result_text.h"
#include "dice/roll_request_fields.h"
#include "dice/roll_table.h"

#include <functional>

class CRollResultText : public CRollRequestFields {
public:
    // Ids of the tables built into the result window.
    static constexpr int kTraitsId = 70;
    static constexpr int kSpellFailureId = 112;
    static constexpr int kLanguagesId = 118;

    CRollResultText() = default;
    virtual ~CRollResultText() = default;

    // The caller's title is kept when the window is shown; every roll starts from it.
    void SaveTitle() { m_strSavedTitle = m_strTitle; }
    // One complete roll: fills m_aLines, m_aMoreLines and the shown lines m_aList.
    void RollAgain();

    void SetRollParams(int nRepeat, int nDice, int nSides, int nModifier, int nTableId,
                       int nEntries, CString strRowName);
    // The list: headings, the result lines cut to the list's width, two
    // blank lines and the notes the results mark.
    void ShowResults();

    // The line builders, one per family of tables.
    void RollStandard();
    void RollGemValues();
    void RollArmorType();
    void RollAdjustment();
    void RollFollowers();
    void RollPotionMix();
    void RollScrollLevels();
    void RollScrollValues();
    void RollSpellFailure();
    void RollLanguages();
    void RollTrait();

    // The sub-tables the window chooses by a die of its own at every roll.
    static const std::vector<dice::SubTableGroup>& SubTables();

    // The built-in list of 100 traits, numbered 1 to 100.
    static const char* Trait(int number);

    // The rest of the roll request.
    int m_nFailChance = 0;
    // Notes; a second line of a single blank means none.
    CString m_strNote1;
    CString m_strNote1More = " ";
    CString m_strNote2;
    CString m_strNote2More = " ";
    CString m_strNote3;
    CString m_strNote4;

    CString m_strSavedTitle;
    CRollTable m_roller;
    CStringArray m_aLines;
    CStringArray m_aMoreLines;
    // The lines the list shows, in order.
    CStringArray m_aList;

private:
    void ChooseSubTable();
    // Rolls the table through the roller and builds one line (and an
    // optional second line) per row returned.
    void BuildLines(const std::function<void(const CTableRow&, CString&, CString&)>& build);
    void AddLine(const CString& line, const CString& more = CString());
    void AddCutLine(const CString& line);
};
