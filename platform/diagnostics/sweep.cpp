#include "platform/diagnostics/sweep.h"

#include "platform/diagnostics/refusal_probe.h"
#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/mdi.h"
#include "platform/ui/media_backend.h"
#include "platform/ui/program_start.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/screen_fit.h"
#include "platform/ui/wnd_host.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <functional>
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
constexpr int kDeepest = 6;

void Settle(int ms = kSettleMs) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void Say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Programs the sweep would start are only noted: the sweep stays in this one.
class NotedStarts : public vyx::IProgramStarter {
public:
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
        vyx::SetModalRunner(std::shared_ptr<vyx::IModalRunner>(this, [](vyx::IModalRunner*) {}));
        vyx::SetProgramStarter(std::make_shared<NotedStarts>());
        qApp->installEventFilter(this);
        m_clock.start();
        QTimer::singleShot(kSettleMs, this, [this] { WaitForMainWindow(); });
    }

    void RunModal(CDialog& dialog) override {
        ++m_depth;
        Reached(dialog.GetTemplateId());
        if (m_probing) {
            // A dialog a command under the refusal check opened: cancelled.
            Settle(kSettleMs / 2);
            if (!dialog.HasEnded())
                dialog.EndDialog(IDCANCEL);
            --m_depth;
            return;
        }
        Settle();
        QWidget* window = dialog.GetSafeHwnd();
        if (window && !dialog.HasEnded()) {
            const QString title = window->windowTitle();
            auto* sheet = dynamic_cast<CPropertySheet*>(&dialog);
            if (sheet && !TabsShown(*sheet)) {
                WalkByNext(*sheet, title);
            } else if (sheet) {
                for (int i = 0; i < sheet->GetPageCount() && !dialog.HasEnded(); ++i) {
                    if (sheet->GetActiveIndex() != i) {
                        sheet->SetActivePage(i);
                        Settle(kSettleMs / 2);
                    }
                    if (dialog.HasEnded() || sheet->GetActiveIndex() != i)
                        continue;
                    if (CPropertyPage* page = sheet->GetActivePage())
                        Reached(page->GetTemplateId());
                    Look(window, QString("%1 page %2").arg(title).arg(i), sheet->GetActivePage());
                    OpenFurtherDialogs(sheet->GetActivePage());
                }
            } else {
                Look(window, title, &dialog);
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
        auto* dialog = qobject_cast<QDialog*>(object);
        if (dialog && event->type() == QEvent::Show && !WndHost::Of(dialog))
            QTimer::singleShot(kSettleMs, dialog, [this, dialog] { Answer(dialog); });
        return false;
    }

private:
    void Answer(QDialog* dialog) {
        // A box shown under the refusal check is the check's to answer.
        if (!dialog->isVisible() || (m_probing && qobject_cast<QMessageBox*>(dialog)))
            return;
        Inspect(dialog, dialog->windowTitle());
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            if (QAbstractButton* answer = SafeAnswer(*box)) {
                answer->click();
                return;
            }
        }
        dialog->reject();
    }

    // The answer that changes nothing: Cancel, else No, else the button
    // Escape presses, else the only button.
    static QAbstractButton* SafeAnswer(const QMessageBox& box) {
        for (const QMessageBox::ButtonRole role : {QMessageBox::RejectRole, QMessageBox::NoRole})
            for (QAbstractButton* button : box.buttons())
                if (box.buttonRole(button) == role)
                    return button;
        if (box.escapeButton())
            return box.escapeButton();
        return box.buttons().size() == 1 ? box.buttons().front() : nullptr;
    }

    // A sheet shows its pages' tabs, which a user may take in any order, or
    // leads from page to page by its own Next button.
    static bool TabsShown(const CPropertySheet& sheet) {
        const CWnd* tabs = sheet.GetTabControl();
        return tabs && tabs->GetSafeHwnd() && tabs->GetSafeHwnd()->isVisible();
    }

    static QAbstractButton* NextButton(QWidget* window) {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            if (WndHost::Of(button) && button->isVisible() &&
                text.trimmed().startsWith(QLatin1String("Next"), Qt::CaseInsensitive))
                return button;
        }
        return nullptr;
    }

    // The pages a user reaches, in the order Next leads to them: a page the
    // sheet does not lead to is never shown alone, as no user sees it.
    void WalkByNext(CPropertySheet& sheet, const QString& title) {
        QPointer<QWidget> window(sheet.GetSafeHwnd());
        std::set<int> seen;
        while (window && !sheet.HasEnded()) {
            const int index = sheet.GetActiveIndex();
            if (!seen.insert(index).second)
                break;
            if (CPropertyPage* page = sheet.GetActivePage())
                Reached(page->GetTemplateId());
            Look(window, QString("%1 page %2").arg(title).arg(index), sheet.GetActivePage());
            OpenFurtherDialogs(sheet.GetActivePage());
            QAbstractButton* next = window && !sheet.HasEnded() ? NextButton(window) : nullptr;
            if (!next || !next->isEnabled())
                break;
            Say(QString("next: from page %1").arg(index));
            next->click();
            Settle(kSettleMs / 2);
        }
    }

    // Until the window manager has framed a top-level window (a while on a
    // busy machine) its frame is its client area: its caption is judged
    // once the frame is there.
    static bool AwaitsFrame(const QWidget* window) {
        return window->isWindow() && !(window->windowFlags() & Qt::FramelessWindowHint) &&
               !(window->windowState() & Qt::WindowFullScreen) &&
               (window->frameGeometry() == window->geometry() ||
                window->frameGeometry().width() < window->width());
    }

    // The program's main window: its frame's, or else the one window it shows.
    static QWidget* MainWidget() {
        if (CWnd* main = AfxGetMainWnd(); main && main->GetSafeHwnd())
            return main->GetSafeHwnd();
        std::vector<QWidget*> windows = TopLevels();
        // A player on the whole screen has no frame.
        if (windows.empty())
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && (w->windowState() & Qt::WindowFullScreen))
                    windows.push_back(w);
        return windows.size() == 1 ? windows.front() : nullptr;
    }

    void WaitForMainWindow() {
        QWidget* main = MainWidget();
        const bool ready = main && main->isVisible() && TopLevels().size() <= 1;
        if (!ready && m_clock.elapsed() < kStartMs) {
            QTimer::singleShot(kSettleMs, this, [this] { WaitForMainWindow(); });
            return;
        }
        if (!main) {
            Fault("the program showed no main window");
            return Finish();
        }
        Settle();
        RunCommands();
    }

    // One step of the walk from the main window: a command, a system
    // command or an opener of the plan.
    struct Step {
        QString name;
        std::function<void(CWnd* main)> take;
        bool showsInMainWindow = false;
    };

    void RunCommands() {
        Inspect(MainWidget(), "main window");
        std::vector<Step> steps;
        // Commands go to a frame of the layer's.
        if (AfxGetMainWnd()) {
            for (UINT id : Commands())
                steps.push_back({QString("command: %1").arg(id),
                                 [id](CWnd* main) { main->SendMessage(WM_COMMAND, id, 0); }});
            for (UINT id : Plan().systemCommands)
                steps.push_back({QString("system command: %1").arg(id),
                                 [id](CWnd* main) { main->SendMessage(WM_SYSCOMMAND, id, 0); }});
        }
        for (const vyx::SweepOpener& opener : Plan().openers)
            steps.push_back({QString("opener: %1").arg(QString::fromLatin1(opener.name)),
                             [&opener](CWnd* main) { opener.open(main); },
                             opener.showsInMainWindow});
        for (const Step& step : steps) {
            QPointer<QWidget> mainWidget(MainWidget());
            if (!mainWidget)
                break;
            CWnd* main = AfxGetMainWnd();
            const std::vector<QWidget*> before = TopLevels();
            const std::vector<CMDIChildWnd*> childrenBefore = DocumentWindows(main);
            Say(step.name);
            step.take(main);
            Settle();
            if (step.showsInMainWindow && mainWidget)
                Inspect(mainWidget, "main window: " + step.name);
            InspectDocumentWindows(main, childrenBefore);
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

    static std::vector<CMDIChildWnd*> DocumentWindows(CWnd* main) {
        auto* frame = dynamic_cast<CMDIFrameWnd*>(main);
        return frame ? frame->MDIChildren() : std::vector<CMDIChildWnd*>();
    }

    // The document windows a step opened inside the main window, each
    // checked and pictured on its own; they stay open, as the user left them.
    void InspectDocumentWindows(CWnd* main, const std::vector<CMDIChildWnd*>& before) {
        for (CMDIChildWnd* child : DocumentWindows(main)) {
            if (std::find(before.begin(), before.end(), child) != before.end() ||
                !child->GetSafeHwnd())
                continue;
            child->MDIActivate();
            Settle(kSettleMs / 2);
            Inspect(child->GetSafeHwnd(), child->SubWindow() ? child->SubWindow()->windowTitle()
                                                             : child->GetSafeHwnd()->windowTitle());
        }
    }

    void Finish() {
        // What the walk reached of the program's templates: the script
        // names those no program reached.
        for (UINT id : vyx::DialogTemplateIds())
            if (const DialogTemplate* t = vyx::FindDialogTemplate(id))
                Say(QString("template: %1 %2 \"%3\"")
                        .arg(id)
                        .arg(m_reached.count(id) ? "reached" : "unreached")
                        .arg(QString::fromLatin1(t->caption)));
        Say(QString("sweep: %1 pictures, %2 faults").arg(m_pictures).arg(m_faults.size()));
        qApp->removeEventFilter(this);
        QCoreApplication::exit(m_faults.empty() ? 0 : 1);
    }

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
            if (!m_pressed.insert({templateId, host->ctrlId}).second)
                continue;
            Say(QString("button: %1 \"%2\"").arg(host->ctrlId).arg(text));
            QPointer<QPushButton> alive(button);
            button->click();
            Settle(kSettleMs / 2);
            if (!alive)
                return;
        }
        // The plan's own presses: buttons that open windows without saying so.
        QPointer<QWidget> window(dialog->GetSafeHwnd());
        for (const vyx::SweepPress& press : Plan().presses) {
            if (press.dialog != templateId || !window ||
                !m_pressed.insert({templateId, press.control}).second)
                continue;
            // A button hidden or disabled in this use of the dialog waits
            // for another.
            CWnd* control = dialog->GetDlgItem(press.control);
            QWidget* widget = control ? control->GetSafeHwnd() : nullptr;
            if (!widget || !widget->isVisible() || !widget->isEnabled()) {
                m_pressed.erase({templateId, press.control});
                continue;
            }
            Say(QString("press: %1 in %2").arg(press.control).arg(templateId));
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                button->click();
            } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
                // A list is chosen from: its first line, double-clicked.
                if (list->count() == 0)
                    continue;
                list->setCurrentRow(0);
                Settle(kSettleMs / 4);
                if (list->count() > 0)
                    Q_EMIT list->itemDoubleClicked(list->item(0));
            }
            Settle(kSettleMs / 2);
        }
    }

    void Reached(UINT templateId) {
        if (templateId != 0)
            m_reached.insert(templateId);
    }

    // The forms and dialogs a window holds, its own template among them.
    void NoteTemplates(QWidget* window) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            const WndHost* host = WndHost::Of(widget);
            if (!host || !widget->isVisible())
                continue;
            if (const auto* dialog = dynamic_cast<const CDialog*>(host->owner))
                Reached(dialog->GetTemplateId());
            else if (const auto* form = dynamic_cast<const CFormView*>(host->owner))
                Reached(form->GetTemplateId());
        }
    }

    // A dialog (or a sheet's page, `content`) is checked and pictured, or
    // under the refusal check driven as a user drives it.
    void Look(QWidget* window, const QString& name, CWnd* content) {
        if (!m_refusals) {
            Inspect(window, name);
            return;
        }
        const auto* form = dynamic_cast<const CDialog*>(content);
        const UINT id = form ? form->GetTemplateId() : 0;
        if ((!m_refusalDialogs.empty() && !m_refusalDialogs.count(id)) ||
            !m_probed.insert(id).second)
            return;
        m_probing = true;
        vyx::RefusalProbe probe(window, content, name, Say,
                                [this](const QString& line) { Fault(line); });
        probe.Run();
        m_probing = false;
    }

    void Inspect(QWidget* window, const QString& name) {
        // The refusal check looks at no window's layout.
        if (m_refusals)
            return;
        // A window the layer is still fitting into the screen (its frame
        // not known yet on a busy machine) is looked at once it is placed.
        QElapsedTimer placing;
        placing.start();
        QPointer<QWidget> alive(window);
        while (alive && (vyx::detail::FittingFrame(alive) || AwaitsFrame(alive)) &&
               placing.elapsed() < kStartMs / 4)
            Settle(kSettleMs / 8);
        if (!alive)
            return;
        NoteTemplates(window);
        QStringList faults = vyx::LayoutFaults(window, Plan().overlaps);
        // The window manager may still be framing the window or carrying out
        // the layer's last move of the frame (on a loaded machine a while):
        // the frame is looked at again until it is settled.
        QElapsedTimer framing;
        framing.start();
        while (FrameFaults(faults) && framing.elapsed() < kStartMs / 4) {
            Settle(kSettleMs);
            if (!alive)
                return;
            faults = vyx::LayoutFaults(window, Plan().overlaps);
        }
        for (const QString& line : faults)
            Fault(line);
        // A movie is pictured once it shows its first frame, not the black before.
        if (vyx::kAwaitsFirstFrame.IsOn(window)) {
            QElapsedTimer starting;
            starting.start();
            while (alive && vyx::kAwaitsFirstFrame.Of(alive) && starting.elapsed() < kStartMs / 4)
                Settle(kSettleMs / 8);
            if (!alive)
                return;
            Settle(kSettleMs / 4); // and has painted it
        }
        QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        QString slug = name;
        slug.replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
        const QString path = QDir(m_folder).filePath(
            QString("%1-%2.png").arg(++m_pictures, 3, 10, QChar('0')).arg(slug.left(60)));
        // The whole screen, so that the picture shows where the frame stands.
        if (screen->grabWindow(0).save(path, "PNG"))
            Say("picture: " + path);
    }

    static std::set<UINT> TemplatesNamed(const QString& list) {
        std::set<UINT> ids;
        for (const QString& id : list.split(u',', Qt::SkipEmptyParts))
            if (const UINT number = id.trimmed().toUInt())
                ids.insert(number);
        return ids;
    }

    static bool FrameFaults(const QStringList& faults) {
        return !faults.filter("is not inside the screen").isEmpty() ||
               !faults.filter("cuts its caption").isEmpty();
    }

    void Fault(const QString& line) {
        if (m_faults.insert(line).second)
            Say("fault: " + line);
    }

    // The refusal check, on the dialogs of these templates (all when none).
    const bool m_refusals = qEnvironmentVariableIsSet("VYX_SWEEP_REFUSALS");
    const std::set<UINT> m_refusalDialogs =
        TemplatesNamed(qEnvironmentVariable("VYX_SWEEP_REFUSALS"));
    bool m_probing = false;
    std::set<UINT> m_probed;
    QString m_folder;
    QElapsedTimer m_clock;
    int m_depth = 0;
    int m_pictures = 0;
    std::set<QString> m_faults;
    std::set<std::pair<UINT, int>> m_pressed;
    std::set<UINT> m_reached;
};

} // namespace

void vyx::SetSweepPlan(SweepPlan plan) {
    Plan() = std::move(plan);
}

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
