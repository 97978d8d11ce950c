#pragma once
// The rule tables the character sheet prints from: the six ability tables,
// the rates of fire of missile weapons and the experience points needed per
// level by class. Each is a list of fixed-width text rows built for every
// lookup; a lookup finds the row by the key written in it and hands the
// whole row back, and the sheet cuts its columns out by character position,
// so blanks matter and every column starts at a fixed place.

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CSheetRuleTables {
public:
    // Each returns TRUE and sets `row` when a row was found; otherwise it
    // leaves `row` alone and returns FALSE.
    static BOOL StrengthRow(int strength, int exceptional, CString& row);
    static BOOL DexterityRow(int dexterity, CString& row);
    static BOOL ConstitutionRow(int constitution, BOOL warrior, CString& row);
    static BOOL IntelligenceRow(int intelligence, CString& row);
    // High Wisdom also gets its spell immunities appended.
    static BOOL WisdomRow(int wisdom, CString& row);
    static BOOL CharismaRow(int charisma, CString& row);
    // The rate of fire of a missile weapon by its name (trimmed in place,
    // compared without regard to case): the row from character 25 on.
    static BOOL RateOfFire(CString& name, CString& rate);
    // The experience still needed for the next level of `className` at
    // `level` ("0" once passed); always sets `text`. FALSE when the level
    // has no row (below 0).
    static BOOL XpForNextLevel(int level, CString className, CString& text, int experience);
};
