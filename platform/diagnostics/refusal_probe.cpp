#include "platform/diagnostics/refusal_probe.h"

#include "platform/core/message_box.h"
#include "platform/diagnostics/x_input.h"
#include "platform/ui/path_field.h"
#include "platform/ui/wnd.h"
#include "platform/ui/wnd_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using vyx::detail::WndHost;
using vyx::xinput::ClickOnServer;
using vyx::xinput::WaitUntil;

// A letter of no Western European language.
const QString kRefusedLetter = QString(QChar(0x0416));
// More boxes than this for one step is a round that does not stop.
constexpr int kMostBoxes = 4;
// How long a step's boxes are waited for, and a box that comes late.
constexpr int kBoxesMs = 15000;
constexpr int kLateBoxMs = 400;
constexpr int kKeyMs = 3000;

bool Key(const QString& key) {
    return vyx::xinput::PressOnServer({key});
}

bool AnyBoxShown() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(window) && window->isVisible())
            return true;
    return false;
}

bool Usable(const QWidget* widget) {
    return widget && widget->isVisible() && widget->isEnabled();
}

// The window object of a field: the edit's own, or its combo box's.
const CWnd* FieldWindow(QWidget* field) {
    if (const CWnd* wnd = CWnd::FromWidget(field))
        return wnd;
    return qobject_cast<QComboBox*>(field->parentWidget()) ? CWnd::FromWidget(field->parentWidget())
                                                           : nullptr;
}

// The fields of `content` a user types a text into; a path field keeps any
// name and refuses nothing.
std::vector<QPointer<QWidget>> TypedFields(QWidget* content) {
    std::vector<QPointer<QWidget>> fields;
    for (QWidget* widget : content->findChildren<QWidget*>()) {
        const CWnd* wnd = FieldWindow(widget);
        if (!wnd || !Usable(widget) || vyx::IsPathField(wnd))
            continue;
        auto* edit = qobject_cast<QLineEdit*>(widget);
        auto* multi = qobject_cast<QPlainTextEdit*>(widget);
        if ((edit && !edit->isReadOnly()) || (multi && !multi->isReadOnly()))
            fields.push_back(widget);
    }
    return fields;
}

QString TextOf(QWidget* field) {
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit->text();
    return qobject_cast<QPlainTextEdit*>(field)->toPlainText();
}

void SetText(QWidget* field, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(text);
    else
        qobject_cast<QPlainTextEdit*>(field)->setPlainText(text);
}

int IdOf(QWidget* field) {
    const CWnd* wnd = FieldWindow(field);
    return wnd ? static_cast<int>(wnd->GetDlgCtrlID()) : 0;
}

QString Plain(const QAbstractButton* button) {
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// The commands of the window: its push buttons but those that cancel, go
// back, print or open help. A command that ends the dialog when it accepts
// (OK, the default button, Next, Finish) is given last.
struct Commands {
    std::vector<QPointer<QPushButton>> ordinary;
    std::vector<QPointer<QPushButton>> ending;
};

Commands CommandsOf(QWidget* window) {
    Commands commands;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        const WndHost* host = WndHost::Of(button);
        const QString text = Plain(button);
        if (!host || !Usable(button) || host->ctrlId == IDCANCEL || host->cancels)
            continue;
        bool skipped = false;
        for (const char* word : {"Cancel", "Back", "Print", "Help"})
            skipped = skipped || text.contains(QLatin1String(word), Qt::CaseInsensitive);
        if (skipped)
            continue;
        const bool ends = host->ctrlId == IDOK || host->defaultButton ||
                          text.startsWith("Next", Qt::CaseInsensitive) ||
                          text.startsWith("Finish", Qt::CaseInsensitive);
        (ends ? commands.ending : commands.ordinary).push_back(button);
    }
    return commands;
}

QString NameOf(const QPushButton* button) {
    const WndHost* host = WndHost::Of(button);
    return QString("command %1 \"%2\"").arg(host ? host->ctrlId : 0).arg(Plain(button));
}

} // namespace

namespace vyx {

RefusalProbe::RefusalProbe(QWidget* window, CWnd* content, QString name, Report say, Report fault)
    : m_window(window), m_content(content ? content->GetSafeHwnd() : window),
      m_name(std::move(name)), m_say(std::move(say)), m_fault(std::move(fault)) {
    qApp->installEventFilter(this);
}

RefusalProbe::~RefusalProbe() {
    qApp->removeEventFilter(this);
}

bool RefusalProbe::Open() const {
    return m_window && m_window->isVisible() && m_content && m_content->isVisible();
}

void RefusalProbe::Run() {
    if (!Open())
        return;
    const std::vector<QPointer<QWidget>> fields = TypedFields(m_content);
    if (fields.empty())
        return;
    if (!WaitUntil([this] { return !m_window || m_window->isActiveWindow(); }, 5000)) {
        m_fault(m_name + ": the dialog did not become the active window");
        return;
    }
    const Commands commands = CommandsOf(m_window);
    m_say(QString("refusals: %1: %2 fields, %3 commands")
              .arg(m_name)
              .arg(fields.size())
              .arg(commands.ordinary.size() + commands.ending.size()));
    // Gives `step` with the refused letter in `field` and the focus there.
    const auto inField = [this](const QPointer<QWidget>& field, const QString& step,
                                const std::function<bool()>& act) {
        if (!Open() || !Usable(field))
            return false;
        const QString kept = TextOf(field);
        SetText(field, kRefusedLetter);
        if (!field->hasFocus()) {
            field->setFocus(Qt::OtherFocusReason);
            WaitUntil([&field] { return !field || field->hasFocus(); }, 2000);
        }
        const bool open =
            Take(QString("%1 with the letter in field %2").arg(step).arg(IdOf(field)), act);
        if (open && field)
            SetText(field, kept);
        return open;
    };
    for (const QPointer<QWidget>& field : fields) {
        if (!inField(field, "Tab", [] { return Key("Tab"); }))
            continue;
        for (const QPointer<QPushButton>& button : commands.ordinary)
            if (Usable(button))
                inField(field, NameOf(button), [&button] { return ClickOnServer(button); });
    }
    for (const QPointer<QWidget>& field : fields) {
        for (const QPointer<QPushButton>& button : commands.ending)
            if (Usable(button))
                inField(field, NameOf(button), [&button] { return ClickOnServer(button); });
        inField(field, "Return", [] { return Key("Return"); });
    }
}

bool RefusalProbe::Take(const QString& step, const std::function<bool()>& act) {
    // Boxes of what came before are not this step's.
    WaitUntil([] { return !AnyBoxShown(); }, kBoxesMs);
    m_boxes = 0;
    m_step = step;
    if (!act())
        m_fault(m_name + ": xdotool could not give " + step);
    // Every box answered, and a while for one that would follow.
    do
        WaitUntil([] { return !AnyBoxShown(); }, kBoxesMs);
    while (WaitUntil(AnyBoxShown, kLateBoxMs));
    if (m_boxes > 1)
        m_fault(QString("%1: %2 boxes for %3").arg(m_name).arg(m_boxes).arg(step));
    if (!Open())
        return false;
    m_keyArrived = false;
    Key("shift");
    if (!WaitUntil([this] { return m_keyArrived; }, kKeyMs))
        m_fault(m_name + ": the dialog does not answer the key after " + step);
    return Open();
}

bool RefusalProbe::eventFilter(QObject* object, QEvent* event) {
    if (auto* box = qobject_cast<QMessageBox*>(object); box && event->type() == QEvent::Show) {
        if (++m_boxes > kMostBoxes)
            GiveUp(QString("%1: the boxes did not stop for %2 (\"%3\")")
                       .arg(m_name, m_step, box->text()));
        Answer(box, 0);
    } else if (event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift && object->isWidgetType() &&
               m_window && static_cast<QWidget*>(object)->window() == m_window) {
        m_keyArrived = true;
    }
    return false;
}

// Escape through the X server once the box has the focus, as a user
// answers it; a box that never takes the focus, or stays, is a fault.
void RefusalProbe::Answer(QMessageBox* box, int tries) {
    QTimer::singleShot(100, box, [this, box, tries] {
        if (!box->isVisible())
            return;
        if (tries > 40) {
            m_fault(QString("%1: a box did not take the focus or its Escape (\"%2\")")
                        .arg(m_name)
                        .arg(box->text()));
            box->reject();
        } else if (!box->isActiveWindow()) {
            Answer(box, tries + 1);
        } else {
            QProcess::startDetached("xdotool", {"key", "Escape"});
            QTimer::singleShot(1000, box, [this, box, tries] { Answer(box, tries + 10); });
        }
    });
}

// A round of boxes leaves the program to the user to end: the walk ends it.
void RefusalProbe::GiveUp(const QString& why) {
    m_fault(why);
    m_say("sweep: ended by a round of boxes");
    std::fflush(stdout);
    std::_Exit(1);
}

} // namespace vyx
