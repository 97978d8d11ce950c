// Labels, weights, containers, animals and holders.

#include "inventory_fixture.h"

namespace {

// Asks a filled inventory about texts: the count and name in a label, its weight and capacity, and
// whether it names a container, tack, an animal that carries, or a holder with slots. The set-up
// owns items picked for their units, flags and awkward names, and the tables then query the
// inventory by text. Some names asked for are not owned at all, which separates built-in knowledge
// from what comes out of a record. The holder test uses the plain fixture and brings its own
// items.
class InventoryLabels : public InventoryFixture {
protected:
    void SetUp() override {
        Equip("10-foot pole", "misc", 8);
        // Quantity 0, as for the arrows below, makes the item known by name while no piece of it
        // is owned.
        Equip("Torch", "household", 1, 0);
        CID& arrows = Weapon("Flight arrows", "S", 1, 0);
        arrows.m_nPackage = 12;
        arrows.m_nQuantity = 0;
        arrows.m_nFitsQuiver = 1;
        Equip("Sack, large", "misc", 0.5).m_fCapacity = 30;
        Equip("Belt pouch, small", "misc", 0.5).m_fCapacity = 5;
        Equip("Rope", "misc", 8);
        // The chest has the container flag and no capacity; the sack and the pouch have it the
        // other way round.
        Equip("Chest, iron", "misc", 30).m_nContainer = 1;
        Equip("Horse, Riding", "animal", 0).m_fCapacity = 400;
        Equip("Pig", "animal", 0).m_fCapacity = 50;
        Equip("Yak", "animal", 0);
        Equip("Barding, leather", "tack", 60);
        Equip("Halter", "tack", 0.5);
        Equip("Tunic", "clothing", 4);
        Equip("\tLantern, hooded  ", "household", 2); // a catalogue name with blanks
        Fill();
    }
};

TEST_F(InventoryLabels, CountsAndNames) {
    // A count too large for an int is held at 2147483647 and a negative one at 0, yet in both
    // cases the number is still taken off the name.
    struct Case {
        const char* label;
        int count;
        const char* name;
        bool numbered;
    } cases[] = {
        {"Rope", 0, "Rope", false},
        {"12 Flight arrows", 12, "Flight arrows", false},
        {"10-foot pole", 0, "10-foot pole", true},    // a name that begins with digits
        {"2 10-foot pole", 2, "10-foot pole", false}, // counted all the same
        {"3 Unknown thing", 3, "Unknown thing", false},
        {"99999999999 Torch", 2147483647, "Torch", false}, // a count from a file, held
        {"-2 Torch", 0, "Torch", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inv.LabelCount(c.label), c.count) << c.label;
        EXPECT_EQ(inv.StripCount(c.label), c.name) << c.label;
        EXPECT_EQ(inv.IsNumericItemName(c.label), c.numbered) << c.label;
    }
}

TEST_F(InventoryLabels, ItemsAreFoundByTheirNamesWithoutBlanks) {
    // Blanks are ignored on both sides: the owned lantern's name has a tab in front and two blanks
    // behind, and the text asked for may end in a line break.
    for (const char* name : {"Lantern, hooded", " Lantern, hooded\r\n", "\v\fRope\t"}) {
        const CID* item = inv.FindItem(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(Trimmed(item->GetName()), Trimmed(name));
    }
    // Apart from outer blanks the match is exact: part of a name, another letter case or an empty
    // text finds nothing.
    for (const char* name : {"", "   ", "Lantern", "lantern, hooded", "Rope Rope"})
        EXPECT_EQ(inv.FindItem(name), nullptr) << '"' << name << '"';
}

TEST_F(InventoryLabels, PieceItems) {
    // Dart and Bell are not owned here, so the name alone can decide. "Darts of Homing" below
    // shows that beginning like a piece item is not enough.
    for (const char* name : {"Gold Piece(s)", "Flight arrows", "Torch", "Iron rations (1 week)",
                             "Oil, flask of", "Dart", "block and tackle", "Bell"})
        EXPECT_TRUE(inv.IsPieceItem(name, CInventory::kNone)) << name;
    for (const char* name : {"Rope", "Darts of Homing", "Backpack", "Rations"})
        EXPECT_FALSE(inv.IsPieceItem(name, CInventory::kNone)) << name;
    // Everything under food and services is counted.
    EXPECT_TRUE(inv.IsPieceItem("Rope", inv.m_hFood));
    EXPECT_TRUE(inv.IsPieceItem("Rope", inv.m_hServices));
    EXPECT_FALSE(inv.IsPieceItem("Rope", inv.m_hCarried));
}

TEST_F(InventoryLabels, LabelWeights) {
    // Six arrows weigh 6 / 12 of the 1-pound bundle; in whole numbers that would come to nothing.
    struct Case {
        const char* label;
        float weight;
    } cases[] = {
        {"75 Gold Piece(s)", 1.5f},   // 50 coins to the pound
        {"6 Flight arrows", 0.5f},    // 12 to a one-pound bundle, real division
        {"Flight arrows", 1.0f / 12}, // no count: one piece
        {"Rope", 8.0f},
        {"3 Rope", 24.0f},
        {"Unknown thing", 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(inv.GetLabelWeight(c.label), c.weight) << c.label;
    // A header is no item and has no weight of its own, whatever lies under it.
    EXPECT_FLOAT_EQ(inv.GetNodeWeight("Items Carried"), 0);
    EXPECT_FLOAT_EQ(inv.GetClothingWeight("Tunic"), 4);
    // The rope weighs 8 pounds but is not clothing, so this question gives 0 for it.
    EXPECT_FLOAT_EQ(inv.GetClothingWeight("Rope"), 0);
    EXPECT_FLOAT_EQ(inv.GetClothingWeight("3 Gold Piece(s)"), 0);
}

TEST_F(InventoryLabels, ContentsWeighEverythingBelowAtEveryDepth) {
    // The sack holds a pouch with ten gold coins, then a rope.
    ASSERT_TRUE(Move("Items Carried/Sack, large", "Items Stored"));
    // The sack was moved first, so its new path is the target here.
    ASSERT_TRUE(Move("Items Carried/Belt pouch, small", "Items Stored/Sack, large"));
    ASSERT_TRUE(Move("Items Carried/Rope", "Items Stored/Sack, large"));
    const NodeId sack = Must("Items Stored/Sack, large");
    // The 0.5 is the pouch, not the sack: a container's own weight is left out of its contents.
    EXPECT_FLOAT_EQ(inv.SumContents(sack), 0.5f + 8);
    inv.m_gold = 10;
    // Coins enter the tree through a fill. Storing first keeps the arrangement built above, which
    // the fill then restores.
    StoreAndFill();
    ASSERT_TRUE(
        Move("Items Carried/10 Gold Piece(s)", "Items Stored/Sack, large/Belt pouch, small"));
    EXPECT_FLOAT_EQ(inv.SumContents(Must("Items Stored/Sack, large")), 0.5f + 0.2f + 8);
    // After the call the field holds the same total that was returned, including the 0.2 pounds of
    // coins two levels down.
    EXPECT_FLOAT_EQ(inv.m_contentsWeight, 0.5f + 0.2f + 8);
}

TEST_F(InventoryLabels, ContainersTackAndAnimals) {
    EXPECT_TRUE(inv.IsContainer("Backpack"));    // built in, with or without a record
    EXPECT_TRUE(inv.IsContainer("Chest, iron")); // by its container flag
    EXPECT_FALSE(inv.IsContainer("Rope"));
    EXPECT_FALSE(inv.IsContainer("Items Carried"));
    EXPECT_FALSE(inv.IsContainer("3 Gold Piece(s)"));
    EXPECT_FLOAT_EQ(inv.GetItemCapacity("Sack, large  "), 30);
    // No backpack is owned here. Its name makes it a container, but without a record there is no
    // capacity.
    EXPECT_FLOAT_EQ(inv.GetItemCapacity("Backpack"), 0);

    EXPECT_TRUE(inv.IsTack("Saddle bags, Large"));
    EXPECT_TRUE(inv.IsContainer("Saddle bags, Large"));
    EXPECT_TRUE(inv.IsTack("Halter"));
    EXPECT_TRUE(inv.IsTack("Barding, leather"));
    // The count is not stripped for this question, so a numbered label does not match.
    EXPECT_FALSE(inv.IsTack("2 Barding, leather"));
    EXPECT_FALSE(inv.IsTack("Rope"));

    // Records and built-in limits do not rank the same way for each animal: the horse answers with
    // the 400 of its record, while the pig's record says 50 and the answer is still 300.
    struct Case {
        const char* animal;
        bool carries;
        float capacity;
    } cases[] = {
        {"Cat", true, 1},
        {"Horse, Riding", true, 400}, // the catalogue's capacity wins
        {"Horse, Draft", true, 520},  // not in the catalogue: built in
        {"Pig", true, 300},           // the built-in limit stands
        {"Yak", false, 0},            // listed without a capacity: no carrier
        {"Griffon", false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inv.AnimalCanCarry(c.animal), c.carries) << c.animal;
        EXPECT_FLOAT_EQ(inv.GetAnimalCapacity(c.animal), c.capacity) << c.animal;
    }
}

TEST_F(InventoryFixture, HolderSlotsFromTheNodeText) {
    struct Case {
        const char* text;
        int slots;
    } cases[] = {
        {"Knife sheath", 1},
        {"Bolt case", 20},
        {"Quiver", 24},
        {"Quiver of Ehlvarra", 84},
        {"Boots, high", 2},
        {"Helmet, Great", 1},
        {"Scabbard, hanger, baldric", 1},
        {"Hatchet", 1}, // the words are substrings
        {"Amulet of Inescapable Location", 1},
        {"Rope", 0},
    };
    // The items are added before the single Fill, since the fixture passes purchases on just once.
    for (const Case& c : cases)
        Equip(c.text, "misc", 1);
    Fill();
    // "Quiver of Ehlvarra" also contains "Quiver", so the longer name has to win for 84 slots to
    // come out instead of 24.
    for (const Case& c : cases)
        EXPECT_EQ(Tree().GetHolderSlots(Must(std::string("Items Carried/") + c.text)), c.slots)
            << c.text;
}

} // namespace
