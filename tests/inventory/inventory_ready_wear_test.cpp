// Readying weapons, wearing items, the armour class and the displays.

#include "inventory_fixture.h"

namespace {

using Lines = std::vector<std::string>;
// Marks a display field that has no figure to show, which is different from a real 0 such as the
// bow's missile damage.
constexpr int kEmpty = CInventoryDisplay::kEmpty;

// The expected values in these tests are sums over the baselines set here: 18 for both base THAC0s
// and 1 for the strength damage bonus. Dexterity 10 gives the two-weapon penalties of 2 and 4, and
// the warrior group gives 2 for a weapon outside the proficiencies. Changing a baseline or an
// item's weight shifts the expectations of many tests at once.
class InventoryCombat : public InventoryFixture {
protected:
    void SetUp() override {
        inv.m_baseMeleeThac0 = 18;
        inv.m_baseMissileThac0 = 18;
        inv.m_strengthDamageBonus = 1;
        inv.m_dexterity = 10;
        inv.m_strength = 12;
        inv.m_bWarriorGroup = 1;
        // The fourth argument is the use that ends up in m_primaryUse or m_offhandUse: 1 for a
        // melee weapon, 2 for one that also gets missile values, 0 for bows and arrows. The
        // optional fifth is the number of hands, given as 2 for the two-handed sword, the crossbow
        // and the bow.
        CID& sword = Weapon("Long sword", "M", 4, 1);
        sword.m_nWeaponProfCode = 60;
        Weapon("Short sword", "S", 3, 1);
        Weapon("Broad sword", "M", 4, 1);
        CID& dagger = Weapon("Dagger", "S", 1, 2);
        // The tests expect this adjustment of 1 to leave the THAC0 alone: a lone unproficient
        // dagger comes out at 18 + 2. The heavy dagger's 2, in contrast, is taken off.
        dagger.m_nToHitAdjustment = 1;
        CID& sameDagger = Weapon("Dagger, heavy", "M", 4, 2);
        sameDagger.m_nToHitAdjustment = 2;
        Weapon("Two-handed sword", "L", 15, 1, 2);
        Weapon("Bastard sword", "M", 10, 1);
        Weapon("Light crossbow", "M", 7, 0, 2);
        Weapon("Short bow", "M", 2, 0, 2);
        CID& arrows = Weapon("Flight arrows", "S", 1, 0);
        // One bundle of 12 is why the arrows are listed as "12 Flight arrows" below.
        arrows.m_nPackage = 12;
        Armor("Chain mail", 5, 40);
        Armor("Banded mail", 4, 35);
        Armor("Studded leather", 7, 20);
        Armor("Hide", 6, 30);
        Armor("Ring mail", 7, 30);
        Armor("Shield, Medium", 9, 10, "shield");
        Armor("Shield, Buckler", 9, 3, "shield");
        Armor("Helmet, Great", 10, 10, "helmet");
        Equip("Leather gloves", "Clothing", 1).m_nWornAsGloves = 1;
        Equip("Riding gloves", "Clothing", 1).m_nWornAsGloves = 1;
        Equip("Ring of the wanderer", "jewelry", 0, 3);
        Equip("Cloak, wool", "Clothing", 2).m_nWearable = 1;
        Equip("Belt pouch, small", "Misc", 0.5);
        Equip("Signet", "Misc", 0).m_nWearable = 1;
        Equip("Rope", "Misc", 8);
    }
    // Names are readied in the order given, and the order matters because each weapon is weighed
    // against the one already in hand. A failed ASSERT leaves only this helper, so the calling
    // test still runs on.
    void Ready(std::initializer_list<const char*> names) {
        for (const char* name : names)
            ASSERT_TRUE(inv.ReadyWeapon(name)) << name << " " << refusals.size();
    }
    // Refusals are shown from here on.
    void Speak() { inv.m_bQuiet = 0; }
};

// The short sword weighs 3 and the dagger 1, so the dagger goes to the off hand. In the second
// half the long sword weighs 4 and the bastard sword 10, so the newcomer takes the primary slot.
TEST_F(InventoryCombat, SlotsByWeight) {
    inv.SetWeaponProficiencies(CStringArray());
    Fill();
    Ready({"Short sword"});
    EXPECT_EQ(inv.m_strPrimaryWeapon, "Short sword");
    Ready({"Dagger"}); // lighter: the off hand
    EXPECT_EQ(inv.m_strOffhandWeapon, "Dagger");
    EXPECT_EQ(inv.m_offhandUse, 2);

    // ReadyWeapon fills a slot without moving the item's line under "Items Readied". Storing and
    // filling again therefore starts with free hands.
    StoreAndFill();
    Ready({"Long sword"});
    // Taken before the second weapon arrives, so it holds 18 + 2 = 20 with no two-weapon penalty.
    // The same sword in the off hand is then expected at 24.
    const int meleeAlone = inv.m_primaryMeleeThac0;
    Ready({"Bastard sword"}); // heavier: pushes the first into the off hand
    EXPECT_EQ(inv.m_strPrimaryWeapon, "Bastard sword");
    EXPECT_EQ(inv.m_strOffhandWeapon, "Long sword");
    EXPECT_FLOAT_EQ(inv.m_offhandWeaponWeight, 4);
    EXPECT_EQ(inv.m_offhandUse, 1);
    EXPECT_EQ(inv.m_offhandSpeed, 5);
    // The second weapon brings the two-weapon penalties of Dexterity 10.
    EXPECT_EQ(inv.m_offhandMeleeThac0, meleeAlone + 4);
    EXPECT_EQ(inv.m_readiedHands, 2);
}

// All three weapons weigh 4 and have size M, so only the tie rule is at work. Giving the heavy
// dagger another weight would send it through the ordinary weight comparison and leave this rule
// untested.
TEST_F(InventoryCombat, EqualWeightsTakeOnlyASmallBlade) {
    Fill();
    Speak();
    Ready({"Long sword"});
    EXPECT_FALSE(inv.ReadyWeapon("Broad sword"));
    EXPECT_EQ(refusals, (Lines{"An offhand weapon must be smaller than the primary weapon.\n"
                               "These weapons are the same size. | Error Message!"}));
    Ready({"Dagger, heavy"});
    EXPECT_EQ(inv.m_strOffhandWeapon, "Dagger, heavy");
    // Both values lowered by its to-hit bonus; not proficient (+2); two weapons (+4).
    EXPECT_EQ(inv.m_offhandMeleeThac0, 18 - 2 + 2 + 4);
    EXPECT_EQ(inv.m_offhandMissileThac0, 18 - 2 + 2 + 4);
}

TEST_F(InventoryCombat, RefusalsAndTheirWords) {
    Fill();
    Speak();
    struct Case {
        const char* label;
        const char* message;
    } cases[] = {
        {"12 Flight arrows", "You cannot ready more than 1 weapon at a time."},
        {"Flight arrows", "This Item cannot be readied."},
        {"Rope", "Only weapons can be readied."},
        {"Nothing at all", nullptr},
    };
    // A null message stands for a refusal without words: ReadyWeapon still returns false, but no
    // line is added.
    for (const Case& c : cases) {
        refusals.clear();
        EXPECT_FALSE(inv.ReadyWeapon(c.label)) << c.label;
        EXPECT_EQ(refusals,
                  c.message ? Lines{std::string(c.message) + " | Error Message!"} : Lines{});
    }
    Ready({"Two-handed sword"});
    refusals.clear();
    EXPECT_FALSE(inv.ReadyWeapon("Dagger"));
    EXPECT_EQ(refusals, (Lines{"This item requires 1 free hand. | Error Message!"}));
    // Being quiet silences the message only. The crossbow is still refused while the two-handed
    // sword is in hand.
    inv.m_bQuiet = 1;
    refusals.clear();
    EXPECT_FALSE(inv.ReadyWeapon("Light crossbow"));
    EXPECT_TRUE(refusals.empty());
}

// No proficiencies are set at first, so the long sword costs the full group penalty: 5 for a
// wizard, 3 for a priest, and the smaller of 5 and 2 for a wizard who is also a warrior. A
// character in no group pays nothing.
TEST_F(InventoryCombat, PenaltiesByClassGroup) {
    struct Case {
        int wizard, priest, rogue, warrior;
        int melee;
    } cases[] = {
        {1, 0, 0, 0, 18 + 5},
        {0, 1, 0, 0, 18 + 3},
        {1, 0, 0, 1, 18 + 2}, // a fighter/mage pays the smaller
        {0, 0, 0, 0, 18},
    };
    for (const Case& c : cases) {
        inv.m_bWizardGroup = c.wizard;
        inv.m_bPriestGroup = c.priest;
        inv.m_bRogueGroup = c.rogue;
        inv.m_bWarriorGroup = c.warrior;
        Fill();
        Ready({"Long sword"});
        EXPECT_EQ(inv.m_primaryMeleeThac0, c.melee);
        EXPECT_EQ(inv.m_primaryMissileThac0, 18); // a melee weapon
    }
    // Proficient by name or by the record's id; specialized in it.
    CStringArray proficient;
    // The trailing space is deliberate input: the name must still match "Long sword".
    proficient.Add("Long sword ");
    inv.SetWeaponProficiencies(proficient);
    inv.SetWeaponSpecializations(CStringArray());
    // 60 is the proficiency code that SetUp gives the long sword, so this id points at that
    // weapon.
    record.m_weaponSpecIds[0] = 60;
    // The loop ends with all group flags at 0, where an unproficient character pays nothing
    // either. With the wizard flag on, a missed proficiency would show as 23 instead of 18.
    inv.m_bWizardGroup = 1;
    Fill();
    Ready({"Long sword"});
    EXPECT_EQ(inv.m_primaryMeleeThac0, 18); // the id needs an entry in the list
    CStringArray specialized;
    // The entry does not name the sword. It only makes the list non-empty, which lets the id 60
    // count: the THAC0 drops from 18 to 17 and the damage rises from 1 to 3.
    specialized.Add("Axe");
    inv.SetWeaponSpecializations(specialized);
    Fill();
    Ready({"Long sword"});
    EXPECT_EQ(inv.m_primaryMeleeThac0, 17);
    EXPECT_EQ(inv.m_primaryMeleeDamage, 1 + 2);
}

// A half-elven fighter/thief readying a battle axe outside his weapon
// proficiencies pays the smaller penalty of his two groups, the warrior's
// 2, on the melee THAC0; the record keeps the THAC0 within 1 to 20, so at a
// base of 20 the axe is stored as 20.
TEST_F(InventoryCombat, AFighterThiefPaysTheWarriorsPenaltyWithinTheRecordsRange) {
    inv.m_bRogueGroup = 1;
    inv.m_bWarriorGroup = 1;
    inv.SetRace("Half-Elf");
    CStringArray proficient;
    proficient.Add("Long sword");
    inv.SetWeaponProficiencies(proficient);
    Weapon("Battle axe", "M", 7, 1);
    for (const int base : {17, 20}) {
        SCOPED_TRACE(base);
        inv.m_baseMeleeThac0 = inv.m_baseMissileThac0 = base;
        Fill();
        Ready({"Battle axe"});
        EXPECT_EQ(inv.m_primaryMeleeThac0, base + 2);
        // The axe is a melee weapon, so the penalty leaves its missile value at the base.
        EXPECT_EQ(inv.m_primaryMissileThac0, base);
    }
    // The second pass leaves 20 + 2 = 22 in the inventory. The limit is applied on the way into
    // the record, not while readying.
    inv.StoreToRecord(record);
    EXPECT_EQ(record.GetReadiedMeleeThac0(), 20);
    EXPECT_EQ(record.GetReadiedMissileThac0(), 20);
}

// Each expectation is 18, plus 2 for the missing proficiency, plus the two-weapon penalty.
// Dexterity 17 takes 2 off the usual 2 and 4, giving 0 and 2, while Dexterity 1 adds 6, giving 8
// and 10. A ranger pays nothing unless heavy armour is worn.
TEST_F(InventoryCombat, TwoWeaponsByDexterityAndTheRangersArmour) {
    struct Case {
        int dexterity;
        int ranger;
        const char* armor; // worn before readying, or nullptr
        int primary, offhand;
    } cases[] = {
        {10, 0, nullptr, 2, 4},       {17, 0, nullptr, 0, 2},           {1, 0, nullptr, 8, 10},
        {10, 1, nullptr, 0, 0},       {10, 1, "Studded leather", 0, 0}, // 20 pounds
        {10, 1, "Banded mail", 2, 4},                                   // 35 pounds
        {10, 1, "Hide", 0, 0},                                          // hide never counts
        {30, 0, nullptr, 0, 0}, // Dexterity beyond the table
    };
    for (const Case& c : cases) {
        inv.m_dexterity = c.dexterity;
        inv.m_bRanger = c.ranger;
        // A leading space puts a line under the header above it. The armour is thus already worn
        // when the weapons are readied.
        SetRecordLines(c.armor ? Lines{"Items Worn", std::string(" ") + c.armor} : Lines{});
        Fill();
        Ready({"Long sword", "Dagger"});
        EXPECT_EQ(inv.m_primaryMeleeThac0, 18 + 2 + c.primary) << c.dexterity << c.armor;
        EXPECT_EQ(inv.m_offhandMeleeThac0, 18 + 2 + c.offhand) << c.dexterity << c.armor;
    }
}

TEST_F(InventoryCombat, ARangersHeavyArmourBringsThePenaltiesOnceAndTakesThemBack) {
    inv.m_bRanger = 1;
    // The dagger is readied first and the heavier long sword then pushes it into the off hand. The
    // mail comes after both in the record, so the result must not depend on the armour being
    // listed first.
    SetRecordLines({"Items Readied", " Dagger", " Long sword", "Items Worn", " Banded mail"});
    Fill();
    EXPECT_EQ(inv.m_primaryMeleeThac0, 18 + 2 + 2);
    EXPECT_EQ(inv.m_offhandMeleeThac0, 18 + 2 + 4);
    // Repeated storing and filling must recompute the penalties from the base. If they were added
    // to stored results, the 22 and 24 would grow with each pass.
    for (int showing = 0; showing < 3; ++showing)
        StoreAndFill();
    EXPECT_EQ(inv.m_primaryMeleeThac0, 18 + 2 + 2);
    EXPECT_EQ(inv.m_offhandMeleeThac0, 18 + 2 + 4);
    ASSERT_TRUE(Move("Items Worn/Banded mail", "Items Carried"));
    EXPECT_EQ(inv.m_primaryMeleeThac0, 18 + 2);
    EXPECT_EQ(inv.m_offhandMeleeThac0, 18 + 2);
}

// All three weapons are proficient, so only strength moves the values. A to-hit bonus lowers the
// THAC0: 18/00 gives 18 - 3 = 15 for the dagger, while strength 3 gives 21. The short bow takes
// the penalties of low strength but not the bonuses of high strength. Damage comes from the
// strength score, not from m_strengthDamageBonus, which stays 1 throughout.
TEST_F(InventoryCombat, MissilesByStrength) {
    struct Case {
        int strength, exceptional;
        const char* weapon;
        int toHit, damage;
    } cases[] = {
        {18, 100, "Dagger", 3, 6}, // 18/00, thrown
        {18, 0, "Dagger", 1, 2},
        {3, 0, "Dagger", -3, -1},
        {3, 0, "Short bow", -3, -1},
        {18, 100, "Short bow", 0, 0},
        {18, 100, "Light crossbow", 0, 0}, // a crossbow takes nothing
        {25, 0, "Dagger", 7, 14},
        {40, 0, "Dagger", 7, 14}, // beyond the table: its last row
    };
    CStringArray all;
    for (const char* name : {"Dagger", "Short bow", "Light crossbow"})
        all.Add(name);
    inv.SetWeaponProficiencies(all);
    for (const Case& c : cases) {
        inv.m_strength = c.strength;
        inv.m_exceptionalStrength = c.exceptional;
        Fill();
        Ready({c.weapon});
        EXPECT_EQ(inv.m_primaryMissileThac0, 18 - c.toHit) << c.strength << c.weapon;
        EXPECT_EQ(inv.m_primaryMissileDamage, c.damage) << c.strength << c.weapon;
    }
}

// Taking a weapon away has to undo what readying it added. Without the dagger the long sword falls
// from 22 to 20, and with both hands empty the values return to the base 18 and damage 1. An empty
// slot is named "None" and has use -1, since 0 is a real use.
TEST_F(InventoryCombat, AWeaponLeavingItsSlot) {
    SetRecordLines({"Items Readied", " Dagger", " Long sword"});
    Fill();
    ASSERT_EQ(inv.m_readiedCount, 2);
    EXPECT_EQ(inv.m_primaryMeleeThac0, 18 + 2 + 2);
    ASSERT_TRUE(Move("Items Readied/Dagger", "Items Carried"));
    EXPECT_EQ(inv.m_strOffhandWeapon, "None");
    EXPECT_EQ(inv.m_offhandUse, -1);
    EXPECT_EQ(inv.m_primaryMeleeThac0, 18 + 2);
    EXPECT_EQ(inv.m_readiedHands, 1);
    ASSERT_TRUE(Move("Items Readied/Long sword", "Items Stored"));
    EXPECT_EQ(inv.m_strPrimaryWeapon, "None");
    EXPECT_EQ(inv.m_primaryUse, -1);
    EXPECT_EQ(inv.m_primaryMeleeThac0, 18);
    EXPECT_EQ(inv.m_primaryMeleeDamage, 1);

    // The primary leaving hands its place to the off-hand weapon.
    SetRecordLines({"Items Readied", " Dagger", " Long sword"});
    Fill();
    ASSERT_TRUE(Move("Items Readied/Long sword", "Items Carried"));
    EXPECT_EQ(inv.m_strPrimaryWeapon, "Dagger");
    EXPECT_EQ(inv.m_primaryUse, 2);
    // In the off hand the dagger stood at 18 + 2 + 4 = 24. Moving up to primary takes the off-hand
    // 4 away again and leaves 20.
    EXPECT_EQ(inv.m_primaryMeleeThac0, 18 + 2 + 4 - 4);
    EXPECT_EQ(inv.m_strOffhandWeapon, "None");
}

TEST_F(InventoryCombat, ALineTheReadyingRefusedFreesNoSlot) {
    // Equal weights: the dagger sorts first and is readied, the sword is not.
    SetRecordLines({"Items Readied", " Broad sword", " Dagger, heavy"});
    Fill();
    ASSERT_EQ(inv.m_readiedCount, 2); // the heavy dagger goes to the off hand
    // Now the dagger becomes primary and the long sword, also weighing 4, is turned away. Its line
    // still stays under "Items Readied", so being listed there does not prove that a weapon holds
    // a slot.
    SetRecordLines({"Items Readied", " Dagger, heavy", " Long sword"});
    Fill();
    ASSERT_EQ(Children("Items Readied"), (Lines{"Dagger, heavy", "Long sword"}));
    ASSERT_EQ(inv.m_readiedCount, 1);
    ASSERT_EQ(inv.m_strPrimaryWeapon, "Dagger, heavy");
    ASSERT_TRUE(Move("Items Readied/Long sword", "Items Carried"));
    EXPECT_EQ(inv.m_strPrimaryWeapon, "Dagger, heavy");
    EXPECT_EQ(inv.m_readiedCount, 1);
    EXPECT_EQ(inv.m_primaryUse, 2);
}

TEST_F(InventoryCombat, WhatCanBeWorn) {
    Fill();
    Speak();
    struct Case {
        const char* label;
        const char* refusal; // nullptr: worn
    } cases[] = {
        {"Signet", nullptr},            // worn by its flag
        {"Belt pouch, small", nullptr}, // by its name
        {"Leather gloves", nullptr},
        {"Riding gloves", "A similar item is already worn. | Error Message!"},
        {"Ring of the wanderer", nullptr},
        {"Ring of the wanderer", nullptr},
        {"Ring of the wanderer",
         "A character can only benefit from 2 rings at a time. | Error - Ring Limit."},
        {"Ring mail", nullptr}, // armour, no ring
        {"Chain mail", "A similar item is already worn. | Error Message!"},
        {"Cloak, wool", nullptr},
        {"Rope", "This item cannot be worn. | Error - Not a wearable item."},
        {"3 Gold Piece(s)", ""},
    };
    // The cases build on each other, because CanWear only asks and PutOn does the counting. The
    // second gloves, the third ring and the second armour are refused only because of earlier
    // rows, so the order must be kept.
    for (const Case& c : cases) {
        refusals.clear();
        const BOOL worn = inv.CanWear(c.label);
        EXPECT_EQ(worn, c.refusal == nullptr) << c.label;
        if (worn)
            inv.PutOn(c.label);
        EXPECT_EQ(refusals, c.refusal && *c.refusal ? Lines{c.refusal} : Lines{}) << c.label;
    }
    EXPECT_EQ(inv.m_ringsWorn, 2);
    EXPECT_EQ(inv.m_armorWorn, 1);
    EXPECT_EQ(inv.m_cloaksWorn, 1);
    // Brings the ring count from 2 down to 1, which makes room for another.
    inv.TakeOff("Ring of the wanderer");
    EXPECT_TRUE(inv.CanWear("Ring of the wanderer"));
}

TEST_F(InventoryCombat, ShieldsAndTheHandsTheyNeed) {
    Fill();
    Speak();
    Ready({"Two-handed sword"});
    EXPECT_TRUE(inv.CanWear("Shield, Buckler"));
    EXPECT_FALSE(inv.CanWear("Shield, Medium"));
    EXPECT_EQ(refusals, (Lines{"This item requires 1 free hand. | Error Message!"}));
    // The two-handed sword was readied without moving its line, so this frees the hands and leaves
    // the sword under "Items Carried" for the move below.
    StoreAndFill();
    ASSERT_TRUE(Move("Items Carried/Shield, Medium", "Items Worn"));
    EXPECT_EQ(inv.m_shieldHands, 1);
    refusals.clear();
    EXPECT_FALSE(Move("Items Carried/Two-handed sword", "Items Readied"));
    EXPECT_EQ(refusals, (Lines{"This item requires 2 free hands. | Error Message!"}));
}

TEST_F(InventoryCombat, ArmourClassOfWhatIsWorn) {
    inv.m_dexterity = 16;
    Fill();
    for (const char* item : {"Chain mail", "Shield, Buckler", "Helmet, Great", "Leather gloves"})
        ASSERT_TRUE(Move(std::string("Items Carried/") + item, "Items Worn")) << item;
    // Chain mail of class 5 takes 5 off the bare 10, the buckler 1 and Dexterity 16 another 2,
    // which leaves 2. The helmet of class 10 and the gloves change nothing.
    EXPECT_EQ(inv.m_armorClass, 10 - 5 - 1 - 2);
    EXPECT_EQ(inv.m_dexArmorClass, 8);
    EXPECT_EQ(inv.m_display.armorClass, 2);
    EXPECT_EQ(inv.m_wornItemNames.GetSize(), 3); // gloves are no armour piece
    EXPECT_EQ(inv.m_wornItemLines.GetSize(), 4);
    ASSERT_TRUE(Move("Items Carried/Long sword", "Items Readied"));
    ASSERT_TRUE(Move("Items Carried/Dagger", "Items Readied"));
    // Fighting with two weapons, the shield does not count on the display.
    EXPECT_EQ(inv.m_display.armorClass, 3);
    EXPECT_EQ(inv.m_armorClass, 2);
    // Also needed for the second half: Fill rebuilds from the record, so the worn items must be
    // stored before it runs again.
    inv.StoreToRecord(record);
    EXPECT_EQ(record.GetArmorClass(), 2);
    EXPECT_EQ(record.GetDexterityModifiedAC(), 8);

    inv.m_dexterity = 18;
    Fill();
    EXPECT_EQ(inv.m_armorClass, 10 - 5 - 1 - 4);
    EXPECT_EQ(inv.m_dexArmorClass, 6);
}

// The cloak weighs 2 and counts only while it is carried. Going from worn to stored and back must
// not take the 2 off a second time, and returning it to the carried items must add it exactly
// once.
TEST_F(InventoryCombat, WornClothingWeighsNothing) {
    Fill();
    const float weight = inv.m_carriedWeight;
    ASSERT_TRUE(Move("Items Carried/Cloak, wool", "Items Worn"));
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, weight - 2);
    StoreAndFill();
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, weight - 2);
    ASSERT_TRUE(Move("Items Worn/Cloak, wool", "Items Stored"));
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, weight - 2);
    ASSERT_TRUE(Move("Items Stored/Cloak, wool", "Items Worn"));
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, weight - 2);
    ASSERT_TRUE(Move("Items Worn/Cloak, wool", "Items Carried"));
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, weight);
}

TEST_F(InventoryCombat, DisplaysByUse) {
    Fill();
    // A copy, so it keeps the figures of empty hands, whereas the reference taken below follows
    // the display as it changes.
    CInventoryDisplay empty = inv.m_display;
    EXPECT_EQ(empty.primaryMeleeThac0, 18);
    EXPECT_EQ(empty.primaryMeleeDamage, 1);
    EXPECT_EQ(empty.primaryMissileThac0, kEmpty);
    EXPECT_EQ(empty.offhandMeleeThac0, kEmpty);
    EXPECT_EQ(empty.offhandMissileDamage, kEmpty);

    ASSERT_TRUE(Move("Items Carried/Short bow", "Items Readied"));
    const CInventoryDisplay& bow = inv.m_display;
    EXPECT_EQ(bow.primaryMeleeThac0, 18); // the base value, not the bow's
    EXPECT_EQ(bow.primaryMeleeDamage, 1);
    EXPECT_EQ(bow.primaryMissileThac0, 18 + 2); // not proficient
    EXPECT_EQ(bow.primaryMissileDamage, 0);
    EXPECT_EQ(bow.offhandMissileThac0, kEmpty);

    // The display stops at 20 while the inventory keeps the true 23, so later additions and
    // subtractions still work from the unclipped value.
    inv.m_primaryMissileThac0 = 23;
    inv.UpdateWeaponDisplays();
    EXPECT_EQ(inv.m_display.primaryMissileThac0, 20);
    EXPECT_EQ(inv.m_primaryMissileThac0, 23);
}

} // namespace
