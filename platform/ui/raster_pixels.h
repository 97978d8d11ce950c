#pragma once
// Drawing written straight into a 32-bit picture, pixel for pixel as the
// toolkit's raster painter draws it: aliased lines with a solid, opaque pen
// in its plain source-over mode, and a picture copied at another size
// without smoothing. The map view's strokes and grids are thousands of
// short lines, and through the painter each one costs a pen change and a
// stroker set up for a handful of pixels; its zoomed copy is two million
// pixels from a few hundred thousand, and its cells are hundreds of small
// pictures copied at their own size.

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QtGlobal>

namespace vyx {

// The pixels a line may change.
struct RasterTarget {
    quint32* bits = nullptr;
    qsizetype pixelsPerLine = 0;
    QRect bounds; // the whole picture
    QRect clip;   // inside `bounds`; an empty clip changes nothing
};

// The painter's line from `a` to `b` (device coordinates) with a pen one
// pixel wide; none from a point to itself. False (nothing drawn) for
// coordinates that are not finite.
bool DrawThinLine(const RasterTarget& target, QPointF a, QPointF b, quint32 color);

// The painter's line from `a` to `b` with a pen `penWidth` pixels wide
// (more than one) and flat ends. False (nothing drawn) for coordinates that
// are not finite.
bool DrawWideLine(const RasterTarget& target, QPointF a, QPointF b, double penWidth, quint32 color);

// The painter's copy (source mode) of the `source` rectangle of a 32-bit
// picture without alpha onto the `dest` rectangle, at another size and
// without smoothing. Both rectangles have a positive size and `source`
// lies inside the picture.
void ScaleImage(const RasterTarget& target, const QRect& dest, const QImage& image,
                const QRect& source);

// The painter's copy (source mode) of the `source` rectangle of a 32-bit
// picture without alpha at its own size, its top left corner at `at`;
// `source` lies inside the picture.
void CopyImage(const RasterTarget& target, QPoint at, const QImage& image, const QRect& source);

} // namespace vyx
