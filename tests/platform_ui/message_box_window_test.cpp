// The toolkit's window behind the message-box service: caption, buttons,
// default and Escape buttons, and the result of each answer. The box is
// answered from inside its own loop by a queued call, without timers.

#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/testing/main/test_app.h"
#include "platform/ui/app.h"
#include "platform/ui/caption_room.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Watches for a message box to appear, notes what it shows and answers it
// once its loop runs.
class BoxAnswerer : public QObject {
public:
    // Copies of what the box showed, so a test can compare them after the box has been answered
    // and its call has returned.
    struct Seen {
        QString caption;
        QString text;
        QStringList buttons;
        QString defaultButton;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };
    // The filter sits on the application, so a box built deep inside the code under test is met
    // without a pointer to it. An answerer must therefore exist before the call that opens the
    // box.
    explicit BoxAnswerer(std::function<void(QMessageBox*)> answer) : m_answer(std::move(answer)) {
        TestApp().installEventFilter(this);
    }
    ~BoxAnswerer() override { TestApp().removeEventFilter(this); }
    // Acts on the Show event, when caption, text and buttons are already set, and returns false so
    // that the box still handles the event itself.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(object);
        if (box && event->type() == QEvent::Show) {
            seen.push_back(Seen{box->windowTitle(), box->text(), {}, {}, box->icon()});
            for (QAbstractButton* button : box->buttons())
                seen.back().buttons << button->text();
            // A box without a default button leaves the string empty.
            if (box->defaultButton())
                seen.back().defaultButton = box->defaultButton()->text();
            // Queued, the answer waits until the box's own loop takes events; clicked right here,
            // the button would answer before that loop runs. With the box as context, Qt drops the
            // call if the box goes first.
            QMetaObject::invokeMethod(
                box, [this, box] { m_answer(box); }, Qt::QueuedConnection);
        }
        return false;
    }
    std::vector<Seen> seen;

private:
    std::function<void(QMessageBox*)> m_answer;
};

// The text must match in full, the mnemonic's ampersand included: "&Yes", not "Yes".
std::function<void(QMessageBox*)> ClickButton(const QString& text) {
    return [text](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons())
            if (button->text() == text)
                return button->click();
        // Without a matching button the box is closed as well as the failure noted, or its modal
        // loop would keep the test waiting.
        ADD_FAILURE() << "no button " << text.toStdString();
        box->close();
    };
}

// sendEvent delivers the key before it returns, so isVisible() right after it tells whether Escape
// has closed the box.
void PressEscape(QMessageBox* box) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box, &key);
    if (box->isVisible())
        box->close(); // Escape did nothing: the close box answers
}

class MessageBoxWindowTest : public ::testing::Test {
protected:
    // The services in place are taken out and kept before the toolkit's windows are installed, so
    // that TearDown can hand the same ones back to later tests.
    void SetUp() override {
        TestApp();
        vyx::SetProgramTitle("Runeval");
        m_boxes = vyx::SetMessageBoxes(nullptr);
        m_files = vyx::SetFileDialogs(nullptr);
        vyx::InstallWindowServices();
    }
    void TearDown() override {
        vyx::SetMessageBoxes(m_boxes);
        vyx::SetFileDialogs(m_files);
    }
    std::shared_ptr<IMessageBoxService> m_boxes;
    std::shared_ptr<IFileDialogService> m_files;
};

TEST_F(MessageBoxWindowTest, ButtonsDefaultsAndAnswers) {
    // One call of AfxMessageBox: the type passed in, what the box must then show, how it is
    // answered and the result that must come back.
    struct Case {
        UINT type;
        QStringList buttons;
        QString defaultButton;
        std::function<void(QMessageBox*)> answer;
        int result;
    };
    // Escape gives IDCANCEL where there is a Cancel button, IDNO for Yes and No, and IDOK where OK
    // stands alone. MB_DEFBUTTON2 and MB_DEFBUTTON3 count from one in the order listed here, so
    // the third of Yes, No, Cancel is Cancel.
    const Case cases[] = {
        {MB_OK, {"OK"}, "OK", ClickButton("OK"), IDOK},
        {MB_OK, {"OK"}, "OK", PressEscape, IDOK},
        {MB_OKCANCEL, {"OK", "Cancel"}, "OK", PressEscape, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON2, {"&Yes", "&No"}, "&No", ClickButton("&Yes"), IDYES},
        {MB_YESNO, {"&Yes", "&No"}, "&Yes", PressEscape, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3,
         {"&Yes", "&No", "Cancel"},
         "Cancel",
         ClickButton("&No"),
         IDNO},
        {MB_RETRYCANCEL, {"&Retry", "Cancel"}, "&Retry", ClickButton("&Retry"), IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2,
         {"&Abort", "&Retry", "&Ignore"},
         "&Retry",
         ClickButton("&Ignore"),
         IDIGNORE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new answerer each round starts with an empty list, so the count of one below means one
        // box for this call.
        BoxAnswerer answerer(c.answer);
        EXPECT_EQ(AfxMessageBox("Save the character?", c.type), c.result);
        ASSERT_EQ(answerer.seen.size(), 1u);
        const BoxAnswerer::Seen& seen = answerer.seen.front();
        EXPECT_EQ(seen.caption, "Runeval");
        EXPECT_EQ(seen.text, "Save the character?");
        QStringList buttons = seen.buttons;
        QStringList expected = c.buttons;
        buttons.sort();
        expected.sort();
        EXPECT_EQ(buttons, expected); // the toolkit places them in its own order
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
    }
}

TEST_F(MessageBoxWindowTest, CaptionIconAndWindowsOneOneTwoTexts) {
    struct Case {
        const char* caption;
        UINT icon;
        QString shownCaption;
        QMessageBox::Icon shownIcon;
    };
    // An empty caption and a null one both fall back on the program title that SetUp set.
    const Case cases[] = {
        {"Character Library", MB_ICONEXCLAMATION, "Character Library", QMessageBox::Warning},
        {"", MB_ICONHAND, "Runeval", QMessageBox::Critical},
        {nullptr, MB_ICONQUESTION, "Runeval", QMessageBox::Question},
        {"Dice", MB_ICONASTERISK, "Dice", QMessageBox::Information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownCaption.toStdString());
        BoxAnswerer answerer(ClickButton("OK"));
        // A Windows-1252 text reaches the window as the same characters.
        EXPECT_EQ(VyxMessageBox("Caf\xe9 \x96 closed", c.caption, MB_OK | c.icon), IDOK);
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen.front().caption, c.shownCaption);
        EXPECT_EQ(answerer.seen.front().icon, c.shownIcon);
        // In Windows-1252 the byte E9 is an e with an acute accent and 96 is an en dash; in UTF-8
        // they are C3 A9 and E2 80 93.
        EXPECT_EQ(answerer.seen.front().text, QString::fromUtf8("Caf\xc3\xa9 \xe2\x80\x93 closed"));
    }
}

TEST_F(MessageBoxWindowTest, IsAsWideAsItsCaptionAndWrapsALongNameWithinTheScreen) {
    struct Shown {
        int width = 0;
        int screenWidth = 0;
        QString text;
        int labelHeight = 0;
        int lineHeight = 0;
    };
    // Measures the box while it is on screen, then clicks its first button to end the loop. The
    // result is written through a reference, so the Shown must outlive the call that opens the
    // box.
    const auto measure = [](Shown& shown) {
        return [&shown](QMessageBox* box) {
            shown.width = box->frameGeometry().width();
            shown.screenWidth = box->screen()->availableGeometry().width();
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            shown.text = label->text();
            shown.labelHeight = label->height();
            shown.lineHeight = label->fontMetrics().height();
            box->buttons().front()->click();
        };
    };
    Shown caption;
    {
        // The block ends this answerer before the next one is made; two filters at once would both
        // queue an answer to the second box.
        BoxAnswerer answerer(measure(caption));
        VyxMessageBox("Too low.", "Strength Ability Score Error", MB_OK | MB_ICONEXCLAMATION);
    }
    EXPECT_GE(caption.width, vyx::detail::CaptionWidth("Strength Ability Score Error"));

    // 320 letters without a space offer no word boundary to wrap at.
    const std::string name(320, 'W');
    Shown saved;
    {
        BoxAnswerer answerer(measure(saved));
        VyxMessageBox((name + " has been saved.").c_str(), "Character Saved", MB_OK);
    }
    EXPECT_LE(saved.width, saved.screenWidth);
    EXPECT_GT(saved.labelHeight, 3 * saved.lineHeight); // the name wraps over lines
    // Zero-width spaces let the long name break over lines without showing. They are taken out
    // first, so the comparison proves that nothing else in the text was changed.
    saved.text.remove(QChar(0x200B));
    EXPECT_EQ(saved.text, QString::fromStdString(name + " has been saved."));
}

} // namespace
