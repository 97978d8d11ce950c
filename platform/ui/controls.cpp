/*
 * Provides the system's standard controls on Qt widgets: buttons, statics, edits, list and combo
 * boxes, spin buttons and trees, with image lists and bitmap buttons beside them. MakeWidget picks
 * a widget by class name and connects its signals to NotifyParent, which is how the user's actions
 * reach the parent window. The control classes then find that widget through their window handle
 * and fall back to an error or neutral value without it. Settings live in widget fields, item data
 * roles and "vyx" properties, which the code that writes them and the code that reads them must
 * name alike.
 */
#include "platform/ui/controls.h"

#include "platform/core/typed_number.h"
#include "platform/ui/dc.h"
#include "platform/ui/picture_resources.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/wnd_host.h"

#include <algorithm>
#include <climits>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using vyx::detail::HostWidget;
using vyx::detail::NotifyParent;
using vyx::detail::WndHost;

// ---------------------------------------------------------------------------
// Widgets

namespace {

// Keys under which items keep the program's own value and the numbers of their normal and selected
// images. They start at Qt::UserRole because the toolkit uses the roles below it.
constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelImageRole = Qt::UserRole + 2;

// An edit's text changed (typed, set by code or by a buddy's arrows): the
// parent hears EN_UPDATE, then EN_CHANGE, as on the original system.
void NotifyTextChanged(QWidget* edit) {
    NotifyParent(edit, EN_UPDATE);
    NotifyParent(edit, EN_CHANGE);
}

// A one-line edit (a combo box's too) shows the start of a text the program
// sets or the user picks from a list, with the caret before it, as on the
// original system; what the user types keeps the caret where the typing left it.
void ShowStartOfChosenText(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
        // Typing sets the edit's modified mark and setText clears it, which tells a text chosen by
        // code or from a list from a typed one.
        if (!edit->isModified())
            edit->setCursorPosition(0);
    });
}

// Limits what the user types (a length, digits only); text set by code is not
// limited, and the user may still shorten a text longer than the limit.
class LimitValidator : public QValidator {
public:
    LimitValidator(QObject* parent, bool digits) : QValidator(parent), digits(digits) {}
    // In characters; 0 means no limit. CEdit::LimitText sets it.
    int limit = 0;
    bool digits;
    // SetWidgetText raises this around its setText call, which the validator would otherwise check
    // like typing.
    bool byCode = false;
    // An input over the limit still passes if it is no longer than the last one accepted. With a
    // limit of 5 and a text of 8 set by code, deleting one character gives 7 and is accepted;
    // typing it back gives 8 against 7 and is refused. An empty input passes the digits test, so a
    // number field can be emptied.
    State validate(QString& input, int&) const override {
        if (!byCode) {
            if (limit > 0 && input.size() > limit && input.size() > m_accepted)
                return Invalid;
            if (digits)
                for (QChar c : input)
                    if (!c.isDigit())
                        return Invalid;
        }
        m_accepted = input.size();
        return Acceptable;
    }

private:
    // Length of the last accepted text, by code or by the user; mutable because validate is const.
    mutable qsizetype m_accepted = 0;
};

// A multi-line edit holds "\n" where its window text has "\r\n". Positions and
// lengths the program sees count a line end as its two characters.
int WindowPosition(const QString& plain, int position) {
    // Adds one for each line end before the position: in "a\nb" the toolkit's position 2, before
    // the "b", is 3 in the window's text.
    return position + static_cast<int>(plain.left(position).count(u'\n'));
}
// The reverse of WindowPosition: 3 in "a\nb" gives 2 again. A position between the two characters
// of a line end moves on to after it, and one past the end gives the text's length.
int QtPosition(const QString& plain, int position) {
    int q = 0;
    for (int w = 0; q < plain.size() && w < position; ++q)
        w += plain[q] == u'\n' ? 2 : 1;
    return q;
}

// Takes back the end of what the user just put into a multi-line edit as far
// as it went past the limit; text set by code is not limited.
void RefuseOverLimit(QPlainTextEdit* edit) {
    // The range noted by the contentsChange handler, with its start in x and its end in y. It is
    // cleared at once, so that a later change can't be judged by an old range.
    const QPoint inserted = edit->property("vyxInserted").toPoint();
    edit->setProperty("vyxInserted", QVariant());
    const int limit = edit->property("vyxLimit").toInt();
    if (limit <= 0 || edit->property("vyxByCode").toBool())
        return;
    const QString plain = edit->toPlainText();
    // How far the text exceeds the limit, counted as the program counts it, with two for a line
    // end.
    int over = WindowPosition(plain, static_cast<int>(plain.size())) - limit;
    // Clamped to the text's length, so that the walk below reads characters that exist.
    const int end = std::min(inserted.y(), static_cast<int>(plain.size()));
    int start = end;
    // Walks back from the end of the inserted part, never past its start, so text that was there
    // before stays. With a limit of 10, a text of 12 and an insertion from 8 to 12, `over` is 2
    // and `start` stops at 10, so the last two characters go.
    while (over > 0 && start > inserted.x())
        over -= plain[--start] == u'\n' ? 2 : 1;
    // Nothing to take back: the text is within the limit, or the change inserted nothing, as when
    // the user shortens a text that was too long.
    if (start == end)
        return;
    // Removing text would send textChanged again and lead back here; the caller notifies the
    // parent once, after this returns.
    QSignalBlocker block(edit);
    QTextCursor cursor(edit->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // The document isn't blocked, so the removal itself has noted a range again; it must not reach
    // the next change.
    edit->setProperty("vyxInserted", QVariant());
}

// Draws list lines with tabs as columns. It is installed only for list boxes with LBS_USETABSTOPS,
// and CListBox::SetTabStops fills its stops.
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Measured from the line's left edge and expected in rising order, since paint takes the first
    // stop beyond the text.
    std::vector<int> stops; // pixels
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.contains(u'\t'))
            return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // With the text emptied, the style draws just the line's background, selection and focus;
        // the columns are drawn over that by hand.
        opt.text.clear();
        // The style itself, so that the toolkit does not draw the text once more.
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        painter->save();
        painter->setPen(option.state & QStyle::State_Selected
                            ? option.palette.highlightedText().color()
                            : option.palette.text().color());
        const QStringList parts = text.split(u'\t');
        int x = option.rect.left() + 2;
        for (int i = 0; i < parts.size(); ++i) {
            painter->drawText(
                QRect(x, option.rect.top(), option.rect.right() - x, option.rect.height()),
                Qt::AlignVCenter | Qt::AlignLeft, parts[i]);
            if (i + 1 < parts.size()) {
                // Where the column's text ends, from the line's left edge. The next column starts
                // at the first stop beyond it: with stops at 60 and 120, a text ending at 70 goes
                // on at 120.
                const int used =
                    x + painter->fontMetrics().horizontalAdvance(parts[i]) - option.rect.left();
                int next = 0;
                for (int stop : stops)
                    if (stop > used) {
                        next = stop;
                        break;
                    }
                // Past the last stop, or with no stops set, columns fall on multiples of 48
                // pixels: a text ending at 70 goes on at (70 / 48 + 1) * 48 = 96.
                if (next == 0)
                    next = ((used / 48) + 1) * 48;
                x = option.rect.left() + next;
            }
        }
        painter->restore();
    }
};

// The user's clicks land on the list's viewport; they reach the window
// object as the list box's own mouse messages, in its client coordinates,
// so that a subclassing object sees them (right clicks for help, say).
class ListWidget : public HostWidget<QListWidget> {
public:
    explicit ListWidget(QWidget* parent) : HostWidget<QListWidget>(parent) {}
    // Set from LBS_SORT; AddString and AddLines then choose the place of a new line, while
    // InsertString ignores it.
    bool sorted = false;
    // Null unless the style asked for tab stops, which SetTabStops checks; the list owns the
    // delegate as its child.
    TabStopDelegate* tabs = nullptr;
    // The width in pixels the lines scroll over sideways (0: the lines' own width).
    int horizontalExtent = 0;

    // Sets the scroll range from the extent instead of from the lines. An extent of 500 in a view
    // 200 wide gives a range of 0 to 300 and shows the bar; an extent of 150 gives 0 to 0 and
    // hides it. Without an extent the view's own range stands.
    void ApplyHorizontalExtent() {
        if (horizontalExtent <= 0)
            return;
        QScrollBar* bar = horizontalScrollBar();
        const int shown = viewport()->width();
        bar->setRange(0, std::max(0, horizontalExtent - shown));
        bar->setPageStep(shown);
        // The view decides by its lines whether the bar shows; the extent decides here.
        const Qt::ScrollBarPolicy policy =
            horizontalExtent > shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        // Changed only when it differs, because a new policy lays the view out again, which can
        // come back here through updateGeometries.
        if (horizontalScrollBarPolicy() != policy)
            setHorizontalScrollBarPolicy(policy);
    }

    // A mouse event that viewportEvent sent through Dispatch and no handler took gets its default
    // treatment here. It belongs to the viewport, so it must go to the list's viewportEvent and
    // not to the handler for the frame's own events.
    bool BaseEvent(QEvent* event) override {
        if (event == m_viewportEvent)
            return QListWidget::viewportEvent(event);
        return HostWidget<QListWidget>::BaseEvent(event);
    }
    bool event(QEvent* event) override {
        if (event->type() == LayoutEvent()) {
            // Cleared before the layout, so that a change made during it can post a new event.
            m_layoutPosted = false;
            LayOutNow();
            return true;
        }
        return HostWidget<QListWidget>::event(event);
    }
    // Lays the lines out now if they changed since the last layout: then the
    // scroll bars they show or hide, and the lines again in the room the bars
    // leave. (The view's own layout waits for a timer, after the window's
    // paint, and the bars it shows ask for a second paint.)
    void LayOutNow() {
        if (!m_layoutNeeded)
            return;
        doItemsLayout();
        const QSize room = viewport()->size();
        QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
        // A scroll bar that appeared or went has changed the viewport's size, so the first layout
        // no longer fits and is done once more.
        if (viewport()->size() != room)
            doItemsLayout();
        // The bars shown ask for their paint now, with the window's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    }
    // Mouse events of the viewport carry its coordinates. The list's frame lies outside it: with
    // the viewport at (1, 1), a click at its (0, 0) is (1, 1) in the list box.
    QPoint ClientPoint(const QMouseEvent* event) const override {
        const QPoint p = event->position().toPoint();
        return event == m_viewportEvent ? viewport()->mapTo(this, p) : p;
    }

protected:
    // The view sets its scroll range from the lines after every layout; the
    // program's extent takes its place.
    void updateGeometries() override {
        // The order matters: the base call sets the range from the lines and would undo the extent
        // if it came second.
        QListWidget::updateGeometries();
        ApplyHorizontalExtent();
    }
    // Lines added or taken away are laid out once the command that changed
    // them is done, before the window paints.
    void rowsInserted(const QModelIndex& parent, int start, int end) override {
        QListWidget::rowsInserted(parent, start, end);
        LayOutSoon();
    }
    // Called while the rows are still there; it is enough to post the layout, which runs after
    // they are gone.
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override {
        QListWidget::rowsAboutToBeRemoved(parent, start, end);
        LayOutSoon();
    }
    void reset() override {
        QListWidget::reset();
        LayOutSoon();
    }
    // Clears the mark for a layout started by the toolkit as well, so that an event still waiting
    // finds nothing left to do.
    void doItemsLayout() override {
        m_layoutNeeded = false;
        QListWidget::doItemsLayout();
    }
    bool viewportEvent(QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            // A handler may open a menu or a message box, whose event loop can bring another mouse
            // event in here. The outer event is put back afterwards, so that BaseEvent and
            // ClientPoint still recognise it.
            QEvent* outer = m_viewportEvent;
            m_viewportEvent = event;
            const bool handled = Dispatch(event);
            m_viewportEvent = outer;
            return handled || QListWidget::viewportEvent(event);
        }
        default:
            return QListWidget::viewportEvent(event);
        }
    }

private:
    static QEvent::Type LayoutEvent() {
        // Registered once, on first use, so that the number can't clash with other events of the
        // program.
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    void LayOutSoon();

    QEvent* m_viewportEvent = nullptr;
    // An event is waiting in the queue. It is kept apart from m_layoutNeeded because LayOutNow may
    // be called earlier by LayOutChangedLists, after which the event still arrives but has no
    // work.
    bool m_layoutPosted = false;
    bool m_layoutNeeded = false;
};

// The lists whose lines changed while painting was deferred.
std::vector<QPointer<ListWidget>>& ChangedLists() {
    // QPointer turns null when a list is destroyed, so a list that goes before the layout is
    // skipped.
    static std::vector<QPointer<ListWidget>> lists;
    return lists;
}

// Gathers many changes into one layout: filling an empty list with a hundred lines notes the list
// once and posts one event, since both flags are set after the first line. While painting is
// deferred, the list is also noted for LayOutChangedLists.
void ListWidget::LayOutSoon() {
    if (!m_layoutNeeded && vyx::detail::PaintingDeferred())
        ChangedLists().emplace_back(this);
    m_layoutNeeded = true;
    if (m_layoutPosted)
        return;
    m_layoutPosted = true;
    // Changed outside a deferred paint: laid out with the next events,
    // before the window's paint, which the toolkit posts at low priority.
    QCoreApplication::postEvent(this, new QEvent(LayoutEvent()), Qt::HighEventPriority);
}

// A tree that reports the start of a drag to its parent as TVN_BEGINDRAG and leaves the drag
// itself to the program.
class TreeWidget : public HostWidget<QTreeWidget> {
public:
    explicit TreeWidget(QWidget* parent) : HostWidget<QTreeWidget>(parent) {}
    QPoint pressPos;
    // The item under the last press, or null if the press hit none, in which case no drag starts.
    QTreeWidgetItem* pressItem = nullptr;
    bool dragSent = false;
    // Set by CTreeCtrl::SelectItem while it changes the current item; the selection handler reads
    // it to choose the notification's action.
    bool programmatic = false;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // Noted before the base call, which may change the selection and so run the parent's
        // handlers.
        pressPos = e->position().toPoint();
        pressItem = itemAt(pressPos);
        dragSent = false;
        QTreeWidget::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // A drag needs the left button held, a press on an item and a move of at least the
        // system's drag distance, so that a shaky click isn't taken for one. dragSent limits it to
        // one notification for each press.
        if ((e->buttons() & Qt::LeftButton) && pressItem && !dragSent &&
            (e->position().toPoint() - pressPos).manhattanLength() >=
                QApplication::startDragDistance()) {
            dragSent = true;
            NMTREEVIEW nm;
            nm.hdr.code = TVN_BEGINDRAG;
            nm.action = 0;
            nm.itemNew.hItem = reinterpret_cast<HTREEITEM>(pressItem);
            nm.itemNew.lParam = static_cast<LPARAM>(pressItem->data(0, kDataRole).toULongLong());
            // The parent gets the point where the button went down, in the tree's coordinates, not
            // the point where the drag was noticed.
            const QPoint p = viewport()->mapTo(this, pressPos);
            nm.ptDrag = POINT{p.x(), p.y()};
            NotifyParent(this, nm.hdr);
            return;
        }
        // Once the drag is reported, the toolkit no longer sees the moves and can't extend its
        // selection along the way.
        if (!dragSent)
            QTreeWidget::mouseMoveEvent(e);
    }
};

// Two arrow buttons, one above the other, with the range and position that CSpinButtonCtrl works
// on. The widget does no stepping itself.
class SpinWidget : public HostWidget<QWidget> {
public:
    explicit SpinWidget(QWidget* parent) : HostWidget<QWidget>(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        up = new QToolButton(this);
        down = new QToolButton(this);
        up->setObjectName("vyxUp");
        down->setObjectName("vyxDown");
        up->setArrowType(Qt::UpArrow);
        down->setArrowType(Qt::DownArrow);
        for (QToolButton* b : {up, down}) {
            // A held button sends `clicked` again and again, so the value keeps stepping.
            b->setAutoRepeat(true);
            // The focus stays in the buddy edit while the user clicks the arrows.
            b->setFocusPolicy(Qt::NoFocus);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            layout->addWidget(b);
        }
    }
    QToolButton* up;
    QToolButton* down;
    // May be greater than `upper`; the up arrow then counts down. SetPos and Step sort the two
    // ends before they compare.
    int lower = 0;
    int upper = 100;
    int pos = 0;
    // Turns null by itself when the buddy's widget is destroyed.
    QPointer<QWidget> buddy;
};

// The run in progress is kept as a property of the parent, which MakeWidget empties whenever it
// makes another kind of control. A button with startNew begins a run and becomes the one later
// buttons join. Without a parent, each call gives a new group.
QButtonGroup* RadioGroupFor(QWidget* parent, bool startNew) {
    auto* group = parent ? parent->property("vyxRadioGroup").value<QButtonGroup*>() : nullptr;
    if (!group || startNew) {
        group = new QButtonGroup(parent);
        group->setExclusive(true);
        if (parent)
            parent->setProperty("vyxRadioGroup", QVariant::fromValue(group));
    }
    return group;
}

// An empty result means that the name lacks the prefix or ends with it; MakeWidget reads it as no
// brush given.
QString AfterClassPrefix(LPCTSTR className, const char* prefix) {
    const QString name = QString::fromLatin1(className ? className : "");
    return name.startsWith(QLatin1String(prefix))
               ? name.mid(static_cast<qsizetype>(std::strlen(prefix)))
               : QString();
}

// Labels (static texts, the texts of check boxes, radio buttons and group
// boxes) show the system's disabled look when disabled: grey text with a
// light shadow (the style etches disabled text with the palette's light
// colour), readable on a dialog's face. The toolkit's own disabled grey is
// meant for its lighter face and all but vanishes on ours.
void UseDisabledLabelLook(QWidget* label) {
    auto colour = [](int index) {
        const COLORREF c = GetSysColor(index);
        return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
    };
    // Changes the disabled colours in a copy of the palette and leaves the enabled ones as they
    // are.
    QPalette palette = label->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, colour(COLOR_GRAYTEXT));
    palette.setColor(QPalette::Disabled, QPalette::Light, colour(COLOR_BTNHIGHLIGHT));
    label->setPalette(palette);
}

} // namespace

void vyx::detail::LayOutChangedLists() {
    // The shared list is emptied by the swap before any layout runs. A layout delivers posted
    // events, and a list changed by one of them can then be noted afresh without disturbing this
    // loop.
    std::vector<QPointer<ListWidget>> lists;
    lists.swap(ChangedLists());
    for (const QPointer<ListWidget>& list : lists)
        if (list)
            list->LayOutNow();
}

namespace vyx::detail {

// Compares the class name without regard to case and falls through to a plain window for a name it
// doesn't know, or for null. The branches set up the widget from the style bits and connect its
// signals, so it can notify its parent as soon as it is returned. The parent owns it.
QWidget* MakeWidget(LPCTSTR className, DWORD style, QWidget* parent) {
    const QString cls = QString::fromLatin1(className ? className : "").toUpper();
    if (cls == "BUTTON") {
        // The type is a number within the style, not a set of flags, so it is masked out and
        // compared whole.
        const DWORD type = style & BS_TYPEMASK;
        // Any button that is no radio button ends the run of radio buttons made before it.
        if (parent && type != BS_RADIOBUTTON && type != BS_AUTORADIOBUTTON)
            parent->setProperty("vyxRadioGroup", QVariant());
        switch (type) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: {
            auto* w = new HostWidget<QCheckBox>(parent);
            // Makes the middle state available to the user; a plain check box steps between two
            // states.
            w->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
            w->ctlColorType = CTLCOLOR_STATIC;
            UseDisabledLabelLook(w);
            QObject::connect(w, &QCheckBox::clicked, [w] { NotifyParent(w, BN_CLICKED); });
            return w;
        }
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: {
            auto* w = new HostWidget<QRadioButton>(parent);
            // Exclusion is left to the button group, so that two runs under one parent, each begun
            // with WS_GROUP, keep a checked button each.
            w->setAutoExclusive(false);
            RadioGroupFor(parent, (style & WS_GROUP) != 0)->addButton(w);
            w->ctlColorType = CTLCOLOR_STATIC;
            UseDisabledLabelLook(w);
            QObject::connect(w, &QRadioButton::clicked, [w] { NotifyParent(w, BN_CLICKED); });
            return w;
        }
        case BS_GROUPBOX: {
            auto* w = new HostWidget<QGroupBox>(parent);
            w->passesMouseThrough = true;
            w->ctlColorType = CTLCOLOR_STATIC;
            UseDisabledLabelLook(w);
            w->setFocusPolicy(Qt::NoFocus);
            return w;
        }
        default: {
            auto* w = new HostWidget<QPushButton>(parent);
            w->ownerDrawn = type == BS_OWNERDRAW;
            w->ctlColorType = CTLCOLOR_BTN;
            // Keeps the toolkit from making a button the default one of a QDialog by itself;
            // BS_DEFPUSHBUTTON marks it below.
            w->setAutoDefault(false);
            if (type == BS_DEFPUSHBUTTON)
                w->setProperty("vyxDefault", true);
            QObject::connect(w, &QPushButton::clicked, [w] { NotifyParent(w, BN_CLICKED); });
            return w;
        }
        }
    }
    if (parent)
        parent->setProperty("vyxRadioGroup", QVariant());
    if (cls == "STATIC") {
        auto* w = new HostWidget<QLabel>(parent);
        w->passesMouseThrough = !(style & SS_NOTIFY);
        w->ctlColorType = CTLCOLOR_STATIC;
        UseDisabledLabelLook(w);
        w->setTextFormat(Qt::PlainText);
        // These five bits hold the kind of static, of which the alignments, the icon and the two
        // kinds without wrapping are separate values.
        const DWORD align = style & 0x1F;
        w->setAlignment((align == SS_CENTER  ? Qt::AlignHCenter
                         : align == SS_RIGHT ? Qt::AlignRight
                                             : Qt::AlignLeft) |
                        Qt::AlignTop);
        w->setWordWrap(align != SS_SIMPLE && align != SS_LEFTNOWORDWRAP);
        if (style & SS_SUNKEN)
            w->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (align == SS_ICON)
            w->setProperty("vyxIcon", true);
        return w;
    }
    if (cls == "EDIT") {
        if (style & ES_MULTILINE) {
            auto* w = new HostWidget<QPlainTextEdit>(parent);
            w->ctlColorType = CTLCOLOR_EDIT;
            w->setReadOnly(style & ES_READONLY);
            w->setTabChangesFocus(true);
            // Lines break at the edit's width (inside a word too long for a
            // line too) unless the style scrolls sideways; a scroll bar shows
            // only where the style asks for one.
            w->setLineWrapMode((style & WS_HSCROLL) || (style & ES_AUTOHSCROLL)
                                   ? QPlainTextEdit::NoWrap
                                   : QPlainTextEdit::WidgetWidth);
            w->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            w->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                                 : Qt::ScrollBarAlwaysOff);
            QObject::connect(w->document(), &QTextDocument::contentsChange, w,
                             [w](int from, int, int added) {
                                 // Noted before textChanged is sent, and used there by
                                 // RefuseOverLimit to find what the user has just put in.
                                 w->setProperty("vyxInserted", QPoint(from, from + added));
                             });
            QObject::connect(w, &QPlainTextEdit::textChanged, [w] {
                // Cut first and notify second: the parent then reads a text that already keeps the
                // limit.
                RefuseOverLimit(w);
                NotifyTextChanged(w);
            });
            return w;
        }
        auto* w = new HostWidget<QLineEdit>(parent);
        w->ctlColorType = CTLCOLOR_EDIT;
        w->setReadOnly(style & ES_READONLY);
        if (style & ES_PASSWORD)
            w->setEchoMode(QLineEdit::Password);
        // Every one-line edit gets the validator, since LimitText and GetLimitText look for it to
        // set and read the limit.
        w->setValidator(new LimitValidator(w, (style & ES_NUMBER) != 0));
        const DWORD align = style & 0x3;
        w->setAlignment(align == ES_CENTER  ? Qt::AlignHCenter
                        : align == ES_RIGHT ? Qt::AlignRight
                                            : Qt::AlignLeft);
        if (!(style & WS_BORDER))
            w->setFrame(false);
        QObject::connect(w, &QLineEdit::textChanged, [w] { NotifyTextChanged(w); });
        ShowStartOfChosenText(w);
        if (style & ES_UPPERCASE)
            QObject::connect(w, &QLineEdit::textEdited, [w](const QString& t) {
                // Replaces the text only if it holds a small letter. setText sends no textEdited,
                // so this handler isn't entered again, and the caret it moved to the end goes back
                // to where the user was typing.
                if (t != t.toUpper()) {
                    const int cursor = w->cursorPosition();
                    w->setText(t.toUpper());
                    w->setCursorPosition(cursor);
                }
            });
        return w;
    }
    if (cls == "LISTBOX") {
        auto* w = new ListWidget(parent);
        w->ctlColorType = CTLCOLOR_LISTBOX;
        w->sorted = (style & LBS_SORT) != 0;
        w->setSelectionMode((style & LBS_MULTIPLESEL)   ? QAbstractItemView::MultiSelection
                            : (style & LBS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                                                        : QAbstractItemView::SingleSelection);
        if (style & LBS_USETABSTOPS) {
            w->tabs = new TabStopDelegate(w);
            w->setItemDelegate(w->tabs);
        }
        w->setUniformItemSizes(true);
        // The methods of CListBox that change lines or selection block the list's signals, so this
        // tells the parent of the user's selections.
        QObject::connect(w, &QListWidget::itemSelectionChanged,
                         [w] { NotifyParent(w, LBN_SELCHANGE); });
        QObject::connect(w, &QListWidget::itemDoubleClicked, [w] { NotifyParent(w, LBN_DBLCLK); });
        return w;
    }
    if (cls == "COMBOBOX") {
        auto* w = new HostWidget<QComboBox>(parent);
        w->ctlColorType = CTLCOLOR_EDIT;
        const DWORD type = style & 0x3;
        // CBS_DROPDOWNLIST leaves the box without an edit field, and the block for lineEdit()
        // below is then skipped.
        w->setEditable(type == CBS_DROPDOWN || type == CBS_SIMPLE);
        w->setInsertPolicy(QComboBox::NoInsert);
        w->setProperty("vyxSorted", (style & CBS_SORT) != 0);
        // Sent for a pick by the user, also of the entry already current, but not for
        // setCurrentIndex.
        QObject::connect(w, &QComboBox::activated, [w] { NotifyParent(w, CBN_SELCHANGE); });
        if (w->lineEdit()) {
            QObject::connect(w->lineEdit(), &QLineEdit::textEdited,
                             [w] { NotifyParent(w, CBN_EDITCHANGE); });
            ShowStartOfChosenText(w->lineEdit());
        }
        return w;
    }
    if (cls == "MSCTLS_UPDOWN32") {
        auto* w = new SpinWidget(parent);
        w->ctlColorType = CTLCOLOR_BTN;
        return w;
    }
    if (cls == "SYSTREEVIEW32") {
        auto* w = new TreeWidget(parent);
        w->ctlColorType = CTLCOLOR_EDIT;
        w->setHeaderHidden(true);
        w->setColumnCount(1);
        w->setRootIsDecorated(style & TVS_LINESATROOT);
        w->setSelectionMode(QAbstractItemView::SingleSelection);
        QObject::connect(w, &QTreeWidget::currentItemChanged,
                         [w](QTreeWidgetItem* now, QTreeWidgetItem* before) {
                             NMTREEVIEW nm;
                             nm.hdr.code = TVN_SELCHANGED;
                             // SelectItem raises the flag; every other change of the current item,
                             // by keyboard as well, is reported as made by mouse.
                             nm.action = w->programmatic ? TVC_UNKNOWN : TVC_BYMOUSE;
                             nm.itemOld.hItem = reinterpret_cast<HTREEITEM>(before);
                             nm.itemNew.hItem = reinterpret_cast<HTREEITEM>(now);
                             // Read only from items that exist: `before` is null at the first
                             // selection, and `now` is null when nothing is current any more.
                             if (now)
                                 nm.itemNew.lParam =
                                     static_cast<LPARAM>(now->data(0, kDataRole).toULongLong());
                             if (before)
                                 nm.itemOld.lParam =
                                     static_cast<LPARAM>(before->data(0, kDataRole).toULongLong());
                             NotifyParent(w, nm.hdr);
                         });
        QObject::connect(w, &QTreeWidget::itemClicked, [w] {
            NMHDR hdr;
            hdr.code = NM_CLICK;
            NotifyParent(w, hdr);
        });
        QObject::connect(w, &QTreeWidget::itemDoubleClicked, [w] {
            NMHDR hdr;
            hdr.code = NM_DBLCLK;
            NotifyParent(w, hdr);
        });
        // One handler for both signals, as the item's state has already changed when either is
        // sent.
        auto expanded = [w](QTreeWidgetItem* item) {
            NMTREEVIEW nm;
            nm.hdr.code = TVN_ITEMEXPANDED;
            nm.action = item->isExpanded() ? TVE_EXPAND : TVE_COLLAPSE;
            nm.itemNew.hItem = reinterpret_cast<HTREEITEM>(item);
            NotifyParent(w, nm.hdr);
        };
        QObject::connect(w, &QTreeWidget::itemExpanded, expanded);
        QObject::connect(w, &QTreeWidget::itemCollapsed, expanded);
        return w;
    }
    // A plain window; a class registered without a brush paints no background.
    auto* w = new HostWidget<QWidget>(parent);
    // No brush given means a system colour, which depends on whether the window has a parent;
    // "none" leaves the property unset; other texts are hexadecimal colours, such as "c0c0c0" for
    // 0xC0C0C0.
    const QString brush = AfterClassPrefix(className, "VyxClass:");
    if (brush.isEmpty())
        w->setProperty("vyxBackground",
                       static_cast<uint>(GetSysColor(parent ? COLOR_BTNFACE : COLOR_WINDOW)));
    else if (brush != "none")
        w->setProperty("vyxBackground", brush.toUInt(nullptr, 16));
    w->setFocusPolicy(Qt::ClickFocus);
    return w;
}

// Stores the program's bytes in a property before it shows them, as GetWidgetText returns those
// bytes for widgets the user can't type in. A check box captioned "&Bold" thus gives back its "&"
// whatever is drawn.
void SetWidgetText(QWidget* widget, const CString& text) {
    const QString q = QStringFromCp1252(text);
    widget->setProperty("vyxText", QByteArray(text.c_str(), text.GetLength()));
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(q);
        // Must follow setText, which makes an Alt shortcut from the mnemonic; clearing it keeps
        // the toolkit from handling the key on its own.
        button->setShortcut(QKeySequence());
        return;
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->setTitle(StripMnemonic(q));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->property("vyxIcon").toBool()) {
            // The text names the icon resource.
            QString name = q.trimmed();
            // "#101" and "101" both mean icon 101.
            if (name.startsWith('#'))
                name = name.mid(1);
            const QImage icon = IconResourceImage(name.toUInt());
            label->setPixmap(icon.isNull() ? QPixmap() : QPixmap::fromImage(icon));
            return;
        }
        // With SS_NOPREFIX an "&" is part of the text and is shown; otherwise it marks a mnemonic
        // and is stripped.
        CWnd* owner = CWnd::FromWidget(label);
        return label->setText(owner && (owner->GetStyle() & SS_NOPREFIX) ? q : StripMnemonic(q));
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Setting an equal text would move the caret and drop the selection and the modified mark,
        // so it is skipped.
        if (edit->text() != q) {
            auto* limit = dynamic_cast<const LimitValidator*>(edit->validator());
            if (limit)
                const_cast<LimitValidator*>(limit)->byCode = true;
            edit->setText(q);
            if (limit)
                const_cast<LimitValidator*>(limit)->byCode = false;
        }
        return;
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        QString plain = q;
        // The edit holds bare "\n", so the text has to be in that form both for the comparison and
        // for setting it.
        plain.replace("\r\n", "\n");
        if (edit->toPlainText() != plain) {
            // Tells RefuseOverLimit, which runs inside setPlainText through textChanged, to leave
            // this text whole.
            edit->setProperty("vyxByCode", true);
            edit->setPlainText(plain);
            edit->setProperty("vyxByCode", false);
        }
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->isEditable()) {
            if (combo->currentText() != q)
                combo->setEditText(q);
        } else {
            // Keeps the choice from being announced. An entry is found without regard to case; if
            // there is none, the index becomes -1 and the box shows nothing.
            QSignalBlocker block(combo);
            combo->setCurrentIndex(combo->findText(q, Qt::MatchFixedString));
        }
        return;
    }
    widget->update();
}

// What the user sees in an edit or a combo box's edit; nothing for other
// controls, whose texts the program set.
std::optional<QString> TypedWidgetText(const QWidget* widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) {
        // Line ends go back to two characters, so that the program gets the form it sets and that
        // CEdit's positions count.
        QString text = edit->toPlainText();
        text.replace("\n", "\r\n");
        return text;
    }
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    return std::nullopt;
}

CString GetWidgetText(const QWidget* widget) {
    // For an edit or combo box the shown text wins over the stored one, which typing leaves
    // behind.
    if (const std::optional<QString> typed = TypedWidgetText(widget))
        return Cp1252FromQString(*typed);
    const QByteArray bytes = widget->property("vyxText").toByteArray();
    return CString(bytes.constData(), static_cast<int>(bytes.size()));
}

// Lets the parent colour the control as WM_CTLCOLOR allows: the message carries a DC, on which the
// parent may set the text colour, and the answer may be a brush. The result goes into the widget's
// palette, and the toolkit does the painting.
void ApplyControlColors(WndHost* host) {
    if (!host->owner || host->ctlColorType == CTLCOLOR_DLG)
        return;
    CWnd* parent = host->owner->GetParent();
    if (!parent)
        return;
    CDC dc;
    auto* brush = reinterpret_cast<CBrush*>(parent->SendMessage(
        WM_CTLCOLOR, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(host->owner)));
    QWidget* w = host->Widget();
    // Neither a brush nor a text colour came back, so the palette is left alone.
    if (!brush && !dc.TextColorWasSet())
        return;
    QPalette palette = w->palette();
    if (dc.TextColorWasSet()) {
        const COLORREF c = dc.GetTextColor();
        const QColor color(GetRValue(c), GetGValue(c), GetBValue(c));
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        palette.setColor(QPalette::ButtonText, color);
    }
    bool fill = false;
    // Only a solid brush gives a colour to fill with. Without one `fill` stays false, and a fill
    // set by an earlier call is switched off below.
    if (brush && brush->m_style == BS_SOLID) {
        const QColor color(GetRValue(brush->m_color), GetGValue(brush->m_color),
                           GetBValue(brush->m_color));
        palette.setColor(QPalette::Window, color);
        palette.setColor(QPalette::Base, color);
        fill = true;
    }
    // A new palette brings a change event and a repaint, so an equal one isn't set.
    if (palette != w->palette())
        w->setPalette(palette);
    if (w->autoFillBackground() != fill && !qobject_cast<QLineEdit*>(w))
        w->setAutoFillBackground(fill);
}

} // namespace vyx::detail

namespace {
// Null when the window has no widget or one of another type, which the callers test before they
// use it.
template <class W> W* As(const CWnd* wnd) {
    return qobject_cast<W*>(wnd->GetSafeHwnd());
}
// ListWidget has no meta-object of its own, so qobject_cast can't tell it from a plain
// QListWidget; dynamic_cast can. The same goes for the tree and the spin widget.
ListWidget* ListOf(const CWnd* wnd) {
    return dynamic_cast<ListWidget*>(wnd->GetSafeHwnd());
}
TreeWidget* TreeOf(const CWnd* wnd) {
    return dynamic_cast<TreeWidget*>(wnd->GetSafeHwnd());
}
SpinWidget* SpinOf(const CWnd* wnd) {
    return dynamic_cast<SpinWidget*>(wnd->GetSafeHwnd());
}

// Where a sorted list puts a new text: after the items that sort equal or before.
template <class TextAt> int SortedPosition(int count, const CString& text, TextAt textAt) {
    // A binary search, which relies on the items already being in CollateNoCase order. For "b" in
    // a, b, b, c: the middle is index 2, equal, so lo becomes 3; index 3 is greater, so hi becomes
    // 3, and the new text goes after both others.
    int lo = 0, hi = count;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (vyx::CollateNoCase(textAt(mid), text) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// An empty prefix matches any text.
bool StartsWithNoCase(const CString& text, const CString& prefix) {
    return text.GetLength() >= prefix.GetLength() &&
           text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

template <class TextAt>
int FindWrapped(int count, int startAfter, TextAt textAt,
                const std::function<bool(const CString&)>& match) {
    if (count <= 0)
        return LB_ERR;
    // The search starts after the given item, wraps round and tries that item last: with 5 items
    // and startAfter 3 the order is 4, 0, 1, 2, 3. A start of -1 or beyond the end begins at 0,
    // and starting after the last item comes round to 0 through the remainder.
    const int first = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int k = 0; k < count; ++k) {
        const int i = (first + k) % count;
        if (match(textAt(i)))
            return i;
    }
    return LB_ERR;
}
} // namespace

// ---------------------------------------------------------------------------
// Buttons and statics

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("BUTTON", caption, style, rect, parent, id);
}

int CButton::GetCheck() const {
    auto* button = As<QAbstractButton>(this);
    if (!button)
        return BST_UNCHECKED;
    // The middle state has to be tested first, because isChecked is true for it as well.
    if (auto* check = qobject_cast<QCheckBox*>(button))
        return check->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
               : check->isChecked()                        ? BST_CHECKED
                                                           : BST_UNCHECKED;
    return button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
    auto* button = As<QAbstractButton>(this);
    if (!button)
        return;
    if (auto* check3 = qobject_cast<QCheckBox*>(button); check3 && check == BST_INDETERMINATE) {
        check3->setCheckState(Qt::PartiallyChecked);
        return;
    }
    // An exclusive group won't let its checked button be cleared, so exclusion is lifted for the
    // moment and restored after. Checking a button needs no such step: the group clears the
    // others. Neither sends BN_CLICKED, as setChecked doesn't send `clicked`.
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive && !check)
        group->setExclusive(false);
    button->setChecked(check != 0);
    if (exclusive && !check)
        group->setExclusive(true);
}

// The value of GetCheck with 0x4 added while the button is held down and 0x8 while it has the
// focus: a checked button with the focus gives 1 | 0x8 = 9.
UINT CButton::GetState() const {
    auto* button = As<QAbstractButton>(this);
    UINT state = static_cast<UINT>(GetCheck());
    if (button && button->isDown())
        state |= 0x4;
    if (button && button->hasFocus())
        state |= 0x8;
    return state;
}

void CButton::SetState(BOOL highlight) {
    if (auto* button = As<QAbstractButton>(this))
        button->setDown(highlight != FALSE);
}

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("STATIC", text, style, rect, parent, id);
}

// ---------------------------------------------------------------------------
// Edit

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("EDIT", nullptr, style, rect, parent, id);
}

// Limits what the user types from now on and cuts nothing already there. Zero or less means no
// limit, for both kinds of edit: a one-line edit keeps it in its validator, a multi-line edit in a
// property read by RefuseOverLimit.
void CEdit::LimitText(int chars) {
    if (auto* edit = As<QLineEdit>(this)) {
        if (auto* validator = dynamic_cast<const LimitValidator*>(edit->validator()))
            const_cast<LimitValidator*>(validator)->limit = chars > 0 ? chars : 0;
    } else if (auto* multi = As<QPlainTextEdit>(this))
        multi->setProperty("vyxLimit", chars);
}

UINT CEdit::GetLimitText() const {
    if (auto* edit = As<QLineEdit>(this)) {
        auto* validator = dynamic_cast<const LimitValidator*>(edit->validator());
        // Without a limit both kinds of edit report 32767, although nothing is enforced then.
        return validator && validator->limit > 0 ? static_cast<UINT>(validator->limit) : 32767u;
    }
    if (auto* multi = As<QPlainTextEdit>(this)) {
        const int limit = multi->property("vyxLimit").toInt();
        return limit > 0 ? static_cast<UINT>(limit) : 32767u;
    }
    return 0;
}

// A start of -1 drops the selection, and a negative end means the end of the text, so (0, -1)
// selects everything. For a multi-line edit the positions count a line end as two characters and
// are converted first.
void CEdit::SetSel(int start, int end, BOOL) {
    if (auto* edit = As<QLineEdit>(this)) {
        const int length = static_cast<int>(edit->text().size());
        if (start == -1)
            edit->deselect();
        else {
            // setSelection takes a start and a length: (2, 5) becomes start 2 and length 3.
            const int e = (end < 0 || end > length) ? length : end;
            edit->setSelection(start, e - start);
        }
    } else if (auto* multi = As<QPlainTextEdit>(this)) {
        const QString plain = multi->toPlainText();
        QTextCursor cursor = multi->textCursor();
        if (start == -1) {
            cursor.clearSelection();
        } else {
            // The first call places the anchor, the second moves the caret away from it and so
            // makes the selection.
            cursor.setPosition(QtPosition(plain, std::max(start, 0)));
            cursor.setPosition(end < 0 ? static_cast<int>(plain.size()) : QtPosition(plain, end),
                               QTextCursor::KeepAnchor);
        }
        // textCursor() gives a copy, so the change shows only once it is set back.
        multi->setTextCursor(cursor);
    }
}

// Without a selection both values are the caret's position. The positions are the ones SetSel
// takes, so a selection can be read and restored.
void CEdit::GetSel(int& start, int& end) const {
    start = end = 0;
    if (auto* edit = As<QLineEdit>(this)) {
        if (edit->hasSelectedText()) {
            start = edit->selectionStart();
            end = start + static_cast<int>(edit->selectedText().size());
        } else {
            start = end = edit->cursorPosition();
        }
    } else if (auto* multi = As<QPlainTextEdit>(this)) {
        const QString plain = multi->toPlainText();
        start = WindowPosition(plain, multi->textCursor().selectionStart());
        end = WindowPosition(plain, multi->textCursor().selectionEnd());
    }
}

// Puts the text in place of the selection, or at the caret if there is none. Neither way marks the
// text as set by code, so the edit's limit applies to it as to typing.
void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
    const QString q = QStringFromCp1252(CString(text ? text : ""));
    if (auto* edit = As<QLineEdit>(this))
        edit->insert(q);
    else if (auto* multi = As<QPlainTextEdit>(this))
        multi->insertPlainText(QString(q).replace("\r\n", "\n"));
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    if (auto* edit = As<QLineEdit>(this))
        edit->setReadOnly(readOnly);
    else if (auto* multi = As<QPlainTextEdit>(this))
        multi->setReadOnly(readOnly);
    // The style bit follows the widget's state, so that the window's style tells the same.
    if (readOnly)
        m_style |= ES_READONLY;
    else
        m_style &= ~ES_READONLY;
    return TRUE;
}

void CEdit::Clear() {
    if (auto* edit = As<QLineEdit>(this))
        edit->del();
    else if (auto* multi = As<QPlainTextEdit>(this))
        multi->textCursor().removeSelectedText();
}

int CEdit::GetLineCount() const {
    if (auto* multi = As<QPlainTextEdit>(this))
        return multi->blockCount();
    return 1;
}

BOOL CEdit::GetModify() const {
    if (auto* edit = As<QLineEdit>(this))
        return edit->isModified();
    if (auto* multi = As<QPlainTextEdit>(this))
        return multi->document()->isModified();
    return FALSE;
}

void CEdit::SetModify(BOOL modified) {
    if (auto* edit = As<QLineEdit>(this))
        edit->setModified(modified);
    else if (auto* multi = As<QPlainTextEdit>(this))
        multi->document()->setModified(modified);
}

// ---------------------------------------------------------------------------
// List box

namespace {
// The index must be that of an existing line, as item() gives null otherwise; the callers check
// it.
CString ListText(const QListWidget* list, int i) {
    return Cp1252FromQString(list->item(i)->text());
}
} // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("LISTBOX", nullptr, style, rect, parent, id);
}

// Returns the new line's index, which in a sorted list depends on the text. Blocking the list's
// signals keeps the parent from hearing of it, but not the view: the model's own signals still
// reach it and post the layout.
int CListBox::AddString(LPCTSTR text) {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    const CString value(text ? text : "");
    int index = list->count();
    if (list->sorted)
        index = SortedPosition(list->count(), value, [list](int i) { return ListText(list, i); });
    QSignalBlocker block(list);
    list->insertItem(index, QStringFromCp1252(value));
    return index;
}

void CListBox::AddLines(const std::vector<ListLine>& lines) {
    ListWidget* list = ListOf(this);
    if (!list)
        return;
    // Pointers are sorted in place of the lines, which saves copying their texts; they are valid
    // as long as `lines` is, which is to the end of the call.
    std::vector<const ListLine*> order;
    order.reserve(lines.size());
    for (const ListLine& line : lines)
        order.push_back(&line);
    const auto before = [](const ListLine* a, const ListLine* b) {
        return vyx::CollateNoCase(a->text, b->text) < 0;
    };
    // Stable: lines that sort equal keep their order, as one AddString after
    // another leaves them.
    if (list->sorted && !std::is_sorted(order.begin(), order.end(), before))
        std::stable_sort(order.begin(), order.end(), before);
    QSignalBlocker block(list);
    // For a sorted list this is a merge: both sides are in order, so `row` only moves forward.
    // With a, c listed and b, d to add, b goes in at 1 and `row` becomes 2; it then passes c and d
    // goes in at 3. An unsorted list takes the lines at its end.
    int row = list->sorted ? 0 : list->count();
    for (const ListLine* line : order) {
        // After the lines already listed that sort before or equal to it.
        while (list->sorted && row < list->count() &&
               vyx::CollateNoCase(ListText(list, row), line->text) <= 0)
            ++row;
        auto* item = new QListWidgetItem(QStringFromCp1252(line->text));
        // Set before the item joins the list, so the line never appears there without its data.
        item->setData(kDataRole, static_cast<qulonglong>(line->data));
        list->insertItem(row++, item);
    }
}

// Puts the line where it is told, even in a sorted list. A negative index means the end; an index
// equal to the count is allowed, a greater one is an error.
int CListBox::InsertString(int index, LPCTSTR text) {
    ListWidget* list = ListOf(this);
    if (!list || index > list->count())
        return LB_ERR;
    if (index < 0)
        index = list->count();
    QSignalBlocker block(list);
    list->insertItem(index, QStringFromCp1252(CString(text ? text : "")));
    return index;
}

int CListBox::DeleteString(UINT index) {
    ListWidget* list = ListOf(this);
    if (!list || static_cast<int>(index) >= list->count())
        return LB_ERR;
    QSignalBlocker block(list);
    // The other rows keep their selection; the toolkit would otherwise move
    // the deleted row's selection on to its neighbour.
    std::vector<QListWidgetItem*> selected;
    for (QListWidgetItem* item : list->selectedItems())
        if (item != list->item(static_cast<int>(index)))
            selected.push_back(item);
    // takeItem hands the item over to the caller, so it has to be deleted here. The pointers in
    // `selected` stay valid, as the deleted item was left out of them.
    delete list->takeItem(static_cast<int>(index));
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSelected(std::find(selected.begin(), selected.end(), list->item(row)) !=
                                     selected.end());
    return list->count();
}

void CListBox::ResetContent() {
    if (ListWidget* list = ListOf(this)) {
        QSignalBlocker block(list);
        list->clear();
        // The scroll bars keep their old range until the lines are laid out,
        // which may be after the list is filled again: it starts at its top
        // whenever that happens.
        list->verticalScrollBar()->setValue(0);
        list->horizontalScrollBar()->setValue(0);
    }
}

int CListBox::GetCount() const {
    ListWidget* list = ListOf(this);
    return list ? list->count() : LB_ERR;
}

// The current row can be one that is merely the caret, as after SetCaretIndex, so it counts as the
// selection only if it is selected too.
int CListBox::GetCurSel() const {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    const int row = list->currentRow();
    if (row < 0 || !list->item(row)->isSelected())
        return LB_ERR;
    return row;
}

// An index out of range, -1 included, clears the selection and returns LB_ERR, which for -1 is the
// normal outcome. The parent isn't notified of a selection made by code.
int CListBox::SetCurSel(int index) {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    QSignalBlocker block(list);
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        list->setCurrentRow(-1);
        return LB_ERR;
    }
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(index));
    return index;
}

int CListBox::GetText(int index, CString& text) const {
    ListWidget* list = ListOf(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    text = ListText(list, index);
    return text.GetLength();
}

// Goes through GetText, so the length is that of the text in the program's code page, and a bad
// index gives LB_ERR.
int CListBox::GetTextLen(int index) const {
    CString text;
    return GetText(index, text);
}

// A line whose data was never set gives 0. A bad index gives LB_ERR cast to the data type, so a
// stored value of the same bits can't be told from an error.
DWORD_PTR CListBox::GetItemData(int index) const {
    ListWidget* list = ListOf(this);
    if (!list || index < 0 || index >= list->count())
        return static_cast<DWORD_PTR>(LB_ERR);
    return static_cast<DWORD_PTR>(list->item(index)->data(kDataRole).toULongLong());
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
    ListWidget* list = ListOf(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    list->item(index)->setData(kDataRole, static_cast<qulonglong>(data));
    return LB_OKAY;
}

// An empty or null prefix matches the first line tried, unlike in the combo box.
int CListBox::FindString(int startAfter, LPCTSTR prefix) const {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    const CString p(prefix ? prefix : "");
    return FindWrapped(
        list->count(), startAfter, [list](int i) { return ListText(list, i); },
        [&p](const CString& t) { return StartsWithNoCase(t, p); });
}

int CListBox::FindStringExact(int startAfter, LPCTSTR text) const {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    const CString p(text ? text : "");
    return FindWrapped(
        list->count(), startAfter, [list](int i) { return ListText(list, i); },
        [&p](const CString& t) { return t.CompareNoCase(p) == 0; });
}

// When nothing matches, the selection stays as it was.
int CListBox::SelectString(int startAfter, LPCTSTR prefix) {
    const int index = FindString(startAfter, prefix);
    if (index != LB_ERR)
        SetCurSel(index);
    return index;
}

void CListBox::SetTabStops() {
    // Removes the stops, so that the columns fall on the drawing's default places.
    SetTabStops(0, nullptr);
}

// One distance for all stops: 64 of them are made, scaled by 6/4 to pixels, so a distance of 32
// gives 48, 96, 144 and so on. Multiplying before dividing keeps the rounding error from growing:
// a distance of 3 gives 4, 9, 13.
BOOL CListBox::SetTabStops(const int& eachStop) {
    ListWidget* list = ListOf(this);
    if (!list || !list->tabs)
        return FALSE;
    list->tabs->stops.clear();
    for (int i = 1; i <= 64; ++i)
        list->tabs->stops.push_back(i * eachStop * 6 / 4);
    list->viewport()->update();
    return TRUE;
}

// Takes over the given stops, which should rise, as the drawing takes the first one beyond the
// text. It fails for a list box made without LBS_USETABSTOPS.
BOOL CListBox::SetTabStops(int count, const int* stops) {
    ListWidget* list = ListOf(this);
    if (!list || !list->tabs)
        return FALSE;
    list->tabs->stops.clear();
    for (int i = 0; i < count; ++i)
        list->tabs->stops.push_back(stops[i] * 6 / 4);
    list->viewport()->update();
    return TRUE;
}

int CListBox::GetSel(int index) const {
    ListWidget* list = ListOf(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    return list->item(index)->isSelected() ? 1 : 0;
}

int CListBox::SetSel(int index, BOOL select) {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    QSignalBlocker block(list);
    // An index of -1 means every line.
    if (index == -1) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(select);
        return LB_OKAY;
    }
    if (index < 0 || index >= list->count())
        return LB_ERR;
    list->item(index)->setSelected(select);
    return LB_OKAY;
}

int CListBox::GetSelCount() const {
    ListWidget* list = ListOf(this);
    return list ? static_cast<int>(list->selectedItems().size()) : LB_ERR;
}

// Writes the indexes of selected lines in rising order and stops at `max`, so `items` needs room
// for that many. The result is how many were written.
int CListBox::GetSelItems(int max, int* items) const {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    int n = 0;
    for (int i = 0; i < list->count() && n < max; ++i)
        if (list->item(i)->isSelected())
            items[n++] = i;
    return n;
}

// A list without a current row reports 0, so the result alone doesn't prove that there is a line.
int CListBox::GetCaretIndex() const {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    return std::max(0, list->currentRow());
}

int CListBox::SetCaretIndex(int index, BOOL scroll) {
    ListWidget* list = ListOf(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    QSignalBlocker block(list);
    // NoUpdate moves the caret and leaves the selection alone.
    list->setCurrentRow(index, QItemSelectionModel::NoUpdate);
    if (scroll)
        list->scrollToItem(list->item(index));
    return LB_OKAY;
}

int CListBox::GetTopIndex() const {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    // Looks a little inside the viewport's corner, so as to hit the first line shown; an empty
    // list gives 0.
    QListWidgetItem* item = list->itemAt(2, 2);
    return item ? list->row(item) : 0;
}

int CListBox::SetTopIndex(int index) {
    ListWidget* list = ListOf(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
    return LB_OKAY;
}

int CListBox::GetItemRect(int index, LPRECT rect) const {
    ListWidget* list = ListOf(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    // visualItemRect is in the viewport's coordinates; adding the viewport's position gives the
    // list box's own. The right and bottom edges are then computed from the size, because
    // QRect::right() is the last pixel inside: a width of 100 from 0 gives 99 there but 100 here.
    const QRect r = list->visualItemRect(list->item(index)).translated(list->viewport()->pos());
    *rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    return LB_OKAY;
}

void CListBox::SetHorizontalExtent(int extent) {
    ListWidget* list = ListOf(this);
    if (!list)
        return;
    list->horizontalExtent = std::max(0, extent);
    // The extent is in pixels, so the bar's values have to be pixels as well.
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // ApplyHorizontalExtent does nothing without an extent, so a bar forced on or off earlier is
    // handed back to the view here.
    if (list->horizontalExtent == 0)
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->ApplyHorizontalExtent();
}

int CListBox::GetHorizontalExtent() const {
    const ListWidget* list = ListOf(this);
    return list ? list->horizontalExtent : 0;
}

// Lines are all of one height, so the first stands for any index; an empty list answers with the
// height of its font.
int CListBox::GetItemHeight(int) const {
    ListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    return list->count() ? list->visualItemRect(list->item(0)).height()
                         : list->fontMetrics().height();
}

UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const {
    ListWidget* list = ListOf(this);
    // Set before the widget is looked for, so that the caller gets an answer in any case.
    outside = TRUE;
    if (!list)
        return 0;
    // The point is in the list box's coordinates and itemAt wants the viewport's. A point on no
    // line reports `outside` with the last line's index, or 0 for an empty list.
    QListWidgetItem* item = list->itemAt(list->viewport()->mapFrom(list, QPoint(point.x, point.y)));
    outside = item ? FALSE : TRUE;
    return item ? static_cast<UINT>(list->row(item))
                : static_cast<UINT>(std::max(0, list->count() - 1));
}

// ---------------------------------------------------------------------------
// Combo box

namespace {
CString ComboText(const QComboBox* combo, int i) {
    return Cp1252FromQString(combo->itemText(i));
}
} // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("COMBOBOX", nullptr, style, rect, parent, id);
}

int CComboBox::AddString(LPCTSTR text) {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    const CString value(text ? text : "");
    // The end of the list, unless the box is sorted; SortedPosition then finds the place among the
    // entries, and InsertString does the rest.
    int index = combo->count();
    if (combo->property("vyxSorted").toBool())
        index =
            SortedPosition(combo->count(), value, [combo](int i) { return ComboText(combo, i); });
    return InsertString(index, value);
}

int CComboBox::InsertString(int index, LPCTSTR text) {
    auto* combo = As<QComboBox>(this);
    if (!combo || index > combo->count())
        return CB_ERR;
    if (index < 0)
        index = combo->count();
    QSignalBlocker block(combo);
    // Saved because inserting and setting the current index both may rewrite the edit field, and
    // with it what the user typed.
    const QString editText = combo->isEditable() ? combo->currentText() : QString();
    // The entry chosen before stays chosen although its index may move: with entry 2 current, an
    // insertion at 1 makes it 3, and an insertion at 4 leaves it 2. The toolkit would select the
    // first entry put into an empty box.
    const int current = combo->currentIndex();
    combo->insertItem(index, QStringFromCp1252(CString(text ? text : "")));
    // Adding an item never selects it.
    combo->setCurrentIndex(current < 0 ? -1 : (current >= index ? current + 1 : current));
    if (combo->isEditable())
        combo->setEditText(editText);
    return index;
}

int CComboBox::DeleteString(UINT index) {
    auto* combo = As<QComboBox>(this);
    if (!combo || static_cast<int>(index) >= combo->count())
        return CB_ERR;
    // The parent isn't told if the removal changes the current entry.
    QSignalBlocker block(combo);
    combo->removeItem(static_cast<int>(index));
    return combo->count();
}

void CComboBox::ResetContent() {
    if (auto* combo = As<QComboBox>(this)) {
        QSignalBlocker block(combo);
        combo->clear();
        if (combo->isEditable())
            combo->setEditText(QString());
    }
}

int CComboBox::GetCount() const {
    auto* combo = As<QComboBox>(this);
    return combo ? combo->count() : CB_ERR;
}

int CComboBox::GetCurSel() const {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    const int index = combo->currentIndex();
    if (index < 0)
        return CB_ERR;
    // The user may have typed over the chosen entry; the index is then no longer what the box
    // shows, so no entry counts as selected.
    if (combo->isEditable() && combo->currentText() != combo->itemText(index))
        return CB_ERR;
    return index;
}

// An index out of range, such as -1, leaves no entry chosen, empties the edit field and returns
// CB_ERR. Nothing is sent to the parent.
int CComboBox::SetCurSel(int index) {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    QSignalBlocker block(combo);
    if (index < 0 || index >= combo->count()) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(QString());
        return CB_ERR;
    }
    combo->setCurrentIndex(index);
    return index;
}

// A bad index empties `text`, so the caller never keeps an older value by mistake.
void CComboBox::GetLBText(int index, CString& text) const {
    auto* combo = As<QComboBox>(this);
    text = combo && index >= 0 && index < combo->count() ? ComboText(combo, index) : CString();
}

int CComboBox::GetLBTextLen(int index) const {
    auto* combo = As<QComboBox>(this);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    return ComboText(combo, index).GetLength();
}

DWORD_PTR CComboBox::GetItemData(int index) const {
    auto* combo = As<QComboBox>(this);
    if (!combo || index < 0 || index >= combo->count())
        return static_cast<DWORD_PTR>(CB_ERR);
    // Read under the role SetItemData writes; an entry whose data was never set gives 0.
    return static_cast<DWORD_PTR>(combo->itemData(index, kDataRole).toULongLong());
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    auto* combo = As<QComboBox>(this);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    combo->setItemData(index, static_cast<qulonglong>(data), kDataRole);
    return CB_OKAY;
}

int CComboBox::FindString(int startAfter, LPCTSTR prefix) const {
    auto* combo = As<QComboBox>(this);
    const CString p(prefix ? prefix : "");
    // Every entry starts with the empty text, yet an empty text names none.
    if (!combo || p.IsEmpty())
        return CB_ERR;
    return FindWrapped(
        combo->count(), startAfter, [combo](int i) { return ComboText(combo, i); },
        [&p](const CString& t) { return StartsWithNoCase(t, p); });
}

int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    const CString p(text ? text : "");
    return FindWrapped(
        combo->count(), startAfter, [combo](int i) { return ComboText(combo, i); },
        [&p](const CString& t) { return t.CompareNoCase(p) == 0; });
}

int CComboBox::SelectString(int startAfter, LPCTSTR prefix) {
    const int index = FindString(startAfter, prefix);
    // A text that isn't found leaves the choice as it was. An empty one comes here with CB_ERR,
    // which SetCurSel takes as an index out of range.
    if (index != CB_ERR || !prefix || !*prefix)
        SetCurSel(index); // an empty text leaves the box with no entry
    return index;
}

BOOL CComboBox::LimitText(int chars) {
    auto* combo = As<QComboBox>(this);
    if (!combo || !combo->lineEdit())
        return FALSE;
    // Zero or less goes back to 32767, the toolkit's own default. A box without an edit field has
    // nothing to limit and returns FALSE.
    combo->lineEdit()->setMaxLength(chars > 0 ? chars : 32767);
    return TRUE;
}

int CComboBox::SetDroppedWidth(UINT width) {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    combo->view()->setMinimumWidth(static_cast<int>(width));
    // Kept for GetDroppedWidth, which reports the larger of this and the box's width: asking for
    // 200 on a box 120 wide gives 200, asking for 80 gives 120.
    combo->setProperty("vyxDroppedWidth", width);
    return GetDroppedWidth();
}

int CComboBox::GetDroppedWidth() const {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    return std::max(combo->property("vyxDroppedWidth").toInt(), combo->width());
}

void CComboBox::ShowDropDown(BOOL show) {
    if (auto* combo = As<QComboBox>(this)) {
        if (show)
            combo->showPopup();
        else
            combo->hidePopup();
    }
}

// ---------------------------------------------------------------------------
// Spin button

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("msctls_updown32", nullptr, style, rect, parent, id);
}

void CSpinButtonCtrl::OnWidgetAttached() {
    SpinWidget* spin = SpinOf(this);
    // A widget is wired once, even if it is attached again; a second connection would make each
    // click step twice.
    if (!spin || spin->property("vyxWired").toBool())
        return;
    spin->setProperty("vyxWired", true);
    QObject::connect(spin->up, &QToolButton::clicked, [spin] {
        // The window object is looked up at each click, as it need not be the one that was
        // attached when the connection was made.
        if (CWnd* owner = CWnd::FromWidget(spin))
            static_cast<CSpinButtonCtrl*>(owner)->Step(1);
    });
    QObject::connect(spin->down, &QToolButton::clicked, [spin] {
        if (CWnd* owner = CWnd::FromWidget(spin))
            static_cast<CSpinButtonCtrl*>(owner)->Step(-1);
    });
    if ((m_style & UDS_AUTOBUDDY) && spin->parentWidget()) {
        QWidget* previous = nullptr;
        // The buddy is the last hosted widget among the parent's children before this one, so with
        // a label, an edit and then the spin button it is the edit. Children that don't belong to
        // a window of the program are passed over.
        for (QObject* child : spin->parentWidget()->children()) {
            if (child == spin)
                break;
            if (auto* w = qobject_cast<QWidget*>(child); w && WndHost::Of(w))
                previous = w;
        }
        if (previous)
            SetBuddy(CWnd::FromWidget(previous));
    }
}

// The position isn't moved into the new range until SetPos or Step next sets it.
void CSpinButtonCtrl::SetRange(int lower, int upper) {
    if (SpinWidget* spin = SpinOf(this))
        spin->lower = lower, spin->upper = upper;
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    SpinWidget* spin = SpinOf(this);
    lower = spin ? spin->lower : 0;
    upper = spin ? spin->upper : 0;
}

// Returns the position before the change. The value is held within the range, whose ends are
// sorted first because std::clamp needs them in order: in a range of 100 to 0, a position of 150
// becomes 100. With UDS_SETBUDDYINT the buddy shows the result.
int CSpinButtonCtrl::SetPos(int pos) {
    SpinWidget* spin = SpinOf(this);
    if (!spin)
        return 0;
    const int old = spin->pos;
    spin->pos =
        std::clamp(pos, std::min(spin->lower, spin->upper), std::max(spin->lower, spin->upper));
    if ((m_style & UDS_SETBUDDYINT) && spin->buddy)
        if (CWnd* buddy = CWnd::FromWidget(spin->buddy)) {
            CString text;
            text.Format("%d", spin->pos);
            buddy->SetWindowText(text);
        }
    return old;
}

int CSpinButtonCtrl::GetPos() const {
    SpinWidget* spin = SpinOf(this);
    if (!spin)
        return 0;
    if ((m_style & UDS_SETBUDDYINT) && spin->buddy)
        if (CWnd* buddy = CWnd::FromWidget(spin->buddy)) {
            // The user may have typed in the buddy, so its text counts before the stored position.
            // Commas are dropped, and "1,234" is read as 1234. The value isn't held within the
            // range here; Step and SetPos do that.
            CString text = buddy->GetWindowText();
            text.Remove(',');
            // A typed value beyond an int leaves the last position.
            if (const auto value = vyx::ParseWholeNumber(text, INT_MIN, INT_MAX))
                return static_cast<int>(*value);
        }
    return spin->pos;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    SpinWidget* spin = SpinOf(this);
    if (!spin)
        return nullptr;
    CWnd* old = CWnd::FromWidget(spin->buddy);
    spin->buddy = buddy ? buddy->GetSafeHwnd() : nullptr;
    if (buddy && buddy->GetSafeHwnd() && (m_style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) {
        QWidget* b = buddy->GetSafeHwnd();
        const int w = std::max(12, spin->width());
        // The spin button takes its width, at least 12 pixels, out of the buddy, so both fill the
        // buddy's old place. An edit at 10 with a width of 60 and a spin button of 16 become an
        // edit 44 wide and a spin button at 54, which ends at 70 as before.
        if (m_style & UDS_ALIGNRIGHT) {
            b->setGeometry(b->x(), b->y(), std::max(1, b->width() - w), b->height());
            spin->setGeometry(b->x() + b->width(), b->y(), w, b->height());
        } else {
            // Here the spin button goes first, because it needs the buddy's x from before the
            // buddy moves right.
            spin->setGeometry(b->x(), b->y(), w, b->height());
            b->setGeometry(b->x() + w, b->y(), std::max(1, b->width() - w), b->height());
        }
    }
    return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    SpinWidget* spin = SpinOf(this);
    return spin ? CWnd::FromWidget(spin->buddy) : nullptr;
}

// One click of an arrow: works out the new position, asks the parent, sets it and then reports it
// as a scroll. It starts from GetPos, so a number just typed in the buddy is the one that is
// stepped.
void CSpinButtonCtrl::Step(int delta) {
    SpinWidget* spin = SpinOf(this);
    if (!spin)
        return;
    const int current = GetPos();
    const int lo = std::min(spin->lower, spin->upper), hi = std::max(spin->lower, spin->upper);
    // The up arrow moves towards `upper`. In a range with lower 100 and upper 0 it goes from 50 to
    // 49.
    int next = current + (spin->upper >= spin->lower ? delta : -delta);
    // Past the end the position wraps to the other end with UDS_WRAP, or stops: in 0 to 100, up
    // from 100 gives 0 or stays 100. A position that stays ends the step below without a
    // notification.
    if (next > hi)
        next = (m_style & UDS_WRAP) ? lo : hi;
    if (next < lo)
        next = (m_style & UDS_WRAP) ? hi : lo;
    if (next == current)
        return;
    NMUPDOWN nm;
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = current;
    // The real change, which can differ from the arrow's step: wrapping from 100 to 0 gives -100.
    nm.iDelta = next - current;
    // A handler of the parent may destroy this object, so the token is tested after a message
    // before any member is used again.
    auto alive = AliveToken();
    // An answer other than 0 refuses the step, and the position stays.
    if (NotifyParent(spin, nm.hdr) != 0 || alive.expired())
        return;
    SetPos(next);
    if (CWnd* parent = GetParent()) {
        // The message has room for 16 bits of the position, so a handler that needs a larger one
        // must ask GetPos.
        parent->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(spin->pos)),
                            reinterpret_cast<LPARAM>(this));
        if (!alive.expired())
            parent->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, static_cast<WORD>(spin->pos)),
                                reinterpret_cast<LPARAM>(this));
    }
}

// ---------------------------------------------------------------------------
// Tree

namespace {
// A handle is the item's pointer in another type. The special handles are no items and give null,
// which InsertItem and SortChildren take as the top level.
QTreeWidgetItem* ItemOf(HTREEITEM item) {
    if (item == TVI_ROOT || item == TVI_FIRST || item == TVI_LAST || item == TVI_SORT)
        return nullptr;
    return reinterpret_cast<QTreeWidgetItem*>(item);
}
HTREEITEM Handle(QTreeWidgetItem* item) {
    return reinterpret_cast<HTREEITEM>(item);
}

// Counts the item and all items below it, in collapsed branches too.
int CountItems(QTreeWidgetItem* item) {
    int n = 1;
    for (int i = 0; i < item->childCount(); ++i)
        n += CountItems(item->child(i));
    return n;
}
} // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysTreeView32", nullptr, style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
    return InsertItem(text, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM after) {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return nullptr;
    QTreeWidgetItem* parentItem = ItemOf(parent);
    const CString value(text ? text : "");
    // These two hide the difference between an item's children and the top level, which the
    // toolkit reaches through separate calls.
    auto count = [&] { return parentItem ? parentItem->childCount() : tree->topLevelItemCount(); };
    auto at = [&](int i) { return parentItem ? parentItem->child(i) : tree->topLevelItem(i); };
    // The end is the default; it also serves TVI_LAST and a sibling that isn't found under this
    // parent.
    int index = count();
    if (after == TVI_FIRST)
        index = 0;
    else if (after == TVI_SORT)
        index = SortedPosition(count(), value,
                               [&](int i) { return Cp1252FromQString(at(i)->text(0)); });
    else if (QTreeWidgetItem* sibling = ItemOf(after)) {
        for (int i = 0; i < count(); ++i)
            if (at(i) == sibling)
                index = i + 1;
    }
    auto* item = new QTreeWidgetItem(QStringList(QStringFromCp1252(value)));
    // Stored even without an image list, as SetImageList later makes the icons from these numbers.
    item->setData(0, kImageRole, image);
    item->setData(0, kSelImageRole, selectedImage);
    if (m_images && image >= 0 && image < m_images->GetImageCount())
        item->setIcon(0, m_images->Icon(image));
    if (parentItem)
        parentItem->insertChild(index, item);
    else
        tree->insertTopLevelItem(index, item);
    return Handle(item);
}

// Deletes the item with all items below it, and TVI_ROOT stands for the whole tree. Handles to
// deleted items are dangling afterwards, so the program must drop its own.
BOOL CTreeCtrl::DeleteItem(HTREEITEM handle) {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return FALSE;
    if (handle == TVI_ROOT)
        return DeleteAllItems();
    QTreeWidgetItem* item = ItemOf(handle);
    if (!item)
        return FALSE;
    // The drop target goes with its item or any item above it.
    for (QTreeWidgetItem* i = ItemOf(m_dropTarget); i; i = i->parent())
        if (i == item) {
            m_dropTarget = nullptr;
            break;
        }
    // The item's destructor takes it out of the tree and deletes its children.
    delete item;
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return FALSE;
    tree->clear();
    m_dropTarget = nullptr;
    return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    QTreeWidgetItem* i = ItemOf(item);
    return i ? Cp1252FromQString(i->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) {
    QTreeWidgetItem* i = ItemOf(item);
    if (!i)
        return FALSE;
    i->setText(0, QStringFromCp1252(CString(text ? text : "")));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    QTreeWidgetItem* i = ItemOf(item);
    // An item without data and a handle that is no item both give 0.
    return i ? static_cast<DWORD_PTR>(i->data(0, kDataRole).toULongLong()) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    QTreeWidgetItem* i = ItemOf(item);
    if (!i)
        return FALSE;
    i->setData(0, kDataRole, static_cast<qulonglong>(data));
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    QTreeWidgetItem* i = ItemOf(item);
    if (!i)
        return FALSE;
    image = i->data(0, kImageRole).toInt();
    selectedImage = i->data(0, kSelImageRole).toInt();
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
    QTreeWidgetItem* i = ItemOf(item);
    if (!i)
        return FALSE;
    i->setData(0, kImageRole, image);
    i->setData(0, kSelImageRole, selectedImage);
    // An index outside the image list, or no list at all, leaves the item without an icon; the
    // numbers are kept in any case.
    i->setIcon(0, m_images && image >= 0 && image < m_images->GetImageCount()
                      ? m_images->Icon(image)
                      : QIcon());
    return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    TreeWidget* tree = TreeOf(this);
    return tree && tree->topLevelItemCount() ? Handle(tree->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    // Null and TVI_ROOT both stand for the tree itself, whose first child is the first top-level
    // item.
    if (item == TVI_ROOT || item == nullptr)
        return GetRootItem();
    QTreeWidgetItem* i = ItemOf(item);
    return i && i->childCount() ? Handle(i->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    TreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* i = ItemOf(item);
    if (!tree || !i)
        return nullptr;
    // A top-level item has no parent item, so its siblings are found through the tree instead. The
    // last sibling gives null.
    if (QTreeWidgetItem* parent = i->parent()) {
        const int index = parent->indexOfChild(i);
        return index + 1 < parent->childCount() ? Handle(parent->child(index + 1)) : nullptr;
    }
    const int index = tree->indexOfTopLevelItem(i);
    return index + 1 < tree->topLevelItemCount() ? Handle(tree->topLevelItem(index + 1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
    TreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* i = ItemOf(item);
    if (!tree || !i)
        return nullptr;
    if (QTreeWidgetItem* parent = i->parent()) {
        const int index = parent->indexOfChild(i);
        return index > 0 ? Handle(parent->child(index - 1)) : nullptr;
    }
    const int index = tree->indexOfTopLevelItem(i);
    return index > 0 ? Handle(tree->topLevelItem(index - 1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    QTreeWidgetItem* i = ItemOf(item);
    return i ? Handle(i->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetFirstVisibleItem() const {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return nullptr;
    // The item in the viewport's top corner, or the first item if there is none at that point; an
    // empty tree gives null.
    QTreeWidgetItem* top = tree->itemAt(1, 1);
    return Handle(top ? top : tree->topLevelItem(0));
}

HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const {
    TreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* i = ItemOf(item);
    // The next row that expanded branches show, which may lie outside the part scrolled into view.
    return tree && i ? Handle(tree->itemBelow(i)) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM item) const {
    TreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* i = ItemOf(item);
    return tree && i ? Handle(tree->itemAbove(i)) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    TreeWidget* tree = TreeOf(this);
    // The tree selects one item at a time, and its current item stands for the selection.
    return tree ? Handle(tree->currentItem()) : nullptr;
}

// Leads each code to the method for it; an unknown code gives null. The codes for the root, the
// first visible item, the drop target and the selection ignore `item`.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    switch (code) {
    case TVGN_ROOT:
        return GetRootItem();
    case TVGN_NEXT:
        return GetNextSiblingItem(item);
    case TVGN_PREVIOUS:
        return GetPrevSiblingItem(item);
    case TVGN_PARENT:
        return GetParentItem(item);
    case TVGN_CHILD:
        return GetChildItem(item);
    case TVGN_FIRSTVISIBLE:
        return GetFirstVisibleItem();
    case TVGN_NEXTVISIBLE:
        return GetNextVisibleItem(item);
    case TVGN_PREVIOUSVISIBLE:
        return GetPrevVisibleItem(item);
    case TVGN_DROPHILITE:
        return m_dropTarget;
    case TVGN_CARET:
        return GetSelectedItem();
    default:
        return nullptr;
    }
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    QTreeWidgetItem* i = ItemOf(item);
    return i && i->childCount() > 0;
}

UINT CTreeCtrl::GetCount() const {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return 0;
    int n = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        n += CountItems(tree->topLevelItem(i));
    return static_cast<UINT>(n);
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return FALSE;
    // The selection handler runs inside setCurrentItem, so the flag is needed just for that call.
    // Unlike list boxes, the tree isn't blocked: the parent does hear TVN_SELCHANGED, marked as
    // not the user's. Null leaves no item selected.
    tree->programmatic = true;
    tree->setCurrentItem(ItemOf(item));
    tree->programmatic = false;
    return TRUE;
}

BOOL CTreeCtrl::SelectDropTarget(HTREEITEM item) {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return FALSE;
    // The old target gets an empty brush, which brings back its normal background, before the new
    // one is highlighted; null just removes the highlight.
    if (QTreeWidgetItem* old = ItemOf(m_dropTarget))
        old->setBackground(0, QBrush());
    m_dropTarget = item;
    if (QTreeWidgetItem* now = ItemOf(item))
        now->setBackground(0, tree->palette().highlight());
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    QTreeWidgetItem* i = ItemOf(item);
    if (!i)
        return FALSE;
    // Toggling depends on the present state; any code other than expand or toggle collapses the
    // item.
    const bool expand = code == TVE_EXPAND || (code == TVE_TOGGLE && !i->isExpanded());
    i->setExpanded(expand);
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    TreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* i = ItemOf(item);
    if (!tree || !i)
        return FALSE;
    // Every branch above the item is opened first, as an item in a collapsed branch has no place
    // to scroll to.
    for (QTreeWidgetItem* p = i->parent(); p; p = p->parent())
        p->setExpanded(true);
    tree->scrollToItem(i);
    return TRUE;
}

BOOL CTreeCtrl::SortChildren(HTREEITEM item) {
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return FALSE;
    QTreeWidgetItem* parent = ItemOf(item);
    // The children are taken out, sorted and put back, which keeps the items themselves and thus
    // the program's handles. Only this one level is sorted, and items with equal texts keep their
    // order.
    QList<QTreeWidgetItem*> children = parent ? parent->takeChildren() : QList<QTreeWidgetItem*>();
    if (!parent)
        while (tree->topLevelItemCount())
            children.push_back(tree->takeTopLevelItem(0));
    std::stable_sort(children.begin(), children.end(), [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return vyx::CollateNoCase(Cp1252FromQString(a->text(0)), Cp1252FromQString(b->text(0))) < 0;
    });
    if (parent)
        parent->addChildren(children);
    else
        tree->addTopLevelItems(children);
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    TreeWidget* tree = TreeOf(this);
    if (flags)
        *flags = TVHT_NOWHERE;
    if (!tree)
        return nullptr;
    // The point is in the tree's coordinates; itemAt and the item's rectangle use the viewport's.
    const QPoint p = tree->viewport()->mapFrom(tree, QPoint(point.x, point.y));
    QTreeWidgetItem* item = tree->itemAt(p);
    if (item && flags) {
        // The item's rectangle starts after its indentation, so a point in its row but left of
        // that is on the indent.
        const QRect r = tree->visualItemRect(item);
        *flags = p.x() < r.left() ? TVHT_ONITEMINDENT : TVHT_ONITEMLABEL;
    }
    return Handle(item);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL) const {
    TreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* i = ItemOf(item);
    if (!tree || !i)
        return FALSE;
    const QRect r = tree->visualItemRect(i).translated(tree->viewport()->pos());
    *rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    // An item in a collapsed branch has an empty rectangle, for which the result is FALSE.
    return !r.isEmpty();
}

CImageList* CTreeCtrl::SetImageList(CImageList* images, int) {
    // The tree keeps a pointer and deletes neither list. The caller gets the old one back and must
    // keep the new one alive while the tree uses it.
    CImageList* old = m_images;
    m_images = images;
    if (TreeWidget* tree = TreeOf(this)) {
        if (images)
            tree->setIconSize(QSize(images->GetImageSize().cx, images->GetImageSize().cy));
        // Visits the items in collapsed branches too and makes their icons anew from the stored
        // numbers; a null list takes the icons away.
        QTreeWidgetItemIterator it(tree);
        for (; *it; ++it) {
            const int image = (*it)->data(0, kImageRole).toInt();
            (*it)->setIcon(0, images && image >= 0 && image < images->GetImageCount()
                                  ? images->Icon(image)
                                  : QIcon());
        }
    }
    return old;
}

CImageList* CTreeCtrl::GetImageList(UINT) const {
    return m_images;
}

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM item) {
    TreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* i = ItemOf(item);
    if (!tree || !i)
        return nullptr;
    const QRect r = tree->visualItemRect(i);
    // At least one pixel each way, since an item that isn't shown has an empty rectangle and would
    // give no image to paint on.
    QImage image(std::max(1, r.width()), std::max(1, r.height()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The painter has its own block, so that it is finished before the image is added to the
        // list.
        QPainter painter(&image);
        painter.setFont(tree->font());
        painter.setPen(tree->palette().text().color());
        int x = 0;
        if (!i->icon(0).isNull()) {
            const QSize s = tree->iconSize();
            i->icon(0).paint(&painter,
                             QRect(0, (r.height() - s.height()) / 2, s.width(), s.height()));
            x = s.width() + 2;
        }
        painter.drawText(QRect(x, 0, r.width() - x, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                         i->text(0));
    }
    // The list holds this one picture and belongs to the caller, who must delete it.
    auto* list = new CImageList;
    list->Create(image.width(), image.height(), ILC_COLOR24 | ILC_MASK, 1, 1);
    list->Add(image);
    return list;
}

// ---------------------------------------------------------------------------
// Image list

BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
    // Drops the images already held; the size set here is the one Add cuts a strip by.
    m_size = CSize(cx, cy);
    m_images.clear();
    return cx > 0 && cy > 0;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int, COLORREF mask) {
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId))
        return FALSE;
    // The height comes from the bitmap itself, and the size has to be set before Add, which
    // refuses to cut a strip without a width.
    Create(cx, bitmap.m_image.height(), ILC_MASK, 0, 0);
    return Add(&bitmap, mask) >= 0;
}

BOOL CImageList::DeleteImageList() {
    m_images.clear();
    return TRUE;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
    if (!bitmap || bitmap->m_image.isNull() || m_size.cx <= 0)
        return -1;
    QImage source = bitmap->m_image.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    int first = -1;
    // Cuts the strip into pieces of the list's width and drops a remainder: 50 pixels at a width
    // of 16 give pieces at 0, 16 and 32, and the last 2 are left. The index of the first piece is
    // returned, or -1 if the strip is narrower than one piece.
    for (int x = 0; x + m_size.cx <= source.width(); x += m_size.cx) {
        QImage piece = source.copy(x, 0, m_size.cx, m_size.cy);
        for (int py = 0; py < piece.height(); ++py) {
            auto* line = reinterpret_cast<QRgb*>(piece.scanLine(py));
            for (int px = 0; px < piece.width(); ++px)
                if ((line[px] & 0xFFFFFF) == (transparent & 0xFFFFFF))
                    line[px] = 0;
        }
        const int index = Add(piece);
        if (first < 0)
            first = index;
    }
    return first;
}

int CImageList::Add(CBitmap* bitmap, CBitmap*) {
    if (!bitmap || bitmap->m_image.isNull())
        return -1;
    // A list without a size takes it from this bitmap; later bitmaps are cropped or padded to it.
    if (m_size.cx <= 0)
        m_size = CSize(bitmap->m_image.width(), bitmap->m_image.height());
    return Add(bitmap->m_image.copy(0, 0, m_size.cx, m_size.cy));
}

int CImageList::Add(const QImage& image) {
    // One pixel format for all images, with an alpha channel, so the transparent parts survive.
    m_images.push_back(image.convertToFormat(QImage::Format_ARGB32));
    return static_cast<int>(m_images.size()) - 1;
}

BOOL CImageList::Remove(int index) {
    if (index == -1) {
        m_images.clear();
        return TRUE;
    }
    if (index < 0 || index >= GetImageCount())
        return FALSE;
    // The images after it move down by one, so indexes kept elsewhere change their meaning. An
    // index of -1 empties the list.
    m_images.erase(m_images.begin() + index);
    return TRUE;
}

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT) {
    if (!dc || image < 0 || image >= GetImageCount())
        return FALSE;
    // Drawn at its own size, with `point` as its top left corner.
    const QImage& picture = m_images[static_cast<std::size_t>(image)];
    return dc->DrawImage(
        CRect(point.x, point.y, point.x + picture.width(), point.y + picture.height()), picture,
        CRect(0, 0, picture.width(), picture.height()));
}

QIcon CImageList::Icon(int image) const {
    return QIcon(QPixmap::fromImage(Image(image)));
}

namespace {
// One drag for the whole program, shared by the static methods. It records that a drag is on and
// where it is.
struct DragState {
    bool dragging = false;
    CPoint position;
};
DragState& Drag() {
    static DragState state;
    return state;
}
} // namespace

BOOL CImageList::BeginDrag(CImageList* list, int image, CPoint) {
    // A bad image starts no drag and leaves the state as it was.
    if (!list || image < 0 || image >= list->GetImageCount())
        return FALSE;
    Drag().dragging = true;
    return TRUE;
}
BOOL CImageList::DragEnter(CWnd*, CPoint point) {
    Drag().position = point;
    return Drag().dragging;
}
BOOL CImageList::DragMove(CPoint point) {
    Drag().position = point;
    return Drag().dragging;
}
BOOL CImageList::DragLeave(CWnd*) {
    return Drag().dragging;
}
void CImageList::EndDrag() {
    // The last position stays readable through DragPosition after the drag.
    Drag().dragging = false;
}
bool CImageList::IsDragging() {
    return Drag().dragging;
}
CPoint CImageList::DragPosition() {
    return Drag().position;
}

// ---------------------------------------------------------------------------
// Bitmap button

BOOL CBitmapButton::LoadBitmaps(UINT normal, UINT selected, UINT focused, UINT disabled) {
    // The old pictures go first, so a picture not named this time can't remain from an earlier
    // call. The normal one is required; for the others 0 means none. One that fails to load makes
    // the result FALSE, but the rest are still tried and kept.
    m_bitmap.DeleteObject();
    m_bitmapSel.DeleteObject();
    m_bitmapFocus.DeleteObject();
    m_bitmapDisabled.DeleteObject();
    if (!m_bitmap.LoadBitmap(normal))
        return FALSE;
    BOOL ok = TRUE;
    if (selected && !m_bitmapSel.LoadBitmap(selected))
        ok = FALSE;
    if (focused && !m_bitmapFocus.LoadBitmap(focused))
        ok = FALSE;
    if (disabled && !m_bitmapDisabled.LoadBitmap(disabled))
        ok = FALSE;
    return ok;
}

// Takes the normal picture's size and keeps the position; without that picture nothing changes.
void CBitmapButton::SizeToContent() {
    if (m_bitmap.m_image.isNull())
        return;
    SetWindowPos(nullptr, 0, 0, m_bitmap.m_image.width(), m_bitmap.m_image.height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT dis) {
    // Pressed comes before focused and focused before disabled, and a state without its own
    // picture falls through to the next. A pressed button that has the focus but no pressed
    // picture shows the focused one, and with neither it shows the normal one.
    const CBitmap* bitmap = &m_bitmap;
    if ((dis->itemState & ODS_SELECTED) && m_bitmapSel)
        bitmap = &m_bitmapSel;
    else if ((dis->itemState & ODS_FOCUS) && m_bitmapFocus)
        bitmap = &m_bitmapFocus;
    else if ((dis->itemState & ODS_DISABLED) && m_bitmapDisabled)
        bitmap = &m_bitmapDisabled;
    if (bitmap->m_image.isNull())
        return;
    const QImage& image = bitmap->m_image;
    dis->hDC->DrawImage(CRect(0, 0, image.width(), image.height()), image,
                        CRect(0, 0, image.width(), image.height()));
}
