// A paste into an edit while no program owns the clipboard (on X the
// clipboard empties when the program that copied quits): nothing is pasted,
// the text stays as typed (a selection too), and the program goes on.

#include "platform/testing/test_driver.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/qt_services.h"
#include "platform/ui/window_manager_check.h"
#include "tests/platform_desktop/desktop_session.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <functional>

namespace {

using namespace desktoptest;

class EmptyClipboardPaste : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartDesktop());
        ASSERT_TRUE(m_window.CreateEx(0, nullptr, "Appearance", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                      40, 40, 420, 300, nullptr, 0));
        QWidget* window = m_window.GetSafeHwnd();
        ASSERT_TRUE(WaitUntil([window] { return WmState(window) == kNormalState; }));
        ASSERT_TRUE(EmptyClipboard()) << "the clipboard is still owned";
    }
    // Nothing this program copied stays on the clipboard: no program owns it,
    // once the server has taken the ownership back and the toolkit has heard
    // so (it offers nothing to paste).
    static bool EmptyClipboard() {
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        const auto offersNothing = [](QClipboard::Mode mode) {
            const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
            return !data || data->formats().isEmpty();
        };
        return WaitUntil([&] {
            return NoProgramOwns("CLIPBOARD") && NoProgramOwns("PRIMARY") &&
                   offersNothing(QClipboard::Clipboard) && offersNothing(QClipboard::Selection);
        });
    }
    void TearDown() override { m_window.DestroyWindow(); }

    CWnd m_window;
};

TEST_F(EmptyClipboardPaste, PastesNothingIntoAMultiLineEdit) {
    const struct {
        const char* way;
        std::function<void(CEdit&)> paste;
    } ways[] = {
        {"Ctrl+V", [](CEdit& edit) { vyx::test::PressKey(&edit, 'V', false, false, true); }},
        {"Shift+Insert",
         [](CEdit& edit) { vyx::test::PressKey(&edit, VK_INSERT, false, true, false); }},
        // The context menu's Paste is the edit's own paste.
        {"context menu",
         [](CEdit& edit) { qobject_cast<QPlainTextEdit*>(edit.GetSafeHwnd())->paste(); }},
        {"middle button",
         [](CEdit& edit) {
             QWidget* viewport = qobject_cast<QPlainTextEdit*>(edit.GetSafeHwnd())->viewport();
             const QPointF at(20, 10);
             QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at),
                               Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
             QApplication::sendEvent(viewport, &press);
             QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at),
                                 Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(viewport, &release);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        CEdit edit;
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE |
                                    ES_WANTRETURN | ES_AUTOVSCROLL,
                                CRect(10, 10, 380, 200), &m_window, 100));
        edit.SetFocus();
        vyx::test::Type(&edit, "abc");
        way.paste(edit);
        EXPECT_EQ(edit.GetWindowText(), "abc");
        edit.DestroyWindow();
    }
    // A clipboard that holds text still pastes it.
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_WANTRETURN,
                            CRect(10, 10, 380, 200), &m_window, 100));
    edit.SetFocus();
    vyx::test::Type(&edit, "abc");
    QGuiApplication::clipboard()->setText("def");
    vyx::test::PressKey(&edit, 'V', false, false, true);
    EXPECT_EQ(edit.GetWindowText(), "abcdef");
    QGuiApplication::clipboard()->clear();
}

// Ctrl+A then Ctrl+V (or Shift+Insert) in a one-line field, an edit or an
// editable combo box's, keeps the text; a clipboard that holds text still
// replaces the selection. The keys come through the X server to whatever has
// the focus, as a user's do: a combo box takes them itself, not its edit.
TEST_F(EmptyClipboardPaste, PastesNothingOverTheSelectionOfAOneLineField) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                            CRect(10, 10, 380, 34), &m_window, 100));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 50, 380, 200),
                             &m_window, 101));
    QWidget* window = m_window.GetSafeHwnd();
    window->activateWindow();
    ASSERT_TRUE(WaitUntil([window] { return window->isActiveWindow(); }));
    const struct {
        const char* field;
        CWnd* control;
    } fields[] = {{"edit", &edit}, {"combo box", &combo}};
    for (const auto& field : fields) {
        SCOPED_TRACE(field.field);
        // The paste keys, then End and a letter, whose arrival shows every
        // key before it has been handled.
        const auto pasteThenMark = [&](const char* paste) {
            EXPECT_TRUE(PressOnServer({"ctrl+a", paste, "End", "x"}));
            WaitUntil([&] { return field.control->GetWindowText().Right(1) == "x"; });
            return field.control->GetWindowText();
        };
        for (const char* paste : {"ctrl+v", "shift+Insert"}) {
            SCOPED_TRACE(paste);
            field.control->SetWindowText("Ash Hound");
            field.control->SetFocus();
            ASSERT_TRUE(WaitUntil([&] {
                return QApplication::focusWidget() &&
                       (QApplication::focusWidget() == field.control->GetSafeHwnd() ||
                        field.control->GetSafeHwnd()->isAncestorOf(QApplication::focusWidget()));
            }));
            EXPECT_EQ(pasteThenMark(paste), "Ash Houndx");
        }
        QGuiApplication::clipboard()->setText("Rime Wolf");
        field.control->SetWindowText("Ash Hound");
        EXPECT_EQ(pasteThenMark("ctrl+v"), "Rime Wolfx");
        ASSERT_TRUE(EmptyClipboard());
    }
}

} // namespace
