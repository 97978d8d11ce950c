#pragma once
// The monster editor's rules, without windows: THAC0 from Hit Dice, the
// experience estimate, the size text, the frequency choices, the display
// form of stored texts and the text of treasure-letter counts. The dialogs
// and the encounter generator call these; tests pin them directly.

#include "platform/core/cstring.h"

#include <array>
#include <optional>

namespace monsters {

// THAC0 for `hitDice` and its bonus: 20 below 1 Hit Die (0 too) and for
// 1-1, then 19 for 1 and 2, two less for each further pair, 5 from 15 on.
int ThacoForHitDice(int hitDice, int hitDiceBonus);

// What the experience estimate counts modifiers from.
struct CExperienceFactors {
    int armorClass = 0;
    int moveFly = 0;
    int magicResistance = 0; // percent
    CString intelligence;
    // Special-attack flags 0 to 17 and special-defense flags 20 to 25 as in
    // CMon::m_nSpecialFlags (indexes 18 and 19 unused).
    std::array<int, 26> specialFlags{};
    struct Attack {
        int nDice = 0, nSides = 0, nBonus = 0, nFewest = 0, nGreatest = 0;
    };
    std::array<Attack, 10> attacks{};
};

// The modifiers added to the Hit Dice. Magic resistance adds none at 0 %,
// one from 1 to 50 % and two above.
int ExperienceModifiers(const CExperienceFactors& factors);
// The experience value a monster of modified Hit Dice `modifiedHitDice` and
// `hitDiceBonus` should have.
int ExpectedExperience(int modifiedHitDice, int hitDiceBonus);
// The advice shown when `entered` lies outside 75 % to 125 % of the
// expected value; nothing when it lies within.
std::optional<CString> ExperienceAdvice(int hitDice, int hitDiceBonus, int entered,
                                        const CExperienceFactors& factors);

// Size boxes in the order Tiny, Small, Man-Sized, Large, Huge, Gargantuan.
using SizeBoxes = std::array<bool, 6>;
inline constexpr char kSizeLetters[] = "TSMLHG";
// "X" and the letter of each checked box ("X" alone: no size).
CString BuildSizeText(const SizeBoxes& boxes);
// The boxes a size text checks: each of T, S, M, L, H, G; the rest (the
// leading "X" too) is skipped.
SizeBoxes SizeBoxesOf(const CString& size);

// The frequency radio buttons: 4, 11, 20 and 65 %; any other value is an
// own percentage.
inline constexpr int kFrequencyChoices[4] = {4, 11, 20, 65};
// Index 0 to 3 of the named choice, or 4 for an own percentage.
int FrequencyChoiceOf(int percent);

// A stored text as the editor shows it: each 0xFF byte and the byte after
// it become CR LF; a 0xFF that ends the text becomes a lone CR.
CString TextForDisplay(const CString& stored);
// Whether a text holds the byte 0xFF ("ÿ"), which a stored text can only
// mean as the start of a line break.
bool HoldsLineBreakByte(const CString& text);

// Treasure-letter counts (0 = A) as text: "Ax2 Cx4 " for A 2 and C 4.
CString TreasureLettersText(const int counts[26]);

} // namespace monsters
