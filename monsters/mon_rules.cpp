/*
 * Holds the monster rules as functions of their arguments, with no state kept between calls.
 * ExperienceAdvice drives the estimate: it adds ExperienceModifiers to the Hit Dice, looks the sum
 * up with ExpectedExperience and compares the result with the entered value. The other functions
 * derive THAC0 or turn stored values into what is shown or chosen, and back for the size letters.
 */
#include "monsters/mon_rules.h"

#include <cstring>

namespace monsters {

namespace {

// Special attacks by the modifiers each adds to the Hit Dice.
constexpr int kOneModifierAttacks[] = {0, 2, 3, 5, 6, 8, 9, 10, 14};
constexpr int kTwoModifierAttacks[] = {1, 7, 11, 13, 15, 16, 17};
constexpr int kThreeModifierAttacks[] = {4, 12};

// The last five entries of the intelligence list, blanks included.
constexpr const char* kHighIntelligence[] = {"13-14  Highly intelligent",
                                             "15-16  Exceptionally intelligent", "17-18  Genius",
                                             "19-20  Supra-genius", "21+     Godlike intelligence"};

// Rows are searched from the top, so they must stay sorted by Hit Dice, then by limit. bonusLimit
// is the greatest bonus the row still takes at exactly its own Hit Dice.
struct ExperienceRow {
    int hitDice;
    int bonusLimit;
    int value;
};
constexpr ExperienceRow kExperienceRows[] = {
    {1, -1, 7},      {1, 0, 15},      {2, 0, 35},      {3, 0, 65},  {4, 0, 120},
    {5, 0, 175},     {6, 0, 270},     {7, 0, 420},     {8, 0, 650}, {9, 0, 975},
    {10, 999, 1400}, {12, 999, 2000}, {13, 999, 3000},
};

} // namespace

int ThacoForHitDice(int hitDice, int hitDiceBonus) {
    if (hitDice < 1 || (hitDice == 1 && hitDiceBonus == -1))
        return 20;
    if (hitDice >= 15)
        return 5;
    // Integer division pairs the Hit Dice: 5 and 6 both give 2, so 19 - 4 = 15.
    return 19 - 2 * ((hitDice - 1) / 2);
}

int ExperienceModifiers(const CExperienceFactors& factors) {
    int modifiers = 0;
    int greatest = 0;
    // The attacks of all groups are summed: two groups of 2 reach the limit of 4 just as one group
    // of 4 does.
    for (const auto& attack : factors.attacks)
        greatest += attack.nGreatest;
    if (greatest >= 4)
        ++modifiers;
    auto flag = [&](int index) { return factors.specialFlags[index] != 0; };
    for (int index : kOneModifierAttacks)
        modifiers += flag(index) ? 1 : 0;
    for (int index = 20; index <= 25; ++index)
        modifiers += flag(index) ? 1 : 0;
    for (int index : kTwoModifierAttacks)
        modifiers += flag(index) ? 2 : 0;
    for (int index : kThreeModifierAttacks)
        modifiers += flag(index) ? 3 : 0;
    if (factors.armorClass <= 0)
        ++modifiers;
    if (factors.moveFly > 0)
        ++modifiers;
    for (const char* text : kHighIntelligence) {
        // The whole text must match, blanks included, so a respaced list entry would add nothing.
        if (factors.intelligence == text) {
            ++modifiers;
            break;
        }
    }
    if (factors.magicResistance > 50)
        modifiers += 2;
    else if (factors.magicResistance > 0)
        modifiers += 1;
    for (const auto& attack : factors.attacks) {
        // Tests the greatest damage of one blow: 3 dice of 6 sides with bonus 2 make 20 and count,
        // but only at exactly one attack per round. One such group is enough; more add nothing.
        if (attack.nDice * attack.nSides + attack.nBonus >= 20 && attack.nFewest == 1 &&
            attack.nGreatest == 1) {
            modifiers += 2;
            break;
        }
    }
    return modifiers;
}

int ExpectedExperience(int modifiedHitDice, int hitDiceBonus) {
    if (modifiedHitDice >= 14)
        return 1000 * modifiedHitDice - 10000;
    int value = 0;
    for (const ExperienceRow& row : kExperienceRows) {
        // With 4 Hit Dice, bonus 0 stops at the row worth 120, while bonus 1 passes its limit and
        // takes 175 from the row of 5. A value without a row takes the next one up: 11 gives 2000.
        if (row.hitDice > modifiedHitDice ||
            (row.hitDice == modifiedHitDice && row.bonusLimit >= hitDiceBonus)) {
            value = row.value;
            break;
        }
    }
    // Covers a bonus above 999 too, for which the search finds no row and leaves 0.
    if (modifiedHitDice == 13)
        value = 3000;
    return value;
}

std::optional<CString> ExperienceAdvice(int hitDice, int hitDiceBonus, int entered,
                                        const CExperienceFactors& factors) {
    int modified = hitDice + ExperienceModifiers(factors);
    int expected = ExpectedExperience(modified, hitDiceBonus);
    // Both ends count as within: 120 admits 90 to 150. The bounds are not rounded, so for 175 the
    // lower one is 131.25 and an entered 131 brings advice.
    if (0.75 * expected <= entered && entered <= 1.25 * expected)
        return std::nullopt;
    CString text;
    if (hitDiceBonus != 0)
        text.Format("Based on a Modified Hit Dice value of: %d (+)%d, the Experience Points for "
                    "your monster should be: %d.\n\nPlease verify that the Experience Points value "
                    "you entered (%d) is correct.\n\nSee Table 31 in XWV.",
                    modified, hitDiceBonus, expected, entered);
    else
        text.Format("Based on a Modified Hit Dice value of: %d, the Experience Points for your "
                    "monster should be: %d.\n\nPlease verify that the Experience Points value you "
                    "entered (%d) is correct.\n\nSee Table 31 in XWV.",
                    modified, expected, entered);
    return text;
}

CString BuildSizeText(const SizeBoxes& boxes) {
    CString text = "X";
    for (int i = 0; i < 6; ++i) {
        if (boxes[i])
            text += kSizeLetters[i];
    }
    return text;
}

SizeBoxes SizeBoxesOf(const CString& size) {
    SizeBoxes boxes{};
    for (int i = 0; i < size.GetLength(); ++i) {
        // strchr also finds the terminating zero, at index 6 and so past the last box; the test
        // for '\0' keeps a zero byte in the text from getting there.
        if (const char* at = std::strchr(kSizeLetters, size[i]); at && size[i] != '\0')
            boxes[at - kSizeLetters] = true;
    }
    return boxes;
}

int FrequencyChoiceOf(int percent) {
    for (int i = 0; i < 4; ++i) {
        if (kFrequencyChoices[i] == percent)
            return i;
    }
    return 4;
}

CString TextForDisplay(const CString& stored) {
    CString shown;
    for (int i = 0; i < stored.GetLength(); ++i) {
        // Where char is signed, this byte reads as -1 and would never equal 0xFF without the cast.
        if (static_cast<unsigned char>(stored[i]) == 0xFF) {
            shown += '\r';
            if (i + 1 < stored.GetLength()) {
                shown += '\n';
                ++i;
            }
        } else {
            shown += stored[i];
        }
    }
    return shown;
}

bool HoldsLineBreakByte(const CString& text) {
    return text.Find('\xFF') >= 0;
}

CString TreasureLettersText(const int counts[26]) {
    CString text;
    for (int i = 0; i < 26; ++i) {
        // Letters with count 0 are left out, so no treasure at all gives an empty text.
        if (counts[i] != 0)
            text.AppendFormat("%cx%d ", static_cast<char>('A' + i), counts[i]);
    }
    return text;
}

} // namespace monsters
