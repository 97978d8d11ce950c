// The template item detail (409).

#include "template_parts_fixture.h"

#include "encounters/encounter_ids.h"
#include "encounters/template_item_dlg.h"

#include <gtest/gtest.h>

namespace {

using vyx::test::ClickButton;
using vyx::test::HasFocus;
using vyx::test::ModalScript;
using vyx::test::SetText;
using vyx::test::Text;

// Both tests edit one item through the dialog: SetUp fills it, Run opens the dialog on it with a
// single scripted action and returns the DoModal result, and the test then compares the item's
// fields. OK must write the fields back, while a refused OK followed by Cancel must leave the item
// untouched.
class TemplateItemDlgTest : public TemplatePartsTest {
protected:
    void SetUp() override {
        TemplatePartsTest::SetUp();
        // The numbers all differ, so a field shown in the wrong control would be noticed.
        m_item.m_strName = "Silver Chalice";
        m_item.m_nPercent = 25;
        m_item.m_nPerMonsters = 10;
        m_item.m_nNumber = 1;
        m_item.m_nMaxNumber = 3;
        m_item.m_nGoldValue = 150;
    }
    INT_PTR Run(ModalScript::Action action) {
        ModalScript script;
        script.Expect(IDD_TEMPLATE_ITEM, std::move(action));
        CTemplateItemDlg dialog;
        // The dialog works on the fixture's own item through a pointer, so the tests can read the
        // result from m_item after Run returns.
        dialog.m_pItem = &m_item;
        const INT_PTR result = dialog.DoModal();
        EXPECT_TRUE(script.Problems().empty());
        return result;
    }
    CItem m_item;
};

} // namespace

TEST_F(TemplateItemDlgTest, ShowsTheItemAndWritesItBackTrimmedOnOK) {
    const INT_PTR result = Run([](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Item Detail");
        EXPECT_EQ(Text(&d, IDC_ITEM_NAME), "Silver Chalice");
        EXPECT_EQ(Text(&d, IDC_ITEM_PERCENT), "25");
        EXPECT_EQ(Text(&d, IDC_ITEM_MIN_COUNT), "1");
        EXPECT_EQ(Text(&d, IDC_ITEM_MAX_COUNT), "3");
        EXPECT_EQ(Text(&d, IDC_ITEM_PER_MONSTERS), "10");
        EXPECT_EQ(Text(&d, IDC_ITEM_GOLD_VALUE), "150");
        SavePicture(&d, "template-item.png");
        // The spaces on both sides must be gone after OK, which leaves "Jade Idol".
        SetText(&d, IDC_ITEM_NAME, "  Jade Idol ");
        SetText(&d, IDC_ITEM_PERCENT, "100");
        SetText(&d, IDC_ITEM_MIN_COUNT, "5"); // fewest above most is accepted
        SetText(&d, IDC_ITEM_MAX_COUNT, "2");
        // Zero is accepted here, just as 100, the upper limit, is accepted for the percentage.
        SetText(&d, IDC_ITEM_PER_MONSTERS, "0");
        SetText(&d, IDC_ITEM_GOLD_VALUE, "1000000");
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_item.m_strName, "Jade Idol");
    EXPECT_EQ(m_item.m_nPercent, 100);
    EXPECT_EQ(m_item.m_nNumber, 5);
    EXPECT_EQ(m_item.m_nMaxNumber, 2);
    EXPECT_EQ(m_item.m_nPerMonsters, 0);
    EXPECT_EQ(m_item.m_nGoldValue, 1000000);
}

TEST_F(TemplateItemDlgTest, AnEmptyNameOrABadNumberKeepsItOpenAndCancelKeepsTheItem) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("An item name is required.  Please enter an item name.");
    boxes.Expect("Please enter an integer between 0 and 100.");
    const INT_PTR result = Run([&](CDialog& d) {
        // A name made of spaces alone counts as missing: OK shows the box, keeps the dialog open
        // and puts the focus back on the name.
        SetText(&d, IDC_ITEM_NAME, "   ");
        // A valid new value that must still be lost: the item keeps its 150, because neither the
        // refused OK clicks nor Cancel write anything.
        SetText(&d, IDC_ITEM_GOLD_VALUE, "7");
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        EXPECT_TRUE(HasFocus(&d, IDC_ITEM_NAME));
        SetText(&d, IDC_ITEM_NAME, "Jade Idol");
        // One above the upper limit of 100. The name is valid by now, so the second box comes from
        // this field.
        SetText(&d, IDC_ITEM_PERCENT, "101");
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        ClickButton(&d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(boxes.History().front().caption, "Missing Required Field");
    EXPECT_EQ(m_item.m_strName, "Silver Chalice");
    EXPECT_EQ(m_item.m_nGoldValue, 150);
    EXPECT_EQ(m_item.m_nPercent, 25);
}
