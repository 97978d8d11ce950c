/*
 * Turns key and mouse input into positions and angles for the ray caster and has it draw each
 * result. Input handlers read the position from the engine, change it and hand it to MoveAndPaint,
 * so the engine holds the only copy. OnInitialUpdate makes the drawing surface and supplies the
 * grid before the walk begins. Window painting and printing show whatever position the engine then
 * holds.
 */
#include "maps/map3d_view.h"

#include "maps/cartolin_doc.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"

#include <algorithm>
#include <cmath>

const CRuntimeClass CMap3DView::runtimeClass =
    CRuntimeClass::Dynamic<CMap3DView>("CMap3DView", &CView::runtimeClass);

namespace {

constexpr int kTurn = 48; // 12 degrees of 1440 units
constexpr int kStep = 10; // world units; a cell is 64
constexpr int kMouseScale = 8;
constexpr int kMouseTurnLimit = 100;

// The angle in radians as the walk computes it, in single precision.
float Radians(int angle) {
    // The last factor is 1/720, so 1440 units make a full circle: 360 gives 360 * pi / 720, a
    // quarter turn.
    return static_cast<float>(angle) * 3.141592654f * 0.0013888889f;
}

// Corrects by one full turn at most, so the input may be no further out than that; turns here are
// at most 100 units. With 1440 units, 1420 + 48 = 1468 becomes 28, and 10 - 48 = -38 becomes 1402.
int IntoTurn(int angle) {
    if (angle >= CRayCaster::kFullTurn)
        return angle - CRayCaster::kFullTurn;
    if (angle < 0)
        return angle + CRayCaster::kFullTurn;
    return angle;
}

} // namespace

CMap3DView::CMap3DView() {
    m_engine.Init(CRayCaster::StandardWallFaces().data());
}

CCartolinDoc* CMap3DView::GetDocument() const {
    return dynamic_cast<CCartolinDoc*>(m_pDocument);
}

BOOL CMap3DView::PreCreateWindow(CREATESTRUCT& cs) {
    return CView::PreCreateWindow(cs);
}

int CMap3DView::OnCreate(LPCREATESTRUCT cs) {
    return CView::OnCreate(cs) == -1 ? -1 : 0;
}

void CMap3DView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    m_engine.CreateSurface(this);
    // The grid is taken once: later edits of the map do not reach this window.
    if (CCartolinDoc* document = GetDocument())
        m_engine.SetGrid(CSize(CCartolinDoc::kColumns, CCartolinDoc::kRows), document->m_acGrid);
}

void CMap3DView::OnDraw(CDC* dc) {
    m_engine.Paint(dc);
}

void CMap3DView::OnSize(UINT type, int cx, int cy) {
    CView::OnSize(type, cx, cy);
    m_engine.Resize();
}

// Draws straight to the window instead of invalidating it, so each move is seen without waiting
// for a paint message.
void CMap3DView::MoveAndPaint(int x, int y, int angle) {
    m_engine.MoveTo(x, y, angle);
    CClientDC dc(this);
    m_engine.Paint(&dc);
}

void CMap3DView::OnKeyDown(UINT key, UINT, UINT) {
    int x = 0, y = 0, angle = 0;
    m_engine.GetPosition(x, y, angle);
    // Each key press is one step or turn, whatever its repeat count.
    switch (key) {
    case VK_LEFT:
        angle = IntoTurn(angle - kTurn);
        break;
    case VK_RIGHT:
        angle = IntoTurn(angle + kTurn);
        break;
    case VK_UP:
    case VK_DOWN: {
        const float r = Radians(angle);
        // Both parts are cut towards zero: at angle 48 (12 degrees) the step is 2 by 9 units. At
        // angle 0, up adds 10 to y and leaves x alone.
        const int dx = static_cast<int>(std::sin(r) * kStep);
        const int dy = static_cast<int>(std::cos(r) * kStep);
        const int sign = key == VK_UP ? 1 : -1;
        x -= sign * dx;
        y += sign * dy;
        break;
    }
    default:
        // Other keys neither move nor repaint.
        return;
    }
    MoveAndPaint(x, y, angle);
}

void CMap3DView::OnLButtonDown(UINT, CPoint point) {
    m_bMouseLook = !m_bMouseLook;
    // The starting point is taken at the click, so the first move is measured from there and does
    // not jump.
    if (m_bMouseLook)
        m_ptLast = point;
}

void CMap3DView::OnMouseMove(UINT, CPoint point) {
    if (!m_bMouseLook)
        return;
    int x = 0, y = 0, angle = 0;
    m_engine.GetPosition(x, y, angle);
    // Up walks forwards with the angle from before this step's turn.
    const float r = Radians(angle);
    // Screen y grows downwards, so moving the mouse up gives a positive value: 3 pixels up walk 24
    // units.
    const int forward = (m_ptLast.y - point.y) * kMouseScale;
    if (forward != 0) {
        x -= static_cast<int>(std::sin(r) * static_cast<float>(forward));
        y += static_cast<int>(std::cos(r) * static_cast<float>(forward));
    }
    int turn = (point.x - m_ptLast.x) * kMouseScale;
    if (turn != 0) {
        // Limits one event to 100 units, 25 degrees: 20 pixels would give 160 and are cut to 100.
        turn = std::clamp(turn, -kMouseTurnLimit, kMouseTurnLimit);
        angle = IntoTurn(angle + turn);
    }
    if (forward == 0 && turn == 0)
        return;
    MoveAndPaint(x, y, angle);
    m_ptLast = point;
}

BOOL CMap3DView::OnQueryNewPalette() {
    return m_engine.RealizePalette();
}

void CMap3DView::OnPaletteChanged(CWnd* focusWindow) {
    // Skips the change this window caused itself; answering it would realize the palette again and
    // again.
    if (focusWindow != this)
        OnQueryNewPalette();
}

BOOL CMap3DView::OnPreparePrinting(CPrintInfo* info) {
    // One page: the print dialog offers no other.
    info->SetMaxPage(1);
    return DoPreparePrinting(info);
}

void CMap3DView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CMap3DView::OnPrint(CDC* dc, CPrintInfo*) {
    m_engine.PaintForPrint(dc);
}

void CMap3DView::OnEndPrinting(CDC*, CPrintInfo*) {}
