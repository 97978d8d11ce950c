// Cancel answered at once: a field that checks itself when it loses the
// focus is not checked on the way to cancelling its dialog (Escape, the
// Cancel button or a button marked as one), and is checked again once a
// Cancel that kept its dialog open is over.

#include "platform/core/message_box.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/cancel_button.h"
#include "platform/ui/dialog.h"
#include "platform/testing/main/test_app.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kFieldDialogId = 9031;
constexpr int kField = 1301;
constexpr int kOtherButton = 1302;
constexpr int kCloseButton = 1303;

const vyx::DialogTemplateRegistrar fieldDialogRegistrar(
    {kFieldDialogId,
     "Field",
     0,
     0,
     200,
     80,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
     "MS Sans Serif",
     8,
     {
         {kField, "EDIT", "", 10, 10, 80, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER},
         {kOtherButton, "BUTTON", "Other", 10, 50, 40, 14,
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
         {kCloseButton, "BUTTON", "Close", 60, 50, 40, 14,
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
         {IDCANCEL, "BUTTON", "Cancel", 150, 50, 40, 14,
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
     }});

// A field that checks itself whenever it loses the focus (a real one would
// refuse with a message box, which would take the press or keep the dialog
// open); its "Close" button ends the dialog as Cancel does.
class FieldDialog : public CDialog {
public:
    FieldDialog() : CDialog(kFieldDialogId) {
        OnControlNotify(kField, EN_KILLFOCUS, [this] { ++fieldChecks; });
        OnCommandId(kCloseButton, [this] { EndDialog(IDCANCEL); });
    }
    void OnCancel() override {
        if (keepOpen)
            return;
        CDialog::OnCancel();
    }
    int fieldChecks = 0;
    bool keepOpen = false;
};

class CancelTest : public ::testing::Test {
protected:
    void SetUp() override { TestApp(); }
    vyx::test::ModalScript modal;
};

TEST_F(CancelTest, EscapeChecksNoFieldAndCloses) {
    FieldDialog dialog;
    modal.Expect(kFieldDialogId, [&](CDialog& d) {
        d.GetDlgItem(kField)->SetFocus();
        vyx::test::PressKey(d.GetDlgItem(kField), VK_ESCAPE);
        EXPECT_TRUE(d.HasEnded());
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.fieldChecks, 0);
}

// Another button pressed with the mouse still checks the field; the same
// button marked as a Cancel button does not.
TEST_F(CancelTest, AButtonMarkedAsCancelChecksNoField) {
    FieldDialog dialog;
    modal.Expect(kFieldDialogId, [&](CDialog& d) {
        d.GetDlgItem(kField)->SetFocus();
        vyx::test::Click(d.GetDlgItem(kOtherButton));
        EXPECT_EQ(dialog.fieldChecks, 1);
        vyx::MarkCancelButton(*d.GetDlgItem(kCloseButton));
        d.GetDlgItem(kField)->SetFocus();
        vyx::test::Click(d.GetDlgItem(kCloseButton));
        EXPECT_TRUE(d.HasEnded());
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.fieldChecks, 1);
}

// A dialog whose Cancel asks first and stays open checks its fields again.
TEST_F(CancelTest, AfterACancelThatKeptTheDialogOpenTheFieldIsCheckedAgain) {
    FieldDialog dialog;
    dialog.keepOpen = true;
    modal.Expect(kFieldDialogId, [&](CDialog& d) {
        d.GetDlgItem(kField)->SetFocus();
        vyx::test::PressKey(d.GetDlgItem(kField), VK_ESCAPE);
        EXPECT_FALSE(d.HasEnded());
        vyx::test::Click(d.GetDlgItem(kOtherButton));
        EXPECT_EQ(dialog.fieldChecks, 1);
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

} // namespace
