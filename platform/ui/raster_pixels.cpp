#include "platform/ui/raster_pixels.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace vyx {
namespace {

bool IsFinite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

void Plot(const RasterTarget& target, int x, int y, quint32 color) {
    const QRect& c = target.clip;
    if (x < c.left() || x > c.right() || y < c.top() || y > c.bottom())
        return;
    target.bits[y * target.pixelsPerLine + x] = color;
}

// Cuts the line where it leaves [low, high] along one axis (u), moving the
// other coordinate (v) along, in floating point and in the painter's order
// of steps. False when nothing of it is left.
bool CutAxis(double& u1, double& v1, double& u2, double& v2, double low, double high) {
    if (u1 < low) {
        if (u2 <= low)
            return false;
        v1 += (v2 - v1) / (u2 - u1) * (low - u1);
        u1 = low;
    } else if (u1 > high) {
        if (u2 >= high)
            return false;
        v1 += (v2 - v1) / (u2 - u1) * (high - u1);
        u1 = high;
    }
    if (u2 < low) {
        v2 += (v2 - v1) / (u2 - u1) * (low - u2);
        u2 = low;
    } else if (u2 > high) {
        v2 += (v2 - v1) / (u2 - u1) * (high - u2);
        u2 = high;
    }
    return true;
}

// The line cut to a rectangle: across first, then down.
bool CutToRect(QPointF& a, QPointF& b, double left, double right, double top, double bottom) {
    return CutAxis(a.rx(), a.ry(), b.rx(), b.ry(), left, right) &&
           CutAxis(a.ry(), a.rx(), b.ry(), b.rx(), top, bottom);
}

// A 16.16 step from two 26.6 distances.
int StepOf(int across, int along) {
    if (std::abs(across) > 0x7fff)
        return static_cast<int>((static_cast<qint64>(across) << 16) / along);
    return (across << 16) / along;
}

// One pixel a step along the major axis from the pixel centre nearest the
// start to the one before the end (`first` to before `end`); the minor
// coordinate in 16.16, from `minor` by `step` a pixel.
struct Steps {
    int first = 0;
    int end = 0;
    int minor = 0;
    int step = 0;
};

Steps StepsOf(int major1, int minor1, int major2, int minor2) {
    if (major1 > major2) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
    }
    Steps steps;
    steps.step = StepOf(minor2 - minor1, major2 - major1);
    steps.first = (major1 + 32) >> 6;
    steps.end = (major2 + 32) >> 6;
    steps.minor = minor1 << 10;
    steps.minor += ((steps.first << 6) + (steps.step > 0 ? 32 : 0) - major1) * steps.step >> 6;
    return steps;
}

// A run of pixels of one row, inside the clip.
void Fill(const RasterTarget& target, int x, int length, int y, quint32 color) {
    const QRect& c = target.clip;
    if (y < c.top() || y > c.bottom())
        return;
    const int first = std::max(x, c.left()), last = std::min(x + length - 1, c.right());
    if (first <= last)
        std::fill_n(target.bits + y * target.pixelsPerLine + first, last - first + 1, color);
}

// A run of pixels of one column, inside the clip.
void FillColumn(const RasterTarget& target, int x, int y, int length, quint32 color) {
    const QRect& c = target.clip;
    if (x < c.left() || x > c.right())
        return;
    const int last = std::min(y + length - 1, c.bottom());
    for (int row = std::max(y, c.top()); row <= last; ++row)
        target.bits[row * target.pixelsPerLine + x] = color;
}

// The painter's 16.16 values for the wide line's edges, saturated.
qint64 ToFixed(double value) {
    const double scaled = value * 65536.;
    if (scaled > static_cast<double>(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    if (scaled < static_cast<double>(std::numeric_limits<qint64>::min()))
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(scaled);
}

// A slope; a level edge's is taken as a very large number.
double Slope(QPointF edge) {
    if (edge.y() == 0)
        return edge.x() > 0 ? 1e20 : -1e20;
    return edge.x() / edge.y();
}

bool SameIn26Dot6(double p, double q) {
    return static_cast<int>((q - p) * 64.) == 0;
}

QPointF SnapTo26Dot6(QPointF p) {
    return QPointF(std::floor(p.x() * 64) * (1 / 64.), std::floor(p.y() * 64) * (1 / 64.));
}

// An upright band from `top` to `bottom` between `left` and `right`.
void FillUpright(const RasterTarget& target, double left, double right, double top, double bottom,
                 quint32 color) {
    const QRect& c = target.clip;
    left = std::clamp(left, double(c.left()), double(c.right() + 1));
    right = std::clamp(right, double(c.left()), double(c.right() + 1));
    top = std::clamp(top, double(c.top()), double(c.bottom() + 1));
    bottom = std::clamp(bottom, double(c.top()), double(c.bottom() + 1));
    if (SameIn26Dot6(left, right) || SameIn26Dot6(top, bottom))
        return;
    const int firstRow = static_cast<int>(top + 0.5);
    const int lastRow = bottom < 0.5 ? -1 : static_cast<int>(bottom - 0.5);
    const int firstColumn = static_cast<int>(left + 0.5);
    const int lastColumn = right < 0.5 ? -1 : static_cast<int>(right - 0.5);
    for (int y = firstRow; y <= lastRow; ++y)
        Fill(target, firstColumn, lastColumn - firstColumn + 1, y, color);
}

// A slanted band: the quadrilateral of its four corners, row by row between
// its left and right edges, each edge followed in 16.16 steps.
void FillSlanted(const RasterTarget& target, QPointF pa, QPointF pb, double width, quint32 color) {
    if (pa.y() > pb.y())
        std::swap(pa, pb);
    QPointF half = pb - pa;
    half *= 0.5 * width;
    const QPointF across(half.y(), -half.x());
    QPointF top, left, right, bottom;
    if (pa.x() < pb.x()) {
        top = pa + across, left = pa - across, right = pb + across, bottom = pb - across;
    } else {
        top = pa - across, left = pb - across, right = pa + across, bottom = pb + across;
    }
    top = SnapTo26Dot6(top);
    bottom = SnapTo26Dot6(bottom);
    left = SnapTo26Dot6(left);
    right = SnapTo26Dot6(right);
    const double topLeft = Slope(left - top), bottomLeft = Slope(bottom - left);
    const double topRight = Slope(right - top), bottomRight = Slope(bottom - right);
    const int firstRow = static_cast<int>(top.y() + 0.5);
    const int leftCorner = left.y() < 0.5 ? -1 : static_cast<int>(left.y() - 0.5);
    const int rightCorner = right.y() < 0.5 ? -1 : static_cast<int>(right.y() - 0.5);
    const int lastRow = bottom.y() < 0.5 ? -1 : static_cast<int>(bottom.y() - 0.5);
    // Each edge's x at the first row it serves.
    qint64 upperLeft = ToFixed(top.x() + 0.5 + (firstRow + 0.5 - top.y()) * topLeft);
    qint64 lowerLeft = ToFixed(left.x() + 0.5 + (leftCorner + 1.5 - left.y()) * bottomLeft);
    qint64 upperRight = ToFixed(top.x() - 0.5 + (firstRow + 0.5 - top.y()) * topRight);
    qint64 lowerRight = ToFixed(right.x() - 0.5 + (rightCorner + 1.5 - right.y()) * bottomRight);
    const QRect& c = target.clip;
    int y = firstRow;
    // Steps wrap around as the painter's do for a level edge's huge slope.
    auto advance = [](qint64& x, qint64 step, int times) {
        x = static_cast<qint64>(static_cast<quint64>(x) +
                                static_cast<quint64>(step) * static_cast<quint64>(times));
    };
    // Rows up to `last` between two edges; rows above the clip are stepped over.
    auto rows = [&](int last, qint64& leftX, qint64& rightX, qint64 leftStep, qint64 rightStep) {
        const int skipTo = std::min(last + 1, c.top());
        if (y < skipTo) {
            advance(leftX, leftStep, skipTo - y);
            advance(rightX, rightStep, skipTo - y);
            y = skipTo;
        }
        last = std::min(last, c.bottom());
        for (; y <= last; ++y) {
            const auto x1 = static_cast<int>(std::max<qint64>(leftX >> 16, c.left()));
            const auto x2 = static_cast<int>(std::min<qint64>(rightX >> 16, c.right()));
            if (x2 >= x1)
                Fill(target, x1, x2 - x1 + 1, y, color);
            advance(leftX, leftStep, 1);
            advance(rightX, rightStep, 1);
        }
    };
    const qint64 topLeftStep = ToFixed(topLeft), bottomLeftStep = ToFixed(bottomLeft);
    const qint64 topRightStep = ToFixed(topRight), bottomRightStep = ToFixed(bottomRight);
    rows(std::min(leftCorner, rightCorner), upperLeft, upperRight, topLeftStep, topRightStep);
    rows(rightCorner, lowerLeft, upperRight, bottomLeftStep, topRightStep);
    rows(leftCorner, upperLeft, lowerRight, topLeftStep, bottomRightStep);
    rows(lastRow, lowerLeft, lowerRight, bottomLeftStep, bottomRightStep);
}

} // namespace

bool DrawThinLine(const RasterTarget& target, QPointF a, QPointF b, quint32 color) {
    if (!IsFinite(a) || !IsFinite(b))
        return false;
    // A line to its own start point has no pixels, as one shorter than the
    // stepping's sixty-fourth of a pixel below (the toolkit's painter draws
    // a dot there on one release and not on another).
    if (a == b)
        return true;
    // The band one pixel around the picture (the stepping below is fixed
    // point and would overflow far out).
    const QRect& bounds = target.bounds;
    if (!CutToRect(a, b, bounds.left() - 1, bounds.right() + 2, bounds.top() - 1,
                   bounds.bottom() + 2))
        return true;
    const int fx1 = static_cast<int>(a.x() * 64.), fy1 = static_cast<int>(a.y() * 64.);
    const int fx2 = static_cast<int>(b.x() * 64.), fy2 = static_cast<int>(b.y() * 64.);
    const bool upright = std::abs(fx2 - fx1) < std::abs(fy2 - fy1);
    if (!upright && fx1 == fx2)
        return true;
    Steps steps = upright ? StepsOf(fy1, fx1, fy2, fx2) : StepsOf(fx1, fy1, fx2, fy2);
    if (steps.first == steps.end)
        return true;
    if (steps.step == 0) {
        // A level or upright line (a grid's, a frame's): one run of pixels.
        const int minor = steps.minor >> 16;
        if (upright)
            FillColumn(target, minor, steps.first, steps.end - steps.first, color);
        else
            Fill(target, steps.first, steps.end - steps.first, minor, color);
        return true;
    }
    for (; steps.first < steps.end; ++steps.first, steps.minor += steps.step) {
        if (upright)
            Plot(target, steps.minor >> 16, steps.first, color);
        else
            Plot(target, steps.first, steps.minor >> 16, color);
    }
    return true;
}

bool DrawWideLine(const RasterTarget& target, QPointF a, QPointF b, double penWidth,
                  quint32 color) {
    if (!IsFinite(a) || !IsFinite(b) || !std::isfinite(penWidth))
        return false;
    // A flat-ended line of no length has no pixels.
    if (a == b || !(penWidth > 0) || target.clip.isEmpty())
        return true;
    // The width in lengths of the line.
    double width = penWidth / QLineF(a, b).length();
    if (!(width > 0))
        return true;
    // Cut to the clip widened by the band's reach across each axis.
    const QPointF reach = QPointF(std::abs(b.y() - a.y()), std::abs(b.x() - a.x())) * width * 0.5;
    const QRectF reached(target.clip.topLeft() - reach,
                         target.clip.bottomRight() + QPoint(1, 1) + reach);
    QPointF pa = a, pb = b;
    if (!CutToRect(pa, pb, reached.left(), reached.right(), reached.top(), reached.bottom()))
        return true;
    const QPointF whole = a - b, cut = pa - pb;
    const double cutLength2 = cut.x() * cut.x() + cut.y() * cut.y();
    if (cutLength2 == 0)
        return true;
    width *= std::sqrt((whole.x() * whole.x() + whole.y() * whole.y()) / cutLength2);
    // A level line is taken as an upright band from its middle.
    if (SameIn26Dot6(pa.y(), pb.y())) {
        const double x = (pa.x() + pb.x()) * 0.5, halfLength = std::abs(pb.x() - pa.x()) * 0.5;
        const double y = pa.y(), halfWidth = width * halfLength;
        pa = QPointF(x, y - halfWidth);
        pb = QPointF(x, y + halfWidth);
        width = 1 / width;
    }
    if (!SameIn26Dot6(pa.x(), pb.x())) {
        FillSlanted(target, pa, pb, width, color);
        return true;
    }
    if (pa.y() > pb.y())
        std::swap(pa, pb);
    const double halfWidth = 0.5 * width * (pb.y() - pa.y());
    FillUpright(target, pa.x() - halfWidth, pa.x() + halfWidth, pa.y(), pb.y(), color);
    return true;
}

void CopyImage(const RasterTarget& target, QPoint at, const QImage& image, const QRect& source) {
    const QRect drawn = QRect(at, source.size()).intersected(target.clip);
    if (drawn.isEmpty())
        return;
    const qsizetype sourcePerLine = image.bytesPerLine() / 4;
    const quint32* line = reinterpret_cast<const quint32*>(image.constBits()) +
                          (source.top() + drawn.top() - at.y()) * sourcePerLine + source.left() +
                          (drawn.left() - at.x());
    quint32* row = target.bits + drawn.top() * target.pixelsPerLine + drawn.left();
    const auto bytes = static_cast<std::size_t>(drawn.width()) * 4;
    for (int y = 0; y < drawn.height(); ++y, line += sourcePerLine, row += target.pixelsPerLine)
        std::memcpy(row, line, bytes);
}

void ScaleImage(const RasterTarget& target, const QRect& dest, const QImage& image,
                const QRect& source) {
    // Where each device pixel's centre falls in the picture, in 16.16 steps
    // from the first drawn pixel, as the painter works it out.
    const QRectF to(dest), from(source);
    const double scaleX = from.width() / to.width(), scaleY = from.height() / to.height();
    const int stepX = static_cast<int>(0x10000 * scaleX);
    const int stepY = static_cast<int>(0x10000 * scaleY);
    const QRect drawn = to.normalized().toRect().intersected(target.clip);
    if (drawn.isEmpty())
        return;
    int width = drawn.width(), height = drawn.height();
    const quint32 firstX = static_cast<quint32>(from.left() * 65536) +
                           qCeil((drawn.left() + 0.5 - to.left()) * scaleX * 65536) - 1;
    quint32 sourceY = static_cast<quint32>(from.top() * 65536) +
                      qCeil((drawn.top() + 0.5 - to.top()) * scaleY * 65536) - 1;
    // A last row or column that rounding puts past the picture is left out.
    const int lastY = static_cast<int>((sourceY + stepY * (height - 1)) >> 16);
    if (lastY < 0 || lastY >= image.height())
        --height;
    const qsizetype sourcePerLine = image.bytesPerLine() / 4;
    const int lastX = static_cast<int>((firstX + stepX * (width - 1)) >> 16);
    if (lastX < 0 || lastX >= sourcePerLine)
        --width;
    if (width <= 0)
        return;
    std::vector<int> columns(static_cast<std::size_t>(width));
    int x16 = static_cast<int>(firstX);
    for (int& column : columns) {
        column = x16 >> 16;
        x16 += stepX;
    }
    const auto* pixels = reinterpret_cast<const quint32*>(image.constBits());
    quint32* row = target.bits + drawn.top() * target.pixelsPerLine + drawn.left();
    // Rows from the same picture row are the same: copied from the first.
    const quint32* lastSource = nullptr;
    const quint32* lastRow = nullptr;
    for (; height > 0; --height, row += target.pixelsPerLine, sourceY += stepY) {
        const quint32* line = pixels + (sourceY >> 16) * sourcePerLine;
        if (line == lastSource) {
            std::memcpy(row, lastRow, static_cast<std::size_t>(width) * 4);
            continue;
        }
        for (int x = 0; x < width; ++x)
            row[x] = line[columns[x]];
        lastSource = line;
        lastRow = row;
    }
}

} // namespace vyx
