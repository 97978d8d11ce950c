// The pictures of the spell and spell-book dialogs, drawn on parchment in the
// shared palette into the CD folder's Bitmaps folder: "SpellBk1.bmp" (the
// character's spell books), "SpellBk2.bmp" (a new spell book), "SpellBk3.bmp"
// (the custom spell lists) and "SpellBk4.bmp" (one custom spell). Every gem
// gets a seat and its label beside it, every edit and list a plain well,
// and the radio buttons the names of the three kinds of book.

#include "library/spell_dialog_layout.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <QPainter>

namespace {

using datagen::picture::DrawCaption;
using datagen::picture::SerifFont;
using spelllayout::Box;

// Four dialog backgrounds are painted from the rectangles in spelllayout, so wells, gem seats and
// most labels follow the dialogs' layout. The two list dialogs share DrawListPicture, while the
// new-book and single-spell dialogs place their own labels, wells and gems. Each picture starts
// with the parchment, and PaintWell and PaintGem also pass each control's rectangle to
// NoteControl. WriteSpellPictures, registered at the end, prepares the application and the folder
// and then saves the four images.
const QColor kInk(70, 38, 18);
const QColor kTitleInk(120, 28, 18);

QRect RectOf(const Box& box) {
    return QRect(box.x, box.y, box.width, box.height);
}

void PaintWell(QPainter& painter, const Box& box) {
    painter.setPen(QPen(QColor(150, 110, 60), 2));
    painter.setBrush(QColor(236, 224, 196));
    // The well reaches 4 pixels past the control on each side, so its border stays visible around
    // it: a box at (20, 30) of 100 by 50 gives a well at (16, 26) of 108 by 58. NoteControl gets
    // the box without this margin.
    painter.drawRect(RectOf(box).adjusted(-4, -4, 4, 4));
    datagen::picture::NoteControl(painter, RectOf(box));
    painter.setBrush(Qt::NoBrush);
}

void PaintGem(QPainter& painter, const Box& gem, const char* label, int labelWidth) {
    painter.setPen(QPen(QColor(120, 86, 44), 1));
    painter.setBrush(QColor(200, 170, 118));
    painter.drawEllipse(RectOf(gem).adjusted(-2, -2, 2, 2));
    datagen::picture::NoteControl(painter, RectOf(gem));
    painter.setBrush(Qt::NoBrush);
    // The label starts 6 pixels after the gem and has the gem's height, so a gem at x = 300 with a
    // width of 24 has its label from x = 330.
    DrawCaption(painter, QString::fromLatin1(label),
                QRect(gem.x + gem.width + 6, gem.y, labelWidth, gem.height), SerifFont(17, true),
                kInk);
}

void PaintLabel(QPainter& painter, const QRect& box, const char* text, int size = 16) {
    painter.setFont(SerifFont(size, true));
    painter.setPen(kInk);
    // Centred vertically, so a label given the height of its control lines up with it.
    datagen::picture::Letter(painter, box, Qt::AlignLeft | Qt::AlignVCenter,
                             QString::fromLatin1(text));
}

// The label is a bare pointer and must stay valid while the picture is drawn; the callers pass
// string literals.
struct Gem {
    Box place;
    const char* label;
};

// A list in its well, four gems with their labels and the dialog's title.
QImage DrawListPicture(int width, int height, const Box& list, const Gem (&gems)[4],
                       const char* title, const QRect& titleBox) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    datagen::picture::PaintParchment(painter, width, height);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintWell(painter, list);
    for (const Gem& gem : gems)
        PaintGem(painter, gem.place, gem.label, 60);
    painter.setFont(SerifFont(18, true));
    painter.setPen(kTitleInk);
    // Word wrap lets the title break between words when its box is too narrow for one line.
    datagen::picture::Letter(painter, titleBox, Qt::AlignCenter | Qt::TextWordWrap,
                             QString::fromLatin1(title));
    return image;
}

QImage DrawSpellBooks() {
    using namespace spelllayout;
    // The title's box is given in plain numbers, not taken from the layout, so it must be adjusted
    // by hand if the list or the gems move. The same holds for DrawSpellList.
    return DrawListPicture(kBooksWidth, kBooksHeight, kBookList,
                           {{kBookNew, "New"},
                            {kBookDelete, "Delete"},
                            {kBookSelect, "Select"},
                            {kBookCancel, "Cancel"}},
                           "Spell Books", QRect(380, 80, 100, 90));
}

QImage DrawNewSpellBook() {
    using namespace spelllayout;
    QImage image(kNewBookWidth, kNewBookHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    datagen::picture::PaintParchment(painter, kNewBookWidth, kNewBookHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintLabel(painter, QRect(kNewBookTitle.x, 4, 150, 22), "Title");
    PaintWell(painter, kNewBookTitle);
    PaintLabel(painter, QRect(kNewBookTitle.x, 60, 150, 20), "Kind of book", 15);
    // Paired with kNewBookKinds by index, so the names must keep the order of the radio buttons
    // there.
    const char* kinds[] = {"Standard", "Scroll", "Traveling"};
    for (int i = 0; i < 3; ++i) {
        const Box& radio = kNewBookKinds[i];
        // The box is 3 pixels taller than the button above and below, which gives the text room
        // without moving its centre: a button at y = 80, 16 high, gets a box from 77 to 99, and
        // both centre on 88.
        PaintLabel(painter, QRect(radio.x + radio.width + 6, radio.y - 3, 110, radio.height + 6),
                   kinds[i], 15);
    }
    PaintGem(painter, kNewBookOK, "OK", 60);
    PaintGem(painter, kNewBookCancel, "Cancel", 60);
    return image;
}

QImage DrawSpellList() {
    using namespace spelllayout;
    return DrawListPicture(kSpellListWidth, kSpellListHeight, kSpellList,
                           {{kSpellNew, "New"},
                            {kSpellEdit, "Edit"},
                            {kSpellDelete, "Delete"},
                            {kSpellClose, "Close"}},
                           "Custom Spells", QRect(334, 110, 104, 100));
}

QImage DrawSpell() {
    using namespace spelllayout;
    QImage image(kSpellWidth, kSpellHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    datagen::picture::PaintParchment(painter, kSpellWidth, kSpellHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    // Takes its row from the level field but its left edge from the description, so the two labels
    // share a margin.
    PaintLabel(painter, QRect(kSpellDescription.x, kSpellLevel.y, 52, kSpellLevel.height), "Level");
    PaintWell(painter, kSpellLevel);
    // The label ends 6 pixels before the field, and the well takes 4 of those: for a name field at
    // x = 200 the label runs from 142 to 194 and the well starts at 196.
    PaintLabel(painter, QRect(kSpellName.x - 58, kSpellName.y, 52, kSpellName.height), "Name");
    PaintWell(painter, kSpellName);
    // Sits 26 pixels above the field with a height of 20, which leaves the same 6 pixels.
    PaintLabel(painter, QRect(kSpellDescription.x, kSpellDescription.y - 26, 200, 20),
               "Description");
    PaintWell(painter, kSpellDescription);
    PaintGem(painter, kSpellOK, "OK", 60);
    PaintGem(painter, kSpellCancel, "Cancel", 60);
    return image;
}

void WriteSpellPictures(const datagen::Folders& folders) {
    // Must come before the drawing functions, since their text needs Qt's font support.
    datagen::picture::EnsureGuiApplication();
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    datagen::picture::WritePicture(bitmaps + "/SpellBk1.bmp", DrawSpellBooks());
    datagen::picture::WritePicture(bitmaps + "/SpellBk2.bmp", DrawNewSpellBook());
    datagen::picture::WritePicture(bitmaps + "/SpellBk3.bmp", DrawSpellList());
    datagen::picture::WritePicture(bitmaps + "/SpellBk4.bmp", DrawSpell());
}

// Being a namespace-scope object, it is constructed during static initialisation, with no explicit
// call from this file.
datagen::RegisterGenerator registerSpellPictures("spell dialog pictures", WriteSpellPictures);

} // namespace
