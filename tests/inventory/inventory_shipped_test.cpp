// The engine over items of the shipped catalogue, as a fighter buys them.

#include "inventory_fixture.h"
#include "platform/testing/test_folders.h"
#include "tools/datagen/catalogue_source.h"

namespace {

using Lines = std::vector<std::string>;

// Sets up a proficient warrior with real catalogue records. Dexterity 12 brings no armour bonus,
// and the base THAC0 of 20 already sits at the display's upper limit.
class ShippedInventory : public InventoryFixture {
protected:
    void SetUp() override {
        // The order matters: Buy picks a source by position, 0 for armour, 1 for weapons and 2 for
        // equipment.
        for (const auto& [category, code] :
             {std::pair{"Armor", 880}, std::pair{"Weapons", 881}, std::pair{"Equip", 887}})
            sources.push_back(datagen::ReadCatalogueFile(
                vyx::testing::SourceDataFolder() + "/catalogue", category, code));
        inv.m_bWarriorGroup = 1;
        inv.m_strength = 16;
        inv.m_dexterity = 12;
        inv.m_baseMeleeThac0 = 20;
        inv.m_baseMissileThac0 = 20;
        inv.m_strengthDamageBonus = 1;
        inv.m_gold = 3;
        CStringArray proficiencies;
        proficiencies.Add("Long sword");
        inv.SetWeaponProficiencies(proficiencies);
        Buy(armor, 0, "Hide");
        Buy(armor, 0, "Shield, Buckler");
        Buy(weapons, 1, "Long sword");
        // Buy sets the quantity to 1, so the 24 has to be assigned afterwards.
        Buy(weapons, 1, "Flight arrows").m_nQuantity = 24;
        Buy(equipment, 2, "Quiver");
        Buy(equipment, 2, "Backpack");
        Buy(equipment, 2, "Horse, Riding");
        Buy(equipment, 2, "Saddle bags, Large");
        Fill();
    }
    // A copy of the shipped item, bought once and carried where it can be.
    CID& Buy(std::vector<std::unique_ptr<CID>>& list, int source, const char* name) {
        for (const auto& item : sources[source].records) {
            CString trimmed = item->GetName();
            trimmed.Trim();
            if (trimmed == name) {
                list.push_back(std::make_unique<CID>());
                *list.back() = *item;
                list.back()->m_nQuantity = 1;
                if (list.back()->m_nLevel != -1)
                    list.back()->m_nLevel = 1;
                return *list.back();
            }
        }
        // Records the failure without stopping. The blank item that follows gives the caller
        // something valid to refer to.
        ADD_FAILURE() << name;
        return *list.emplace_back(std::make_unique<CID>());
    }
    std::vector<datagen::CatalogueSource> sources;
};

TEST_F(ShippedInventory, AFightersPurchasesFindTheirPlaces) {
    EXPECT_EQ(Children("Items Carried"),
              (Lines{"24 Flight arrows", "3 Gold Piece(s)", "Backpack", "Hide", "Long sword",
                     "Quiver", "Saddle bags, Large", "Shield, Buckler"}));
    EXPECT_EQ(Children("Animals"), (Lines{"Horse, Riding"}));
    // The sum is 55.46 and includes 0.06 for the three gold pieces and 2.4 for the arrows. The
    // horse adds nothing.
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, 5 + 0.06f + 24 * 0.1f + 2 + 30 + 4 + 1 + 8 + 3);

    ASSERT_TRUE(Move("Items Carried/24 Flight arrows", "Items Carried/Quiver"));
    EXPECT_EQ(Tree().GetHolderSlots(Must("Items Carried/Quiver")), 24);
    ASSERT_TRUE(Move("Items Carried/Saddle bags, Large", "Animals/Horse, Riding"));
    ASSERT_TRUE(Move("Items Carried/Backpack", "Animals/Horse, Riding/Saddle bags, Large"));
    // Loading the horse takes off the saddle bags' 8 and the backpack's 2, giving 45.46. The
    // arrows still count, since their quiver is carried. The bags must be on the horse before the
    // backpack can go into them.
    EXPECT_FLOAT_EQ(inv.m_carriedWeight, 5 + 0.06f + 24 * 0.1f + 30 + 4 + 1 + 3);

    EXPECT_EQ(inv.m_display.armorClass, 10);
    ASSERT_TRUE(Move("Items Carried/Hide", "Items Worn"));
    ASSERT_TRUE(Move("Items Carried/Shield, Buckler", "Items Worn"));
    EXPECT_EQ(inv.m_display.armorClass, 10 - 4 - 1);
    ASSERT_TRUE(Move("Items Carried/Long sword", "Items Readied"));
    EXPECT_EQ(inv.m_strPrimaryWeapon, "Long sword");
    EXPECT_EQ(inv.m_primarySpeed, 5);
    // Being proficient, the fighter keeps the base 20 with no penalty of 2.
    EXPECT_EQ(inv.m_display.primaryMeleeThac0, 20);
    EXPECT_EQ(inv.m_display.primaryMeleeDamage, 1);
    EXPECT_EQ(inv.m_display.primaryMissileThac0, CInventoryDisplay::kEmpty);

    // These items were placed with Move, so their lines carry the placement, and the whole tree
    // must come back unchanged from the record.
    const std::string shape = Dump();
    StoreAndFill();
    EXPECT_EQ(Dump(), shape);
    EXPECT_EQ(inv.m_armorClass, 5);
    EXPECT_EQ(inv.m_strPrimaryWeapon, "Long sword");
    inv.StoreToRecord(record);
    EXPECT_EQ(record.GetArmorClass(), 5);
    EXPECT_EQ(inv.m_wornItemNames.GetSize(), 2);
    EXPECT_EQ(inv.m_readiedItemNames.GetSize(), 1);
}

} // namespace
