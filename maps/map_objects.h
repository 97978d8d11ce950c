#pragma once
// The drawn objects of a map section: freehand strokes (also the eraser,
// river and road strokes), filled polygons, straight lines and ellipses,
// and two older classes that maps may still name. Each object's Serialize
// is its stream in the map file; the renderer picks Draw by m_nType.

#include "platform/core/archive.h"
#include "platform/ui/dc.h"
#include "platform/ui/gdi.h"

#include <vector>

// Type codes that tell the renderer an object's class.
enum MapObjectType {
    kTypeStroke = 888,
    kTypeText = 889,
    kTypeTile = 890,
    kTypePolygon = 891,
    kTypeEncounter = 892,
    kTypeLine = 893,
    kTypeEllipse = 894,
    kTypeRiverPiece = 895,
    kTypeRoadPiece = 896,
};

// The drawing modes the editing view passes.
inline constexpr int kDrawShapes = 15;
inline constexpr int kDrawPolygons = 0;

// Every object of a section list is one; the views read m_nType of each
// and take the object for the class the code names, so a class reads only
// its own codes from a file.
class CMapObject : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    int m_nType = 0;
};

class CStroke : public CMapObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CStroke();
    CStroke(int width, COLORREF color, int style = PS_SOLID);

    void Serialize(CArchive& ar) override;
    // FALSE when the pen cannot be made; modes other than 0 and 15 draw nothing.
    BOOL Draw(CDC* dc, int mode);
    // The bounding rectangle of the points, with top the greatest y.
    void FinishStroke();

    int m_nPenWidth = 0;
    COLORREF m_crColor = 0;
    std::vector<CPoint> m_pointArray;
    CRect m_rectBounding;
    int m_nPenStyle = PS_SOLID;

protected:
    // The stroke's stream; its type item must be `ownType`.
    void SerializeStroke(CArchive& ar, int ownType);
};

class CPolyRgn : public CStroke {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CPolyRgn();
    explicit CPolyRgn(COLORREF fill);

    void Serialize(CArchive& ar) override;
    // Fills the polygon of the first m_nPoints points; the outline is not drawn.
    BOOL Draw(CDC* dc, int mode);

    CBrush m_brush;
    COLORREF m_crFill = 0;
    int m_nPoints = 0;
};

class CMapLine : public CMapObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CMapLine();
    CMapLine(int x1, int y1, int x2, int y2, int width, COLORREF color, int style);

    void Serialize(CArchive& ar) override;
    BOOL Draw(CDC* dc, int mode);

    CPoint m_ptStart;
    CPoint m_ptEnd;
    int m_nPenStyle = PS_SOLID;
    int m_nPenWidth = 1;
    COLORREF m_crColor = 0;
};

class CMapCircle : public CMapObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CMapCircle();
    CMapCircle(int x1, int y1, int x2, int y2, int width, COLORREF color, int style);

    void Serialize(CArchive& ar) override;
    BOOL Draw(CDC* dc, int mode);

    int m_nPenStyle = PS_SOLID;
    CPoint m_ptCorner1;
    CPoint m_ptCorner2;
    int m_nPenWidth = 1;
    COLORREF m_crColor = 0;
};

// Read when a map names them; the editor neither makes nor draws them.
// They are map objects without a type code, so the views pass them by.
class CMapSymbol : public CMapObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void Serialize(CArchive& ar) override;
    CRect m_rect;
    CPoint m_point;
    int m_nValue = 0;
};

class CMapContour : public CMapObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void Serialize(CArchive& ar) override;
    CPoint m_pt1;
    CPoint m_pt2;
};

// Stream helpers shared by the map objects.
namespace maps {
void SerializePoint(CArchive& ar, CPoint& p);
void SerializeRect(CArchive& ar, CRect& r);
// Reads an object's type item; a code that is not `own` (or `other`, for a
// class of two kinds) is a format error.
void ReadOwnType(CArchive& ar, int& type, int own, int other = 0);
} // namespace maps
