/*
 * Checks the corrections that records get by item name: a weapon's damage bonuses and kind, an
 * armour's class and magic mark, and the key picked for an armour sale line. Tables of names drive
 * the checks. Each row starts from known values, makes one call and compares the outcome, so a
 * field that must stay alone is tested along with one that changes.
 */
#include "records/catalogue_mends.h"

#include <gtest/gtest.h>

namespace {

// A weapon whose bonuses and kind hold values no mend writes.
void Untouched(CID& weapon, const char* name) {
    weapon.SetName(name);
    weapon.m_nSmallDamageBonus = 9;
    weapon.m_nLargeDamageBonus = 9;
    weapon.m_nWeaponProfCode = 9;
}

} // namespace

TEST(CatalogueMends, MagicWeaponsCarryTheirOwnDamageBonusPlusTheMagic) {
    struct Case {
        const char* name;
        int small;
        int large;
        int kind;
    };
    // In the two damage columns a 9 means the field stays as Untouched left it. The other numbers
    // are a bonus of 1 plus the magic in the name, so +3 gives 4 and -1 gives 0. A row with a
    // single 9 there shows that only the other size is written.
    const Case cases[] = {
        {"Mace +1, Footman's", 2, 9, 9},
        {"Mace -1, Footman's", 0, 9, 9},
        {"Bullet +3, Sling", 4, 4, 9},
        {"Flail +1, Horseman's", 2, 2, 28},
        {"Flail +2, Footman's", 3, 9, 9},
        {"Military pick +3, Horseman's", 4, 9, 9},
        {"Lance +2, Heavy horse", 3, 9, 9},
        {"Morning Star +1", 9, 2, 9},
        {"Polearm, Partisan -1", 9, 0, 9},
        {"Polearm, Spetum +2", 3, 9, 9},
        {"Sling Bullets (10) Bullet +2, Sling", 3, 3, 9}, // a substring test
        {"Mace +4, Footman's", 9, 9, 9},                  // no such variant
        {"Mace+1, Footman's", 9, 9, 9},                   // one space before the sign
        {"morning star +1", 9, 9, 9},                     // letter case counts
        {"Mace, Footman's", 9, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CID weapon;
        Untouched(weapon, c.name);
        MendWeaponDamage(weapon, TRUE);
        EXPECT_EQ(weapon.m_nSmallDamageBonus, c.small);
        EXPECT_EQ(weapon.m_nLargeDamageBonus, c.large);
        EXPECT_EQ(weapon.m_nWeaponProfCode, c.kind);
    }
}

// With FALSE the bonuses are still mended, here 1 - 1 = 0, but the kind keeps its 9 where TRUE
// would write 28.
TEST(CatalogueMends, DamageOnlyLeavesTheHorsemansFlailKind) {
    CID flail;
    Untouched(flail, "Flail -1, Horseman's");
    MendWeaponDamage(flail, FALSE);
    EXPECT_EQ(flail.m_nSmallDamageBonus, 0);
    EXPECT_EQ(flail.m_nLargeDamageBonus, 0);
    EXPECT_EQ(flail.m_nWeaponProfCode, 9);
}

TEST(CatalogueMends, ArmourForSale) {
    struct Case {
        const char* name;
        int armorClass;
        int magical;
    };
    // Rows start from class 4 and mark 1, so those values mean unchanged. The trailing space in
    // one name is enough to miss the exact match and keep the mark.
    const Case cases[] = {
        {"Dwarven Plate Mail", 2, 0}, {"Dwarven Plate Mail +2", 2, 1}, // the class by substring,
                                                                       // the mark by the exact name
        {"Sea Elf Scale Mail", 4, 0}, {"Gnomish Workman's Leather", 4, 0}, {"Coin Armor", 4, 0},
        {"Coin Armor ", 4, 1},        {"Elven Chain Mail", 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CID armour;
        armour.SetName(c.name);
        armour.m_nArmorClass = 4;
        armour.m_nMagical = 1;
        MendArmorForSale(armour);
        EXPECT_EQ(armour.m_nArmorClass, c.armorClass);
        EXPECT_EQ(armour.m_nMagical, c.magical);
    }
    CID plate;
    plate.SetName("Dwarven Plate Mail of Blending");
    plate.m_nMagical = 1;
    MendArmorClass(plate);
    EXPECT_EQ(plate.m_nArmorClass, 2);
    EXPECT_EQ(plate.m_nMagical, 1);
}

TEST(CatalogueMends, ArmourSaleLineKeys) {
    struct Case {
        const char* line;
        int key;
    };
    // 361 is the fallback handed in by the caller, and it comes back when no rule applies.
    const Case cases[] = {
        {"Dwarven Plate Mail          5 gp", 605},
        {"Dwarven Plate Mail of Blending", 361},
        {"Spiked Plate Mail", 604},
        {"Spiked Dwarven Plate Mail", 604}, // the spiked test wins
        {"Spiked Armor of Blending", 361},
        {"spiked leather", 361},
        {"Chain Mail +1", 361},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArmorSaleLineKey(c.line, 361), c.key) << c.line;
}
