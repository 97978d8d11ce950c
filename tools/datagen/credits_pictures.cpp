// The pictures of the Credits box: "Credits1.bmp" and "Credits2.bmp" in the
// CD folder's Bitmaps, drawn here in the shared palette. The box shows the
// first and changes to the other every thirty seconds; its OK gem stands at
// (740, 500) on both, so each picture is large enough to hold it and paints
// a seat and a label for it there.

#include "platform/core/paths.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <random>
#include <utility>
#include <vector>

namespace {

using datagen::picture::SerifFont;

// Paints two pictures of 784 by 552 pixels in memory and saves them as bitmaps when the generator
// registered at the end is run. WriteCreditsPictures takes each image from its own Draw function;
// both fill the background first, letter a title, hand their rows to PaintLines and finish with
// PaintOkSeat. The helpers leave the painter's font and pen changed, so code that letters after
// them has to choose its own again.
constexpr int kWidth = 784;
constexpr int kHeight = 552;
// Where the box puts its OK gem (27 by 27).
constexpr int kOkX = 740;
constexpr int kOkY = 500;

const QColor kInk(70, 38, 18);
const QColor kTitleInk(120, 28, 18);

// The seat starts two pixels outside the gem's corner, at (738, 498). The label is right-aligned
// in a box from 680 to 734, which leaves six pixels before the gem. The ink is a parameter because
// one picture is light and the other dark.
void PaintOkSeat(QPainter& painter, const QColor& ink) {
    painter.setPen(QPen(QColor(120, 86, 44), 1));
    painter.setBrush(QColor(200, 170, 118));
    painter.drawEllipse(QRect(kOkX - 2, kOkY - 2, 28, 28));
    datagen::picture::NoteControl(painter, QRect(kOkX, kOkY, 24, 24));
    // QPainter keeps its brush until told otherwise; without this a shape drawn later would be
    // filled with the seat's colour.
    painter.setBrush(Qt::NoBrush);
    painter.setFont(SerifFont(18, true));
    painter.setPen(ink);
    datagen::picture::Letter(painter, QRect(kOkX - 60, kOkY, 54, 24),
                             Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("OK"));
}

// A pair takes 46 pixels, 20 for the role and 26 for the name below it, and the next pair starts
// 58 lower, which leaves a gap of 12. Nothing here checks the bottom edge: six pairs from 128 end
// at 464 and four from 140 end at 360, both above the OK label at 500.
void PaintLines(QPainter& painter, int top, const std::vector<std::pair<QString, QString>>& lines,
                const QColor& heading, const QColor& text) {
    int y = top;
    for (const auto& [role, who] : lines) {
        painter.setFont(SerifFont(15, false, true));
        painter.setPen(heading);
        datagen::picture::Letter(painter, QRect(0, y, kWidth, 20), Qt::AlignCenter, role);
        painter.setFont(SerifFont(20, true));
        painter.setPen(text);
        datagen::picture::Letter(painter, QRect(0, y + 20, kWidth, 26), Qt::AlignCenter, who);
        y += 58;
    }
}

QImage DrawCredits1() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A QImage made from a size starts with undefined pixels, so the background goes on before
    // anything else.
    datagen::picture::PaintParchment(painter, kWidth, kHeight);
    painter.setFont(SerifFont(44, true));
    painter.setPen(kTitleInk);
    datagen::picture::Letter(painter, QRect(0, 24, kWidth, 56), Qt::AlignCenter,
                             QStringLiteral("Runeval"));
    painter.setFont(SerifFont(18, false, true));
    painter.setPen(kInk);
    datagen::picture::Letter(painter, QRect(0, 80, kWidth, 24), Qt::AlignCenter,
                             QStringLiteral("The makers of this companion for Thalondar"));
    painter.setPen(QPen(kInk, 1));
    // Runs from x = 220 to 564, which centres the rule under the title.
    painter.drawLine(220, 112, kWidth - 220, 112);
    PaintLines(painter, 128,
               {{QStringLiteral("Rules and world"), QStringLiteral("The Thalondar project")},
                {QStringLiteral("Program"), QStringLiteral("Written for the project in C++ on Qt")},
                {QStringLiteral("Pictures and maps"),
                 QStringLiteral("Drawn by the project's data generator")},
                {QStringLiteral("Voice of the narrator"), QStringLiteral("espeak-ng")},
                {QStringLiteral("Letters"), QStringLiteral("The Liberation fonts")},
                {QStringLiteral("Books on-line"),
                 QStringLiteral("The Valdricon, the Decrees, the Menagerie, the Armoury "
                                "and the Grimoire")}},
               kTitleInk, kInk);
    PaintOkSeat(painter, kInk);
    return image;
}

QImage DrawCredits2() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(14, 16, 42));
    sky.setColorAt(0.7, QColor(44, 50, 92));
    sky.setColorAt(1.0, QColor(90, 64, 92));
    painter.fillRect(image.rect(), sky);
    // The fixed seed makes the same build scatter the same stars on every run, so the bitmap does
    // not change between runs.
    std::mt19937 random(7567);
    // The stars keep to the upper three quarters of the sky, down to y = 414.
    std::uniform_int_distribution<int> x(0, kWidth), y(0, kHeight * 3 / 4), bright(150, 255);
    for (int i = 0; i < 220; ++i) {
        const int b = bright(random);
        painter.setPen(QColor(b, b, b));
        painter.drawPoint(x(random), y(random));
    }
    // The disc is opaque to 0.8 of the radius, 32 pixels, and fades out over the last 8. The outer
    // stop keeps the same colour with zero alpha, so the rim melts into the sky without a dark
    // ring.
    QRadialGradient moon(640, 96, 40);
    moon.setColorAt(0.0, QColor(252, 240, 200));
    moon.setColorAt(0.8, QColor(236, 214, 166));
    moon.setColorAt(1.0, QColor(236, 214, 166, 0));
    // Without this the pen of the last star would outline the moon.
    painter.setPen(Qt::NoPen);
    painter.setBrush(moon);
    painter.drawEllipse(QPoint(640, 96), 40, 40);
    painter.setBrush(Qt::NoBrush);

    painter.setFont(SerifFont(40, true));
    painter.setPen(QColor(240, 204, 80));
    datagen::picture::Letter(painter, QRect(0, 40, kWidth, 56), Qt::AlignCenter,
                             QStringLiteral("With Thanks"));
    PaintLines(
        painter, 140,
        {{QStringLiteral("To the players"), QStringLiteral("who roll the dice and tell the tales")},
         {QStringLiteral("To the wardens"), QStringLiteral("who build the worlds the heroes walk")},
         {QStringLiteral("To everyone who tried Runeval"), QStringLiteral("and said what to mend")},
         {QStringLiteral("And to you"), QStringLiteral("for playing")}},
        QColor(216, 184, 128), QColor(246, 232, 196));
    painter.setFont(SerifFont(13, false, true));
    painter.setPen(QColor(216, 184, 128));
    // The line ends at 490, ten pixels above the OK label.
    datagen::picture::Letter(painter, QRect(0, 470, kWidth, 20), Qt::AlignCenter,
                             QStringLiteral("Runeval, version 1.05"));
    PaintOkSeat(painter, QColor(246, 232, 196));
    return image;
}

// The application object has to exist before the Draw functions run, because Qt needs it to letter
// with fonts.
void WriteCreditsPictures(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    datagen::picture::WritePicture(bitmaps + "/Credits1.bmp", DrawCredits1());
    datagen::picture::WritePicture(bitmaps + "/Credits2.bmp", DrawCredits2());
}

datagen::RegisterGenerator registerCreditsPictures("credits pictures", WriteCreditsPictures);

} // namespace
