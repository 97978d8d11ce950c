/*
 * Checks the shop rules without a window: a purse counted in copper, the purchases it pays for,
 * the text lines that show them, and the class rules and picture tables keyed on name or id.
 * Records made by Item() are offered to a ShopModel, which charges the purse, stacks what was
 * bought under its catalogue id and derives the load from stacks and coins. Money has to be set
 * before buying, since a purchase the purse cannot cover is refused. The tests share no state, so
 * each sets up the purse and records it needs. The expected lines are compared character by
 * character, so column widths are part of what is fixed here.
 */
#include "chargen/rules/movement_table.h"
#include "chargen/rules/shop_model.h"
#include "chargen/rules/shop_pictures.h"
#include "records/char_record.h"
#include "shop_items.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace chargen;

TEST(ShopMoney, CoinsPricesAndRefusal) {
    struct Case {
        int copper, gold, silver, coins;
    } cases[] = {{1234, 12, 3, 4}, {150, 1, 5, 0}, {1184, 11, 8, 4}, {0, 0, 0, 0}};
    // Every coin weighs 0.02 whatever its metal, so the number of coins counts and not their
    // value: 1234 copper splits into 12 + 3 + 4 = 19 coins, 0.38 in all. The entries run parallel
    // to the cases above.
    const float weights[] = {0.38f, 0.12f, 0.46f, 0};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const CoinSplit split = SplitCoins(cases[i].copper);
        EXPECT_EQ(split.gold, cases[i].gold) << cases[i].copper;
        EXPECT_EQ(split.silver, cases[i].silver) << cases[i].copper;
        EXPECT_EQ(split.copper, cases[i].coins) << cases[i].copper;
        EXPECT_NEAR(split.weight, weights[i], 1e-4) << cases[i].copper;
    }
    EXPECT_EQ(PriceInCopper(*Item(1, "a", 5, "gp", 0)), 500);
    EXPECT_EQ(PriceInCopper(*Item(1, "a", 5, "sp", 0)), 50);
    EXPECT_EQ(PriceInCopper(*Item(1, "a", 5, "cp", 0)), 5);
    EXPECT_EQ(PriceInCopper(*Item(1, "a", 5, "GP", 0)), 5); // the type is compared exactly

    ShopModel shop;
    shop.SetMoney(1234);
    // 5 sp is 50 copper, so 1234 drops to 1184, the purse split in the third case above.
    EXPECT_TRUE(shop.Buy(ShopModel::kEquipment, *Item(7, "Rope", 5, "sp", 0)));
    EXPECT_EQ(shop.Money(), 1184);

    // One copper short of a 1 gp price. A refused purchase must leave both the purse and the list
    // as they were.
    shop.SetMoney(99);
    EXPECT_FALSE(shop.Buy(ShopModel::kEquipment, *Item(8, "Lamp", 1, "gp", 1)));
    EXPECT_EQ(shop.Money(), 99);
    EXPECT_EQ(shop.Find(ShopModel::kEquipment, 8), nullptr);
}

TEST(ShopModel, BuyStacksSellRefundsWholeStackAndWeightFollows) {
    ShopModel shop;
    shop.SetMoney(10000);
    auto leather = Item(193, "Leather", 5, "gp", 15);
    auto horse = Item(700, "Horse, riding", 75, "gp", 0);
    horse->m_nLevel = -1; // no encumbrance information
    auto feather = Item(720, "Feather token", 1, "cp", 3);
    feather->m_nNoWeight = 1;

    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(shop.Buy(ShopModel::kArmor, *leather));
    shop.Buy(ShopModel::kEquipment, *horse);
    shop.Buy(ShopModel::kEquipment, *feather);
    ASSERT_EQ(shop.Purchases(ShopModel::kArmor).size(), 1u);
    // A reference to the shop's own entry, not a copy, so it is read only before the sale below
    // takes that entry away.
    const CID& stack = *shop.Find(ShopModel::kArmor, 193);
    EXPECT_EQ(stack.m_nQuantity, 3);
    // The name is padded to 40 columns (7 + 33) and the count is right-aligned in three.
    EXPECT_EQ(S(FormatPurchasedLine(stack)), std::string("Leather") + std::string(33, ' ') + "  3");
    EXPECT_EQ(S(CarriedMark(*shop.Find(ShopModel::kEquipment, 700))), "*  ");
    // Clothing plus three leathers; the horse and the weightless item add nothing.
    EXPECT_FLOAT_EQ(shop.ItemsWeight(), 50.0f);
    EXPECT_EQ(shop.Money(), 10000 - 1500 - 7500 - 1);

    // One call sells all three leathers and returns 1500 copper, taking the purse from 999 to
    // 2499. A second call finds nothing under that id and returns false.
    ASSERT_TRUE(shop.Sell(ShopModel::kArmor, 193));
    EXPECT_EQ(shop.Money(), 10000 - 7500 - 1);
    EXPECT_FLOAT_EQ(shop.ItemsWeight(), kClothingWeight);
    EXPECT_FALSE(shop.Sell(ShopModel::kArmor, 193));
    // The load is items plus coins. With the armour gone the items are clothing alone, which
    // counts even when nothing is carried.
    EXPECT_FLOAT_EQ(shop.WeightCarried(), kClothingWeight + shop.Coins().weight);
}

TEST(ShopModel, CarriedSwitchSearchesEveryListAndReportsUnknownItems) {
    ShopModel shop;
    shop.SetMoney(100000);
    auto sword = Item(300, "Long sword", 15, "gp", 4);
    auto horse = Item(700, "Horse, riding", 75, "gp", 0);
    horse->m_nLevel = -1;
    shop.Buy(ShopModel::kWeapons, *sword);
    shop.Buy(ShopModel::kEquipment, *horse);

    // The id alone is given, without a list, so ids have to be distinct across the three lists.
    // Switching off sets the mark to "No " and takes the sword's 4 lbs out of the load, but the
    // sword stays bought.
    EXPECT_EQ(shop.ToggleCarried(300), ShopModel::Toggle::kSwitched);
    EXPECT_FLOAT_EQ(shop.ItemsWeight(), kClothingWeight);
    EXPECT_EQ(S(CarriedMark(*shop.Find(ShopModel::kWeapons, 300))), "No ");
    shop.ToggleCarried(300);
    EXPECT_FLOAT_EQ(shop.ItemsWeight(), kClothingWeight + 4);

    // An item without encumbrance information ("*  ") is never switched.
    EXPECT_EQ(shop.ToggleCarried(700), ShopModel::Toggle::kUnchanged);
    EXPECT_EQ(shop.Find(ShopModel::kEquipment, 700)->m_nLevel, -1);

    EXPECT_EQ(shop.ToggleCarried(999), ShopModel::Toggle::kNotFound);
    EXPECT_STREQ(kCarriedErrorCaption, "Error: Carried Item Status");
}

TEST(ShopModel, RecordRoundTripKeepsCountsAndMarks) {
    ShopModel shop;
    shop.SetMoney(100000);
    shop.Buy(ShopModel::kArmor, *Item(193, "Leather", 5, "gp", 15), 2);
    shop.Buy(ShopModel::kWeapons, *Item(300, "Long sword", 15, "gp", 4));
    shop.Buy(ShopModel::kEquipment, *Item(500, "Rope", 1, "gp", 8));
    // Rope is switched off before storing so that the mark has something to lose: the load is 5 +
    // 30 + 4 = 39, and it would be 47 if the reloaded rope counted again.
    shop.ToggleCarried(500);

    CCharRecord record;
    shop.Store(record);
    ShopModel again;
    again.Load(record);
    ASSERT_NE(again.Find(ShopModel::kArmor, 193), nullptr);
    EXPECT_EQ(again.Find(ShopModel::kArmor, 193)->m_nQuantity, 2);
    EXPECT_EQ(again.Find(ShopModel::kEquipment, 500)->m_nLevel, 0);
    EXPECT_FLOAT_EQ(again.ItemsWeight(), shop.ItemsWeight());
}

TEST(ShopLines, SaleAndPurchaseFormats) {
    auto leather = Item(193, "Leather", 5, "gp", 15);
    leather->m_nArmorClass = 8;
    leather->m_nQuantity = 1;
    leather->m_nLevel = 1;
    EXPECT_EQ(S(FormatArmorSaleLine(*leather)),
              "Leather" + std::string(36, ' ') + "       5 gp          15 lbs                8");
    EXPECT_EQ(S(FormatAllPurchasesLine(*leather)),
              "Leather" + std::string(37, ' ') + "  1          Yes");

    // The count shown is pieces, not packages: 2 packages of 12 print as 24. The leading space of
    // the catalogue name is dropped here.
    auto arrows = Item(260, " Flight arrows", 3, "cp", 0.1f);
    arrows->m_nPackage = 12;
    arrows->m_nQuantity = 2;
    EXPECT_EQ(S(FormatPurchasedLine(*arrows)), "Flight arrows" + std::string(27, ' ') + " 24");

    // The large damage takes the same dice with 12 sides and the opposite bonus, so a single
    // non-zero bonus exercises both signs: 1 gives 1d6+1 and 1d12-1.
    auto weapon = [](const char* name, int dice, int sides, int bonus) {
        auto w = Item(300, name, 15, "gp", 4);
        w->m_nPackage = 1;
        w->SetStringA("M");
        w->SetStringB("S  ");
        w->m_nSpeedFactor = 5;
        w->m_nSmallDamageDice = dice;
        w->m_nSmallDamageSides = sides;
        w->m_nSmallDamageBonus = bonus;
        w->m_nLargeDamageDice = dice;
        w->m_nLargeDamageSides = 12;
        w->m_nLargeDamageBonus = -bonus;
        return w;
    };
    const std::string head =
        std::string(30, ' ') + "  1     15 gp          4.0            M      S          5";
    // The record is held by unique_ptr, so a Case can be moved but not copied; a std::vector
    // filled from a braced list would not compile here.
    struct Case {
        std::unique_ptr<CID> item;
        std::string line;
    };
    // Net and Bow carry identical numbers, so only the name makes Bow a heading that prints
    // without columns. No dice prints "-" in both damage columns. Small damage of one die with 1
    // or 2 sides prints "1" in both, even though the large damage has 12 sides. Unlike a purchased
    // line, a sale line keeps the leading space of " Needle".
    Case cases[] = {
        {weapon("Long sword", 1, 8, 0), "Long sword" + head + "      1d8     1d12   "},
        {weapon("Trident", 1, 6, 1), "Trident   " + head + "      1d6+1   1d12-1 "},
        {weapon("Net", 0, 0, 0), "Net       " + head + "       -       -"},
        {weapon("Whip", 1, 2, 0), "Whip      " + head + "       1       1"},
        {weapon(" Needle", 1, 1, 0), " Needle   " + head + "       1       1"},
        {weapon("Bow", 0, 0, 0), "Bow"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(FormatWeaponSaleLine(*c.item)), c.line) << S(c.item->GetName());

    auto horse = Item(700, "Horse, riding", 75, "gp", 0);
    auto cloak = Item(416, " Cloak", 8, "sp", 1.5f);
    EXPECT_EQ(S(FormatEquipmentSaleLine(*horse, TRUE)),
              "Horse, riding" + std::string(39, ' ') + "    75 gp             *");
    EXPECT_EQ(S(FormatEquipmentSaleLine(*cloak, FALSE)),
              "Cloak" + std::string(47, ' ') + "     8 sp           1.5");
    // The same cloak gets a star in one category and its weight in another, so the category can
    // decide alone; elsewhere a level of -1 brings the star.
    EXPECT_TRUE(ShowsStarWeight(EquipmentCategoryAt(4), *cloak)); // Animals
    EXPECT_FALSE(ShowsStarWeight(EquipmentCategoryAt(0), *cloak));
    cloak->m_nLevel = -1;
    EXPECT_TRUE(ShowsStarWeight(EquipmentCategoryAt(0), *cloak));
}

TEST(ShopArmor, ClassWarningsAndStartingArmor) {
    ArmorClassFlags fighterThief;
    fighterThief.thief = TRUE;
    const auto chain = ArmorWarnings("Chain mail", fighterThief);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(S(chain[0]), "Thieves cannot use most rogue skills when wearing this armor.\n\n");
    EXPECT_TRUE(ArmorWarnings("Leather", fighterThief).empty());

    ArmorClassFlags druidBard;
    druidBard.druid = TRUE;
    druidBard.bard = TRUE;
    const auto plate = ArmorWarnings("Plate mail", druidBard);
    // Warnings accumulate, one for each class that objects, in a fixed order with the druid's
    // after the other. The two line breaks ending a text let it run straight into the next one or
    // into the buying question.
    ASSERT_EQ(plate.size(), 2u);
    EXPECT_EQ(S(plate[1]), "Druid's are prohibited from wearing this armor.\n\n");

    ArmorClassFlags wizard;
    wizard.wizard = TRUE;
    EXPECT_EQ(ArmorWarnings("Leather", wizard).size(), 1u);
    EXPECT_TRUE(StartingArmorNames(wizard).empty());
    ASSERT_EQ(StartingArmorNames(fighterThief).size(), 1u);
    // With no class flag set, the second starting piece is the buckler; the thief above gets a
    // single piece.
    EXPECT_EQ(S(StartingArmorNames(ArmorClassFlags{})[1]), "Shield, Buckler");
}

TEST(ShopWeapons, AutomaticPurchaseBuysTwoWeaponsWithAmmunition) {
    auto bowHeading = Item(0, "Bow", 0, "gp", 0);
    auto longBow = Item(280, " Long bow", 75, "gp", 3);
    auto arrows = Item(290, " Flight arrows", 3, "cp", 0.1f);
    auto sword = Item(300, "Long sword", 15, "gp", 4);
    auto axe = Item(301, "Battle axe", 5, "gp", 7);
    // These are bare pointers into the records above, which must outlive the call.
    const std::vector<const CID*> forSale = {bowHeading.get(), longBow.get(), arrows.get(),
                                             sword.get(), axe.get()};
    ShopModel shop;
    shop.SetMoney(20000);
    // The result counts weapons, not ammunition or the skipped heading. After the bow (7500), 20
    // arrows at 3 copper (60) and the sword (1500), 10940 copper remain, so the axe at 500 is left
    // out by the limit of two and not by its price. " Long bow" matches "Long bow" despite its
    // leading space.
    EXPECT_EQ(BuyProficientWeapons(shop, forSale, {"Bow", "Long bow", "Long sword", "Battle axe"}),
              2);
    EXPECT_NE(shop.Find(ShopModel::kWeapons, 280), nullptr);
    ASSERT_NE(shop.Find(ShopModel::kWeapons, 290), nullptr);
    EXPECT_EQ(shop.Find(ShopModel::kWeapons, 290)->m_nQuantity, 20);
    EXPECT_NE(shop.Find(ShopModel::kWeapons, 300), nullptr);
    EXPECT_EQ(shop.Find(ShopModel::kWeapons, 301), nullptr);
    EXPECT_EQ(shop.Find(ShopModel::kWeapons, 0), nullptr); // a heading is never bought
    EXPECT_EQ(shop.Money(), 20000 - 7500 - 60 - 1500);

    // A weapon it cannot afford is passed over for the next one.
    ShopModel poor;
    // 600 copper cannot pay 7500 for the bow but covers the axe at 500.
    poor.SetMoney(600);
    EXPECT_EQ(BuyProficientWeapons(poor, forSale, {"Long bow", "Battle axe"}), 1);
    EXPECT_NE(poor.Find(ShopModel::kWeapons, 301), nullptr);
    EXPECT_EQ(AmmunitionFor("Composite long bow").quantity, 0);
}

TEST(ShopPictures, TablesByCatalogueId) {
    EXPECT_EQ(ArmorPictureFor(0), 648);
    EXPECT_EQ(ArmorPictureFor(199), 644);
    EXPECT_EQ(ArmorPictureFor(kNoArmorSelected), 646);
    EXPECT_EQ(ArmorPictureFor(212), 641);
    // Ids 253 and 352 are the ends of the weapon range; their neighbours 252 and 353 give an empty
    // name.
    EXPECT_EQ(S(WeaponPictureFile(253)), "06.BMP");
    EXPECT_EQ(S(WeaponPictureFile(352)), "471.BMP");
    EXPECT_TRUE(WeaponPictureFile(252).IsEmpty());
    EXPECT_TRUE(WeaponPictureFile(353).IsEmpty());

    // Ids 399 and 779 lie just outside the equipment range, while 581, 623 and 737 are gaps within
    // it. Different ids may share a file, as 487 and 490 do.
    struct Case {
        int id;
        const char* file;
    } cases[] = {{400, "43.BMP"},  {416, "396.BMP"}, {427, "30.BMP"},  {485, "19.BMP"},
                 {487, "21.BMP"},  {490, "21.BMP"},  {503, "1.BMP"},   {513, "268.BMP"},
                 {516, "269.BMP"}, {555, "10.BMP"},  {622, "520.BMP"}, {738, "29.BMP"},
                 {757, "11.BMP"},  {771, "4.BMP"},   {773, "4.BMP"},   {778, "248.BMP"},
                 {581, ""},        {623, ""},        {737, ""},        {399, ""},
                 {779, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(S(EquipmentPictureFile(c.id)), c.file) << c.id;
    // The total guards the ids not listed above: of the 379 from 400 to 778, 263 have a picture,
    // so an entry added or dropped by mistake changes the sum. A wrong file name would not.
    int withPicture = 0;
    for (int id = 400; id <= 778; ++id)
        withPicture += EquipmentPictureFile(id).IsEmpty() ? 0 : 1;
    EXPECT_EQ(withPicture, 263);
}
