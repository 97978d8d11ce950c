/*
 * Fills m_aList with two heading lines and one line per kind of undead, all judged against a
 * single d20 roll. RollTurning stores that roll in m_nRoll; TurnedCount and DispelledCount then
 * each look up the code for the level column and make a count or a dash of it. TurnedCount
 * compares against m_nRoll, so the roll has to come first.
 */
#include "dice/turn_undead_text.h"

#include "dice/result_text.h"

namespace {

struct Undead {
    const char* name;
    int codes[CTurnUndeadText::kLevelColumns];
};

// clang-format off
const Undead kTurning[CTurnUndeadText::kUndeadKinds] = {
    {"Skeleton or 1 HD       ", {10, 7, 4, 1, 1, 22, 22, 23, 23, 23, 23, 23}},
    {"Zombie                 ", {13, 10, 7, 4, 1, 1, 22, 22, 23, 23, 23, 23}},
    {"Ghoul or 2 HD          ", {16, 13, 10, 7, 4, 1, 1, 22, 22, 23, 23, 23}},
    {"Shadow or 3-4 HD       ", {19, 16, 13, 13, 7, 4, 1, 1, 22, 22, 23, 23}},
    {"Wight or 5 HD          ", {20, 19, 16, 16, 13, 7, 4, 1, 1, 22, 22, 23}},
    {"Ghast                  ", {99, 20, 19, 19, 16, 10, 7, 4, 1, 1, 22, 22}},
    {"Wraith or 6 HD         ", {99, 99, 20, 20, 19, 13, 10, 7, 4, 1, 1, 22}},
    {"Mummy or 7 HD          ", {99, 99, 99, 99, 20, 16, 13, 10, 7, 4, 1, 1}},
    {"Spectre or 8 HD        ", {99, 99, 99, 99, 99, 19, 16, 13, 10, 7, 4, 1}},
    {"Vampire or 9 HD        ", {99, 99, 99, 99, 99, 20, 19, 16, 13, 10, 7, 4}},
    {"Ghost or 10 HD         ", {99, 99, 99, 99, 99, 99, 20, 19, 16, 13, 10, 7}},
    {"Lich or 11+ HD         ", {99, 99, 99, 99, 99, 99, 99, 20, 19, 16, 13, 10}},
    {"Special**              ", {99, 99, 99, 99, 99, 99, 99, 99, 20, 19, 16, 13}},
};
// clang-format on

// One- and two-digit counts (and "-") take the same width.
CString CountText(int count) {
    CString text = dice::Number(count);
    if (count <= 9)
        text += " ";
    return text;
}

} // namespace

const char* CTurnUndeadText::UndeadName(int kind) {
    return kTurning[kind].name;
}

const int* CTurnUndeadText::TurningCodes(int kind) {
    return kTurning[kind].codes;
}

int CTurnUndeadText::Code(const int codes[kLevelColumns]) const {
    return m_nLevelColumn >= 0 && m_nLevelColumn < kLevelColumns ? codes[m_nLevelColumn] : kNever;
}

CString CTurnUndeadText::TurnedCount(const int codes[kLevelColumns]) {
    const int code = Code(codes);
    // Skeletons in column 0 have code 10: a roll of 10 or more turns 2d6 of them, a 9 turns none.
    if (code >= 1 && code <= 20)
        return CountText(m_nRoll >= code ? dice::RollDiceSum(2, 6) : 0);
    if (code == kDispelledAndTurned)
        return CountText(dice::RollDie(4));
    if (code == kNever)
        return "- ";
    // Code 22 ends here with 0 turned, because its undead are counted by DispelledCount.
    return CountText(0);
}

CString CTurnUndeadText::DispelledCount(const int codes[kLevelColumns]) {
    const int code = Code(codes);
    // The d20 roll has no say here: both codes dispel 2d6 whatever was rolled, while codes 1 to 20
    // give 0.
    if (code == kDispelled || code == kDispelledAndTurned)
        return CountText(dice::RollDiceSum(2, 6));
    if (code == kNever)
        return "- ";
    return CountText(0);
}

void CTurnUndeadText::RollTurning() {
    m_aList.RemoveAll();
    m_aList.Add("Roll   Undead Type            #Turned     #Dispelled");
    m_aList.Add("----   -----------            -------     ----------");
    m_nRoll = dice::RollDie(20);
    for (const Undead& undead : kTurning) {
        CString line = dice::RollIn(m_nRoll, 7) + undead.name;
        line += TurnedCount(undead.codes);
        // A count takes two characters, as 2d6 stops at 12. With these 10 blanks the second count
        // starts 12 characters after the first, just as #Dispelled does after #Turned in the
        // heading.
        line += dice::Blanks(10);
        line += DispelledCount(undead.codes);
        m_aList.Add(line);
    }
}
