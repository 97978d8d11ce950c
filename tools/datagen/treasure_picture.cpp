// "Treasure.BMP", the treasure generator's picture, drawn on parchment in
// the shared palette into the CD folder's Bitmaps folder: a label by every
// total, the letter buttons, each list and each gem the window places.

#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <QPainter>

namespace {

using datagen::picture::DrawCaption;
using datagen::picture::SerifFont;

const QColor kInk(70, 38, 18);
const QColor kTitleInk(120, 28, 18);

void Label(QPainter& painter, const QRect& box, const char* text, int size = 17) {
    DrawCaption(painter, QString::fromLatin1(text), box, SerifFont(size, true), kInk);
}

// A sunken frame where a list or field stands.
void Well(QPainter& painter, const QRect& box) {
    // The frame's rectangle lies three pixels outside the box on each side, while NoteControl gets
    // the bare box: a well at 111, 18 of 60 by 23 is framed from 108, 15 at 66 by 29.
    painter.setPen(QPen(QColor(150, 110, 60), 2));
    painter.setBrush(QColor(222, 200, 150));
    painter.drawRect(box.adjusted(-3, -3, 3, 3));
    datagen::picture::NoteControl(painter, box);
    // The painter is shared by the whole drawing, so the fill is switched off again before the
    // next shape.
    painter.setBrush(Qt::NoBrush);
}

// A gem's seat at the gem's top-left corner and its caption to the right.
void Gem(QPainter& painter, int x, int y, const char* caption) {
    painter.setPen(QPen(QColor(120, 86, 44), 1));
    painter.setBrush(QColor(200, 170, 118));
    // The seat reaches two pixels past the 24-pixel gem on each side and ends at x + 26, four
    // short of the caption. With x at 655 the caption box runs from 685 to 795, just inside the
    // 800-pixel picture.
    painter.drawEllipse(QRect(x - 2, y - 2, 28, 28));
    datagen::picture::NoteControl(painter, QRect(x, y, 24, 24));
    painter.setBrush(Qt::NoBrush);
    Label(painter, QRect(x + 30, y, 110, 24), caption, 16);
}

QImage DrawTreasure() {
    QImage image(800, 550, QImage::Format_RGB32);
    QPainter painter(&image);
    // A new QImage holds undefined pixels, so the parchment has to cover the full size before
    // anything else is drawn.
    datagen::picture::PaintParchment(painter, image.width(), image.height());
    painter.setRenderHint(QPainter::Antialiasing);
    const char* coins[] = {"Platinum", "Gold", "Silver", "Copper"};
    const int coinTops[] = {18, 57, 96, 135};
    for (int i = 0; i < 4; ++i) {
        // The label box ends at x 108, exactly where the well's frame begins (111 less 3);
        // widening either makes them overlap.
        Label(painter, QRect(34, coinTops[i], 74, 23), coins[i]);
        Well(painter, QRect(111, coinTops[i], 60, 23));
    }
    const char* values[] = {"Art Objects (gp)", "Gems (gp)", "Magic Items (XP)"};
    const int valueTops[] = {35, 75, 115};
    for (int i = 0; i < 3; ++i) {
        Label(painter, QRect(200, valueTops[i], 176, 23), values[i]);
        Well(painter, QRect(380, valueTops[i], 50, 23));
    }
    Label(painter, QRect(470, 28, 120, 22), "Accumulate Rolls", 15);
    Label(painter, QRect(450, 60, 171, 20), "Types Rolled", 15);
    Well(painter, QRect(450, 81, 171, 82));
    Gem(painter, 655, 13, "Done");
    Gem(painter, 655, 44, "Print");
    Gem(painter, 655, 75, "By Monster");
    Gem(painter, 655, 105, "Clear");
    // Label always draws in kInk, so this heading sets its own font and pen and calls Letter
    // directly.
    painter.setFont(SerifFont(15, true));
    painter.setPen(kTitleInk);
    datagen::picture::Letter(painter, QRect(14, 160, 430, 18), Qt::AlignCenter,
                             QStringLiteral("Treasure Types: press a letter to roll its treasure"));
    Label(painter, QRect(11, 222, 200, 24), "Art Objects");
    Well(painter, QRect(11, 250, 330, 93));
    Label(painter, QRect(375, 222, 200, 24), "Gems");
    Well(painter, QRect(375, 250, 398, 93));
    Label(painter, QRect(11, 358, 200, 24), "Magic Items");
    // This well and the gems' well above both end at x 773 (11 + 762 and 375 + 398), which keeps
    // their right edges in line.
    Well(painter, QRect(11, 390, 762, 107));
    Gem(painter, 29, 508, "Narrator");
    return image;
}

void WriteTreasurePicture(const datagen::Folders& folders) {
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    datagen::picture::WritePicture(bitmaps + "/Treasure.BMP", DrawTreasure());
}

datagen::RegisterGenerator registerTreasurePicture("treasure picture", WriteTreasurePicture);

} // namespace
