/*
 * Rolls two sections, each with its own dice, table, headings and notes, into the display lines of
 * m_aList. RollAgain clears the list, then for each section adds the headings and calls
 * RollSection, which appends the rolled lines and, if marked, their notes. A Section refers to
 * this object's members, so the unwrapped lines also remain in m_aLines and m_aPowerLines.
 * SaveTitle has to run before the first RollAgain, which takes the title from the saved copy.
 */
#include "dice/roll_weapon_text.h"

#include "dice/result_text.h"

namespace {
// A line longer than 120 characters goes on at the first blank from 101 on.
constexpr int kLineWidth = 120;
constexpr int kCutFrom = 101;
constexpr int kIndent = 7;
} // namespace

void CRollWeaponText::SetRollParams(int nRepeat, int nDice, int nSides, int nModifier, int nTableId,
                                    int nEntries, CString strRowName) {
    m_roller.SetParams(nRepeat, nDice, nSides, nModifier, nTableId, nEntries, strRowName);
}

void CRollWeaponText::RollSection(const Section& section) {
    m_roller.LoadTable(section.tableId);
    section.lines.RemoveAll();
    SetRollParams(section.repeat, section.dice, section.sides, section.modifier, section.tableId,
                  section.entries, section.rowName);
    dice::CNoteMarks marks;
    for (CObject* object : *m_roller.RollEntries()) {
        const auto& row = *static_cast<CTableRow*>(object);
        CString line = dice::RollIn(row.m_values[CTableRow::kRollValue], 6) + " " + row.GetText1();
        dice::AppendColumn(line, row.GetText2(), "Item1");
        dice::AppendColumn(line, row.GetText3(), "Item2");
        section.lines.Add(line);
        marks.Add(line);
    }
    for (const CString& line : section.lines) {
        if (line.GetLength() <= kLineWidth) {
            m_aList.Add(line);
            continue;
        }
        // A line of 150 characters with blanks at 99 and 107 is cut at 107: the other 43
        // characters go on the next line behind seven blanks. Without a blank in the range, the
        // whole text moves to the indented line.
        int cut = dice::FirstBlank(line, kCutFrom, kLineWidth);
        if (cut < 0)
            cut = 0;
        m_aList.Add(line.Left(cut));
        m_aList.Add(dice::Blanks(kIndent) + line.Mid(cut));
    }
    m_aList.Add(" ");
    m_aList.Add(" ");
    // Mark 1 among the rolled lines brings in the notes; the second and third are added just when
    // they have text.
    if (marks.Has(1)) {
        m_aList.Add(*section.note[0]);
        for (int i = 1; i < 3; ++i)
            if (!section.note[i]->IsEmpty())
                m_aList.Add(*section.note[i]);
    }
}

void CRollWeaponText::RollAgain() {
    m_strTitle = m_strSavedTitle;
    m_aList.RemoveAll();
    m_aList.Add(m_strHeader);
    m_aList.Add(m_strHeaderRule);
    RollSection({m_nRepeat,
                 m_nDice,
                 m_nSides,
                 m_nModifier,
                 m_nTableId,
                 m_nEntries,
                 m_strRowName,
                 m_aLines,
                 {&m_strNote1, &m_strNote1More, &m_strNote1Line3}});
    for (int i = 0; i < 4; ++i)
        m_aList.Add(" ");
    m_aList.Add(m_strHeader2);
    m_aList.Add(m_strHeaderRule2);
    RollSection({m_nRepeat2,
                 m_nDice2,
                 m_nSides2,
                 m_nModifier2,
                 m_nTableId2,
                 m_nEntries2,
                 m_strRowName2,
                 m_aPowerLines,
                 {&m_strPowerNote, &m_strPowerNoteMore, &m_strPowerNoteLine3}});
}
