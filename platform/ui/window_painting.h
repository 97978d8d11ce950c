#pragma once
// How a window paints, kept by each window the layer makes:
//
// - What the program invalidated since the last paint, and the part of the
//   window the paint in progress brings up to date.
// - The painter of a paint in progress, shared by every DC made for the
//   window meanwhile (a client DC taken in a WM_PAINT handler draws with it).
// - Drawing made through a window DC outside painting (`GetDC`,
//   `CClientDC`), which may be kept across messages, as a drawing tool keeps
//   one for a whole drag: it draws on a picture over the window that the next
//   paint shows; what the program invalidated is painted afresh, so drawing
//   made there is covered. A paint ends the DCs' painters and the next
//   drawing call opens a new one.
// - A paint asked for at once (`UpdateWindow`, `RedrawWindow` with
//   `RDW_UPDATENOW`) paints what the program invalidated (the whole window
//   when nothing was, or when drawing outside painting waits to be shown).
//   It waits for the event loop while the top-level window it is in defers
//   painting (`vyx::DeferredPainting`), and so does the layout of a list box
//   whose lines change meanwhile: it is laid out when the deferral ends, so
//   that the one paint finds it ready.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>

#include <functional>
#include <utility>
#include <vector>

class CDC;
class QPainter;
class QWidget;

namespace vyx::detail {

class WindowPainting {
public:
    WindowPainting() = default;
    ~WindowPainting();
    WindowPainting(const WindowPainting&) = delete;
    WindowPainting& operator=(const WindowPainting&) = delete;

    // The whole client area `client` or a part of it needs painting.
    void InvalidateAll(const QRect& client);
    void Invalidate(const QRect& area);
    const QRegion& Invalid() const { return m_invalid; }

    // A paint of the window: what was invalidated until now, which the
    // paint covers (taken first, so that what the paint invalidates waits
    // for the next one); then the part it brings up to date, until EndPaint.
    QRegion TakeInvalid() { return std::exchange(m_invalid, QRegion()); }
    void BeginPaint(const QRect& updated) { m_paintRect = updated; }
    void EndPaint() { m_paintRect = QRect(); }
    // Empty outside painting.
    const QRect& PaintRect() const { return m_paintRect; }
    // Puts the drawing made through DCs outside painting over what the
    // paint drew, with `invalid` (what the paint covered) cleared from it.
    void ShowDrawingOutsidePaint(QWidget* widget, const QRegion& invalid);

    // The painter every DC of the window shares during a paint (null: none).
    QPainter* SharedPainter() const { return m_sharedPainter; }
    void SharePainter(QPainter* painter) { m_sharedPainter = painter; }
    void StopSharing(const QPainter* painter);

    // A painter for `dc` drawing outside painting, on the picture the next
    // paint shows; EndDrawingOutsidePaint forgets the DC once its painter
    // has ended.
    QPainter* BeginDrawingOutsidePaint(CDC* dc, const QSize& size);
    void EndDrawingOutsidePaint(const CDC* dc);
    // Ends the painters of all the DCs drawing outside painting.
    void EndAllDrawingOutsidePaint();

    // Paints `widget` now, as UpdateWindow asks (see above).
    static void PaintNow(QWidget* widget);

    // While deferred (counted: deferrals nest), paints asked for at once of
    // the windows inside wait for the event loop.
    bool Deferred() const { return m_deferrals > 0; }
    void Defer() { ++m_deferrals; }
    // The last deferral's end runs the work waiting for it.
    void Resume();
    // Runs `work` when the deferral ends, unless `context` is gone by then.
    void WhenResumed(QObject* context, std::function<void()> work);

private:
    QRegion m_invalid;
    QRect m_paintRect;
    QPainter* m_sharedPainter = nullptr;
    QImage m_drawingOutsidePaint;
    std::vector<CDC*> m_dcsOutsidePaint;
    int m_deferrals = 0;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting;
};

// The painting of the window behind `widget` (null for a widget the layer
// did not make), and of the top-level window it is in.
WindowPainting* PaintingOf(const QWidget* widget);
WindowPainting* TopLevelPaintingOf(const QWidget* widget);

} // namespace vyx::detail
