/*
 * Letters and paints the generators' pictures and turns each finished image into a palette bitmap
 * on disk. While noting is on, a lettering call first draws its text on the picture, then draws it
 * again on scratch images to measure its ink. Those measurements and the control boxes gather in
 * the shared g_drawing until WritePicture stamps them with a path and size and moves them to
 * g_pictures. Two pictures drawn at once would therefore mix their notes. EnsureGuiApplication has
 * to run before any font is looked up.
 */
#include "tools/datagen/picture_canvas.h"

#include "platform/core/paths.h"
#include "platform/ui/dib.h"
#include "platform/ui/shared_palette.h"
#include "tools/datagen/generator.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <clocale>
#include <functional>
#include <random>
#include <stdexcept>

namespace datagen::picture {

namespace {

bool g_noting = false;
std::vector<PictureNotes> g_pictures;
// What the picture being drawn has lettered so far: pictures are drawn and
// written one at a time.
PictureNotes g_drawing;

// The box of the pixels `draw` paints, in the picture's coordinates, drawn
// alone on a transparent scratch around `near` with the painter's font,
// transform and an opaque pen.
QRect InkOf(const QPainter& painter, const QRect& near,
            const std::function<void(QPainter&)>& draw) {
    const QRect mapped = painter.transform().mapRect(near);
    // Letters may run far outside their box, so the scratch reaches well past it: a 26 pixel font
    // gives 3 * 26 + 16 = 94 pixels on each side. A font without a pixel size reports -1 and
    // counts as 8.
    const int margin = 3 * std::max(painter.font().pixelSize(), 8) + 16;
    const QRect area = mapped.adjusted(-margin, -margin, margin, margin);
    QImage scratch(area.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter p(&scratch);
        p.setRenderHints(painter.renderHints());
        p.setFont(painter.font());
        p.setPen(QColor(0, 0, 0));
        // The picture's own transform applies first and the shift second, so the area's top-left
        // corner lands on the scratch's (0, 0).
        p.setTransform(painter.transform() * QTransform::fromTranslate(-area.left(), -area.top()));
        draw(p);
    }
    // The bounds start inside out, and `right` stays -1 when no pixel counts as ink. Only pixels
    // with alpha above 96 count, which leaves out the faint fringe of antialiased letters.
    int left = scratch.width(), top = scratch.height(), right = -1, bottom = -1;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x)
            if (qAlpha(line[x]) > 96) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return QRect();
    // Both corners are inclusive, so no 1 is added: left 3 and right 7 make a width of 5.
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(area.topLeft());
}

// Notes a text: where its letters land as drawn, and whether that is all of them.
void NoteText(const QPainter& painter, const QRect& near, const QString& text,
              const std::function<void(QPainter&, bool clipped)>& draw) {
    if (!g_noting || text.trimmed().isEmpty())
        return;
    // If the clipped and the unclipped drawing differ in extent, the box has cut letters off. A
    // text that leaves no ink yields a null rectangle, which contains() rejects, so it is noted as
    // cut too.
    const QRect drawn = InkOf(painter, near, [&](QPainter& p) { draw(p, true); });
    const QRect whole = InkOf(painter, near, [&](QPainter& p) { draw(p, false); });
    const QRect picture(QPoint(0, 0), QSize(painter.device()->width(), painter.device()->height()));
    g_drawing.texts.push_back(
        {text, whole, drawn != whole || !picture.contains(whole), painter.font().pixelSize()});
}

} // namespace

// Switching either way drops all notes, so read NotedPictures before turning noting off.
void NoteLettering(bool on) {
    g_noting = on;
    g_pictures.clear();
    g_drawing = PictureNotes();
}

const std::vector<PictureNotes>& NotedPictures() {
    return g_pictures;
}

// Mapped through the painter's transform, so that the box can be compared with the ink of the
// texts.
void NoteControl(const QPainter& painter, const QRect& box) {
    if (g_noting)
        g_drawing.controls.push_back(painter.transform().mapRect(box));
}

void Letter(QPainter& painter, const QRect& box, int flags, const QString& text) {
    painter.drawText(box, flags, text);
    NoteText(painter, box, text, [&](QPainter& p, bool clipped) {
        p.drawText(box, clipped ? flags : flags | Qt::TextDontClip, text);
    });
}

void LetterLines(QPainter& painter, const QRect& box, const std::vector<PlacedLine>& lines) {
    // One lambda serves both the picture and the measuring, so the two cannot drift apart. The
    // save and restore keep the clip from reaching the caller's later drawing.
    const auto draw = [&](QPainter& p, bool clipped) {
        p.save();
        if (clipped)
            p.setClipRect(box);
        for (const PlacedLine& line : lines)
            p.drawText(line.baseline, line.text);
        p.restore();
    };
    draw(painter, true);
    QStringList texts;
    for (const PlacedLine& line : lines)
        texts.push_back(line.text);
    NoteText(painter, box, texts.join(QLatin1Char('\n')), draw);
}

void EnsureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    // Must be set before the application is constructed, which is when the platform plugin is
    // chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to argc and the argv pointer, so both must live as long as
    // it does.
    static int argc = 1;
    static char name[] = "datagen";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    // The toolkit takes the user's locale; the data files keep a decimal point.
    std::setlocale(LC_NUMERIC, "C");
}

QFont Face(const QString& family) {
    QFont font(family);
    // QFontInfo reports the face really matched, whereas QFont::family() would only repeat the
    // request.
    const QString drawn = QFontInfo(font).family();
    if (drawn.compare(family, Qt::CaseInsensitive) != 0)
        throw std::runtime_error("the face \"" + family.toStdString() +
                                 "\" is not installed (the pictures would be drawn in \"" +
                                 drawn.toStdString() + "\"); scripts/setup installs it");
    return font;
}

QFont SerifFont(int pixelSize, bool bold, bool italic) {
    QFont font = Face(QStringLiteral("Liberation Serif"));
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
    // "E&xit" becomes "Exit" with keyIndex 1, the x. An "&" at the very end marks nothing and is
    // drawn as a letter.
    if (marker >= 0 && marker + 1 < text.size()) {
        text.remove(marker, 1);
        keyIndex = marker;
    }
    // Shrinking stops at kSmallestLetters, so a very long caption can still run past the box;
    // nothing clips it.
    while (font.pixelSize() > kSmallestLetters &&
           QFontMetrics(font).horizontalAdvance(text) > box.width())
        font.setPixelSize(font.pixelSize() - 1);
    const QFontMetrics metrics(font);
    // With a height of 24, ascent 17 and descent 4, the baseline is (24 + 17 - 4) / 2 = 18 below
    // the top.
    const int baseline = box.top() + (box.height() + metrics.ascent() - metrics.descent()) / 2;
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box.left(), baseline, text);
    // Text drawn at a point is not clipped to a box, so only the picture's edge can mark a caption
    // as cut.
    NoteText(painter, box, text,
             [&](QPainter& p, bool) { p.drawText(box.left(), baseline, text); });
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
    // The box is trimmed, not shifted: on a 774 by 478 page, (0, 4) sized 774 by 32 becomes (6, 6)
    // sized 762 by 30. A box wholly within the margin comes out empty.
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
    // All stains draw on one random sequence, so one number more or fewer changes every stain
    // after it.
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
            // The top byte of an RGB32 pixel is not guaranteed, so it is set before comparing with
            // qRgb's opaque value.
            if (qRgb(palette[exact].r, palette[exact].g, palette[exact].b) ==
                (line[x] | 0xff000000u))
                continue;
            // Pattern values 0 to 15 give offsets from -16 to 14, the same for all three channels.
            // Each pixel depends only on its colour and position, never on its neighbours'
            // results.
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
    if (g_noting) {
        g_drawing.path = path;
        g_drawing.size = image.size();
        // The notes are filed before the conversion, so they remain even if the writing below
        // throws.
        g_pictures.push_back(std::move(g_drawing));
        g_drawing = PictureNotes();
    }
    const std::vector<BYTE> bytes = vyx::BmpFileFromImage(DitherToSharedPalette(image));
    if (bytes.empty())
        throw std::runtime_error("cannot convert the picture for " + path.str());
    WriteBytes(path, bytes);
}

} // namespace datagen::picture
