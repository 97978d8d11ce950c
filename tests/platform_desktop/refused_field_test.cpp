// A dialog whose fields are checked when the user leaves one or comes to
// another, one of them holding a text the dialog refuses, with the keys and
// presses coming through the X server under a window manager: whichever way
// the user leaves the field or gives a command, the refusal is said in one
// box, the control pressed does nothing, and the dialog answers the next key.

#include "platform/core/message_box.h"
#include "platform/ui/dialog.h"
#include "tests/platform_desktop/desktop_session.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <functional>

namespace {

using namespace desktoptest;

constexpr UINT kCheckedFieldDialog = 9601;
constexpr int kName = 1001;
constexpr int kGo = 1002;
constexpr int kKeep = 1003;
constexpr int kBonus = 1004;
constexpr int kThac = 1005;

const vyx::DialogTemplateRegistrar registrar(
    {kCheckedFieldDialog,
     "Table",
     0,
     0,
     200,
     80,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
     "MS Sans Serif",
     8,
     {
         {kName, "EDIT", "", 10, 10, 120, 12,
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
         {kBonus, "EDIT", "", 10, 25, 40, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER},
         {kThac, "EDIT", "", 60, 25, 40, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER},
         {kGo, "BUTTON", "&Go", 10, 40, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
         {kKeep, "BUTTON", "&Keep", 60, 40, 40, 14,
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
         {IDOK, "BUTTON", "OK", 90, 60, 40, 14,
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
         {IDCANCEL, "BUTTON", "Cancel", 140, 60, 40, 14,
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
     }});

// Reads its fields when the name loses the focus, as the 2-20 table dialog
// does, and when the last field gains it, as the monster editor's THAC0
// does; Go reads them too and counts the reads that passed.
class CheckedFieldDialog : public CDialog {
public:
    CheckedFieldDialog() : CDialog(kCheckedFieldDialog) {
        OnControlNotify(kName, EN_KILLFOCUS, [this] {
            if (!HasEnded())
                UpdateData(TRUE);
        });
        OnControlNotify(kThac, EN_SETFOCUS, [this] { UpdateData(TRUE); });
        OnCommandId(kGo, [this] {
            if (UpdateData(TRUE))
                ++goes;
        });
    }
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, kName, name);
        DDX_Text(dx, kBonus, bonus);
        DDX_Text(dx, kThac, thac);
    }

    CString name = "Moor";
    int bonus = 1;
    int thac = 19;
    int goes = 0;
};

// Counts the boxes shown and answers each with Return through the X server
// once it has the focus, as a user would. A box that comes back again and
// again, or never takes the focus, is closed here and the dialog ended, so
// that a run caught in a round of boxes ends.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(CDialog& dialog) : m_dialog(dialog) { qApp->installEventFilter(this); }
    ~BoxAnswerer() override { qApp->removeEventFilter(this); }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    bool AnyShown() const {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(window) && window->isVisible())
                return true;
        return false;
    }

    int shown = 0;
    bool givenUp = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(object);
        if (box && event->type() == QEvent::Show) {
            ++shown;
            Answer(box, 0);
        }
        return false;
    }

private:
    static constexpr int kMostBoxes = 4;
    static constexpr int kTries = 50;

    void Answer(QMessageBox* box, int tries) {
        QTimer::singleShot(100, box, [this, box, tries] {
            if (!box->isVisible())
                return;
            if (shown > kMostBoxes || tries > kTries) {
                givenUp = true;
                m_dialog.EndDialog(IDCANCEL);
                box->reject();
            } else if (!box->isActiveWindow()) {
                Answer(box, tries + 1);
            } else {
                QProcess::startDetached("xdotool", {"key", "Return"});
            }
        });
    }

    CDialog& m_dialog;
};

TEST(RefusedField, EachWayOfLeavingItSaysOneBoxAndTheDialogAnswersAfter) {
    ASSERT_TRUE(StartDesktop());
    CheckedFieldDialog dialog;
    BoxAnswerer boxes(dialog);
    const QString refused =
        QString::fromUtf8("Zz \xD0\xA2\xD0\xB0\xD0\xB1\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0");
    QTimer::singleShot(0, [&] {
        QWidget* window = dialog.GetSafeHwnd();
        ASSERT_TRUE(WaitUntil(
            [window] { return WmState(window) == kNormalState && window->isActiveWindow(); }));
        const auto edit = [&dialog](int id) {
            return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)->GetSafeHwnd());
        };
        auto* go = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(kGo)->GetSafeHwnd());
        auto* keep = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(kKeep)->GetSafeHwnd());
        const auto tab = [] { return PressOnServer({"Tab"}); };
        const struct {
            const char* way;
            int refusing;
            std::function<bool()> take;
        } ways[] = {
            {"Tab to the next control", kName, tab},
            {"a click on a button", kName, [go] { return ClickOnServer(go); }},
            {"Return for the default button", kName, [] { return PressOnServer({"Return"}); }},
            {"a button's mnemonic", kName, [] { return PressOnServer({"alt+g"}); }},
            {"a check box's mnemonic", kName, [] { return PressOnServer({"alt+k"}); }},
            {"Tab to the field that reads the dialog", kBonus, tab},
            {"a click on a button from the field that reads the dialog", kThac,
             [go] { return ClickOnServer(go); }},
        };
        for (const auto& way : ways) {
            SCOPED_TRACE(way.way);
            edit(kName)->setText("Moor");
            edit(kBonus)->setText("1");
            edit(kThac)->setText("19");
            QLineEdit* field = edit(way.refusing);
            field->setText(refused);
            field->setFocus();
            ASSERT_TRUE(WaitUntil([field] { return field->hasFocus(); }));
            boxes.shown = 0;
            EXPECT_TRUE(way.take());
            // Every box answered, and a while for one that would follow.
            WaitUntil([&] { return boxes.shown > 0 && !boxes.AnyShown(); });
            WaitUntil([&] { return boxes.AnyShown(); }, 1000);
            WaitUntil([&] { return !boxes.AnyShown(); });
            EXPECT_EQ(boxes.shown, 1);
            ASSERT_FALSE(boxes.givenUp) << "the boxes did not stop";
            EXPECT_EQ(dialog.goes, 0);
            EXPECT_FALSE(go->isDown());
            EXPECT_FALSE(keep->isChecked());
            // The refusal gave the field the focus with its text selected;
            // the next key reaches it.
            EXPECT_TRUE(PressOnServer({"End"}));
            EXPECT_TRUE(
                WaitUntil([field] { return field->hasFocus() && !field->hasSelectedText(); }));
            EXPECT_EQ(field->text(), refused);
            EXPECT_EQ(dialog.name, "Moor");
        }
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

} // namespace
