// Dialog 702: the name checks of OK, and the name the clock assigns when the
// dialog is closed instead.

#include "treasure/custom_item_name_dlg.h"

#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "tests/records/folders_fixture.h"

#include <gtest/gtest.h>

namespace {

using vyx::test::ClickButton;

// Scripts what a user does in the name dialog, runs the dialog modally, and reads the outcome from
// its public members. One test drives OK through the refused names to an accepted one. The other
// closes the dialog in two ways and compares the names it assigns, then calls the naming function
// directly on a list made to collide twice.
class CustomItemNameTest : public FoldersTest {
protected:
    void SetUp() override {
        FoldersTest::SetUp();
        TestApp();
    }
};

TEST_F(CustomItemNameTest, OkWantsAFreeNameThatBeginsWithALetter) {
    CCustomItemNameDlg dialog;
    dialog.m_nCategory = 880;
    dialog.m_clashName = "Chain mail";
    dialog.m_usedNames.Add("Chain mail");
    ScriptedMessageBoxes boxes;
    boxes.Expect("The name must begin with a letter.");
    boxes.Expect("The name must begin with a letter.");
    boxes.Expect("The name you have selected is already being used.");
    vyx::test::ModalScript script;
    script.Expect(IDD_CUSTOM_ITEM_NAME, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Custom Item Name");
        EXPECT_EQ(vyx::test::Text(&d, IDC_CUSTOM_NAME_MESSAGE),
                  "Chain mail has already been used as a custom item name.\r\n"
                  "The item being added to your database is unique.\r\n"
                  "Please enter a new name in the space provided below.\r\n");
        // The three names meet the three expected boxes in order: a leading blank and a leading
        // digit fail the letter check, and the exact used name fails the second check.
        for (const char* name : {" Mail", "2nd Mail", "Chain mail"}) {
            vyx::test::SetText(&d, IDC_CUSTOM_NAME_NEW, name);
            ClickButton(&d, IDOK);
            EXPECT_FALSE(d.HasEnded()) << name;
        }
        vyx::test::SetText(&d, IDC_CUSTOM_NAME_NEW, "chain mail");
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_newName, "chain mail") << "letter case makes another name";
    EXPECT_EQ(boxes.History()[0].caption, "Enter a different name");
    // The accepted name joins the used ones: one entry before the run, two after it.
    EXPECT_EQ(dialog.m_usedNames.GetSize(), 2);
}

TEST_F(CustomItemNameTest, ClosingAssignsANameFromTheClockThatIsNotUsed) {
    CCustomItemNameDlg dialog;
    dialog.m_nCategory = 887;
    dialog.m_clashName = "Lamp";
    vyx::test::ModalScript script;
    script.Expect(IDD_CUSTOM_ITEM_NAME, [](CDialog& d) { d.SendMessage(WM_CLOSE); });
    script.Expect(IDD_CUSTOM_ITEM_NAME, [](CDialog& d) { vyx::test::PressKey(&d, VK_ESCAPE); });
    dialog.DoModal();
    const CString first = dialog.m_newName;
    EXPECT_EQ(first, "Assigned: " + CTime::GetCurrentTime().Format("%I:%M:%S %p %b %d, %Y, "));
    // The same dialog object runs again with just the new name cleared, so the second closing can
    // meet the name assigned by the first. The expected text holds while both runs read the same
    // second.
    dialog.m_newName.Empty();
    dialog.DoModal();
    EXPECT_EQ(dialog.m_newName, "X" + first) << "the same second twice in one step";

    // An "X" in front may meet a name seen earlier in the list: pass again.
    CStringArray used;
    // The first pass finds no match at "XAssigned: t", matches "Assigned: t" and puts an X in
    // front; that result equals the entry already passed, so it takes a second pass to reach two.
    used.Add("XAssigned: t");
    used.Add("Assigned: t");
    EXPECT_EQ(CCustomItemNameDlg::AssignedName(used, "t"), "XXAssigned: t");
}

} // namespace
