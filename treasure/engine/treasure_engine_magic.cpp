// The magic-item half of a roll: the category table, potions, rings, staves,
// the single-table categories, scrolls and their spell lists.
#include "treasure/engine/magic_item_line.h"
#include "treasure/engine/roll_ranges.h"
#include "treasure/engine/treasure_engine.h"

#include <cstdlib>

namespace {

// Turns the current treasure type into magic items: it decides how many to roll, picks a category
// for each open one, writes item and detail lines, and adds up the XP. GenerateMagicItems starts
// the chain, RollMagicCategory chooses a code and GenerateItemOfCategory sends it to the matching
// generator. Potions and rings first write their item line and then have PotionDetail or
// RingDetail add what the row calls for. Spell scrolls and spell-storing rings draw names from the
// wizard and priest lists, so BuildScrollSpellLists must run before them. Scroll numbers are kept
// in members and run on from one scroll to the next.
struct CategoryRange {
    int highestRoll;
    int code;
};
// Rows must stay in ascending order, because the first limit not below the roll wins. Each row's
// width is its percentage: armour follows 60 and ends at 75, so it has 15 percent, and weapons
// have the last 25.
constexpr CategoryRange kCategories[] = {
    {20, CTreasureEngine::kPotions},       {35, CTreasureEngine::kScrolls},
    {40, CTreasureEngine::kRings},         {41, CTreasureEngine::kRods},
    {42, CTreasureEngine::kStaves},        {45, CTreasureEngine::kWands},
    {46, CTreasureEngine::kBooks},         {48, CTreasureEngine::kJewelry},
    {50, CTreasureEngine::kCloaks},        {52, CTreasureEngine::kBoots_},
    {53, CTreasureEngine::kGirdles},       {55, CTreasureEngine::kBags},
    {56, CTreasureEngine::kCandles},       {57, CTreasureEngine::kHousehold_},
    {58, CTreasureEngine::kInstruments},   {60, CTreasureEngine::kWeird},
    {75, CTreasureEngine::kArmorCategory}, {100, CTreasureEngine::kWeapons},
};

// Spell scrolls by d20 row 1-19: spells, wizard levels, priest levels.
struct ScrollRow {
    int spells;
    // Both ends of a level range are inclusive, and they stay within 1-9 for wizards and 1-7 for
    // priests, the levels DrawSpell can serve.
    int wizardLow, wizardHigh;
    int priestLow, priestHigh;
};
constexpr ScrollRow kScrollRows[19] = {
    {1, 1, 4, 1, 4}, {1, 1, 4, 1, 4}, {1, 1, 4, 1, 4}, {1, 1, 6, 1, 6}, {1, 1, 6, 1, 6},
    {1, 2, 9, 2, 7}, {2, 1, 4, 1, 4}, {2, 2, 9, 2, 7}, {3, 1, 4, 1, 4}, {3, 2, 9, 2, 7},
    {4, 1, 6, 1, 6}, {4, 1, 8, 1, 6}, {5, 1, 6, 1, 6}, {5, 1, 8, 1, 6}, {6, 1, 6, 1, 6},
    {6, 3, 8, 3, 6}, {7, 1, 8, 1, 7}, {7, 2, 9, 2, 7}, {7, 4, 9, 4, 7},
};

// One row of a bonus table searched by BonusFor. A row covers the rolls above the previous row's
// highestRoll up to its own, and its text is appended straight to the item name, hence the leading
// space.
struct Bonus {
    int highestRoll;
    const char* text;
    int xp;
};
// Percentile table. The rows at 83 and 91 are one roll wide, so each radius version has a 1
// percent chance, while a plain +1 has 70.
constexpr Bonus kProtectionBonuses[] = {
    {70, " +1", 1000},
    {82, " +2", 2000},
    {83, " +2, 5-foot radius protection", 2000},
    {90, " +3", 3000},
    {91, " +3, 5-foot radius protection", 3000},
    {97, " +4 on AC, +2 to saving throws", 4000},
    {100, " +6 on AC, +1 to saving throws", 6000},
};
// Searched with a d20, not a percentile.
constexpr Bonus kStaffSpearBonuses[] = {
    {6, " +1", 1000},  {10, " +2", 1500}, {13, " +3", 2000},
    {16, " +4", 2500}, {19, " +5", 3000}, {20, " +3, Does damage as ranseur(2d4)", 3500},
};

// Returns the first row whose limit reaches the roll, so rows must ascend. The array size is
// deduced from the argument, and a roll above the last limit gets the last row.
template <std::size_t N> const Bonus& BonusFor(const Bonus (&bonuses)[N], int roll) {
    for (const Bonus& bonus : bonuses)
        if (roll <= bonus.highestRoll)
            return bonus;
    return bonuses[N - 1];
}

CString LevelLine(int level) {
    return CString("      Level ") + IntToText(level) + ": ";
}

} // namespace

// Adds one detail line for each list entry from first to last inclusive. Passing the same number
// twice gives a single line, and first above last gives none.
void CTreasureEngine::AddDetailKinds(const char* prefix, const std::string& list, int first,
                                     int last, const char* suffix) {
    for (int k = first; k <= last; ++k)
        AddDetail(CString(prefix) + m_texts.Kind(list, k) + suffix);
}

int CTreasureEngine::GenerateMagicItems() {
    const CTreasureType& t = m_currentType;
    int xp = 0;
    // A minimum of zero switches the group off entirely, even if the maximum is larger.
    if (t.m_potionsMin != 0) {
        const int count = Between(t.m_potionsMin, t.m_potionsMax);
        for (int i = 0; i < count; ++i)
            xp += GeneratePotion();
    }
    if (t.m_scrollsMin != 0) {
        const int count = Between(t.m_scrollsMin, t.m_scrollsMax);
        for (int i = 0; i < count; ++i)
            xp += GenerateScroll();
    }
    // The potions and scrolls counted above are kept whatever this roll brings; it decides only
    // about the extra potion, the extra scroll and the open items. A chance of 0 always ends here.
    if (t.m_magicChance <= Percentile())
        return xp;
    if (t.m_extraPotion)
        xp += GeneratePotion();
    if (t.m_extraScroll)
        xp += GenerateScroll();
    // Each pass rolls its own category, so the same category can come up repeatedly.
    for (int i = 0; i < t.m_anyMagicCount; ++i)
        xp += GenerateItemOfCategory(RollMagicCategory());
    return xp;
}

// Restrictions work by narrowing the roll, not by rolling again, so the categories that remain
// keep their relative odds.
int CTreasureEngine::RollMagicCategory() {
    // Draws 61-100, the armour and weapon part of kCategories: 15 of the 40 values give armour and
    // 25 give weapons. The 61 and 75 must follow that table if its limits change.
    if (m_currentType.m_armorOrWeaponOnly)
        return std::rand() % 40 + 61 > 75 ? kWeapons : kArmorCategory;
    // Without weapons the roll stops at 75, the last armour value, so the final row cannot be
    // reached.
    const int r = m_currentType.m_noWeapons ? std::rand() % 75 + 1 : Percentile();
    for (const CategoryRange& range : kCategories)
        if (r <= range.highestRoll)
            return range.code;
    return kWeapons;
}

// Returns the XP of the item it generated. Codes with no case here, armour and weapons among them,
// are passed on to GenerateMiscItem.
int CTreasureEngine::GenerateItemOfCategory(int code) {
    switch (code) {
    case kPotions:
        return GeneratePotion();
    case kScrolls:
        return GenerateScroll();
    case kRings:
        return GenerateRing();
    case kRods:
        return GenerateTableItem(SubTable(kRod), "Rods");
    case kStaves:
        return GenerateStaff();
    case kWands:
        return GenerateTableItem(SubTable(kWand), "Wands");
    case kBooks: {
        const int xp = GenerateTableItem(SubTable(kBook), "Books, Librams, Manuals, Tomes");
        // The golem manual is recognised by its XP, not by its row. Any book row worth 3000 gets
        // this line, so editing XP values in that table can add or remove it.
        if (xp == 3000) {
            static const char* const golems[] = {
                "     Type of Golem: Clay.", "     Type of Golem: Flesh.",
                "     Type of Golem: Iron.", "     Type of Golem: Stone."};
            // d20 ranges: 1-5 clay, 6-17 flesh, 18 iron, 19-20 stone. The names must keep this
            // order.
            AddDetail(golems[RangeOf(Die(20), {5, 17, 18, 20}) - 1]);
        }
        return xp;
    }
    default:
        return GenerateMiscItem(code);
    }
}

// For categories that need just one table row: text and XP are taken from the same rolled row, and
// no extra detail is added.
int CTreasureEngine::GenerateTableItem(const CNewTable& table, const CString& categoryText) {
    const int row = RowDie();
    AddLine(FormatMagicItemLine(table.RowText(row), categoryText, table.RowXP(row)), "0");
    return table.RowXP(row);
}

// Returns the number it wrote, so a caller that needs the charges can use the same roll.
int CTreasureEngine::AddChargesLine(int low, int high) {
    const int n = Between(low, high);
    AddDetail(CString("       Number Of Charges: ") + IntToText(n));
    return n;
}

int CTreasureEngine::GeneratePotion() {
    const int s = SubTableDie();
    const int row = RowDie();
    // Sub-table rolls 1-2 choose potion table A, 3-4 table B and anything higher table C.
    const int table = s <= 2 ? kPotionA : s <= 4 ? kPotionB : kPotionC;
    const CNewTable& t = SubTable(table);
    CString text = t.RowText(row);
    if (table == kPotionC && row == 19)
        text += Percentile() <= 25 ? " (4 doses)" : " (2 doses)";
    AddLine(FormatMagicItemLine(text, "Potions and Oils", t.RowXP(row)),
            IntToText(t.RowValue(row)));
    // Comes after AddLine so that the detail lines follow the potion they describe.
    PotionDetail(table, row);
    return t.RowXP(row);
}

// Makes the further roll that certain potion rows need; other rows add nothing. The conditions
// depend on table and row number, so moving a row in a potion table means changing them here.
void CTreasureEngine::PotionDetail(int table, int row) {
    if (table == kPotionA && row == 1) {
        // Each d20 band covers a run of "animal" entries, given by first and last at the same
        // index. A roll of 10 is band 2 and lists entries 4-5, two lines; 20 is band 6 and lists
        // all of 1-6.
        static const int first[] = {1, 3, 4, 6, 1, 4, 1};
        static const int last[] = {2, 3, 5, 6, 3, 6, 6};
        const int band = RangeOf(Die(20), {4, 8, 12, 15, 17, 19, 20}) - 1;
        AddDetailKinds("     Animal Type Controlled: ", "animal", first[band], last[band]);
    } else if (table == kPotionA && row == 8) {
        const int k = RangeOf(Die(20), {2, 4, 7, 9, 10, 12, 14, 15, 16, 17, 19, 20});
        AddDetailKinds("     Dragon Type Controlled: ", "dragon", k, k);
    } else if (table == kPotionB && row == 1) {
        const int k = RangeOf(Die(20), {5, 9, 13, 17, 19, 20});
        AddDetailKinds("     Giant Type Controlled: ", "giant", k, k);
    } else if (table == kPotionB && row == 2) {
        const int k = RangeOf(Die(20), {6, 10, 14, 17, 19, 20});
        AddDetailKinds("     Giant Strength Equivalent: ", "giant", k, k);
    } else if (table == kPotionB && row == 7) {
        // Ranges 1-6 name entries of the "controlled" list. The last two, rolls 17-19 and 20,
        // cover whole groups and have their wording here.
        const int k = RangeOf(Die(20), {2, 4, 6, 8, 10, 16, 19, 20});
        if (k <= 6)
            AddDetailKinds("     Type Controlled: ", "controlled", k, k);
        else if (k == 7)
            AddDetail("     Humanoids Controlled: (gnolls, orcs, goblins, etc.)");
        else
            AddDetail("     Types Controlled: Elves, Half-Elves, and Humans");
    } else if (table == kPotionB && row == 14) {
        const int k = std::rand() % 4 + 1;
        AddDetailKinds("     Invulnerability to Element: ", "element", k, k);
    } else if (table == kPotionC && row == 16) {
        const int k = Die(10);
        AddDetailKinds("     Undead Type Controlled: ", "undead", k, k);
    }
}

int CTreasureEngine::GenerateRing() {
    const int s = SubTableDie();
    const int row = RowDie();
    const int table = s <= 4 ? kRingA : kRingB;
    const CNewTable& t = SubTable(table);
    int xp = t.RowXP(row);
    // Protection rings sit in both tables, at row 19 of A and rows 1 and 2 of B, and all of them
    // take name and XP from the rolled bonus. A percentile of 75 gives " +2" and 2000 XP.
    const bool protection =
        (table == kRingA && row == 19) || (table == kRingB && (row == 1 || row == 2));
    const char* bonusText = "";
    if (protection) {
        const Bonus& bonus = BonusFor(kProtectionBonuses, Percentile());
        bonusText = bonus.text;
        xp = bonus.xp;
    }
    // The rolled bonus names a protection ring in either table; the row's own text would
    // name a fixed bonus the roll may contradict.
    const CString name = protection ? CString("Ring of Protection") + bonusText : t.RowText(row);
    // Name and XP may come from the bonus roll, but the value is still the table row's.
    AddLine(FormatMagicItemLine(name, "Rings", xp), IntToText(t.RowValue(row)));
    RingDetail(table, row);
    return xp;
}

// Works like PotionDetail for rings: the table and row select one further roll or text, and rows
// not listed add nothing.
void CTreasureEngine::RingDetail(int table, int row) {
    if (table == kRingA && row == 4) {
        const int k = RangeOf(Percentile(), {10, 20, 35, 50, 60, 80, 100});
        AddDetailKinds("     Secondary Power: ", "secondary power", k, k, ".");
    } else if (table == kRingA && row == 5) {
        const int k = RangeOf(Percentile(), {20, 40, 60, 70, 80, 100});
        AddDetailKinds("     Additional Magical Property: ", "ring property", k, k, ".");
    } else if (table == kRingB && row == 3) {
        AddChargesLine(6, 10);
    } else if (table == kRingB && row == 4) {
        if (Percentile() >= 91)
            AddDetail("     Vampiric regeneration ring.");
    } else if (table == kRingB && row == 7) {
        AddSpellStoring();
    } else if (table == kRingB && row == 11) {
        static const int weights[] = {25, 50, 100, 200, 400};
        // Percentile ranges: 1-25 gives 25 lbs, 26-50 gives 50, 51-89 gives 100, 90-99 gives 200
        // and only 100 gives 400.
        const int w = weights[RangeOf(Percentile(), {25, 50, 89, 99, 100}) - 1];
        AddDetail(CString("     Maximum weight wearer can move: ") + IntToText(w) + " lbs.");
    } else if (table == kRingB && row == 16) {
        const int first = Die(4);
        // Two d4 summed, so 2-8 wishes with 5 the likeliest.
        const int n = first + Die(4);
        AddDetail(CString("    Number of wishes: ") + IntToText(n));
    } else if (table == kRingB && row == 17) {
        if (Percentile() <= 25)
            AddDetail("    Limited wish spells only.");
    } else if (table == kRingB && row == 18) {
        const int k = RangeOf(Percentile(), {50, 75, 82, 88, 92, 95, 99, 100});
        AddDetailKinds("     doubles ", "doubles", k, k);
    }
}

// Adds 2-5 spells, all from one class, with a 70 percent chance of wizard. Nothing is removed from
// the lists, so a spell can appear twice.
void CTreasureEngine::AddSpellStoring() {
    const int spells = std::rand() % 4 + 2;
    const bool wizard = Percentile() <= 70;
    for (int i = 0; i < spells; ++i) {
        int level = wizard ? Die(8) : Die(6);
        // The top face is replaced by a smaller die: a wizard's 8 becomes 1-6 and a priest's 6
        // becomes 1-4. Stored levels therefore end at 7 and 5, and high ones stay rare.
        if (wizard && level == 8)
            level = Die(6);
        else if (!wizard && level == 6)
            level = Die(4);
        AddDetail(LevelLine(level) + DrawSpell(wizard, level));
    }
}

int CTreasureEngine::GenerateStaff() {
    const int row = RowDie();
    const CNewTable& t = SubTable(kStaff);
    CString text = t.RowText(row);
    int xp = t.RowXP(row);
    // Both staff-spear rows drop the table's text and XP for a d20 bonus: a roll of 12 gives
    // "Staff-Spear  +3" and 2000 XP.
    if (row == 11 || row == 12) {
        const Bonus& bonus = BonusFor(kStaffSpearBonuses, Die(20));
        text = CString("Staff-Spear ") + bonus.text;
        xp = bonus.xp;
    } else if (row == 15) {
        xp = 100;
    }
    // Only the name is settled here, with a 60 percent chance of the python; the XP stays that of
    // the table row.
    if (row == 8)
        text =
            Percentile() <= 60 ? "Staff of the Serpent (Python)" : "Staff of the Serpent (Adder)";
    AddLine(FormatMagicItemLine(text, "Staves", xp), "0");
    return xp;
}

// A sub-table roll of 5 or more gives a scroll from table B, which has an ordinary item line.
// Lower rolls give a spell scroll, written wholly as detail lines with XP worked out from its
// spell levels.
int CTreasureEngine::GenerateScroll() {
    const int s = SubTableDie();
    if (s >= 5) {
        const int row = RowDie();
        const CNewTable& t = SubTable(kScrollB);
        AddLine(FormatMagicItemLine(t.RowText(row), "Scroll", t.RowXP(row)),
                IntToText(t.RowValue(row)));
        if (row == 6 || row == 7) {
            static const char* const kinds[] = {"Air Elementals", "Earth Elementals",
                                                "Fire Elementals", "Water Elementals",
                                                "all Elementals"};
            AddDetail(CString("     Protection from ") +
                      kinds[RangeOf(Percentile(), {15, 30, 45, 60, 100}) - 1] + ".");
        } else if (row == 10 || row == 11) {
            // Rolls 1-5 give werebears, 6-25 entries 1-3 of the "lycanthrope" list through k - 1,
            // 26-40 werewolves, 41-98 all lycanthropes and 99-100 shape-changers.
            const int k = RangeOf(Percentile(), {5, 10, 20, 25, 40, 98, 100});
            CString kind;
            if (k == 1)
                kind = "Werebears";
            else if (k <= 4)
                kind = m_texts.Kind("lycanthrope", k - 1);
            else if (k == 5)
                kind = "Werewolves";
            else if (k == 6)
                kind = "all Lycanthropes";
            else
                kind = "Shape-Changers";
            AddDetail(CString("     Protection from ") + kind + ".");
        }
        return t.RowXP(row);
    }
    const bool wizard = Percentile() <= 70;
    const int row = RowDie();
    int levelSum = 0;
    // kScrollRows ends at row 19, so this test also guards the index below. Such a scroll lists no
    // spells, uses up no scroll number and is worth 0 XP.
    if (row < 1 || row > 19) {
        AddDetail(wizard ? "Scroll: Lorewarden's Choice. Select Wizard spells"
                         : "Scroll: Lorewarden's Choice. Select Priest spells");
    } else {
        const ScrollRow& r = kScrollRows[row - 1];
        // A reference, so the increment after the loop changes the member itself. Wizard and
        // priest scrolls are numbered separately.
        int& number = wizard ? m_wizardScrollNo : m_priestScrollNo;
        AddDetail(CString(wizard ? "Wizard Scroll No. " : "Priest Scroll No. ") +
                  IntToText(number));
        for (int i = 0; i < r.spells; ++i) {
            const int level =
                wizard ? Between(r.wizardLow, r.wizardHigh) : Between(r.priestLow, r.priestHigh);
            AddDetail(LevelLine(level) + DrawSpell(wizard, level));
            // Each spell counts by its level even if DrawSpell finds no name for it.
            levelSum += level;
        }
        ++number;
    }
    AddDetail(CString("     ") + IntToText(levelSum * 100) + " XP for Scroll");
    // The XP is 100 for each spell level: spells of levels 2, 3 and 4 give 9 * 100 = 900.
    return levelSum * 100;
}

// Copies the loaded names into the lists DrawSpell reads, turning the zero-based index into a
// level from 1. It adds without clearing, so a second call would enter each name twice.
void CTreasureEngine::BuildScrollSpellLists() {
    for (std::size_t level = 0; level < m_texts.wizardSpells.size(); ++level)
        for (const CString& name : m_texts.wizardSpells[level])
            AddWizardSpell(name, static_cast<int>(level) + 1);
    for (std::size_t level = 0; level < m_texts.priestSpells.size(); ++level)
        for (const CString& name : m_texts.priestSpells[level])
            AddPriestSpell(name, static_cast<int>(level) + 1);
}

void CTreasureEngine::AddWizardSpell(const CString& name, int level) {
    // Levels outside 1-9 are dropped silently, which keeps the index within the nine wizard lists.
    if (level >= 1 && level <= 9)
        m_wizardSpells[static_cast<std::size_t>(level - 1)].Add(name);
}

void CTreasureEngine::AddPriestSpell(const CString& name, int level) {
    // Priest spells stop at level 7; a name with a higher level is ignored.
    if (level >= 1 && level <= 7)
        m_priestSpells[static_cast<std::size_t>(level - 1)].Add(name);
}

// Picks one name at random with equal odds and leaves the list unchanged. A level outside the
// class's range, or one with no names, gives an empty string, so the caller's line shows just the
// level.
CString CTreasureEngine::DrawSpell(bool wizard, int level) {
    const CStringArray* list = nullptr;
    if (wizard && level >= 1 && level <= 9)
        list = &m_wizardSpells[static_cast<std::size_t>(level - 1)];
    else if (!wizard && level >= 1 && level <= 7)
        list = &m_priestSpells[static_cast<std::size_t>(level - 1)];
    // Has to come before the draw, since the size of an empty list would make the remainder a
    // division by zero.
    if (!list || list->IsEmpty())
        return CString();
    return list->GetAt(std::rand() % list->GetSize());
}
