#pragma once
// What the turning undead window shows: one d20 roll for a cleric's (or a
// paladin's) level column, and for each of thirteen kinds of undead how
// many are turned and how many dispelled.

#include "platform/core/collections.h"

class CTurnUndeadText {
public:
    static constexpr int kUndeadKinds = 13;
    static constexpr int kLevelColumns = 12;
    // Codes of the turning table: 1 to 20 the lowest d20 roll that turns,
    // 22 dispelled, 23 dispelled with 1d4 turned besides, 99 never turned.
    static constexpr int kDispelled = 22;
    static constexpr int kDispelledAndTurned = 23;
    static constexpr int kNever = 99;

    virtual ~CTurnUndeadText() = default;

    void RollTurning();
    // The roll of the result windows' Roll Again.
    void RollAgain() { RollTurning(); }
    // The text of the level column's code in one row of the table.
    CString TurnedCount(const int codes[kLevelColumns]);
    CString DispelledCount(const int codes[kLevelColumns]);

    // The undead as shown (23 characters each) and their codes.
    static const char* UndeadName(int kind);
    static const int* TurningCodes(int kind);

    CString m_strTitle;
    // 0 to 11: cleric level 1 to 9, 10-11, 12-13, 14 and up (paladins two higher).
    int m_nLevelColumn = 0;
    int m_nRoll = 0;
    CStringArray m_aList;

private:
    // The code of the level column; a column outside the table never turns.
    int Code(const int codes[kLevelColumns]) const;
};
