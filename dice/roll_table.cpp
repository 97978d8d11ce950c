/*
 * Rolls dice against a loaded table and hands out copies of the rows picked. A caller loads a
 * table, sets the parameters and calls one of the three RollEntries methods, which take numbers
 * from RollDice, look up rows and pass them to Take. m_aRolled owns the copies until the next roll
 * or the destructor; the loaded rows keep the last roll written into them.
 */
#include "dice/roll_table.h"

#include "dice/reseed.h"

#include <climits>
#include <cstdlib>
#include <vector>

// INT_MIN stands for no previous result: it is far from the sums dice give, so the first roll is
// accepted at once. RollDice subtracts in long long because the difference would overflow an int.
CRollTable::CRollTable() : m_nLastResult(INT_MIN) {
    ReseedFromMilliseconds();
}

CRollTable::~CRollTable() {
    ClearRolled();
}

void CRollTable::LoadTable(int tableId) {
    if (tableId == CTableSet::kTreasureTypesId)
        m_tableSet.BuildTreasureTypes();
    else
        m_tableSet.LoadTable(tableId);
}

// The table id is stored but does not choose the table: the rolling methods use the one LoadTable
// loaded last.
void CRollTable::SetParams(int nRepeat, int nDice, int nSides, int nModifier, int nTableId,
                           int nEntries, const CString& strRowName) {
    m_nRepeat = nRepeat;
    m_nDice = nDice;
    m_nSides = nSides;
    m_nModifier = nModifier;
    m_nTableId = nTableId;
    m_nEntries = nEntries;
    m_strRowName = strRowName;
}

int CRollTable::RollDice() {
    int sum = 0;
    int attempts = 0;
    // After an 8 on 2d6, sums of 7, 8 and 9 are rolled again. The last sum stands once
    // kMaxAttempts is used up.
    do {
        sum = 0;
        if (m_nSides >= 1) {
            for (int group = 0; group < m_nRepeat; ++group)
                for (int die = 0; die < m_nDice; ++die)
                    sum += std::rand() % m_nSides + 1;
        }
        // The previous result counts with its modifier, the new sum without.
    } while (++attempts < kMaxAttempts &&
             std::llabs(static_cast<long long>(m_nLastResult) - sum) < 2);
    m_nLastResult = sum + m_nModifier;
    return m_nLastResult;
}

void CRollTable::ClearRolled() {
    for (CObject* row : m_aRolled)
        delete row;
    m_aRolled.RemoveAll();
}

CTableRow* CRollTable::GetRolled(int i) const {
    return static_cast<CTableRow*>(m_aRolled.GetAt(i));
}

CTableRow* CRollTable::RowForRoll(int roll) const {
    for (CObject* object : m_tableSet.GetRows()) {
        auto* row = static_cast<CTableRow*>(object);
        if (row && row->m_values[CTableRow::kUpperBound] >= roll)
            return row;
    }
    return nullptr;
}

CTableRow* CRollTable::RowNamed(const CString& name) const {
    for (CObject* object : m_tableSet.GetRows()) {
        auto* row = static_cast<CTableRow*>(object);
        if (row && row->GetText1() == name)
            return row;
    }
    return nullptr;
}

void CRollTable::Take(CTableRow* row, int roll) {
    row->m_values[CTableRow::kRollValue] = roll;
    m_aRolled.Add(new CTableRow(*row));
}

CObArray* CRollTable::RollEntries() {
    ClearRolled();
    m_pRows = &m_tableSet.GetRows();
    for (int entry = 0; entry < m_nEntries; ++entry) {
        const int roll = RollDice();
        if (CTableRow* row = RowForRoll(roll))
            Take(row, roll);
    }
    return &m_aRolled;
}

CObArray* CRollTable::RollEntriesNoRepeat() {
    ClearRolled();
    m_pRows = &m_tableSet.GetRows();
    std::vector<CString> taken;
    int refusals = 0;
    for (int entry = 0; entry < m_nEntries;) {
        const int roll = RollDice();
        CTableRow* row = RowForRoll(roll);
        if (!row) {
            // A roll without a row uses up its entry; otherwise a table without rows would loop
            // forever.
            ++entry;
            continue;
        }
        row->m_values[CTableRow::kRollValue] = roll;
        const CString text = row->GetText1();
        bool repeat = false;
        for (const CString& earlier : taken)
            repeat = repeat || earlier == text;
        if (repeat && text.Find('*') >= 0) {
            // Refusals count over the whole request; at the limit it ends with fewer rows than
            // asked.
            if (++refusals >= kMaxAttempts)
                break;
            continue;
        }
        Take(row, roll);
        taken.push_back(text);
        ++entry;
    }
    return &m_aRolled;
}

CObArray* CRollTable::RollEntriesByName() {
    ClearRolled();
    m_pRows = &m_tableSet.GetRows();
    bool rolledBefore = false;
    int previous = 0;
    for (int entry = 0; entry < m_nEntries; ++entry) {
        int roll = RollDice();
        // RollDice compares the new sum before the modifier, so with +2 a sum of 5 can give 7
        // twice running; this loop rolls such equals again.
        for (int attempts = 1; rolledBefore && roll == previous && attempts < kMaxAttempts;
             ++attempts)
            roll = RollDice();
        CTableRow* row = RowNamed(m_strRowName);
        if (row) {
            // A base of 40 with rolls of 5 and 3 gives copies holding 45 and 48.
            row->m_values[0] += roll;
            Take(row, roll);
        }
        previous = roll;
        rolledBefore = true;
    }
    return &m_aRolled;
}
