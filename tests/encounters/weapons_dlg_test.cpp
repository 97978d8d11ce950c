// The weapons of a weapon row (410).

#include "template_parts_fixture.h"

#include "encounters/encounter_ids.h"
#include "encounters/weapons_dlg.h"

#include <gtest/gtest.h>

namespace {

using vyx::test::ClickButton;
using vyx::test::HasFocus;
using vyx::test::IsEnabled;
using vyx::test::ModalScript;
using vyx::test::SetText;
using vyx::test::Text;

// Each test passes its steps to Run as an action on the open dialog, then reads the picks from the
// same CWeaponsDlg object once DoModal has returned. The double-click and catalogue helpers come
// from TemplatePartsTest.
class WeaponsDlgTest : public TemplatePartsTest {
protected:
    // DoModal returns only when the action has closed the dialog, so an action must end with a
    // button that does. The action is captured by reference, which holds because script and action
    // both outlive the call.
    INT_PTR Run(CWeaponsDlg& dialog, std::function<void(CWeaponsDlg&)> action) {
        ModalScript script;
        script.Expect(IDD_WEAPONS, [&](CDialog& d) { action(static_cast<CWeaponsDlg&>(d)); });
        const INT_PTR result = dialog.DoModal();
        EXPECT_TRUE(script.Problems().empty());
        return result;
    }
};

} // namespace

TEST_F(WeaponsDlgTest, ListsWeaponsThenMagicWeaponsAndFillsTheSlotsInTurn) {
    std::vector<CString> expected;
    // The order of the two categories is the order of the list lines. Each name is taken by value,
    // so Trim changes the copy that is compared.
    for (int category : {881, 17})
        for (CString name : CategoryNames(category))
            expected.push_back(name.Trim());
    ASSERT_GE(expected.size(), 4u);
    CWeaponsDlg dialog;
    const INT_PTR result = Run(dialog, [&](CWeaponsDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Weapons");
        EXPECT_EQ(Lines(d.m_listWeapons), expected);
        EXPECT_FALSE(IsEnabled(&d, IDOK));
        for (int line = 0; line < 4; ++line)
            DoubleClickLine(d.m_listWeapons, line);
        EXPECT_TRUE(IsEnabled(&d, IDOK));
        EXPECT_EQ(Text(&d, IDC_WEAPONS_WEAPON1), expected[0]);
        EXPECT_EQ(Text(&d, IDC_WEAPONS_WEAPON2), expected[1]);
        EXPECT_EQ(Text(&d, IDC_WEAPONS_WEAPON3), expected[3]);
        SetText(&d, IDC_WEAPONS_PERCENT, "40");
        d.m_listWeapons.SetTopIndex(0);
        SavePicture(&d, "weapons.png");
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strFirstPick, expected[0]);
    EXPECT_EQ(dialog.m_strWeapon1, expected[0]);
    EXPECT_EQ(dialog.m_strWeapon2, expected[1]);
    EXPECT_EQ(dialog.m_strWeapon3, expected[3]);
    EXPECT_EQ(dialog.m_nPercentUsed, 40);
    EXPECT_EQ(dialog.m_nNextSlot, 5);
}

TEST_F(WeaponsDlgTest, ATypedFirstWeaponWinsButTypingAloneIsNoPick) {
    CWeaponsDlg picked;
    Run(picked, [](CWeaponsDlg& d) {
        DoubleClickLine(d.m_listWeapons, 0);
        SetText(&d, IDC_WEAPONS_WEAPON1, "Bent Pitchfork");
        SetText(&d, IDC_WEAPONS_PERCENT, "75");
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(picked.m_strWeapon1, "Bent Pitchfork");
    EXPECT_FALSE(picked.m_strFirstPick.IsEmpty());

    CWeaponsDlg typed;
    const INT_PTR result = Run(typed, [](CWeaponsDlg& d) {
        // SetCurSel sends no LBN_SELCHANGE, so the handler is called by hand. Selecting and typing
        // let OK through, yet m_strFirstPick stays empty; only the double-click above fills it.
        d.m_listWeapons.SetCurSel(0);
        d.OnSelchangeWeaponList();
        SetText(&d, IDC_WEAPONS_WEAPON1, "Bent Pitchfork");
        SetText(&d, IDC_WEAPONS_PERCENT, "75");
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(typed.m_strFirstPick.IsEmpty());
}

TEST_F(WeaponsDlgTest, ZeroPercentAsksAndNoKeepsIt) {
    ScriptedMessageBoxes boxes;
    const char* question = "Percent Used probably should not be zero.  Do you want to change it?";
    // Yes keeps the dialog open with the focus on the percent; No on the second OK accepts the
    // zero.
    boxes.Expect(question, IDYES);
    boxes.Expect(question, IDNO);
    CWeaponsDlg dialog;
    const INT_PTR result = Run(dialog, [](CWeaponsDlg& d) {
        DoubleClickLine(d.m_listWeapons, 1);
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        EXPECT_TRUE(HasFocus(&d, IDC_WEAPONS_PERCENT));
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(boxes.History().front().caption, "Confirm Zero Percent Used");
    EXPECT_EQ(dialog.m_nPercentUsed, 0);
    EXPECT_FALSE(dialog.m_strFirstPick.IsEmpty());
}
