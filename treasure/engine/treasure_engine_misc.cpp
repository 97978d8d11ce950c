// The miscellaneous magic items: jewelry, cloaks and robes, boots and
// bracers, girdles and helms, bags and bottles, candles and stones,
// household items, musical instruments and the weird stuff.
#include "treasure/engine/magic_item_line.h"
#include "treasure/engine/roll_ranges.h"
#include "treasure/engine/treasure_engine.h"

#include <cstdlib>

namespace {

// Rolls one miscellaneous magic item for a category code and books it as text lines.
// GenerateMiscItem finds the code in kMisc, rolls a sub-table and a row, and reads the row's text,
// XP and value. MiscRowRule then hands text, XP and the detail list by reference to the helper for
// that sub-table, which may replace, extend or leave them. The main line is added after that,
// followed by the details, so a helper can still change what the main line says. Armor and weapons
// share the entry point but go to their own generators.
struct MiscCategory {
    int code;
    int slotA;
    int slotB; // -1 without a second sub-table
    const char* text;
    bool rowValue; // the main line's value text is the row's second number
};
// The search stops at the first row with the wanted code, so a code should stand here once. The
// text goes into the finished main line as the category's name.
constexpr MiscCategory kMisc[] = {
    {CTreasureEngine::kJewelry, CTreasureEngine::kJewelA, CTreasureEngine::kJewelB,
     "Jewels, Jewelry, Phylacteries", true},
    {CTreasureEngine::kCloaks, CTreasureEngine::kCloak, -1, "Cloaks and Robes ", true},
    {CTreasureEngine::kBoots_, CTreasureEngine::kBoots, -1, "Boots, Bracers, Gloves ", true},
    {CTreasureEngine::kGirdles, CTreasureEngine::kGirdle, -1, "Girdles, Hats, Helms", false},
    {CTreasureEngine::kBags, CTreasureEngine::kBag, -1, "Bags, Bottles, Pouches, Containers ",
     true},
    {CTreasureEngine::kCandles, CTreasureEngine::kCandle, -1,
     "Candles, Dusts, Ointments, Incense, and Stones", true},
    {CTreasureEngine::kHousehold_, CTreasureEngine::kHousehold, -1, "Household Items and Tools",
     false},
    {CTreasureEngine::kInstruments, CTreasureEngine::kInstrument, -1, "Musical Instruments", true},
    {CTreasureEngine::kWeird, CTreasureEngine::kWeirdA, CTreasureEngine::kWeirdB, "The Weird Stuff",
     true},
};

// Six words to match the six-sided die that indexes them in the pearl rule; a larger die there
// would read past the end.
const char* const kLevelWords[] = {"first", "second", "third", "fourth", "fifth", "sixth"};

CString Detail(const char* text) {
    return CString(text);
}

} // namespace

// Returns the XP after the row rule has run, not the figure printed in the table. A code that is
// neither armor, weapons nor in kMisc adds no line and gives 0.
int CTreasureEngine::GenerateMiscItem(int code) {
    if (code == kArmorCategory)
        return GenerateArmor();
    if (code == kWeapons)
        return GenerateWeapon();
    for (const MiscCategory& category : kMisc) {
        if (category.code != code)
            continue;
        int slot = category.slotA;
        // The test for a second sub-table comes first, so categories with one table use up no die
        // here. A die above 3 moves to the second table.
        if (category.slotB >= 0 && SubTableDie() > 3)
            slot = category.slotB;
        const int row = RowDie();
        const CNewTable& table = SubTable(slot);
        CString text = table.RowText(row);
        int xp = table.RowXP(row);
        // Taken before the row rule runs, and the rule gets it as a constant, so a changed XP
        // leaves the value alone. Girdles and household items have no value in their row and show
        // 0.
        const CString valueText = category.rowValue ? IntToText(table.RowValue(row)) : CString("0");
        Details details;
        // The rule has to run before AddLine, because the main line is built from the text and XP
        // it leaves behind.
        MiscRowRule(slot, row, text, xp, details, valueText);
        AddLine(FormatMagicItemLine(text, category.text, xp), valueText);
        // Details are added after the main line so that they read as its continuation. Their value
        // is usually 0, which keeps the item's worth on the main line.
        for (const auto& [line, value] : details)
            AddLine(line, value);
        return xp;
    }
    return 0;
}

// Passes the row to the helper of its sub-table. Girdles, household items, instruments and both
// weird tables share the default branch. A row without a rule of its own keeps the text and XP
// read from the table.
void CTreasureEngine::MiscRowRule(int slot, int row, CString& text, int& xp, Details& details,
                                  const CString& valueText) {
    switch (slot) {
    case kJewelA:
        JewelryARule(row, text, xp, details);
        break;
    case kJewelB:
        JewelryBRule(row, text, xp, details);
        break;
    case kCloak:
        CloakRule(row, text, xp, details);
        break;
    case kBoots:
        BootsRule(row, text, xp, details, valueText);
        break;
    case kBag:
    case kCandle:
        BagOrCandleRule(slot, row, text, xp, details);
        break;
    default:
        OtherMiscRule(slot, row, text, xp, details);
        break;
    }
}

// Rows of the first jewelry table that need more rolls. Some replace the text and XP, some append
// to the text, and some add detail lines; rows not named here stay as the table has them.
void CTreasureEngine::JewelryARule(int row, CString& text, int& xp, Details& details) {
    if (row == 5) {
        static const char* const levels[] = {"5th", "6th", "7th", "8th", "9th"};
        // RangeOf counts its ranges from 1, hence the k - 1 for the array. With k = 3 the amulet
        // works at 7th level and is worth 800 + 600 = 1400 XP.
        const int k = RangeOf(Percentile(), {30, 55, 75, 90, 100});
        text = CString("Amulet Versus Undead Effective Clerical Level of Amulet: ") + levels[k - 1];
        xp = 800 + 200 * k;
    } else if (row == 6) {
        // Gives 5 to 8 beads at 200 XP apiece, so 7 beads make 1400.
        const int n = std::rand() % 4 + 5;
        text = CString("Beads of Force. Number Of Beads: ") + IntToText(n);
        xp = 200 * n;
    } else if (row == 7) {
        if (Percentile() <= 10)
            text += " (With Jewels) ";
    } else if (row == 8) {
        const int n = Between(50, 50);
        details.emplace_back(CString("       Number Of Charges: ") + IntToText(n), "0");
    } else if (row == 12) {
        // The remainder runs from 0 to 90, which gives 10 to 100 facets.
        text += CString(" ") + IntToText(std::rand() % 91 + 10) + " facets.";
    } else if (row == 13) {
        static const char* const medallions[] = {
            "     Medallion 30' range", "     Medallion 30' range with empathy",
            "     Medallion 60' Range", "     Medallion 90' Range"};
        details.emplace_back(Detail(medallions[RangeOf(Die(20), {15, 18, 19, 20}) - 1]), "0");
    } else if (row == 16 || row == 17) {
        static const int values[] = {1100, 1800, 2900, 3600, 4200, 5400, 5900};
        // The same k picks the text from the list of missile sets and the XP from values, so the
        // two must stay in the same order and the bounds must number seven. With k = 3 the XP is
        // 2900.
        const int k = RangeOf(Die(20), {4, 8, 12, 16, 18, 19, 20});
        text += Kind("missile set", k);
        xp = values[k - 1];
    } else if (row == 18) {
        text = "Necklace of Prayer Beads ";
        // One die sets both lesser stone counts, which keeps them at a ratio of 6 to 4. A die of 3
        // gives t = 27, so 162 semi-precious and 108 fancy stones.
        const int t = 24 + Die(6);
        // Between 3 and 6 precious stones at 500 XP each, so the necklace is worth 1500 to 3000
        // XP.
        const int precious = std::rand() % 4 + 3;
        xp = 500 * precious;
        details.emplace_back(CString("    with ") + IntToText(6 * t) + " semi-precious, " +
                                 IntToText(4 * t) + " fancy stones and " + IntToText(precious) +
                                 " precious stones. ",
                             "0");
        // Every precious stone is a bead with its own roll and its own line, so the same kind may
        // turn up more than once.
        for (int i = 0; i < precious; ++i) {
            const int k = RangeOf(Die(20), {5, 10, 15, 17, 18, 20});
            details.emplace_back(CString("     Bead of ") + Kind("bead", k) + ".", "0");
        }
    }
}

// Rows of the second jewelry table. The reversed and cursed variants below change what is written
// but leave the XP as it is.
void CTreasureEngine::JewelryBRule(int row, CString& text, int& xp, Details& details) {
    if (row == 1) {
        const int roll = Percentile();
        CString level;
        int levelXP = 0;
        // A roll of 100 is taken out first because the bounds for the ordinary pearl end at 99.
        if (roll == 100) {
            const int l = Die(6);
            level = " Level of Spells Recalled by Pearl: ";
            // The level is rolled once, before the loop, so the pearl recalls two spells of the
            // same level and is paid for both. Level 3 is named twice and gives 2 * 600 = 1200 XP.
            for (int twice = 0; twice < 2; ++twice) {
                level += CString(" ") + kLevelWords[l - 1] + " ";
                levelXP += 200 * l;
            }
        } else {
            static const char* const words[] = {"first", "second",  "third", "fourth", "fifth",
                                                "sixth", "seventh", "eigth", "ninth"};
            // Nine bounds for nine words, and k is also the spell level in the XP formula: k = 5
            // gives "fifth" and 1000 XP.
            const int k = RangeOf(roll, {25, 45, 60, 75, 85, 92, 96, 98, 99});
            level = CString(" Level of Spell Recalled by Pearl: ") + words[k - 1];
            levelXP = 200 * k;
        }
        text = CString("Pearl of Power. ") + level + ". ";
        xp = levelXP;
        if (Die(20) == 10)
            text += "(Pearl of opposite effect!)";
    } else if (row == 3) {
        if (Die(20) == 10)
            details.emplace_back(Detail("       (Pearl of opposite effect!)"), "0");
    } else if (row == 6) {
        static const char* const pluses[] = {" +1", " +2", " +3", " +4"};
        text += pluses[RangeOf(Die(20), {8, 14, 18, 20}) - 1];
    } else if (row == 9) {
        if (Die(20) == 10)
            details.emplace_back(Detail("       (Cursed to operate in reverse!)"), "0");
    } else if (row == 14) {
        const int r = Die(20);
        // Rolled whether or not the scarab is cursed, so this row uses the same number of dice
        // either way. The result matters only for a cursed scarab, where a 3 adds the second line.
        const int s = Die(5);
        if (r == 10) {
            details.emplace_back(Detail("       (Cursed! -2 penalty to saving throws.)"), "0");
            if (s == 3)
                details.emplace_back(Detail("       (+2 scarab if the curse is removed)"), "0");
        }
    } else if (row == 15) {
        static const int values[] = {400, 500, 600, 800, 900, 1250};
        // k picks both the golem text and the XP, so the scarab list and values must keep the same
        // order. The sixth range, for example, gives 1250 XP.
        const int k = RangeOf(Percentile(), {30, 55, 75, 85, 95, 100});
        text = CString("Scarab Versus Golems. Type(s) of Golem Affected by Scarab: ") +
               Kind("scarab", k);
        xp = values[k - 1];
    }
}

// Rows of the cloak table. The size rows and the colour row add to the table's text, while the
// protection cloaks replace both text and XP.
void CTreasureEngine::CloakRule(int row, CString& text, int& xp, Details& details) {
    if (row >= 2 && row <= 4) {
        // Row 2 is sized for humans or elves on 75 or less, rows 3 and 4 on 90 or less.
        const int humanOrElf = row == 2 ? 75 : 90;
        text += Percentile() <= humanOrElf ? " (Sized for humans or elves). "
                                           : " (Sized for dwarves, gnomes, halflings). ";
    } else if (row >= 6 && row <= 8) {
        // Three rows lead to the same roll, so the bonus does not depend on which of them came up.
        // A +3 cloak is worth 3000 XP.
        const int n = RangeOf(Percentile(), {35, 65, 85, 95, 100});
        text = CString("Cloak of Protection +") + IntToText(n) + ".";
        xp = 1000 * n;
    } else if (row == 11) {
        static const char* const colours[] = {" (white). ", " (gray). ", " (black). "};
        text += colours[RangeOf(Percentile(), {45, 75, 100}) - 1];
    } else if (row == 17 || row == 18) {
        AddRobePatchLines(details);
    }
}

// Rolls four four-sided dice for the number of patches, 4 to 16, then a kind for each. Rolls of 97
// and above are counted and rolled again after the loop. Since each patch gives one line either
// now or later, 12 patches with two such rolls make 10 lines and then 2 more.
void CTreasureEngine::AddRobePatchLines(Details& details) {
    // A roll of 45 joins the row before it: every patch gives a line.
    auto patch = [&](int roll) {
        // The bounds end at 96, so callers must not pass a higher roll.
        const int k = RangeOf(roll, {8, 15, 22, 30, 45, 51, 59, 68, 75, 83, 90, 96});
        details.emplace_back(CString("     Cloth patch contains: ") + Kind("patch", k), "0");
    };
    int patches = 0;
    for (int die = 0; die < 4; ++die)
        patches += Die(4);
    int extras = 0;
    for (int i = 0; i < patches; ++i) {
        const int roll = Percentile();
        if (roll >= 97)
            ++extras;
        else
            patch(roll);
    }
    for (int i = 0; i < extras; ++i)
        patch(Die(96));
}

// Draws four numbers from 1 to 8, rolling again when one repeats an earlier draw. The rerolls stop
// after 100 tries, so the loop ends even with a die that keeps giving the same number; in that
// case the repeat stays.
std::array<int, 4> CTreasureEngine::DrawDistinctEights() {
    std::array<int, 4> drawn{};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        auto taken = [&](int value) {
            // Compares with the places before i only, since the place itself holds the value under
            // test and the later ones are still unset.
            for (std::size_t j = 0; j < i; ++j)
                if (drawn[j] == value)
                    return true;
            return false;
        };
        drawn[i] = Die(8);
        for (int again = 0; again < 100 && taken(drawn[i]); ++again)
            drawn[i] = Die(8);
    }
    return drawn;
}

void CTreasureEngine::BootsRule(int row, CString& text, int& xp, Details& details,
                                const CString& valueText) {
    if (row == 7) {
        // Both sets are drawn in full before the loop, and the loop then picks from one or the
        // other at each place. A number can therefore occur in both halves, but it names an entry
        // of a different list there.
        const auto first = DrawDistinctEights();
        const auto second = DrawDistinctEights();
        for (std::size_t i = 0; i < first.size(); ++i) {
            const CString animal =
                Die(6) <= 3 ? Kind("track animal 1", first[i]) : Kind("track animal 2", second[i]);
            // These lines carry the value of the main line, unlike the other details, which carry
            // 0.
            details.emplace_back(CString("     ") + animal, valueText);
        }
    } else if (row == 8) {
        static const char* const speeds[] = {"     FlyingSpeed: 15, Maneuverability Class:  A",
                                             "     FlyingSpeed: 18, Maneuverability Class:  B",
                                             "     FlyingSpeed: 21, Maneuverability Class:  C",
                                             "     FlyingSpeed: 24, Maneuverability Class:  D"};
        details.emplace_back(Detail(speeds[Die(4) - 1]), "0");
    } else if (row == 11 || row == 12) {
        // A higher range means a lower, better armor class: k runs from 1 to 7, giving class 8
        // down to 2 and 1000 to 4000 XP. With k = 3 the bracers are class 6 at 2000 XP.
        const int k = RangeOf(Percentile(), {5, 15, 35, 50, 70, 85, 100});
        text = CString("Bracers of Defense Armor Class ") + IntToText(9 - k);
        xp = 500 + 500 * k;
    }
}

// Two tables share this helper, and row 11 has a meaning in both. The bag part returns at its end
// so that a bag row cannot go on into the candle rules.
void CTreasureEngine::BagOrCandleRule(int slot, int row, CString& text, int& xp, Details& details) {
    if (slot == kBag) {
        // All four rows give the same bag, and a new roll sets its capacity. The XP stays as the
        // table row has it.
        if (row >= 4 && row <= 7) {
            static const char* const capacities[] = {
                "     Weight: 15 lbs, Weight Limit: 250 lbs., Volume Limit: 30 cu. ft.",
                "     Weight: 15 lbs, Weight Limit: 500 lbs., Volume Limit: 70 cu. ft.",
                "     Weight: 35 lbs, Weight Limit: 1,000 lbs., Volume Limit: 150 cu. ft.",
                "     Weight: 60 lbs, Weight Limit: 1,500 lbs., Volume Limit: 250 cu. ft."};
            text = "Bag of Holding";
            details.emplace_back(Detail(capacities[RangeOf(Percentile(), {30, 70, 90, 100}) - 1]),
                                 "0");
        } else if (row == 9) {
            static const char* const bags[] = {"Bag of Tricks (Type A)", "Bag of Tricks (Type B)",
                                               "Bag of Tricks (Type C)"};
            text = bags[RangeOf(Die(10), {5, 8, 10}) - 1];
        } else if (row == 11) {
            static const char* const coins[] = {". SP: 26, EP: 26, GP: 26",
                                                ". CP: 26, EP: 26, PP: 26",
                                                ". CP: 26, EP: 26, Gems: 26"};
            text += coins[RangeOf(Percentile(), {50, 90, 100}) - 1];
            // Overrides whatever XP the table gives for this row.
            xp = 0;
        } else if (row == 17) {
            const int k = RangeOf(Percentile(), {50, 54, 65, 69, 72, 76, 86, 89, 93, 97, 99, 100});
            text += CString("  Contents: ") + Kind("flask", k);
        }
        return;
    }
    if (row == 10) {
        // The XP depends on the number of stones alone, so 4 stones give 1200 even when some of
        // them turn out dull gray.
        const int stones = Die(10);
        text += CString(" (") + IntToText(stones) + ") Stones found.";
        xp = 300 * stones;
        AddStoneLines(stones, details);
    } else if (row == 11) {
        text += CString(" (") + IntToText(Die(3)) + ")";
    } else if (row == 12) {
        // The pigments text comes from the list of kinds instead of the table. Three of them give
        // 1500 XP.
        const int m = Die(4);
        text = Kind("pigments", 1) + " (" + IntToText(m) + ")";
        xp = 500 * m;
    } else if (row == 15) {
        text += CString(" (") + IntToText(Die(10)) + " ounces of glue)";
    }
}

// Rolls a kind for each stone, then turns repeated kinds and rolls above 15 into 15, the dull gray
// stone. Rolls of 4, 9, 4 and 17 become 15, 9, 15 and 15, so both stones of a pair lose their
// kind, not just the second.
void CTreasureEngine::AddStoneLines(int stones, Details& details) {
    std::vector<int> rolls;
    for (int i = 0; i < stones; ++i)
        rolls.push_back(Die(20));
    // The changes go into a copy. Marking in rolls itself would hide the first stone of a pair
    // from the comparison made for the second.
    std::vector<int> kinds = rolls;
    for (std::size_t i = 0; i < rolls.size(); ++i) {
        for (std::size_t j = 0; j < rolls.size(); ++j)
            if (i != j && rolls[i] == rolls[j])
                kinds[i] = 15;
        if (kinds[i] > 15)
            kinds[i] = 15;
    }
    for (int kind : kinds) {
        if (kind == 15)
            details.emplace_back(Detail("     Color of Stone: dull gray."), "0");
        else
            details.emplace_back(CString("     Color of Stone: ") + Kind("stone", kind) + ".", "0");
    }
}

// Covers the tables with few special rows. Each branch tests slot and row together, because the
// same row number means different items in different tables.
void CTreasureEngine::OtherMiscRule(int slot, int row, CString& text, int& xp, Details& details) {
    if (slot == kGirdle && (row == 5 || row == 6)) {
        text = CString("Girdle of Giant Strength. Giant Equivalent: ") +
               Kind("girdle giant", RangeOf(Percentile(), {30, 50, 70, 85, 95, 100}));
    } else if (slot == kHousehold && row == 8) {
        // Gives 13 to 18 compartments.
        text += CString(" (") + IntToText(std::rand() % 6 + 13) + " Compartments)";
    } else if (slot == kHousehold && row == 5) {
        static const char* const sizes[] = {"     Size: 3' x 5', Capacity: 1 person, Speed: 42",
                                            "     Size: 4' x 6', Capacity: 2 people, Speed: 36",
                                            "     Size: 5' x 7', Capacity: 3 people, Speed: 30",
                                            "     Size: 6' x 9', Capacity: 4 people, Speed: 24"};
        details.emplace_back(Detail(sizes[RangeOf(Percentile(), {20, 55, 80, 100}) - 1]), "0");
    } else if (slot == kInstrument) {
        if (row == 2) {
            text = "Chime of Opening";
        } else if (row == 5) {
            // Only the XP is replaced here; the text stays as the table has it.
            xp = 6500;
        } else if (row == 12) {
            text = "Horn of Goodness (Evil)";
        } else if (row == 14) {
            static const char* const horns[] = {
                "Horn of Valhalla. (Silver)", "Horn of Valhalla. (Brass)",
                "Horn of Valhalla. (Bronze)", "Horn of Valhalla. (Iron)"};
            text = horns[RangeOf(Die(20), {8, 15, 18, 20}) - 1];
        }
    } else if (slot == kWeirdA && (row == 8 || row == 9)) {
        static const char* const powers[] = {"", ". Additional Power: clairaudience",
                                             ". Additional Power: ESP",
                                             ". Additional Power: telepathy"};
        text += powers[RangeOf(Percentile(), {50, 75, 90, 100}) - 1];
    } else if (slot == kWeirdB && row == 1) {
        if (Percentile() <= 25)
            text += "  (works as the gaze of a basilisk)";
    } else if (slot == kWeirdB && (row == 3 || row == 4)) {
        // Figurines: the list holds the six kinds other than the marble elephant.
        static const int values[] = {400, 1000, 2800, 0, 300, 200, 200};
        // The figurine list lacks the fourth range, so numbers above it move down by one for the
        // text but not for values. With k = 5 the text is entry 4 and the XP is 300. The 0 in
        // values holds the place of the fourth range and is not read.
        const int k = RangeOf(Percentile(), {15, 30, 40, 55, 65, 85, 100});
        if (k == 4) {
            // The elephant has a roll of its own: 9 or less makes it normal at 1100 XP, anything
            // higher prehistoric at 1200.
            const bool normal = Percentile() <= 9;
            text += normal ? "  Figurine Type: Marble elephant (Normal)."
                           : "  Figurine Type: Marble elephant. (Prehistoric)";
            xp = normal ? 1100 : 1200;
        } else {
            text += CString("  Figurine Type: ") + Kind("figurine", k < 4 ? k : k - 1) + ".";
            xp = values[k - 1];
        }
    } else if (slot == kWeirdB && row == 10) {
        text +=
            CString(". Tokens: ") + Kind("token", RangeOf(Die(20), {4, 7, 10, 13, 18, 20})) + ".";
    }
}
