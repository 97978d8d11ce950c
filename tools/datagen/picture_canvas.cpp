#include "tools/datagen/picture_canvas.h"

#include "platform/core/paths.h"
#include "platform/ui/dib.h"
#include "platform/ui/shared_palette.h"
#include "tools/datagen/generator.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <clocale>
#include <random>
#include <stdexcept>

namespace datagen::picture {

void EnsureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "datagen";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    // The toolkit takes the user's locale; the data files keep a decimal point.
    std::setlocale(LC_NUMERIC, "C");
}

QFont SerifFont(int pixelSize, bool bold, bool italic) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void DrawCaption(QPainter& painter, const QString& caption, const QRect& box, QFont font,
                 const QColor& colour) {
    QString text = caption;
    const int marker = text.indexOf('&');
    int keyIndex = -1;
    if (marker >= 0 && marker + 1 < text.size()) {
        text.remove(marker, 1);
        keyIndex = marker;
    }
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > box.width())
        font.setPixelSize(font.pixelSize() - 1);
    const QFontMetrics metrics(font);
    const int baseline = box.top() + (box.height() + metrics.ascent() - metrics.descent()) / 2;
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box.left(), baseline, text);
    if (keyIndex >= 0) {
        const int x0 = box.left() + metrics.horizontalAdvance(text.left(keyIndex));
        const int x1 = x0 + metrics.horizontalAdvance(text.mid(keyIndex, 1));
        painter.drawLine(x0, baseline + 2, x1 - 1, baseline + 2);
    }
}

QRect OnPage(const QPainter& painter, const QRect& box) {
    const QPaintDevice* page = painter.device();
    const QRect inside(kPageMargin, kPageMargin, page->width() - 2 * kPageMargin,
                       page->height() - 2 * kPageMargin);
    return box.intersected(inside);
}

void PaintParchment(QPainter& painter, int width, int height) {
    const QColor kParchment(232, 212, 164);
    QLinearGradient wash(0, 0, 0, height);
    wash.setColorAt(0.0, QColor(214, 188, 136));
    wash.setColorAt(0.18, kParchment);
    wash.setColorAt(0.82, kParchment);
    wash.setColorAt(1.0, QColor(210, 184, 132));
    painter.fillRect(0, 0, width, height, wash);

    // Stains and fibres, the same on every build.
    std::mt19937 random(1987);
    std::uniform_int_distribution<int> x(0, width), y(0, height), radius(8, 46), tone(0, 1);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const QColor colour = tone(random) ? QColor(196, 164, 112, 40) : QColor(246, 232, 196, 50);
        const int r = radius(random);
        QRadialGradient stain(x(random), y(random), r);
        stain.setColorAt(0, colour);
        stain.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        painter.setBrush(stain);
        painter.drawEllipse(stain.center(), r, r);
    }

    // Darker edges, as an old sheet has.
    QLinearGradient left(0, 0, 40, 0);
    left.setColorAt(0, QColor(150, 110, 60, 150));
    left.setColorAt(1, QColor(150, 110, 60, 0));
    painter.fillRect(0, 0, 40, height, left);
    QLinearGradient right(width - 40, 0, width, 0);
    right.setColorAt(0, QColor(150, 110, 60, 0));
    right.setColorAt(1, QColor(150, 110, 60, 150));
    painter.fillRect(width - 40, 0, 40, height, right);
}

namespace {

// Spreads the error of a colour the palette lacks over neighbouring pixels
// (a 4 by 4 ordered pattern), so that gradients and washes keep their tone.
QImage DitherToSharedPalette(const QImage& source) {
    static constexpr int kPattern[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const auto& palette = vyx::SharedPalette();
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A colour the palette holds stays as it is.
            const int exact =
                vyx::NearestSharedIndex(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
            if (qRgb(palette[exact].r, palette[exact].g, palette[exact].b) ==
                (line[x] | 0xff000000u))
                continue;
            const int offset = (kPattern[y & 3][x & 3] - 8) * 2;
            auto channel = [offset](int value) { return std::clamp(value + offset, 0, 255); };
            const int index = vyx::NearestSharedIndex(
                channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])));
            line[x] = qRgb(palette[index].r, palette[index].g, palette[index].b);
        }
    }
    return image;
}

} // namespace

void WritePicture(const CString& path, const QImage& image) {
    const std::vector<BYTE> bytes = vyx::BmpFileFromImage(DitherToSharedPalette(image));
    if (bytes.empty())
        throw std::runtime_error("cannot convert the picture for " + path.str());
    WriteBytes(path, bytes);
}

} // namespace datagen::picture
