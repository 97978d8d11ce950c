// Magic armour and weapons: the armour kind from the "Armor" sub-table, the
// weapons wholly from built-in rules, special items from further tables.
#include "treasure/engine/magic_item_line.h"
#include "treasure/engine/roll_ranges.h"
#include "treasure/engine/treasure_engine.h"

#include <cstdlib>

namespace {

// Rolls one piece of armour or one weapon, hands its finished line to AddLine and returns its XP.
// GenerateArmor and GenerateWeapon drive the work: for an ordinary item they pick a base kind and
// append a bonus whose text and XP come from the same Bonus row. The bonus and special-item
// helpers return text and hand the XP back through a reference, overwriting what it held. A row of
// 20 goes to RollSpecialArmor or RollSpecialWeapon, which settle both text and XP themselves. The
// flag marked travels with a weapon so that it is called intelligent at most once.
struct Bonus {
    const char* text;
    int xp;
};

// The armour bonus from its d20 ranges 1-2, 3-10, 11-14, 15-17, 18-19, 20.
const Bonus kArmorBonuses[] = {{" -1", 0},    {" +1", 500},  {" +2", 1000},
                               {" +3", 1500}, {" +4", 2000}, {" +5", 3000}};
// A roll of 12 falls in 11-14, the third range, so the index is 2 and the bonus +2 with 1000 XP.
// The limits and the rows of kArmorBonuses must stay in step, one row for each limit.
int ArmorBonusIndex(int roll) {
    return RangeOf(roll, {2, 10, 14, 17, 19, 20}) - 1;
}

// The name follows the bracket without a space, so 14 arrows read "(14)Arrows" before the bonus is
// added.
CString Counted(int count, const char* name) {
    return CString("(") + IntToText(count) + ")" + name;
}

} // namespace

CString CTreasureEngine::RollArmorBonus(int& xp) {
    const Bonus& bonus = kArmorBonuses[ArmorBonusIndex(Die(20))];
    xp = bonus.xp;
    return bonus.text;
}

// Draws 3-20 instead of 1-20, which skips the first range, so the result is +1 to +5 and never the
// -1 that RollArmorBonus can give.
CString CTreasureEngine::RollArmorPlus(int& xp) {
    const Bonus& bonus = kArmorBonuses[ArmorBonusIndex(std::rand() % 18 + 3)];
    xp = bonus.xp;
    return bonus.text;
}

// Percentile ranges: 1-65 man-sized, 66-85 elf-sized, 86-95 dwarf-sized, 96-100 gnome or
// halfling-sized. The text starts with a full stop because it closes the item's name.
CString CTreasureEngine::RollArmorSize() {
    static const char* const sizes[] = {". (man-sized)", ". (elf-sized)", ". (dwarf-sized)",
                                        ". (gnome or halfling-sized)"};
    return sizes[RangeOf(Percentile(), {65, 85, 95, 100}) - 1];
}

// Ten equally likely results, two d20 faces each. Every branch sets xp, so the caller's value
// never survives. The wording comes partly from literals here and partly from the "special armor"
// list, whose entries 1-5 are picked by fixed number.
CString CTreasureEngine::RollSpecialArmor(int& xp) {
    // The armour kind of a special armour comes from the built-in list of
    // kinds itself, so it has one even when the "Armor" table is missing.
    auto kind = [this] {
        const auto index = static_cast<std::size_t>(Die(19) - 1);
        // A list of fewer than 19 kinds gives an empty kind for the higher rolls instead of
        // reading past its end.
        return index < m_texts.armorKinds.size() ? m_texts.armorKinds[index] : CString();
    };
    int plusXP = 0;
    switch (RangeOf(Die(20), {2, 4, 6, 8, 10, 12, 14, 16, 18, 20})) {
    case 1:
        xp = 1000;
        return CString("Armor of Command") + RollArmorSize();
    case 2: {
        // The kind is rolled in its own statement before the bonus. Joined in one expression with
        // +, the two rolls could happen in either order, and a seeded sequence would not be
        // repeatable across compilers.
        CString text = kind();
        text += RollArmorPlus(plusXP);
        // The plus adds to a base of 500 XP: a +3 suit is worth 1500 + 500 = 2000.
        xp = plusXP + 500;
        return text + ": Armor of Blending" + RollArmorSize();
    }
    case 3: {
        CString text = kind();
        text += RollArmorPlus(plusXP);
        // The plus still shows in the text, but its XP in plusXP is dropped and the item is worth
        // nothing.
        xp = 0;
        return text + ": Armor of Missle Attraction" + RollArmorSize();
    }
    case 4:
        xp = 0;
        return Kind("special armor", 1) + RollArmorSize();
    case 5: {
        CString text = CString("Elven Chain Mail") + RollArmorPlus(plusXP);
        // Read only after the previous statement has run, since RollArmorPlus fills plusXP there.
        // A +2 mail gives 1000 + 1000 = 2000 XP.
        xp = plusXP + 1000;
        // Elven chain has size odds of its own, 1-10, 11-15, 16-80, 81-95 and 96-100, in place of
        // RollArmorSize.
        const int k = RangeOf(Percentile(), {10, 15, 80, 95, 100});
        return text + ". Size: " + Kind("elven size", k);
    }
    case 6:
        xp = 5000;
        return Kind("special armor", 2) + RollArmorSize();
    case 7:
        xp = 4000;
        return Kind("special armor", 3) + RollArmorSize();
    case 8:
        xp = 0;
        return Kind("special armor", 4) + RollArmorSize();
    case 9:
        xp = 400;
        return "Shield, Large, +1, +4 vs. Missles.";
    default:
        xp = 0;
        return Kind("special armor", 5);
    }
}

int CTreasureEngine::GenerateArmor() {
    int xp = 0;
    const int row = RowDie();
    const CNewTable& table = SubTable(kArmor);
    CString text;
    // Row 20 stands for special armour, so the table's text for that row is not used, though its
    // value still goes to AddLine below.
    if (row == 20) {
        text = RollSpecialArmor(xp);
    } else {
        xp = table.RowXP(row);
        text = table.RowText(row);
        text += RollArmorBonus(xp);
    }
    AddLine(FormatMagicItemLine(text, "Armor", xp), IntToText(table.RowValue(row)));
    return xp;
}

// Used for weapons other than swords: 1-2 gives -1, 3-14 gives +1, 15-19 gives +2 and 20 gives +3.
// Swords use RollSwordBonus, which reaches +5.
CString CTreasureEngine::RollWeaponBonus(int& xp) {
    static const Bonus bonuses[] = {{" -1", 0}, {" +1", 500}, {" +2", 1000}, {" +3", 2000}};
    const Bonus& bonus = bonuses[RangeOf(Die(20), {2, 14, 19, 20}) - 1];
    xp = bonus.xp;
    return bonus.text;
}

// Returns the bare kind without any bonus, so that GenerateWeapon can add a rolled bonus and
// RollSpecialWeapon a fixed property.
CString CTreasureEngine::RollSwordKind() {
    const int k = RangeOf(Percentile(), {70, 90, 91, 95, 100});
    switch (k) {
    case 1:
        return "Long Sword";
    case 2:
        // Rolls 71-90 need a second percentile roll, an even split between the two names.
        return Percentile() <= 50 ? "Scimitar" : "Broad Sword";
    case 3:
        return "Two-handed Sword";
    case 4:
        return Kind("sword kind", 1);
    default:
        return "Short Sword";
    }
}

// Uses the same d20 limits as the armour bonus but its own XP: a roll of 16 gives +3 and 1400 XP,
// where armour gets 1500.
CString CTreasureEngine::RollSwordBonus(int& xp) {
    static const Bonus bonuses[] = {{" -1", 0},    {" +1", 400},  {" +2", 800},
                                    {" +3", 1400}, {" +4", 2000}, {" +5", 3000}};
    const Bonus& bonus = bonuses[RangeOf(Die(20), {2, 10, 14, 17, 19, 20}) - 1];
    xp = bonus.xp;
    return bonus.text;
}

int CTreasureEngine::GenerateWeapon() {
    int xp = 0;
    bool marked = false;
    // Results 1-2 use the first weapon table and 3-6 the second, so the second comes up twice as
    // often. Both dice are rolled before either table is consulted.
    const int t = Die(6);
    const int r = Die(20);
    CString text;
    // Captures xp by reference, so naming the weapon also sets its XP. The name is built before
    // the call, so any quantity or Kind lookup comes before the bonus roll.
    auto withBonus = [&](CString name) { return name + RollWeaponBonus(xp); };
    if (t <= 2) {
        // The result is the number of the range, not the die face: r of 11 lies in 10-12, the
        // eighth range, and runs case 8. Only r of 20 reaches the default. Adding a limit shifts
        // the number of each later case.
        switch (RangeOf(r, {1, 3, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 19, 20})) {
        case 1: {
            // Summing separate dice keeps the bell-shaped spread of 4d6, 4-24 with 14 likeliest;
            // one draw over that span would make all counts equally likely.
            const int n = Die(6) + Die(6) + Die(6) + Die(6);
            text = withBonus(Counted(n, "Arrows"));
            break;
        }
        case 2: {
            const int n = Die(6) + Die(6) + Die(6);
            text = withBonus(Counted(n, "Arrows"));
            break;
        }
        case 3:
            text = withBonus(Kind("weapon 1", 1));
            break;
        case 4:
            text = withBonus(Kind("weapon 1", 2));
            break;
        case 5: {
            const int n = Die(10) + Die(10);
            text = withBonus(Counted(n, "Bolts"));
            break;
        }
        case 6: {
            const int n = Die(6) + Die(6);
            text = withBonus(Counted(n, "Bolts"));
            break;
        }
        case 7: {
            const int n = Die(4) + Die(4) + Die(4);
            text = withBonus(Counted(n, "Bullets, Sling"));
            break;
        }
        case 8:
            text = withBonus(Kind("weapon 1", 3));
            break;
        case 9: {
            const int n = Die(4) + Die(4) + Die(4);
            text = withBonus(Counted(n, "Darts"));
            break;
        }
        case 10:
            text = withBonus(Kind("weapon 1", 4));
            break;
        case 11: {
            const int n = Die(2);
            text = withBonus(Counted(n, "Javelin"));
            break;
        }
        case 12:
            text = withBonus(Kind("weapon 1", 5));
            break;
        case 13:
            text = withBonus(Kind("weapon 1", 6));
            break;
        case 14:
            text = withBonus(Kind("weapon 1", 7));
            break;
        default:
            text = RollSpecialWeapon(xp, marked);
            break;
        }
    } else {
        // The sword range, case 6, covers 9-17 and so nearly half the rolls here; again only 20
        // reaches the special weapons.
        switch (RangeOf(r, {1, 2, 3, 5, 8, 17, 18, 19, 20})) {
        case 1:
            text = withBonus("Military Pick");
            break;
        case 2:
            text = withBonus(Kind("weapon 2", 1));
            break;
        case 3:
            text = withBonus(Kind("weapon 2", 2));
            break;
        case 4:
            text = withBonus("Scimitar");
            break;
        case 5:
            text = withBonus("Spear");
            break;
        case 6:
            // Kind first, then bonus, in two statements, which fixes the order of the rolls and
            // puts the bonus after the name.
            text = RollSwordKind();
            text += RollSwordBonus(xp);
            if (Percentile() <= 25) {
                text += " (Intelligent Weapon)";
                // Swords have this 25 percent chance of their own. Setting marked stops the
                // general 5 percent check below from adding the same words again.
                marked = true;
            }
            break;
        case 7:
            text = withBonus("Trident");
            break;
        case 8:
            text = withBonus("Warhammer");
            break;
        default:
            text = RollSpecialWeapon(xp, marked);
            break;
        }
    }
    // The percentile is rolled before marked is looked at, so the same number of random draws is
    // used whether or not the weapon is already marked.
    if (Percentile() <= 5 && !marked)
        text += " (Intelligent Weapon)";
    AddLine(FormatMagicItemLine(text, "Weapon", xp), "0");
    return xp;
}

// Picks subtable A, B, C or D with a d10 (1-3, 4-6, 7-9, 10), then a row with a d20. Each subtable
// has a values array of 19 XP entries indexed by row - 1, and the row's own case may replace that
// XP. The argument marked is only ever set to true here, so the caller must start it at false.
CString CTreasureEngine::RollSpecialWeapon(int& xp, bool& marked) {
    const int sub = RangeOf(Die(10), {3, 6, 9, 10});
    const int row = Die(20);
    // Must come before the subtables: their arrays end at row 19, and row 20 would index past
    // them.
    if (row == 20) {
        xp = 0;
        // The subtable number becomes a letter, so sub of 3 gives 'A' + 2, which is 'C'.
        return CString("Lorewarden's Choice (Special Weapons, Subtable '") +
               static_cast<char>('A' + sub - 1) + "')";
    }
    // Takes the rolled range's row for both text and XP, replacing the XP already read from
    // values. The two lists must have equal length, as the range number indexes bonuses directly.
    auto bonus = [&](int roll, std::initializer_list<int> ranges,
                     std::initializer_list<Bonus> bonuses) {
        const Bonus& b = *(bonuses.begin() + (RangeOf(roll, ranges) - 1));
        xp = b.xp;
        return CString(b.text);
    };
    if (sub == 1) {
        // The zeros at rows 4 and 15 are placeholders, since those rows get their XP from the
        // bonus lambda.
        static const int values[] = {2500, 250, 750, 0,   500, 500, 2000, 1500, 1500, 300,
                                     300,  300, 300, 300, 0,   350, 450,  450,  2500};
        xp = values[row - 1];
        switch (row) {
        case 4:
            return CString("Axe of Hurling") +
                   bonus(
                       Die(20), {5, 10, 15, 19, 20},
                       {{" +1", 1500}, {" +2", 3000}, {" +3", 4500}, {" +4", 6000}, {" +5", 7500}});
        case 5:
        case 6:
            return "Bow +1";
        case 9: {
            CString text = "Crossbow of Speed";
            // One chance in ten; any single face of the d10 would give the same odds.
            if (Die(10) == 5)
                text += " (Heavy Crossbow)";
            return text;
        }
        case 10:
        case 11:
            return "Dagger +1, +2 vs. larger than man-sized creatures";
        case 12:
        case 13:
            return Kind("special weapon A", 6);
        case 15:
            return CString("Dagger of Throwing") +
                   bonus(Percentile(), {35, 65, 90, 100},
                         {{" +1", 250}, {" +2", 350}, {" +3", 450}, {" +4", 550}});
        default: {
            // The fixed names of rows 1-3, 7, 8, 14 and 16-19, in row order.
            static const int names[] = {1, 2, 3, 0, 0, 0, 4, 5, 0, 0, 0, 0, 0, 7, 0, 8, 9, 10, 11};
            return Kind("special weapon A", names[row - 1]);
        }
        }
    }
    if (sub == 2) {
        // Rows 4, 5, 10, 11 and 12 hold zero because their cases set xp themselves; the zeros at
        // rows 1, 15 and 19 are the final XP.
        static const int values[] = {0, 250, 250, 0,  0, 2000, 2000, 1000, 1000, 0,
                                     0, 0,   70,  70, 0, 50,   150,  100,  0};
        xp = values[row - 1];
        switch (row) {
        case 2:
            // Gives 2-5 javelins, all equally likely.
            return CString("Javelin of Lightning (") + IntToText(std::rand() % 4 + 2) + ")";
        case 3: {
            const int n = Die(4) + Die(4);
            return CString("Javelin of Piercing (") + IntToText(n) + ")";
        }
        case 4:
        case 5:
            return CString("Knife, Buckle") +
                   bonus(Die(10), {4, 7, 9, 10},
                         {{" +1", 100}, {" +2", 200}, {" +3", 300}, {" +4", 400}});
        case 10:
        case 11:
            return CString("Quarterstaff, Magical") +
                   bonus(Die(20), {5, 9, 13, 17, 20},
                         {{" +1", 250}, {" +2", 500}, {" +3", 750}, {" +4", 1000}, {" +5", 1250}});
        case 12: {
            // Both percentiles are drawn up front, so the branch taken does not change how many
            // draws are used. The +2 version is decided by p alone, which is why q's list goes
            // from +1 straight to +3.
            const int p = Percentile();
            const int q = Percentile();
            if (p <= 25) {
                xp = 3000;
                return "Scimitar of Speed +2";
            }
            return CString("Scimitar of Speed") +
                   bonus(q, {50, 75, 90, 100},
                         {{" +1", 2500}, {" +3", 3500}, {" +4", 4000}, {" +5", 4500}});
        }
        default: {
            // The fixed names of rows 1, 6-9 and 13-19, in row order.
            static const int names[] = {1, 0, 0, 0, 0, 2, 2, 3, 4, 0, 0, 0, 5, 5, 6, 7, 8, 9, 10};
            return Kind("special weapon B", names[row - 1]);
        }
        }
    }
    if (sub == 3) {
        static const int values[] = {3000, 600, 600, 600, 600, 600, 600,  700, 700, 700,
                                     800,  800, 800, 0,   0,   900, 1000, 900, 900};
        xp = values[row - 1];
        if (row == 1)
            return "Sun Blade";
        // Rolled only after the row 1 return, as that sword has a fixed name and needs no kind.
        const CString kind = RollSwordKind();
        if (row <= 7)
            return kind + " +1, +2 vs. magic-using & enchanted creatures";
        if (row == 14 || row == 15)
            return kind + " +1, Cursed";
        if (row == 18) {
            static const char* const colours[] = {" (black)", " (blue)", " (brass)", " (bronze)",
                                                  " (copper)"};
            const int c = Die(10);
            // Rolls 1-5 use the built-in colours and 6-10 entries 1-5 of the "dragon colour" list:
            // a 7 gives entry 2.
            return kind + " +2, Dragon Slayer" +
                   (c <= 5 ? CString(colours[c - 1])
                           : CString(" (") + Kind("dragon colour", c - 5) + ")");
        }
        // Properties of rows 8-10, 11-12, 13, 16, 17 and 19.
        const int property = RangeOf(row, {10, 12, 13, 16, 17, 19});
        return kind + Kind("sword property C", property);
    }
    // Subtable D is what remains once the other three have returned.
    static const int values[] = {1600, 1600, 1600, 3000, 3600, 4000, 0,    0,    4400, 5000,
                                 7000, 2000, 4400, 0,    0,    0,    1000, 1000, 10000};
    xp = values[row - 1];
    // These two rows return before the sword kind is rolled, because their whole name comes from
    // the list.
    if (row == 17 || row == 18)
        return Kind("special weapon D", 1);
    const CString kind = RollSwordKind();
    switch (row) {
    case 6: {
        CString text = kind + " +5, Holy Avenger";
        if (Percentile() <= 25) {
            text += " (Intelligent Weapon)";
            // Tells GenerateWeapon that the words are already there. When this roll fails, marked
            // stays as it was and the general 5 percent check still applies.
            marked = true;
        }
        return text;
    }
    case 7:
    case 8:
        return kind + " -2, Cursed";
    case 14:
    case 15:
    case 16:
        return kind + ", Cursed Berserking";
    case 19:
        return kind + ", Vorpal Weapon";
    default: {
        // Properties of rows 1, 2-3, 4, 5 and 9-13.
        const int property = RangeOf(row, {1, 3, 4, 5, 9, 10, 11, 12, 13});
        return kind + Kind("sword property D", property);
    }
    }
}
