// Dialogs from templates, data exchange, list boxes, timers and the keyboard
// of a dialog, driven offscreen.

#include "platform/core/paths.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/pump_messages.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/control_cast.h"
#include "platform/ui/dialog.h"
#include "platform/ui/path_field.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {

// Opens dialogs from registered templates, drives them as a user would and checks what reaches the
// dialog's members, its notification counters and the screen. A registrar ties a template to an
// id, a dialog object is made with that id, and a test gives the fixture's modal script a handler
// for the id before calling DoModal, because the handler runs while DoModal is still waiting. The
// handler ends the dialog itself, by EndDialog or by a key or button, and checks placed after
// DoModal see the members as the dialog left them. The timer test at the end uses a plain window
// and a fake clock instead.
constexpr UINT kDialogId = 9001;
constexpr int kNumber = 1001;
constexpr int kList = 1002;
constexpr int kName = 1003;
constexpr int kHidden = 1004;
constexpr int kCombo = 1005;
constexpr int kSpin = 1006;

// The order of the controls matters here: UDS_AUTOBUDDY makes the spin button take the control
// before it as its buddy, so kSpin must follow kNumber directly. kHidden lacks WS_VISIBLE on
// purpose, and LBS_STANDARD brings the sorting and the selection notices that the list box test
// relies on.
const vyx::DialogTemplateRegistrar registrar(
    {kDialogId,
     "Exchange",
     0,
     0,
     200,
     150,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
     "MS Sans Serif",
     8,
     {
         {kNumber, "EDIT", "", 10, 10, 40, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER},
         {kSpin, "msctls_updown32", "", 50, 10, 10, 12,
          WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT},
         {kName, "EDIT", "", 10, 30, 80, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER},
         {kList, "LISTBOX", "", 10, 50, 80, 60, WS_CHILD | WS_VISIBLE | LBS_STANDARD},
         {kCombo, "COMBOBOX", "", 100, 50, 80, 60,
          WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT},
         {kHidden, "BUTTON", "&Hidden", 100, 10, 40, 14, WS_CHILD | BS_PUSHBUTTON},
         {IDOK, "BUTTON", "OK", 100, 120, 40, 14, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON},
         {IDCANCEL, "BUTTON", "Cancel", 150, 120, 40, 14, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON},
     }});

// Exchanges a number and a name with its template and records the notifications it gets, so that a
// test can compare counts and order. The counters may already have moved while the dialog opened;
// tests therefore clear a log or note a starting count before the step they measure.
class ExchangeDialog : public CDialog {
public:
    ExchangeDialog() : CDialog(kDialogId) {
        OnControlNotify(kList, LBN_SELCHANGE, [this] { ++selectionChanges; });
        OnControlNotify(kName, EN_CHANGE, [this] { ++nameChanges; });
        // Both codes go into one log, because the order of update and change is what is tested.
        // The code is captured by value: the loop variable is gone by the time a handler runs.
        for (WORD code : {EN_UPDATE, EN_CHANGE})
            OnControlNotify(kNumber, code, [this, code] { numberLog.push_back(code); });
        for (int id : {kNumber, kName}) {
            OnControlNotify(id, EN_SETFOCUS, [this, id] { focusLog.push_back({id, EN_SETFOCUS}); });
            OnControlNotify(id, EN_KILLFOCUS, [this, id] {
                focusLog.push_back({id, EN_KILLFOCUS});
            });
        }
        OnCommandId(kHidden, [this] { ++hiddenPresses; });
    }
    // Each member is checked right after it is exchanged, so a failure stops at its own field with
    // the earlier members already stored. With 20 and an eleven-letter name, number becomes 20
    // before the name is refused, and cancelling afterwards does not put the old number back.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, kNumber, number);
        DDV_MinMaxInt(dx, number, 1, 20);
        DDX_Text(dx, kName, name);
        DDV_MaxChars(dx, name, 8);
    }
    int number = 5;
    CString name = "Aldo";
    int selectionChanges = 0;
    int nameChanges = 0;
    std::vector<WORD> numberLog;
    int hiddenPresses = 0;
    std::vector<std::pair<int, int>> focusLog;
};

// Keys as the window system delivers them: Alt and Ctrl chords carry the
// character of their key (Ctrl's a control character), AltGr is no Alt.
void SendKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text) {
    // Both events go straight to the given widget and are handled before sendEvent returns, so the
    // caller can check the effect in its next statement. Modifiers and text are separate arguments
    // and nothing matches them up: the caller must pass the text that belongs to the chord.
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(widget, &release);
}

constexpr UINT kKeysDialogId = 9011;
// Control ids need to differ only within one template. The Numbers template further down uses 1101
// to 1104 again for its own edits.
constexpr int kSingle = 1101;
constexpr int kMulti = 1102;
constexpr int kEditCombo = 1103;
constexpr int kGo = 1104;
constexpr int kOther = 1105;

// Go is the one control here with a mnemonic, so Alt+Q and Alt+W have nothing to activate while
// Alt+G has. Other stands after the edit combo and Go in the list, which gives the Tab test its
// path from the combo to Other and back.
const vyx::DialogTemplateRegistrar keysRegistrar(
    {kKeysDialogId,
     "Keys",
     0,
     0,
     200,
     150,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
     "MS Sans Serif",
     8,
     {
         {kSingle, "EDIT", "", 10, 10, 80, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER},
         {kMulti, "EDIT", "", 10, 30, 80, 30,
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_WANTRETURN},
         {kEditCombo, "COMBOBOX", "", 10, 70, 80, 60,
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN},
         {kGo, "BUTTON", "&Go", 100, 10, 40, 14, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON},
         {kOther, "BUTTON", "Other", 100, 30, 40, 14,
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
         {IDCANCEL, "BUTTON", "Cancel", 150, 120, 40, 14, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON},
     }});

// Counts the presses of Go and the times the first field loses the focus, which is enough to tell
// whether a click moved the focus on its way to a button.
class KeysDialog : public CDialog {
public:
    KeysDialog() : CDialog(kKeysDialogId) {
        OnCommandId(kGo, [this] { ++goPresses; });
        // A field that checks itself when it loses the focus, and refuses.
        OnControlNotify(kSingle, EN_KILLFOCUS, [this] {
            // A loss of focus that arrives once the dialog has ended is not counted, so closing
            // the dialog cannot add to the figure. The Cancel test depends on this when it
            // compares the count after DoModal.
            if (!HasEnded())
                ++fieldChecks;
        });
    }
    int goPresses = 0;
    int fieldChecks = 0;
};

constexpr UINT kLabelsDialogId = 9012;
constexpr int kLabel = 1201;
constexpr int kCheck = 1202;
constexpr int kRadio = 1203;

// All three kinds of label carry WS_DISABLED from the template, so they are drawn greyed from the
// first showing and the test need not disable them.
const vyx::DialogTemplateRegistrar labelsRegistrar(
    {kLabelsDialogId,
     "Labels",
     0,
     0,
     200,
     100,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
     "MS Sans Serif",
     8,
     {
         {kLabel, "STATIC", "Armor Class", 10, 10, 80, 10, WS_CHILD | WS_VISIBLE | WS_DISABLED},
         {kCheck, "BUTTON", "&Shield", 10, 30, 80, 10,
          WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_AUTOCHECKBOX},
         {kRadio, "BUTTON", "&Left hand", 10, 50, 80, 10,
          WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_AUTORADIOBUTTON},
         {IDCANCEL, "BUTTON", "Cancel", 150, 80, 40, 14, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON},
     }});

constexpr UINT kEditsDialogId = 9013;
constexpr int kEnabledEdit = 1204;
constexpr int kDisabledEdit = 1205;

// The two edits have the same text, size and font and differ in WS_DISABLED, so a difference
// between their darkest pixels comes from the disabled look and not from the glyphs. There is no
// button; the handler has to end the dialog.
const vyx::DialogTemplateRegistrar editsRegistrar(
    {kEditsDialogId,
     "Edits",
     0,
     0,
     200,
     60,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
     "MS Sans Serif",
     8,
     {
         {kEnabledEdit, "EDIT", "888", 10, 10, 60, 12, WS_CHILD | WS_VISIBLE | WS_BORDER},
         {kDisabledEdit, "EDIT", "888", 10, 30, 60, 12,
          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_DISABLED},
     }});

constexpr UINT kGroupDialogId = 9014;
constexpr int kGroup = 1206;
constexpr int kUnderGroupTop = 1207;

// The label starts 9 dialog units below the top of the group box, at 13 against 4, and lies within
// its width. A frame line drawn too low would therefore cross the label's text.
const vyx::DialogTemplateRegistrar groupRegistrar(
    {kGroupDialogId,
     "Group",
     0,
     0,
     200,
     100,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
     "MS Sans Serif",
     8,
     {
         {kGroup, "BUTTON", "Monsters", 7, 4, 150, 60, WS_CHILD | WS_VISIBLE | BS_GROUPBOX},
         {kUnderGroupTop, "STATIC", "Associated with this Encounter", 14, 13, 96, 16,
          WS_CHILD | WS_VISIBLE},
     }});

// Relative luminance, from 0 for black to 1 for white, since the three weights add up to 1.
// Callers form a contrast ratio as (lighter + 0.05) / (darker + 0.05). The grey 192, 192, 192
// gives about 0.527.
double Luminance(QRgb colour) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        // Very dark channels take the straight part of the curve and the rest the power: 10 / 255
        // is 0.0392 and still straight, 11 / 255 is 0.0431 and is not.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

// The test framework makes a new fixture for each test, so the script starts with no expectations
// and no problems left from the test before. The script is a member so that it outlives the
// DoModal calls it answers.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { TestApp(); }
    vyx::test::ModalScript modal;
};

// Cancel is answered at the first press: the field that has the focus is not
// checked on the way to Cancel (its refusal would take the press), while the
// other buttons still take the focus and so still check it.
TEST_F(DialogTest, PressingCancelChecksNoFieldAndCloses) {
    KeysDialog dialog;
    modal.Expect(kKeysDialogId, [&](CDialog& d) {
        // The field must hold the focus before each click, or there would be no loss of focus to
        // count. The click on Go moves the focus and raises the count to 1; the click on Cancel
        // must leave it at 1.
        d.GetDlgItem(kSingle)->SetFocus();
        vyx::test::Click(d.GetDlgItem(kGo));
        EXPECT_EQ(dialog.fieldChecks, 1);
        d.GetDlgItem(kSingle)->SetFocus();
        vyx::test::Click(d.GetDlgItem(IDCANCEL));
        EXPECT_TRUE(d.HasEnded());
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.fieldChecks, 1);
}

// A disabled label reads as grey text on the dialog's face, as the system
// draws it, not as a grey box: its darkest pixels stand out from the face at
// a contrast ratio of at least 2 (the system's grey on its face is 2.2).
TEST_F(DialogTest, DisabledLabelsStayReadableOnTheDialogsFace) {
    CDialog dialog(kLabelsDialogId);
    modal.Expect(kLabelsDialogId, [&](CDialog& d) {
        const QImage shot = d.GetSafeHwnd()->grab().toImage();
        // A pixel near the lower left corner, where the template places no control, stands for the
        // dialog's face.
        const QRgb face = shot.pixel(1, shot.height() - 2);
        EXPECT_EQ(face, qRgb(192, 192, 192));
        for (int id : {kLabel, kCheck, kRadio}) {
            SCOPED_TRACE(id);
            // geometry() is relative to the parent widget, so for a direct child of the dialog it
            // can be used as it is on a picture grabbed from the dialog.
            QRect text = d.GetDlgItem(id)->GetSafeHwnd()->geometry();
            // The dark outline of a check box or radio button would satisfy the contrast check
            // even if the text beside it could not be read, so the search for the darkest pixel
            // starts to the right of it.
            if (id != kLabel)
                text.setLeft(text.left() + 20); // the label, not the box or the circle
            double darkest = 1.0;
            for (int y = text.top(); y <= text.bottom(); ++y)
                for (int x = text.left(); x <= text.right(); ++x)
                    darkest = std::min(darkest, Luminance(shot.pixel(x, y)));
            // With the face at about 0.527, a ratio of 2 asks for a pixel of about 0.24 or darker:
            // (0.527 + 0.05) / 2 - 0.05. A mid grey of 128, at about 0.216, passes with 2.2.
            EXPECT_GE((Luminance(face) + 0.05) / (darkest + 0.05), 2.0);
        }
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

// A group box's frame runs its top line through the middle of its title, as
// the system draws it, so that a label placed just under the box's top
// stands inside the frame rather than across its line.
TEST_F(DialogTest, AGroupBoxsTopLineRunsThroughItsTitleAboveTheControlsUnderIt) {
    CDialog dialog(kGroupDialogId);
    modal.Expect(kGroupDialogId, [&](CDialog& d) {
        const QImage shot = d.GetSafeHwnd()->grab().toImage();
        const QRect group = d.GetDlgItem(kGroup)->GetSafeHwnd()->geometry();
        const QRect label = d.GetDlgItem(kUnderGroupTop)->GetSafeHwnd()->geometry();
        const int titleHeight = d.GetDlgItem(kGroup)->GetSafeHwnd()->fontMetrics().height();
        // The first line down the frame's right part, away from the title.
        int line = -1;
        // Walks down one column until a pixel differs from the face. The column lies 4 pixels
        // inside the right edge, so the frame's vertical side is not taken for its top line, and
        // line stays -1 if nothing is found, which the assertion below catches.
        for (int y = group.top(); y <= group.bottom() && line < 0; ++y)
            if (shot.pixel(group.right() - 4, y) != shot.pixel(1, shot.height() - 2))
                line = y;
        ASSERT_GE(line, 0);
        EXPECT_LT(line, group.top() + titleHeight) << "through the title's height";
        EXPECT_LT(line, label.top()) << "above the label under the box's top";
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

// A disabled edit's number reads at about 4.5:1 against the edit's own
// background, and still looks disabled: lighter text than an enabled edit's.
TEST_F(DialogTest, DisabledEditsStayReadableAndPlainlyDisabled) {
    CDialog dialog(kEditsDialogId);
    modal.Expect(kEditsDialogId, [&](CDialog& d) {
        const QImage shot = d.GetSafeHwnd()->grab().toImage();
        // The darkest pixel of the text and the background beside it.
        auto look = [&](int id) {
            // Three pixels are cut from each side so that the edit's border is not measured as
            // text or as background.
            const QRect edit = d.GetDlgItem(id)->GetSafeHwnd()->geometry().adjusted(3, 3, -3, -3);
            double darkest = 1.0;
            for (int y = edit.top(); y <= edit.bottom(); ++y)
                for (int x = edit.left(); x <= edit.right(); ++x)
                    darkest = std::min(darkest, Luminance(shot.pixel(x, y)));
            // The background is read at the right end of the middle row, because the three digits
            // start at the left and do not reach that far.
            const double background = Luminance(shot.pixel(edit.right(), edit.center().y()));
            return std::pair(darkest, background);
        };
        const auto [disabledText, disabledBackground] = look(kDisabledEdit);
        const auto [enabledText, enabledBackground] = look(kEnabledEdit);
        // Two bounds hold the grey in place. Against a white background of luminance 1, a ratio of
        // 4.5 allows text up to about 0.183 (1.05 / 4.5 - 0.05), while the next check keeps it
        // more than 0.05 above the enabled text, so that plain black fails too.
        EXPECT_GE((disabledBackground + 0.05) / (disabledText + 0.05), 4.5);
        EXPECT_GT(disabledText, enabledText + 0.05) << "disabled text is grey, not black";
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

// Alt with a letter is a mnemonic or nothing in every kind of edit: a letter
// that is no mnemonic is not typed, one that is presses its button and is not
// typed either; AltGr, which types characters, still types.
TEST_F(DialogTest, AltWithALetterIsAMnemonicOrNothingInEdits) {
    // A new dialog for each kind of edit starts goPresses at 0 again, so the count of 1 below
    // belongs to the edit under test.
    for (int id : {kSingle, kMulti, kEditCombo}) {
        SCOPED_TRACE(id);
        KeysDialog dialog;
        modal.Expect(kKeysDialogId, [&](CDialog& d) {
            d.GetDlgItem(id)->SetFocus();
            // The keys are sent to whichever widget really holds the focus, without assuming that
            // it is the one behind the control's window object.
            QWidget* focus = d.GetSafeHwnd()->focusWidget();
            ASSERT_NE(focus, nullptr);
            vyx::test::Type(d.GetDlgItem(id), "abc");
            SendKey(focus, Qt::Key_Q, Qt::AltModifier, "q");
            SendKey(focus, Qt::Key_W, Qt::AltModifier | Qt::ShiftModifier, "W");
            EXPECT_EQ(vyx::test::Text(&d, id), "abc");
            // The letter of a mnemonic that was taken must not be typed as well. The last
            // comparison shows it: had the g been entered, the text would read abcg@ and not abc@.
            SendKey(focus, Qt::Key_G, Qt::AltModifier, "g");
            EXPECT_EQ(dialog.goPresses, 1);
            SendKey(focus, Qt::Key_At, Qt::GroupSwitchModifier, "@");
            EXPECT_EQ(vyx::test::Text(&d, id), "abc@");
            d.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
    }
}

// The other way round: with no edit holding the focus a plain letter is a
// mnemonic, and a chord with Ctrl (select all, say) is none.
TEST_F(DialogTest, AChordWithCtrlActivatesNoMnemonic) {
    KeysDialog dialog;
    modal.Expect(kKeysDialogId, [&](CDialog& d) {
        // The focus is put on a button because in an edit a plain g would be text and could not
        // show whether the mnemonic works.
        d.GetDlgItem(kOther)->SetFocus();
        QWidget* focus = d.GetSafeHwnd()->focusWidget();
        ASSERT_NE(focus, nullptr);
        // Ctrl with a letter carries the control character of the letter's place in the alphabet;
        // G is the seventh, hence 0x07. The chord is tried with and without Shift, then once more
        // through the test driver's own key function.
        SendKey(focus, Qt::Key_G, Qt::ControlModifier, QString(QChar(0x07)));
        SendKey(focus, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(0x07)));
        vyx::test::PressKey(d.GetDlgItem(kOther), 'G', false, false, true);
        EXPECT_EQ(dialog.goPresses, 0);
        // The same letter without Ctrl does press Go. Without this step the count of 0 above could
        // also mean that the keys went nowhere.
        SendKey(focus, Qt::Key_G, Qt::NoModifier, "g");
        EXPECT_EQ(dialog.goPresses, 1);
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

// The first OK fails on "12a", so the dialog stays open with the focus back on the field. The
// second finds " 12 ", where the blanks around the digits are accepted, and closes with 12 in the
// member. The scripted box must have been used up by the end, which shows that the message really
// appeared.
TEST_F(DialogTest, RefusesTextThatIsNotAnIntegerAndKeepsTheFocusOnTheField) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("Please enter an integer.");
    ExchangeDialog dialog;
    bool focusStayed = false;
    modal.Expect(kDialogId, [&](CDialog& d) {
        EXPECT_EQ(vyx::test::Text(&d, kNumber), "5");
        vyx::test::SetText(&d, kNumber, "12a");
        vyx::test::ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        focusStayed = vyx::test::HasFocus(&d, kNumber);
        vyx::test::SetText(&d, kNumber, " 12 ");
        vyx::test::ClickButton(&d, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(focusStayed);
    EXPECT_EQ(dialog.number, 12);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_TRUE(modal.Problems().empty());
}

// Drives the two checks one after the other. 21 is one above the range and stops the exchange at
// the number; 20, the highest value allowed, lets it go on to the name, where the eleven letters
// of Bartholomew exceed the limit of 8.
TEST_F(DialogTest, RangeAndLengthChecksShowTheFrameworkTexts) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("Please enter an integer between 1 and 20.")
        .Expect("Please enter no more than 8 characters.");
    ExchangeDialog dialog;
    modal.Expect(kDialogId, [&](CDialog& d) {
        vyx::test::SetText(&d, kNumber, "21");
        vyx::test::ClickButton(&d, IDOK);
        EXPECT_TRUE(vyx::test::HasFocus(&d, kNumber));
        vyx::test::SetText(&d, kNumber, "20");
        vyx::test::SetText(&d, kName, "Bartholomew");
        vyx::test::ClickButton(&d, IDOK);
        EXPECT_TRUE(vyx::test::HasFocus(&d, kName));
        vyx::test::ClickButton(&d, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.number, 20); // exchanged before the name failed
    EXPECT_EQ(boxes.Pending(), 0u);
}

TEST_F(DialogTest, EnterIsOkEscapeIsCancelAndTheCloseBoxCancels) {
    struct Case {
        std::function<void(CDialog&)> act;
        INT_PTR result;
    };
    const Case cases[] = {
        {[](CDialog& d) { vyx::test::PressKey(d.GetDlgItem(kName), VK_RETURN); }, IDOK},
        {[](CDialog& d) { vyx::test::PressKey(d.GetDlgItem(kName), VK_ESCAPE); }, IDCANCEL},
        {[](CDialog& d) { d.GetSafeHwnd()->close(); }, IDCANCEL},
        {[](CDialog& d) {
             // The system command is followed by a pump so that work it may have posted is done
             // while the handler is still running.
             d.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
             vyx::PumpMessages();
         },
         IDCANCEL},
    };
    // Each case opens its own dialog and queues its action first, so a result cannot be carried
    // over from the case before.
    for (const Case& c : cases) {
        ExchangeDialog dialog;
        modal.Expect(kDialogId, c.act);
        EXPECT_EQ(dialog.DoModal(), c.result);
    }
    EXPECT_TRUE(modal.Problems().empty());
}

// A control the user cannot see, one that lies outside its window, takes no
// focus: Tab and Shift+Tab pass it by and its mnemonic does nothing; one
// partly inside still takes it.
TEST_F(DialogTest, AControlOutsideItsWindowTakesNoFocus) {
    KeysDialog dialog;
    modal.Expect(kKeysDialogId, [&](CDialog& d) {
        CRect client;
        d.GetClientRect(&client);
        // Go is placed wholly to the right of the client area. Other starts 20 pixels inside it
        // and is 60 wide, so 40 pixels stick out and it still counts as visible to the user.
        d.GetDlgItem(kGo)->MoveWindow(client.right + 10, 10, 60, 20);
        d.GetDlgItem(kOther)->MoveWindow(client.right - 20, 40, 60, 20);
        d.GetSafeHwnd()->activateWindow();
        d.GetDlgItem(kEditCombo)->SetFocus();
        vyx::test::PressKey(&d, VK_TAB);
        EXPECT_TRUE(vyx::test::HasFocus(&d, kOther));
        vyx::test::PressKey(&d, VK_TAB, false, true);
        EXPECT_TRUE(vyx::test::HasFocus(&d, kEditCombo));
        QWidget* focus = d.GetSafeHwnd()->focusWidget();
        ASSERT_NE(focus, nullptr);
        SendKey(focus, Qt::Key_G, Qt::AltModifier, "g");
        EXPECT_EQ(dialog.goPresses, 0);
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, HiddenTemplateControlsStayHiddenAndIgnoreTheirMnemonic) {
    ExchangeDialog dialog;
    modal.Expect(kDialogId, [&](CDialog& d) {
        EXPECT_FALSE(vyx::test::IsVisible(&d, kHidden));
        EXPECT_TRUE(vyx::test::IsVisible(&d, IDOK));
        // Alt+H is pressed once while the button is hidden and once after it is shown. The total
        // of 1 after DoModal proves both halves: the first press was ignored, and the mnemonic
        // works as soon as the button can be seen.
        vyx::test::PressKey(d.GetDlgItem(kName), 'H', true);
        d.GetDlgItem(kHidden)->ShowWindow(SW_SHOW);
        vyx::test::PressKey(d.GetDlgItem(kName), 'H', true);
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.hiddenPresses, 1);
}

TEST_F(DialogTest, EveryControlKeepsTheTemplatesFont) {
    ExchangeDialog dialog;
    modal.Expect(kDialogId, [&](CDialog& d) {
        CFont* font = d.GetFont();
        ASSERT_NE(font, nullptr);
        LOGFONT lf;
        font->GetLogFont(&lf);
        EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
        // 8 points at 96 dots an inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11. In a LOGFONT
        // a negative height means the height of the characters without the internal leading.
        EXPECT_EQ(lf.lfHeight, -11) << "8 points at 96 dots an inch";
        // Pointers are compared, not font descriptions: these controls must share the dialog's one
        // font object.
        for (int id : {kNumber, kList, kCombo, IDOK})
            EXPECT_EQ(d.GetDlgItem(id)->GetFont(), font) << id;
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, SortedListBoxOrdersWithoutRegardToCaseAndFindsExactly) {
    ExchangeDialog dialog;
    modal.Expect(kDialogId, [&](CDialog& d) {
        auto* list = vyx::ControlCast<CListBox>(d.GetDlgItem(kList));
        for (const char* fruit : {"cherry", "Banana", "apple"})
            list->AddString(fruit);
        CString text;
        std::vector<CString> order;
        for (int i = 0; i < list->GetCount(); ++i) {
            list->GetText(i, text);
            order.push_back(text);
        }
        EXPECT_EQ(order, (std::vector<CString>{"apple", "Banana", "cherry"}));
        // An exact search ignores case but needs the whole text, so "BANANA" finds row 1 and
        // "banan" finds nothing. FindString takes a beginning instead: "CH" finds cherry. The
        // first argument is the row after which the search starts, and -1 starts it at the top.
        EXPECT_EQ(list->FindStringExact(-1, "BANANA"), 1);
        EXPECT_EQ(list->FindStringExact(-1, "banan"), LB_ERR);
        EXPECT_EQ(list->FindString(-1, "CH"), 2);
        EXPECT_EQ(list->FindString(1, "a"), 0); // wraps round past the end
        list->SetItemData(1, 77);
        EXPECT_EQ(list->GetItemData(1), 77u);
        // Code selecting sends nothing; the user's click does.
        list->SetCurSel(2);
        EXPECT_EQ(dialog.selectionChanges, 0);
        CRect item;
        // The click is aimed at the middle of row 0 while row 2 is selected, so it is a real
        // change of selection and must give exactly one notification.
        list->GetItemRect(0, &item);
        vyx::test::Click(list, item.CenterPoint());
        EXPECT_EQ(list->GetCurSel(), 0);
        EXPECT_EQ(dialog.selectionChanges, 1);
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, SettingTheSameTextSendsNoChangeNotification) {
    ExchangeDialog dialog;
    modal.Expect(kDialogId, [&](CDialog& d) {
        // Filling the field when the dialog opened may already have counted as a change, so the
        // test measures from here. The member's initial value put Aldo in the field, which makes
        // the first call below the same text again.
        const int before = dialog.nameChanges;
        d.SetDlgItemText(kName, "Aldo");
        EXPECT_EQ(dialog.nameChanges, before);
        d.SetDlgItemText(kName, "Bera");
        EXPECT_EQ(dialog.nameChanges, before + 1);
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, EditsTellTheirParentWhenTheyGainAndLoseTheFocus) {
    ExchangeDialog dialog;
    modal.Expect(kDialogId, [&](CDialog& d) {
        d.GetDlgItem(kNumber)->SetFocus();
        // Drops what opening the dialog and the first SetFocus logged. What remains is a single
        // move of the focus, in which the old field reports its loss before the new one reports
        // its gain.
        dialog.focusLog.clear();
        d.GetDlgItem(kName)->SetFocus();
        EXPECT_EQ(dialog.focusLog, (std::vector<std::pair<int, int>>{{kNumber, EN_KILLFOCUS},
                                                                     {kName, EN_SETFOCUS}}));
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, AParentlessDialogOpenedFromARunningDialogBelongsToIt) {
    ExchangeDialog outer;
    modal.Expect(kDialogId, [this](CDialog& running) {
        ExchangeDialog inner;
        // Queued while the outer dialog's handler is running, when the outer expectation for this
        // id has already been taken, so the same id now matches the inner dialog. The inner dialog
        // is made without a parent and must still find the running one as its parent.
        modal.Expect(kDialogId, [&running](CDialog& d) {
            EXPECT_EQ(d.GetParent(), &running);
            d.EndDialog(IDCANCEL);
        });
        inner.DoModal();
        running.EndDialog(IDCANCEL);
    });
    outer.DoModal();
    EXPECT_TRUE(modal.Problems().empty());
}

TEST_F(DialogTest, SpinButtonStepsItsBuddyWithinItsRange) {
    ExchangeDialog dialog;
    modal.Expect(kDialogId, [&](CDialog& d) {
        auto* spin = vyx::ControlCast<CSpinButtonCtrl>(d.GetDlgItem(kSpin));
        EXPECT_EQ(spin->GetBuddy(), d.GetDlgItem(kNumber));
        // From 5, two steps up in the range 1 to 6 give 6 and then stay there. After 3 is written
        // into the buddy, a step down gives 2, not 5: the step starts from the number in the edit
        // and not from the last position.
        spin->SetRange(1, 6);
        spin->SetPos(5);
        EXPECT_EQ(vyx::test::Text(&d, kNumber), "5");
        spin->Step(1);
        spin->Step(1);
        EXPECT_EQ(vyx::test::Text(&d, kNumber), "6");
        d.SetDlgItemText(kNumber, "3");
        spin->Step(-1);
        EXPECT_EQ(spin->GetPos(), 2);
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, AnEditReportsEachChangeAsAnUpdateThenAChange) {
    ExchangeDialog dialog;
    modal.Expect(kDialogId, [&](CDialog& d) {
        auto* spin = vyx::ControlCast<CSpinButtonCtrl>(d.GetDlgItem(kSpin));
        spin->SetRange(1, 6);
        spin->SetPos(2);
        // Each way of changing the text must log this pair once and in this order. The start at 2
        // matters, because setting a text the edit already has sends nothing; 4 by code and then 5
        // by the arrow are both real changes.
        const std::vector<WORD> once{EN_UPDATE, EN_CHANGE};
        const std::vector<std::pair<const char*, std::function<void()>>> changes{
            {"by code", [&] { d.SetDlgItemText(kNumber, "4"); }},
            {"by the buddy's arrow", [&] { spin->Step(1); }},
            {"by typing", [&] { vyx::test::Type(d.GetDlgItem(kNumber), "1"); }},
        };
        for (const auto& [how, change] : changes) {
            SCOPED_TRACE(how);
            dialog.numberLog.clear();
            change();
            EXPECT_EQ(dialog.numberLog, once);
        }
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, AnIdTwoChildrenShareFindsTheOneMadeFirst) {
    ExchangeDialog dialog;
    modal.Expect(kDialogId, [&](CDialog& d) {
        CWnd* templateEdit = d.GetDlgItem(kNumber);
        CButton display;
        // A second child is given the id of the template's edit. Lookup and SetDlgItemInt must go
        // on reaching the edit, which the last two comparisons show: the edit reads 9 and the
        // button still reads 7.
        ASSERT_TRUE(display.Create("7", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 20, 10),
                                   &d, kNumber));
        // Raising changes the toolkit's child order, not which one the id finds.
        display.GetSafeHwnd()->raise();
        templateEdit->GetSafeHwnd()->raise();
        EXPECT_EQ(d.GetDlgItem(kNumber), templateEdit);
        d.SetDlgItemInt(kNumber, 9);
        EXPECT_EQ(vyx::test::Text(&d, kNumber), "9");
        EXPECT_EQ(display.GetWindowText(), "7");
        // The button is a local object of this handler, so its window is destroyed here, before
        // the object goes out of scope and before the dialog ends.
        display.DestroyWindow();
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

// No handler is queued, which is the point of the test: the script must cancel the dialog, so that
// DoModal returns and the test run does not hang, and note the template's id in its problems.
TEST_F(DialogTest, AnUnexpectedDialogIsCancelledAndReported) {
    ExchangeDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(modal.Problems().size(), 1u);
    EXPECT_EQ(modal.Problems()[0], "unexpected dialog 9001");
}

// Typed numbers of every whole type: a value its type cannot hold is refused
// with the framework's message, never wrapped into the member.
constexpr UINT kNumbersId = 9002;
constexpr int kInt = 1101;
constexpr int kUInt = 1102;
constexpr int kLong = 1103;
constexpr int kRanged = 1104;
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER;
const vyx::DialogTemplateRegistrar numbersRegistrar(
    {kNumbersId,
     "Numbers",
     0,
     0,
     200,
     100,
     WS_POPUP | WS_CAPTION | DS_MODALFRAME,
     "MS Sans Serif",
     8,
     {
         {kInt, "EDIT", "", 10, 10, 60, 12, kEditStyle},
         {kUInt, "EDIT", "", 10, 25, 60, 12, kEditStyle},
         {kLong, "EDIT", "", 10, 40, 60, 12, kEditStyle},
         {kRanged, "EDIT", "", 10, 55, 60, 12, kEditStyle},
         {IDOK, "BUTTON", "OK", 100, 80, 40, 14, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON},
     }});

class NumbersDialog : public CDialog {
public:
    NumbersDialog() : CDialog(kNumbersId) {}
    // The member's type decides which numbers a field takes and which message a refusal shows. The
    // range check on score runs after its exchange, so a number too large for an int is refused as
    // no integer before the range is looked at.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, kInt, whole);
        DDX_Text(dx, kUInt, positive);
        DDX_Text(dx, kLong, wide);
        DDX_Text(dx, kRanged, score);
        DDV_MinMaxInt(dx, score, 1, 25);
    }
    int whole = 0;
    UINT positive = 0;
    // The field is held to 32 bits whatever the size of a long on the platform: 5000000000 is
    // refused even where a long could hold it.
    long wide = 0;
    int score = 10;
};

TEST_F(DialogTest, TypedNumbersBeyondTheirTypeAreRefusedNeverWrapped) {
    struct Case {
        int field;
        const char* text;
        long long value;     // read when no message is expected
        const char* message; // nullptr: accepted
    };
    // The cases stand at the limits and one step beyond them. 4294967314 is the telling one:
    // wrapped to 32 bits it would be 18, which lies within 1 to 25, so the range check alone would
    // let it through.
    const Case cases[] = {
        {kInt, "2147483647", 2147483647, nullptr},
        {kInt, "-2147483648", -2147483648LL, nullptr},
        {kInt, "2147483648", 0, "Please enter an integer."},
        {kInt, "-2147483649", 0, "Please enter an integer."},
        {kInt, "4294967314", 0, "Please enter an integer."}, // 18 when wrapped
        {kInt, "99999999999999999999999", 0, "Please enter an integer."},
        {kUInt, "4294967295", 4294967295LL, nullptr},
        {kUInt, "4294967296", 0, "Please enter a positive integer."},
        {kUInt, "-1", 0, "Please enter a positive integer."},
        {kLong, " -2147483648 ", -2147483648LL, nullptr},
        {kLong, "5000000000", 0, "Please enter an integer."}, // 705,032,704 when wrapped
        {kRanged, "25", 25, nullptr},
        {kRanged, "4294967314", 0, "Please enter an integer."},
        {kRanged, "26", 0, "Please enter an integer between 1 and 25."},
    };
    NumbersDialog dialog;
    modal.Expect(kNumbersId, [&](CDialog& d) {
        // Each edit takes no more characters than its field can hold.
        const std::pair<int, UINT> limits[] = {{kInt, 11}, {kUInt, 10}, {kLong, 11}, {kRanged, 2}};
        // The limits are the lengths of the longest values accepted: "-2147483648" has 11
        // characters, "4294967295" has 10 and "25" has 2.
        for (const auto& [field, characters] : limits)
            EXPECT_EQ(vyx::ControlCast<CEdit>(d.GetDlgItem(field))->GetLimitText(), characters)
                << field;
        vyx::test::SetText(&d, kRanged, "");
        vyx::test::Type(d.GetDlgItem(kRanged), "123");
        EXPECT_EQ(vyx::test::Text(&d, kRanged), "12");

        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            // 7 is valid in all four fields, so only the field under test can cause a refusal and
            // no bad text is left over from the case before.
            for (int field : {kInt, kUInt, kLong, kRanged})
                vyx::test::SetText(&d, field, "7");
            // The length limit holds back typing, not a text set by code. That is how a ten-digit
            // number gets into the ranged field, which takes two typed characters.
            vyx::test::SetText(&d, c.field, c.text);
            // Starting values that none of the accepted cases expects, so a member the exchange
            // failed to write cannot pass for one it read.
            dialog.whole = dialog.score = -1;
            dialog.positive = 1;
            dialog.wide = -1;
            ScriptedMessageBoxes boxes;
            if (c.message)
                boxes.Expect(c.message);
            const BOOL read = d.UpdateData(TRUE);
            EXPECT_EQ(boxes.Pending(), 0u);
            if (c.message) {
                EXPECT_FALSE(read);
                EXPECT_TRUE(vyx::test::HasFocus(&d, c.field));
                continue;
            }
            EXPECT_TRUE(read);
            // The value is widened to long long so that one comparison serves all the types;
            // 4294967295 would not fit an int.
            const long long got = c.field == kInt    ? dialog.whole
                                  : c.field == kUInt ? static_cast<long long>(dialog.positive)
                                  : c.field == kLong ? static_cast<long long>(dialog.wide)
                                                     : dialog.score;
            EXPECT_EQ(got, c.value);
        }
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(modal.Problems().empty());
}

// The ranged number's edit wrapped in a plain window object, as a page may
// wrap an edit in a window class of its own (a drop target).
class WrappingDialog : public NumbersDialog {
public:
    // The wrapper is attached before the base class initialises the dialog, which is where an MFC
    // dialog makes its first exchange. In the other order that exchange would still meet the edit
    // object made from the template.
    BOOL OnInitDialog() override {
        wrapper.SubclassDlgItem(kRanged, this);
        return NumbersDialog::OnInitDialog();
    }
    CWnd wrapper;
};

// The exchange limits a wrapped edit to what its field holds all the same,
// through the edit widget, not by taking the wrapper for an edit object.
TEST_F(DialogTest, AnEditWrappedInAWindowClassOfItsOwnIsLimitedToItsField) {
    WrappingDialog dialog;
    modal.Expect(kNumbersId, [&](CDialog& d) {
        // Makes sure that the id now leads to the wrapper; otherwise the rest would test an
        // ordinary edit. The third typed digit must then be dropped just as it is without a
        // wrapper.
        ASSERT_EQ(d.GetDlgItem(kRanged), &dialog.wrapper);
        vyx::test::SetText(&d, kRanged, "");
        vyx::test::Type(&dialog.wrapper, "123");
        EXPECT_EQ(vyx::test::Text(&d, kRanged), "12");
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(modal.Problems().empty());
}

// A control's window object is taken as its control class only when it is
// one: the wrapper is no edit, and the checked cast says so instead of
// calling an edit's members on it.
TEST_F(DialogTest, TheCheckedCastRefusesAWindowObjectOfAnotherClass) {
    WrappingDialog dialog;
    modal.Expect(kNumbersId, [&](CDialog& d) {
        EXPECT_EQ(vyx::ControlCast<CEdit>(d.GetDlgItem(kInt)), d.GetDlgItem(kInt));
        // A null pointer comes back as null and does not throw, so a failed lookup can be passed
        // through the cast and tested afterwards.
        EXPECT_EQ(vyx::ControlCast<CEdit>(nullptr), nullptr);
        try {
            // This call must throw, so the next line is reached only if the cast accepted the
            // wrapper. The message names the control's id, 1104, the class found and the class
            // asked for.
            vyx::ControlCast<CEdit>(d.GetDlgItem(kRanged));
            ADD_FAILURE() << "a plain window object was taken for an edit";
        } catch (const vyx::WrongControlClass& e) {
            EXPECT_STREQ(e.what(), ("the window object of control " + std::to_string(kRanged) +
                                    " is a CWnd, not a CEdit")
                                       .c_str());
        }
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(modal.Problems().empty());
}

TEST_F(DialogTest, DialogItemNumbersAndSpinPositionsNeverWrap) {
    ExchangeDialog dialog;
    modal.Expect(kDialogId, [&](CDialog& d) {
        struct Case {
            const char* text;
            BOOL isSigned;
            BOOL translated;
            UINT value;
        };
        // -5 read as signed comes back as the UINT with the same bits. 4294967291 has those very
        // bits but is too large for a signed number, so it must be refused and not taken for -5.
        const Case cases[] = {{"-5", TRUE, TRUE, static_cast<UINT>(-5)},
                              {"4294967291", TRUE, FALSE, 0}, // -5 when wrapped
                              {"4294967295", FALSE, TRUE, 4294967295u},
                              {"4294967314", FALSE, FALSE, 0},
                              {"-5", FALSE, FALSE, 0}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            d.SetDlgItemText(kNumber, c.text);
            // Set to the opposite of the expected answer, so the check fails if the call leaves
            // the flag untouched.
            BOOL translated = !c.translated;
            EXPECT_EQ(d.GetDlgItemInt(kNumber, &translated, c.isSigned), c.value);
            EXPECT_EQ(translated, c.translated);
        }
        auto* spin = vyx::ControlCast<CSpinButtonCtrl>(d.GetDlgItem(kSpin));
        spin->SetRange(1, 6);
        spin->SetPos(4);
        // 4294967298 is 2 more than 32 bits can count, and a wrapped 2 would lie within the range
        // 1 to 6 and look like a proper position.
        d.SetDlgItemText(kNumber, "4294967298"); // 2 when wrapped
        EXPECT_EQ(spin->GetPos(), 4) << "a buddy beyond an int leaves the last position";
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, TypedTextsTheSingleByteTextsCannotKeepAreRefusedWhenRead) {
    ExchangeDialog dialog;
    std::vector<CString> read;
    modal.Expect(kDialogId, [&](CDialog& d) {
        // The text is set on the toolkit's line edit because a CString could not carry these
        // letters to the field in the first place.
        auto* edit = qobject_cast<QLineEdit*>(d.GetDlgItem(kName)->GetSafeHwnd());
        ASSERT_NE(edit, nullptr);
        const char* const texts[] = {"Жан 龍", "Ørsted €"};
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            edit->setText(QString::fromUtf8(text));
            // Moves the focus away from the name first. If the name has it after the read, the
            // refusal put it there; after the accepted text it must still be on the number.
            d.GetDlgItem(kNumber)->SetFocus();
            ScriptedMessageBoxes boxes;
            // Compares addresses, not characters: text is a copy of the array's pointer, so this
            // is true for the first entry.
            const bool refused = text == texts[0];
            if (refused)
                boxes.Expect("Please enter only Western European letters and signs.");
            EXPECT_EQ(d.UpdateData(TRUE), refused ? FALSE : TRUE);
            EXPECT_EQ(boxes.Pending(), 0u);
            EXPECT_EQ(vyx::test::HasFocus(&d, kName), refused);
            read.push_back(dialog.name);
            // Pages that read their fields themselves go through the same reading.
            CString typed = "unchanged";
            if (refused)
                boxes.Expect("Please enter only Western European letters and signs.");
            EXPECT_EQ(ReadTypedText(d.GetDlgItem(kName), typed), refused ? FALSE : TRUE);
            EXPECT_EQ(boxes.Pending(), 0u);
            EXPECT_EQ(typed, refused ? CString("unchanged") : dialog.name);
        }
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    // The first read leaves Aldo in place. The second gives the Windows-1252 bytes of the typed
    // text, with 0xD8 for the Ø and 0x80 for the euro sign.
    EXPECT_EQ(read, (std::vector<CString>{"Aldo", "\xD8rsted \x80"}))
        << "a refused text leaves the member as it was";
}

// Two text fields of the template, read then written back by a handler, as
// a Browse button's does around its file dialog.
class TwoTextsDialog : public CDialog {
public:
    TwoTextsDialog() : CDialog(kDialogId) {}
    // The name is exchanged first, so the other field comes after the one that is refused and
    // shows whether reading goes on. The number's edit serves as a plain text field in this
    // dialog.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, kName, name);
        DDX_Text(dx, kNumber, other);
    }
    CString name = "Aldo";
    CString other = "Bree";
};

// A refused typed text costs nothing typed: the other fields are still read,
// the refusal is said once, and writing the members back leaves the refused
// field as the user typed it until the program gives that field a new text.
TEST_F(DialogTest, AWriteBackAfterARefusedTextLeavesEveryFieldAsTyped) {
    TwoTextsDialog dialog;
    modal.Expect(kDialogId, [&](CDialog& d) {
        auto* name = qobject_cast<QLineEdit*>(d.GetDlgItem(kName)->GetSafeHwnd());
        auto* other = qobject_cast<QLineEdit*>(d.GetDlgItem(kNumber)->GetSafeHwnd());
        ASSERT_TRUE(name && other);
        name->setText(QString::fromUtf8("Жан"));
        other->setText(QString::fromUtf8("Ørsted"));
        {
            ScriptedMessageBoxes boxes;
            boxes.Expect("Please enter only Western European letters and signs.");
            EXPECT_FALSE(d.UpdateData(TRUE));
            EXPECT_EQ(boxes.Pending(), 0u);
        }
        EXPECT_TRUE(vyx::test::HasFocus(&d, kName));
        EXPECT_EQ(dialog.name, "Aldo");
        EXPECT_EQ(dialog.other, "\xD8rsted") << "a field after the refused one is read";
        // The name's member still holds Aldo, yet writing back must not put it over the refused
        // text. The other field makes the full round trip through its single-byte member and must
        // look the same afterwards.
        d.UpdateData(FALSE);
        EXPECT_EQ(name->text(), QString::fromUtf8("Жан"));
        EXPECT_EQ(other->text(), QString::fromUtf8("Ørsted"));
        dialog.name = "Bert";
        d.UpdateData(FALSE);
        EXPECT_EQ(name->text(), "Bert") << "a text the program gives replaces the typed one";
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(modal.Problems().empty());
}

// The template's name field over a path, limited as a path field of a
// program is.
class PathDialog : public CDialog {
public:
    PathDialog() : CDialog(kDialogId) {}
    // The path is exchanged as a path and not as text, which is what lets it hold names in other
    // letters; the limit of 64 then applies to it as to a name.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Path(dx, kName, path);
        DDV_MaxChars(dx, path, 64);
    }
    CString path;
};

// A path field gives back the path the program put in it, whatever the
// system's name, shows it as the user reads it, and takes a path the user
// typed in any letters; its limit counts the characters the user sees.
TEST_F(DialogTest, APathFieldKeepsThePathItWasGivenAndTakesAnyTypedName) {
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        SCOPED_TRACE(kind);
        const std::string bytes = "/home/" + name + "/" + name + ".bmp";
        const CString given = vyx::ProgramPath(bytes);
        PathDialog dialog;
        dialog.path = given;
        // The name is captured under its own initialiser because, before C++20, a lambda cannot
        // capture a structured binding directly.
        modal.Expect(kDialogId, [&, &name = name](CDialog& d) {
            CWnd* field = d.GetDlgItem(kName);
            EXPECT_TRUE(vyx::IsPathField(field));
            auto* edit = qobject_cast<QLineEdit*>(field->GetSafeHwnd());
            ASSERT_NE(edit, nullptr);
            // A name whose bytes are not valid UTF-8 has no exact QString, so what the field shows
            // is compared for valid names only. The round trip below is required for both kinds.
            if (IsUtf8(bytes)) {
                EXPECT_EQ(edit->text(), QString::fromStdString(bytes)) << "as the user reads it";
            }
            ScriptedMessageBoxes boxes;
            // Emptied first, so that the path compared below must have come from the field.
            dialog.path.Empty();
            EXPECT_TRUE(d.UpdateData(TRUE));
            EXPECT_EQ(dialog.path, given);
            EXPECT_EQ(field->GetWindowText(), given);
            CString read;
            EXPECT_TRUE(ReadTypedText(field, read));
            EXPECT_EQ(read, given);
            // What the user types is a name of this system.
            const std::string typed = "/home/\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD/" + name;
            edit->setText(QString::fromStdString(typed));
            EXPECT_TRUE(d.UpdateData(TRUE));
            // When the name is not valid UTF-8, turning it into a QString has already changed it,
            // so the typed path has no bytes to be compared with; the read itself must succeed all
            // the same.
            if (IsUtf8(typed)) {
                EXPECT_EQ(dialog.path, vyx::ProgramPath(typed));
            }
            // 65 characters are one more than the limit. Each takes three bytes in UTF-8, 195 in
            // all, while the message speaks of 64 characters.
            edit->setText(QString(65, QChar(0x9F8D)));
            boxes.Expect("Please enter no more than 64 characters.");
            EXPECT_FALSE(d.UpdateData(TRUE));
            EXPECT_EQ(boxes.Pending(), 0u);
            d.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
    }
}

// Notes the id of each timer in the order they fire, so one list shows both how often and in which
// order they came.
class TickingWindow : public CWnd {
public:
    void OnTimer(UINT_PTR id) override { fired.push_back(id); }
    std::vector<UINT_PTR> fired;
};

TEST(Timers, FireOnTimerWithTheirIdsOnTheFakeClock) {
    TestApp();
    // The fake clock is in place before the window sets its timers, so that they run on it and
    // time moves only when the test advances it.
    vyx::test::FakeTimers clock;
    TickingWindow window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "ticks", WS_POPUP, 0, 0, 50, 50, nullptr, 0));
    window.SetTimer(1, 33);
    window.SetTimer(22222, 100);
    // In 99 milliseconds the 33 millisecond timer fires at 33, 66 and 99, and the 100 millisecond
    // one not yet. One more millisecond brings its first firing.
    clock.Advance(99);
    EXPECT_EQ(window.fired, (std::vector<UINT_PTR>{1, 1, 1}));
    clock.Advance(1);
    EXPECT_EQ(window.fired.back(), 22222u);
    window.KillTimer(1);
    window.fired.clear();
    // Time goes from 100 to 300, so the remaining timer fires at 200 and at 300, while the stopped
    // one adds nothing.
    clock.Advance(200);
    EXPECT_EQ(window.fired, (std::vector<UINT_PTR>{22222, 22222}));
    // Timer 22222 is still set here; destroying the window must remove it, which the count of 0
    // shows.
    window.DestroyWindow();
    EXPECT_EQ(clock.Count(), 0u);
}

} // namespace
