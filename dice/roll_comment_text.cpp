/*
 * Turns a roll on a table into list lines: headings, one or more lines per row, then the footnotes
 * the rows refer to. RollAgain settles the sub-table and the number of rows before it rolls, and
 * AddRow lays out the rows while collecting their marks in one CNoteMarks. SaveTitle has to run
 * before RollAgain, which starts from the saved title.
 */
#include "dice/roll_comment_text.h"

using dice::Blanks;
using dice::PadTo;

const std::vector<dice::SubTableGroup>& CRollCommentText::SubTables() {
    static const std::vector<dice::SubTableGroup> groups = {
        {6, {{2, 21108, "Subtable A (1-2)"}, {6, 22108, "Subtable B (3-6)"}}},
    };
    return groups;
}

namespace {

// Text 1 longer than this is cut at a blank between positions 36 and 45.
constexpr int kText1Width = 45;
constexpr int kText1CutFrom = 36;
// Table 20113 shows 21 characters of text 3 beside the others and the rest
// on a line of its own under them.
constexpr int kIntelligenceText3Width = 21;
constexpr int kIntelligenceIndent = 45;

void AddIfNotEmpty(CStringArray& list, const CString& line) {
    if (!line.IsEmpty())
        list.Add(line);
}

} // namespace

void CRollCommentText::SetRollParams(int nRepeat, int nDice, int nSides, int nModifier,
                                     int nTableId, int nEntries, CString strRowName) {
    m_roller.SetParams(nRepeat, nDice, nSides, nModifier, nTableId, nEntries, strRowName);
}

void CRollCommentText::RollAgain() {
    // ChooseSubTable appends its label to the title, so the title starts again from the saved one;
    // otherwise the labels would pile up from roll to roll.
    m_strTitle = m_strSavedTitle;
    dice::ChooseSubTable(SubTables(), m_nTableId, m_strTitle);
    m_roller.LoadTable(m_nTableId);
    if (m_nEntries == 0)
        m_nEntries = 1;
    // These two tables roll their number of rows anew and replace the stored one.
    if (m_nTableId == kRangerFollowersId)
        m_nEntries = dice::RollDiceSum(2, 6);
    else if (m_nTableId == kSecondarySkillsId)
        m_nEntries = dice::RollDie(100) >= 86 ? 2 : 1;
    SetRollParams(m_nRepeat, m_nDice, m_nSides, m_nModifier, m_nTableId, m_nEntries, m_strRowName);
    CObArray* rows =
        m_nTableId == kRangerFollowersId ? m_roller.RollEntriesNoRepeat() : m_roller.RollEntries();

    m_aList.RemoveAll();
    m_aList.Add(m_strHeader);
    m_aList.Add(m_strHeaderRule);
    dice::CNoteMarks marks;
    for (CObject* row : *rows)
        AddRow(*static_cast<CTableRow*>(row), marks);
    m_aList.Add(" ");
    m_aList.Add(" ");

    // Marks come from the row texts alone, not from the headings. Table 20116 shows note 1
    // whatever its rows hold.
    if (marks.Has(1) || m_nTableId == kExtraordinaryPowersId) {
        m_aList.Add(m_strNote1);
        AddIfNotEmpty(m_aList, m_strNote1More);
        AddIfNotEmpty(m_aList, m_strNote1Line3);
        AddIfNotEmpty(m_aList, m_strNote1Line4);
    }
    if (marks.Has(2)) {
        m_aList.Add(m_strNote2);
        AddIfNotEmpty(m_aList, m_strNote2More);
    }
    if (marks.Has(3)) {
        m_aList.Add(m_strNote3);
        AddIfNotEmpty(m_aList, m_strNote3More);
    }
    if (m_nTableId == kWeaponIntelligenceId && rows->GetSize() > 0) {
        // The last row decides: a roll of 95 adds the plus note, 98 the plus-plus note, and 91
        // neither.
        const int roll = m_roller.GetRolled(rows->GetUpperBound())->m_values[CTableRow::kRollValue];
        if (roll >= 92 && roll <= 97)
            m_aList.Add(m_strPlusNote);
        else if (roll >= 98 && roll <= 100)
            m_aList.Add(m_strPlusPlusNote);
    }
}

void CRollCommentText::AddRow(const CTableRow& row, dice::CNoteMarks& marks) {
    CString line = dice::RollIn(row.m_values[CTableRow::kRollValue], 6) + " ";
    const CString text1 = row.GetText1();
    marks.Add(text1);
    if (text1.GetLength() > kText1Width) {
        // Mid(cut) keeps the blank at the cut, which fills position 6, so the rest starts at
        // position 7 below the first part. Without a blank in the range the whole text moves to
        // the second line.
        int cut = dice::FirstBlank(text1, kText1CutFrom, kText1Width);
        if (cut < 0)
            cut = 0;
        m_aList.Add(line + text1.Left(cut));
        line = Blanks(6) + text1.Mid(cut);
    } else {
        line += text1;
    }

    const CString text2 = row.GetText2();
    marks.Add(text2);
    if (text2 != "Item1") {
        // Twenty characters and a blank put text 2 at position 21; a line that is already longer
        // pushes it to the right.
        PadTo(line, 20);
        line += " " + text2;
    }

    const CString text3 = row.GetText3();
    marks.Add(text3);
    bool continuation = false;
    if (text3 != "Item2") {
        if (m_nTableId != kWeaponIntelligenceId) {
            PadTo(line, 32);
            line += " " + text3;
        } else {
            PadTo(line, 44);
            line += " " + text3.Left(kIntelligenceText3Width);
            m_aList.Add(line);
            line = Blanks(kIntelligenceIndent) + text3.Mid(kIntelligenceText3Width);
            continuation = true;
        }
    }

    // Only table 20113's continuation is left out when the list holds it
    // already: an empty continuation shows once, while equal results of two
    // rolls both stay.
    if (continuation) {
        for (const CString& shown : m_aList)
            if (shown.CompareNoCase(line) == 0)
                return;
    }
    m_aList.Add(line);
}
