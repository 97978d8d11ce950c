// Drawing written straight into a picture's pixels against the raster
// painter's own, pixel for pixel: many random lines of every direction and
// length, whole and fractional end points, lines leaving the picture and
// clips cutting them; copies at other sizes, clipped or not.

#include "platform/testing/main/test_app.h"
#include "platform/ui/dc.h"
#include "platform/ui/raster_pixels.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class RandomLines {
public:
    explicit RandomLines(unsigned seed) : m_random(seed) {}
    int Whole(int low, int high) {
        return low + static_cast<int>(m_random() % static_cast<unsigned>(high - low + 1));
    }
    double Real(double low, double high) {
        return low + (high - low) * (m_random() / 4294967296.0);
    }
    quint32 Color() { return 0xff000000u | (m_random() & 0xffffff); }
    // A picture of random colours, row by row.
    QImage Picture(int width, int height) {
        QImage picture(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, Color());
        return picture;
    }

private:
    std::mt19937 m_random;
};

// End points as the device context makes them from whole ones: pixel
// centres, the first point drawn and the last one left out.
std::pair<QPointF, QPointF> WithoutLastPoint(QPointF from, QPointF to) {
    const QPointF d = to - from;
    const QPointF unit = d / std::hypot(d.x(), d.y());
    return {from + QPointF(0.5, 0.5) - unit / 2, to + QPointF(0.5, 0.5) - unit};
}

TEST(RasterPixels, LinesAreThePaintersOwn) {
    TestApp();
    constexpr int kWidth = 64, kHeight = 48;
    QImage painted(kWidth, kHeight, QImage::Format_RGB32);
    QImage written(kWidth, kHeight, QImage::Format_RGB32);
    RandomLines random(7);
    enum Kind { Whole, Fractional, Quarters, Fine, FarOut, Level, Tiny, kKinds };
    // Pen widths in device pixels: one, and wide ones (zoomed pens are not whole).
    const double widths[] = {1, 1, 1.19, 2, 3, 5, 2.517, 12.6};
    int mismatches = 0;
    for (int i = 0; i < 40000 && mismatches < 5; ++i) {
        const int kind = i % kKinds;
        QPointF a, b;
        switch (kind) {
        case Whole: {
            const QPoint from(random.Whole(-10, kWidth + 10), random.Whole(-10, kHeight + 10));
            const int reach = i % 12 == 0 ? 200 : 30;
            const QPoint to =
                from + QPoint(random.Whole(-reach, reach), random.Whole(-reach, reach));
            if (from == to)
                continue;
            std::tie(a, b) = WithoutLastPoint(from, to);
            break;
        }
        case Fractional: {
            const QPointF from(random.Real(-4, kWidth + 4), random.Real(-4, kHeight + 4));
            const QPointF to = from + QPointF(random.Real(-25, 25), random.Real(-25, 25));
            if (std::hypot(to.x() - from.x(), to.y() - from.y()) < 1)
                continue;
            std::tie(a, b) = WithoutLastPoint(from, to);
            break;
        }
        case Quarters:
            a = QPointF(random.Whole(-8, kWidth * 4 + 8), random.Whole(-8, kHeight * 4 + 8)) / 4;
            b = a + QPointF(random.Whole(-60, 60), random.Whole(-60, 60)) / 4;
            break;
        case Fine:
            a = QPointF(random.Whole(0, kWidth * 64), random.Whole(0, kHeight * 64)) / 64;
            b = a + QPointF(random.Whole(-300, 300), random.Whole(-300, 300)) / 64;
            break;
        case FarOut:
            a = QPointF(random.Real(-1e6, 1e6), random.Real(-1e6, 1e6));
            b = QPointF(random.Real(-40, kWidth + 40), random.Real(-40, kHeight + 40));
            if (i % 2)
                std::swap(a, b);
            break;
        case Level: { // grids and frames: level or upright, at quarters or whole
            a = QPointF(random.Whole(-8, kWidth * 4 + 8), random.Whole(-8, kHeight * 4 + 8)) / 4;
            if (i % 2)
                a = QPointF(std::round(a.x()), std::round(a.y()));
            const double length = random.Whole(-300, 300) / 4.;
            b = a + (i % 4 < 2 ? QPointF(length, 0) : QPointF(0, length));
            break;
        }
        default: // points and lines shorter than a pixel
            a = QPointF(random.Whole(-8, kWidth * 4 + 8), random.Whole(-8, kHeight * 4 + 8)) / 4;
            b = a + QPointF(random.Whole(-2, 2), random.Whole(-2, 2)) / 4;
            break;
        }
        const quint32 color = random.Color();
        const double width = widths[i % std::size(widths)];
        const bool clipped = i % 3 == 0;
        const QRect clip(random.Whole(-8, kWidth / 2), random.Whole(-8, kHeight / 2),
                         random.Whole(0, kWidth), random.Whole(0, kHeight));
        painted.fill(0xff204060);
        written.fill(0xff204060);
        {
            QPainter painter(&painted);
            if (clipped)
                painter.setClipRect(clip);
            QPen pen(QColor::fromRgb(color), width);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            // A line to its own start point has no pixels (the painter's
            // own dot there differs between releases).
            if (a != b)
                painter.drawLine(a, b);
        }
        vyx::RasterTarget target;
        target.bits = reinterpret_cast<quint32*>(written.bits());
        target.pixelsPerLine = written.bytesPerLine() / 4;
        target.bounds = written.rect();
        target.clip = clipped ? written.rect() & clip : written.rect();
        ASSERT_TRUE(width == 1 ? vyx::DrawThinLine(target, a, b, color)
                               : vyx::DrawWideLine(target, a, b, width, color));
        if (painted != written) {
            ADD_FAILURE() << "kind " << kind << ", width " << width << ": (" << a.x() << ", "
                          << a.y() << ") to (" << b.x() << ", " << b.y() << ")"
                          << (clipped ? " clipped" : "");
            ++mismatches;
        }
    }
}

// The device context's lines on a picture against the same calls through a
// painter that draws them itself (a clip of the whole picture keeps it
// from writing pixels directly).
TEST(RasterPixels, ADeviceContextDrawsTheSameStrokesEitherWay) {
    TestApp();
    constexpr int kWidth = 300, kHeight = 200;
    CBitmap picture;
    picture.CreateCompatibleBitmap(nullptr, kWidth, kHeight);
    CDC direct;
    direct.CreateCompatibleDC(nullptr);
    CBitmap* old = direct.SelectObject(&picture);
    QImage reference(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&reference);
    painter.setClipRect(reference.rect());
    CDC through;
    through.AttachPainter(&painter);
    struct View {
        int mapMode;
        CSize windowExt, viewportExt;
        CRect clip; // empty: none
    };
    const View views[] = {
        {MM_TEXT, {1, 1}, {1, 1}, {}},
        {MM_TEXT, {1, 1}, {1, 1}, {40, 30, 220, 170}},
        {MM_ANISOTROPIC, {1000, 1000}, {397, 397}, {}},             // zoomed out: fractional points
        {MM_ANISOTROPIC, {1000, 1000}, {2517, 2517}, {}},           // zoomed in: wide pens
        {MM_ANISOTROPIC, {100, 100}, {100, -100}, {0, 0, 150, 90}}, // y up
    };
    RandomLines random(3);
    for (const View& view : views) {
        const COLORREF back = RGB(random.Whole(0, 255), 250, 240);
        for (CDC* dc : {&direct, &through}) {
            dc->SaveDC();
            dc->FillSolidRect(CRect(0, 0, kWidth, kHeight), back);
            dc->SetMapMode(view.mapMode);
            if (view.mapMode == MM_ANISOTROPIC) {
                dc->SetWindowExt(view.windowExt.cx, view.windowExt.cy);
                dc->SetViewportExt(view.viewportExt.cx, view.viewportExt.cy);
                if (view.viewportExt.cy < 0)
                    dc->SetViewportOrg(0, kHeight);
            }
            if (!view.clip.IsRectEmpty())
                dc->IntersectClipRect(&view.clip);
        }
        for (int stroke = 0; stroke < 40; ++stroke) {
            static const int kStyles[] = {PS_SOLID, PS_SOLID, PS_INSIDEFRAME, PS_DOT};
            CPen pen(kStyles[stroke % 4], stroke % 5 == 4 ? 2 : stroke % 2,
                     RGB(random.Whole(0, 255), random.Whole(0, 255), random.Whole(0, 255)));
            const int rop = stroke % 7 == 6 ? R2_XORPEN : R2_COPYPEN;
            std::vector<CPoint> points{CPoint(random.Whole(-20, 420), random.Whole(-20, 300))};
            for (int k = 0; k < 30; ++k)
                points.push_back(points.back() +
                                 CPoint(random.Whole(-12, 12), random.Whole(-12, 12)));
            for (CDC* dc : {&direct, &through}) {
                CPen* before = dc->SelectObject(&pen);
                dc->SetROP2(rop);
                dc->Polyline(points.data(), static_cast<int>(points.size()));
                dc->SetROP2(R2_COPYPEN);
                dc->SelectObject(before);
            }
        }
        for (CDC* dc : {&direct, &through})
            dc->RestoreDC(-1);
        EXPECT_EQ(picture.m_image, reference) << view.mapMode << " " << view.viewportExt.cx;
    }
    direct.SelectObject(old);
}

TEST(RasterPixels, ACopyAtAnotherSizeIsThePaintersOwn) {
    TestApp();
    RandomLines random(5);
    const QImage source = random.Picture(120, 90);
    int mismatches = 0;
    for (int i = 0; i < 1500 && mismatches < 5; ++i) {
        const int width = random.Whole(10, 160), height = random.Whole(10, 120);
        const QImage::Format format =
            i % 2 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
        QImage painted(width, height, format);
        painted.fill(0xff336699);
        QImage written = painted.copy();
        QRect dest(random.Whole(-10, width / 2), random.Whole(-10, height / 2), 0, 0);
        dest.setSize(QSize(random.Whole(1, width + 10), random.Whole(1, height + 10)));
        QRect from(random.Whole(0, 60), random.Whole(0, 45), 0, 0);
        from.setSize(QSize(random.Whole(1, 120 - from.x()), random.Whole(1, 90 - from.y())));
        if (i % 4 == 0) // the map view's zoom: the whole picture from a part
            dest = painted.rect(),
            from.setSize(QSize(std::max(1, width * 397 / 1000), std::max(1, height * 397 / 1000)));
        if (!source.rect().contains(from))
            continue;
        const bool clipped = i % 3 == 0;
        const QRect clip(random.Whole(-8, width / 2), random.Whole(-8, height / 2),
                         random.Whole(0, width), random.Whole(0, height));
        {
            QPainter painter(&painted);
            if (clipped)
                painter.setClipRect(clip);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(dest, source, from);
        }
        vyx::RasterTarget target;
        target.bits = reinterpret_cast<quint32*>(written.bits());
        target.pixelsPerLine = written.bytesPerLine() / 4;
        target.bounds = written.rect();
        target.clip = clipped ? written.rect() & clip : written.rect();
        vyx::ScaleImage(target, dest, source, from);
        if (painted != written) {
            ADD_FAILURE() << "onto " << width << "x" << height << " at " << dest.x() << ","
                          << dest.y() << " " << dest.width() << "x" << dest.height() << " from "
                          << from.x() << "," << from.y() << " " << from.width() << "x"
                          << from.height() << (clipped ? " clipped" : "");
            ++mismatches;
        }
    }
}

// A 160 x 120 picture drawn by a device context that writes straight into
// its pixels, beside a reference drawn through a painter with a clip of its
// own (which keeps the device context on the painter's way).
class BothWays {
public:
    BothWays() {
        screen.CreateCompatibleBitmap(nullptr, 160, 120);
        direct.CreateCompatibleDC(nullptr);
        old = direct.SelectObject(&screen);
        painter.setClipRect(reference.rect());
        through.AttachPainter(&painter);
    }
    ~BothWays() { direct.SelectObject(old); }
    // Draws both on a green ground, cut to `clip` unless it is empty; true
    // when the two pictures are the same.
    template <class Draw> bool Same(const CRect& clip, Draw draw) {
        for (CDC* dc : {&direct, &through}) {
            dc->SaveDC();
            dc->FillSolidRect(CRect(0, 0, 160, 120), RGB(10, 200, 30));
            if (!clip.IsRectEmpty())
                dc->IntersectClipRect(&clip);
            draw(*dc);
            dc->RestoreDC(-1);
        }
        return screen.m_image == reference;
    }

private:
    CBitmap screen;
    CDC direct;
    CBitmap* old = nullptr;
    QImage reference{160, 120, QImage::Format_RGB32};
    QPainter painter{&reference};
    CDC through;
};

TEST(RasterPixels, ADeviceContextStretchesTheSameEitherWay) {
    TestApp();
    CBitmap picture;
    picture.CreateCompatibleBitmap(nullptr, 200, 150);
    RandomLines random(9);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            picture.m_image.setPixel(x, y, random.Color());
    CDC source;
    source.CreateCompatibleDC(nullptr);
    CBitmap* oldSource = source.SelectObject(&picture);
    BothWays both;
    struct Copy {
        CRect dest, from;
        DWORD rop;
        CRect clip; // empty: none
    };
    const Copy copies[] = {
        {{0, 0, 160, 120}, {10, 5, 73, 53}, SRCCOPY, {}},  // zoomed out
        {{0, 0, 160, 120}, {0, 0, 200, 150}, SRCCOPY, {}}, // shrunk
        {{5, 7, 150, 101}, {30, 20, 90, 70}, SRCCOPY, {20, 10, 120, 90}},
        {{0, 0, 160, 120}, {10, 5, 73, 53}, SRCINVERT, {}},    // through the painter
        {{0, 0, 160, 120}, {150, 100, 230, 160}, SRCCOPY, {}}, // past the picture's edge
    };
    for (const Copy& copy : copies)
        EXPECT_TRUE(both.Same(copy.clip,
                              [&](CDC& dc) {
                                  dc.StretchBlt(copy.dest.left, copy.dest.top, copy.dest.Width(),
                                                copy.dest.Height(), &source, copy.from.left,
                                                copy.from.top, copy.from.Width(),
                                                copy.from.Height(), copy.rop);
                              }))
            << copy.from.left << " " << copy.rop;
    source.SelectObject(oldSource);
}

// Pictures drawn at their own size, as a map's cells are: written straight
// into the picture or through the painter, the same pixels.
TEST(RasterPixels, ADeviceContextCopiesAtOwnSizeTheSameEitherWay) {
    TestApp();
    const QImage cell = RandomLines(13).Picture(50, 40);
    const QImage withAlpha = cell.convertToFormat(QImage::Format_ARGB32);
    BothWays both;
    struct Copy {
        CRect dest, from;
        const QImage* image;
        CRect clip; // empty: none
    };
    const Copy copies[] = {
        {{10, 20, 60, 60}, {0, 0, 50, 40}, &cell, {}},
        {{10, 20, 40, 45}, {12, 9, 42, 34}, &cell, {}},               // part of the picture
        {{-20, -15, 30, 25}, {0, 0, 50, 40}, &cell, {}},              // over the top left corner
        {{130, 100, 180, 140}, {0, 0, 50, 40}, &cell, {}},            // past the bottom right one
        {{10, 20, 60, 60}, {0, 0, 50, 40}, &cell, {25, 30, 45, 200}}, // cut by the clip
        {{10, 20, 60, 60}, {0, 0, 50, 40}, &withAlpha, {}},           // through the painter
    };
    for (const Copy& copy : copies)
        EXPECT_TRUE(both.Same(
            copy.clip,
            [&](CDC& dc) { dc.DrawImageRop(copy.dest, *copy.image, copy.from, SRCCOPY); }))
            << copy.dest.left << "," << copy.dest.top;
}

} // namespace
