#include "platform/diagnostics/layout_check.h"

#include "platform/ui/caption_room.h"
#include "platform/ui/dialog.h"
#include "platform/ui/wnd_host.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

using vyx::detail::WndHost;

QString WithoutMnemonics(QString text) {
    text.replace("&&", QString(QChar(0xE000)));
    text.remove('&');
    text.replace(QChar(0xE000), '&');
    return text;
}

QString Rect(const QRect& r) {
    return QString("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString TextOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return WithoutMnemonics(button->text());
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    return {};
}

int IdOf(const QWidget* w) {
    const WndHost* host = WndHost::Of(w);
    return host ? host->ctrlId : 0;
}

QString Name(const QWidget* w) {
    QString text = TextOf(w).simplified();
    if (text.size() > 40)
        text = text.left(37) + "...";
    QString name = QString("control %1").arg(IdOf(w));
    if (!text.isEmpty())
        name += " \"" + text + "\"";
    return name;
}

// A child dialog (a property page, a form) holds controls; it is no control.
bool IsContainer(const QWidget* w) {
    const WndHost* host = WndHost::Of(w);
    return host && host->owner && dynamic_cast<const CDialog*>(host->owner) != nullptr;
}

// What may cover its neighbours: a group box frames them, a container holds them.
bool CoversOnPurpose(const QWidget* w) {
    return qobject_cast<const QGroupBox*>(w) || IsContainer(w);
}

// A page or form by its caption, else by its template.
QString ContainerName(const QWidget* w) {
    if (!w->windowTitle().isEmpty())
        return w->windowTitle();
    const auto* dialog = dynamic_cast<const CDialog*>(WndHost::Of(w)->owner);
    return QString("template %1").arg(dialog->GetTemplateId());
}

// The window's controls, with the caption of the page or window they sit in.
struct Control {
    QWidget* widget;
    QString place;
};

void Collect(QWidget* widget, QWidget* window, const QString& place, std::vector<Control>& out) {
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || !w->isVisibleTo(window) || !WndHost::Of(w))
            continue;
        out.push_back({w, place});
        const QString inner = IsContainer(w) ? place + " / " + ContainerName(w) : place;
        Collect(w, window, inner, out);
    }
}

bool Allowed(std::span<const vyx::AllowedOverlap> allowed, const QString& place, int a, int b) {
    return std::any_of(allowed.begin(), allowed.end(), [&](const vyx::AllowedOverlap& o) {
        return place.endsWith(QString::fromLatin1(o.window)) &&
               ((o.first == a && o.second == b) || (o.first == b && o.second == a));
    });
}

// The room a control's text has, and the width its own parts take beside it.
QRect TextRoom(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->contentsRect();
    QRect room = w->rect();
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const bool check = qobject_cast<const QCheckBox*>(w) != nullptr;
        const int indicator = w->style()->pixelMetric(
            check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, w);
        const int spacing = w->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                                          : QStyle::PM_RadioButtonLabelSpacing,
                                                    nullptr, w);
        room.setLeft(room.left() + indicator + spacing);
    } else if (qobject_cast<const QPushButton*>(w)) {
        // The text stands centred inside the button's frame.
        const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        room.adjust(frame, 0, -frame, 0);
    } else if (qobject_cast<const QGroupBox*>(w)) {
        room.adjust(8, 0, -8, 0);
    }
    return room;
}

bool DrawsOwnText(const QWidget* w) {
    const WndHost* host = WndHost::Of(w);
    if (host && host->ownerDrawn)
        return false;
    // A check box no wider than its box shows the box alone: its text is
    // painted on the window's picture beside it.
    if ((qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) &&
        TextRoom(w).width() <= 0)
        return false;
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w);
}

// A control wholly outside its parent's client area is parked there, out of
// sight; one that crosses the edge is cut.
bool Parked(const QWidget* w) {
    return !w->parentWidget()->rect().intersects(w->geometry());
}

// Where a control shows something: a plain static text only where its text
// stands, the rest of its rectangle being the window's own background.
QRect Occupied(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || !label->pixmap().isNull() || label->frameShape() != QFrame::NoFrame ||
        label->text().isEmpty())
        return w->geometry();
    const QRect room = label->contentsRect();
    const int flags = static_cast<int>(label->alignment()) |
                      (label->wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
    const QRect text = label->fontMetrics().boundingRect(room, flags, label->text());
    return text.intersected(room).translated(w->pos());
}

} // namespace

QSize vyx::TextNeeds(const QWidget* control, const QString& text) {
    const QFontMetrics metrics(control->font());
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label && label->wordWrap()) {
        const QRect bounds =
            metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 100000),
                                 Qt::TextWordWrap | Qt::AlignLeft, text);
        return bounds.size();
    }
    const QStringList lines = text.split('\n');
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int height =
        metrics.height() + (static_cast<int>(lines.size()) - 1) * metrics.lineSpacing();
    return QSize(width, height);
}

namespace {
// The frame as the window system has it now: the widget's own copy of the
// frame's edges may date from before the window manager framed the window.
QRect FrameOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle && window->isWindow() ? handle->frameGeometry() : window->frameGeometry();
}
} // namespace

QStringList vyx::LayoutFaults(QWidget* window, std::span<const AllowedOverlap> allowed) {
    QStringList faults;
    const QString title =
        window->windowTitle().isEmpty() ? QString("(untitled window)") : window->windowTitle();
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QRect frame = FrameOf(window);
        const QSize client = window->size();
        // A window whose client area fits the screen only without the frame
        // (a picture the screen's size) cannot show its frame whole: its
        // caption must stay on the screen.
        const bool screenSized = client.width() <= area.width() &&
                                 client.height() <= area.height() &&
                                 (frame.width() > area.width() || frame.height() > area.height());
        if (screenSized ? !area.contains(frame.topLeft()) : !area.contains(frame))
            faults << QString("%1: frame %2 is not inside the screen %3")
                          .arg(title, Rect(frame), Rect(area));
    }
    if (const int needs = vyx::detail::FrameWidthForCaption(window);
        FrameOf(window).width() < needs)
        faults << QString("%1: a frame %2 wide cuts its caption, which needs %3")
                      .arg(title)
                      .arg(FrameOf(window).width())
                      .arg(needs);

    std::vector<Control> controls;
    Collect(window, window, title, controls);
    for (const Control& c : controls) {
        QWidget* parent = c.widget->parentWidget();
        if (Parked(c.widget))
            continue;
        if (!parent->rect().contains(c.widget->geometry()))
            faults << QString("%1: %2 %3 lies outside its parent's client area %4")
                          .arg(c.place, Name(c.widget), Rect(c.widget->geometry()),
                               Rect(parent->rect()));
        if (DrawsOwnText(c.widget)) {
            const QString text = TextOf(c.widget);
            const QRect room = TextRoom(c.widget);
            const QSize needs = TextNeeds(c.widget, text);
            const QFontMetrics metrics(c.widget->font());
            // A line's height is its ascent and descent; the leading below may be cut.
            const int slack = metrics.height() - metrics.ascent() - metrics.descent();
            if (!text.trimmed().isEmpty() &&
                (needs.width() > room.width() || needs.height() - slack > room.height()))
                faults << QString("%1: %2 needs %3x%4 for its text, has %5x%6")
                              .arg(c.place, Name(c.widget))
                              .arg(needs.width())
                              .arg(needs.height())
                              .arg(room.width())
                              .arg(room.height());
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i].widget;
            QWidget* b = controls[j].widget;
            if (a->parentWidget() != b->parentWidget() || CoversOnPurpose(a) ||
                CoversOnPurpose(b) || Parked(a) || Parked(b))
                continue;
            if (!Occupied(a).intersects(Occupied(b)) ||
                Allowed(allowed, controls[i].place, IdOf(a), IdOf(b)))
                continue;
            faults << QString("%1: %2 %3 overlaps %4 %5")
                          .arg(controls[i].place, Name(a), Rect(a->geometry()), Name(b),
                               Rect(b->geometry()));
        }
    }
    return faults;
}
