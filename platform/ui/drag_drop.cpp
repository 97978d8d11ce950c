/*
 * Runs a drag inside the program from its start to its resulting effect. DoDragDrop copies the
 * source's blocks into a data object, wraps it in a Session and lets either the installed driver
 * or the mouse loop move that session. The session finds the drop target for the window under the
 * pointer, sends it enter, over, leave and drop, and masks its answers with the effects the source
 * allows. Targets are looked up in one shared map that Register and Revoke keep up to date.
 */
#include "platform/ui/drag_drop.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <cstring>

namespace {

// The map owns neither windows nor targets. A target takes its own entry out in Revoke, which its
// destructor also calls.
std::map<const CWnd*, COleDropTarget*>& Targets() {
    static std::map<const CWnd*, COleDropTarget*> targets;
    return targets;
}

UINT g_lastDragCursor = 0;

// The layer's own cursors for an effect, while a drag runs.
void ShowDefaultCursor(DROPEFFECT effect) {
    // Reset before the application check, so LastDragCursor reports 0 even when there is no cursor
    // to change.
    g_lastDragCursor = 0;
    if (!QGuiApplication::instance())
        return;
    // With several bits set, copy wins over move and move over link: effect 3 (copy and move)
    // shows the copy cursor.
    Qt::CursorShape shape = Qt::ForbiddenCursor;
    if (effect & DROPEFFECT_COPY)
        shape = Qt::DragCopyCursor;
    else if (effect & DROPEFFECT_MOVE)
        shape = Qt::DragMoveCursor;
    else if (effect & DROPEFFECT_LINK)
        shape = Qt::DragLinkCursor;
    // Replaces the override cursor that DoDragDrop pushed instead of pushing another, so its
    // single restore is enough however often the drag moves.
    QGuiApplication::changeOverrideCursor(QCursor(shape));
}

class Session : public vyx::DragSession {
public:
    Session(COleDataObject& data, DROPEFFECT allowed, COleDropSource& source)
        : m_data(data), m_allowed(allowed), m_source(source) {}

    DROPEFFECT MoveTo(CWnd* wnd, CPoint point) override {
        if (m_done)
            return DROPEFFECT_NONE;
        // The drop target of the window or of the nearest parent that has one.
        COleDropTarget* target = nullptr;
        CWnd* targetWnd = wnd;
        // A null window ends the loop at once and leaves the target null, which counts as leaving
        // the previous target.
        for (; targetWnd; targetWnd = targetWnd->GetParent()) {
            auto it = Targets().find(targetWnd);
            if (it != Targets().end()) {
                target = it->second;
                break;
            }
        }
        // The point arrives in the coordinates of the window under the pointer, but the target
        // expects those of its registered window.
        if (target && targetWnd != wnd)
            wnd->MapWindowPoints(targetWnd, &point, 1);
        // The old target hears its leave before the new one hears its enter. Moving between
        // children of one registered window keeps the same target and only sends over.
        if (target != m_target) {
            if (m_target)
                m_target->OnDragLeave(m_targetWnd);
            m_target = target;
            m_targetWnd = targetWnd;
            // The answer is cut to what the source allows: a target answering 3 (copy and move)
            // when only copy (1) is allowed gives 1.
            m_effect = target ? target->OnDragEnter(targetWnd, &m_data, 0, point) & m_allowed
                              : DROPEFFECT_NONE;
        } else if (target) {
            m_effect = target->OnDragOver(targetWnd, &m_data, 0, point) & m_allowed;
        }
        // Kept in the target window's coordinates, because Drop has no point of its own and passes
        // this one on.
        m_point = point;
        // Asked on every move, also over no target, so that the source can show that a drop is
        // refused there.
        if (m_source.GiveFeedback(m_effect) == DRAGDROP_S_USEDEFAULTCURSORS)
            ShowDefaultCursor(m_effect);
        return m_effect;
    }

    void Drop() override {
        if (m_done)
            return;
        // Set before the target is called, so a move, drop or cancel made from inside its handler
        // does nothing.
        m_done = true;
        if (!m_target)
            return;
        // A target that was entered but offers no allowed effect gets a leave instead of a drop,
        // so it can still undo its drag feedback.
        if (m_effect == DROPEFFECT_NONE) {
            m_target->OnDragLeave(m_targetWnd);
            return;
        }
        // The result stays DROPEFFECT_NONE when the target refuses the drop.
        if (m_target->OnDrop(m_targetWnd, &m_data, m_effect, m_point))
            m_result = m_effect;
    }

    // Does nothing once the drag has ended, so DoDragDrop can call it after any driver without
    // changing a finished drop.
    void Cancel() override {
        if (m_done)
            return;
        m_done = true;
        if (m_target)
            m_target->OnDragLeave(m_targetWnd);
    }

    bool Done() const { return m_done; }
    DROPEFFECT Result() const { return m_result; }

private:
    COleDataObject& m_data;
    DROPEFFECT m_allowed;
    COleDropSource& m_source;
    COleDropTarget* m_target = nullptr;
    CWnd* m_targetWnd = nullptr;
    DROPEFFECT m_effect = DROPEFFECT_NONE;
    CPoint m_point;
    bool m_done = false;
    DROPEFFECT m_result = DROPEFFECT_NONE;
};

// The window object under a global position, or null.
CWnd* WindowAt(const QPoint& global, CPoint& client) {
    // The widget under the pointer may have no window object of its own, so the search climbs to
    // the nearest ancestor with one. The client point is written only when one is found.
    for (QWidget* widget = QApplication::widgetAt(global); widget;
         widget = widget->parentWidget()) {
        if (CWnd* wnd = CWnd::FromWidget(widget)) {
            QPoint local = widget->mapFromGlobal(global);
            client = CPoint(local.x(), local.y());
            return wnd;
        }
    }
    return nullptr;
}

// Follows the mouse until the button is released or Escape is pressed.
class MouseDrag : public QObject {
public:
    explicit MouseDrag(Session& session) : m_session(session) {}

    void Run() {
        if (!QApplication::instance()) {
            m_session.Cancel();
            return;
        }
        qApp->installEventFilter(this);
        // Enters the target already under the pointer without waiting for the first mouse event.
        Move(QCursor::pos());
        // A handler that processed events during that first move may have ended the drag. Its quit
        // would have come before exec, and the loop would then wait on.
        if (!m_session.Done())
            m_loop.exec();
        qApp->removeEventFilter(this);
    }

protected:
    // Sees the events of the whole application. Returning true keeps mouse and key input from the
    // widgets while the drag runs; other events, such as painting and timers, pass through.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseMove:
            Move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            // Moves first, so the target and effect are those of the release point and not of the
            // last move event.
            Move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            m_session.Drop();
            m_loop.quit();
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                m_session.Cancel();
                m_loop.quit();
            }
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyRelease:
            return true;
        default:
            return false;
        }
    }

private:
    void Move(const QPoint& global) {
        CPoint client;
        CWnd* wnd = WindowAt(global, client);
        m_session.MoveTo(wnd, client);
    }

    Session& m_session;
    QEventLoop m_loop;
};

// An empty function means that the mouse loop drives the drag.
vyx::DragDriver& Driver() {
    static vyx::DragDriver driver;
    return driver;
}

} // namespace

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT format) const {
    return m_data.count(format) ? TRUE : FALSE;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT format) const {
    // An empty block yields null here, although IsDataAvailable answers TRUE for its format.
    auto it = m_data.find(format);
    if (it == m_data.end() || it->second.empty())
        return nullptr;
    HGLOBAL block = GlobalAlloc(GHND, it->second.size());
    if (block) {
        std::memcpy(GlobalLock(block), it->second.data(), it->second.size());
        GlobalUnlock(block);
    }
    return block;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT) {
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

COleDataSource::~COleDataSource() {
    Empty();
}

void COleDataSource::CacheGlobalData(CLIPFORMAT format, HGLOBAL block) {
    // A second block in the same format replaces the first, which is freed here because the map
    // would lose its only handle.
    auto it = m_blocks.find(format);
    if (it != m_blocks.end())
        GlobalFree(it->second);
    m_blocks[format] = block;
}

void COleDataSource::Empty() {
    for (auto& [format, block] : m_blocks)
        GlobalFree(block);
    m_blocks.clear();
}

DROPEFFECT COleDataSource::DoDragDrop(DROPEFFECT allowed, LPCRECT, COleDropSource* dropSource) {
    COleDataObject data;
    // The drag works on copies, so a target never holds the source's own blocks.
    for (const auto& [format, block] : m_blocks) {
        auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
        data.m_data[format].assign(bytes, bytes + GlobalSize(block));
        GlobalUnlock(block);
    }
    // Declared before the session, which keeps a reference to it.
    COleDropSource defaultSource;
    Session session(data, allowed, dropSource ? *dropSource : defaultSource);
    // Remembered so that the restore at the end matches exactly one push.
    bool cursor = QGuiApplication::instance() != nullptr;
    if (cursor)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ForbiddenCursor));
    if (Driver()) {
        Driver()(session);
        session.Cancel(); // a script that neither dropped nor cancelled
    } else {
        MouseDrag(session).Run();
    }
    if (cursor)
        QGuiApplication::restoreOverrideCursor();
    return session.Result();
}

COleDropTarget::~COleDropTarget() {
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* wnd) {
    if (!wnd)
        return FALSE;
    // One target serves one window at a time. A null window is refused before this, leaving the
    // earlier registration in place.
    Revoke();
    m_wnd = wnd;
    Targets()[wnd] = this;
    return TRUE;
}

void COleDropTarget::Revoke() {
    if (!m_wnd)
        return;
    auto it = Targets().find(m_wnd);
    // Another target may have registered for the same window since and taken over the entry; then
    // it must stay.
    if (it != Targets().end() && it->second == this)
        Targets().erase(it);
    m_wnd = nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd* wnd, COleDataObject* data, DWORD keyState,
                                       CPoint point) {
    // A window that does not implement the interface, or a null one, gives a null cast and so
    // accepts nothing.
    auto* window = dynamic_cast<IOleDropTargetWindow*>(wnd);
    return window ? window->OnDragEnter(data, keyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd* wnd, COleDataObject* data, DWORD keyState,
                                      CPoint point) {
    auto* window = dynamic_cast<IOleDropTargetWindow*>(wnd);
    return window ? window->OnDragOver(data, keyState, point) : DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(CWnd* wnd) {
    if (auto* window = dynamic_cast<IOleDropTargetWindow*>(wnd))
        window->OnDragLeave();
}

BOOL COleDropTarget::OnDrop(CWnd* wnd, COleDataObject* data, DROPEFFECT effect, CPoint point) {
    auto* window = dynamic_cast<IOleDropTargetWindow*>(wnd);
    return window ? window->OnDrop(data, effect, point) : FALSE;
}

namespace vyx {

// Returns the previous driver so that the caller can put it back; an empty driver brings back the
// mouse loop.
DragDriver SetDragDriver(DragDriver driver) {
    DragDriver old = std::move(Driver());
    Driver() = std::move(driver);
    return old;
}

UINT LastDragCursor() {
    return g_lastDragCursor;
}

// The number lasts until the next feedback that uses the default cursors, so a source calling this
// from GiveFeedback should return S_OK.
void SetDragCursor(UINT resourceId) {
    g_lastDragCursor = resourceId;
}

} // namespace vyx
