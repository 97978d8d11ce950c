#pragma once
// The new-character sheet with its shops over the sample catalogue: the
// pages up to the equipment shop in their slots (the proficiency and
// inventory pages on request), walking to the armour shop, and the shop
// lists' lines.

#include "chargen/armor_page.h"
#include "chargen/carry_page.h"
#include "chargen/equipment_page.h"
#include "chargen/proficiency_page.h"
#include "chargen/weapon_page.h"
#include "platform/testing/test_folders.h"
#include "sheet_fixture.h"

#include <regex>

inline const std::vector<int> kStrongDice =
    Faces({6, 6, 6, 4, 4, 4, 4, 4, 4, 3, 3, 4, 5, 5, 5, 6, 6, 6});
inline constexpr int kFighter = 0, kPaladin = 1, kMage = 7;

// A line of a shop's own purchases.
inline CString Purchased(const char* name, int count) {
    CString line;
    line.Format("%-40.40s%3d", name, count);
    return line;
}

// The index of the first line of `list` that begins with `start`; -1 when none does.
inline int LineStarting(const CListBox& list, const char* start) {
    const std::vector<CString> lines = Lines(list);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Left(static_cast<int>(std::strlen(start))) == start)
            return static_cast<int>(i);
    return -1;
}

class ShopPagesTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        const std::filesystem::path sample =
            std::filesystem::path(vyx::testing::BuildFolder()) / "sample/CD";
        std::filesystem::copy(sample / "Cid", m_root / "cd" / "Cid",
                              std::filesystem::copy_options::recursive);
        // The item pictures the shops show.
        const std::regex numbered("[0-9]+\\.BMP");
        for (const auto& entry : std::filesystem::directory_iterator(sample / "Bitmaps"))
            if (std::regex_match(entry.path().filename().string(), numbered))
                std::filesystem::copy(entry.path(), m_root / "cd" / "Bitmaps");
        for (const char* name :
             {"Armor.BMP", "Weapns.BMP", "Equip.BMP", "Prof1.BMP", "Prof1a.BMP", "Inventry.BMP"})
            WritePicture(name, 774, 476);
        // Picture files by name, as the program finds them.
        vyx::SetBitmapPathResolver([](const CString& name) { return ResolveBitmapPath(name); });
    }
    void TearDown() override {
        vyx::SetBitmapPathResolver(nullptr);
        SheetTest::TearDown();
    }

    // With `proficiencies` and `carry`, the proficiency and inventory pages in their slots too.
    void MakeShopSheet(bool proficiencies = false, bool carry = false) {
        m_sheet =
            std::make_unique<CPSheet>("Thalondar - Generate New Character", nullptr, 0, m_document);
        m_sheet->SetSlot(chargen::kPageMethod, &m_methods);
        m_sheet->SetSlot(chargen::kPageCombination, &m_combinations);
        m_sheet->SetSlot(chargen::kPageName, &m_name);
        if (proficiencies)
            m_sheet->SetSlot(chargen::kPageProficiencies, &m_proficiencies);
        m_sheet->SetSlot(chargen::kPageArmor, &m_armor);
        m_sheet->SetSlot(chargen::kPageWeapons, &m_weapons);
        m_sheet->SetSlot(chargen::kPageEquipment, &m_equipment);
        if (carry)
            m_sheet->SetSlot(chargen::kPageCarry, &m_carry);
        m_sheet->AddSlottedPages();
    }

    // Method 1, combination `k`, this much starting gold, on to the armour shop.
    void WalkToArmorShop(CPSheet& sheet, int k, int gold) {
        WalkToNamePage(sheet, kStrongDice, k);
        m_name.m_nStartingGold = gold;
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageArmor);
    }

    // Double-clicks the first line of `list` beginning with `start`.
    static void DoubleClick(CShopPage& page, CListBox& list, const char* start,
                            void (CShopPage::*action)()) {
        const int index = LineStarting(list, start);
        ASSERT_GE(index, 0) << start;
        list.SetCurSel(index);
        (page.*action)();
    }

    CPPChar3 m_proficiencies;
    CPPArmor m_armor;
    CPPWeapon m_weapons;
    CPPEquip1 m_equipment;
    CPPCarry m_carry;
};
