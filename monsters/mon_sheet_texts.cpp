/*
 * Turns parts of a monster record into the texts that sheets print. One function builds the
 * movement line by appending a piece for each rate that is not 0. The other looks a
 * special-ability flag up in a fixed table by position. They share no state, and the ability names
 * are literals that the caller must not free.
 */
#include "monsters/mon_sheet_texts.h"

// Each piece ends in two blanks, so the result does too. It is empty when the rates are all 0 and
// no manoeuvrability class is to be printed.
CString MonsterMovementText(const CMon& mon) {
    CString text;
    if (mon.m_nMoveLand != 0)
        text.AppendFormat("On Land:%ld  ", static_cast<long>(mon.m_nMoveLand));
    if (mon.m_nMoveFly != 0)
        text.AppendFormat("Flying:%ld  ", static_cast<long>(mon.m_nMoveFly));
    // "X" is the editor's class of a monster that does not fly.
    const CString maneuver = mon.GetManeuverClass();
    if (!maneuver.IsEmpty() && maneuver != "X")
        text.AppendFormat("Flying Maneuverability Class:%s  ", maneuver.c_str());
    // The order here is the order printed. Each format goes to AppendFormat with one long, so it
    // must hold exactly one %ld.
    const struct {
        const char* format;
        int rate;
    } others[] = {{"Swimming:%ld  ", mon.m_nMoveSwim},
                  {"Burrowing:%ld  ", mon.m_nMoveBurrow},
                  {"Climbing:%ld  ", mon.m_nMoveClimb},
                  {"Web:%ld  ", mon.m_nMoveWeb}};
    for (const auto& other : others)
        if (other.rate != 0)
            text.AppendFormat(other.format, static_cast<long>(other.rate));
    return text;
}

const char* SpecialAbilityName(int flag) {
    // The position is the flag number. The two nullptr entries fill 18 and 19 and keep "Invisible
    // At Will" at 20; removing them would shift the defense names.
    static const char* const kNames[] = {"Blood Drain",
                                         "Breath Weapon > 20",
                                         "Breath Weapon <= 20",
                                         "Causes Disease",
                                         "Energy Drain",
                                         "Level 3 or Greater Spells",
                                         "Level 2 or Lower Spells",
                                         "Special Magical Attack Form, Unlisted",
                                         "Possesses Magical Items Usable Against PCs",
                                         "Missile Weapons",
                                         "Special Non-Magical Attack Form, Unlisted",
                                         "Paralysis",
                                         "Petrification",
                                         "Poison",
                                         "Psionic Devotions",
                                         "Psionic Sciences",
                                         "Swallows Whole",
                                         "Weakness or Fear",
                                         nullptr,
                                         nullptr,
                                         "Invisible At Will",
                                         "Hit Only by Magical/Silver Weapons",
                                         "Regeneration",
                                         "Special Defense Form",
                                         "Immunity To Any Spell",
                                         "Immunity To Any Weapon (including 1/2 dmg)"};
    constexpr int count = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
    // The range is tested before the table is read: -1 and 26 give nullptr, just as the gaps 18
    // and 19 do.
    return flag >= 0 && flag < count ? kNames[flag] : nullptr;
}
