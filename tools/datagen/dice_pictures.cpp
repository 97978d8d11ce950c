// The pictures of the dice windows, drawn on parchment in the shared
// palette and written into the CD folder's Bitmaps folder: "RollTabl.BMP"
// (the Roll Tables window, with the two lists' titles), "DiRoll.BMP" (the
// dice roller, with its column titles and the signs of every row) and
// "Rolls.BMP" (every result window). Each gem the windows place gets a seat
// and its caption. Also the empty Tables folder the table files go into.

#include "dice/dice_roll_layout.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <QPainter>

namespace {

using datagen::picture::DrawCaption;
using datagen::picture::SerifFont;

const QColor kInk(70, 38, 18);
const QColor kTitleInk(120, 28, 18);

// A gem's seat at the gem's top-left corner and its caption to the right.
void PaintGem(QPainter& painter, int x, int y, const char* caption, int captionWidth = 100) {
    painter.setPen(QPen(QColor(120, 86, 44), 1));
    painter.setBrush(QColor(200, 170, 118));
    painter.drawEllipse(QRect(x - 2, y - 2, 28, 28));
    datagen::picture::NoteControl(painter, QRect(x, y, 24, 24));
    painter.setBrush(Qt::NoBrush);
    DrawCaption(painter, QString::fromLatin1(caption), QRect(x + 30, y, captionWidth, 24),
                SerifFont(18, true), kInk);
}

void PaintTitle(QPainter& painter, const QRect& box, const char* text, int size = 22) {
    painter.setFont(SerifFont(size, true));
    painter.setPen(kTitleInk);
    datagen::picture::Letter(painter, box, Qt::AlignCenter, QString::fromLatin1(text));
}

// A sunken frame where a list or field stands.
void PaintWell(QPainter& painter, const QRect& box) {
    painter.setPen(QPen(QColor(150, 110, 60), 2));
    painter.setBrush(QColor(222, 200, 150));
    painter.drawRect(box.adjusted(-4, -4, 4, 4));
    datagen::picture::NoteControl(painter, box);
    painter.setBrush(Qt::NoBrush);
}

QImage Canvas(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    datagen::picture::PaintParchment(painter, width, height);
    return image;
}

QImage DrawRollTables() {
    QImage image = Canvas(792, 536);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintTitle(painter, QRect(236, 1, 251, 37), "Valdricon Tables");
    PaintWell(painter, QRect(156, 42, 435, 130));
    PaintTitle(painter, QRect(226, 215, 280, 33), "Ostrelan Tables");
    PaintWell(painter, QRect(156, 251, 435, 200));
    PaintGem(painter, 20, 495, "Narrator", 100);
    PaintGem(painter, 468, 495, "Roll", 70);
    PaintGem(painter, 675, 495, "Close", 80);
    return image;
}

QImage DrawDiceRoller() {
    QImage image = Canvas(784, 552);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(SerifFont(15));
    painter.setPen(kInk);
    datagen::picture::Letter(
        painter, QRect(30, 14, 724, 64), Qt::AlignCenter | Qt::TextWordWrap,
        QStringLiteral("Select the type of dice that you want to roll by left "
                       "clicking the check boxes under Dice Type. To change the "
                       "Number of Dice or to adjust the number added or subtracted, "
                       "left click in the appropriate box and type the new number."));
    const QFont heading = SerifFont(16, true);
    painter.setFont(heading);
    painter.setPen(kTitleInk);
    datagen::picture::Letter(painter, QRect(12, 92, 160, 34), Qt::AlignCenter | Qt::TextWordWrap,
                             QStringLiteral("Number of Dice"));
    datagen::picture::Letter(painter, QRect(175, 92, 114, 34), Qt::AlignCenter,
                             QStringLiteral("Dice Type"));
    datagen::picture::Letter(painter, QRect(309, 92, 240, 34), Qt::AlignCenter | Qt::TextWordWrap,
                             QStringLiteral("Number added or subtracted to Dice Roll"));
    datagen::picture::Letter(painter, QRect(604, 92, 170, 34), Qt::AlignCenter,
                             QStringLiteral("Dice Roll Totals"));

    // The signs of every row: count .......... type + plus or _ minus = total.
    painter.setFont(SerifFont(18, true));
    using namespace diceroll;
    for (int i = 0; i < kRowCount; ++i) {
        const int top = RowTop(i);
        // Every row in the same ink: the well of the row before took the pen.
        painter.setPen(kInk);
        datagen::picture::Letter(painter, QRect(115, top, 75, 22), Qt::AlignCenter,
                                 QStringLiteral(".........."));
        datagen::picture::Letter(painter, QRect(306, top, 20, 22), Qt::AlignCenter,
                                 QStringLiteral("+"));
        datagen::picture::Letter(painter, QRect(404, top, 26, 22), Qt::AlignCenter,
                                 QStringLiteral("or"));
        datagen::picture::Letter(painter, QRect(430, top - 6, 18, 22), Qt::AlignCenter,
                                 QStringLiteral("_"));
        datagen::picture::Letter(painter, QRect(580, top, 30, 22), Qt::AlignCenter,
                                 QStringLiteral("="));
        PaintWell(painter, QRect(kTotalLeft - 4, top - 1, kDigitWidth + 8, 24));
    }
    painter.setFont(heading);
    painter.setPen(kTitleInk);
    datagen::picture::Letter(painter, QRect(440, 441, 200, 24), Qt::AlignRight | Qt::AlignVCenter,
                             QStringLiteral("Total of All Dice Rolls:"));
    PaintWell(painter, QRect(kGrandTotalLeft - 4, kGrandTotalTop - 2, kDigitWidth + 8, 24));
    PaintGem(painter, 2 * kRollHalfX, 2 * kRollHalfY, "Roll Dice", 110);
    PaintGem(painter, kNarratorX, kNarratorY, "Narrator", 100);
    PaintGem(painter, 2 * kCloseHalfX, 2 * kCloseHalfY, "Close", 80);
    return image;
}

QImage DrawResults() {
    QImage image = Canvas(736, 472);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintTitle(painter, QRect(0, 4, 736, 30), "Dice Roll Results", 20);
    PaintWell(painter, QRect(17, 37, 705, 20));
    PaintWell(painter, QRect(17, 76, 705, 280));
    PaintGem(painter, 410, 435, "Roll Again", 110);
    PaintGem(painter, 618, 435, "Close", 80);
    return image;
}

void WriteDicePictures(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    datagen::picture::WritePicture(bitmaps + "/RollTabl.BMP", DrawRollTables());
    datagen::picture::WritePicture(bitmaps + "/DiRoll.BMP", DrawDiceRoller());
    datagen::picture::WritePicture(bitmaps + "/Rolls.BMP", DrawResults());
    datagen::MakeFolders(folders.cd + "/Tables");
}

datagen::RegisterGenerator registerDicePictures("dice pictures and the Tables folder",
                                                WriteDicePictures);

} // namespace
