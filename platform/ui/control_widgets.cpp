// The toolkit widgets behind the window classes: the widget each class
// makes, the texts the program sets and reads, and the colours a parent
// gives its controls.

#include "platform/ui/combo_widget.h"
#include "platform/ui/control_items.h"
#include "platform/ui/controls.h"
#include "platform/ui/dc.h"
#include "platform/ui/edit_widgets.h"
#include "platform/ui/group_box_widget.h"
#include "platform/ui/list_widget.h"
#include "platform/ui/path_field.h"
#include "platform/ui/picture_resources.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/spin_widget.h"
#include "platform/ui/tree_widget.h"
#include "platform/ui/wnd_host.h"

#include <cstring>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextDocument>

namespace vyx::detail {

namespace {

// The run of radio buttons being made is remembered on the parent's host, so later buttons join it
// until a button starts a new run or EndRadioGroup forgets it. A parent without a host has nowhere
// to keep the run, and then each call makes a new group. The group is a child of the parent and
// goes with it.
QButtonGroup* RadioGroupFor(QWidget* parent, bool startNew) {
    WndHost* host = WndHost::Of(parent);
    QButtonGroup* group = host ? host->radioGroup : nullptr;
    if (!group || startNew) {
        group = new QButtonGroup(parent);
        group->setExclusive(true);
        if (host)
            host->radioGroup = group;
    }
    return group;
}

// A control other than a radio button ends the group of radio buttons
// made before it.
void EndRadioGroup(QWidget* parent) {
    if (WndHost* host = WndHost::Of(parent))
        host->radioGroup = nullptr;
}

// Gives what follows the prefix: "VyxClass:none" with "VyxClass:" gives "none". A null name, a
// name without the prefix and a name that is just the prefix all give an empty string, so callers
// can't tell them apart.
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
    // Works on a copy of the palette and changes its disabled colours, so the enabled look stays
    // as it was.
    QPalette palette = label->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, vyx::SystemColour(COLOR_GRAYTEXT));
    palette.setColor(QPalette::Disabled, QPalette::Light, vyx::SystemColour(COLOR_BTNHIGHLIGHT));
    label->setPalette(palette);
}

// A disabled edit shows its text darker than the toolkit's grey, which all
// but vanishes on the disabled edit's face (about 1.5:1), and still plainly
// unlike an enabled edit's black on white. Dark enough that the thinner
// strokes of Debian 13's Liberation Sans 2 at dialog sizes, whose darkest
// pixels fall well short of the text's colour, still read at 4.5:1 there.
void UseDisabledEditLook(QWidget* edit) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(80, 80, 80));
    edit->setPalette(palette);
}

} // namespace

// Matches the class name in upper case, so "msctls_updown32" and "SysTreeView32" find their
// branches; a null or unknown name falls through to the plain window at the end. The widget is a
// child of `parent`, and its signals are already connected to NotifyParent when it is returned.
QWidget* MakeWidget(LPCTSTR className, DWORD style, QWidget* parent) {
    const QString cls = QString::fromLatin1(className ? className : "").toUpper();
    if (cls == "BUTTON") {
        const DWORD type = style & BS_TYPEMASK;
        if (type != BS_RADIOBUTTON && type != BS_AUTORADIOBUTTON)
            EndRadioGroup(parent);
        switch (type) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: {
            auto* w = new HostWidget<QCheckBox>(parent);
            // The third state must be allowed here, or the user's clicks would step through two
            // states and never reach the middle one.
            w->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
            w->ctlColorType = CTLCOLOR_STATIC;
            UseDisabledLabelLook(w);
            // `clicked` comes from the user's click or key and not from setChecked, so a check set
            // by code sends the parent no BN_CLICKED.
            QObject::connect(w, &QCheckBox::clicked, [w] { NotifyParent(w, BN_CLICKED); });
            return w;
        }
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: {
            auto* w = new HostWidget<QRadioButton>(parent);
            // Radio buttons of one parent exclude one another by default. Here the button group
            // alone decides, so a parent can hold several runs: with WS_GROUP on the first and
            // fourth of six buttons, one of 1 to 3 and one of 4 to 6 can be checked at once.
            w->setAutoExclusive(false);
            RadioGroupFor(parent, (style & WS_GROUP) != 0)->addButton(w);
            w->ctlColorType = CTLCOLOR_STATIC;
            UseDisabledLabelLook(w);
            QObject::connect(w, &QRadioButton::clicked, [w] { NotifyParent(w, BN_CLICKED); });
            return w;
        }
        case BS_GROUPBOX: {
            auto* w = new GroupBoxWidget(parent);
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
            // In a QDialog the toolkit would let a push button become the default one by itself;
            // the style decides instead, through defaultButton.
            w->setAutoDefault(false);
            w->defaultButton = type == BS_DEFPUSHBUTTON;
            QObject::connect(w, &QPushButton::clicked, [w] { NotifyParent(w, BN_CLICKED); });
            return w;
        }
        }
    }
    EndRadioGroup(parent);
    if (cls == "STATIC") {
        auto* w = new HostWidget<QLabel>(parent);
        w->passesMouseThrough = !(style & SS_NOTIFY);
        w->ctlColorType = CTLCOLOR_STATIC;
        UseDisabledLabelLook(w);
        w->setTextFormat(Qt::PlainText);
        // The low five bits hold one kind of static as a number, not as separate flags, so the
        // value is compared whole.
        const DWORD align = style & 0x1F;
        w->setAlignment((align == SS_CENTER  ? Qt::AlignHCenter
                         : align == SS_RIGHT ? Qt::AlignRight
                                             : Qt::AlignLeft) |
                        Qt::AlignTop);
        w->setWordWrap(align != SS_SIMPLE && align != SS_LEFTNOWORDWRAP);
        if (style & SS_SUNKEN)
            w->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        w->showsIcon = align == SS_ICON;
        return w;
    }
    if (cls == "EDIT") {
        if (style & ES_MULTILINE) {
            auto* w = new MultiLineEditWidget(parent);
            w->ctlColorType = CTLCOLOR_EDIT;
            UseDisabledEditLook(w);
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
            // contentsChange comes before textChanged, so the range is ready when RefuseOverLimit
            // looks for it: three characters put in at 10 give 10 to 13. A pure deletion gives an
            // empty range.
            QObject::connect(w->document(), &QTextDocument::contentsChange, w,
                             [w](int from, int, int added) {
                                 w->inserted = {from, from + added};
                             });
            QObject::connect(w, &QPlainTextEdit::textChanged, [w] {
                // The limit is applied first, so that the parent is told of the text that remains
                // and not of one about to be cut.
                RefuseOverLimit(w);
                NotifyTextChanged(w);
            });
            return w;
        }
        auto* w = new HostWidget<QLineEdit>(parent);
        w->ctlColorType = CTLCOLOR_EDIT;
        UseDisabledEditLook(w);
        w->setReadOnly(style & ES_READONLY);
        if (style & ES_PASSWORD)
            w->setEchoMode(QLineEdit::Password);
        // Installed even without a limit or ES_NUMBER, because a limit set later needs this
        // validator to hold it.
        w->setValidator(new LimitValidator(w, (style & ES_NUMBER) != 0));
        const DWORD align = style & 0x3;
        w->setAlignment(align == ES_CENTER  ? Qt::AlignHCenter
                        : align == ES_RIGHT ? Qt::AlignRight
                                            : Qt::AlignLeft);
        if (!(style & WS_BORDER))
            w->setFrame(false);
        QObject::connect(w, &QLineEdit::textChanged, [w] { NotifyTextChanged(w); });
        ShowStartOfChosenText(w);
        KeepTextOnEmptyPaste(w);
        if (style & ES_UPPERCASE)
            QObject::connect(w, &QLineEdit::textEdited, [w](const QString& t) {
                // textEdited is sent for the user's edits and not for setText, so the replacement
                // doesn't come back here. setText moves the caret to the end, hence the saved
                // position.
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
        // Lets the view measure one line and use its height for the rest, which keeps long lists
        // quick to lay out.
        w->setUniformItemSizes(true);
        QObject::connect(w, &QListWidget::itemSelectionChanged,
                         [w] { NotifyParent(w, LBN_SELCHANGE); });
        QObject::connect(w, &QListWidget::itemDoubleClicked, [w] { NotifyParent(w, LBN_DBLCLK); });
        return w;
    }
    if (cls == "COMBOBOX") {
        auto* w = new ComboWidget(parent);
        w->ctlColorType = CTLCOLOR_EDIT;
        const DWORD type = style & 0x3;
        // A drop-down list stays without an edit field, so the lineEdit() test below skips it.
        w->setEditable(type == CBS_DROPDOWN || type == CBS_SIMPLE);
        // Otherwise Enter in the edit field would add the typed text to the list.
        w->setInsertPolicy(QComboBox::NoInsert);
        w->sorted = (style & CBS_SORT) != 0;
        // `activated` is sent when the user picks an entry, even the one already chosen, and not
        // when code changes the index.
        QObject::connect(w, &QComboBox::activated, [w] { NotifyParent(w, CBN_SELCHANGE); });
        if (w->lineEdit()) {
            QObject::connect(w->lineEdit(), &QLineEdit::textEdited,
                             [w] { NotifyParent(w, CBN_EDITCHANGE); });
            ShowStartOfChosenText(w->lineEdit());
            KeepTextOnEmptyPaste(w);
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
                             // A selection made while `programmatic` is set is reported as
                             // unknown; any other, by keyboard too, counts as made by mouse.
                             nm.action = w->programmatic ? TVC_UNKNOWN : TVC_BYMOUSE;
                             nm.itemOld.hItem = reinterpret_cast<HTREEITEM>(before);
                             nm.itemNew.hItem = reinterpret_cast<HTREEITEM>(now);
                             // Either item can be null, such as `before` at the first selection,
                             // so the data is read only from items that exist.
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
        // Serves both signals: the item already has its new state when they are sent, and that
        // state chooses the action.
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
    // A class without the prefix gets a system colour: the button face as a child, the window
    // colour at top level. After the prefix, "none" leaves the background unset and anything else
    // is read as a hexadecimal colour, so "VyxClass:c0c0c0" gives 0xC0C0C0.
    const QString brush = AfterClassPrefix(className, "VyxClass:");
    if (brush.isEmpty())
        w->background = GetSysColor(parent ? COLOR_BTNFACE : COLOR_WINDOW);
    else if (brush != "none")
        w->background = brush.toUInt(nullptr, 16);
    w->setFocusPolicy(Qt::ClickFocus);
    return w;
}

// Keeps the program's own bytes on the host first, so that GetWidgetText can return them unchanged
// for controls whose shown text differs, such as a label stripped of its mnemonic mark. After that
// the first matching widget type shows the text.
void SetWidgetText(QWidget* widget, const CString& text) {
    const QString q = QStringFromCp1252(text);
    if (WndHost* host = WndHost::Of(widget))
        host->text = QByteArray(text.c_str(), text.GetLength());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(q);
        // setText derives an Alt shortcut from the "&" in the text, so it has to be cleared
        // afterwards; the toolkit then no longer acts on that key itself.
        button->setShortcut(QKeySequence());
        return;
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->setTitle(StripMnemonic(q));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (const WndHost* host = WndHost::Of(label); host && host->showsIcon) {
            // The text names the icon resource.
            QString name = q.trimmed();
            // Both "#128" and "128" name icon 128; a text that is no number gives 0.
            if (name.startsWith('#'))
                name = name.mid(1);
            const QImage icon = IconResourceImage(name.toUInt());
            label->setPixmap(icon.isNull() ? QPixmap() : QPixmap::fromImage(icon));
            return;
        }
        CWnd* owner = CWnd::FromWidget(label);
        return label->setText(owner && (owner->GetStyle() & SS_NOPREFIX) ? q : StripMnemonic(q));
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // An equal text is left alone, which keeps the caret, the selection and the modified mark.
        if (edit->text() != q) {
            // The validator also checks a text given to setText, so byCode is raised around it to
            // let a long text in. validator() returns a const pointer, hence the cast.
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
        // Converted before the comparison, as toPlainText gives bare "\n"; otherwise a text of
        // several lines would look changed each time and lose its caret.
        plain.replace("\r\n", "\n");
        if (edit->toPlainText() != plain) {
            auto* ours = dynamic_cast<MultiLineEditWidget*>(edit);
            if (ours)
                ours->byCode = true;
            edit->setPlainText(plain);
            if (ours)
                ours->byCode = false;
        }
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->isEditable()) {
            if (combo->currentText() != q)
                combo->setEditText(q);
        } else {
            // A selection made by code must not be reported as the user's. The search ignores
            // case, and a text not in the list gives -1, which leaves nothing selected.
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
        QString text = edit->toPlainText();
        text.replace("\n", "\r\n");
        return text;
    }
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    return std::nullopt;
}

// What an edit or combo box now shows comes first, since the text kept on the host is out of date
// once the user types. A field that holds a path passes both texts to PathInField; other controls
// return the bytes kept by SetWidgetText.
CString GetWidgetText(const QWidget* widget) {
    const WndHost* host = WndHost::Of(widget);
    if (const std::optional<QString> typed = TypedWidgetText(widget))
        return host && host->holdsPath ? PathInField(host->text, *typed)
                                       : Cp1252FromQString(*typed);
    const QByteArray bytes = host ? host->text : QByteArray();
    return CString(bytes.constData(), static_cast<int>(bytes.size()));
}

// Asks the parent with WM_CTLCOLOR, as a control does before it paints: the parent may set a text
// colour on the DC passed along and may return a brush. Both are turned into palette colours of
// the widget. Without an owner or a parent nothing is asked.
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
    // The parent had no wish about the colours, so the widget keeps the palette it has.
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
    // Only a solid brush has one colour to fill with; with another style the text colour may still
    // change but `fill` stays false.
    if (brush && brush->m_style == BS_SOLID) {
        const QColor color(GetRValue(brush->m_color), GetGValue(brush->m_color),
                           GetBValue(brush->m_color));
        palette.setColor(QPalette::Window, color);
        palette.setColor(QPalette::Base, color);
        fill = true;
    }
    // Compared first, because setting a palette sends a change event and asks for a repaint.
    if (palette != w->palette())
        w->setPalette(palette);
    // A one-line edit is left out, as it paints its own field from the Base colour set above.
    if (w->autoFillBackground() != fill && !qobject_cast<QLineEdit*>(w))
        w->setAutoFillBackground(fill);
}

} // namespace vyx::detail
