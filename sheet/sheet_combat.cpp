// Section 4, the combat scores, and its weapon rows: THAC0, damage and
// attacks per round by proficiency, specialization, Strength, race and rate
// of fire.

#include "records/catalogue_item.h"
#include "sheet/character_sheet.h"
#include "sheet/rule_tables.h"

#include <algorithm>
#include <climits>

namespace {

// ProficiencyCode returns this for a name found in neither catalogue. Both users of the code test
// for it first, because two unknown names would otherwise match each other.
constexpr int kNoCode = INT_MIN;
// Limits both weapon tables: entries past the twelfth are left out of the THAC0 rows and the
// damage rows alike.
constexpr int kWeaponRows = 12;

// Strength adjustments by Strength index (0-30).
constexpr int kStrengthToHit[31] = {0, -5, -3, -3, -2, -2, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0, 1,  1,  1,  2,  2,  2,  3,  3, 3, 4, 4, 5, 6, 7};
// Indexed by StrengthIndex, not by the raw score: 18 reads entry 18 (+2), 18/00 entry 23 (+6), 19
// entry 24 (+7) and 25 entry 30 (+14).
constexpr int kStrengthDamage[31] = {0, -4, -2, -1, -1, -1, 0, 0, 0, 0, 0, 0,  0,  0,  0, 0, // 0-15
                                     1, 1,  2,  3,  3,  4,  5, 6, 7, 8, 9, 10, 11, 12, 14}; // 16-30

bool Contains(const CString& text, const char* part) {
    return text.Find(part) >= 0;
}

CString LowerTrimmed(CString text) {
    text.Trim();
    text.MakeLower();
    return text;
}

// Expects lower-case text and matches parts of words, so "sheaf arrows" counts through "arrow".
// DrawWeaponRow leaves the three THAC0 columns blank for such items.
bool IsAmmunition(const CString& lower) {
    for (const char* word : {"bullet", "arrow", "bolt", "barbed dart", "needle", "quarrel"})
        if (Contains(lower, word))
            return true;
    return false;
}

// Weapons that take neither bonus nor penalty from Strength. "crossbow" also contains "bow", so
// callers must ask this before they look for a bow.
bool IsNoStrengthWeapon(const CString& lower, const CID& weapon) {
    return Contains(lower, "crossbow") || Contains(lower, "blowgun") ||
           Contains(lower, "arquebus") || weapon.m_nWeaponProfCode == 1 ||
           weapon.m_nWeaponProfCode == 4;
}

// The format writes a minus sign itself, so a plus is added just for positive values: 3 gives
// "+3", -1 gives "-1" and 0 gives "0".
CString SignedText(int value) {
    CString text;
    text.Format(value > 0 ? "+%d" : "%d", value);
    return text;
}

// For example 1, 8, 0 gives "1d8" and 1, 6, 1 gives "1d6+1". A negative bonus brings its own sign:
// 1, 4, -1 gives "1d4-1".
CString DamageText(int dice, int sides, int bonus) {
    CString text;
    if (bonus == 0)
        text.Format("%dd%d", dice, sides);
    else if (bonus > 0)
        text.Format("%dd%d+%d", dice, sides, bonus);
    else
        text.Format("%dd%d%d", dice, sides, bonus);
    return text;
}

} // namespace

// Maps the score to a row of the two Strength tables. The result stays within 0 to 30, so callers
// index the tables without a check.
int CCharacterSheet::StrengthIndex() const {
    const int strength = m_record.GetStrength();
    const int exceptional = m_record.GetExceptionalStrength();
    if (strength == 18 && exceptional >= 1 && exceptional <= 100) {
        // Exceptional Strength takes the five rows after plain 18: 1-50 is 19, 51-75 is 20, 76-90
        // is 21, 91-99 is 22 and 100 is 23.
        if (exceptional <= 50)
            return 19;
        if (exceptional <= 75)
            return 20;
        if (exceptional <= 90)
            return 21;
        return exceptional <= 99 ? 22 : 23;
    }
    if (strength >= 0 && strength <= 18)
        return strength;
    // Skips the five exceptional rows: 19 becomes 24 and 25 becomes 30.
    if (strength >= 19 && strength <= 25)
        return strength + 5;
    // Beyond the tables: no adjustment.
    return 0;
}

// The magic weapons are searched when the ordinary catalogue is absent or lacks the name. Either
// catalogue pointer may be null.
int CCharacterSheet::ProficiencyCode(const CString& name) {
    CID* item = m_pWeaponCatalogue ? m_pWeaponCatalogue->FindByName(name) : nullptr;
    if (!item && m_pMagicWeaponCatalogue)
        item = m_pMagicWeaponCatalogue->FindByName(name);
    return item ? item->m_nWeaponProfCode : kNoCode;
}

namespace {
// True when an entry's weapon (its first 34 characters) has `code`.
template <class CodeOf> bool AnyEntryHasCode(const CStringArray& entries, int code, CodeOf codeOf) {
    if (code == kNoCode)
        return false;
    for (const CString& entry : entries) {
        CString name = entry.Left(34);
        name.Trim();
        if (codeOf(name) == code)
            return true;
    }
    return false;
}
} // namespace

// Compares proficiency codes, not names, so being proficient with one weapon covers others that
// share its code. A weapon missing from both catalogues counts as not proficient.
BOOL CCharacterSheet::IsProficient(CID* weapon) {
    const int code = ProficiencyCode(weapon->GetName());
    return AnyEntryHasCode(*m_record.GetWeaponProficiencies(), code,
                           [this](const CString& n) { return ProficiencyCode(n); });
}

// Works like IsProficient on the specialization list, but without the fighter flag the answer is
// FALSE whatever that list holds.
BOOL CCharacterSheet::IsSpecialized(CID* weapon) {
    if (!m_flags.m_nFighter)
        return FALSE;
    const int code = ProficiencyCode(weapon->GetName());
    return AnyEntryHasCode(*m_record.GetWeaponSpecializations(), code,
                           [this](const CString& n) { return ProficiencyCode(n); });
}

// The penalty for a single class by its exact name; a name not listed here gets 5.
int CCharacterSheet::NonproficiencyPenalty(const CString& className) {
    if (className == "Fighter" || className == "Paladin" || className == "Ranger")
        return 2;
    if (className == "Cleric" || className == "Druid" || className == "Thief" ||
        className == "Bard")
        return 3;
    return 5;
}

// The group flags are tested from the smallest penalty up, so a character in several groups gets
// the mildest one. With no group set the penalty is 0.
int CCharacterSheet::CharacterNonproficiencyPenalty() {
    int penalty = 0;
    if (m_bWarrior)
        penalty = 2;
    else if (m_flags.m_nPriestGroup || m_flags.m_nRogueGroup)
        penalty = 3;
    else if (m_flags.m_nWizardGroup)
        penalty = 5;
    // A dual-classed human: the newest class rules while its level does not
    // exceed an earlier class's.
    if (m_record.GetRace() == "Human" && m_nClassCount >= 2) {
        // The newest class is the last in the arrays. With levels 5 and 3 its own penalty is
        // returned, since 3 <= 5; with 5 and 6 the loop finds nothing and the group penalty
        // stands.
        const int newest = m_nClassCount - 1;
        for (int k = 0; k < newest; ++k)
            if (m_nLevels[newest] <= m_nLevels[k])
                return NonproficiencyPenalty(m_strClassNames[newest]);
    }
    return penalty;
}

void CCharacterSheet::DrawCombat() {
    if (!StartsPage())
        return;
    SetColumns(1.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0);
    SelectSheetFont(&m_fonts.arial12Bold);
    SetSheetTextColor(SheetColor(kTitle1));
    TextHere(m_nColumns[0], "Combat:");
    LinesDown(2.5);
    SelectSheetFont(&m_fonts.pageNumber);
    m_nSectionTop = m_nCurrentLine;
    LinesDown(0.5);

    SetColumns(1.0, 4.5, 5.9, 7.5, 7.0, 7.0, 7.0, 7.0);
    // The printed value is held to the range -10 to 10.
    LabelInt(m_nColumns[0],
             "Base Adjusted Armor Class: ", std::clamp(m_record.GetDexterityModifiedAC(), -10, 10));
    CString worn;
    // Each name is a copy, so trimming leaves the record alone. The separator goes before every
    // name but the first, as in "Shield + Helm".
    for (CString name : *m_record.GetWornItemNames()) {
        name.Trim();
        if (!worn.IsEmpty())
            worn += " + ";
        worn += name;
    }
    SetSheetTextColor(SheetColor(kPrompt));
    TextHere(m_nColumns[1], "Armor currently worn: ");
    WrapText(worn, m_nColumns[2], m_nColumns[3]);
    LinesDown(1);
    LabelInt(m_nColumns[0], "Armor Class with Currently Worn Items: ", m_record.GetArmorClass());
    LinesDown(2);

    SetColumns(1.0, 3.0, 4.5, 7.0, 7.0, 7.0, 7.0, 7.0);
    LabelInt(m_nColumns[0], "Current Hit Points: ", m_record.GetHitPoints());
    LabelInt(m_nColumns[1], "Move: ", m_record.GetBaseMove());
    TwoTexts(m_nColumns[2], "Move with Current Encumbrance: ", m_record.GetEncumberedMove());
    LinesDown(2);

    SelectSheetFont(&m_fonts.arial10Bold);
    SetSheetTextColor(SheetColor(kTitle2));
    TextHere(m_nColumns[0], "Weapons:");
    SelectSheetFont(&m_fonts.pageNumber);
    SetSheetTextColor(SheetColor(kPrompt));
    // DrawWeaponRow and DrawDamageRow read these columns from m_nColumns, and so do both pairs of
    // heading lines. Another SetColumns before the last damage row would shift the figures away
    // from their headings.
    SetColumns(1.0, 2.5, 3.5, 4.5, 5.5, 6.5, 7.0, 7.0);
    const char* firstLine[] = {"Base", "Adjusted", "Adjusted", "Attacks", "Weapon"};
    const char* secondLine[] = {"THAC0", "Melee THAC0", "Missile THAC0", "Per Round", "Speed"};
    for (int k = 0; k < 5; ++k)
        TextHere(m_nColumns[k + 1], firstLine[k]);
    LinesDown(1);
    SelectSheetFont(&m_fonts.arial10Underlined);
    for (int k = 0; k < 5; ++k)
        TextHere(m_nColumns[k + 1], secondLine[k]);
    LinesDown(1);

    const CObArray& weapons = *m_record.GetWeapons();
    // Counts entries of the list, not printed rows: one that is not a CID uses up its place but
    // prints nothing. Both tables loop over the same range, so their rows agree in order.
    const int rows = std::min(kWeaponRows, weapons.GetSize());
    SelectSheetFont(&m_fonts.pageNumber);
    SetSheetTextColor(SheetColor(kValue));
    for (int i = 0; i < rows; ++i)
        if (auto* weapon = dynamic_cast<CID*>(weapons.GetAt(i)))
            DrawWeaponRow(weapon);
    LinesDown(1);

    SelectSheetFont(&m_fonts.pageNumber);
    SetSheetTextColor(SheetColor(kPrompt));
    const char* damageFirst[] = {"S-M", "L", "Base Damage", "Total Damage"};
    const char* damageSecond[] = {"Damage", "Damage", "Adjustment", "Adjustment"};
    for (int k = 0; k < 4; ++k)
        TextHere(m_nColumns[k + 1], damageFirst[k]);
    LinesDown(1);
    SelectSheetFont(&m_fonts.arial10Underlined);
    for (int k = 0; k < 4; ++k)
        TextHere(m_nColumns[k + 1], damageSecond[k]);
    LinesDown(1);
    SelectSheetFont(&m_fonts.pageNumber);
    SetSheetTextColor(SheetColor(kValue));
    for (int i = 0; i < rows; ++i)
        if (auto* weapon = dynamic_cast<CID*>(weapons.GetAt(i)))
            DrawDamageRow(weapon);
    // Vertical positions fall towards the foot of the page, so adding a line height puts the
    // bottom of the box one line above the current position.
    m_nSectionBottom = m_nCurrentLine + m_nLineHeight;
    DrawSectionBox("Combat Scores ", &m_fonts.arial11Bold);
    LinesDown(3);
}

namespace {
// The weapon's name, cut to fit its column while printing.
CString RowName(const CID& weapon, CDC* output, int width) {
    CString name = weapon.GetName();
    name.Trim();
    // Drops one character at a time until the name fits. Without an output device there is nothing
    // to measure with, and the name stays whole.
    while (output && !name.IsEmpty() && output->GetTextExtent(name).cx > width)
        name = name.Left(name.GetLength() - 1);
    return name;
}
} // namespace

// Prints one row of the THAC0 table. A lower THAC0 is better, so penalties are added and bonuses
// subtracted.
void CCharacterSheet::DrawWeaponRow(CID* weapon) {
    const CString name = RowName(*weapon, m_pOutputDC, m_nColumns[1] - m_nColumns[0]);
    TextHere(m_nColumns[0], name);
    const CString lower = LowerTrimmed(weapon->GetName());
    const bool ammunition = IsAmmunition(lower);
    const bool noStrength = IsNoStrengthWeapon(lower, *weapon);
    // The test of noStrength keeps crossbows out, although their names contain "bow".
    const bool bow = !noStrength && Contains(lower, "bow");
    const int use = weapon->m_nWeaponUse;
    const int code = weapon->m_nWeaponProfCode;
    const CString race = m_record.GetRace();
    const bool proficient = IsProficient(weapon);
    const int penalty = proficient ? 0 : CharacterNonproficiencyPenalty();
    // Prints a number centred under its heading. The sums are made in long long so that they
    // cannot overflow an int, and are clamped before they arrive here.
    const auto value = [this](int column, const char* heading, long long n) {
        CString text;
        text.Format("%d", static_cast<int>(n));
        ValueInt(m_nColumns[column] + CenterUnder(heading, text), static_cast<int>(n));
    };
    if (!ammunition)
        value(1, "THAC0", m_record.GetBaseThac0());
    // Use 1 and 2 fill the melee column, 0 and 2 the missile column. With a melee THAC0 of 15, a
    // penalty of 3 and a +1 weapon the result is 15 + 3 - 1 = 17.
    if ((use == 1 || use == 2) && !ammunition) {
        long long t = static_cast<long long>(m_record.GetMeleeThac0()) + penalty;
        t -= IsSpecialized(weapon) ? 1 : 0;
        t -= weapon->m_nToHitAdjustment;
        if (race == "Elf" && (code == 81 || code == 85))
            t -= 1;
        value(2, "Melee THAC0", std::clamp(t, 1LL, 20LL));
    }
    if ((use == 0 || use == 2) && !ammunition) {
        long long t = static_cast<long long>(m_record.GetMissileThac0()) + penalty;
        const int toHit = kStrengthToHit[StrengthIndex()];
        // A bow takes a Strength penalty but no bonus: a table value of +3 becomes 0, while -3
        // stays and raises the THAC0 by 3.
        t -= noStrength ? 0 : bow ? std::min(toHit, 0) : toHit;
        t -= weapon->m_nToHitAdjustment;
        if (race == "Elf" && code >= 6 && code <= 9)
            t -= 1;
        // The halfling bonus is for other missile weapons, such as slings; "bow" rules out
        // crossbows as well.
        if (race == "Halfling" && !Contains(lower, "bow") && !Contains(lower, "arquebus") &&
            !Contains(lower, "blowgun") && code != 1 && code != 4)
            t -= 1;
        value(3, "Missile THAC0", std::clamp(t, 1LL, 20LL));
    }
    const CString attacks = AttacksPerRound(weapon);
    TextHere(m_nColumns[4] + CenterUnder("Per Round", attacks), attacks);
    // A to-hit bonus also lowers the speed: factor 5 with +1 prints 4. A result of 0 leaves the
    // column blank.
    const int speed = weapon->m_nSpeedFactor - weapon->m_nToHitAdjustment;
    if (speed != 0) {
        CString text;
        text.Format("%d", speed);
        TextHere(m_nColumns[5] + CenterUnder("Speed", text), text);
    }
    LinesDown(0.75);
    DrawRowRule();
    LinesDown(0.5);
}

void CCharacterSheet::DrawDamageRow(CID* weapon) {
    const CString name = RowName(*weapon, m_pOutputDC, m_nColumns[1] - m_nColumns[0]);
    TextHere(m_nColumns[0], name);
    // A dice count of 0 or -99 means no damage to print, so the column stays empty; the large-size
    // damage below follows the same rule.
    if (weapon->m_nSmallDamageDice != 0 && weapon->m_nSmallDamageDice != -99) {
        const CString text = DamageText(weapon->m_nSmallDamageDice, weapon->m_nSmallDamageSides,
                                        weapon->m_nSmallDamageBonus);
        TextHere(m_nColumns[1] + CenterUnder("Damage", text), text);
    }
    if (weapon->m_nLargeDamageDice != 0 && weapon->m_nLargeDamageDice != -99) {
        const CString text = DamageText(weapon->m_nLargeDamageDice, weapon->m_nLargeDamageSides,
                                        weapon->m_nLargeDamageBonus);
        TextHere(m_nColumns[2] + CenterUnder("Damage", text), text);
    }
    const CString lower = LowerTrimmed(weapon->GetName());
    const bool noStrength = IsNoStrengthWeapon(lower, *weapon);
    const bool bow = !noStrength && Contains(lower, "bow");
    const int use = weapon->m_nWeaponUse;
    // Specialization adds 2 to damage just for weapons of use 1 or 2; a purely missile weapon gets
    // nothing here.
    int adjustment = (use == 1 || use == 2) && IsSpecialized(weapon) ? 2 : 0;
    const int damage = kStrengthDamage[StrengthIndex()];
    // The same Strength rule as for missile THAC0, here for every use: bows suffer a penalty but
    // gain no bonus.
    adjustment += noStrength ? 0 : bow ? std::min(damage, 0) : damage;
    if (adjustment != 0) {
        const CString text = SignedText(adjustment);
        TextHere(m_nColumns[3] + CenterUnder("Adjustment", text), text);
    }
    // The weapon's own adjustment joins in this last column alone. A specialist with 18/00 and a
    // +1 sword shows 2 + 6 = +8, then +9.
    const int total = weapon->m_nDamageAdjustment + adjustment;
    if (total != 0) {
        const CString text = SignedText(total);
        TextHere(m_nColumns[4] + CenterUnder("Adjustment", text), text);
    }
    LinesDown(0.75);
    DrawRowRule();
    LinesDown(0.5);
}

// Later steps override earlier ones: the warrior's rate by level, then the weapon's rate of fire,
// then the specialist's rate. The level used is that of the first class.
CString CCharacterSheet::AttacksPerRound(CID* weapon) {
    const int use = weapon->m_nWeaponUse;
    const bool melee = use == 1 || use == 2;
    const bool missile = use == 0 || use == 2;
    const int level = m_nLevels[0];
    CString rate = "1";
    if (m_bWarrior && melee) {
        if (level >= 13)
            rate = "2";
        else if (level >= 7)
            rate = "3/2";
    }
    CString name = weapon->GetName();
    name.Trim();
    if (Contains(name, "quarrel") || Contains(name, "arrows"))
        return " ";
    // A weapon of use 2 comes through here too, so a rate found in the table replaces its melee
    // rate. If the lookup fails, the rate so far is kept.
    if (missile) {
        CString found;
        CString lookup = name;
        if (CSheetRuleTables::RateOfFire(lookup, found))
            rate = found;
    }
    if (m_flags.m_nFighter) {
        const int code = ProficiencyCode(weapon->GetName());
        // Levels 1-6, 7-12 and 13 upwards pick the three entries of a rate table: a specialist of
        // level 7 with a melee weapon gets "2/1".
        const int tier = level >= 13 ? 2 : level >= 7 ? 1 : 0;
        for (const CString& entry : *m_record.GetWeaponSpecializations()) {
            CString entryName = entry.Left(34);
            entryName.Trim();
            if (code == kNoCode || ProficiencyCode(entryName) != code)
                continue;
            static const char* const meleeRates[3] = {"3/2", "2/1", "5/2"};
            const char* const* rates = meleeRates;
            // Weapons of use 2 count as melee and skip this choice, so they take meleeRates even
            // if a rate of fire was found.
            if (!melee) {
                static const char* const lightCrossbow[3] = {"1/1", "3/2", "2/1"};
                static const char* const heavyCrossbow[3] = {"1/2", "1/1", "3/2"};
                static const char* const darts[3] = {"3/1", "4/1", "5/1"};
                static const char* const code21[3] = {"4/1", "5/1", "6/1"};
                const int own = weapon->m_nWeaponProfCode;
                if (own >= 6 && own <= 9)
                    continue; // bows keep their rate
                rates = own == 15   ? lightCrossbow
                        : own == 16 ? heavyCrossbow
                        : own == 17 ? darts
                        : own == 21 ? code21
                                    : meleeRates;
            }
            rate = rates[tier];
        }
    }
    return rate;
}
