// CScrollView: a view that scrolls over a total size in any mapping mode.
// The bars are toolkit scroll bars laid over the view's right and bottom
// edges; the position is kept in device pixels, as the framework keeps it.

#include "platform/ui/frame.h"

#include <QEvent>
#include <QPalette>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

const CRuntimeClass CScrollView::runtimeClass =
    CRuntimeClass::Plain("CScrollView", &CView::runtimeClass);

// The two bars and the wheel of the view's window.
struct CScrollView::Bars : public QObject {
    // The bars and the corner are children of the view's window, so Qt draws them over it and
    // deletes them with it; the guarded pointers then turn null. All three stay hidden until
    // UpdateBars finds them needed.
    explicit Bars(CScrollView& owner, QWidget* window) : view(owner) {
        vertical = new QScrollBar(Qt::Vertical, window);
        horizontal = new QScrollBar(Qt::Horizontal, window);
        for (QScrollBar* bar : {vertical.data(), horizontal.data()}) {
            bar->hide();
            // The signal's value is dropped because Moved reads both bars: a position always needs
            // x and y together.
            QObject::connect(bar, &QScrollBar::valueChanged, this, [this](int) { Moved(); });
        }
        // The square between the two bars belongs to neither the bars nor the
        // view's picture: the system paints it in the face colour.
        corner = new QWidget(window);
        corner->setAutoFillBackground(true);
        QPalette face = corner->palette();
        face.setColor(QPalette::Window, vyx::SystemColour(COLOR_BTNFACE));
        corner->setPalette(face);
        corner->setAttribute(Qt::WA_NoMousePropagation);
        corner->hide();
        window->installEventFilter(this);
    }
    void Moved() {
        // ScrollToDevice and UpdateBars set the bars one after the other, and each change signals
        // back here. Without this test a move from (0, 0) to (50, 80) would set the horizontal
        // bar, read (50, 0) here and scroll to that, losing the 80.
        if (updating)
            return;
        view.ScrollToDevice(CPoint(horizontal->value(), vertical->value()));
    }
    // Takes the wheel only while the vertical bar shows; other events go on to the window.
    // Returning true keeps the window from handling the same wheel event again.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel || !vertical->isVisible())
            return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // Qt reports 120 for a usual wheel notch, positive when turned away from the user. Two
        // notches give 240, so with a line of 10 pixels the value drops by 2 * 3 * 10 = 60; the
        // bar keeps it within its range.
        const int notches = wheel->angleDelta().y() / 120;
        vertical->setValue(vertical->value() - notches * 3 * std::max(1, vertical->singleStep()));
        return true;
    }
    CScrollView& view;
    QPointer<QScrollBar> vertical;
    QPointer<QScrollBar> horizontal;
    QPointer<QWidget> corner;
    bool updating = false;
};

CScrollView::CScrollView() = default;
CScrollView::~CScrollView() = default;

int CScrollView::OnCreate(LPCREATESTRUCT cs) {
    return CView::OnCreate(cs);
}

CSize CScrollView::ToDevice(SIZE logical) const {
    CDC screen;
    screen.SetMapMode(m_mapMode);
    CSize size(logical.cx, logical.cy);
    screen.LPtoDP(&size);
    return size;
}

void CScrollView::SetScrollSizes(int mapMode, SIZE total, SIZE page, SIZE line) {
    // The mode is stored before the sizes are converted, because ToDevice reads it.
    m_mapMode = mapMode;
    m_totalSize = total;
    m_bScrollSizesSet = true;
    m_totalDev = ToDevice(total);
    // The framework's defaults: a tenth of the total a page, a tenth of a page a line.
    m_pageDev = page.cx || page.cy ? ToDevice(page) : CSize(m_totalDev.cx / 10, m_totalDev.cy / 10);
    // Only a size of 0 by 0 asks for the default; one non-zero side is enough for the given size
    // to be used. A total of 1000 by 2000 pixels gives a page of 100 by 200 and a line of 10 by
    // 20.
    m_lineDev = line.cx || line.cy ? ToDevice(line) : CSize(m_pageDev.cx / 10, m_pageDev.cy / 10);
    UpdateBars();
}

void CScrollView::GetDeviceScrollSizes(int& mapMode, SIZE& total, SIZE& page, SIZE& line) const {
    mapMode = m_mapMode;
    total = m_totalDev;
    page = m_pageDev;
    line = m_lineDev;
}

CPoint CScrollView::GetScrollPosition() const {
    CDC screen;
    screen.SetMapMode(m_mapMode);
    CPoint position = m_scrollPos;
    screen.DPtoLP(&position);
    return position;
}

void CScrollView::ScrollToPosition(POINT logical) {
    CDC screen;
    screen.SetMapMode(m_mapMode);
    CPoint device(logical.x, logical.y);
    screen.LPtoDP(&device);
    ScrollToDevice(device);
}

// Here `pos` is in device pixels, unlike the logical point of ScrollToPosition, and a bar other
// than SB_HORZ counts as the vertical one. Returns the position held before the move.
int CScrollView::SetScrollPos(int bar, int pos, BOOL) {
    const int old = bar == SB_HORZ ? m_scrollPos.x : m_scrollPos.y;
    ScrollToDevice(bar == SB_HORZ ? CPoint(pos, m_scrollPos.y) : CPoint(m_scrollPos.x, pos));
    return old;
}

// The bars, the scroll messages and the position setters all end here, so they may pass values
// beyond either end. Without a window the visible size counts as 0 and the limit is the whole
// total; UpdateBars lowers it once there is a window.
void CScrollView::ScrollToDevice(CPoint device) {
    int width = 0, height = 0;
    if (m_hWnd) {
        width =
            m_hWnd->width() -
            (m_bars && m_bars->vertical->isVisible() ? m_bars->vertical->sizeHint().width() : 0);
        height = m_hWnd->height() - (m_bars && m_bars->horizontal->isVisible()
                                         ? m_bars->horizontal->sizeHint().height()
                                         : 0);
    }
    // The last position still fills the view: a total height of 1000 with 300 pixels visible stops
    // at 700. The inner max gives 0 when the total is smaller than the view, since std::clamp
    // needs an upper bound not below the lower one.
    const CPoint clamped(std::clamp<int>(device.x, 0, std::max(0, m_totalDev.cx - width)),
                         std::clamp<int>(device.y, 0, std::max(0, m_totalDev.cy - height)));
    if (clamped == m_scrollPos)
        return;
    m_scrollPos = clamped;
    if (m_bars) {
        m_bars->updating = true;
        m_bars->horizontal->setValue(m_scrollPos.x);
        m_bars->vertical->setValue(m_scrollPos.y);
        m_bars->updating = false;
    }
    if (m_hWnd)
        Invalidate(TRUE);
}

void CScrollView::UpdateBars() {
    if (!m_hWnd || !m_bScrollSizesSet)
        return;
    if (!m_bars)
        m_bars = std::make_unique<Bars>(*this, m_hWnd);
    QScrollBar* v = m_bars->vertical;
    QScrollBar* h = m_bars->horizontal;
    const int barWidth = v->sizeHint().width(), barHeight = h->sizeHint().height();
    int width = m_hWnd->width(), height = m_hWnd->height();
    // A bar takes room from the other direction, which may then need its bar too.
    bool needV = m_totalDev.cy > height, needH = m_totalDev.cx > width;
    // With 16-pixel bars, a 200 by 200 window and a total of 190 by 300, the height needs the
    // vertical bar; that leaves 184 pixels of width for 190, so the horizontal bar is needed too.
    // One pass is enough, because a bar added by the second line means the other is already there.
    needV = needV || (needH && m_totalDev.cy > height - barHeight);
    needH = needH || (needV && m_totalDev.cx > width - barWidth);
    if (needV)
        width -= barWidth;
    if (needH)
        height -= barHeight;
    // A new range can change a bar's value and signal Moved, which would scroll the view while
    // only one bar is up to date.
    m_bars->updating = true;
    v->setGeometry(width, 0, barWidth, height);
    h->setGeometry(0, height, width, barHeight);
    v->setRange(0, std::max(0, m_totalDev.cy - height));
    h->setRange(0, std::max(0, m_totalDev.cx - width));
    // A page is held to the visible size so that paging skips nothing, and to at least 1 so that
    // it moves.
    v->setPageStep(std::max(1, std::min<int>(m_pageDev.cy, height)));
    h->setPageStep(std::max(1, std::min<int>(m_pageDev.cx, width)));
    v->setSingleStep(std::max<int>(1, m_lineDev.cy));
    h->setSingleStep(std::max<int>(1, m_lineDev.cx));
    v->setVisible(needV);
    h->setVisible(needH);
    m_bars->corner->setGeometry(width, height, barWidth, barHeight);
    m_bars->corner->setVisible(needV && needH);
    // A smaller total or a larger window can leave the old position past the end: 700 under a new
    // maximum of 500 becomes 500.
    m_scrollPos =
        CPoint(std::min(m_scrollPos.x, h->maximum()), std::min(m_scrollPos.y, v->maximum()));
    v->setValue(m_scrollPos.y);
    h->setValue(m_scrollPos.x);
    m_bars->updating = false;
    Invalidate(TRUE);
}

void CScrollView::OnSize(UINT type, int cx, int cy) {
    CView::OnSize(type, cx, cy);
    UpdateBars();
}

namespace {
// Where a scroll bar's request moves one direction's position to.
int ScrolledTo(UINT code, UINT pos, int position, int line, int page, int window, int total) {
    // The system's left and right codes share the values of the up and down ones, so one switch
    // serves both directions. The result may lie out of range, as SB_BOTTOM's total does;
    // ScrollToDevice brings it back.
    switch (code) {
    case SB_LINEUP:
        return position - line;
    case SB_LINEDOWN:
        return position + line;
    case SB_PAGEUP:
        return position - std::min(page, window);
    case SB_PAGEDOWN:
        return position + std::min(page, window);
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return total;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return static_cast<int>(pos);
    default:
        return position;
    }
}
} // namespace

void CScrollView::OnVScroll(UINT code, UINT pos, CWnd*) {
    const int y = ScrolledTo(code, pos, m_scrollPos.y, m_lineDev.cy, m_pageDev.cy,
                             m_hWnd ? m_hWnd->height() : 0, m_totalDev.cy);
    ScrollToDevice(CPoint(m_scrollPos.x, y));
}

void CScrollView::OnHScroll(UINT code, UINT pos, CWnd*) {
    const int x = ScrolledTo(code, pos, m_scrollPos.x, m_lineDev.cx, m_pageDev.cx,
                             m_hWnd ? m_hWnd->width() : 0, m_totalDev.cx);
    ScrollToDevice(CPoint(x, m_scrollPos.y));
}

void CScrollView::ResizeParentToFit(BOOL shrinkOnly) {
    CFrameWnd* frame = GetParentFrame();
    if (!frame || !frame->GetSafeHwnd())
        return;
    QWidget* top = frame->GetSafeHwnd();
    QSize size(m_totalSize.cx, m_totalSize.cy + frame->ClientTop());
    // Each side is limited separately: a wanted 1000 by 400 in an 800 by 600 frame becomes 800 by
    // 400.
    if (shrinkOnly)
        size = size.boundedTo(top->size());
    // A frame without a sizing border gets a fixed size, which also stops the user from resizing
    // it.
    if (!(frame->GetStyle() & WS_THICKFRAME))
        top->setFixedSize(size);
    else
        top->resize(size);
    frame->RecalcLayout();
}

// A printing context keeps its own mapping mode and origin. On screen, at scroll position (0,
// 200), what lies 250 pixels down the whole picture is drawn 50 pixels down the view.
void CScrollView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    if (dc && !dc->IsPrinting()) {
        dc->SetMapMode(m_mapMode);
        // The screen shows the part of the view at the scroll position.
        if (m_bScrollSizesSet)
            dc->SetViewportOrg(-m_scrollPos.x, -m_scrollPos.y);
    }
    CView::OnPrepareDC(dc, info);
}
