// The engine under the update wizard's rules: the record's values and magic
// items, magic containers, protection items, worn abilities and saves.

#include "inventory/magic_containers.h"
#include "inventory/worn_armor_class.h"
#include "inventory_fixture.h"
#include "platform/testing/test_folders.h"
#include "tools/datagen/catalogue_source.h"

#include <set>

namespace {

using Lines = std::vector<std::string>;

// Starts the tests from a plain character: no ability above 12, a base THAC0 of 20 in melee and
// with missiles, and the warrior group. Expected sums further down, such as 20 - 2 + 2, build on
// these values, so a change here shifts them.
class UpdateInventory : public InventoryFixture {
protected:
    UpdateInventory() : InventoryFixture(kUpdateRules) {
        record.SetStrength(12);
        record.SetDexterity(10);
        record.SetConstitution(10);
        record.SetIntelligence(10);
        record.SetWisdom(10);
        record.SetCharisma(10);
        inv.m_baseMeleeThac0 = 20;
        inv.m_baseMissileThac0 = 20;
        inv.m_bWarriorGroup = 1;
    }
    // Finds the inventory's own item, which a fill may have corrected. RecordItem below looks in a
    // list of the record instead, and the two can differ: after a fill the spell book is
    // "standard" here while the record still holds its 7.
    CID* Copy(const char* name) const { return inv.FindItem(name); }
    // Returns the first item of that exact name, or nullptr. The list must hold CID objects, as
    // the cast is unchecked.
    static CID* RecordItem(const CObArray& list, const char* name) {
        for (int i = 0; i < list.GetSize(); ++i)
            if (static_cast<CID*>(list[i])->GetName() == name)
                return static_cast<CID*>(list[i]);
        return nullptr;
    }
};

// After a level-up the readied weapon is readied again from the new base:
// a half-elven fighter/thief's battle axe outside his proficiencies pays
// the warrior's 2, and the record keeps the THAC0 within 1 to 20.
TEST_F(UpdateInventory, AFighterThiefsAxeIsReadiedFromTheNewBaseWithinTheRecordsRange) {
    inv.m_bRogueGroup = 1;
    inv.SetRace("Half-Elf");
    Weapon("Battle axe", "M", 7, 1);
    // The order matters: the round with 19 comes last, so its values are the ones stored after the
    // loop.
    for (const int base : {16, 19}) {
        SCOPED_TRACE(base);
        inv.m_baseMeleeThac0 = inv.m_baseMissileThac0 = base;
        // The base is set before the fill and the readying, because the readied THAC0 is worked
        // out from it.
        Fill();
        ASSERT_TRUE(inv.ReadyWeapon("Battle axe"));
        EXPECT_EQ(inv.m_primaryMeleeThac0, base + 2);
        EXPECT_EQ(inv.m_primaryMissileThac0, base);
    }
    // The readied values are now 19 + 2 = 21 in melee and 19 with missiles. The record takes the
    // first as 20, its upper limit, and the second unchanged.
    inv.StoreToRecord(record);
    EXPECT_EQ(record.GetReadiedMeleeThac0(), 20);
    EXPECT_EQ(record.GetReadiedMissileThac0(), 19);
}

TEST_F(UpdateInventory, CoinsAndItemsArePlacedByTheirPictures) {
    record.SetPlatinumPieces(2);
    record.SetGoldPieces(25);
    record.SetSilverPieces(3);
    Equip("Rope", "misc", 8);
    Equip("Torch", "household", 1);
    Equip("Inn stay (per day)", "services", 0);
    Equip("Stabling (per day)", "services", 0, 2);
    // A quantity of 3 gives three separate Dagger nodes, whereas the arrows' package of 12 on the
    // next line gives one node with the number in its text.
    Weapon("Dagger", "S", 1, 2).m_nQuantity = 3;
    Weapon("Flight arrows", "S", 1, 0).m_nPackage = 12;
    Magic("Bag of Holding", "misc", 15).m_fCapacity = 250;
    Magic("Plate mail +1", "armor", 50);
    // The 4 set here must come back as 0 after the fill, which shows that the book's kind is
    // cleared in the inventory's copy.
    Magic("Manual of Quickness", "book", 5).m_nArmorClass = 4;
    // The two rubies share the kind "gem". The ordinary one keeps the gem picture, and the one
    // made as a magic item gets the magic picture.
    Equip("Ruby", "gem", 0);
    Magic("Ruby of Seeing", "gem", 0);
    Book("Traveling spell book", 5).m_nArmorClass = 7;
    Fill();

    // The coins stand first, from platinum down to silver, with the books after them. The expected
    // lists are compared in order, so a change of sorting shows up here too.
    EXPECT_EQ(Children("Items Stored"),
              (Lines{"2 Platinum Piece(s)", "25 Gold Piece(s)", "3 Silver Piece(s)",
                     "Manual of Quickness", "Traveling spell book"}));
    EXPECT_EQ(Children("Items Carried"),
              (Lines{"1 Torch", "12 Flight arrows", "Bag of Holding", "Dagger", "Dagger", "Dagger",
                     "Plate mail +1", "Rope", "Ruby", "Ruby of Seeing"}));
    EXPECT_EQ(Children("Services"), (Lines{"2 Stabling (per day)", "Inn stay (per day)"}));
    struct Case {
        const char* path;
        int image;
    } images[] = {
        {"Items Carried/Bag of Holding", CInventory::kImageMagic},
        {"Items Carried/Plate mail +1", CInventory::kImageArmor},
        {"Items Carried/Ruby", CInventory::kImageGem},
        {"Items Carried/Ruby of Seeing", CInventory::kImageMagic},
        {"Items Stored/Manual of Quickness", CInventory::kImageSpellBook},
        {"Items Stored/25 Gold Piece(s)", CInventory::kImageMoney},
    };
    for (const Case& c : images)
        EXPECT_EQ(Tree().GetImage(Must(c.path)), c.image) << c.path;
    // Books are stored, weigh nothing and lose their kind.
    EXPECT_EQ(Copy("Manual of Quickness")->m_nArmorClass, 0);
    // The book went in with the number 7 and comes out with the word "standard" and a level of 0.
    EXPECT_EQ(Copy("Traveling spell book")->GetStringB(), "standard");
    EXPECT_EQ(Copy("Traveling spell book")->m_nLevel, 0);
    // The 5 is part of the weight in this fixture even when no item is carried. Rope 8, torch 1,
    // three daggers 3, arrows 1, bag 15 and plate mail 50 bring it to 83. The stored coins and
    // books add nothing.
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, 5 + 8 + 1 + 3 + 1 + 15 + 50);
}

// The record's purse decides the amounts and the lines decide the places. With 25 gold, a line of
// 10 grows to 25, while a line of 40 shrinks to 25 and leaves a surplus line with the amount 0.
// Copper that the record does not own gets no node and ends as a surplus line as well.
TEST_F(UpdateInventory, CoinsHeldByTheLinesAreNotPlacedAgain) {
    record.SetGoldPieces(25);
    struct Case {
        Lines lines;
        Lines stored;
        Lines surplus;
    } cases[] = {
        {{}, {"25 Gold Piece(s)"}, {}},
        {{"Items Stored", " 10 Gold Piece(s)"}, {"25 Gold Piece(s)"}, {}},
        {{"Items Stored", " 40 Gold Piece(s)"}, {"25 Gold Piece(s)"}, {"0 Gold Piece(s)"}},
        {{"Items Stored", " 5 Copper Piece(s)"}, {"25 Gold Piece(s)"}, {"0 Copper Piece(s)"}},
    };
    for (const Case& c : cases) {
        // Nothing is stored back in this loop, so each case meets the same 25 gold with new lines.
        SetRecordLines(c.lines);
        Fill();
        EXPECT_EQ(Children("Items Stored"), c.stored) << Dump();
        // Copied into a vector of strings so that the whole list is compared, and printed, at
        // once.
        Lines surplus;
        for (int i = 0; i < inv.m_surplusLines.GetSize(); ++i)
            surplus.push_back(inv.m_surplusLines[i].str());
        EXPECT_EQ(surplus, c.surplus) << Dump();
    }
}

TEST_F(UpdateInventory, MagicItemsAreMendedCopiedAndWrittenBack) {
    // The capacity is wrong on purpose: the fill has to replace 100 by the girdle's fixed 640.
    Magic("Girdle of Many Pouches", "clothing", 1).m_fCapacity = 100;
    Magic("Boots of Striding and Springing", "clothing", 1);
    Magic("Haversack of the Wayfarer", "misc", 5);
    // The robe flag is tested in both directions. This cloak starts with it and must lose it,
    // while the next one, with a robe in its name, starts without and must gain it.
    Magic("Cloak of Elvenkind", "clothing", 1).m_nWornAsRobe = 1;
    Magic("Cloak of the Bat, Robe of Eyes", "clothing", 1);
    Book("Spell book", 5).m_nArmorClass = 7;
    Weapon("Flail +2, Horseman's", "M", 15, 1);
    Armor("Dwarven Plate Mail", 3, 50);
    Fill();
    // Neither damage bonus was given to the flail above, so both values of 3 come from the fill,
    // as does the proficiency code.
    EXPECT_EQ(Copy("Flail +2, Horseman's")->m_nSmallDamageBonus, 3);
    EXPECT_EQ(Copy("Flail +2, Horseman's")->m_nLargeDamageBonus, 3);
    EXPECT_EQ(Copy("Flail +2, Horseman's")->m_nWeaponProfCode, 28);
    EXPECT_EQ(Copy("Dwarven Plate Mail")->m_nArmorClass, 2);
    EXPECT_FLOAT_EQ(Copy("Girdle of Many Pouches")->m_fCapacity, 640);
    EXPECT_EQ(Copy("Boots of Striding and Springing")->m_nACAdjustment, 1);
    EXPECT_EQ(Copy("Haversack of the Wayfarer")->m_nWearable, 1);
    EXPECT_EQ(Copy("Cloak of Elvenkind")->m_nWornAsRobe, 0);
    EXPECT_EQ(Copy("Cloak of the Bat, Robe of Eyes")->m_nWornAsRobe, 1);
    EXPECT_EQ(Copy("Spell book")->GetStringA(), "spellbook");
    EXPECT_EQ(Copy("Spell book")->GetStringB(), "standard");

    // Wearing the boots before the store gives them the level 1 in the record. In these tests a
    // stored item ends with level 0, and one carried in the bag with 3.
    ASSERT_TRUE(Move("Items Carried/Boots of Striding and Springing", "Items Worn"));
    inv.StoreToRecord(record);
    // The five are the girdle, the boots, the haversack and the two cloaks. The flail, the plate
    // mail and the spell book are not counted among the magic items.
    ASSERT_EQ(record.GetMagicItems()->GetSize(), 5);
    EXPECT_EQ(RecordItem(*record.GetMagicItems(), "Boots of Striding and Springing")->m_nLevel, 1);
    // The haversack was made without the wearable flag, so this shows that a correction by the
    // fill reaches the record too.
    EXPECT_EQ(RecordItem(*record.GetMagicItems(), "Haversack of the Wayfarer")->m_nWearable, 1);
    // The spell books are not written back.
    EXPECT_EQ(RecordItem(*record.GetSpellBookItems(), "Spell book")->m_nArmorClass, 7);
}

// Follows one sum, the carried weight, through moves into and out of a magic bag and an ordinary
// backpack. Each expectation depends on the moves before it, so the steps cannot be reordered.
TEST_F(UpdateInventory, MagicContainersCarryTheirContentsWeightless) {
    CID& bag = Magic("Bag of Holding", "misc", 15);
    bag.m_fCapacity = 250;
    bag.m_nContainer = 1;
    Equip("Backpack", "misc", 2).m_fCapacity = 50;
    Weapon("Dagger", "S", 1, 2);
    // Level 0 puts the rope under Items Stored, from where it is moved later. Its 8 therefore is
    // missing from the first sum.
    Equip("Rope", "misc", 8).m_nLevel = 0;
    Fill();
    // The weight without the dagger: the constant 5, the bag's 15 and the backpack's 2, together
    // 22.
    const float empty = 5 + 15 + 2;
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, empty + 1);

    ASSERT_TRUE(Move("Items Carried/Dagger", "Items Carried/Bag of Holding"));
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, empty);
    // The rope comes from a place that does not count into one that weighs nothing, so the sum
    // stays at 22.
    ASSERT_TRUE(Move("Items Stored/Rope", "Items Carried/Bag of Holding"));
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, empty);
    inv.StoreToRecord(record);
    const Lines lines = RecordLines();
    // Compares the third to the sixth line. One leading space is an item of the section and two
    // are an item inside the one above, so the dagger is in the bag and the backpack is empty.
    EXPECT_EQ(Lines(lines.begin() + 2, lines.begin() + 6),
              (Lines{"Items Carried", " Backpack", " Bag of Holding", "  Dagger"}));
    EXPECT_EQ(RecordItem(*record.GetWeapons(), "Dagger")->m_nLevel, 3);
    // The sum is now built from the stored lines instead of being adjusted by a move, and both
    // ways must agree on 22.
    Fill();
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, empty);

    // Out of the bag the dagger weighs again, into another container too.
    ASSERT_TRUE(Move("Items Carried/Bag of Holding/Dagger", "Items Carried/Backpack"));
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, empty + 1);
    // The bag moves with its contents and only its own weight.
    ASSERT_TRUE(Move("Items Carried/Bag of Holding", "Items Stored"));
    // 23 less the bag's own 15 leaves 8. The rope inside was never in the sum, so taking off its 8
    // as well would wrongly give 0.
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, empty + 1 - 15);
    ASSERT_TRUE(Move("Items Stored/Bag of Holding", "Items Carried"));
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, empty + 1);
    EXPECT_EQ(Children("Items Carried/Bag of Holding"), (Lines{"Rope"}));
    // Taking the rope out of the bag must not subtract its weight: it counted as nothing there and
    // counts as nothing in the store.
    ASSERT_TRUE(Move("Items Carried/Bag of Holding/Rope", "Items Stored"));
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, empty + 1);
}

TEST_F(UpdateInventory, EveryDropMarksTheItemAndMovedNodesGoLast) {
    Weapon("Long sword", "M", 4, 1);
    CID& arrows = Weapon("Flight arrows", "S", 1, 0);
    // The package makes the arrows one node of 12 that can be split, which the three moves below
    // rely on.
    arrows.m_nPackage = 12;
    arrows.m_nFitsQuiver = 1;
    Equip("Quiver", "misc", 1);
    Equip("Torch", "household", 1);
    Equip("Sack, small", "misc", 0.5).m_fCapacity = 10;
    Fill();
    // Readying sets the placed mark to 1. The move to the store that follows must clear it again
    // and set the level to 0.
    ASSERT_TRUE(Move("Items Carried/Long sword", "Items Readied"));
    EXPECT_EQ(Copy("Long sword")->m_nPlaced, 1);
    ASSERT_TRUE(Move("Items Readied/Long sword", "Items Stored"));
    EXPECT_EQ(Copy("Long sword")->m_nPlaced, 0);
    EXPECT_EQ(Copy("Long sword")->m_nLevel, 0);

    // The same answer of 5 serves the three arrow moves. The first leaves 7 of 12 behind, the
    // second leaves 2 of 7, and the third takes the whole 5 out of the quiver.
    inv.m_askHowMany = [](const CString&, int) { return 5; }; // of 12, of 7, of 5
    ASSERT_TRUE(Move("Items Carried/12 Flight arrows", "Items Carried/Quiver"));
    EXPECT_EQ(Children("Items Carried/Quiver"), (Lines{"5 Flight arrows"}));
    EXPECT_EQ(Children("Items Carried").back(), "7 Flight arrows");
    // The torch enters the sack before the arrows, so that the order of the children shows the
    // later arrival at the end.
    ASSERT_TRUE(Move("Items Carried/1 Torch", "Items Carried/Sack, small"));
    ASSERT_TRUE(Move("Items Carried/7 Flight arrows", "Items Carried/Sack, small"));
    EXPECT_EQ(Children("Items Carried/Sack, small"), (Lines{"1 Torch", "5 Flight arrows"}));
    ASSERT_TRUE(Move("Items Carried/Quiver/5 Flight arrows", "Items Carried/Sack, small"));
    // Arrows that join arrows in the same container share one node: 5 + 5 reads 10, not two lines
    // of 5.
    EXPECT_EQ(Children("Items Carried/Sack, small"), (Lines{"1 Torch", "10 Flight arrows"}));
}

// The record holds the saves with the worn bonuses already taken off, and m_wornAdjustments
// remembers how much that was. This makes it possible to store twice without a second deduction
// and to give the values back later.
TEST_F(UpdateInventory, WornItemsLowerTheSavesOnceAndGiveThemBack) {
    record.SetSaveParalyzation(14);
    record.SetSaveRodStaffWand(16);
    record.SetSavePetrification(15);
    record.SetSaveBreathWeapon(17);
    record.SetSaveSpell(17);
    CID& ring = Magic("Ring of Protection +1", "jewelry", 0);
    ring.m_nACAdjustment = 1;
    ring.m_nSaveParalyzation = ring.m_nSaveRodStaffWand = ring.m_nSavePetrification = 1;
    ring.m_nSaveBreathWeapon = 1;
    ring.m_nSaveSpell = 1;
    // The spell save takes number 33, the breath save number 34.
    CID& amulet = Magic("Amulet of Warding", "jewelry", 0);
    amulet.m_nWearable = 1;
    amulet.m_nSaveSpell = 3;
    // Reads the record anew at each call, in the order of the save bonuses: paralyzation first and
    // spell last.
    auto saves = [this] {
        return std::vector<int>{record.GetSaveParalyzation(), record.GetSaveRodStaffWand(),
                                record.GetSavePetrification(), record.GetSaveBreathWeapon(),
                                record.GetSaveSpell()};
    };
    Fill();
    ASSERT_TRUE(Move("Items Carried/Ring of Protection +1", "Items Worn"));
    inv.StoreToRecord(record);
    EXPECT_EQ(saves(), (std::vector<int>{13, 15, 14, 16, 16}));
    EXPECT_EQ(record.m_wornAdjustments[7], 1);
    // A second store without a change in between. If the remembered bonus were not given back
    // first, 13 would drop to 12.
    inv.StoreToRecord(record);
    EXPECT_EQ(saves(), (std::vector<int>{13, 15, 14, 16, 16}));
    // The fill starts from a record whose saves are already lowered, so taking the ring off must
    // lead back to 14, 16, 15 and 17.
    Fill();
    ASSERT_TRUE(Move("Items Worn/Ring of Protection +1", "Items Carried"));
    ASSERT_TRUE(Move("Items Carried/Amulet of Warding", "Items Worn"));
    inv.StoreToRecord(record);
    // The spell save returns from 16 to 17 with the ring gone and then loses the amulet's 3, which
    // gives 14.
    EXPECT_EQ(saves(), (std::vector<int>{14, 16, 15, 17, 14}));

    // The limits: 0 stays 0, 105 becomes 99.
    record.SetSaveSpell(0);
    record.SetSaveParalyzation(105);
    // The saves just set are new base values. Without clearing the remembered adjustments, the
    // amulet's 3 would be given back to a spell save that never lost it.
    std::fill(std::begin(record.m_wornAdjustments), std::end(record.m_wornAdjustments), 0);
    inv.m_saveBonuses[4] = 2;
    inv.StoreToRecord(record);
    EXPECT_EQ(record.GetSaveSpell(), 0);
    EXPECT_EQ(record.GetSaveParalyzation(), 99);
}

// The base THAC0 is limited to 1 to 25, wider than the 1 to 20 of the readied values. A
// dexterity-modified class may be negative and is kept as it is, whereas an armour class of 11
// becomes 10.
TEST_F(UpdateInventory, StoringKeepsTheBaseMeleeThac0UpTo25) {
    Fill();
    struct Case {
        int base, kept;
    } cases[] = {{0, 1}, {24, 24}, {30, 25}};
    for (const Case& c : cases) {
        // The store changes the inventory's own base value, as the first expectation shows, so it
        // has to be set again in each round.
        inv.m_baseMeleeThac0 = c.base;
        inv.m_armorClass = 11;
        inv.m_dexArmorClass = -3;
        inv.StoreToRecord(record);
        EXPECT_EQ(inv.m_baseMeleeThac0, c.kept);
        EXPECT_EQ(record.GetArmorClass(), 10);
        EXPECT_EQ(record.GetDexterityModifiedAC(), -3);
    }
}

// Provides one item for each way an armour class can change: plain and magical armour, a shield,
// rings, a cloak, bracers that set a class, and a readied staff. Tests pick from them by name, so
// the names here must match the lines there.
class UpdateArmorClass : public UpdateInventory {
protected:
    void SetUp() override {
        Armor("Chain mail", 5, 40);
        Armor("Leather armor", 8, 15);
        Armor("Shield, Small", 9, 5, "shield");
        CID& elven = Armor("Elven Chain Mail", 5, 15);
        elven.m_nMagical = 1;
        elven.m_nACAdjustment = 2;
        Protection("Ring of Protection +1", "jewelry", 1);
        Protection("Ring of Protection +3", "jewelry", 3);
        // A bonus of -99 would ruin the class if it were added. The tables below expect it to be
        // ignored beside a better ring.
        Protection("Ring of Protection, dull", "jewelry", -99);
        CID& cloak = Protection("Cloak of Protection +1", "clothing", 1);
        cloak.m_nWearable = 1;
        cloak.m_nSaveParalyzation = cloak.m_nSaveSpell = 1;
        CID& bracers = Magic("Bracers of Defense AC 4", "bracer", 1);
        bracers.m_nArmorClass = 4;
        bracers.m_nWearable = 1;
        CID& staff = Magic("Staff of Power", "misc", 4);
        staff.m_nHands = 2;
        staff.m_nWeaponUse = 1;
    }
    CID& Protection(const char* name, const char* kind, int bonus) {
        CID& item = Magic(name, kind, 0);
        item.m_nACAdjustment = bonus;
        return item;
    }
    // The armour class with these items worn (and readied).
    int ArmorClassWearing(const Lines& worn, const Lines& readied = {}) {
        // Writes section headings without a leading space and items with one, which is the form
        // the record's lines have. The fill then puts the items in place and works out the class.
        Lines lines{"Items Readied"};
        for (const auto& name : readied)
            lines.push_back(" " + name);
        lines.push_back("Items Worn");
        for (const auto& name : worn)
            lines.push_back(" " + name);
        SetRecordLines(lines);
        Fill();
        return inv.m_armorClass;
    }
};

// Rings do not add up: +1 and +3 together give 10 - 3 = 7, not 6. Beside the magical elven chain
// mail they do not count, so its 5 - 2 = 3 stays.
TEST_F(UpdateArmorClass, ProtectionItemsCountOnlyWhereTheyWork) {
    // The cloak helps leather armour, 8 - 1 = 7. With a shield the result is also 7, but now from
    // the shield, with the cloak cancelled. Over chain mail the cloak gives nothing. Bracers give
    // their 4 when worn alone and yield to the leather's 8.
    struct Case {
        Lines worn;
        int armorClass;
    } cases[] = {
        {{}, 10},
        {{"Chain mail"}, 5},
        {{"Chain mail", "Shield, Small"}, 4},
        {{"Elven Chain Mail"}, 3},
        {{"Elven Chain Mail", "Ring of Protection +1"}, 3},
        {{"Ring of Protection +1"}, 9},
        {{"Ring of Protection +1", "Ring of Protection +3"}, 7},
        {{"Elven Chain Mail", "Ring of Protection +1", "Ring of Protection +3"}, 3},
        {{"Ring of Protection +3", "Ring of Protection, dull"}, 7},
        {{"Ring of Protection +1", "Ring of Protection +3", "Ring of Protection, dull"}, 7},
        {{"Leather armor", "Cloak of Protection +1"}, 7},
        {{"Leather armor", "Cloak of Protection +1", "Shield, Small"}, 7},
        {{"Chain mail", "Cloak of Protection +1"}, 5},
        {{"Bracers of Defense AC 4"}, 4},
        {{"Bracers of Defense AC 4", "Leather armor"}, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArmorClassWearing(c.worn), c.armorClass) << ::testing::PrintToString(c.worn);
        // An item that adds nothing to the class is still listed as worn.
        EXPECT_EQ(inv.m_wornItemLines.GetSize(), static_cast<int>(c.worn.size()));
    }
    // The staff protects from the hand: 10 - 2 = 8, although no bonus is set on it in SetUp.
    EXPECT_EQ(ArmorClassWearing({}, {"Staff of Power"}), 8);
    EXPECT_EQ(inv.m_strPrimaryWeapon, "Staff of Power");
}

// A record that never passed the page (a generated NPC) gets the class the
// page's fill gives it from the worn and readied sections alone.
TEST_F(UpdateArmorClass, TheWornClassIsThePagesForEveryOutfit) {
    CID& cursed = Armor("Plate mail -2", 3, 50);
    cursed.m_nMagical = 1;
    cursed.m_nACAdjustment = -2;
    // The spaces belong to the item's name, and one outfit writes its line with other spaces, so
    // both calculations must match such names alike.
    Armor(" Banded mail ", 4, 35);
    Magic("Gauntlets of Dexterity", "clothing", 1).m_nWornAsGloves = 1;
    Equip("Quiver", "misc", 1).m_nContainer = 1;
    Protection("Ring of Protection +3", "jewelry", 3); // a second ring of that name
    record.SetDexterity(16);
    // Two leading spaces put an item inside the one on the line above. Some outfits are ones a
    // page would hardly produce, such as two armours at once, yet a record may contain them.
    const Lines cases[] = {
        {},
        {" Shield, Small"},
        {" Elven Chain Mail", " Ring of Protection +1"},
        {" Leather armor", " Elven Chain Mail", " Ring of Protection +3"},
        {" Chain mail", " Leather armor", " Shield, Small"},
        {" Plate mail -2", " Cloak of Protection +1"},
        {"   Banded mail   ", " 1 Shield, Small"},
        {" Gauntlets of Dexterity", " Leather armor"},
        // Worn in a worn container, or loose from one not owned, a ring
        // does not count.
        {" Quiver", "  Ring of Protection +3"},
        {" Belt pouch", "  Ring of Protection +3", " Bracers of Defense AC 4"},
        // Both rings of one name worn, or one of them in a worn container.
        {" Ring of Protection +3", " Ring of Protection +3"},
        {" Quiver", "  Ring of Protection +3", " Ring of Protection +3"},
    };
    for (const Lines& worn : cases) {
        // Runs each outfit with empty hands and again with the staff, whose protection comes from
        // the readied section.
        for (const Lines& readied : {Lines{}, Lines{" Staff of Power"}}) {
            // The dull ring is only carried. It stands in the lines to show that neither
            // calculation looks at that section.
            Lines lines{"Items Carried", " Ring of Protection, dull", "Items Readied"};
            lines.insert(lines.end(), readied.begin(), readied.end());
            lines.push_back("Items Worn");
            lines.insert(lines.end(), worn.begin(), worn.end());
            SetRecordLines(lines);
            // Must come before the fill, because a fill writes worn ability changes into the
            // record. With the gauntlets worn, a later call would start from a dexterity already
            // raised.
            const int generated = WornArmorClass(record);
            Fill();
            EXPECT_EQ(generated, inv.RecordArmorClass()) << ::testing::PrintToString(lines) << "\n"
                                                         << Dump();
        }
    }
}

// Index 0 is the save against paralyzation and index 4 the one against spells, the two the cloak
// improves. When the shield cancels its armour bonus, both must fall back to 0.
TEST_F(UpdateArmorClass, ACancelledCloakTakesItsSavesAlong) {
    ArmorClassWearing({"Leather armor", "Cloak of Protection +1"});
    EXPECT_EQ(inv.m_saveBonuses[0], 1);
    EXPECT_EQ(inv.m_saveBonuses[4], 1);
    ArmorClassWearing({"Leather armor", "Cloak of Protection +1", "Shield, Small"});
    EXPECT_EQ(inv.m_saveBonuses[0], 0);
    EXPECT_EQ(inv.m_saveBonuses[4], 0);
}

class WornAbilities : public UpdateInventory {
protected:
    void SetUp() override {
        // The gauntlets carry no dexterity value of their own, since what they give depends on the
        // wearer. The other items name the value they set.
        Magic("Gauntlets of Dexterity", "clothing", 1).m_nWornAsGloves = 1;
        CID& ogre = Magic("Gauntlets of Ogre Power", "clothing", 1);
        ogre.m_nWearable = 1;
        ogre.m_nStrength = 18;
        ogre.m_nExceptionalStrength = 100;
        CID& girdle = Magic("Girdle of Fair Might", "clothing", 1);
        girdle.m_nWearable = 1;
        girdle.m_nStrength = 18;
        girdle.m_nExceptionalStrength = 50;
        CID& headband = Magic("Headband of Intellect", "clothing", 0);
        headband.m_nWearable = 1;
        headband.m_nIntelligence = 19;
    }
    // Replaces the record's lines, so the named item is the one thing worn, whatever an earlier
    // call put on.
    void Wear(const char* name) {
        SetRecordLines({"Items Worn", std::string(" ") + name});
        Fill();
    }
};

// The raise shrinks as the base grows: 5 becomes 9, 12 becomes 14 and 15 becomes 16. The record
// keeps the difference, here 4, 2 or 1, so that the base can be found again.
TEST_F(WornAbilities, GauntletsOfDexterityRaiseByTheBase) {
    struct Case {
        int base, worn, entry;
    } cases[] = {{5, 9, 4}, {12, 14, 2}, {15, 16, 1}};
    for (const Case& c : cases) {
        // Clears the difference left by the previous case, which would otherwise be taken for a
        // part of the new base.
        std::fill(std::begin(record.m_wornAdjustments), std::end(record.m_wornAdjustments), 0);
        record.SetDexterity(c.base);
        Wear("Gauntlets of Dexterity");
        EXPECT_EQ(record.GetDexterity(), c.worn);
        EXPECT_EQ(inv.m_dexterity, c.worn);
        EXPECT_EQ(record.m_wornAdjustments[1], c.entry);
    }
}

TEST_F(WornAbilities, StrengthFromAnItemMovesTheMeleeValuesAndComesOff) {
    record.SetStrength(16);
    // The damage bonus that belongs to strength 16. It must agree with the strength set above,
    // because the change to 18/00 is counted from it.
    inv.m_strengthDamageBonus = 1;
    Wear("Gauntlets of Ogre Power");
    EXPECT_EQ(record.GetStrength(), 18);
    EXPECT_EQ(record.GetExceptionalStrength(), 100);
    EXPECT_EQ(record.m_wornAdjustments[0], 2);
    EXPECT_EQ(record.m_wornAdjustments[6], 100);
    // From strength 16 to 18/00 the base THAC0 improves by 3, from 20 to 17, and the damage bonus
    // rises from 1 to 6.
    EXPECT_EQ(inv.m_baseMeleeThac0, 17);
    EXPECT_EQ(inv.m_strengthDamageBonus, 6);
    EXPECT_EQ(inv.m_display.primaryMeleeDamage, 6);

    // Shown again, the record holds 18/00: nothing is counted twice.
    inv.StoreToRecord(record);
    Fill();
    EXPECT_EQ(record.GetStrength(), 18);
    EXPECT_EQ(inv.m_baseMeleeThac0, 17);

    // The move alone must undo the change, without a store or a fill: 18 - 2 = 16, and the THAC0
    // returns to 20.
    ASSERT_TRUE(Move("Items Worn/Gauntlets of Ogre Power", "Items Carried"));
    EXPECT_EQ(record.GetStrength(), 16);
    EXPECT_EQ(record.GetExceptionalStrength(), 0);
    EXPECT_EQ(record.m_wornAdjustments[0], 0);
    EXPECT_EQ(inv.m_baseMeleeThac0, 20);
    EXPECT_EQ(inv.m_strengthDamageBonus, 1);
}

TEST_F(WornAbilities, OnlyAHigherValueCounts) {
    record.SetStrength(18);
    record.SetExceptionalStrength(90);
    // The girdle offers 18/50 to a wearer with 18/90, so nothing changes and no difference is
    // remembered.
    Wear("Girdle of Fair Might");
    EXPECT_EQ(record.GetExceptionalStrength(), 90);
    EXPECT_EQ(record.m_wornAdjustments[6], 0);
    EXPECT_EQ(inv.m_baseMeleeThac0, 20);

    record.SetIntelligence(17);
    Wear("Headband of Intellect");
    EXPECT_EQ(record.GetIntelligence(), 19);
    EXPECT_EQ(record.m_wornAdjustments[3], 2);
    record.SetIntelligence(20);
    // The 20 is a new base value, so the 2 remembered for the headband has to go first. The
    // headband is still worn in the next fill and its 19 must not lower the 20.
    std::fill(std::begin(record.m_wornAdjustments), std::end(record.m_wornAdjustments), 0);
    Fill();
    EXPECT_EQ(record.GetIntelligence(), 20);
    EXPECT_EQ(record.m_wornAdjustments[3], 0);
}

TEST_F(UpdateInventory, ReadyingTakesTheMagicBonusByUseAndTheHumanClassPenalty) {
    CID& sword = Weapon("Long sword +2", "M", 4, 1);
    sword.m_nToHitAdjustment = 2;
    CID& axe = Weapon("Hand axe +1", "M", 5, 2);
    axe.m_nToHitAdjustment = 1;
    Fill();
    // An empty list makes both weapons unfamiliar, so each readying below pays a penalty.
    inv.SetWeaponProficiencies(CStringArray());
    ASSERT_TRUE(inv.ReadyWeapon("Long sword +2"));
    // The sword's bonus of 2 and the warrior's penalty of 2 cancel out in melee. The missile value
    // stays untouched, as the sword is not thrown.
    EXPECT_EQ(inv.m_primaryMeleeThac0, 20 - 2 + 2);
    EXPECT_EQ(inv.m_primaryMissileThac0, 20);

    Fill();
    inv.m_strRace = "Human";
    // A human is judged by his class code here: the mage's penalty of 5 applies although the
    // warrior group is still set. The axe serves both uses, so both values become 24.
    inv.m_classCode = 7; // a mage
    ASSERT_TRUE(inv.ReadyWeapon("Hand axe +1"));
    EXPECT_EQ(inv.m_primaryMeleeThac0, 20 - 1 + 5);
    EXPECT_EQ(inv.m_primaryMissileThac0, 20 - 1 + 5);
    Fill();
    // While a change of class is pending, the penalty is the warrior's 2 again, which gives 21.
    inv.m_bDualClassPending = 1;
    ASSERT_TRUE(inv.ReadyWeapon("Hand axe +1"));
    EXPECT_EQ(inv.m_primaryMeleeThac0, 20 - 1 + 2);
}

TEST_F(UpdateInventory, TheRebuildWeighsWhatIsOnThePersonOnly) {
    Magic("Bag of Holding", "misc", 15).m_fCapacity = 250;
    CID& elven = Armor("Elven Chain Mail", 5, 15);
    elven.m_nMagical = 1;
    Armor("Plate mail", 3, 40);
    Equip("Backpack", "misc", 2).m_fCapacity = 50;
    // The lines of each case account for all 300 coins and all four items, so the fill has nothing
    // left to place by itself that could disturb the sums.
    record.SetGoldPieces(300);
    struct Case {
        Lines lines;
        float weight;
    } cases[] = {
        {{"Items Carried", " 150 Gold Piece(s)", "Items Stored", " Bag of Holding", " Backpack",
          " 150 Gold Piece(s)", " Elven Chain Mail", " Plate mail"},
         5 + 3},
        {{"Items Carried", " Bag of Holding", "  150 Gold Piece(s)", "Items Stored", " Backpack",
          " 150 Gold Piece(s)", " Elven Chain Mail", " Plate mail"},
         5 + 15},
        {{"Items Worn", " Elven Chain Mail", "Items Stored", " 300 Gold Piece(s)",
          " Bag of Holding", " Backpack", " Plate mail"},
         5},
        {{"Items Worn", " Plate mail", "Items Stored", " 300 Gold Piece(s)", " Bag of Holding",
          " Backpack", " Elven Chain Mail"},
         5 + 40},
    };
    // Coins weigh 1 for 50, so 150 carried add 3, and in the bag they add nothing. Worn elven
    // chain mail adds nothing either, while ordinary plate mail adds its full 40.
    for (const Case& c : cases) {
        SetRecordLines(c.lines);
        Fill();
        EXPECT_FLOAT_EQ(inv.m_carriedWeight, c.weight) << Dump();
    }
    // Refers to the last case, in which the plate mail is worn.
    EXPECT_FLOAT_EQ(inv.m_wornArmorWeight, 40);
}

TEST_F(UpdateInventory, AHugeQuantityShowsAThousandNodes) {
    Weapon("Dagger", "S", 1, 2).m_nQuantity = 100000;
    SetRecordLines({"Items Stored", " Dagger", " Dagger"});
    Fill();
    // The two lines claim two of the thousand nodes, and the other 998 go to Items Carried.
    EXPECT_EQ(Tree().GetChildren(Must("Items Stored")).size(), 2u);
    EXPECT_EQ(Tree().GetChildren(Must("Items Carried")).size(), 998u);
    // The limit concerns the tree alone. The quantity written back must not shrink to the number
    // of nodes.
    inv.StoreToRecord(record);
    EXPECT_EQ(static_cast<CID*>(record.GetWeapons()->GetAt(0))->m_nQuantity, 100000);
}

// The rules find these containers by name, so a renamed catalogue entry would silently stop
// matching. This test ties the names and the fixed capacities to the catalogue source.
TEST(MagicContainerNames, AreTheCataloguesNames) {
    std::map<std::string, const CID*> items;
    // Owns the records that the map points to, so it has to live as long as the look-ups below.
    std::vector<datagen::CatalogueSource> sources;
    for (const char* category : {"BunBags", "BunGird", "BunWeird", "Equip"}) {
        sources.push_back(datagen::ReadCatalogueFile(
            vyx::testing::SourceDataFolder() + "/catalogue", category, 0));
        for (const auto& item : sources.back().records) {
            CString name = item->GetName();
            name.Trim();
            // Where a name occurs twice, emplace keeps the first record.
            items.emplace(name.str(), item.get());
        }
    }
    using namespace inventory_names;
    for (const char* name : kMagicContainers)
        EXPECT_TRUE(items.count(name)) << name;
    struct Fixed {
        const char* name;
        float capacity;
    } fixed[] = {{kGirdle, kGirdleCapacity},
                 {kMagicQuiver, kMagicQuiverCapacity},
                 {kHealersBag, kHealersBagCapacity}};
    for (const Fixed& f : fixed) {
        // Stops before the look-up with at(), which would throw for a missing name.
        ASSERT_TRUE(items.count(f.name)) << f.name;
        EXPECT_FLOAT_EQ(items.at(f.name)->m_fCapacity, f.capacity) << f.name;
    }
}

} // namespace
