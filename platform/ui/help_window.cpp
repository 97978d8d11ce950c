#include "platform/ui/help_window.h"

#include "platform/ui/qt_text.h"
#include "platform/ui/wnd.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace vyx {
namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString TopicHtml(const HelpTopic* topic) {
    if (!topic)
        return QStringLiteral("<p>%1</p>").arg(QString(kMissingHelpTopic).toHtmlEscaped());
    QString html = QStringLiteral("<h3>%1</h3>").arg(FromUtf8(topic->title).toHtmlEscaped());
    for (const QString& paragraph : FromUtf8(topic->body).split(QStringLiteral("\n\n")))
        html += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    return html;
}

QWidget* OwnerWidget(CWnd* owner) {
    QWidget* widget = owner ? owner->GetSafeHwnd() : nullptr;
    return widget ? widget->window() : nullptr;
}

// A frameless window at the cursor; any click or key closes it.
class HelpPopup : public QLabel {
public:
    HelpPopup(QWidget* owner, int context, const QString& plainText, const QString& html)
        : QLabel(owner, Qt::Popup | Qt::FramelessWindowHint), m_context(context),
          m_plainText(plainText) {
        setAttribute(Qt::WA_DeleteOnClose);
        setWordWrap(true);
        setTextFormat(Qt::RichText);
        setText(html);
        setMargin(8);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(255, 255, 225));
        colours.setColor(QPalette::WindowText, Qt::black);
        setPalette(colours);
        setFixedWidth(360);
        adjustSize();
    }
    int Context() const { return m_context; }
    const QString& PlainText() const { return m_plainText; }

protected:
    void mousePressEvent(QMouseEvent*) override { close(); }
    void keyPressEvent(QKeyEvent*) override { close(); }

private:
    int m_context;
    QString m_plainText;
};

// The help window's index. Without a current row (the topic shown has no
// entry) a list would make its first row current on the focus alone; this
// one waits for the user to choose.
class TopicIndex : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override {
        if (currentRow() >= 0)
            return QListWidget::focusInEvent(event);
        QAbstractScrollArea::focusInEvent(event);
        viewport()->update();
    }
};

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
        setAttribute(Qt::WA_DeleteOnClose);
        auto* splitter = new QSplitter(this);
        m_index = new TopicIndex(splitter);
        m_text = new QTextBrowser(splitter);
        splitter->setStretchFactor(1, 1);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(splitter);
        resize(640, 440);
        QObject::connect(m_index, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= 0 && row < static_cast<int>(m_file.Index().size()))
                ShowTopic(m_file.Find(m_file.Index()[row].context), m_file.Index()[row].context);
        });
    }

    void Load(const CString& path, const HelpFile& file, const HelpTopic* topic, int context) {
        m_file = file;
        const QString title =
            m_file.Title().empty() ? QStringFromCp1252(path) : FromUtf8(m_file.Title());
        setWindowTitle(ToolkitWindowTitle(title));
        m_index->blockSignals(true);
        m_index->clear();
        for (const HelpIndexEntry& entry : m_file.Index())
            m_index->addItem(FromUtf8(entry.keyword));
        m_index->blockSignals(false);
        ShowTopic(topic ? m_file.Find(topic->context) : nullptr, topic ? topic->context : context);
        MarkInIndex(m_context);
    }

    void ShowTopic(const HelpTopic* topic, int context) {
        m_context = context;
        m_topicTitle = topic ? FromUtf8(topic->title) : QString(kMissingHelpTopic);
        m_text->setHtml(TopicHtml(topic));
    }

    // The index's current row is the topic shown (none when the index lacks
    // it): a list without a current row takes its first one with the focus,
    // which would show that row's topic instead of the one asked for.
    void MarkInIndex(int context) {
        const auto& entries = m_file.Index();
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [context](const auto& e) { return e.context == context; });
        const QSignalBlocker quiet(m_index);
        m_index->setCurrentRow(found == entries.end() ? -1
                                                      : static_cast<int>(found - entries.begin()));
    }

    int Context() const { return m_context; }
    const QString& TopicTitle() const { return m_topicTitle; }
    QStringList IndexEntries() const {
        QStringList entries;
        for (int i = 0; i < m_index->count(); ++i)
            entries << m_index->item(i)->text();
        return entries;
    }

private:
    HelpFile m_file;
    QListWidget* m_index;
    QTextBrowser* m_text;
    int m_context = 0;
    QString m_topicTitle;
};

QPointer<HelpPopup>& PopupSlot() {
    static QPointer<HelpPopup> popup;
    return popup;
}

// The pop-up while it is open (a closed one waits for deletion).
HelpPopup* Popup() {
    HelpPopup* popup = PopupSlot().data();
    return popup && popup->isVisible() ? popup : nullptr;
}

QPointer<HelpWindow>& WindowSlot() {
    static QPointer<HelpWindow> window;
    return window;
}

HelpWindow* Window() {
    HelpWindow* window = WindowSlot().data();
    return window && window->isVisible() ? window : nullptr;
}

// Keeps a window of `size` at `at` on the screen that holds the point.
QPoint OnScreen(QPoint at, QSize size) {
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return at;
    const QRect area = screen->availableGeometry();
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
    return at;
}

// Where a window of `size` stands centred over `over` (the primary screen
// when there is none to be seen).
QPoint CentredOver(const QWidget* over, QSize size) {
    QRect area;
    if (over && over->isVisible())
        area = over->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    return area.center() - QPoint(size.width() / 2, size.height() / 2);
}

} // namespace

void ShowHelpPopup(CWnd* owner, const HelpFile& file, int context) {
    if (Popup())
        Popup()->close();
    const HelpTopic* topic = file.Find(context);
    const QString plain = topic ? FromUtf8(topic->title) + "\n\n" + FromUtf8(topic->body)
                                : QString(kMissingHelpTopic);
    auto* popup = new HelpPopup(OwnerWidget(owner), context, plain, TopicHtml(topic));
    popup->move(OnScreen(QCursor::pos(), popup->size()));
    popup->show();
    PopupSlot() = popup;
}

void ShowHelpWindow(CWnd* owner, const CString& path, const HelpFile& file, const HelpTopic* topic,
                    int context) {
    // A closed window is on its way out; a new call opens a new one.
    HelpWindow* window = Window();
    if (!window) {
        window = new HelpWindow(OwnerWidget(owner));
        WindowSlot() = window;
        // A new window opens centred over its program (the window manager
        // would put it in the screen's corner); one already open stays
        // where the user has it.
        window->move(OnScreen(CentredOver(window->parentWidget(), window->size()), window->size()));
    }
    window->Load(path, file, topic, context);
    window->show();
    window->raise();
    window->activateWindow();
}

void CloseHelpWindows() {
    if (Popup())
        Popup()->close();
    if (Window())
        Window()->close();
}

QWidget* HelpPopupWidget() {
    return Popup();
}

int HelpPopupContext() {
    return Popup() ? Popup()->Context() : -1;
}

QString HelpPopupText() {
    return Popup() ? Popup()->PlainText() : QString();
}

QWidget* HelpWindowWidget() {
    return Window();
}

int HelpWindowContext() {
    return Window() ? Window()->Context() : -1;
}

QString HelpWindowTopicTitle() {
    return Window() ? Window()->TopicTitle() : QString();
}

QStringList HelpWindowIndex() {
    return Window() ? Window()->IndexEntries() : QStringList();
}

} // namespace vyx
