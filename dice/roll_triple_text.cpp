/*
 * Rolls one row from each of three fixed tables and lays them out as headed sections of display
 * lines in m_aList. RollAgain first runs RollSection three times, which loads a table and turns
 * the row picked into a line, then passes the lines to AddSection, which wraps them. The three
 * sections share one CRollTable.
 */
#include "dice/roll_triple_text.h"

#include "dice/result_text.h"

namespace {
// A section line longer than 100 characters is cut at a blank between 75
// and 99, the rest (when longer than 90) between 75 and 89.
constexpr int kLineWidth = 100;
constexpr int kRestWidth = 90;
constexpr int kCutFrom = 75;
constexpr int kMaxContinuations = 3;
} // namespace

void CRollTripleText::SetRollParams(int nRepeat, int nDice, int nSides, int nModifier, int nTableId,
                                    int nEntries, CString strRowName) {
    m_roller.SetParams(nRepeat, nDice, nSides, nModifier, nTableId, nEntries, strRowName);
}

void CRollTripleText::RollSection(int tableId, bool withText3, CStringArray& lines) {
    m_roller.LoadTable(tableId);
    // Loading comes first, as these settings do not load the table. m_roller keeps its last result
    // between sections, so after a leader roll of 47 a troop roll of 46 to 48 is rolled again, up
    // to the attempt limit.
    SetRollParams(1, 1, kSectionSides, 0, tableId, 1, CString());
    lines.RemoveAll();
    for (CObject* object : *m_roller.RollEntries()) {
        const auto& row = *static_cast<CTableRow*>(object);
        CString line = dice::RollIn(row.m_values[CTableRow::kRollValue], 6) + " " + row.GetText1();
        dice::AppendColumn(line, row.GetText2(), "Item1");
        if (withText3)
            dice::AppendColumn(line, row.GetText3(), "Item2");
        lines.Add(line);
    }
}

void CRollTripleText::AddSection(const CString& header, const CString& rule,
                                 const CStringArray& lines) {
    m_aList.Add(header);
    m_aList.Add(rule);
    for (const CString& line : lines) {
        const int cut =
            line.GetLength() > kLineWidth ? dice::LastBlank(line, kCutFrom, kLineWidth - 1) : -1;
        if (cut < 0) {
            m_aList.Add(line);
            continue;
        }
        m_aList.Add(line.Left(cut));
        CString rest = line.Mid(cut);
        // The cut leaves its blank at the head of the rest, which with the six added blanks
        // indents a continuation by seven. The third continuation takes everything left, however
        // long, so no text is lost.
        for (int made = 1; made <= kMaxContinuations && !rest.IsEmpty(); ++made) {
            CString piece = rest;
            rest.Empty();
            const int at = made < kMaxContinuations && piece.GetLength() > kRestWidth
                               ? dice::LastBlank(piece, kCutFrom, kRestWidth - 1)
                               : -1;
            if (at >= 0) {
                rest = piece.Mid(at);
                piece = piece.Left(at);
            }
            if (!piece.IsEmpty())
                m_aList.Add(dice::Blanks(6) + piece);
        }
    }
}

void CRollTripleText::RollAgain() {
    RollSection(kLeaderId, true, m_aLeaderLines);
    RollSection(kTroopsId, false, m_aTroopLines);
    RollSection(kEliteId, false, m_aEliteLines);
    m_strComment.Empty();
    m_aList.RemoveAll();
    AddSection(m_strHeader, m_strHeaderRule, m_aLeaderLines);
    m_aList.Add(" ");
    AddSection(m_strHeader2, m_strHeaderRule2, m_aTroopLines);
    m_aList.Add(" ");
    AddSection(m_strHeader3, m_strHeaderRule3, m_aEliteLines);
}
