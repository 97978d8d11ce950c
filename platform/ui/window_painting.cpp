#include "platform/ui/window_painting.h"

#include "platform/ui/dc.h"
#include "platform/ui/wnd_host.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace vyx::detail {

WindowPainting::~WindowPainting() {
    EndAllDrawingOutsidePaint();
}

void WindowPainting::InvalidateAll(const QRect& client) {
    m_invalid = QRegion(client);
}

void WindowPainting::Invalidate(const QRect& area) {
    m_invalid += area.normalized();
}

void WindowPainting::ShowDrawingOutsidePaint(QWidget* widget, const QRegion& invalid) {
    if (m_drawingOutsidePaint.isNull())
        return;
    EndAllDrawingOutsidePaint();
    // What the program invalidated is painted afresh: drawing made there
    // through a client DC is covered, as on the original system.
    if (!invalid.isEmpty()) {
        QPainter eraser(&m_drawingOutsidePaint);
        eraser.setCompositionMode(QPainter::CompositionMode_Source);
        eraser.setClipRegion(invalid);
        eraser.fillRect(m_drawingOutsidePaint.rect(), Qt::transparent);
    }
    QPainter painter(widget);
    painter.drawImage(0, 0, m_drawingOutsidePaint);
    m_drawingOutsidePaint = QImage();
}

void WindowPainting::StopSharing(const QPainter* painter) {
    if (m_sharedPainter == painter)
        m_sharedPainter = nullptr;
}

QPainter* WindowPainting::BeginDrawingOutsidePaint(CDC* dc, const QSize& size) {
    if (m_drawingOutsidePaint.isNull() || m_drawingOutsidePaint.size() != size) {
        EndAllDrawingOutsidePaint();
        m_drawingOutsidePaint = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_drawingOutsidePaint.fill(Qt::transparent);
    }
    auto* painter = new QPainter(&m_drawingOutsidePaint);
    m_dcsOutsidePaint.push_back(dc);
    return painter;
}

void WindowPainting::EndDrawingOutsidePaint(const CDC* dc) {
    std::erase(m_dcsOutsidePaint, dc);
}

void WindowPainting::EndAllDrawingOutsidePaint() {
    // Each DC takes itself off the list as it ends.
    while (!m_dcsOutsidePaint.empty()) {
        CDC* dc = m_dcsOutsidePaint.back();
        dc->EndWindowOverlay();
        // A DC whose window is going away no longer finds it.
        EndDrawingOutsidePaint(dc);
    }
}

void WindowPainting::PaintNow(QWidget* widget) {
    // Deferred: what is invalid stays so, and the event loop paints it.
    if (!widget->isVisible())
        return;
    if (const WindowPainting* top = TopLevelPaintingOf(widget); top && top->Deferred())
        return;
    const WindowPainting* painting = PaintingOf(widget);
    if (painting && painting->m_sharedPainter)
        return;
    // What the program invalidated, as the original system paints its
    // update region alone (the toolkit adds what it has to paint itself);
    // the whole window when nothing was, or when drawing made through a
    // client DC waits to be shown (it shows whole once).
    if (painting && !painting->m_invalid.isEmpty() && painting->m_drawingOutsidePaint.isNull())
        widget->repaint(painting->m_invalid);
    else
        widget->repaint();
}

void WindowPainting::Resume() {
    if (m_deferrals == 0 || --m_deferrals > 0)
        return;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
    waiting.swap(m_waiting);
    for (const auto& [context, work] : waiting)
        if (context)
            work();
}

void WindowPainting::WhenResumed(QObject* context, std::function<void()> work) {
    m_waiting.emplace_back(context, std::move(work));
}

WindowPainting* PaintingOf(const QWidget* widget) {
    WndHost* host = WndHost::Of(widget);
    return host ? &host->painting : nullptr;
}

WindowPainting* TopLevelPaintingOf(const QWidget* widget) {
    return widget ? PaintingOf(widget->window()) : nullptr;
}

} // namespace vyx::detail

vyx::DeferredPainting::DeferredPainting(const CWnd& window)
    : m_topLevel(window.GetSafeHwnd() ? window.GetSafeHwnd()->window() : nullptr) {
    if (detail::WindowPainting* painting = detail::PaintingOf(m_topLevel))
        painting->Defer();
}

vyx::DeferredPainting::~DeferredPainting() {
    if (detail::WindowPainting* painting = detail::PaintingOf(m_topLevel))
        painting->Resume();
}
