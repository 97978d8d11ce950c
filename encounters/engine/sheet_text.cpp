/*
 * Turns plain values into the strings the encounter sheet and table printout show, with no state
 * carried between calls. FormatInt is the base for ranges, hit dice and ordinals, and OrdinalLevel
 * supplies the parts that LevelsText joins.
 */
#include "encounters/engine/sheet_text.h"

#include "monsters/mon_sheet_texts.h"

#include <cstdlib>
#include <string>

CString FormatInt(int n) {
    CString text;
    text.Format("%d", n);
    return text;
}

CString FormatRange(int low, int high) {
    CString text = low > 0 ? FormatInt(low) : CString();
    if (high > low)
        text += "-" + FormatInt(high);
    return text;
}

CString FormatThousands(long n) {
    // The sign is handled apart from the digits, so that it does not count as a place in the
    // grouping.
    const std::string digits = std::to_string(std::labs(n));
    std::string text = n < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, this one included, are a multiple of
        // three: in 12345 that is at i = 2, where 3 are left, giving "12,345". The test on i keeps
        // a comma from leading "123".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return CString(text.c_str());
}

CString ExpandLineBreaks(const CString& text) {
    std::string out;
    const std::string in = text.str();
    for (std::size_t i = 0; i < in.size(); ++i) {
        // Where char is signed, the byte 0xFF reads as -1 and would never equal 0xFF; the cast
        // makes it 255.
        if (static_cast<unsigned char>(in[i]) != 0xFF) {
            out += in[i];
        } else if (i + 1 < in.size()) {
            out += "\r\n";
            // Skips the second byte of the pair whatever its value, so that it does not appear as
            // text after the break.
            ++i;
        }
    }
    return CString(out.c_str());
}

CString MovementText(const CMon& mon) {
    return MonsterMovementText(mon);
}

CString WithoutTrailingCommas(CString text) {
    // Only the end is trimmed: " 2x5hp, 1x7hp," becomes " 2x5hp, 1x7hp", with its leading blank
    // and inner comma kept.
    return text.TrimRight(',');
}

CString SizeText(const CString& size) {
    if (!size.IsEmpty() && (size[0] == 'X' || size[0] == 'x'))
        return size.Mid(1);
    return size;
}

CString HitDiceText(int hitDice, int bonus) {
    CString text = FormatInt(hitDice);
    if (bonus > 0)
        text += " + " + FormatInt(bonus);
    return text;
}

CString OrdinalLevel(int level) {
    // The last two digits settle 11 to 13 before the last digit is looked at: 112 gives 12 and
    // keeps "th", while 122 gives 22 and goes on to its 2 for "nd".
    const int tens = level % 100;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        switch (level % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return FormatInt(level) + suffix;
}

CString LevelsText(int level1, int level2, int level3, int level4) {
    CString text;
    for (int level : {level1, level2, level3, level4}) {
        // The first 0 ends the list even when a level follows it: (3, 0, 5, 0) gives "3rd".
        if (level == 0)
            break;
        if (!text.IsEmpty())
            text += "/";
        text += OrdinalLevel(level);
    }
    return text;
}

CString NpcDescription(const CString& alignment, const CString& race, const CString& levels,
                       const CString& className) {
    CString text;
    text.Format("%s; %s; %s Level  %s", alignment.c_str(), race.c_str(), levels.c_str(),
                className.c_str());
    return text;
}

CString MissingRecordText(const CString& kind, bool listed) {
    return listed ? "This " + kind + "'s file could not be read."
                  : "This " + kind + " is no longer stored.";
}

CString TableRowLabel(int roll) {
    static const char* const kLabels[19] = {"02 Very Rare",
                                            "03 Very Rare",
                                            "04 Very Rare or Rare",
                                            "05 Rare",
                                            "06 Rare",
                                            "07 Uncommon",
                                            "08 Uncommon",
                                            "09 Common",
                                            "10 Common",
                                            "11 Common",
                                            "12 Common",
                                            "13 Common",
                                            "14 Uncommon",
                                            "15 Uncommon",
                                            "16 Rare",
                                            "17 Rare",
                                            "18 Very Rare or Rare",
                                            "19 Very Rare",
                                            "20 Very Rare"};
    // Row 2 sits at index 0 and row 20 at index 18, the last. A roll outside that range gives an
    // empty text instead of reading beyond the array.
    return roll >= 2 && roll <= 20 ? CString(kLabels[roll - 2]) : CString();
}
