// Filling the tree, storing the arrangement and bringing it back.

#include "inventory_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Fills the tree from a character record, stores it back as indented lines and item data, and
// fills it again, checking labels, places and weights. The record is the state that links the
// steps: the fixture hands it the purchases at the first Fill, so a later sale or purchase is
// played by editing the record's own items after StoreToRecord. The helper here finds such an item
// by its exact name, the first match or null. Coins are fields of the inventory and are changed
// there directly.
CID* RecordItem(CObArray& list, const char* name) {
    for (int i = 0; i < list.GetSize(); ++i)
        if (static_cast<CID*>(list[i])->GetName() == name)
            return static_cast<CID*>(list[i]);
    return nullptr;
}

TEST_F(InventoryFixture, FirstShowingPlacesCoinsAndPurchasesUnderTheirHeaders) {
    inv.m_gold = 12;
    inv.m_copper = 7;
    // Three ropes become three lines of their own, while three torches, a piece item, share one
    // counted line.
    Equip("Rope", "Misc", 8, 3);
    Equip("Torch", "Household", 1, 3);
    // Level 0 sends an item to Items Stored. With level -1 the kind picks the category, as the
    // food, the inn stay and the horse below show.
    Equip("Tent", "Household", 20).m_nLevel = 0;
    Equip("Rations, trail (per day)", "Food", 1).m_nLevel = -1;
    Equip("Inn stay (per day)", "Services", 0, 2).m_nLevel = -1;
    Equip("Horse, Riding", "Animal", 0).m_nLevel = -1;
    Equip("10-foot pole", "Misc", 8);
    Armor("Chain mail", 5, 40);
    Weapon("Long sword", "M", 4, 1);
    Book("Spell book, standard", 15);
    Fill();

    // Labels are ordered as text, not by number: "10-foot pole" comes before "12 Gold Piece(s)",
    // and digits come before letters.
    EXPECT_EQ(Children("Items Carried"),
              (Lines{"10-foot pole", "12 Gold Piece(s)", "3 Torch", "7 Copper Piece(s)",
                     "Chain mail", "Long sword", "Rope", "Rope", "Rope", "Spell book, standard"}));
    EXPECT_EQ(Children("Items Stored"), (Lines{"Tent"}));
    EXPECT_EQ(Children("Daily Food and Lodging"), (Lines{"Rations, trail (per day)"}));
    EXPECT_EQ(Children("Services"), (Lines{"2 Inn stay (per day)"}));
    EXPECT_EQ(Children("Animals"), (Lines{"Horse, Riding"}));
    EXPECT_EQ(Tree().GetImage(Must("Items Carried/12 Gold Piece(s)")), CInventory::kImageMoney);
    EXPECT_EQ(Tree().GetImage(Must("Items Carried/Long sword")), CInventory::kImageWeapon);
    EXPECT_EQ(Tree().GetImage(Must("Items Carried/Spell book, standard")),
              CInventory::kImageSpellBook);
    // The spell book weighs its 15 pounds from the first showing on.
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, 5 + 19 * 0.02f + 3 * 8 + 3 * 1 + 8 + 40 + 4 + 15);
    // The total is 99.38: the 5 that the weight sums in these tests start from, 0.38 for 19 coins,
    // and 94 for the goods. The stored tent, the food, the services and the horse add nothing.
    // Showing the page again must reach the same total, not add to it.
    const float first = inv.m_carriedWeight;
    StoreAndFill();
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, first);
    // The mail and the sword are merely carried, neither worn nor readied, so the mail's class 5
    // has no effect and no weapon is named.
    EXPECT_EQ(inv.m_armorClass, 10);
    EXPECT_EQ(inv.m_strPrimaryWeapon, "None");
}

TEST_F(InventoryFixture, MagicArmourShowsTheMagicImageOnlyUntilRebuilt) {
    Armor("Chain mail +1", 5, 40).m_nMagical = 1;
    // The ring has the same magic flag but is no armour, which makes it the contrast to the mail.
    Equip("Ring of warmth", "misc", 0).m_nMagical = 1;
    Fill();
    EXPECT_EQ(Tree().GetImage(Must("Items Carried/Chain mail +1")), CInventory::kImageMagic);
    // From here the nodes are rebuilt from the stored lines. There the armour image wins over the
    // magic flag for the mail, while the ring keeps the magic one.
    StoreAndFill();
    EXPECT_EQ(Tree().GetImage(Must("Items Carried/Chain mail +1")), CInventory::kImageArmor);
    EXPECT_EQ(Tree().GetImage(Must("Items Carried/Ring of warmth")), CInventory::kImageMagic);
}

TEST_F(InventoryFixture, AnArrangementSurvivesStoringAndShowingAgain) {
    Equip("Backpack", "Misc", 2).m_fCapacity = 50;
    CID& arrows = Weapon("Flight arrows", "S", 1, 0);
    // One record with a package of 12 shows as "12 Flight arrows", and the whole bundle weighs 1
    // pound.
    arrows.m_nPackage = 12;
    Equip("Tunic", "Clothing", 4);
    Weapon("Long sword", "M", 4, 1);
    Fill();
    // The test sets no answer for how many to move, and the whole stack of 12 goes.
    ASSERT_TRUE(Move("Items Carried/12 Flight arrows", "Items Carried/Backpack"));
    ASSERT_TRUE(Move("Items Carried/Tunic", "Items Worn"));
    ASSERT_TRUE(Move("Items Carried/Long sword", "Items Readied"));
    // Shape and weight are taken before the store, as the measure for the tree that is rebuilt
    // from the record.
    const std::string shape = Dump();
    const float weight = inv.m_carriedWeight;
    // The last 4 is the readied sword, which still counts; the tunic left out of the sum happens
    // to weigh 4 as well.
    EXPECT_FLOAT_EQ(weight, 5 + 2 + 1 + 4); // the tunic weighs nothing while worn

    inv.StoreToRecord(record);
    const Lines lines = RecordLines();
    // Takes the third to the seventh stored line. A line has one blank for each level below its
    // header, so the arrows inside the backpack have two.
    EXPECT_EQ(Lines(lines.begin() + 2, lines.begin() + 7),
              (Lines{"Items Carried", " Backpack", "  12 Flight arrows", "Items Readied",
                     " Long sword"}));
    // The record's items carry where they are.
    EXPECT_EQ(RecordItem(*record.GetWeapons(), "Long sword")->m_nPlaced, 1);
    // A worn item is stored with level 1, the same level the fixture gives to a carried one, so
    // the level alone does not tell the two apart.
    EXPECT_EQ(RecordItem(*record.GetEquipment(), "Tunic")->m_nLevel, 1);

    Fill();
    EXPECT_EQ(Dump(), shape);
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, weight);
    // The fill names the primary weapon again from the sword that the stored lines put back under
    // Items Readied.
    EXPECT_EQ(inv.m_strPrimaryWeapon, "Long sword");
}

TEST_F(InventoryFixture, ASecondStoreWithoutShowingWritesTheSameRecord) {
    Armor("Chain mail", 5, 40);
    Equip("Rope", "Misc", 8);
    Fill();
    inv.StoreToRecord(record);
    const Lines lines = RecordLines();
    // No Fill lies between the two stores. The sizes below would be 2 if storing added to the
    // record's lists instead of replacing them.
    inv.StoreToRecord(record);
    EXPECT_EQ(RecordLines(), lines);
    EXPECT_EQ(record.GetArmor()->GetSize(), 1);
    EXPECT_EQ(record.GetEquipment()->GetSize(), 1);
}

TEST_F(InventoryFixture, StoringClampsTheArmourClassAndTheThac0s) {
    Fill();
    // Set after Fill, with no move before the store, so that these very values reach
    // StoreToRecord.
    inv.m_armorClass = -12;
    inv.m_dexArmorClass = 12;
    inv.m_primaryMeleeThac0 = 0;
    inv.m_primaryMissileThac0 = 23;
    inv.StoreToRecord(record);
    // Armour class -12 is raised to -10 and the dexterity class 12 lowered to 10; the melee value
    // 0 becomes 1 and the missile value 23 becomes 20.
    EXPECT_EQ(record.GetArmorClass(), -10);
    EXPECT_EQ(record.GetBaseArmorClass(), 10);
    EXPECT_EQ(record.GetDexterityModifiedAC(), 10);
    EXPECT_EQ(record.GetReadiedMeleeThac0(), 1);
    EXPECT_EQ(record.GetReadiedMissileThac0(), 20);
}

TEST_F(InventoryFixture, BuyingMoreAfterGoingBackPlacesOnlyTheDifference) {
    Equip("Torch", "Household", 1);
    Equip("Backpack", "Misc", 2).m_fCapacity = 50;
    Fill();
    ASSERT_TRUE(Move("Items Carried/1 Torch", "Items Carried/Backpack"));
    inv.StoreToRecord(record);
    // Back to the shop: a second torch, placed where a bought torch goes.
    RecordItem(*record.GetEquipment(), "Torch")->m_nQuantity = 2;
    // The stored lines account for one of the two torches. That one stays in the backpack, and the
    // remaining one is placed as a new purchase.
    Fill();
    EXPECT_EQ(Children("Items Carried/Backpack"), (Lines{"1 Torch"}));
    EXPECT_EQ(Children("Items Carried"), (Lines{"1 Torch", "Backpack"}));
    // Stored beside the new one, the two merge.
    ASSERT_TRUE(Move("Items Carried/Backpack/1 Torch", "Items Carried"));
    EXPECT_EQ(Children("Items Carried"), (Lines{"2 Torch", "Backpack"}));
    inv.StoreToRecord(record);
    RecordItem(*record.GetEquipment(), "Torch")->m_nQuantity = 3;
    Fill();
    // The stored "2 Torch" already lies where a bought torch goes, so the third joins that line
    // instead of opening a second one.
    EXPECT_EQ(Children("Items Carried"), (Lines{"3 Torch", "Backpack"}));
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, 5 + 3 + 2);
}

TEST_F(InventoryFixture, SpentCoinsComeOffTheStoredLines) {
    inv.m_gold = 12;
    inv.m_silver = 4;
    Equip("Belt pouch, small", "Misc", 0.5).m_fCapacity = 5;
    Fill();
    // Gold and silver now lie in different places, so the fill has to find the line of each kind
    // wherever it was stored.
    ASSERT_TRUE(Move("Items Carried/12 Gold Piece(s)", "Items Carried/Belt pouch, small"));
    inv.StoreToRecord(record);
    // The stored line still says 12. The next fill compares it with this field and takes 7 off
    // inside the pouch, without moving the rest.
    inv.m_gold = 5;
    inv.m_silver = 0; // every silver piece spent
    Fill();
    EXPECT_EQ(Children("Items Carried/Belt pouch, small"), (Lines{"5 Gold Piece(s)"}));
    EXPECT_EQ(Children("Items Carried"), (Lines{"Belt pouch, small"}));
    // Five coins weigh 5 / 50 = 0.1 pound beside the pouch's 0.5, and no silver is left to weigh.
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, 5 + 0.5f + 0.1f);
}

TEST_F(InventoryFixture, ASoldContainerLeavesItsContentsInItsCategory) {
    Equip("Backpack", "Misc", 2).m_fCapacity = 50;
    CID& sack = Equip("Sack, large", "Misc", 0.5);
    // Level 0 puts the sack under Items Stored, so the two containers sold later stand in
    // different categories.
    sack.m_nLevel = 0;
    sack.m_fCapacity = 30;
    Equip("Rope", "Misc", 8);
    Equip("Tent", "Household", 20);
    Equip("Torch", "Household", 1);
    Fill();
    ASSERT_TRUE(Move("Items Carried/Rope", "Items Carried/Backpack"));
    ASSERT_TRUE(Move("Items Carried/1 Torch", "Items Carried/Backpack"));
    ASSERT_TRUE(Move("Items Carried/Tent", "Items Stored/Sack, large"));
    inv.StoreToRecord(record);
    // Both containers sold back.
    CObArray& owned = *record.GetEquipment();
    // Runs from the end because RemoveAt moves the later entries down; a forward loop would skip
    // the entry after a removed one.
    for (int i = owned.GetSize() - 1; i >= 0; --i) {
        const CString name = static_cast<CID*>(owned[i])->GetName();
        if (name == "Backpack" || name == "Sack, large") {
            // RemoveAt drops the pointer and does not free the item, so the item is deleted while
            // its slot still leads to it.
            delete owned[i];
            owned.RemoveAt(i);
        }
    }
    Fill();
    // Rope and torch land where the backpack stood, not inside another item.
    EXPECT_EQ(Children("Items Carried"), (Lines{"1 Torch", "Rope"}));
    // The tent was bought as carried, yet it stays in the category of the sold sack: the stored
    // place counts, not the level it was bought with. Its 20 pounds are therefore missing from the
    // weight below.
    EXPECT_EQ(Children("Items Stored"), (Lines{"Tent"}));
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, 5 + 8 + 1);
}

TEST_F(InventoryFixture, SurplusComesOffTheLinesStoredLastFirst) {
    // Quantity 0 makes the torch known to the inventory without any being owned; the lines come
    // from the cases.
    Equip("Torch", "Household", 1, 0);
    Fill();
    // Reduction starts at the bottom line. With 4 carried, 3 stored and a surplus of 5, the stored
    // line gives its 3 and the carried one gives 2, which leaves 2. A line brought down to one
    // piece loses its number, and a used-up line turns into "-" so that the list keeps its length.
    struct Case {
        Lines lines;
        const char* surplus;
        Lines expected;
        const char* left;
    } cases[] = {
        {{"Items Carried", " 3 Torch"}, "2 Torch", {"Items Carried", " Torch"}, "0 Torch"},
        {{"Items Carried", " 3 Torch"}, "3 Torch", {"Items Carried", " -"}, "0 Torch"},
        {{"Items Carried", " 2 Torch", "Items Stored", " 3 Torch"},
         "5 Torch",
         {"Items Carried", " -", "Items Stored", " -"},
         "0 Torch"},
        {{"Items Carried", " 4 Torch", "Items Stored", " 3 Torch"},
         "5 Torch",
         {"Items Carried", " 2 Torch", "Items Stored", " -"},
         "0 Torch"},
        {{"Items Carried", " 3 Torch"}, "5 Torch", {"Items Carried", " -"}, "2 Torch"},
    };
    for (const Case& c : cases) {
        // RemoveSurplusFromLines changes both lists in place, so they are set anew for each case.
        inv.m_savedLines.RemoveAll();
        for (const auto& line : c.lines)
            inv.m_savedLines.Add(CString(line));
        inv.m_surplusLines.RemoveAll();
        inv.m_surplusLines.Add(c.surplus);
        inv.RemoveSurplusFromLines();
        Lines result;
        for (int i = 0; i < inv.m_savedLines.GetSize(); ++i)
            result.push_back(inv.m_savedLines[i].str());
        EXPECT_EQ(result, c.expected) << c.surplus;
        // What the lines cannot cover stays in the surplus entry: 5 against a line of 3 leaves "2
        // Torch".
        EXPECT_EQ(inv.m_surplusLines[0], c.left) << c.surplus;
    }
}

// Items of one name held as separate records (bought apart, found later)
// share the stored lines of that name: each keeps its place, and only lines
// beyond what all of them hold are surplus.
TEST_F(InventoryFixture, ItemsOfOneNameShareTheirStoredLines) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> records; // name, quantity
        Lines lines;
        std::vector<std::pair<const char*, Lines>> shown;
    } cases[] = {
        {"two in one section",
         {{"Dagger", 1}, {"Dagger", 1}},
         {"Items Carried", " Backpack", "  Dagger", "  Dagger"},
         {{"Items Carried", {"Backpack"}}, {"Items Carried/Backpack", {"Dagger", "Dagger"}}}},
        {"two in two sections",
         {{"Dagger", 1}, {"Dagger", 1}},
         {"Items Readied", " Dagger", "Items Stored", " Dagger"},
         {{"Items Carried", {"Backpack"}},
          {"Items Readied", {"Dagger"}},
          {"Items Stored", {"Dagger"}}}},
        {"one worn, one in a pack",
         {{"Cloak", 1}, {"Cloak", 1}},
         {"Items Carried", " Backpack", "  Cloak", "Items Worn", " Cloak"},
         {{"Items Carried", {"Backpack"}},
          {"Items Carried/Backpack", {"Cloak"}},
          {"Items Worn", {"Cloak"}}}},
        {"three with two lines: the third is placed as bought",
         {{"Dagger", 1}, {"Dagger", 1}, {"Dagger", 1}},
         {"Items Readied", " Dagger", "Items Stored", " Dagger"},
         {{"Items Carried", {"Backpack", "Dagger"}},
          {"Items Readied", {"Dagger"}},
          {"Items Stored", {"Dagger"}}}},
        {"two with three lines: the line stored last goes",
         {{"Dagger", 1}, {"Dagger", 1}},
         {"Items Readied", " Dagger", "Items Carried", " Dagger", "Items Stored", " Dagger"},
         {{"Items Carried", {"Backpack", "Dagger"}},
          {"Items Readied", {"Dagger"}},
          {"Items Stored", {}}}},
        {"counted lines against records of several units",
         {{"Torch", 2}, {"Torch", 1}},
         {"Items Carried", " Backpack", "  1 Torch", "Items Stored", " 2 Torch"},
         {{"Items Carried", {"Backpack"}},
          {"Items Carried/Backpack", {"1 Torch"}},
          {"Items Stored", {"2 Torch"}}}},
        {"counted lines holding more than the records",
         {{"Torch", 1}, {"Torch", 1}},
         {"Items Carried", " Backpack", "  1 Torch", "Items Stored", " 2 Torch"},
         {{"Items Carried", {"Backpack"}},
          {"Items Carried/Backpack", {"1 Torch"}},
          {"Items Stored", {"1 Torch"}}}},
    };
    for (const Case& c : cases) {
        weapons.clear();
        equipment.clear();
        // Fill hands purchases to the record just once; without this reset the record would keep
        // the items of the previous case.
        purchasesStored = false;
        // Owned in each case. Where the case's lines do not mention it, it is placed as bought,
        // which is why it then shows under Items Carried.
        Equip("Backpack", "Misc", 2).m_fCapacity = 50;
        for (const auto& [name, quantity] : c.records) {
            // Made a string so that the comparisons below look at the text and not at pointers.
            const std::string kind = name;
            if (kind == "Dagger")
                Weapon(name, "S", 1, 2);
            else if (kind == "Cloak")
                Equip(name, "Clothing", 1).m_nWearable = 1;
            else
                Equip(name, "Household", 1, quantity);
        }
        // Has to come before Fill, which places the items by the lines the record holds at that
        // moment.
        SetRecordLines(c.lines);
        Fill();
        // In the last case the lines hold 1 + 2 torches against two owned, so one comes off the
        // line stored last and its 2 becomes 1.
        for (const auto& [path, labels] : c.shown)
            EXPECT_EQ(Children(path), labels) << c.what << ": " << path << "\n" << Dump();
        // Stored and shown again, the arrangement holds.
        const std::string shape = Dump();
        // Surplus and newly placed items were settled by the first fill, so a second round must
        // find nothing more to change.
        StoreAndFill();
        EXPECT_EQ(Dump(), shape) << c.what;
    }
}

TEST_F(InventoryFixture, StoredLinesFromAFileAreReadSafely) {
    Equip("Backpack", "Misc", 2).m_fCapacity = 50;
    Equip("Rope", "Misc", 8);
    Equip("Tent", "Household", 20);
    Equip("Torch", "Household", 1, 2);
    // Leading blanks give the depth, but a line goes at most one level below the item placed
    // before it. The lines may even nest the torch in the tent, which has neither a capacity nor
    // the container flag.
    SetRecordLines({
        " Rope", // before any header: dropped
        "Items Stored",
        " Backpack",
        "   Tent", // two levels deeper: one below the backpack
        "      1 Torch",
        " -", // skipped, its indentation does not count
        "Items Carried",
        "     1 Torch", // deeper than anything: under the header
        "Wagon Bed",    // no header: what follows is dropped
        " Rope",
        " Unknown thing",
    });
    Fill();
    // Both Rope lines fell outside a known header, so the rope is placed by default, and just
    // once.
    EXPECT_EQ(Children("Items Stored/Backpack"), (Lines{"Tent"}));
    EXPECT_EQ(Children("Items Stored/Backpack/Tent"), (Lines{"1 Torch"}));
    // What the lines no longer hold is placed by default.
    EXPECT_EQ(Children("Items Carried"), (Lines{"1 Torch", "Rope"}));
}

TEST_F(InventoryFixture, ClimbingBackStopsAtTheHeader) {
    Equip("Backpack", "Misc", 2).m_fCapacity = 50;
    Equip("Rope", "Misc", 8);
    // Rope has fewer blanks than Backpack but more than the header. Climbing up from the backpack
    // has to end at Items Stored, which makes the two siblings.
    SetRecordLines({"Items Stored", "   Backpack", "  Rope"});
    Fill();
    EXPECT_EQ(Children("Items Stored"), (Lines{"Backpack", "Rope"}));
}

} // namespace
