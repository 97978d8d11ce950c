// The treasure bundles' pictures, drawn on parchment in the shared palette
// into the CD folder's Bitmaps folder: "BundlLst.bmp" behind the bundle list
// and "Bundle.bmp" behind the bundle editor, with a label by every field,
// list and picture button the windows place.

#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <QPainter>

namespace {

using datagen::picture::DrawCaption;
using datagen::picture::SerifFont;

const QColor kInk(70, 38, 18);
const QColor kTitleInk(120, 28, 18);

void Label(QPainter& painter, const QRect& box, const char* text, int size = 16) {
    DrawCaption(painter, QString::fromLatin1(text), box, SerifFont(size, true), kInk);
}

void Title(QPainter& painter, const QRect& box, const char* text) {
    painter.setFont(SerifFont(20, true));
    painter.setPen(kTitleInk);
    datagen::picture::Letter(painter, box, Qt::AlignCenter, QString::fromLatin1(text));
}

// A sunken frame where a list or field stands.
void Well(QPainter& painter, const QRect& box) {
    painter.setPen(QPen(QColor(150, 110, 60), 2));
    painter.setBrush(QColor(222, 200, 150));
    painter.drawRect(box.adjusted(-3, -3, 3, 3));
    datagen::picture::NoteControl(painter, box);
    painter.setBrush(Qt::NoBrush);
}

// A gem's seat at the gem's top-left corner and its caption to the right.
void Gem(QPainter& painter, int x, int y, const char* caption, int width = 100) {
    painter.setPen(QPen(QColor(120, 86, 44), 1));
    painter.setBrush(QColor(200, 170, 118));
    painter.drawEllipse(QRect(x - 2, y - 2, 31, 31));
    datagen::picture::NoteControl(painter, QRect(x, y, 27, 27));
    painter.setBrush(Qt::NoBrush);
    Label(painter, QRect(x + 31, y + 2, width, 24), caption, 15);
}

QImage DrawBundleList() {
    // The list reaches down to 235: its title stands below it.
    QImage image(460, 268, QImage::Format_RGB32);
    QPainter painter(&image);
    datagen::picture::PaintParchment(painter, image.width(), image.height());
    painter.setRenderHint(QPainter::Antialiasing);
    Label(painter, QRect(11, 4, 305, 22), "Chosen Bundle");
    Well(painter, QRect(11, 28, 305, 20));
    Label(painter, QRect(11, 241, 305, 22), "Treasure Bundles", 15);
    Well(painter, QRect(11, 55, 305, 180));
    Gem(painter, 332, 11, "New");
    Gem(painter, 332, 41, "Edit");
    Gem(painter, 332, 72, "Delete");
    Gem(painter, 332, 123, "No Bundle");
    Gem(painter, 332, 180, "OK");
    Gem(painter, 332, 211, "Cancel");
    return image;
}

// The places of Bundle.bmp's wells and gems are those the dialog puts its
// controls at (treasure/bundle_dlg.cpp).
QImage DrawBundle() {
    QImage image(680, 502, QImage::Format_RGB32);
    QPainter painter(&image);
    datagen::picture::PaintParchment(painter, image.width(), image.height());
    painter.setRenderHint(QPainter::Antialiasing);
    Title(painter, QRect(300, 20, 360, 30), "Treasure Bundle");
    Label(painter, QRect(12, 2, 264, 22), "Bundle Name");
    Well(painter, QRect(12, 28, 264, 21));
    Label(painter, QRect(12, 58, 478, 22), "Items in this Bundle (right click: description)");
    Well(painter, QRect(12, 86, 478, 110));
    Label(painter, QRect(583, 60, 90, 22), "Coins");
    const char* coins[] = {"Copper", "Silver", "Gold", "Platinum", "Electrum"};
    const int tops[] = {86, 112, 138, 165, 191};
    for (int i = 0; i < 5; ++i) {
        Label(painter, QRect(500, tops[i], 80, 21), coins[i], 15);
        Well(painter, QRect(583, tops[i], 70, 21));
    }
    Gem(painter, 330, 203, "Remove Item");
    Label(painter, QRect(12, 234, 275, 20), "Item Categories");
    Well(painter, QRect(12, 262, 275, 100));
    Label(painter, QRect(326, 276, 200, 20), "Non-Magical Items", 15);
    Label(painter, QRect(326, 308, 200, 20), "Magical Items", 15);
    Label(painter, QRect(12, 369, 478, 17), "Catalogue (double click: add to the bundle)", 14);
    Well(painter, QRect(12, 392, 478, 104));
    Gem(painter, 549, 402, "Custom Items", 96);
    Gem(painter, 549, 441, "OK", 96);
    return image;
}

void WriteBundlePictures(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    datagen::picture::WritePicture(bitmaps + "/BundlLst.bmp", DrawBundleList());
    datagen::picture::WritePicture(bitmaps + "/Bundle.bmp", DrawBundle());
}

datagen::RegisterGenerator registerBundlePictures("bundle pictures", WriteBundlePictures);

} // namespace
