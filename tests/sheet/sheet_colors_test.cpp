// The sheet colour dialog over the profile's five colour indexes.

#include "platform/core/profile.h"
#include "platform/testing/test_driver.h"
#include "sheet/sheet_colors_dialog.h"
#include "sheet_fixture.h"

namespace {

using vyx::test::ClickButton;

// Gives null when the control is absent or is not a combo box, so the first use is checked with
// ASSERT_NE before anything reads through it.
CComboBox* Combo(CDialog& d, int id) {
    return dynamic_cast<CComboBox*>(d.GetDlgItem(id));
}

TEST_F(SheetTest, DefaultColorsAndOkWriteTheDefaultsAndCancelWritesNothing) {
    vyx::test::ModalScript modal;
    modal.Expect(CSheetColorsDlg::IDD, [](CDialog& d) {
        // First use: every box shows "Black", with the fifteen names.
        ASSERT_NE(Combo(d, CSheetColorsDlg::IDC_TITLE1), nullptr);
        EXPECT_EQ(Combo(d, CSheetColorsDlg::IDC_TITLE1)->GetCount(), 15);
        EXPECT_EQ(Combo(d, CSheetColorsDlg::IDC_BOX)->GetCurSel(), 0);
        // Cancel after the defaults button must leave the profile alone, so the read below gets
        // its fallback "missing".
        ClickButton(&d, CSheetColorsDlg::IDC_DEFAULT_COLORS);
        ClickButton(&d, IDCANCEL);
    });
    RunSheetColorsDialog();
    EXPECT_EQ(CProfile("Runeval").GetProfileString("Flags", "ColorTitle1", "missing"), "missing");

    modal.Expect(CSheetColorsDlg::IDD, [](CDialog& d) {
        ClickButton(&d, CSheetColorsDlg::IDC_DEFAULT_COLORS);
        ClickButton(&d, IDOK);
    });
    RunSheetColorsDialog();
    EXPECT_EQ(ReadSheetColorIndexes(), (SheetColorIndexes{1, 1, 0, 6, 4}));

    modal.Expect(CSheetColorsDlg::IDD, [](CDialog& d) {
        // Opened again, the dialog shows what the last OK stored: 6 is the fourth of the five
        // indexes.
        EXPECT_EQ(Combo(d, CSheetColorsDlg::IDC_VALUE)->GetCurSel(), 6);
        ClickButton(&d, CSheetColorsDlg::IDC_NO_COLORS);
        ClickButton(&d, IDOK);
    });
    RunSheetColorsDialog();
    EXPECT_EQ(ReadSheetColorIndexes(), SheetColorIndexes{});
}

TEST_F(SheetTest, AnIndexOutsideTheColorsShowsNoneAndOkStoresBlack) {
    // Fifteen names give the indexes 0 to 14, so 20 is outside and 12 inside.
    CProfile("Runeval").WriteProfileInt("Flags", "ColorPrompt", 20);
    CProfile("Runeval").WriteProfileInt("Flags", "ColorBox", 12);
    EXPECT_EQ(SheetColorFromIndex(20), RGB(0, 0, 0));
    EXPECT_EQ(SheetColorFromIndex(12), RGB(0, 0, 255));
    vyx::test::ModalScript modal;
    modal.Expect(CSheetColorsDlg::IDD, [](CDialog& d) {
        // -1 means that nothing is selected. OK turns that into 0, while the valid 12 is written
        // back unchanged.
        EXPECT_EQ(Combo(d, CSheetColorsDlg::IDC_PROMPT)->GetCurSel(), -1);
        EXPECT_EQ(Combo(d, CSheetColorsDlg::IDC_BOX)->GetCurSel(), 12);
        ClickButton(&d, IDOK);
    });
    RunSheetColorsDialog();
    // The fallback -1 tells a stored 0 from an entry that is missing.
    EXPECT_EQ(CProfile("Runeval").GetProfileInt("Flags", "ColorPrompt", -1), 0);
    EXPECT_EQ(CProfile("Runeval").GetProfileInt("Flags", "ColorBox", -1), 12);
}

} // namespace
