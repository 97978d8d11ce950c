// The layer's own numbered pictures and cursors, drawn by code in the shared
// palette: the sizing square, gem faces, radio gems, digit glyphs and signs,
// the blank tile, the narrator's first frame, the glyph palette sample, the
// exit bar and the number cursors.

#include "platform/ui/picture_resources.h"

#include "platform/ui/dib.h"
#include "platform/ui/shared_palette.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <map>

namespace {

QColor Shared(int index) {
    const auto& c = vyx::SharedPalette()[static_cast<std::size_t>(index)];
    return QColor(c.r, c.g, c.b);
}

const QColor kDark = Shared(227);  // deep brown of the glyph tiles
const QColor kGold = Shared(239);  // lit gold of the digits
const QColor kStone = Shared(231); // sandstone

QImage Canvas(int w, int h, QColor fill) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A digit of seven segments filling `r`, with strokes `t` wide.
void SevenSegment(QPainter& p, QRectF r, int digit, double t, QColor color) {
    static const int segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const int s = segments[digit % 10];
    const double l = r.left(), top = r.top(), w = r.width(), h = r.height(),
                 mid = top + (h - t) / 2;
    const QRectF bars[7] = {
        {l + t / 2, top, w - t, t},                 // a
        {l + w - t, top + t / 2, t, h / 2 - t / 2}, // b
        {l + w - t, mid + t / 2, t, h / 2 - t / 2}, // c
        {l + t / 2, top + h - t, w - t, t},         // d
        {l, mid + t / 2, t, h / 2 - t / 2},         // e
        {l, top + t / 2, t, h / 2 - t / 2},         // f
        {l + t / 2, mid, w - t, t},                 // g
    };
    for (int i = 0; i < 7; ++i)
        if (s & (1 << i))
            p.fillRect(bars[i], color);
}

QImage Digit(int size, int digit) {
    QImage image = Canvas(size, size, kDark);
    QPainter p(&image);
    const double margin = size >= 16 ? 3 : 2;
    const double t = size >= 16 ? 2 : 1;
    SevenSegment(p, QRectF(margin, 1, size - 2 * margin, size - 2), digit, t, kGold);
    return image;
}

// A round gem on a square face: what lies outside its rim is the key colour,
// so that the window behind shows at the corners.
// A `ring` colour sets the stone in a ring of that colour.
QImage Gem(int size, QColor light, QColor dark, QColor rim, int offset, QColor ring = QColor()) {
    QImage image = Canvas(size, size, rim);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1.5 + offset, 1.5 + offset, size - 4, size - 4);
    QRadialGradient g(r.center() - QPointF(size / 6.0, size / 6.0), size / 1.6);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setBrush(g);
    p.setPen(QPen(Shared(226), 1));
    p.drawEllipse(r);
    p.setBrush(QColor(255, 255, 255, 180));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.2, r.width() * 0.2,
                         r.height() * 0.15));
    if (ring.isValid()) {
        const double width = size >= 20 ? 2.5 : 1.5;
        p.setPen(QPen(ring, width));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }
    p.end();
    // Cut along the rim without blending, so no pixel mixes the key in.
    const QColor key =
        QColor::fromRgb(CDibPainter::kKeyColor & 0xFF, (CDibPainter::kKeyColor >> 8) & 0xFF,
                        (CDibPainter::kKeyColor >> 16) & 0xFF);
    const QPointF centre = r.center();
    const double reach = r.width() / 2 + 1.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
            if (d.x() * d.x() + d.y() * d.y() > reach * reach)
                image.setPixelColor(x, y, key);
        }
    return image;
}

// A radio gem of the wizard pages. The unchosen one is a lit amber stone; the
// chosen one a dark ruby set in a bright gold ring, so that the choice of a
// group reads at a glance even on the small faces.
QImage RadioGem(int size, bool chosen) {
    if (!chosen)
        return Gem(size, Shared(240), Shared(236), kDark, 0);
    return Gem(size, Shared(154), Shared(46), kDark, 0, Shared(240));
}

QImage SizingSquare() {
    QImage image = Canvas(27, 27, Shared(7));
    QPainter p(&image);
    p.setPen(Qt::white);
    p.drawLine(0, 0, 26, 0), p.drawLine(0, 0, 0, 26);
    p.setPen(Shared(248));
    p.drawLine(26, 1, 26, 26), p.drawLine(1, 26, 26, 26);
    return image;
}

QImage Sign(int size, const std::function<void(QPainter&, double)>& draw) {
    QImage image = Canvas(size, size, kDark);
    QPainter p(&image);
    draw(p, size);
    return image;
}

QImage NarratorFrame() {
    QImage image = Canvas(75, 94, Shared(0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A robed figure with a staff.
    QPainterPath robe;
    robe.moveTo(37, 28);
    robe.lineTo(16, 92);
    robe.lineTo(58, 92);
    robe.closeSubpath();
    p.fillPath(robe, Shared(240));
    p.setBrush(Shared(236));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(29, 10, 16, 18));
    QPainterPath hat;
    hat.moveTo(24, 16);
    hat.lineTo(37, 0);
    hat.lineTo(50, 16);
    hat.closeSubpath();
    p.fillPath(hat, Shared(241));
    p.setPen(QPen(Shared(229), 3));
    p.drawLine(64, 8, 62, 92);
    p.setBrush(Shared(238));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(59, 3, 10, 10));
    return image;
}

QImage PaletteSample() {
    // Every entry of the shared palette once, so a palette made from this
    // picture is the shared palette.
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int i = (y / 4) * 16 + (x / 4);
            image.setPixel(x, y, Shared(i).rgb());
        }
    return image;
}

QImage ExitBar(int shade, bool pressed) {
    QImage image = Canvas(138, 26, Shared(shade));
    QPainter p(&image);
    p.setPen(Shared(226));
    p.drawRect(0, 0, 137, 25);
    p.setPen(Shared(shade + 2 > 245 ? shade : shade + 2));
    p.drawRect(2, 2, 133, 21);
    // The button's label is part of its faces; the pressed face shifts it.
    const int shift = pressed ? 1 : 0;
    QFont font("Times New Roman");
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kDark);
    p.drawText(QRect(shift, shift, 138, 26), Qt::AlignCenter, "Exit Thalondar");
    return image;
}

QImage NumberCursorImage(int value) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kDark);
    p.setPen(QPen(kGold, 1.5));
    p.drawEllipse(QRectF(4, 4, 26, 26));
    p.setRenderHint(QPainter::Antialiasing, false);
    if (value >= 10) {
        SevenSegment(p, QRectF(8, 10, 8, 14), value / 10, 2, kGold);
        SevenSegment(p, QRectF(18, 10, 8, 14), value % 10, 2, kGold);
    } else {
        SevenSegment(p, QRectF(13, 10, 8, 14), value, 2, kGold);
    }
    // The hot spot's pointer.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    const QPointF arrow[3] = {{0, 0}, {8, 3}, {3, 8}};
    p.drawPolygon(arrow, 3);
    return image;
}

// The program's icon: the gem of the main screen on a dark stone, with the
// key colour left transparent.
QImage ProgramIconImage() {
    QImage gem = Gem(32, Shared(186), Shared(22), kDark, 0);
    vyx::ClearKeyColor(gem);
    QPainter p(&gem);
    p.setRenderHint(QPainter::Antialiasing);
    // A rune of three strokes across the gem.
    p.setPen(QPen(kGold, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 8), QPointF(16, 24));
    p.drawLine(QPointF(16, 11), QPointF(22, 16));
    p.drawLine(QPointF(16, 17), QPointF(10, 22));
    return gem;
}

QImage NoDropCursorImage() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 5, 22, 22));
    p.drawLine(QPointF(9, 23), QPointF(23, 9));
    return image;
}

} // namespace

namespace vyx::detail {

void RegisterBuiltInPictures() {
    RegisterBitmapResource(kSizingBitmap, SizingSquare);
    RegisterBitmapResource(kGemUp, [] { return Gem(24, Shared(186), Shared(22), kDark, 0); });
    RegisterBitmapResource(kGemDown, [] { return Gem(24, Shared(112), Shared(16), kDark, 1); });
    RegisterBitmapResource(kGemAlternate,
                           [] { return Gem(24, Shared(247), Shared(248), kDark, 0); });
    RegisterBitmapResource(kGemGlow, [] { return Gem(24, Shared(241), Shared(22), kDark, 0); });
    RegisterBitmapResource(kRadioLargeLit, [] { return RadioGem(24, false); });
    RegisterBitmapResource(kRadioLargeDark, [] { return RadioGem(24, true); });
    RegisterBitmapResource(kRadioSmallLit, [] { return RadioGem(14, false); });
    RegisterBitmapResource(kRadioSmallDark, [] { return RadioGem(14, true); });
    for (int d = 0; d < 10; ++d) {
        RegisterBitmapResource(kSmallDigit0 + static_cast<UINT>(d), [d] { return Digit(10, d); });
        RegisterBitmapResource(kLargeDigit0 + static_cast<UINT>(d), [d] { return Digit(16, d); });
    }
    RegisterBitmapResource(kMinusGlyph, [] {
        return Sign(
            16, [](QPainter& p, double s) { p.fillRect(QRectF(3, s / 2 - 1, s - 6, 2), kGold); });
    });
    RegisterBitmapResource(kBlankTile, [] { return Canvas(30, 30, kDark); });
    RegisterBitmapResource(kSlashGlyph, [] {
        return Sign(10, [](QPainter& p, double s) {
            p.setPen(QPen(kGold, 1));
            p.drawLine(QPointF(s - 3, 1), QPointF(2, s - 2));
        });
    });
    RegisterBitmapResource(kPercentGlyph, [] {
        return Sign(16, [](QPainter& p, double s) {
            p.setPen(QPen(kGold, 2));
            p.drawLine(QPointF(s - 4, 2), QPointF(3, s - 3));
            p.fillRect(QRectF(2, 2, 4, 4), kGold);
            p.fillRect(QRectF(s - 6, s - 6, 4, 4), kGold);
        });
    });
    RegisterBitmapResource(kDecimalPointGlyph, [] {
        return Sign(10, [](QPainter& p, double s) { p.fillRect(QRectF(4, s - 4, 2, 2), kGold); });
    });
    RegisterBitmapResource(kNarratorFrame, NarratorFrame);
    RegisterBitmapResource(kGlyphPaletteSample, PaletteSample);
    RegisterBitmapResource(kExitUp, [] { return ExitBar(231, false); });
    RegisterBitmapResource(kExitDown, [] { return ExitBar(229, true); });
    RegisterBitmapResource(kExitAlternate, [] { return ExitBar(247, false); });
}

} // namespace vyx::detail

QImage vyx::IconResourceImage(UINT id) {
    QImage image(QString(":/icons/%1.png").arg(id));
    if (!image.isNull())
        return image;
    if (id == kProgramIcon)
        return ProgramIconImage();
    return QImage();
}

void vyx::SetProgramIcon(QImage picture) {
    ClearKeyColor(picture);
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(picture)));
}

QImage vyx::CursorResourceImage(UINT id) {
    if (id >= kNumberCursorBase + 1 && id <= kNumberCursorBase + 18)
        return NumberCursorImage(static_cast<int>(id - kNumberCursorBase));
    if (id == kNumberCursorBase)
        return NumberCursorImage(0);
    if (id == kNoDropCursor)
        return NoDropCursorImage();
    return QImage();
}
