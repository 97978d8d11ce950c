// The pictures of the character library, drawn on parchment in the shared
// palette and written into the CD folder's Bitmaps folder: "Import.bmp"
// (the character library) and "Import2.bmp" (the NPC library). The list
// stands on a plain area at the left; each gem the dialog places gets a seat
// and a label beside it. The strip at the right edge stays free for the
// narrator.

#include "library/char_files_dlg.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <QPainter>

namespace {

using datagen::picture::DrawCaption;
using datagen::picture::SerifFont;

const QColor kInk(70, 38, 18);
const QColor kTitleInk(120, 28, 18);

constexpr int kWidth = CCharFilesDlg::kPictureWidth;
constexpr int kHeight = CCharFilesDlg::kPictureHeight;

void PaintGem(QPainter& painter, int x, int y, const char* label, int labelWidth) {
    painter.setPen(QPen(QColor(120, 86, 44), 1));
    painter.setBrush(QColor(200, 170, 118));
    painter.drawEllipse(QRect(x - 2, y - 2, 31, 31));
    datagen::picture::NoteControl(painter, QRect(x, y, 27, 27));
    painter.setBrush(Qt::NoBrush);
    DrawCaption(painter, QString::fromLatin1(label), QRect(x + 34, y, labelWidth, 27),
                SerifFont(18, true), kInk);
}

QImage DrawLibrary(bool npc) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    datagen::picture::PaintParchment(painter, kWidth, kHeight);
    painter.setRenderHint(QPainter::Antialiasing);

    // The plain area under the list.
    const QRect list(30, 30, 430, npc ? 385 : 455);
    painter.setPen(QPen(QColor(150, 110, 60), 2));
    painter.setBrush(QColor(236, 224, 196));
    painter.drawRect(list.adjusted(-6, -6, 6, 6));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(SerifFont(16, true));
    painter.setPen(kTitleInk);
    datagen::picture::Letter(painter, QRect(30, 4, 430, 22), Qt::AlignCenter,
                             npc ? QStringLiteral("Non-Player Characters")
                                 : QStringLiteral("Thalondar Characters"));

    // The gems of the right column, top to bottom, with their labels.
    PaintGem(painter, 500, 30, "Print Sheet", 160);
    PaintGem(painter, 500, 110, "Delete", 160);
    PaintGem(painter, 500, 194, "Open", 160);
    PaintGem(painter, 500, 277, "Import", 160);
    PaintGem(painter, 500, 362, "Export", 160);
    PaintGem(painter, 500, 448, "Select", 160);
    if (npc) {
        PaintGem(painter, 20, 454, "New NPC", 150);
        PaintGem(painter, 240, 454, "Print NPCs", 170);
        PaintGem(painter, 120, 510, "Narrator", 110);
    } else {
        PaintGem(painter, 120, 499, "Narrator", 110);
    }
    return image;
}

void WriteLibraryPictures(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    datagen::picture::WritePicture(bitmaps + "/Import.bmp", DrawLibrary(false));
    datagen::picture::WritePicture(bitmaps + "/Import2.bmp", DrawLibrary(true));
}

datagen::RegisterGenerator registerLibraryPictures("character library pictures",
                                                   WriteLibraryPictures);

} // namespace
