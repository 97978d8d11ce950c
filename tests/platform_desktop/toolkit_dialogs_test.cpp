// The toolkit's own dialogs on a desktop: each belongs to the program's
// window it serves, so a window manager keeps it above that window and
// minimises the two together; minimised alone it would leave the window
// deaf to the user with nothing on the screen to answer.

#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/app.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/print.h"
#include "platform/ui/qt_services.h"
#include "platform/ui/window_manager_check.h"
#include "tests/platform_desktop/desktop_session.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>

namespace {

using namespace desktoptest;

// Asks the window manager to minimise `window`, as its minimise box does.
void AskToMinimise(const QWidget* window) {
    xcb_connection_t* x = Connection();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = XWindow(window);
    message.type = Atom("WM_CHANGE_STATE");
    message.data.data32[0] = kIconicState;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_send_event(x, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x);
}

// What became of a toolkit dialog: the window it is transient for, and
// whether minimising it took its owner.
struct Seen {
    bool shown = false;
    xcb_window_t transientFor = XCB_NONE;
    bool ownerMinimised = false;
};

// Watches for the toolkit's dialog, looks at it once the window manager
// has mapped it, minimises it and cancels it.
class DialogWatcher : public QObject {
public:
    explicit DialogWatcher(QWidget* owner) : m_owner(owner) { qApp->installEventFilter(this); }
    ~DialogWatcher() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(object);
        if (dialog && event->type() == QEvent::Show && dialog->isWindow() && !seen.shown) {
            seen.shown = true;
            QTimer::singleShot(0, dialog, [this, dialog] { Look(dialog); });
        }
        return false;
    }
    Seen seen;

private:
    void Look(QDialog* dialog) {
        // Managed, shown and given the focus: the window manager is done with it.
        WaitUntil([dialog] {
            return WmState(dialog) == kNormalState && Viewable(dialog) && dialog->isActiveWindow();
        });
        seen.transientFor = Property(XWindow(dialog), XCB_ATOM_WM_TRANSIENT_FOR);
        // The window manager now and then lets a request it gets just after
        // the dialog took the focus go unanswered, while many desktops run
        // at once: the request is made again each second, as a user would
        // press the box again.
        QElapsedTimer sinceAsked;
        seen.ownerMinimised = WaitUntil([this, dialog, &sinceAsked] {
            if (!sinceAsked.isValid() || sinceAsked.hasExpired(1000)) {
                AskToMinimise(dialog);
                sinceAsked.start();
            }
            return WmState(m_owner) == kIconicState;
        });
        dialog->done(QDialog::Rejected);
    }
    QWidget* m_owner;
};

class ToolkitDialogs : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartDesktop()); }
};

// Every window the toolkit makes for the programs: the message box, the
// file dialog, the font dialog, the print dialog and Print Setup.
TEST_F(ToolkitDialogs, BelongToTheirOwnerAndAreMinimisedWithIt) {
    const struct {
        const char* name;
        std::function<void()> run;
    } dialogs[] = {
        {"message box", [] { VyxMessageBox("Saved.", "Test", MB_OK); }},
        {"file dialog", [] { CFileDialog(TRUE).DoModal(); }},
        {"font dialog", [] { CFontDialog().DoModal(); }},
        {"print dialog",
         [] {
             PrintDialogRequest request;
             PrintDialogAnswer answer;
             vyx::PrintDialogs().Run(request, answer);
         }},
        {"print setup",
         [] {
             PrintSettings printer = vyx::PrintDialogs().DefaultPrinter();
             vyx::PrintDialogs().RunSetup(printer);
         }},
    };
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        CWinApp app("Test");
        CWnd owner;
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                                   500, 400, nullptr, 0));
        app.m_pMainWnd = &owner;
        QWidget* window = owner.GetSafeHwnd();
        window->activateWindow();
        ASSERT_TRUE(WaitUntil([window] { return WmState(window) == kNormalState; }));
        WaitUntil([window] { return window->isActiveWindow(); });

        DialogWatcher watcher(window);
        dialog.run();
        EXPECT_TRUE(watcher.seen.shown);
        EXPECT_EQ(watcher.seen.transientFor, XWindow(window));
        EXPECT_TRUE(watcher.seen.ownerMinimised);
        app.m_pMainWnd = nullptr;
        owner.DestroyWindow();
    }
}

// Runs `act` on each toolkit dialog once it has been shown and made active.
class DialogDriver : public QObject {
public:
    explicit DialogDriver(std::function<void(QDialog*)> act) : m_act(std::move(act)) {
        qApp->installEventFilter(this);
    }
    ~DialogDriver() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(object);
        if (dialog && event->type() == QEvent::Show && dialog->isWindow()) {
            QPointer<QDialog> shown(dialog);
            QTimer::singleShot(0, dialog, [this, shown] {
                WaitUntil([shown] { return !shown || shown->isActiveWindow(); });
                if (shown)
                    m_act(shown);
            });
        }
        return false;
    }

private:
    std::function<void(QDialog*)> m_act;
};

QPushButton* OkButton(QDialog* dialog) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
}

// Print Setup chooses a printer for later jobs: it is confirmed with OK and
// offers no output file, since it prints nothing.
TEST_F(ToolkitDialogs, PrintSetupAsksForAPrinterAndNoFile) {
    QString okText;
    QStringList fileFields;
    DialogDriver driver([&](QDialog* dialog) {
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
            if (edit->isVisible() && edit->text().endsWith(".pdf"))
                fileFields << edit->text();
        QPushButton* ok = OkButton(dialog);
        ASSERT_NE(ok, nullptr);
        okText = ok->text();
        ok->click();
    });
    PrintSettings printer = vyx::PrintDialogs().DefaultPrinter();
    EXPECT_EQ(vyx::PrintDialogs().RunSetup(printer), IDOK);
    EXPECT_EQ(okText, "OK");
    EXPECT_TRUE(fileFields.isEmpty()) << fileFields.join(", ").toStdString();
    EXPECT_TRUE(printer.outputFile.IsEmpty());
}

// The print dialog of a job of five pages, its PDF file one that exists:
// `fill` sets its fields, then OK is clicked. Each box it shows is noted
// and answered No (a warning, OK).
struct OkOverAnExistingPdf {
    QStringList boxes;
    bool stillOpen = false;
};
// The print dialog with `pdf` typed as its file, then `fill`, then OK.
OkOverAnExistingPdf ClickOkOn(const QString& pdf, const std::function<void(QDialog*)>& fill) {
    OkOverAnExistingPdf seen;
    DialogDriver driver([&](QDialog* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            seen.boxes << box->text();
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
            else
                box->accept();
            return;
        }
        auto* file = dialog->findChild<QLineEdit*>("filename");
        QPushButton* ok = OkButton(dialog);
        ASSERT_TRUE(file && ok);
        file->setText(pdf);
        fill(dialog);
        ok->click();
        seen.stillOpen = dialog->isVisible();
        dialog->reject();
    });
    PrintDialogRequest request;
    request.maxPage = 5;
    PrintDialogAnswer answer;
    EXPECT_EQ(vyx::PrintDialogs().Run(request, answer), IDCANCEL);
    return seen;
}
OkOverAnExistingPdf ClickOkOverAnExistingPdf(const std::function<void(QDialog*)>& fill) {
    TempFolder folder("print");
    const QString existing = QString::fromStdString((folder / "older.pdf").string());
    std::ofstream(existing.toStdString()) << "an older printout";
    return ClickOkOn(existing, fill);
}

// A range from page 3 back to page 2 is refused with a word, before the
// question whether to replace the PDF file, and the print dialog stays open
// to mend it.
TEST_F(ToolkitDialogs, AReversedPageRangeIsRefusedFirst) {
    const OkOverAnExistingPdf seen = ClickOkOverAnExistingPdf([](QDialog* dialog) {
        auto* range = dialog->findChild<QAbstractButton*>("printRange");
        auto* from = dialog->findChild<QSpinBox*>("from");
        auto* to = dialog->findChild<QSpinBox*>("to");
        ASSERT_TRUE(range && from && to);
        range->setChecked(true);
        from->setValue(3);
        to->setValue(2);
    });
    ASSERT_EQ(seen.boxes.size(), 1) << seen.boxes.join(" | ").toStdString();
    EXPECT_TRUE(seen.boxes[0].contains("page 3 back to page 2")) << seen.boxes[0].toStdString();
    EXPECT_TRUE(seen.stillOpen);
}

// OK still runs the toolkit's own checks of the dialog's fields (reached
// by name, a slot of its own): a PDF file that exists is asked about before
// it is replaced, and No leaves the dialog open.
TEST_F(ToolkitDialogs, OkAsksBeforeReplacingAnExistingFile) {
    const OkOverAnExistingPdf seen = ClickOkOverAnExistingPdf([](QDialog*) {});
    ASSERT_EQ(seen.boxes.size(), 1) << "the toolkit's checks did not run";
    EXPECT_TRUE(seen.boxes[0].contains("older.pdf")) << seen.boxes[0].toStdString();
    EXPECT_TRUE(seen.stillOpen);
}

// A PDF in a folder whose name is not UTF-8 reaches the dialog with
// replacement signs for those bytes: OK says that the dialog cannot name
// the folder, not that the file cannot be written, and the dialog stays
// open to choose another.
TEST_F(ToolkitDialogs, AFolderTheDialogCannotNameIsSaidToBeSo) {
    TempFolder home("print");
    const std::filesystem::path folder = home / "Kr\xF6te";
    std::filesystem::create_directories(folder);
    const OkOverAnExistingPdf seen =
        ClickOkOn(QFile::decodeName(QByteArray::fromStdString((folder / "Held.pdf").string())),
                  [](QDialog*) {});
    ASSERT_EQ(seen.boxes.size(), 1) << seen.boxes.join(" | ").toStdString();
    EXPECT_TRUE(seen.boxes[0].contains("its name is not UTF-8")) << seen.boxes[0].toStdString();
    EXPECT_FALSE(seen.boxes[0].contains("not writable")) << seen.boxes[0].toStdString();
    EXPECT_TRUE(seen.stillOpen);
}

} // namespace
