/*
 * Drives the running program through its commands, saves screenshots of the windows it meets, and
 * reports layout faults on standard output and in the exit code. StartSweepFromEnvironment creates
 * one Sweep, which waits for the main window, sends the planned commands one by one, and inspects
 * and closes what they open. Modal dialogs come back into the same object through RunModal, and
 * the toolkit's own dialogs through an application event filter, so both can arrive while a
 * command is still being sent. The plan is shared static state and has to be set before the
 * commands are collected.
 */
#include "platform/ui/sweep.h"

#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/mdi.h"
#include "platform/ui/program_start.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/wnd_host.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <set>

namespace {

using vyx::detail::WndHost;

vyx::SweepPlan& Plan() {
    static vyx::SweepPlan plan;
    return plan;
}

// Time for the window manager to map and frame a window and for it to paint.
constexpr int kSettleMs = 400;
// How long the program may take to show its main window.
constexpr int kStartMs = 30000;
// How deep dialogs opened from dialogs are followed.
constexpr int kDeepest = 3;

// Waits in a nested event loop, so painting, timers and the sweep's own Answer calls go on
// meanwhile.
void Settle(int ms = kSettleMs) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Flushed line by line, so that the output so far is kept if the program dies during the sweep.
void Say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Programs the sweep would start are only noted: the sweep stays in this one.
class NotedStarts : public vyx::IProgramStarter {
public:
    // Reports success although nothing is started, so the caller goes on as after a real start.
    vyx::ProgramStartResult Start(const CString& program,
                                  const std::vector<std::string>&) override {
        Say("started: " + QString::fromLatin1(program.c_str()));
        return {true, 0};
    }
};

class Sweep : public QObject, public vyx::IModalRunner {
public:
    explicit Sweep(QString folder) : m_folder(std::move(folder)) { QDir().mkpath(m_folder); }

    void Begin() {
        // The deleter does nothing because the pointer only lends this object;
        // StartSweepFromEnvironment keeps it in a static pointer.
        vyx::SetModalRunner(std::shared_ptr<vyx::IModalRunner>(this, [](vyx::IModalRunner*) {}));
        vyx::SetProgramStarter(std::make_shared<NotedStarts>());
        qApp->installEventFilter(this);
        m_clock.start();
        QTimer::singleShot(kSettleMs, this, [this] { WaitForMainWindow(); });
    }

    // Takes the place of a dialog's modal loop: the dialog is inspected, its further dialogs are
    // opened, and then it is cancelled. A button pressed here may open another dialog and so
    // re-enter this method, which m_depth counts.
    void RunModal(CDialog& dialog) override {
        ++m_depth;
        Settle();
        QWidget* window = dialog.GetSafeHwnd();
        // Read only after Settle, because the dialog may have ended while events ran.
        if (window && !dialog.HasEnded()) {
            const QString title = window->windowTitle();
            if (auto* sheet = dynamic_cast<CPropertySheet*>(&dialog)) {
                for (int i = 0; i < sheet->GetPageCount() && !dialog.HasEnded(); ++i) {
                    if (sheet->GetActiveIndex() != i) {
                        sheet->SetActivePage(i);
                        Settle(kSettleMs / 2);
                    }
                    // The sheet may have closed or stayed on another page; a picture taken then
                    // would carry the wrong page number.
                    if (dialog.HasEnded() || sheet->GetActiveIndex() != i)
                        continue;
                    Inspect(window, QString("%1 page %2").arg(title).arg(i));
                    OpenFurtherDialogs(sheet->GetActivePage());
                }
            } else {
                Inspect(window, title);
                OpenFurtherDialogs(&dialog);
            }
        }
        if (!dialog.HasEnded())
            dialog.EndDialog(IDCANCEL);
        --m_depth;
    }

protected:
    // The toolkit's own dialogs (message boxes, printing, fonts) are
    // checked and answered with Escape once they show.
    bool eventFilter(QObject* object, QEvent* event) override {
        // Only dialogs without a WndHost are taken here. The dialog is also the timer's context,
        // so Answer is dropped if the dialog is destroyed before the timer fires.
        auto* dialog = qobject_cast<QDialog*>(object);
        if (dialog && event->type() == QEvent::Show && !WndHost::Of(dialog))
            QTimer::singleShot(kSettleMs, dialog, [this, dialog] { Answer(dialog); });
        return false;
    }

private:
    // A message box is answered with its escape button, or its first button when it has none; a
    // box without buttons is rejected like other dialogs.
    void Answer(QDialog* dialog) {
        if (!dialog->isVisible())
            return;
        Inspect(dialog, dialog->windowTitle());
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            QAbstractButton* answer =
                box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
            if (answer) {
                answer->click();
                return;
            }
        }
        dialog->reject();
    }

    void WaitForMainWindow() {
        CWnd* main = AfxGetMainWnd();
        // Requiring a single top-level window holds the sweep back while a start-up window is
        // still showing. Once kStartMs has passed, the sweep goes on with any main window that
        // exists, even if others are open.
        const bool ready = main && main->GetSafeHwnd() && main->GetSafeHwnd()->isVisible() &&
                           TopLevels().size() == 1;
        if (!ready && m_clock.elapsed() < kStartMs) {
            QTimer::singleShot(kSettleMs, this, [this] { WaitForMainWindow(); });
            return;
        }
        if (!main || !main->GetSafeHwnd()) {
            Fault("the program showed no main window");
            return Finish();
        }
        Settle();
        RunCommands();
    }

    void RunCommands() {
        Inspect(AfxGetMainWnd()->GetSafeHwnd(), "main window");
        std::vector<std::pair<UINT, UINT>> messages;
        for (UINT id : Commands())
            messages.emplace_back(WM_COMMAND, id);
        for (UINT id : Plan().systemCommands)
            messages.emplace_back(WM_SYSCOMMAND, id);
        for (const auto& [message, id] : messages) {
            // Looked up again for each message, since the previous command may have closed the
            // main window.
            CWnd* main = AfxGetMainWnd();
            if (!main || !main->GetSafeHwnd())
                break;
            // Remembers what was open, so that only windows the command leaves behind are
            // inspected and closed.
            const std::vector<QWidget*> before = TopLevels();
            Say(QString("%1: %2")
                    .arg(message == WM_COMMAND ? "command" : "system command")
                    .arg(id));
            main->SendMessage(message, id, 0);
            Settle();
            for (QWidget* window : TopLevels()) {
                if (std::find(before.begin(), before.end(), window) != before.end())
                    continue;
                QPointer<QWidget> opened(window);
                Inspect(window, window->windowTitle());
                if (opened && opened->isVisible()) {
                    if (CWnd* wnd = CWnd::FromWidget(opened))
                        wnd->SendMessage(WM_CLOSE, 0, 0);
                    else
                        opened->close();
                    Settle(kSettleMs / 2);
                }
            }
        }
        Finish();
    }

    void Finish() {
        Say(QString("sweep: %1 pictures, %2 faults").arg(m_pictures).arg(m_faults.size()));
        qApp->removeEventFilter(this);
        // A main window that never appeared is recorded as a fault too, so that case also exits
        // with 1.
        QCoreApplication::exit(m_faults.empty() ? 0 : 1);
    }

    // Collects menu items in menu order, then the plan's extra commands, each id once. Left out
    // are 0, the plan's skipped ids, the exit command, which would end the sweep early, and the 16
    // ids starting at ID_FILE_MRU_FILE1.
    std::vector<UINT> Commands() const {
        std::vector<UINT> commands;
        const auto add = [&](UINT id) {
            if (id != 0 && std::find(commands.begin(), commands.end(), id) == commands.end() &&
                std::find(Plan().skipped.begin(), Plan().skipped.end(), id) ==
                    Plan().skipped.end() &&
                id != ID_APP_EXIT && (id < ID_FILE_MRU_FILE1 || id > ID_FILE_MRU_FILE1 + 15))
                commands.push_back(id);
        };
        for (UINT menu : Plan().menus)
            if (const vyx::MenuBarDef* bar = vyx::FindMenuResource(menu))
                for (const vyx::MenuPopupDef& popup : *bar)
                    for (const vyx::MenuItemDef& item : popup.items)
                        add(item.id);
        for (UINT id : Plan().commands)
            add(id);
        return commands;
    }

    // Menus do not count, nor do frameless windows that have no CWnd; a frameless window with a
    // CWnd does.
    static std::vector<QWidget*> TopLevels() {
        std::vector<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu*>(w) &&
                !(w->windowFlags() & Qt::FramelessWindowHint && !CWnd::FromWidget(w)))
                windows.push_back(w);
        return windows;
    }

    // The buttons of a dialog that open further dialogs, each pressed once.
    void OpenFurtherDialogs(CWnd* dialog) {
        // The first dialog already has m_depth 1, so with kDeepest at 3 buttons are pressed at
        // depths 1 and 2, while a dialog at depth 3 is only inspected.
        if (!dialog || !dialog->GetSafeHwnd() || m_depth >= kDeepest)
            return;
        const auto* owner = dynamic_cast<CDialog*>(dialog);
        const UINT templateId = owner ? owner->GetTemplateId() : 0;
        for (QPushButton* button : dialog->GetSafeHwnd()->findChildren<QPushButton*>()) {
            const WndHost* host = WndHost::Of(button);
            const QString text = button->text().trimmed();
            if (!host || !button->isVisible() || !button->isEnabled() || !text.endsWith("...") ||
                text.contains("Print", Qt::CaseInsensitive))
                continue;
            // Control ids repeat between dialogs, so the template number is part of the key. The
            // set outlives the dialog: reopening it does not press the button again.
            if (!m_pressed.insert({templateId, host->ctrlId}).second)
                continue;
            Say(QString("button: %1 \"%2\"").arg(host->ctrlId).arg(text));
            // The click may destroy the dialog and its buttons; the remaining pointers in the list
            // would then be dead, so the loop stops.
            QPointer<QPushButton> alive(button);
            button->click();
            Settle(kSettleMs / 2);
            if (!alive)
                return;
        }
    }

    void Inspect(QWidget* window, const QString& name) {
        for (const QString& line : vyx::LayoutFaults(window, Plan().overlaps))
            Fault(line);
        QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        QString slug = name;
        slug.replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
        // The number rises with each attempt, saved or not. A fourth picture named "Page Setup"
        // becomes 004-Page-Setup.png.
        const QString path = QDir(m_folder).filePath(
            QString("%1-%2.png").arg(++m_pictures, 3, 10, QChar('0')).arg(slug.left(60)));
        // The whole screen, so that the picture shows where the frame stands.
        if (screen->grabWindow(0).save(path, "PNG"))
            Say("picture: " + path);
    }

    // A line that turns up in several windows is printed and counted once.
    void Fault(const QString& line) {
        if (m_faults.insert(line).second)
            Say("fault: " + line);
    }

    QString m_folder;
    QElapsedTimer m_clock;
    int m_depth = 0;
    int m_pictures = 0;
    std::set<QString> m_faults;
    std::set<std::pair<UINT, int>> m_pressed;
};

} // namespace

void vyx::SetSweepPlan(SweepPlan plan) {
    Plan() = std::move(plan);
}

// Does nothing without a folder or an application object, or on a second call. The sweep is never
// deleted, which the pointer lent out in Begin relies on.
void vyx::StartSweepFromEnvironment() {
    const QString folder = qEnvironmentVariable("VYX_SWEEP_DIR");
    if (folder.isEmpty() || !qApp)
        return;
    static Sweep* sweep = nullptr;
    if (sweep)
        return;
    sweep = new Sweep(folder);
    sweep->Begin();
}
