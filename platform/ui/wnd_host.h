#pragma once
// The toolkit side of a window object: every widget the layer makes is a
// HostWidget<QtClass>, which hands its events to the window object as
// window messages and keeps the toolkit's own handling as the default.

#include "platform/ui/unseen_controls.h"
#include "platform/ui/window_painting.h"
#include "platform/ui/wnd.h"

#include <QByteArray>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QString>

#include <optional>

#include <vector>

class QButtonGroup;

namespace vyx::detail {

// A message posted to a window (PostMessage).
class PostedMessageEvent : public QEvent {
public:
    static QEvent::Type Kind();
    PostedMessageEvent(UINT message, WPARAM wParam, LPARAM lParam)
        : QEvent(Kind()), message(message), wParam(wParam), lParam(lParam) {}
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class WndHost {
public:
    explicit WndHost(QWidget* self) : creationOrder(NextCreationOrder()), m_self(self) {}
    virtual ~WndHost();

    QWidget* Widget() const { return m_self; }
    // Whether the window's table has a handler for the command `id`.
    static bool HasCommandHandler(const CWnd* wnd, UINT id);
    // Counts up as windows are made: of two children sharing an id, the one
    // made first (a page's template control) is the one found by its id.
    const unsigned long long creationOrder;
    CWnd* owner = nullptr;
    // The object that takes over again when a subclassing object goes away.
    CWnd* fallbackOwner = nullptr;
    int ctrlId = 0;
    // Statics let clicks through to the window below, as on the original system.
    bool passesMouseThrough = false;
    // Owner-drawn buttons ask their parent to draw them.
    bool ownerDrawn = false;
    // The kind of control colour request the parent gets (CTLCOLOR_*).
    UINT ctlColorType = 4;
    // The colour WM_ERASEBKGND's default fills the window with; none: the
    // window paints no background of its own.
    std::optional<COLORREF> background;
    // The program's single-byte text, for controls whose widget shows
    // another (a label without its "&", a button) or none; for a field over
    // a path, the path the program gave it (path_field.h).
    QByteArray text;
    // An edit that holds a path, not typed text (path_field.h).
    bool holdsPath = false;
    // The typed text the data exchange last refused in this field, and the
    // program's text kept in its place: writing that text back leaves the
    // field as the user typed it (dialog.cpp).
    struct RefusedTyping {
        QString typed;
        QByteArray kept;
    };
    std::optional<RefusedTyping> refusedTyping;
    // A static that shows the icon its text names (SS_ICON).
    bool showsIcon = false;
    // A default push button (BS_DEFPUSHBUTTON).
    bool defaultButton = false;
    // A push button that cancels its dialog as IDCANCEL does (cancel_button.h).
    bool cancels = false;
    // An edit whose focus another window (a box, a dialog) took: it never
    // told its parent it lost the focus, so it does not tell that it gained
    // it when the focus comes back (leaving_field.h).
    bool focusLent = false;
    // Escape is cancelling (or has cancelled) this dialog or sheet: the
    // fields in it are not checked on the way out (cancel_button.h).
    bool cancelling = false;
    // The keyboard gave this owner-drawn button the focus (Tab, an arrow, a
    // mnemonic): it shows the focus mark (focus_mark.h).
    bool focusByKeyboard = false;
    // The group the next radio button made in this window joins; a control
    // of another kind, or a radio button starting a group, ends it.
    QButtonGroup* radioGroup = nullptr;
    // How the window paints: what is invalid, the paint in progress and the
    // drawing made outside painting.
    WindowPainting painting;

    // The toolkit's own handling of an event.
    virtual bool BaseEvent(QEvent* event) = 0;
    // Where a mouse event happened, in the window's client coordinates.
    virtual QPoint ClientPoint(const QMouseEvent* event) const {
        return event->position().toPoint();
    }
    // Called by the widget's event(); true when the event was handled as a message.
    bool Dispatch(QEvent* event);

    static WndHost* Of(const QWidget* widget);

private:
    static unsigned long long NextCreationOrder();
    bool Deliver(QEvent* event, UINT message, WPARAM wParam, LPARAM lParam);
    bool Paint(QEvent* event);
    bool Key(QEvent* event);
    QWidget* m_self;
};

template <class Base> class HostWidget : public Base, public WndHost {
public:
    template <class... Args>
    explicit HostWidget(Args&&... args) : Base(std::forward<Args>(args)...), WndHost(this) {}
    bool BaseEvent(QEvent* event) override { return Base::event(event); }

protected:
    bool event(QEvent* event) override {
        if (Dispatch(event))
            return true;
        return Base::event(event);
    }
    // Tab and Shift+Tab in a window pass by the controls outside it.
    bool focusNextPrevChild(bool next) override {
        if (!this->isWindow())
            return Base::focusNextPrevChild(next);
        return StepFocusPastUnseen(
            this, next, [this](bool forwards) { return Base::focusNextPrevChild(forwards); });
    }
};

// The message being processed by a window, so that Default() can reach the
// toolkit event behind it.
struct MessageContext {
    CWnd* wnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    QEvent* event;
    WndHost* host;
    bool defaultDone;
};
MessageContext* CurrentContext(const CWnd* wnd);
// Makes `context` the message its window is processing until the scope ends.
class MessageContextScope {
public:
    explicit MessageContextScope(MessageContext* context);
    ~MessageContextScope();
    MessageContextScope(const MessageContextScope&) = delete;
    MessageContextScope& operator=(const MessageContextScope&) = delete;
};

// Sends a control's notification to its parent as WM_COMMAND.
void NotifyParent(QWidget* control, WORD code);
// The text an edit or a combo box's edit shows, before it becomes the
// programs' single-byte text; nothing for other controls.
std::optional<QString> TypedWidgetText(const QWidget* widget);
// Sends a WM_NOTIFY from a control to its parent.
LRESULT NotifyParent(QWidget* control, NMHDR& header);

// Hands a message to the application's PreTranslateMessage (or, without an
// application, to the windows from the message's window up to its top level).
bool RunPreTranslate(MSG& msg);
bool WalkPreTranslateTree(MSG& msg);

// Installs the program-wide message filter once a toolkit application exists.
void EnsureMessageFilter();

// Brings a window to the top (a no-op on platforms without stacking).
void Raise(QWidget* widget);

// Key translation between the toolkit and the virtual keys.
UINT VirtualKeyFromQt(int key);
int QtKeyFromVirtualKey(UINT vk);

// Mnemonic handling of dialogs and form views: the visible, enabled control
// whose text has "&" + `ch`, or null.
CWnd* FindMnemonicControl(CWnd* parent, QChar ch);
// Presses a control as its mnemonic does (buttons click, a label moves the
// focus to the next control).
void ActivateMnemonic(CWnd* control);

// While a window handles WM_SETCURSOR, SetCursor sets that widget's cursor.
void SetCursorTarget(QWidget* widget);
QWidget* CursorTarget();

} // namespace vyx::detail
