// Dragging and dropping: targets, refusals, stacks and weights.

#include "inventory_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Drops one node of the tree on another and checks the new arrangement, the refusal texts, the
// stacks and the carried weight. The set-up merely lists purchases; a test adds its own items or
// stored lines and then calls Fill. Refusals arrive as "text | caption" in a list, and some drops
// are refused silently. For a stack the inventory asks how many pieces to move, which Ask answers
// with a fixed number. Paths contain the counts, so a split or merge changes the path that the
// next step has to use.
class InventoryMoves : public InventoryFixture {
protected:
    void SetUp() override {
        inv.m_gold = 10;
        Equip("Backpack", "Misc", 2).m_fCapacity = 50;
        Equip("Rope", "Misc", 9);
        Equip("Tent", "Household", 20).m_nLevel = 0;
        CID& horse = Equip("Horse, Riding", "Animal", 0);
        horse.m_nLevel = -1;
        // Ten pounds take the saddle bags at 5 but not the backpack with the rope in it, 2 + 9 =
        // 11; the refusals for weight rest on this.
        horse.m_fCapacity = 10;
        Equip("Yak", "Animal", 0).m_nLevel = -1;
        Equip("Wagon", "Transport", 0).m_nLevel = -1;
        Equip("Saddle bags, Small", "Tack", 5).m_fCapacity = 20;
        Equip("Inn stay (per day)", "Services", 0).m_nLevel = -1;
        CID& quiver = Equip("Quiver", "Misc", 1);
        quiver.m_nContainer = 1;
        quiver.m_fCapacity = 5;
        CID& arrows = Weapon("Flight arrows", "S", 1, 0);
        // Three packages of 12 make 36 arrows. Stored lines in the tests below add up to 36 as
        // well, so the fill neither adds arrows nor takes some off.
        arrows.m_nPackage = 12;
        arrows.m_nQuantity = 3;
        arrows.m_nFitsQuiver = 1;
        Weapon("Dagger", "S", 1, 2);
    }
    // The answer stays in force for later drops until Ask is called again. The prompt is kept, the
    // number passed with it is ignored.
    void Ask(int answer) {
        inv.m_askHowMany = [this, answer](const CString& prompt, int) {
            prompts.push_back(prompt.str());
            return answer;
        };
    }
    // The arrow stacks under a node.
    Lines Arrows(const std::string& path) const {
        Lines stacks;
        for (const auto& label : Children(path))
            if (label.find("arrows") != std::string::npos)
                stacks.push_back(label);
        return stacks;
    }
    std::vector<std::string> prompts;
};

TEST_F(InventoryMoves, FixedNodesAndHeadersDoNotStartADrag) {
    Fill();
    inv.m_bQuiet = 0;
    EXPECT_FALSE(inv.CanBeginDrag(Must("Animals")));
    // A header is refused without a message, unlike the fixed items below it.
    EXPECT_TRUE(refusals.empty());
    EXPECT_FALSE(inv.CanBeginDrag(Must("Animals/Horse, Riding")));
    EXPECT_FALSE(inv.CanBeginDrag(Must("Services/Inn stay (per day)")));
    EXPECT_EQ(refusals, (Lines{"This item cannot be moved. | Error!",
                               "This item cannot be moved. | Error!"}));
    // What an animal carries moves freely.
    ASSERT_TRUE(Move("Items Carried/Saddle bags, Small", "Animals/Horse, Riding"));
    EXPECT_TRUE(inv.CanBeginDrag(Must("Animals/Horse, Riding/Saddle bags, Small")));
    EXPECT_TRUE(Move("Animals/Horse, Riding/Saddle bags, Small", "Items Stored"));
}

TEST_F(InventoryMoves, RefusalsChangeNothing) {
    Fill();
    // Gives the backpack contents, needed for the drop into its own contents and for the weight
    // that is too much for the horse.
    ASSERT_TRUE(Move("Items Carried/Rope", "Items Carried/Backpack"));
    const std::string before = Dump();
    const float weight = inv.m_carriedWeight;
    struct Case {
        const char* from;
        const char* to;
        const char* message; // nullptr: refused without a word
    } cases[] = {
        {"Items Carried/Backpack", "Items Carried", nullptr},                // its own parent
        {"Items Carried/Backpack", "Items Carried/Backpack", nullptr},       // itself
        {"Items Carried/Backpack", "Items Carried/Backpack/Rope", nullptr},  // its contents
        {"Items Carried/Dagger", "Items Carried/10 Gold Piece(s)", nullptr}, // a stack
        {"Items Carried/Dagger", "Items Carried/Backpack/Rope", nullptr},    // a plain item
        {"Items Carried/Dagger", "Animals", "Items cannot be added here. | Error!"},
        {"Items Carried/Dagger", "Transport", "Items cannot be added here. | Error!"},
        {"Items Carried/Dagger", "Services/Inn stay (per day)",
         "Items cannot be added here. | Error!"},
        {"Items Carried/Rope", "Animals/Horse, Riding", nullptr}, // (a plain item, below)
        {"Items Carried/Dagger", "Animals/Horse, Riding", "This item cannot be put here. | Error!"},
        {"Items Carried/Backpack", "Animals/Horse, Riding",
         "This item is too heavy for this animal. | Error!"},
        {"Items Carried/Backpack", "Animals/Yak", "This animal cannot carry items. | Error!"},
        {"Items Carried/Dagger", "Items Worn",
         "This item cannot be worn. | Error - Not a wearable item."},
        {"Items Carried/10 Gold Piece(s)", "Items Readied",
         "You cannot ready more than 1 weapon at a time. | Error Message!"},
        {"Items Stored/Tent", "Items Carried/Backpack/Rope", nullptr},
    };
    for (const Case& c : cases) {
        if (std::string(c.from) == "Items Carried/Rope")
            continue; // the rope lies in the backpack
        // Emptied for each case, so a message left by an earlier one cannot pass for this one's.
        refusals.clear();
        EXPECT_FALSE(Move(c.from, c.to)) << c.from << " -> " << c.to;
        // A null message expects an empty list, so a drop meant to be silent fails the test if it
        // reports something.
        EXPECT_EQ(refusals, c.message ? Lines{c.message} : Lines{}) << c.from << " -> " << c.to;
        // Compared with the one snapshot from before the loop: a refused drop that still changed
        // something shows up at once.
        EXPECT_EQ(Dump(), before);
        EXPECT_FLOAT_EQ(inv.m_carriedWeight, weight);
    }
    EXPECT_FALSE(inv.Drop(Must("Items Carried/Dagger"), CInventory::kNone)); // empty space
}

TEST_F(InventoryMoves, ASplitStackMergesWithItsNamesake) {
    SetRecordLines({"Items Carried", " Quiver", "  24 Flight arrows", " 12 Flight arrows"});
    Fill();
    // Ask has not been called yet, so the stack travels whole, out and back again.
    ASSERT_TRUE(Move("Items Carried/12 Flight arrows", "Items Stored"));
    ASSERT_TRUE(Move("Items Stored/12 Flight arrows", "Items Carried"));
    ASSERT_EQ(Arrows("Items Carried"), (Lines{"12 Flight arrows"}));
    // Six of the 12 move, so the stack splits into two lines of 6 in different sections.
    Ask(6);
    ASSERT_TRUE(Move("Items Carried/12 Flight arrows", "Items Stored"));
    EXPECT_EQ(Children("Items Stored"), (Lines{"6 Flight arrows", "Tent"}));
    EXPECT_EQ(Arrows("Items Carried"), (Lines{"6 Flight arrows"}));

    const float weight = inv.m_carriedWeight;
    Ask(20);
    // Of the 24 in the quiver 20 move and 4 stay; the 20 join the 6 already carried and make 26.
    ASSERT_TRUE(Move("Items Carried/Quiver/24 Flight arrows", "Items Carried"));
    EXPECT_EQ(prompts.back(), "You have 24 Flight arrows");
    EXPECT_EQ(Children("Items Carried/Quiver"), (Lines{"4 Flight arrows"}));
    EXPECT_EQ(Arrows("Items Carried"), (Lines{"26 Flight arrows"}));
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, weight); // within the person

    // Cancel moves nothing.
    const std::string before = Dump();
    // An answer of 0 makes Drop return false and leaves the stack whole.
    Ask(0);
    EXPECT_FALSE(Move("Items Carried/26 Flight arrows", "Items Stored"));
    EXPECT_EQ(Dump(), before);
}

TEST_F(InventoryMoves, HowManyAsksInTheItemsOwnWords) {
    Fill();
    // Outer blanks are trimmed. A name ending in "s" or "(s)" is used as it is, and others, such
    // as Torch, get "(s)" added.
    EXPECT_EQ(inv.HowManyPrompt(24, " Flight arrows "), "You have 24 Flight arrows");
    EXPECT_EQ(inv.HowManyPrompt(3, "Torch"), "You have 3 Torch(s)");
    EXPECT_EQ(inv.HowManyPrompt(10, "Gold Piece(s)"), "You have 10 Gold Piece(s)");
}

TEST_F(InventoryMoves, AContainerTakesItsContentsAlong) {
    Fill();
    ASSERT_TRUE(Move("Items Carried/Rope", "Items Carried/Backpack"));
    ASSERT_TRUE(Move("Items Carried/10 Gold Piece(s)", "Items Carried/Backpack"));
    const float weight = inv.m_carriedWeight;
    ASSERT_TRUE(Move("Items Carried/Backpack", "Items Stored"));
    EXPECT_EQ(Children("Items Stored/Backpack"), (Lines{"10 Gold Piece(s)", "Rope"}));
    EXPECT_EQ(Node("Items Carried/Backpack"), CInventory::kNone);
    // The moved weight is the backpack with its contents: 2 + 9 + 0.2 for ten coins, 11.2 in all.
    // The person loses the same amount, as stored goods are not carried.
    EXPECT_FLOAT_EQ(inv.m_movedWeight, 2 + 9 + 0.2f);
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, weight - (2 + 9 + 0.2f));
    // The last moved node is the container at its new place, not one of the things that came along
    // in it.
    EXPECT_EQ(inv.m_hLastMoved, Must("Items Stored/Backpack"));
}

TEST_F(InventoryMoves, WeightFollowsTheItemOnAndOffThePerson) {
    Fill();
    const float start = inv.m_carriedWeight;
    // The steps build on one another: each path names the place where earlier steps left the item.
    // A readied item counts as carried, one in the wagon, in storage or on the horse does not.
    struct Step {
        const char* from;
        const char* to;
        float change;
    } steps[] = {
        {"Items Carried/Dagger", "Transport/Wagon", -1},
        {"Transport/Wagon/Dagger", "Items Readied", +1},
        {"Items Readied/Dagger", "Items Stored", -1},
        {"Items Stored/Tent", "Transport/Wagon", 0},
        {"Transport/Wagon/Tent", "Items Carried/Backpack", +20},
        {"Items Carried/Backpack", "Animals/Horse, Riding", 0}, // too heavy now
        {"Items Carried/Saddle bags, Small", "Animals/Horse, Riding", -5},
        {"Items Carried/Rope", "Animals/Horse, Riding/Saddle bags, Small", -9},
    };
    float expected = start;
    for (const Step& s : steps) {
        // The result is not checked, because one step is refused: with the tent inside, the
        // backpack weighs 2 + 20 = 22 pounds against the horse's 10. The unchanged weight shows
        // it.
        Move(s.from, s.to);
        expected += s.change;
        EXPECT_FLOAT_EQ(inv.m_carriedWeight, expected) << s.from << " -> " << s.to;
    }
    // What goes into the saddle bags answers to their 20 pounds, not to the horse's 10.
    EXPECT_EQ(Children("Animals/Horse, Riding/Saddle bags, Small"), (Lines{"Rope"}));
}

TEST_F(InventoryMoves, AHolderCountsEachPieceOnce) {
    SetRecordLines({"Items Carried", " Quiver", "  20 Flight arrows", " 16 Flight arrows"});
    Fill();
    // A quiver of 1 pound: ten more arrows are over its weight and its 24 places.
    for (auto& item : inv.m_allItems)
        if (item->GetName() == "Quiver")
            item->m_fCapacity = 1;
    // Ten more would make 30 arrows: 30 / 12 = 2.5 pounds against a capacity of 1, and 30 pieces
    // against 24 places.
    Ask(10);
    refusals.clear();
    EXPECT_FALSE(Move("Items Carried/16 Flight arrows", "Items Carried/Quiver"));
    EXPECT_EQ(refusals, (Lines{"This item exceeds container capacity. | Error!"}));
    // Four more fill its 24 places exactly: the merged stack is not counted twice.
    Ask(4);
    // The 24 arrows weigh 2 pounds, over the capacity of 1, and still go in: keeping within one of
    // the two limits is enough.
    EXPECT_TRUE(Move("Items Carried/16 Flight arrows", "Items Carried/Quiver"));
    EXPECT_EQ(Children("Items Carried/Quiver"), (Lines{"24 Flight arrows"}));
    Ask(1);
    // The 25th arrow is over both limits, so even a single one is refused.
    EXPECT_FALSE(Move("Items Carried/12 Flight arrows", "Items Carried/Quiver"));
    // By weight a roomy quiver takes them all the same.
    for (auto& item : inv.m_allItems)
        if (item->GetName() == "Quiver")
            item->m_fCapacity = 5;
    Ask(12);
    // Now the weight decides: 36 arrows are more than 24 places but weigh 36 / 12 = 3 pounds,
    // under the capacity of 5.
    EXPECT_TRUE(Move("Items Carried/12 Flight arrows", "Items Carried/Quiver"));
    EXPECT_EQ(Children("Items Carried/Quiver"), (Lines{"36 Flight arrows"}));
}

TEST_F(InventoryMoves, AnAnimalWearsOneBardingMore) {
    // Quantity 3 gives three separate lines of the same label, so the same path finds a further
    // barding after each move.
    Equip("Barding, leather", "Tack", 1, 3);
    Fill();
    // The capacity is changed on the inventory's own item after Fill. At 100 pounds, three
    // bardings of 1 pound each cannot be refused for weight.
    for (auto& item : inv.m_allItems)
        if (item->GetName() == "Horse, Riding")
            item->m_fCapacity = 100;
    EXPECT_TRUE(Move("Items Carried/Barding, leather", "Animals/Horse, Riding"));
    EXPECT_TRUE(Move("Items Carried/Barding, leather", "Animals/Horse, Riding"));
    refusals.clear();
    // Two are already on the horse, so it is their number that stops the third.
    EXPECT_FALSE(Move("Items Carried/Barding, leather", "Animals/Horse, Riding"));
    EXPECT_EQ(refusals, (Lines{"This item cannot be put here. | Error!"}));
}

} // namespace
