// The shop model in the update mode: what the character owns, with no money.
#include "chargen/rules/movement_table.h"
#include "chargen/rules/shop_model.h"
#include "chargen/rules/shop_pictures.h"
#include "records/catalogue_mends.h"
#include "records/char_record.h"
#include "shop_items.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace chargen;

namespace {

// A record owning one item of each kind.
void Own(CCharRecord& record, CID& armour, CID& weapon, CID& gear, CID& magic) {
    CObArray list;
    // One array serves the four setters in turn. The braced pairs must have one type, so the
    // setters have to share a signature.
    for (auto [item, set] :
         {std::pair{&armour, &CCharRecord::SetArmor}, std::pair{&weapon, &CCharRecord::SetWeapons},
          std::pair{&gear, &CCharRecord::SetEquipment},
          std::pair{&magic, &CCharRecord::SetMagicItems}}) {
        list.RemoveAll();
        list.Add(item);
        (record.*set)(list);
    }
    // CObArray does not own what its pointers refer to, so this deletes nothing; the items still
    // belong to the caller.
    list.RemoveAll();
}

} // namespace

TEST(UpdateShopModel, BuysMergeByTheTrimmedNameAndNoMoneyChangesHands) {
    ShopModel shop(ShopModel::Mode::kUpdate);
    // Two custom items share the custom ID; only the name tells them apart.
    auto dagger = Item(-1, " Dagger ", 2, "gp", 1);
    auto magicDagger = Item(-1, "Dagger +1", 300, "gp", 1);
    ASSERT_TRUE(shop.Buy(ShopModel::kWeapons, *dagger));
    ASSERT_TRUE(shop.Buy(ShopModel::kWeapons, *magicDagger));
    // The same name as the first buy raises that stack's m_nQuantity to 2 and adds no entry, so
    // three buys leave two stacks.
    ASSERT_TRUE(shop.Buy(ShopModel::kWeapons, *dagger));
    EXPECT_EQ(shop.Money(), 0) << "prices are shown, never taken";
    ASSERT_EQ(shop.Purchases(ShopModel::kWeapons).size(), 2u);
    CID* daggers = shop.FindSame(ShopModel::kWeapons, *dagger);
    ASSERT_NE(daggers, nullptr);
    EXPECT_EQ(daggers->m_nQuantity, 2);
    EXPECT_EQ(daggers->m_nLevel, 1) << "a new item is carried";
    EXPECT_EQ(shop.FindSame(ShopModel::kWeapons, *magicDagger)->m_nQuantity, 1);
    // "dagger" is another name: letter case counts.
    auto lower = Item(-1, "dagger", 2, "gp", 1);
    EXPECT_EQ(shop.FindSame(ShopModel::kWeapons, *lower), nullptr);
    // Two daggers and one Dagger +1 at 1 lb each make 3, on top of the clothing.
    EXPECT_FLOAT_EQ(shop.WeightCarried(), kClothingWeight + 3);

    // Removing takes the whole stack and gives nothing back.
    auto rope = Item(500, "Rope", 1, "gp", 8);
    for (int i = 0; i < 3; ++i)
        shop.Buy(ShopModel::kEquipment, *rope);
    CID* ropes = shop.FindSame(ShopModel::kEquipment, *rope);
    EXPECT_FLOAT_EQ(shop.WeightCarried(), kClothingWeight + 3 + 24);
    // Remove looks in the named category alone, so a pointer from another one is refused and
    // nothing changes.
    EXPECT_FALSE(shop.Remove(ShopModel::kWeapons, ropes)) << "not a weapon";
    ASSERT_TRUE(shop.Remove(ShopModel::kEquipment, ropes));
    EXPECT_FLOAT_EQ(shop.WeightCarried(), kClothingWeight + 3);
    EXPECT_EQ(shop.Money(), 0);
    EXPECT_FALSE(shop.Remove(ShopModel::kEquipment, nullptr));
}

TEST(UpdateShopModel, CarriedSwitchAndLocations) {
    ShopModel shop(ShopModel::Mode::kUpdate);
    auto sword = Item(300, "Long sword", 15, "gp", 4);
    auto ale = Item(450, "Ale, gallon", 2, "sp", 8);
    // Set before the buy, because Buy keeps -1 and gives a plain new item 1.
    ale->m_nLevel = -1;
    shop.Buy(ShopModel::kWeapons, *sword);
    shop.Buy(ShopModel::kEquipment, *ale);
    CID* owned = shop.FindSame(ShopModel::kWeapons, *sword);
    CID* ales = shop.FindSame(ShopModel::kEquipment, *ale);
    EXPECT_EQ(ales->m_nLevel, -1) << "a catalogue \"*  \" stays so";
    // The ale's 8 lb do not count, since -1 is not a carried state; the sword's 4 do.
    EXPECT_FLOAT_EQ(shop.WeightCarried(), kClothingWeight + 4);

    // m_nLevel goes from 1 to 0 and back to 1, and the weight follows both times.
    EXPECT_EQ(ShopModel::ToggleItem(owned), ShopModel::Toggle::kSwitched);
    EXPECT_FLOAT_EQ(shop.WeightCarried(), kClothingWeight);
    EXPECT_EQ(ShopModel::ToggleItem(owned), ShopModel::Toggle::kSwitched);
    EXPECT_FLOAT_EQ(shop.WeightCarried(), kClothingWeight + 4);
    // An item at -1 has no carried switch, so it stays as it is; a null item is reported as
    // kNotFound.
    EXPECT_EQ(ShopModel::ToggleItem(ales), ShopModel::Toggle::kUnchanged);
    EXPECT_EQ(ales->m_nLevel, -1);
    EXPECT_EQ(ShopModel::ToggleItem(nullptr), ShopModel::Toggle::kNotFound);

    // In a magic container (3) an item weighs nothing; switching it off keeps the weight.
    owned->m_nLevel = 3;
    EXPECT_FLOAT_EQ(shop.WeightCarried(), kClothingWeight);
    // From the container the switch goes to 0 and not to 1, so the sword is left behind, and both
    // states weigh nothing.
    EXPECT_EQ(ShopModel::ToggleItem(owned), ShopModel::Toggle::kSwitched);
    EXPECT_EQ(owned->m_nLevel, 0);
    EXPECT_FLOAT_EQ(shop.WeightCarried(), kClothingWeight);
}

TEST(UpdateShopModel, ShowingAndHidingCarryAllFourLists) {
    auto armour = Item(361, "Leather +1", 1500, "gp", 15);
    armour->m_nQuantity = 1;
    armour->m_nLevel = 1;
    armour->m_nNoWeight = 1; // the bonus, in the update shops no weight rule
    auto weapon = Item(300, "Long sword", 15, "gp", 4);
    weapon->m_nQuantity = 2;
    weapon->m_nLevel = 0;
    auto gear = Item(500, "Rope", 1, "gp", 8);
    gear->m_nQuantity = 1;
    gear->m_nLevel = 3;
    auto magic = Item(900, "Ring of Warmth", 1000, "gp", 0.5f);
    magic->m_nQuantity = 2;
    magic->m_nLevel = 1;
    CCharRecord record;
    Own(record, *armour, *weapon, *gear, *magic);

    ShopModel shop(ShopModel::Mode::kUpdate);
    shop.Load(record);
    ASSERT_EQ(shop.Purchases(ShopModel::kMagic).size(), 1u);
    // The armour gives 15 and the two rings 2 * 0.5 = 1. The swords at level 0 and the rope in
    // container 3 add nothing, and m_nNoWeight does not exempt the armour in this mode.
    EXPECT_FLOAT_EQ(shop.WeightCarried(), kClothingWeight + 15 + 1);
    // FindForToggle finds an item by its ID among the loaded purchases and returns the shop's own
    // object, so ToggleCarried changes what Store writes.
    EXPECT_EQ(shop.FindForToggle(900), shop.Purchases(ShopModel::kMagic)[0].get());
    shop.ToggleCarried(900);
    CCharRecord written;
    shop.Store(written);
    ASSERT_EQ(written.GetMagicItems()->GetSize(), 1);
    EXPECT_EQ(dynamic_cast<const CID*>(written.GetMagicItems()->GetAt(0))->m_nLevel, 0);
    EXPECT_EQ(written.GetArmor()->GetSize(), 1);
    EXPECT_EQ(written.GetWeapons()->GetSize(), 1);
    EXPECT_EQ(written.GetEquipment()->GetSize(), 1);

    // The new-character shops leave the magic items alone and keep the exemption.
    ShopModel newCharacter;
    newCharacter.Load(record);
    EXPECT_TRUE(newCharacter.Purchases(ShopModel::kMagic).empty());
    // The same m_nNoWeight of 1 now exempts the armour, and the swords and the rope still add
    // nothing, so the clothing is what is left.
    EXPECT_FLOAT_EQ(newCharacter.ItemsWeight(), kClothingWeight);
}

TEST(UpdateShopModel, MovementRateRows) {
    struct Case {
        float weight;
        int strength, exceptional, base, rate;
    };
    // Rows sit on the edges of the steps: at Strength 14, 54.99 lb still gives 12 and 55 gives 11;
    // 164 gives 1 and 165 gives 0. At 330 lb Strength 18 gives 0, but 18/100 gives 12. Strength 30
    // is treated like 25.
    const Case cases[] = {
        {5, 14, 0, 12, 12},   {54.99f, 14, 0, 12, 12}, {55, 14, 0, 12, 11},    {164, 14, 0, 12, 1},
        {165, 14, 0, 12, 0},  {330, 18, 0, 12, 0},     {330, 18, 100, 12, 12}, {5, 1, 0, 12, 0},
        {5, 3, 0, 12, 10},    {80, 14, 0, 6, 4},       {1010, 24, 0, 12, 9},   {1510, 25, 0, 12, 1},
        {1510, 30, 0, 12, 1}, {60, 14, 0, 9, 11},      {340, 19, 0, 12, 11},
    };
    for (const Case& c : cases) {
        ShopModel shop(ShopModel::Mode::kUpdate);
        // The shop counts the clothing itself, so it is taken off here to make the total c.weight.
        auto load = Item(1, "Load", 0, "gp", c.weight - kClothingWeight);
        shop.Buy(ShopModel::kEquipment, *load);
        EXPECT_EQ(shop.MovementRate(c.strength, c.exceptional, c.base), c.rate)
            << c.weight << " lb, Strength " << c.strength << "/" << c.exceptional << ", base "
            << c.base;
    }
    EXPECT_EQ(WeightSplit(0.004f, 1), 0);
    EXPECT_EQ(WeightSplit(0.004f, 0), 0);
    // 0.996 carries into a whole: argument 1 gives 1, and argument 0 gives 0 and not 99.
    EXPECT_EQ(WeightSplit(0.996f, 1), 1);
    EXPECT_EQ(WeightSplit(0.996f, 0), 0);
}

TEST(UpdateShopLines, PurchaseAndSaleLines) {
    auto arrows = Item(260, "Flight arrows", 3, "cp", 0.1f);
    arrows->m_nPackage = 20;
    arrows->m_nQuantity = 2;
    arrows->m_nLevel = 1;
    // Quantity 2 of a package of 20 shows as 40 pieces. The name is padded to 40 characters here
    // and to 48 in the carried line: 13 + 27 and 13 + 35.
    EXPECT_EQ(S(FormatPurchasedLine(*arrows)), "Flight arrows" + std::string(27, ' ') + " 40");
    EXPECT_EQ(S(FormatCarriedLine(*arrows)),
              "Flight arrows" + std::string(35, ' ') + " 40        Yes");
    auto horse = Item(700, " Horse, riding ", 75, "gp", 0);
    horse->m_nLevel = -1;
    // With quantity 0 the purchased line shows 0, but the carried line shows 1. Level -1 prints as
    // * where 1 prints as Yes.
    horse->m_nQuantity = 0;
    EXPECT_EQ(S(FormatPurchasedLine(*horse)), "Horse, riding" + std::string(27, ' ') + "  0");
    EXPECT_EQ(S(FormatCarriedLine(*horse)),
              "Horse, riding" + std::string(35, ' ') + "  1        *  ");

    // The armour class column: number 3 less the bonus; -99 is no bonus.
    auto plate = Item(605, "Dwarven Plate Mail", 2500, "gp", 50);
    plate->m_nArmorClass = 4;
    plate->m_nACAdjustment = 1;
    const std::string plateHead =
        "Dwarven Plate Mail" + std::string(25, ' ') + "    2500 gp          50 lbs                ";
    EXPECT_EQ(S(FormatUpdateArmorSaleLine(*plate)), plateHead + "3");
    // Changes the item in place. The class goes from 4 to 2, so with the bonus of 1 the line reads
    // 2 - 1 = 1, and with -99 it reads plain 2.
    MendArmorForSale(*plate); // what the first fill does after reading the line
    EXPECT_EQ(S(FormatUpdateArmorSaleLine(*plate)), plateHead + "1");
    plate->m_nACAdjustment = -99;
    EXPECT_EQ(S(FormatUpdateArmorSaleLine(*plate)), plateHead + "2");

    auto mace = Item(333, "Mace +1, Footman's", 600, "gp", 10);
    mace->m_nPackage = 1;
    mace->SetStringA("M");
    mace->SetStringB("B");
    mace->m_nSpeedFactor = 7;
    mace->m_nSmallDamageDice = 1;
    mace->m_nSmallDamageSides = 6;
    mace->m_nLargeDamageDice = 1;
    mace->m_nLargeDamageSides = 6;
    // Gives the small damage its +2 and leaves the large damage at 1d6; kPadded puts a space
    // before the bonus.
    MendWeaponDamage(*mace, TRUE);
    const std::string maceHead =
        std::string(22, ' ') + "  1    600 gp         10.0            M      B          7";
    EXPECT_EQ(S(FormatWeaponSaleLine(*mace, DieText::kPadded)),
              "Mace +1, Footman's" + maceHead + "      1d6 +2  1d6    ");
    EXPECT_EQ(S(FormatWeaponSaleLine(*mace)),
              "Mace +1, Footman's" + maceHead + "      1d6+2   1d6    ");
    // No small dice puts a dash in both damage columns, though the large dice are still set.
    mace->m_nSmallDamageDice = 0;
    EXPECT_EQ(S(FormatWeaponSaleLine(*mace, DieText::kPadded)),
              "Mace +1, Footman's" + maceHead + "       -       -");

    auto needle = Item(1, " Needle", 5, "sp", 0);
    EXPECT_EQ(S(FormatUpdateEquipmentSaleLine(*needle, FALSE)),
              "Needle" + std::string(49, ' ') + "       5 sp           0 lbs");
    EXPECT_EQ(S(FormatUpdateEquipmentSaleLine(*horse, TRUE)),
              "Horse, riding " + std::string(41, ' ') + "      75 gp         *  ");
}

TEST(UpdateShopArmor, ClassWarningsByTheWordsOfTheName) {
    auto flags = [](bool wizard, bool thief, bool bard, bool druid) {
        ArmorClassFlags f;
        f.wizard = wizard;
        f.thief = thief;
        f.bard = bard;
        f.druid = druid;
        return f;
    };
    struct Case {
        const char* name;
        ArmorClassFlags flags;
        int race;
        std::size_t questions;
    };
    // The name and the character decide together: Elven Chain Mail is free of questions for an elf
    // wizard, but not for race 0, and plain Chain mail asks even an elf. Two classes add their
    // questions: Plate mail asks a wizard/thief twice.
    const Case cases[] = {
        {"Shield, Small", flags(true, false, false, false), 0, 1},
        {"Elven Chain Mail", flags(true, false, false, false), kElfRace, 0},
        {"Elven Chain Mail", flags(true, false, false, false), 0, 1},
        {"Chain mail", flags(true, false, false, false), kElfRace, 1},
        {"Studded Leather", flags(false, true, false, false), 0, 0},
        {"Elven Chain Mail +1", flags(false, true, false, false), 0, 0},
        {"Chain mail", flags(false, true, false, false), 0, 1},
        {"Shield, Medium", flags(false, false, false, true), 0, 1},
        {"Shield, Buckler", flags(false, false, false, true), 0, 0},
        {"Brigandine +1", flags(false, false, true, false), 0, 0},
        {"Plate mail", flags(true, true, false, false), 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateArmorWarnings(c.name, c.flags, c.race).size(), c.questions) << c.name;
    // The wizard's question comes before the thief's.
    const auto both = UpdateArmorWarnings("Plate mail", flags(true, true, false, false), 0);
    EXPECT_EQ(S(both[0]), "Wizards cannot cast spells if they wear armor.\n\n");
    EXPECT_EQ(S(both[1]), "Thieves cannot use most rogue skills when wearing this armor.\n\n");

    // On the armour shop's own list both rules ask the same questions.
    const char* const shopArmour[] = {"Banded mail",     "Brigandine",     "Bronze plate mail",
                                      "Chain mail",      "Field plate",    "Full plate",
                                      "Helmet, Basinet", "Helmet, Great",  "Hide",
                                      "Leather",         "Padded",         "Plate mail",
                                      "Ring mail",       "Scale mail",     "Shield, Body",
                                      "Shield, Buckler", "Shield, Medium", "Shield, Small",
                                      "Splint mail",     "Studded leather"};
    // The bits stand for wizard, thief, bard and druid, so 0 to 15 covers the combinations of
    // classes; 5 is a wizard and bard.
    for (int mask = 0; mask < 16; ++mask) {
        const ArmorClassFlags f = flags(mask & 1, mask & 2, mask & 4, mask & 8);
        for (const char* name : shopArmour)
            for (int race : {0, kElfRace}) {
                // ArmorWarnings takes no race, so the update rule is held to the same count for an
                // elf and for race 0.
                const auto before = ArmorWarnings(name, f);
                const auto after = UpdateArmorWarnings(name, f, race);
                EXPECT_EQ(before.size(), after.size()) << name << " flags " << mask;
            }
    }
}

TEST(UpdateShopPictures, MagicArmourAndWeaponsAndCategories) {
    struct ArmourCase {
        const char* line;
        int id, resource;
    };
    // The ID can settle the picture alone: "Anything" has no armour word, yet 356, 999 and 0 give
    // pictures. With 361 the words of the line decide, tried in list order, and a result of 0
    // means that none fits.
    const ArmourCase armour[] = {
        {"Chain Mail +1", 349, 631},
        {"Anything", 356, 646},
        {"Anything", 999, 646},
        {"Anything", 0, 648},
        {"Dwarven Plate Mail", 605, 711},
        {"Drow Elven Chain", 361, 707}, // the first word of the list wins
        {"Elven Chain Mail +2", 361, 682},
        {"Field Plate +1", 361, 632},
        {"Bronze Plate Mail +1", 361, 637}, // "Plate Mail" comes before "Bronze"
        {"Bigandine +1", 361, 629},
        {"Brigandine +1", 361, 0}, // the list's spelling finds no brigandine
        {"Robe of Blending", 361, 0},
    };
    for (const ArmourCase& c : armour)
        EXPECT_EQ(MagicArmorPictureFor(c.line, c.id), c.resource) << c.line;

    struct WeaponCase {
        const char* name;
        const char* file;
    };
    // The first rule that fits wins, so specific rules stand before general ones: "bow +1,
    // composite short" meets rule 54 before the plain short bow of rule 65. A name that fits no
    // rule gives an empty file name.
    const WeaponCase weapons[] = {
        {"mace +1, footman's", "198.BMP"},     // rule 13
        {"mace +1, horseman's", "257.BMP"},    // rule 14
        {"mace +2", "198.BMP"},                // rule 20
        {"polearm, fauchard +1", "363.BMP"},   // rule 28
        {"polearm, hook fauchard", "363.BMP"}, // rule 28 before rule 35
        {"polearm, hook +1", "374.BMP"},       // rule 35
        {"bow +1, composite short", "67.BMP"}, // rule 54
        {"bow +1, short", "64.BMP"},           // rule 65
        {"bow +1, long", "68.BMP"},            // rule 66
        {"battle axe +2", "36.BMP"},
        {"axe +1, hand", "231.BMP"},
        {"sword, long +1", "491.BMP"},
        {"sword, short +2", "481.BMP"},
        {"sun blade", "491.BMP"},
        {"sword +1, drusus", "491.BMP"}, // "sword" first
        {"drusus +1", "479.BMP"},        // rule 71
        {"sabre +1", "488.BMP"},
        {"arrow of slaying", "65.BMP"},
        {"flight arrows +1", "65.BMP"},
        {"wand of wonder", ""},
        {"Mace +1", ""}, // the name comes lower-cased; capitals match nothing
    };
    for (const WeaponCase& c : weapons)
        EXPECT_EQ(S(MagicWeaponPictureFile(c.name)), c.file) << c.name;

    // An entry holds two pictures, one per shop mode; entry 4 shows that they may differ.
    EXPECT_STREQ(EquipmentCategoryAt(4).updatePicture, "254.BMP");
    EXPECT_STREQ(EquipmentCategoryAt(6).updatePicture, "44.BMP");
    EXPECT_STREQ(EquipmentCategoryAt(4).picture, "253.BMP") << "the new-character shop's own";
    EXPECT_STREQ(EquipmentCategoryAt(0).updatePicture, "396.BMP");
}
