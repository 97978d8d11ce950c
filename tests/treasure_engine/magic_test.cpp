/*
 * Checks the engine's magic item generators against scripted dice. A test fills the sub-tables it
 * needs, scripts the draws for several calls in one list, and then compares the experience
 * returned, the lines added and the values kept beside them. The calls use up the draws in order,
 * so one draw too many or too few in an early call shifts the results of those after it. Lines
 * also pile up from call to call, which is why they are compared together at the end.
 */
#include "engine_fixture.h"
#include "platform/testing/scripted_random.h"

using Lines = std::vector<std::string>;

// A chance of 100 is not certainty here: a roll of exactly 100 fails, giving no experience and no
// line.
TEST_F(EngineTest, MagicChanceOfOneHundredFailsOnOneHundred) {
    m_engine.m_currentType.SetTypeD();
    vyx::ScriptRandom({Face(100)});
    EXPECT_EQ(m_engine.GenerateMagicItems(), 0);
    EXPECT_TRUE(Items().empty());
    // X: two potions whatever the magic roll says.
    FillSlot(CTreasureEngine::kPotionA, "PotA");
    m_engine.m_currentType.SetTypeX();
    // Each potion takes a sub-table roll and then a row: 1 and 3 give PotA 3, 2 and 4 give PotA 4,
    // as sub-table rolls of 1 and 2 both lead to PotA. The closing 100 fails the magic roll, yet
    // both potions stay, for 300 + 400 = 700.
    vyx::ScriptRandom({0, Face(1), Face(3), Face(2), Face(4), Face(100)});
    EXPECT_EQ(m_engine.GenerateMagicItems(), 700);
    EXPECT_EQ(Items(),
              (Lines{"300 XP Potions and Oils: PotA 3", "400 XP Potions and Oils: PotA 4"}));
    EXPECT_EQ(Values(), (Lines{"3", "4"}));
}

TEST_F(EngineTest, CategoryRollsFollowTheTypesFlags) {
    m_engine.m_currentType.m_armorOrWeaponOnly = 1;
    m_engine.m_currentType.m_noWeapons = 1;
    // With both flags set, the armour-or-weapon one wins: a 15 is armour, and a 16 is still a
    // weapon despite m_noWeapons.
    vyx::ScriptRandom({Face(15), Face(16)});
    EXPECT_EQ(m_engine.RollMagicCategory(), CTreasureEngine::kArmorCategory);
    EXPECT_EQ(m_engine.RollMagicCategory(), CTreasureEngine::kWeapons);
    // Now only m_noWeapons applies. A 75 is armour, and a 76 is turned into potions instead of a
    // weapon.
    m_engine.m_currentType.m_armorOrWeaponOnly = 0;
    vyx::ScriptRandom({Face(75), Face(76), Face(41)});
    EXPECT_EQ(m_engine.RollMagicCategory(), CTreasureEngine::kArmorCategory);
    EXPECT_EQ(m_engine.RollMagicCategory(), CTreasureEngine::kPotions); // 76 % 75 + 1
    EXPECT_EQ(m_engine.RollMagicCategory(), CTreasureEngine::kRods);
}

TEST_F(EngineTest, ProtectionRings) {
    FillSlot(CTreasureEngine::kRingA, "RingA");
    FillSlot(CTreasureEngine::kRingB, "RingB");
    // The first ring uses 1, 19 and 83, the second 5, 1 and 5: sub-table, row, then the roll for
    // the strength of the protection. That last roll sets both name and experience, so row 19 pays
    // 2000 and not the 1900 FillSlot gave it, while the values still record the rows.
    vyx::ScriptRandom({Face(1), Face(19), Face(83), Face(5), Face(1), Face(5)});
    EXPECT_EQ(m_engine.GenerateRing(), 2000);
    EXPECT_EQ(m_engine.GenerateRing(), 1000);
    // A forced sub-table and row stand in for their dice.
    m_engine.m_forcedSubTable = 4;
    m_engine.m_forcedRow = 19;
    // One draw is enough now, the strength roll. Had the ring still rolled for its sub-table or
    // row, the script would have run short.
    vyx::ScriptRandom({Face(98)});
    EXPECT_EQ(m_engine.GenerateRing(), 6000);
    EXPECT_EQ(Items(), (Lines{"2000 XP Rings: Ring of Protection +2, 5-foot radius protection",
                              "1000 XP Rings: Ring of Protection +1",
                              "6000 XP Rings: Ring of Protection +6 on AC, +1 to saving throws"}));
    EXPECT_EQ(Values(), (Lines{"19", "1", "19"}));
}

TEST_F(EngineTest, RingAndPotionDetails) {
    FillSlot(CTreasureEngine::kRingB, "RingB");
    FillSlot(CTreasureEngine::kPotionA, "PotA");
    FillSlot(CTreasureEngine::kPotionC, "PotC");
    // The plain numbers are draws counted from 0, so the 2 after Face(3) picks the third spell of
    // level 3, "wizard 3/3". The Face(8) before it adds no spell line: the list goes from level 1
    // straight to level 3.
    vyx::ScriptRandom({Face(5), Face(7),  1,        Face(1), Face(1), 0,
                       Face(8), Face(3),  2,        Face(4), 0, // storing 3 wizard spells
                       Face(5), Face(16), Face(3),  Face(4),    // wishes 3 + 4
                       Face(1), Face(1),  Face(20),             // every animal
                       Face(5), Face(19), Face(26)});           // two doses
    m_engine.GenerateRing();
    m_engine.GenerateRing();
    m_engine.GeneratePotion();
    m_engine.GeneratePotion();
    // The controlled animals stop at six although the text list holds 14.
    EXPECT_EQ(
        Items(),
        (Lines{"700 XP Rings: RingB 7", "      Level 1: wizard 1/1", "      Level 3: wizard 3/3",
               "      Level 4: wizard 4/1", "1600 XP Rings: RingB 16", "    Number of wishes: 7",
               "100 XP Potions and Oils: PotA 1", "     Animal Type Controlled: animal 1",
               "     Animal Type Controlled: animal 2", "     Animal Type Controlled: animal 3",
               "     Animal Type Controlled: animal 4", "     Animal Type Controlled: animal 5",
               "     Animal Type Controlled: animal 6",
               "1900 XP Potions and Oils: PotC 19 (2 doses)"}));
    EXPECT_EQ(Values()[1], "0");
    EXPECT_EQ(Values()[0], "7");
}

TEST_F(EngineTest, StavesBooksRodsAndWands) {
    FillSlot(CTreasureEngine::kStaff, "Stav");
    FillSlot(CTreasureEngine::kBook, "Book");
    // These replace the 300 and 400 from FillSlot and so must follow it. At 3000, Book 3 gets a
    // golem line; at 2999, Book 4 gets none.
    SetXP(CTreasureEngine::kBook, 3, 3000);
    SetXP(CTreasureEngine::kBook, 4, 2999);
    vyx::ScriptRandom(
        {Face(11), Face(20), Face(15), Face(8), Face(61), Face(3), Face(18), Face(4), Face(5)});
    // The experience need not be the row's: staff row 15 returns 100 although FillSlot gave it
    // 1500, while row 8 returns its own 800.
    EXPECT_EQ(m_engine.GenerateStaff(), 3500);
    EXPECT_EQ(m_engine.GenerateStaff(), 100);
    EXPECT_EQ(m_engine.GenerateStaff(), 800);
    EXPECT_EQ(m_engine.GenerateItemOfCategory(CTreasureEngine::kBooks), 3000);
    EXPECT_EQ(m_engine.GenerateItemOfCategory(CTreasureEngine::kBooks), 2999);
    // No rod table: an empty item worth nothing.
    EXPECT_EQ(m_engine.GenerateItemOfCategory(CTreasureEngine::kRods), 0);
    EXPECT_EQ(Items(),
              (Lines{"3500 XP Staves: Staff-Spear  +3, Does damage as ranseur(2d4)",
                     "100 XP Staves: Stav 15", "800 XP Staves: Staff of the Serpent (Adder)",
                     "3000 XP Books, Librams, Manuals, Tomes: Book 3", "     Type of Golem: Iron.",
                     "2999 XP Books, Librams, Manuals, Tomes: Book 4", "0 XP Rods: "}));
    // Seven copies of "0", one for each line: staves, books and rods keep no row number, unlike
    // rings and potions.
    EXPECT_EQ(Values(), Lines(7, "0"));
}

TEST_F(EngineTest, ScrollsAreNumberedWithinAResult) {
    FillSlot(CTreasureEngine::kScrollB, "Scrol");
    // After the opening rolls, each spell takes two draws, level and pick. On the priest scroll,
    // 0, 0 and 2, 1 give levels 1 and 3, "priest 1/1" and "priest 3/2". On the second wizard
    // scroll the levels start at 4, so a draw of 3 means level 7 and 5 means level 9.
    vyx::ScriptRandom(
        {Face(1), Face(1),  Face(1),  0,       0,                   // wizard, one spell of level 1
         Face(4), Face(70), Face(20),                               // the game master's choice
         Face(2), Face(71), Face(7),  0,       0,        2,      1, // priest, levels 1 and 3
         Face(3), Face(1),  Face(19), 3,       2,        5,      0, 5, 1, 5, 2, 5, 0, 0, 0, 5, 1,
         Face(5), Face(6),  Face(15), Face(6), Face(10), Face(8)});
    EXPECT_EQ(m_engine.GenerateScroll(), 100);
    EXPECT_EQ(m_engine.GenerateScroll(), 0);
    // A spell scroll is worth 100 for each level of each spell: (1 + 3) * 100 here, and the seven
    // spells of the next scroll are added up the same way.
    EXPECT_EQ(m_engine.GenerateScroll(), 400);
    EXPECT_EQ(m_engine.GenerateScroll(), (7 + 9 + 9 + 9 + 9 + 4 + 9) * 100);
    EXPECT_EQ(m_engine.GenerateScroll(), 600);
    EXPECT_EQ(m_engine.GenerateScroll(), 1000);
    const Lines items = Items();
    EXPECT_EQ(
        Lines(items.begin(), items.begin() + 8),
        (Lines{"Wizard Scroll No. 1", "      Level 1: wizard 1/1", "     100 XP for Scroll",
               "Scroll: Lorewarden's Choice. Select Wizard spells", "     0 XP for Scroll",
               "Priest Scroll No. 1", "      Level 1: priest 1/1", "      Level 3: priest 3/2"}));
    // Index 8, the priest scroll's experience line, is left out of the comparison; the next wizard
    // scroll starts at 9.
    EXPECT_EQ(items[9], "Wizard Scroll No. 2");
    EXPECT_EQ(items[10], "      Level 7: wizard 7/3");
    EXPECT_EQ(Lines(items.end() - 4, items.end()),
              (Lines{"600 XP Scroll: Scrol 6", "     Protection from Air Elementals.",
                     "1000 XP Scroll: Scrol 10", "     Protection from lycanthrope 1."}));
    EXPECT_EQ(Values().end()[-2], "10");
    // The counters hold the next number to give. Two wizard scrolls leave 3 and one priest scroll
    // leaves 2, and the scroll of the game master's choice takes no number.
    EXPECT_EQ(m_engine.m_wizardScrollNo, 3);
    EXPECT_EQ(m_engine.m_priestScrollNo, 2);
}

TEST_F(EngineTest, ArmourBonusesAndSpecialArmour) {
    FillSlot(CTreasureEngine::kArmor, "Plate");
    // The first two suits use two draws each, row and bonus: 3 and 1 give "Plate 3 -1", worth
    // nothing, and 12 and 20 give +5. Row 20 leads to special armour and uses the other five. Its
    // name comes from the armour kinds in the texts, not from the Plate rows, and it is worth 1500
    // instead of the row's 2000.
    vyx::ScriptRandom(
        {Face(3), Face(1), Face(12), Face(20), Face(20), Face(3), Face(3), 8, Face(70)});
    EXPECT_EQ(m_engine.GenerateArmor(), 0);
    EXPECT_EQ(m_engine.GenerateArmor(), 3000);
    EXPECT_EQ(m_engine.GenerateArmor(), 1500);
    EXPECT_EQ(Items(), (Lines{"0 XP Armor: Plate 3 -1", "3000 XP Armor: Plate 12 +5",
                              "1500 XP Armor: armour 3 +2: Armor of Blending. (elf-sized)"}));
    EXPECT_EQ(Values(), (Lines{"3", "12", "20"}));
}

TEST_F(EngineTest, WeaponsAndTheIntelligenceMarkOnce) {
    // No sub-table is filled, so the weapon names do not depend on FillSlot. The number of arrows
    // is the sum of four dice: the draws 5, 5, 5 and 3 show 6 + 6 + 6 + 4 = 22.
    vyx::ScriptRandom(
        {Face(3), Face(20), Face(7), Face(18), Face(1), Face(2), Face(50),          // dragon slayer
         Face(3), Face(9),  Face(1), Face(3),  Face(1), Face(1),                    // marked sword
         Face(1), Face(1),  5,       5,        5,       3,       Face(3),  Face(5), // arrows
         Face(1), Face(15), Face(2), Face(15), Face(6)});                           // javelin
    EXPECT_EQ(m_engine.GenerateWeapon(), 900);
    EXPECT_EQ(m_engine.GenerateWeapon(), 400);
    EXPECT_EQ(m_engine.GenerateWeapon(), 500);
    m_engine.m_forcedRow = 1; // weapons never take a forced row
    EXPECT_EQ(m_engine.GenerateWeapon(), 1000);
    EXPECT_EQ(Items(), (Lines{"900 XP Weapon: Long Sword +2, Dragon Slayer (blue)",
                              "400 XP Weapon: Long Sword +1 (Intelligent Weapon)",
                              "500 XP Weapon: (22)Arrows +1 (Intelligent Weapon)",
                              "1000 XP Weapon: (2)Javelin +2"}));
}

TEST_F(EngineTest, MiscellaneousItems) {
    FillSlot(CTreasureEngine::kJewelB, "JewlB");
    FillSlot(CTreasureEngine::kCandle, "Cand");
    FillSlot(CTreasureEngine::kCloak, "Cloak");
    FillSlot(CTreasureEngine::kBag, "Bag");
    FillSlot(CTreasureEngine::kGirdle, "Gird");
    // The robe lists four patches although five draws follow its four zeros, so one of the five
    // adds no line. The two stones take a colour draw each, and both show the same colour because
    // both draws are Face(5).
    vyx::ScriptRandom({Face(4),  Face(1),  Face(100), Face(3),  Face(10), // pearl
                       Face(10), Face(2),  Face(5),   Face(5),            // two stones
                       Face(17), 0,        0,         0,        0,
                       Face(45), Face(97), Face(1),   Face(96), Face(8), // robe
                       Face(11), Face(90),                               // bag of coins
                       Face(3)});                                        // girdle
    EXPECT_EQ(m_engine.GenerateMiscItem(CTreasureEngine::kJewelry), 1200);
    // Worth 600 for the find of two, not the 1000 that FillSlot gave row 10.
    EXPECT_EQ(m_engine.GenerateMiscItem(CTreasureEngine::kCandles), 600);
    EXPECT_EQ(m_engine.GenerateMiscItem(CTreasureEngine::kCloaks), 1700);
    EXPECT_EQ(m_engine.GenerateMiscItem(CTreasureEngine::kBags), 0);
    EXPECT_EQ(m_engine.GenerateMiscItem(CTreasureEngine::kGirdles), 300);
    EXPECT_EQ(
        Items(),
        (Lines{"1200 XP Jewels, Jewelry, Phylacteries: Pearl of Power.  Level of Spells Recalled "
               "by Pearl:  "
               "third  third . (Pearl of opposite effect!)",
               "600 XP Candles, Dusts, Ointments, Incense, and Stones: Cand 10 (2) Stones found.",
               "     Color of Stone: dull gray.", "     Color of Stone: dull gray.",
               "1700 XP Cloaks and Robes : Cloak 17", "     Cloth patch contains: patch 5",
               "     Cloth patch contains: patch 1", "     Cloth patch contains: patch 12",
               "     Cloth patch contains: patch 1",
               "0 XP Bags, Bottles, Pouches, Containers : Bag 11. CP: 26, EP: 26, PP: 26",
               "300 XP Girdles, Hats, Helms: Gird 3"}));
    // One value for each of the eleven lines. Pearl, stones, cloak and bag keep their rows 1, 10,
    // 17 and 11; colours and patches have "0", and so does the girdle, although it came from row
    // 3.
    EXPECT_EQ(Values(), (Lines{"1", "10", "0", "0", "17", "0", "0", "0", "0", "11", "0"}));
}
