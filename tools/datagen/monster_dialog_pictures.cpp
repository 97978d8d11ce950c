// The pictures of the monster database's picture dialogs, drawn on
// parchment in the shared palette into the CD folder's Bitmaps folder:
// "MonBkgnd.bmp" behind the monster browser, "Head.bmp", the picture the
// browser shows when a monster has none, and "Enc11.bmp" behind the climate
// and terrain chooser, which carries every label of that dialog at the
// places its check boxes and buttons take.

#include "monsters/terrain_table.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using datagen::picture::PaintParchment;
using datagen::picture::SerifFont;

const QColor kInk(70, 38, 18);
const QColor kTitleInk(120, 28, 18);
const QColor kFrame(150, 110, 60);

// The browser: the list at (11, 37) 308 x 355 and the monster's picture in
// (400, 37) to (750, 550); the buttons along the bottom.
QImage DrawBrowser() {
    constexpr int kWidth = 770, kHeight = 560;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintParchment(painter, kWidth, kHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kFrame, 2));
    painter.setBrush(QColor(236, 224, 196));
    painter.drawRect(QRect(5, 31, 320, 367));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(394, 31, 362, 466)); // above the buttons
    painter.setFont(SerifFont(20, true));
    painter.setPen(kTitleInk);
    datagen::picture::Letter(painter, QRect(11, 4, 308, 28), Qt::AlignCenter,
                             QStringLiteral("Bestiary"));
    painter.setFont(SerifFont(15, false, true));
    painter.setPen(kInk);
    datagen::picture::Letter(
        painter, QRect(11, 430, 308, 36), Qt::AlignCenter | Qt::TextWordWrap,
        QStringLiteral("Double-click a name, or right-click it, to read of the beast."));
    return image;
}

// A hooded head in shadow: the picture of a monster nobody has drawn yet.
QImage DrawHead() {
    constexpr int kWidth = 240, kHeight = 300;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintParchment(painter, kWidth, kHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath hood;
    hood.moveTo(120, 40);
    hood.cubicTo(190, 40, 210, 140, 200, 260);
    hood.lineTo(40, 260);
    hood.cubicTo(30, 140, 50, 40, 120, 40);
    painter.setPen(QPen(kInk, 3));
    painter.setBrush(QColor(96, 70, 44));
    painter.drawPath(hood);
    painter.setBrush(QColor(30, 22, 14));
    painter.drawEllipse(QRect(75, 95, 90, 120));
    painter.setBrush(QColor(210, 170, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(96, 138, 12, 7));
    painter.drawEllipse(QRect(132, 138, 12, 7));
    painter.setPen(kTitleInk);
    painter.setFont(SerifFont(18, true));
    datagen::picture::Letter(painter, QRect(0, 264, kWidth, 30), Qt::AlignCenter,
                             QStringLiteral("Unknown"));
    return image;
}

void Label(QPainter& painter, const QRect& box, const QString& text, int size, bool bold = false,
           int flags = Qt::AlignLeft | Qt::AlignVCenter) {
    painter.setFont(SerifFont(size, bold));
    datagen::picture::Letter(painter, box, flags, text);
}

// The chooser: the gems' captions beside their seats, the climate-free
// terrains at the top right, the climates over the columns of both blocks
// and the terrains beside their rows.
QImage DrawTerrainChooser() {
    constexpr int kWidth = 714, kHeight = 530;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintParchment(painter, kWidth, kHeight);
    painter.setRenderHint(QPainter::Antialiasing);

    struct Gem {
        int x, y;
        const char* caption;
    };
    const Gem gems[] = {{18, 9, "Water"}, {18, 40, "Cold"},  {144, 9, "Land"}, {144, 40, "Warm"},
                        {263, 9, "All"},  {263, 40, "None"}, {623, 9, "OK"},   {623, 35, "Cancel"}};
    for (const Gem& gem : gems) {
        painter.setPen(QPen(kFrame, 1));
        painter.setBrush(QColor(200, 170, 118));
        painter.drawEllipse(QRect(gem.x - 2, gem.y - 2, 31, 31));
        datagen::picture::NoteControl(painter, QRect(gem.x, gem.y, 27, 27));
        painter.setPen(kInk);
        Label(painter, QRect(gem.x + 31, gem.y, 80, 27), QString::fromLatin1(gem.caption), 15,
              true);
    }
    for (const monsters::ClimateFreeTerrain& terrain : monsters::ClimateFreeTerrains())
        Label(painter, QRect(monsters::kClimateFreeX + 17, terrain.y - 2, 110, 17),
              QString::fromLatin1(terrain.name), 13);

    painter.setPen(kTitleInk);
    Label(painter, QRect(0, 500, 360, 22), QStringLiteral("Climate and Terrain"), 17, true,
          Qt::AlignCenter);
    painter.setPen(kInk);
    for (int block = 0; block < 2; ++block) {
        for (int climate = 0; climate < monsters::kClimateCount; ++climate) {
            // Column heads stand upright over their boxes.
            const int x = monsters::kTerrainColumnX[block][climate];
            painter.save();
            painter.translate(x + 11, 134);
            painter.rotate(-90);
            Label(painter, QRect(0, -12, 62, 16),
                  QString::fromLatin1(monsters::kClimateNames[climate]), 12);
            painter.restore();
        }
    }
    for (const monsters::TerrainRow& row : monsters::TerrainRows()) {
        const int right = row.block == 0 ? monsters::kTerrainColumnX[0][0] - 6
                                         : monsters::kTerrainColumnX[1][0] - 6;
        const int left = row.block == 0 ? 6 : monsters::kTerrainColumnX[0][4] + 18;
        Label(painter, QRect(left, row.y - 1, right - left, 18), QString::fromLatin1(row.name), 12,
              false, Qt::AlignRight | Qt::AlignVCenter);
        painter.setPen(QPen(QColor(190, 160, 110), 1, Qt::DotLine));
        for (int climate = 0; climate < monsters::kClimateCount; ++climate)
            if (!row.cells[climate].flag) {
                const int x = monsters::kTerrainColumnX[row.block][climate];
                painter.drawLine(x + 2, row.y + 8, x + 10, row.y + 8);
            }
        painter.setPen(kInk);
    }
    return image;
}

void WriteMonsterDialogPictures(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    datagen::picture::WritePicture(bitmaps + "/MonBkgnd.bmp", DrawBrowser());
    datagen::picture::WritePicture(bitmaps + "/Head.bmp", DrawHead());
    datagen::picture::WritePicture(bitmaps + "/Enc11.bmp", DrawTerrainChooser());
}

datagen::RegisterGenerator registerMonsterDialogPictures("monster dialog pictures",
                                                         WriteMonsterDialogPictures);

} // namespace
