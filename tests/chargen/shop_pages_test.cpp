// The three shops in the new-character sheet, offscreen, over the sample
// catalogue: what a character owns on entering, buying and selling through
// the lists, the money handed from shop to shop by Next and Back, and
// Finish on the equipment shop when it is the last page.

#include "shop_fixture.h"

namespace {

TEST_F(ShopPagesTest, AFighterShopsThroughTheThreePagesAndFinishSavesWhatItBought) {
    MakeShopSheet();
    m_sheet->m_proficientWeapons = {"Long bow", "Long sword", "Dagger"};
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("saved under the name of: ");
    Run([&](CPSheet& sheet) {
        WalkToArmorShop(sheet, kFighter, 200);
        // Hide (15 gp) and a buckler (1 gp), without a warning.
        EXPECT_EQ(m_armor.MoneyCp(), 20000 - 1500 - 100);
        ASSERT_EQ(Lines(m_armor.m_listPurchased).size(), 2u);
        EXPECT_EQ(Lines(m_armor.m_listPurchased)[0], Purchased("Hide", 1));
        EXPECT_EQ(m_armor.m_nGold, 184);
        EXPECT_NEAR(m_armor.m_fWeightCarried, 5 + 30 + 3 + 184 * 0.02f, 1e-4);

        // The weapon shop buys the first two proficient weapons it finds,
        // the bow with 20 flight arrows (3 cp each).
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageWeapons);
        const std::vector<CString> bought = Lines(m_weapons.m_listPurchased);
        ASSERT_EQ(bought.size(), 3u);
        EXPECT_EQ(bought[0], Purchased("Long bow", 1)) << "in the order bought";
        EXPECT_EQ(bought[1].Left(13), "Flight arrows");
        EXPECT_EQ(bought[2], Purchased("Long sword", 1));
        EXPECT_EQ(m_weapons.Shop().Find(chargen::ShopModel::kWeapons, 262)->m_nQuantity, 20);
        const int afterWeapons = 18400 - 7500 - 60 - 1500;
        EXPECT_EQ(m_weapons.MoneyCp(), afterWeapons);
        EXPECT_EQ(Lines(m_weapons.m_listAllPurchases).size(), 5u) << "the armour too";
        // A heading is not for sale.
        DoubleClick(m_weapons, m_weapons.m_listForSale, "Bow", &CShopPage::BuySelected);
        EXPECT_EQ(m_weapons.MoneyCp(), afterWeapons);

        // A riding horse (75 gp) is paid for and never weighed.
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageEquipment);
        EXPECT_EQ(m_equipment.MoneyCp(), afterWeapons);
        const float items = m_equipment.m_fWeightCarried - m_equipment.m_fCoinWeight;
        m_equipment.SelectCategory(4);
        DoubleClick(m_equipment, m_equipment.m_listForSale, "Horse, Riding",
                    &CShopPage::BuySelected);
        EXPECT_EQ(m_equipment.MoneyCp(), afterWeapons - 7500);
        EXPECT_NEAR(m_equipment.m_fWeightCarried - m_equipment.m_fCoinWeight, items, 1e-4);
        const int horse = LineStarting(m_equipment.m_listAllPurchases, "Horse, Riding");
        ASSERT_GE(horse, 0);
        EXPECT_EQ(Lines(m_equipment.m_listAllPurchases)[static_cast<std::size_t>(horse)].Right(3),
                  "*  ");

        // Back in the weapon shop the horse's line stays as it is; the money comes along.
        sheet.OnBack();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageWeapons);
        EXPECT_EQ(m_weapons.MoneyCp(), afterWeapons - 7500);
        DoubleClick(m_weapons, m_weapons.m_listAllPurchases, "Horse, Riding",
                    &CShopPage::ToggleCarried);
        EXPECT_EQ(
            Lines(m_weapons.m_listAllPurchases)[static_cast<std::size_t>(LineStarting(
                                                    m_weapons.m_listAllPurchases, "Horse, Riding"))]
                .Right(3),
            "*  ");
        // Switching the long sword off lightens the load.
        const float carried = m_weapons.m_fWeightCarried;
        DoubleClick(m_weapons, m_weapons.m_listAllPurchases, "Long sword",
                    &CShopPage::ToggleCarried);
        EXPECT_NEAR(m_weapons.m_fWeightCarried, carried - 4, 1e-4);
        sheet.OnNext();
        EXPECT_TRUE(sheet.IsFinishEnabled()) << "the equipment shop is the last page";
        sheet.OnFinish();
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    const CCharRecord& record = m_document.GetCharacterHost().GetCharRecord();
    EXPECT_EQ(record.GetArmor()->GetSize(), 2);
    EXPECT_EQ(record.GetWeapons()->GetSize(), 3);
    ASSERT_EQ(record.GetEquipment()->GetSize(), 1);
    const int left = 18400 - 7500 - 60 - 1500 - 7500;
    EXPECT_EQ(record.GetFundsLeftCopper(), left);
    EXPECT_EQ(record.GetFundsLeftGold(), left / 100);
    EXPECT_EQ(record.GetGoldPieces(), left / 100);
    EXPECT_EQ(record.GetSilverPieces(), left / 10 % 10);
    EXPECT_EQ(record.GetCopperPieces(), left % 10);
    EXPECT_EQ(record.GetEncumberedMove(), CString(std::to_string(m_equipment.m_nMovement).c_str()));
    for (int i = 0; i < record.GetWeapons()->GetSize(); ++i) {
        const auto* weapon = dynamic_cast<const CID*>(record.GetWeapons()->GetAt(i));
        ASSERT_NE(weapon, nullptr);
        if (weapon->GetName().Find("Long sword") >= 0) {
            EXPECT_EQ(weapon->m_nLevel, 0) << "switched off in the weapon shop";
        }
    }
}

TEST_F(ShopPagesTest, TheWeaponShopBuysTheWeaponsOfTheProficiencyPage) {
    MakeShopSheet(true);
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("You still have slots left for proficiencies.", IDNO);
    boxes.ExpectContaining("You still have slots left for proficiencies.", IDYES);
    Run([&](CPSheet& sheet) {
        WalkToNamePage(sheet, kStrongDice, kFighter);
        m_name.m_nStartingGold = 200;
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageProficiencies);
        // The suggestion given back; the long bow and the long sword learned.
        CListBox& learned = m_proficiencies.m_weapons;
        while (learned.GetCount() > 0) {
            learned.SetCurSel(0);
            m_proficiencies.ReturnWeaponProficiency();
        }
        for (const char* weapon : {"Long sword", "Long bow"}) {
            m_proficiencies.m_weaponChoices.SetCurSel(
                m_proficiencies.m_weaponChoices.FindStringExact(-1, weapon));
            m_proficiencies.TakeWeaponChoice();
        }
        EXPECT_EQ(m_proficiencies.m_nWeaponSlots, 2);
        sheet.OnNext();
        EXPECT_EQ(sheet.m_nCurPage, chargen::kPageProficiencies) << "No keeps the page";
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageArmor);
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageWeapons);
        const std::vector<CString> bought = Lines(m_weapons.m_listPurchased);
        ASSERT_EQ(bought.size(), 3u);
        EXPECT_EQ(bought[0], Purchased("Long bow", 1));
        EXPECT_EQ(bought[1].Left(13), "Flight arrows");
        EXPECT_EQ(bought[2], Purchased("Long sword", 1));
        sheet.OnCancelButton();
    });
    EXPECT_EQ(boxes.Pending(), 0u);
}

TEST_F(ShopPagesTest, BackAndNextKeepPurchasesAndMoneyUntilTheRaceIsChosenAgain) {
    MakeShopSheet();
    Run([&](CPSheet& sheet) {
        WalkToArmorShop(sheet, kFighter, 100);
        DoubleClick(m_armor, m_armor.m_listForSale, "Leather", &CShopPage::BuySelected);
        DoubleClick(m_armor, m_armor.m_listForSale, "Leather", &CShopPage::BuySelected);
        EXPECT_EQ(Lines(m_armor.m_listPurchased)[1], Purchased("Leather", 2));
        const int money = 10000 - 1600 - 1000;
        EXPECT_EQ(m_armor.MoneyCp(), money);

        sheet.OnNext();
        // Leaving by Next puts the armour in the order of its names.
        const CObArray* armor = m_document.GetCharacterHost().GetCharRecord().GetArmor();
        ASSERT_EQ(armor->GetSize(), 3);
        EXPECT_EQ(dynamic_cast<const CID*>(armor->GetAt(1))->GetName(), "Leather");
        sheet.OnBack();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageArmor);
        EXPECT_EQ(m_armor.MoneyCp(), money);
        EXPECT_EQ(Lines(m_armor.m_listPurchased).size(), 3u);
        // Back to the name page and on again: the shop keeps what it sold.
        sheet.OnBack();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageName);
        sheet.OnNext();
        EXPECT_EQ(m_armor.MoneyCp(), money);
        EXPECT_EQ(Lines(m_armor.m_listPurchased).size(), 3u);

        // A new choice of race and class starts the shops afresh, once the
        // user agrees to give the purchases up.
        sheet.OnBack();
        sheet.OnBack();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageCombination);
        m_combinations.PickCombination(kPaladin);
        chargen::NavFacts held;
        held.purchasesHeld = true;
        ScriptedMessageBoxes boxes;
        boxes.Expect(chargen::CNewCharNavigator::Question(
                         chargen::CNewCharNavigator::BasisChangedMessage(held).c_str())
                         .c_str(),
                     IDYES);
        sheet.OnNext();
        EXPECT_EQ(boxes.Pending(), 0u);
        m_name.m_nStartingGold = 100;
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageArmor);
        EXPECT_EQ(Lines(m_armor.m_listPurchased).size(), 2u);
        EXPECT_EQ(m_armor.MoneyCp(), 10000 - 1600);
        sheet.OnCancelButton();
    });
}

TEST_F(ShopPagesTest, AWizardIsWarnedAndNoBuysNothing) {
    MakeShopSheet();
    ScriptedMessageBoxes boxes;
    boxes.Expect("Wizards cannot cast spells if they wear armor.\n\nDo you still wish to buy this "
                 "item?",
                 IDNO);
    boxes.ExpectContaining("Wizards cannot cast spells", IDYES);
    Run([&](CPSheet& sheet) {
        WalkToArmorShop(sheet, kMage, 50);
        EXPECT_TRUE(Lines(m_armor.m_listPurchased).empty()) << "no starting armour";
        DoubleClick(m_armor, m_armor.m_listForSale, "Padded", &CShopPage::BuySelected);
        EXPECT_EQ(m_armor.MoneyCp(), 5000);
        EXPECT_TRUE(Lines(m_armor.m_listPurchased).empty());
        DoubleClick(m_armor, m_armor.m_listForSale, "Padded", &CShopPage::BuySelected);
        EXPECT_EQ(m_armor.MoneyCp(), 4600);
        // Selling gives the whole price back.
        DoubleClick(m_armor, m_armor.m_listPurchased, "Padded", &CShopPage::SellSelected);
        EXPECT_EQ(m_armor.MoneyCp(), 5000);
        EXPECT_NEAR(m_armor.m_fWeightCarried, 5 + 50 * 0.02f, 1e-4);
        sheet.OnCancelButton();
    });
    EXPECT_EQ(boxes.Pending(), 0u);
}

} // namespace
