// Texts from users and files (a character's name, a book's title) are shown
// as they stand: a name that looks like markup is never rendered as markup,
// in a message box, a control, a tool tip or a window's title.

#include "platform/core/message_box.h"
#include "platform/testing/main/test_app.h"
#include "platform/ui/app.h"
#include "platform/ui/control_bars.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/string_table.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

const QString kName = QStringLiteral("<b>Bold</b> & <i>Co</i> [*]");

// What a user reads of a text the toolkit shows in `format`.
QString ShownText(const QString& text, Qt::TextFormat format) {
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The title a window system shows for a window of the toolkit.
QString ShownTitle(QWidget* window) {
    window->winId(); // made, so that it has its native title
    return window->windowHandle() ? window->windowHandle()->title() : QString();
}

// Notes what a message box shows and closes it once its loop runs.
class BoxReader : public QObject {
public:
    BoxReader() { TestApp().installEventFilter(this); }
    ~BoxReader() override { TestApp().removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(object);
        if (box && event->type() == QEvent::Show) {
            const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            text = ShownText(label->text(), label->textFormat()).remove(QChar(0x200B));
            caption = ShownTitle(box);
            QMetaObject::invokeMethod(
                box, [box] { box->buttons().front()->click(); }, Qt::QueuedConnection);
        }
        return false;
    }
    QString text;
    QString caption;
};

TEST(PlainTexts, AMessageBoxShowsAMarkedUpNameAsTyped) {
    TestApp();
    vyx::SetProgramTitle("Runeval");
    const auto boxes = vyx::SetMessageBoxes(nullptr);
    vyx::InstallWindowServices();
    BoxReader reader;
    const CString name = Cp1252FromQString(kName);
    VyxMessageBox("Your character has been saved under the name of: " + name,
                  "Character Saved " + name, MB_OK);
    vyx::SetMessageBoxes(boxes);
    EXPECT_EQ(reader.text, "Your character has been saved under the name of: " + kName);
    EXPECT_EQ(reader.caption, "Character Saved " + kName);
}

TEST(PlainTexts, ControlsItemsAndTitlesShowAMarkedUpNameAsTyped) {
    TestApp();
    const CString name = Cp1252FromQString(kName);
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, name, WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, 0));
    CStatic label;
    ASSERT_TRUE(
        label.Create(name, WS_CHILD | WS_VISIBLE | SS_NOPREFIX, CRect(0, 0, 300, 20), &frame, 1));
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 300, 90), &frame, 2));
    list.AddString(name);
    CComboBox combo;
    ASSERT_TRUE(
        combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 100, 300, 200), &frame, 3));
    combo.AddString(name);
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 130, 300, 200), &frame, 4));
    tree.InsertItem(name);

    const auto* shownLabel = qobject_cast<QLabel*>(label.GetSafeHwnd());
    ASSERT_NE(shownLabel, nullptr);
    EXPECT_EQ(ShownText(shownLabel->text(), shownLabel->textFormat()), kName);
    // Item views draw their items' texts as plain text.
    for (CWnd* control : {static_cast<CWnd*>(&list), static_cast<CWnd*>(&tree)}) {
        const auto* view = qobject_cast<QAbstractItemView*>(control->GetSafeHwnd());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->model()->index(0, 0).data().toString(), kName);
    }
    CString item;
    combo.GetLBText(0, item);
    EXPECT_EQ(item, name);
    EXPECT_EQ(ShownTitle(frame.GetSafeHwnd()), kName);
    EXPECT_EQ(frame.GetWindowText(), name);
    frame.DestroyWindow();
}

TEST(PlainTexts, AToolTipShowsAMarkedUpTextAsWritten) {
    TestApp();
    constexpr UINT kCommand = 33901;
    vyx::RegisterStringResource(kCommand, "Saves the hero\n<b>Bold</b> & <i>Co</i>");
    // A frame deletes itself when its window goes.
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CToolBar tools;
    ASSERT_TRUE(tools.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS));
    ASSERT_TRUE(tools.SetButtons(&kCommand, 1));
    tools.MoveWindow(0, 0, 300, tools.CalcFixedLayout(300, TRUE).cy);
    CRect button;
    tools.GetItemRect(0, &button);
    tools.OnMouseMove(0, button.CenterPoint());
    EXPECT_EQ(ShownText(tools.GetSafeHwnd()->toolTip(), Qt::AutoText),
              QStringLiteral("<b>Bold</b> & <i>Co</i>"));
    frame->DestroyWindow();
}

} // namespace
