// The inventory page in the new-character sheet, offscreen, over the sample
// catalogue: what Next hands it from the equipment shop and from the name
// page, drags in its tree control through the inventory engine, an
// arrangement that survives a trip Back to the shops, and what Finish
// stores from it.

#include "chargen/char_history_dialog.h"
#include "shop_fixture.h"

namespace {

// The child of `parent` (null: the top level) whose text is `text`; null when none.
HTREEITEM Child(const CTreeCtrl& tree, HTREEITEM parent, const CString& text) {
    HTREEITEM item = parent ? tree.GetChildItem(parent) : tree.GetRootItem();
    for (; item; item = tree.GetNextSiblingItem(item))
        if (tree.GetItemText(item) == text)
            return item;
    return nullptr;
}

std::vector<CString> Children(const CTreeCtrl& tree, HTREEITEM parent) {
    std::vector<CString> texts;
    for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item))
        texts.push_back(tree.GetItemText(item));
    return texts;
}

// What a hundredths display shows, one character a cell (a blank cell reads " ").
std::string Shown(CHundredthsDisplay& display) {
    std::string text;
    for (CDigitButton* cell : {&display.Tens(), &display.Units()})
        for (const auto& [glyph, x] : cell->Layout())
            text += glyph >= 0 && glyph <= 9 ? static_cast<char>('0' + glyph) : ' ';
    return text;
}

// The engine's children of a header, as texts.
std::vector<CString> EngineChildren(const CInventory& inv, CInventory::NodeId header) {
    std::vector<CString> texts;
    for (CInventory::NodeId node : inv.Tree().GetChildren(header))
        texts.push_back(inv.Tree().GetText(node));
    return texts;
}

class CarryPageTest : public ShopPagesTest {
protected:
    void SetUp() override {
        ShopPagesTest::SetUp();
        // The character history dialog's pictures.
        WritePicture("CharHist.BMP", 740, 490);
        WritePicture("History.bmp", 120, 30);
    }

    CTreeCtrl& Tree() { return m_carry.Tree(); }
    HTREEITEM Header(const char* text) { return Child(Tree(), nullptr, text); }

    // The centre of an item, in the page's client coordinates.
    CPoint PageCentre(HTREEITEM item) {
        CRect rect;
        EXPECT_TRUE(Tree().GetItemRect(item, &rect, TRUE));
        CPoint point = rect.CenterPoint();
        Tree().ClientToScreen(&point);
        m_carry.ScreenToClient(&point);
        return point;
    }

    // Drags `item` with the mouse and lets it go over `target`.
    void DragTo(HTREEITEM item, HTREEITEM target) {
        ASSERT_NE(item, nullptr);
        ASSERT_NE(target, nullptr);
        CRect rect;
        Tree().GetItemRect(item, &rect, TRUE);
        m_carry.BeginDrag(item, rect.CenterPoint());
        ASSERT_TRUE(m_carry.IsDragging());
        const CPoint drop = PageCentre(target);
        m_carry.OnMouseMove(0, drop);
        m_carry.OnLButtonUp(0, drop);
        EXPECT_FALSE(m_carry.IsDragging());
    }

    // A fighter with 200 gold pieces buys Hide, a buckler, a long bow with
    // arrows and a long sword, and goes on to the inventory page.
    void WalkToCarry(CPSheet& sheet) {
        WalkToArmorShop(sheet, kFighter, 200);
        sheet.OnNext();
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageEquipment);
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageCarry);
    }
};

TEST_F(CarryPageTest, TheEquipmentShopHandsOverPurchasesAndCoinsAndDragsArrangeThem) {
    MakeShopSheet(false, true);
    m_sheet->m_proficientWeapons = {"Long bow", "Long sword", "Dagger"};
    ScriptedMessageBoxes boxes;
    boxes.Expect("Items cannot be added here.", IDOK);
    boxes.ExpectContaining("saved under the name of: ");
    Run([&](CPSheet& sheet) {
        WalkToCarry(sheet);
        EXPECT_TRUE(sheet.IsFinishEnabled());
        const int money = m_equipment.MoneyCp();
        CInventory& inv = m_carry.Engine();
        EXPECT_EQ(inv.m_gold, money / 100);
        EXPECT_EQ(inv.m_strength, m_name.GetStrength());
        EXPECT_EQ(inv.m_bWarriorGroup, 1);

        // The control shows the engine's tree: the headers, the coins and
        // the purchases under "Items Carried".
        std::vector<CString> headers;
        for (HTREEITEM h = Tree().GetRootItem(); h; h = Tree().GetNextSiblingItem(h))
            headers.push_back(Tree().GetItemText(h));
        EXPECT_EQ(headers, std::vector<CString>(std::begin(CInventoryTree::kHeaders),
                                                std::end(CInventoryTree::kHeaders)));
        const std::vector<CString> carried = Children(Tree(), Header("Items Carried"));
        EXPECT_EQ(carried, EngineChildren(inv, inv.m_hCarried));
        CString gold;
        gold.Format("%d Gold Piece(s)", money / 100);
        for (const CString& expected : {gold, CString("Hide"), CString("Long sword")})
            EXPECT_NE(std::find(carried.begin(), carried.end(), expected), carried.end())
                << expected;
        EXPECT_EQ(m_carry.DisplayValue(CPPCarry::kArmorClassDisplay), inv.m_armorClass);
        const int unarmoured = inv.m_armorClass;

        // Wearing the hide and the buckler lowers the armour class; the
        // long sword readied shows its values.
        DragTo(Child(Tree(), Header("Items Carried"), "Hide"), Header("Items Worn"));
        const int hide = inv.m_armorClass;
        EXPECT_LT(hide, unarmoured);
        DragTo(Child(Tree(), Header("Items Carried"), "Shield, Buckler"), Header("Items Worn"));
        EXPECT_LT(inv.m_armorClass, hide);
        EXPECT_EQ(Children(Tree(), Header("Items Worn")),
                  (std::vector<CString>{"Hide", "Shield, Buckler"}));
        DragTo(Child(Tree(), Header("Items Carried"), "Long sword"), Header("Items Readied"));
        EXPECT_EQ(m_carry.GetReadiedTextA(), "Long sword");
        EXPECT_EQ(m_carry.Pane().m_strPrimaryWeapon, "Long sword");
        EXPECT_NE(m_carry.DisplayValue(CPPCarry::kPrimaryMeleeThac0), CInventoryDisplay::kEmpty);
        EXPECT_EQ(m_carry.DisplayValue(CPPCarry::kArmorClassDisplay), inv.m_armorClass);
        // A refusal goes to a message box and changes nothing.
        DragTo(Child(Tree(), Header("Items Readied"), "Long sword"), Header("Animals"));
        EXPECT_EQ(Children(Tree(), Header("Items Readied")), std::vector<CString>{"Long sword"});

        // Back to the shop and on again: the arrangement stands.
        const int armored = inv.m_armorClass;
        sheet.OnBack();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageEquipment);
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageCarry);
        EXPECT_EQ(Children(Tree(), Header("Items Worn")),
                  (std::vector<CString>{"Hide", "Shield, Buckler"}));
        EXPECT_EQ(Children(Tree(), Header("Items Readied")), std::vector<CString>{"Long sword"});
        EXPECT_EQ(inv.m_armorClass, armored);
        EXPECT_EQ(m_carry.GetReadiedTextA(), "Long sword");
        // The history button opens the character history dialog.
        vyx::test::ModalScript history;
        history.Expect(IDD_CHAR_HISTORY, [](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
        vyx::test::ClickButton(&m_carry, IDC_CARRY_HISTORY);
        EXPECT_EQ(history.Pending(), 0u);
        sheet.OnFinish();
    });
    EXPECT_EQ(boxes.Pending(), 0u);

    const CCharRecord& record = m_document.GetCharacterHost().GetCharRecord();
    const CInventory& inv = m_carry.Engine();
    const CStringArray& lines = *record.GetInventoryLines();
    std::vector<CString> stored;
    for (int i = 0; i < lines.GetSize(); ++i)
        stored.push_back(lines[i]);
    const auto worn = std::find(stored.begin(), stored.end(), CString("Items Worn"));
    ASSERT_NE(worn, stored.end());
    EXPECT_EQ(*(worn + 1), " Hide");
    EXPECT_EQ(*(worn + 2), " Shield, Buckler");
    EXPECT_EQ(record.GetArmorClass(), inv.m_armorClass);
    EXPECT_EQ(record.GetReadiedTextA(), "Long sword");
    EXPECT_EQ(record.GetReadiedTextB(), "None");
    EXPECT_EQ(record.GetReadiedMeleeThac0(), inv.m_primaryMeleeThac0);
    EXPECT_EQ(record.GetReadiedWeaponMode(), inv.m_primaryUse);
    EXPECT_EQ(record.GetGoldPieces(), inv.m_gold);
    EXPECT_EQ(record.GetEncumberedMove(), m_carry.GetEncumberedMove());
    ASSERT_EQ(record.GetReadiedItemNames()->GetSize(), 1);
    EXPECT_EQ(record.GetReadiedItemNames()->GetAt(0), "Long sword");
}

TEST_F(CarryPageTest, WithoutTheShopsTheStartingGoldIsCarriedAsGoldPieces) {
    MakeSheet(false, {{chargen::kPageCarry, &m_carry}});
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("saved under the name of: ");
    Run([&](CPSheet& sheet) {
        WalkToNamePage(sheet, kStrongDice, kFighter);
        m_name.m_nStartingGold = 120;
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageCarry);
        EXPECT_EQ(Children(Tree(), Header("Items Carried")),
                  std::vector<CString>{"120 Gold Piece(s)"});
        EXPECT_EQ(m_carry.GetReadiedTextA(), "None");
        sheet.OnFinish();
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    const CCharRecord& record = m_document.GetCharacterHost().GetCharRecord();
    EXPECT_EQ(record.GetGoldPieces(), 120);
    EXPECT_EQ(record.GetSilverPieces(), 0);
    EXPECT_EQ(record.GetArmorClass(), m_carry.Engine().m_armorClass);
    ASSERT_GE(record.GetInventoryLines()->GetSize(), 4);
    EXPECT_EQ(record.GetInventoryLines()->GetAt(3), " 120 Gold Piece(s)");
}

TEST_F(CarryPageTest, TheCarriedWeightShowsBothDigitsOfItsHundredths) {
    MakeSheet(false, {{chargen::kPageCarry, &m_carry}});
    Run([&](CPSheet& sheet) {
        WalkToNamePage(sheet, kStrongDice, kFighter);
        m_name.m_nStartingGold = 1; // 5 pounds of clothes and one coin of 0.02
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageCarry);
        EXPECT_EQ(m_carry.DisplayValue(CPPCarry::kWeightWhole), 5);
        EXPECT_EQ(Shown(m_carry.Pane().WeightHundredths()), "02");

        struct Case {
            float weight;
            int whole;
            const char* hundredths;
        };
        for (const Case& c : {Case{40.05f, 40, "05"}, Case{26.5f, 26, "50"}, Case{12.0f, 12, "00"},
                              Case{0.99f, 0, "99"}, Case{7.999f, 8, "00"}}) {
            m_carry.Engine().m_carriedWeight = c.weight;
            m_carry.Pane().ShowValues();
            EXPECT_EQ(m_carry.DisplayValue(CPPCarry::kWeightWhole), c.whole) << c.weight;
            EXPECT_EQ(Shown(m_carry.Pane().WeightHundredths()), c.hundredths) << c.weight;
        }
        sheet.OnCancelButton();
    });
}

} // namespace
