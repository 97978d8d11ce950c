// The NPC generator's pictures, drawn on parchment in the shared palette into
// the CD folder's Bitmaps folder: "NPC.BMP" (the NPC dialog: its title, a
// label by the race and class boxes and the level boxes with the strokes
// between them, and a seat and caption for each gem) and "Dual.BMP" (the
// dual-class dialog: the instructions above the class list, the chosen
// classes' label and its three gems).

#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <QPainter>

namespace {

using datagen::picture::DrawCaption;
using datagen::picture::SerifFont;

const QColor kInk(70, 38, 18);
const QColor kTitleInk(120, 28, 18);

class Sheet {
public:
    Sheet(int width, int height) : m_image(width, height, QImage::Format_RGB32) {
        QPainter parchment(&m_image);
        datagen::picture::PaintParchment(parchment, width, height);
        parchment.end();
        m_painter.begin(&m_image);
        m_painter.setRenderHint(QPainter::Antialiasing);
    }

    void Title(const QRect& box, const char* text) {
        m_painter.setFont(SerifFont(26, true));
        m_painter.setPen(kTitleInk);
        datagen::picture::Letter(m_painter, box, Qt::AlignCenter, QString::fromLatin1(text));
    }
    void Text(const QRect& box, const char* text, int size = 16) {
        m_painter.setFont(SerifFont(size));
        m_painter.setPen(kInk);
        datagen::picture::Letter(m_painter, box,
                                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                 QString::fromLatin1(text));
    }
    void Label(const QRect& box, const char* text) {
        DrawCaption(m_painter, QString::fromLatin1(text), box, SerifFont(19, true), kInk);
    }
    // A sunken frame where a box or list stands.
    void Well(const QRect& box) {
        m_painter.setPen(QPen(QColor(150, 110, 60), 2));
        m_painter.setBrush(QColor(222, 200, 150));
        m_painter.drawRect(box.adjusted(-3, -3, 3, 3));
        datagen::picture::NoteControl(m_painter, box);
        m_painter.setBrush(Qt::NoBrush);
    }
    // A gem's seat at its top-left corner, its caption beside it.
    void Gem(int x, int y, const char* caption, int captionWidth, bool captionLeft = false) {
        m_painter.setPen(QPen(QColor(120, 86, 44), 1));
        m_painter.setBrush(QColor(200, 170, 118));
        m_painter.drawEllipse(QRect(x - 2, y - 2, 28, 28));
        datagen::picture::NoteControl(m_painter, QRect(x, y, 24, 24));
        m_painter.setBrush(Qt::NoBrush);
        const QRect box = captionLeft ? QRect(x - 6 - captionWidth, y, captionWidth, 24)
                                      : QRect(x + 30, y, captionWidth, 24);
        DrawCaption(m_painter, QString::fromLatin1(caption), box, SerifFont(18, true), kInk);
    }
    const QImage& Finish() {
        m_painter.end();
        return m_image;
    }

private:
    QImage m_image;
    QPainter m_painter;
};

QImage DrawNPC() {
    Sheet sheet(790, 550);
    sheet.Title(QRect(120, 30, 550, 44), "Non-Player Character");
    sheet.Text(QRect(140, 78, 520, 44),
               "Choose the race, the class and the level of each class; OK makes the "
               "character and opens it for its last touches.");
    sheet.Label(QRect(128, 155, 100, 24), "Race");
    sheet.Well(QRect(233, 155, 240, 24));
    sheet.Label(QRect(128, 242, 100, 24), "Class");
    sheet.Well(QRect(233, 242, 240, 24));
    sheet.Label(QRect(124, 320, 104, 22), "Levels");
    for (int k = 0; k < 4; ++k)
        sheet.Well(QRect(233 + 55 * k, 320, 42, 20));
    for (int k = 0; k < 3; ++k)
        sheet.Text(QRect(280 + 55 * k, 318, 8, 24), "/", 18);
    sheet.Gem(20, 519, "Narrator", 90);
    sheet.Gem(462, 519, "Cancel", 90);
    sheet.Gem(762, 519, "OK", 40, true);
    return sheet.Finish();
}

QImage DrawDualClass() {
    Sheet sheet(780, 540);
    sheet.Title(QRect(120, 14, 540, 40), "Human Dual Class");
    sheet.Text(QRect(170, 52, 440, 30), "Double-click the classes in the order they are taken up.");
    sheet.Well(QRect(170, 87, 200, 197));
    sheet.Text(QRect(392, 96, 250, 170),
               "Two to four classes, one of each group. After each choice the list shows "
               "only the classes that may still follow.");
    sheet.Label(QRect(170, 292, 200, 24), "Classes Chosen");
    sheet.Well(QRect(170, 320, 400, 20));
    sheet.Gem(200, 510, "Reset Classes", 140);
    sheet.Gem(567, 510, "Cancel", 90);
    sheet.Gem(748, 510, "OK", 40, true);
    return sheet.Finish();
}

void WriteNPCPictures(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    datagen::picture::WritePicture(bitmaps + "/NPC.BMP", DrawNPC());
    datagen::picture::WritePicture(bitmaps + "/Dual.BMP", DrawDualClass());
}

} // namespace

datagen::RegisterGenerator registerNPCPictures("NPC generator pictures", WriteNPCPictures);
