/*
 * Streams and paints the freehand strokes, filled polygons, straight lines and ellipses of a map.
 * The order of the fields in each Serialize is the file format, so its storing and loading sides
 * must change together. Strokes and polygons share SerializeStroke and keep their type code in the
 * stream; lines and ellipses store none and rely on the code their constructor sets. Each Draw
 * selects its pen or brush for one call and puts the old one back before its own is destroyed.
 */
#include "maps/map_objects.h"

#include <algorithm>
#include <type_traits>

const CRuntimeClass CMapObject::runtimeClass =
    CRuntimeClass::Serial<CMapObject>("CMapObject", 1, &CObject::runtimeClass);
const CRuntimeClass CStroke::runtimeClass =
    CRuntimeClass::Serial<CStroke>("CStroke", 1, &CMapObject::runtimeClass);
const CRuntimeClass CPolyRgn::runtimeClass =
    CRuntimeClass::Serial<CPolyRgn>("CPolyRgn", 1, &CStroke::runtimeClass);
const CRuntimeClass CMapLine::runtimeClass =
    CRuntimeClass::Serial<CMapLine>("CMapLine", 1, &CMapObject::runtimeClass);
const CRuntimeClass CMapCircle::runtimeClass =
    CRuntimeClass::Serial<CMapCircle>("CMapCircle", 1, &CMapObject::runtimeClass);
const CRuntimeClass CMapSymbol::runtimeClass =
    CRuntimeClass::Serial<CMapSymbol>("CMapSymbol", 1, &CMapObject::runtimeClass);
const CRuntimeClass CMapContour::runtimeClass =
    CRuntimeClass::Serial<CMapContour>("CMapContour", 1, &CMapObject::runtimeClass);

// x goes before y. CStroke loads its points as one block and depends on this order.
void maps::SerializePoint(CArchive& ar, CPoint& p) {
    if (ar.IsStoring())
        ar << p.x << p.y;
    else
        ar >> p.x >> p.y;
}

// The edges are stored as they are, without normalizing, so a stroke's rectangle whose top is the
// greatest y comes back unchanged.
void maps::SerializeRect(CArchive& ar, CRect& r) {
    if (ar.IsStoring())
        ar << r.left << r.top << r.right << r.bottom;
    else
        ar >> r.left >> r.top >> r.right >> r.bottom;
}

void maps::ReadOwnType(CArchive& ar, int& type, int own, int other) {
    ar >> type;
    // With `other` at 0 only `own` passes: a stroke expects 888, so a stored 891 throws. The test
    // on 0 also keeps a stored code of 0 from matching a missing second code.
    if (type != own && (other == 0 || type != other))
        throw CArchiveException(CArchiveException::badClass, "type code of another class");
}

namespace {

// Selects a pen for the object's drawing and puts the old one back.
class PenScope {
public:
    PenScope(CDC* dc, int style, int width, COLORREF color)
        : m_dc(dc), m_pen(style, width, color), m_old(dc->SelectObject(&m_pen)) {}
    // A device that had no pen gets the stock black pen, never this dying one.
    ~PenScope() {
        m_dc->SelectObject(m_old ? m_old : static_cast<CPen*>(GetStockObject(BLACK_PEN)));
    }
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;

private:
    // The order of these members matters: they are built from top to bottom, so the pen exists
    // before m_old's initializer selects it. The destructor's body runs before m_pen is destroyed,
    // so the device no longer holds it by then.
    CDC* m_dc;
    CPen m_pen;
    CPen* m_old;
};

// A device that had no brush gets the stock white brush back.
void RestoreBrush(CDC* dc, CBrush* old) {
    dc->SelectObject(old ? old : static_cast<CBrush*>(GetStockObject(WHITE_BRUSH)));
}

// Lines and ellipses store the width as an int, while strokes store a WORD; the two layouts cannot
// be exchanged.
void SerializeStyled(CArchive& ar, int& width, COLORREF& color, int& style) {
    if (ar.IsStoring())
        ar << width << color << style;
    else
        ar >> width >> color >> style;
}

} // namespace

CStroke::CStroke() {
    m_nType = kTypeStroke;
}

CStroke::CStroke(int width, COLORREF color, int style)
    : m_nPenWidth(width), m_crColor(color), m_nPenStyle(style) {
    m_nType = kTypeStroke;
    m_rectBounding.SetRectEmpty();
}

void CStroke::Serialize(CArchive& ar) {
    SerializeStroke(ar, kTypeStroke);
}

void CStroke::SerializeStroke(CArchive& ar, int ownType) {
    if (ar.IsStoring()) {
        ar << m_nType;
        maps::SerializeRect(ar, m_rectBounding);
        // The width takes a WORD in the stream, so only 0 to 65535 come back as they were.
        ar << static_cast<WORD>(m_nPenWidth) << m_crColor << m_nPenStyle;
        ar.WriteCount(static_cast<DWORD>(m_pointArray.size()));
        for (CPoint& p : m_pointArray)
            maps::SerializePoint(ar, p);
    } else {
        // Read through a WORD to match the stored size; reading into the int member would take
        // bytes of the colour that follows.
        WORD width = 0;
        maps::ReadOwnType(ar, m_nType, ownType);
        maps::SerializeRect(ar, m_rectBounding);
        ar >> width >> m_crColor >> m_nPenStyle;
        m_nPenWidth = width;
        // 8 is the size of one stored point, two coordinates of 4 bytes.
        const DWORD count = ar.ReadCount(8);
        // The points are stored as they lie in memory (x, then y, 4 bytes
        // each, in the archive's byte order): read in one copy.
        static_assert(sizeof(CPoint) == 8 && std::is_standard_layout_v<CPoint>);
        // The elements must exist before the block is copied over them.
        m_pointArray.resize(count);
        ar.ReadExact(m_pointArray.data(), count * static_cast<UINT>(sizeof(CPoint)));
    }
}

BOOL CStroke::Draw(CDC* dc, int mode) {
    if (mode != kDrawShapes && mode != kDrawPolygons)
        return TRUE;
    PenScope pen(dc, m_nPenStyle, m_nPenWidth, m_crColor);
    // A stroke without points paints nothing (the editor never keeps one).
    if (m_pointArray.empty())
        return TRUE;
    // Three points give one MoveTo and two LineTo calls; a single point gives only the MoveTo.
    dc->MoveTo(m_pointArray.front());
    for (std::size_t i = 1; i < m_pointArray.size(); ++i)
        dc->LineTo(m_pointArray[i]);
    return TRUE;
}

void CStroke::FinishStroke() {
    if (m_pointArray.empty()) {
        m_rectBounding.SetRectEmpty();
        return;
    }
    const CPoint first = m_pointArray.front();
    // Starting at the first point, not at zeros, keeps the origin out of the box when no point
    // lies there.
    m_rectBounding = CRect(first.x, first.y, first.x, first.y);
    for (const CPoint& p : m_pointArray) {
        m_rectBounding.left = std::min(m_rectBounding.left, p.x);
        m_rectBounding.right = std::max(m_rectBounding.right, p.x);
        // Points (10,20) and (30,5) give left 10, top 20, right 30 and bottom 5, so bottom minus
        // top is -15.
        m_rectBounding.top = std::max(m_rectBounding.top, p.y);
        m_rectBounding.bottom = std::min(m_rectBounding.bottom, p.y);
    }
}

CPolyRgn::CPolyRgn() {
    m_nType = kTypePolygon;
}

CPolyRgn::CPolyRgn(COLORREF fill) : m_crFill(fill) {
    // Replaces the stroke's code that the base constructor set. m_nPoints is still 0 here, and
    // Draw paints nothing until it is at least 3.
    m_nType = kTypePolygon;
    m_brush.CreateSolidBrush(fill);
}

void CPolyRgn::Serialize(CArchive& ar) {
    SerializeStroke(ar, kTypePolygon);
    if (ar.IsStoring()) {
        ar << m_nPoints << m_crFill;
    } else {
        ar >> m_nPoints >> m_crFill;
        // The brush is not in the stream but follows from the colour. Any brush already held is
        // released before the new one is made.
        m_brush.DeleteObject();
        m_brush.CreateSolidBrush(m_crFill);
    }
}

BOOL CPolyRgn::Draw(CDC* dc, int) {
    // A stored count beyond the points that exist is cut to them.
    const int count = std::clamp(m_nPoints, 0, static_cast<int>(m_pointArray.size()));
    if (count < 3)
        return TRUE;
    // Polygon outlines with the current pen, so a null pen is needed to get the fill alone.
    CPen none;
    none.CreatePen(PS_NULL, 0, 0);
    CPen* oldPen = dc->SelectObject(&none);
    CBrush* oldBrush = dc->SelectObject(&m_brush);
    // WINDING also fills an area that the outline circles twice in the same direction, which the
    // alternate mode would leave open.
    const int oldFill = dc->SetPolyFillMode(WINDING);
    dc->Polygon(m_pointArray.data(), count);
    dc->SetPolyFillMode(oldFill);
    RestoreBrush(dc, oldBrush);
    dc->SelectObject(oldPen ? oldPen : static_cast<CPen*>(GetStockObject(BLACK_PEN)));
    return TRUE;
}

CMapLine::CMapLine() {
    m_nType = kTypeLine;
}

CMapLine::CMapLine(int x1, int y1, int x2, int y2, int width, COLORREF color, int style)
    : m_ptStart(x1, y1), m_ptEnd(x2, y2), m_nPenStyle(style), m_nPenWidth(width), m_crColor(color) {
    m_nType = kTypeLine;
}

// No type code is read, so m_nType stays as the default constructor set it.
void CMapLine::Serialize(CArchive& ar) {
    maps::SerializePoint(ar, m_ptStart);
    maps::SerializePoint(ar, m_ptEnd);
    SerializeStyled(ar, m_nPenWidth, m_crColor, m_nPenStyle);
}

BOOL CMapLine::Draw(CDC* dc, int) {
    PenScope pen(dc, m_nPenStyle, m_nPenWidth, m_crColor);
    dc->MoveTo(m_ptStart);
    dc->LineTo(m_ptEnd);
    return TRUE;
}

CMapCircle::CMapCircle() {
    m_nType = kTypeEllipse;
}

CMapCircle::CMapCircle(int x1, int y1, int x2, int y2, int width, COLORREF color, int style)
    : m_nPenStyle(style), m_ptCorner1(x1, y1), m_ptCorner2(x2, y2), m_nPenWidth(width),
      m_crColor(color) {
    m_nType = kTypeEllipse;
}

void CMapCircle::Serialize(CArchive& ar) {
    maps::SerializePoint(ar, m_ptCorner1);
    maps::SerializePoint(ar, m_ptCorner2);
    SerializeStyled(ar, m_nPenWidth, m_crColor, m_nPenStyle);
}

BOOL CMapCircle::Draw(CDC* dc, int) {
    PenScope pen(dc, m_nPenStyle, m_nPenWidth, m_crColor);
    // Ellipse fills with the current brush; the hollow one leaves the map inside the outline
    // visible.
    CBrush* oldBrush = dc->SelectObject(static_cast<CBrush*>(GetStockObject(HOLLOW_BRUSH)));
    dc->Ellipse(m_ptCorner1.x, m_ptCorner1.y, m_ptCorner2.x, m_ptCorner2.y);
    RestoreBrush(dc, oldBrush);
    return TRUE;
}

// The fields must be read in full although nothing draws them, because the next object in the
// stream starts where this one ends.
void CMapSymbol::Serialize(CArchive& ar) {
    maps::SerializeRect(ar, m_rect);
    maps::SerializePoint(ar, m_point);
    if (ar.IsStoring())
        ar << m_nValue;
    else
        ar >> m_nValue;
}

void CMapContour::Serialize(CArchive& ar) {
    maps::SerializePoint(ar, m_pt1);
    maps::SerializePoint(ar, m_pt2);
}
