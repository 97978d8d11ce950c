// The encounter generator's pictures, drawn on parchment in the shared
// palette into the CD folder's Bitmaps folder, each with a label by every
// list, field and gem the window places: "Enc1.bmp" (the generator),
// "Enc2.bmp" (the master list of monsters), "Enc4.bmp" (the 2-20 table, its
// rows numbered with their rarities), "Enc5.bmp" (the encounter selection),
// "Enc6.bmp" (the hit-dice range), "Enc12.bmp" (the activity cycle),
// "Enc3.bmp" (the encounter), "Enc7.bmp" (an encounter's monster entry) and
// "Enc8.bmp" (its special monster).

#include "encounters/engine/table_rules.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <QPainter>

namespace {

using datagen::picture::DrawCaption;
using datagen::picture::SerifFont;

// Builds the windows' background pictures from fixed coordinates and saves them as bitmaps. Each
// Draw function makes a Sheet, places titles, labels, wells and gems on it, and returns the image
// from Finish; the two Write functions store the results under the file names the windows use.
// Sheet keeps the painter and the colours in one place, so the Draw functions hold little but
// positions. The wells and gems mark where real controls stand, so a position changed here has to
// be changed in the window as well.
const QColor kInk(62, 36, 20);
const QColor kTitleInk(110, 30, 20);

// Owns an image and the painter at work on it. Title, Label, Well and Gem can be called in any
// order, since each picks its own pen, brush or font; Finish comes last, as no drawing is possible
// once the painter has ended.
class Sheet {
public:
    Sheet(int width, int height) : m_image(width, height, QImage::Format_RGB32) {
        // The painter holds a pointer to m_image from here on. The parchment follows at once,
        // because a QImage made from a size starts with undefined pixels.
        m_painter.begin(&m_image);
        datagen::picture::PaintParchment(m_painter, width, height);
        m_painter.setRenderHint(QPainter::Antialiasing);
    }
    QImage Finish() {
        // Ending the painter first completes the drawing and releases the image before it is
        // handed out.
        m_painter.end();
        return m_image;
    }
    void Title(const QRect& box, const char* text, int size = 22) {
        m_painter.setFont(SerifFont(size, true));
        m_painter.setPen(kTitleInk);
        datagen::picture::Letter(m_painter, box, Qt::AlignCenter, QString::fromLatin1(text));
    }
    void Label(const QRect& box, const char* text, int size = 16) {
        DrawCaption(m_painter, QString::fromLatin1(text), box, SerifFont(size, true), kInk);
    }
    // A sunken frame where a list or field stands.
    void Well(const QRect& box) {
        // The frame is drawn three pixels outside the box, so the control does not cover it: a
        // list at (25, 40) of 250 by 400 gets a frame at (22, 37) of 256 by 406. NoteControl
        // receives the control's own box, without the frame.
        m_painter.setPen(QPen(QColor(150, 110, 60), 2));
        m_painter.setBrush(QColor(222, 200, 150));
        m_painter.drawRect(box.adjusted(-3, -3, 3, 3));
        datagen::picture::NoteControl(m_painter, box);
        // The brush would otherwise stay set and fill shapes drawn later.
        m_painter.setBrush(Qt::NoBrush);
    }
    // A gem's seat at the gem's top-left corner and its caption to the right.
    void Gem(int x, int y, const char* caption, int width = 110) {
        // The seat of 31 by 31 leaves two pixels on each side of a gem of 27 by 27. The caption
        // starts at x + 31, two pixels past the seat.
        m_painter.setPen(QPen(QColor(120, 86, 44), 1));
        m_painter.setBrush(QColor(200, 170, 118));
        m_painter.drawEllipse(QRect(x - 2, y - 2, 31, 31));
        datagen::picture::NoteControl(m_painter, QRect(x, y, 27, 27));
        m_painter.setBrush(Qt::NoBrush);
        // An empty caption paints the seat alone; callers use this when they letter the gem
        // themselves in a smaller size. The first character is read here, so the caption must not
        // be null.
        if (*caption)
            Label(QRect(x + 31, y + 2, width, 24), caption, 15);
    }

private:
    // Declared before the painter, so it is destroyed after it; a painter must not outlive the
    // image it draws on.
    QImage m_image;
    QPainter m_painter;
};

// Two lists, each with a column of gems at its right. The left column's captions run to 285 + 31 +
// 120 = 436, just short of the second list's frame at 437, so there is no room to widen them.
QImage DrawGenerator() {
    Sheet sheet(790, 500);
    sheet.Title(QRect(84, 6, 200, 30), "Saved Encounters", 20);
    sheet.Title(QRect(391, 6, 340, 30), "2-20 Encounter Tables", 20);
    sheet.Well(QRect(25, 40, 250, 400));
    sheet.Well(QRect(440, 40, 226, 400));
    sheet.Gem(285, 93, "&New Encounter", 120);
    sheet.Gem(285, 132, "&Show / Edit", 120);
    sheet.Gem(285, 166, "&Delete", 120);
    sheet.Gem(285, 202, "Copy (&U)", 120);
    sheet.Gem(285, 234, "&Print", 120);
    sheet.Gem(673, 95, "New Table", 80);
    sheet.Gem(673, 127, "Open Table", 80);
    sheet.Gem(673, 161, "Delete Table", 80);
    sheet.Gem(673, 193, "Print Table", 80);
    sheet.Gem(16, 462, "Narrator", 80);
    sheet.Gem(673, 460, "&Close", 80);
    return sheet.Finish();
}

QImage DrawMasterList() {
    Sheet sheet(440, 500);
    sheet.Well(QRect(18, 18, 256, 472));
    sheet.Gem(291, 26, "&Select", 105);
    sheet.Gem(291, 59, "&Random", 105);
    sheet.Gem(291, 92, "Cancel", 105);
    // One phrase split by hand over three labels, 20 pixels apart. A change of wording means
    // dividing it again.
    sheet.Label(QRect(290, 140, 140, 60), "Templates, custom", 13);
    sheet.Label(QRect(290, 160, 140, 60), "monsters and installed", 13);
    sheet.Label(QRect(290, 180, 140, 60), "templates", 13);
    return sheet.Finish();
}

// The names stand in the order of the engine's list numbers, and the index is not checked: it must
// be from 0 to kTableListCount - 1. If the engine's lists are reordered, this array has to follow.
const char* RarityName(int list) {
    static const char* names[encounters::kTableListCount] = {"Very Rare", "Rare", "Common",
                                                             "Uncommon", "V. Rare/Rare"};
    return names[list];
}

// The row loop takes its range and its rarities from the engine's table rules, so the printed
// rarity of a row agrees with the list the generator draws from. Only the positions are fixed
// here.
QImage DrawTable() {
    Sheet sheet(780, 540);
    // The steps are 24 or 25 pixels, so they are listed and not computed. With fields 23 high this
    // leaves one or two pixels between neighbours, and the last row ends at 493, above the
    // Narrator gem at 502.
    constexpr int kRowY[encounters::kRowCount] = {31,  55,  80,  104, 128, 153, 178, 202, 226, 250,
                                                  275, 299, 323, 348, 373, 397, 421, 445, 470};
    sheet.Label(QRect(10, 4, 130, 22), "Roll   Rarity", 15);
    for (int row = encounters::kFirstRow; row <= encounters::kLastRow; ++row) {
        const int y = kRowY[row - encounters::kFirstRow];
        // The array is named so that the characters from constData stay valid while Label reads
        // them.
        const QByteArray number = QByteArray::number(row);
        sheet.Label(QRect(12, y, 34, 23), number.constData(), 16);
        sheet.Label(QRect(46, y, 96, 23), RarityName(encounters::RarityListOfRow(row)), 14);
        sheet.Well(QRect(146, y, 215, 23));
    }
    sheet.Label(QRect(343, 5, 90, 22), "Table Name", 15);
    sheet.Well(QRect(443, 26, 282, 23));
    sheet.Title(QRect(517, 2, 150, 24), "2-20 Table", 18);
    sheet.Label(QRect(465, 60, 244, 22), "Monsters of the chosen row", 15);
    sheet.Well(QRect(467, 83, 237, 276));
    // Two columns of three gems share their heights. The first column's captions end at 400 + 31 +
    // 140 = 571, and the second column's seats begin at 581.
    sheet.Gem(400, 384, "&Hit Dice", 140);
    sheet.Gem(400, 419, "Te&rrain", 140);
    sheet.Gem(400, 452, "&Activity", 140);
    sheet.Gem(583, 384, "Fill &Table", 150);
    sheet.Gem(583, 419, "Roll (&E)", 150);
    sheet.Gem(583, 452, "&Go with Monster", 150);
    sheet.Gem(16, 502, "Narrator", 90);
    sheet.Gem(603, 503, "OK", 40);
    sheet.Gem(682, 503, "Cancel", 60);
    return sheet.Finish();
}

QImage DrawSelection() {
    Sheet sheet(440, 190);
    sheet.Title(QRect(6, 2, 380, 26), "Choose an Encounter Template", 18);
    sheet.Well(QRect(14, 28, 370, 80));
    sheet.Label(QRect(8, 110, 290, 23), "Templates that list the monster", 14);
    // These gems stand too close together for a caption in Gem's size. OK is lettered separately
    // at 13 and fills 313 to 343, between the first gem's end at 310 and the second seat at 345.
    sheet.Gem(283, 158, "", 0);
    sheet.Gem(347, 158, "", 0);
    sheet.Label(QRect(313, 160, 30, 18), "OK", 13);
    sheet.Label(QRect(377, 160, 55, 18), "Cancel", 13);
    return sheet.Finish();
}

// The two fields share one line, each with its word to the left: From ends at 82, where the frame
// of the field at 85 begins, and To ends at 177, where the frame of the field at 180 begins.
QImage DrawHitDice() {
    Sheet sheet(290, 135);
    sheet.Title(QRect(16, 4, 102, 24), "Hit Dice", 18);
    sheet.Label(QRect(30, 48, 52, 24), "From", 15);
    sheet.Well(QRect(85, 46, 46, 28));
    sheet.Label(QRect(145, 48, 32, 24), "To", 15);
    sheet.Well(QRect(180, 46, 46, 28));
    sheet.Gem(134, 98, "", 0);
    sheet.Gem(196, 98, "", 0);
    sheet.Label(QRect(164, 100, 28, 20), "OK", 13);
    sheet.Label(QRect(226, 100, 52, 20), "Cancel", 13);
    return sheet.Finish();
}

// The three choices get captions but no seats or wells; only the two closing gems are seated.
QImage DrawActivity() {
    Sheet sheet(350, 170);
    sheet.Title(QRect(22, 18, 262, 26), "Activity Cycle", 18);
    sheet.Label(QRect(102, 52, 50, 22), "Any", 15);
    sheet.Label(QRect(174, 52, 50, 22), "Day", 15);
    sheet.Label(QRect(248, 52, 60, 22), "Night", 15);
    sheet.Gem(187, 134, "", 0);
    sheet.Gem(259, 133, "", 0);
    sheet.Label(QRect(217, 136, 30, 20), "OK", 13);
    sheet.Label(QRect(289, 136, 55, 20), "Cancel", 13);
    return sheet.Finish();
}

QImage DrawEncounter() {
    Sheet sheet(790, 535);
    sheet.Label(QRect(19, 2, 124, 20), "Encounter Name", 14);
    sheet.Well(QRect(15, 23, 318, 23));
    sheet.Label(QRect(368, 11, 128, 20), "Total GP Value", 14);
    sheet.Well(QRect(369, 33, 113, 20));
    sheet.Label(QRect(504, 11, 60, 20), "Total XP", 14);
    sheet.Well(QRect(509, 33, 111, 20));
    sheet.Title(QRect(220, 54, 220, 24), "Monsters", 17);
    // Column heads are given by their left and right edges, and the width is worked out when they
    // are lettered: Monster from 68 to 152 is 84 wide. Special monsters have five heads because
    // their list has no Weapon column.
    const struct {
        int left, right;
        const char* text;
    } monsterHeads[] = {{26, 48, "#"},         {68, 152, "Monster"}, {221, 271, "Weapon"},
                        {345, 404, "Attacks"}, {409, 504, "Damage"}, {568, 624, "XP"}},
      leaderHeads[] = {{27, 47, "#"},
                       {67, 151, "Special"},
                       {206, 261, "Attacks"},
                       {267, 362, "Damage"},
                       {447, 503, "XP"}};
    for (const auto& head : monsterHeads)
        sheet.Label(QRect(head.left, 79, head.right - head.left, 18), head.text, 13);
    // Both monster lists have the same left edge and width, 15 to 648, and the heads above them
    // use the same horizontal scale, so moving a list means moving its heads.
    sheet.Well(QRect(15, 98, 633, 89));
    sheet.Title(QRect(220, 198, 220, 24), "Special Monsters", 17);
    for (const auto& head : leaderHeads)
        sheet.Label(QRect(head.left, 224, head.right - head.left, 17), head.text, 13);
    sheet.Well(QRect(15, 242, 633, 83));
    sheet.Label(QRect(19, 339, 45, 18), "Traps", 13);
    sheet.Well(QRect(15, 358, 262, 73));
    sheet.Label(QRect(386, 339, 43, 18), "Items", 13);
    sheet.Well(QRect(386, 358, 260, 73));
    sheet.Label(QRect(390, 440, 256, 17), "NPCs with the encounter", 13);
    sheet.Well(QRect(386, 460, 260, 54));
    sheet.Gem(664, 11, "OK", 90);
    sheet.Gem(664, 39, "Cancel", 90);
    // Each of these three loops places one gem twice, 144 pixels apart, once beside the monster
    // list and once beside the special monster list.
    for (int y : {100, 244})
        sheet.Gem(664, y, "Add", 90);
    for (int y : {129, 273})
        sheet.Gem(664, y, "Edit", 90);
    for (int y : {158, 302})
        sheet.Gem(664, y, "Remove", 90);
    sheet.Gem(664, 355, "Add Item", 90);
    sheet.Gem(664, 384, "Edit Item", 90);
    sheet.Gem(664, 413, "Remove Item", 90);
    sheet.Gem(664, 460, "Add NPC", 90);
    sheet.Gem(664, 488, "Remove NPC", 90);
    sheet.Gem(285, 357, "Traps", 66);
    sheet.Gem(285, 387, "Remove", 66);
    sheet.Gem(21, 460, "View Treasure", 125);
    sheet.Gem(181, 460, "Roll New Treasure", 160);
    sheet.Gem(181, 488, "Treasure Bundle", 160);
    sheet.Label(QRect(44, 504, 80, 20), "Narrator", 13);
    return sheet.Finish();
}

// The narrow number fields stand in the left column under their captions, and the weapon and
// special lists fill the rest.
QImage DrawMonster() {
    Sheet sheet(700, 465);
    sheet.Label(QRect(14, 4, 60, 20), "THAC0", 15);
    sheet.Well(QRect(50, 34, 38, 23));
    sheet.Label(QRect(19, 82, 100, 20), "Armor Class", 15);
    sheet.Well(QRect(50, 111, 38, 23));
    sheet.Label(QRect(17, 161, 120, 22), "No. Appearing", 15);
    sheet.Well(QRect(50, 190, 72, 23));
    sheet.Label(QRect(136, 8, 220, 22), "Weapon the monster will use", 15);
    // The single weapon field has the same left edge and width as the list below it. The column
    // captions go between the two, from 58 down, just under the field's frame.
    sheet.Well(QRect(146, 34, 417, 20));
    sheet.Label(QRect(148, 58, 40, 18), "Name", 13);
    sheet.Label(QRect(376, 58, 30, 18), "Type", 13);
    sheet.Label(QRect(427, 58, 56, 18), "Sm/Med", 13);
    sheet.Label(QRect(488, 58, 40, 18), "Large", 13);
    sheet.Well(QRect(146, 75, 417, 143));
    sheet.Label(QRect(20, 238, 60, 18), "Hit Dice", 13);
    sheet.Label(QRect(88, 238, 50, 18), "Bonus", 13);
    sheet.Well(QRect(26, 263, 38, 23));
    sheet.Well(QRect(93, 263, 38, 23));
    sheet.Label(QRect(18, 306, 30, 20), "XP", 15);
    sheet.Well(QRect(50, 330, 75, 23));
    sheet.Label(QRect(14, 370, 80, 20), "Hit Points", 15);
    // Wide and low, since it runs under both the left column and the special attacks list: 12 to
    // 444, against that list's right edge at 443.
    sheet.Well(QRect(12, 392, 432, 57));
    sheet.Label(QRect(191, 240, 120, 20), "Special Attacks", 14);
    sheet.Well(QRect(188, 260, 255, 109));
    sheet.Label(QRect(467, 239, 130, 20), "Special Defenses", 14);
    sheet.Well(QRect(465, 262, 215, 106));
    sheet.Gem(599, 19, "OK", 40);
    sheet.Gem(599, 51, "Cancel", 60);
    return sheet.Finish();
}

// Three columns of fields begin near x = 15, 255 and 488. In the first, several captions have a
// one-line field with a list right below it in the same width, as Monster Type has at 73 and 106.
QImage DrawSpecialMonster() {
    Sheet sheet(680, 540);
    sheet.Label(QRect(15, 2, 50, 20), "Name", 15);
    sheet.Well(QRect(15, 24, 225, 23));
    sheet.Label(QRect(14, 53, 120, 20), "Monster Type", 15);
    sheet.Well(QRect(15, 73, 225, 23));
    sheet.Well(QRect(15, 106, 225, 78));
    sheet.Label(QRect(15, 192, 90, 20), "Class", 15);
    sheet.Well(QRect(15, 210, 225, 23));
    sheet.Well(QRect(15, 235, 225, 50));
    sheet.Label(QRect(14, 294, 120, 20), "Categories", 15);
    sheet.Well(QRect(15, 318, 225, 50));
    sheet.Well(QRect(15, 385, 225, 100));
    sheet.Label(QRect(278, 57, 110, 20), "How Many", 15);
    sheet.Well(QRect(296, 82, 68, 23));
    sheet.Label(QRect(404, 57, 44, 20), "Level", 14);
    sheet.Well(QRect(412, 82, 46, 23));
    sheet.Label(QRect(277, 126, 120, 20), "Hit Dice + Bonus", 14);
    sheet.Well(QRect(296, 146, 40, 23));
    sheet.Well(QRect(348, 146, 46, 23));
    sheet.Label(QRect(251, 192, 70, 20), "Weapons", 14);
    sheet.Well(QRect(255, 211, 225, 39));
    sheet.Label(QRect(251, 256, 60, 20), "Armor", 14);
    sheet.Well(QRect(255, 276, 225, 36));
    sheet.Label(QRect(251, 321, 90, 20), "Equipment", 14);
    sheet.Well(QRect(255, 341, 225, 37));
    sheet.Label(QRect(251, 386, 60, 20), "Spells", 14);
    sheet.Well(QRect(255, 406, 225, 37));
    sheet.Label(QRect(251, 448, 90, 20), "Hit Points", 14);
    sheet.Well(QRect(255, 471, 225, 37));
    // In this corner the captions stand to the left of their fields, not above them: the Armor
    // Class caption ends at 620 and its field begins at 628.
    sheet.Label(QRect(500, 10, 120, 20), "Armor Class", 15);
    sheet.Well(QRect(628, 8, 30, 23));
    sheet.Label(QRect(566, 42, 60, 20), "THAC0", 15);
    sheet.Well(QRect(628, 41, 30, 23));
    sheet.Label(QRect(560, 76, 30, 20), "XP", 15);
    sheet.Well(QRect(590, 74, 80, 23));
    sheet.Label(QRect(487, 134, 140, 20), "Special Defenses", 14);
    sheet.Well(QRect(488, 156, 165, 72));
    sheet.Label(QRect(487, 233, 140, 20), "Special Attacks", 14);
    sheet.Well(QRect(488, 254, 165, 72));
    sheet.Label(QRect(487, 337, 90, 20), "Treasure", 14);
    sheet.Well(QRect(488, 358, 165, 65));
    sheet.Label(QRect(520, 432, 74, 20), "Gold (gp)", 13);
    sheet.Well(QRect(596, 431, 76, 23));
    // Seats without captions again: OK fills 540 to 570, between the first gem's end at 538 and
    // the second seat at 571.
    sheet.Gem(511, 502, "", 0);
    sheet.Gem(573, 502, "", 0);
    sheet.Label(QRect(540, 505, 30, 20), "OK", 13);
    sheet.Label(QRect(602, 505, 60, 20), "Cancel", 13);
    return sheet.Finish();
}

// The numbers in the file names do not follow the order of the Draw functions, so the pairing here
// is what decides which window gets which picture. A swapped pair would still compile and run.
void WriteEncounterPictures(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    datagen::picture::WritePicture(bitmaps + "/Enc1.bmp", DrawGenerator());
    datagen::picture::WritePicture(bitmaps + "/Enc2.bmp", DrawMasterList());
    datagen::picture::WritePicture(bitmaps + "/Enc4.bmp", DrawTable());
    datagen::picture::WritePicture(bitmaps + "/Enc5.bmp", DrawSelection());
    datagen::picture::WritePicture(bitmaps + "/Enc6.bmp", DrawHitDice());
    datagen::picture::WritePicture(bitmaps + "/Enc12.bmp", DrawActivity());
    datagen::picture::WritePicture(bitmaps + "/Enc3.bmp", DrawEncounter());
    datagen::picture::WritePicture(bitmaps + "/Enc7.bmp", DrawMonster());
    datagen::picture::WritePicture(bitmaps + "/Enc8.bmp", DrawSpecialMonster());
}

// Constructing this object during static initialisation registers the function; nothing else in
// the code here calls it.
datagen::RegisterGenerator registerEncounterPictures("encounter pictures", WriteEncounterPictures);

} // namespace

// The pictures of the trap list ("Traps2.bmp"), the trap detail
// ("Traps1.bmp"), an encounter's item ("Enc9.bmp") and its treasure view
// ("Enc10.bmp").

namespace {

// Sheet is visible here because unnamed namespaces in one source file are the same namespace. The
// gems at 280 stand beside the list they act on: Remove by the chosen traps, the other four by the
// full list.
QImage DrawTrapsList() {
    Sheet sheet(440, 420);
    sheet.Label(QRect(22, 2, 224, 20), "Traps Chosen", 15);
    sheet.Well(QRect(23, 23, 245, 102));
    sheet.Gem(280, 23, "Remove", 80);
    sheet.Label(QRect(22, 145, 110, 20), "All Traps", 15);
    sheet.Well(QRect(23, 166, 245, 195));
    sheet.Gem(280, 165, "&New", 80);
    sheet.Gem(280, 198, "&Edit", 80);
    sheet.Gem(280, 231, "&Delete", 80);
    sheet.Gem(280, 263, "&Select", 80);
    sheet.Gem(344, 378, "OK", 60);
    return sheet.Finish();
}

QImage DrawTrapDetail() {
    Sheet sheet(440, 220);
    // One entry makes a caption and a field on the same line, 21 or 22 pixels below the one
    // before. The widest captions end at 8 + 220 = 228, clear of the frames that start at 236.
    const struct {
        int y;
        int width;
        const char* text;
    } rows[] = {{11, 78, "Name"},
                {33, 120, "Location"},
                {54, 120, "Damage"},
                {75, 180, "Detection Modifier"},
                {96, 220, "Characters Trapped"},
                {117, 220, "Saving Throws"},
                {138, 180, "Special Effects"}};
    for (const auto& row : rows) {
        sheet.Label(QRect(8, row.y, row.width, 20), row.text, 14);
        sheet.Well(QRect(239, row.y, 185, 20));
    }
    sheet.Gem(275, 181, "", 0);
    sheet.Gem(341, 181, "", 0);
    sheet.Label(QRect(305, 184, 34, 20), "OK", 13);
    sheet.Label(QRect(371, 184, 60, 20), "Cancel", 13);
    return sheet.Finish();
}

// Three captions at the left with their fields lined up at x = 210. The widest caption box ends at
// 205, two pixels before the frames at 207.
QImage DrawEncounterItem() {
    Sheet sheet(345, 172);
    sheet.Label(QRect(9, 12, 190, 20), "Item Name", 14);
    sheet.Well(QRect(210, 11, 111, 23));
    sheet.Label(QRect(9, 47, 190, 22), "Number Appearing", 14);
    // The number fields as wide as the widest value they take (9999999).
    sheet.Well(QRect(210, 46, 72, 23));
    sheet.Label(QRect(9, 82, 196, 22), "Gold Pieces Each", 14);
    sheet.Well(QRect(210, 80, 72, 23));
    sheet.Gem(197, 135, "", 0);
    sheet.Gem(258, 135, "", 0);
    sheet.Label(QRect(226, 138, 30, 20), "OK", 13);
    sheet.Label(QRect(287, 138, 55, 20), "Cancel", 13);
    return sheet.Finish();
}

// The lists fill the left side, the totals stand in the middle and the coins at the right. The
// totals are seated as wells like the lists, because they too are controls of the window and not
// part of the picture.
QImage DrawEncounterTreasure() {
    Sheet sheet(740, 492);
    sheet.Label(QRect(15, 3, 150, 20), "Magic Items", 15);
    sheet.Well(QRect(15, 24, 398, 122));
    sheet.Label(QRect(11, 158, 120, 20), "Gems", 15);
    sheet.Well(QRect(15, 179, 398, 122));
    sheet.Label(QRect(9, 314, 150, 20), "Art Objects", 15);
    sheet.Well(QRect(15, 341, 203, 81));
    sheet.Label(QRect(228, 354, 130, 18), "Total Art Value", 13);
    sheet.Well(QRect(255, 382, 60, 23));
    sheet.Label(QRect(413, 62, 130, 18), "Magic Item XP", 13);
    sheet.Well(QRect(458, 81, 60, 23));
    sheet.Label(QRect(429, 207, 130, 18), "Total Gem Value", 13);
    sheet.Well(QRect(450, 228, 60, 23));
    sheet.Label(QRect(392, 312, 180, 18), "Additional Treasure", 13);
    sheet.Well(QRect(392, 343, 240, 70));
    sheet.Title(QRect(600, 20, 130, 30), "Coins", 18);
    // The coin rows are 32 or 33 pixels apart, so their heights are listed. The caption is one
    // pixel lower than its field because its box is 20 high against the field's 23.
    const struct {
        int y;
        const char* text;
    } coins[] = {{65, "Plat."}, {98, "Gold"}, {130, "Silver"}, {163, "Copper"}};
    for (const auto& coin : coins) {
        sheet.Label(QRect(600, coin.y + 1, 60, 20), coin.text, 13);
        sheet.Well(QRect(662, coin.y, 60, 23));
    }
    sheet.Label(QRect(643, 350, 90, 18), "Extra Gold", 13);
    sheet.Well(QRect(644, 371, 63, 20));
    sheet.Gem(646, 453, "&Close", 70);
    return sheet.Finish();
}

// A generator of its own, so it prepares the application and the folder itself and does not depend
// on the other encounter pictures having been written first. Both functions name the same folder,
// and their file names do not overlap.
void WriteTrapAndTreasurePictures(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    datagen::picture::WritePicture(bitmaps + "/Traps2.bmp", DrawTrapsList());
    datagen::picture::WritePicture(bitmaps + "/Traps1.bmp", DrawTrapDetail());
    datagen::picture::WritePicture(bitmaps + "/Enc9.bmp", DrawEncounterItem());
    datagen::picture::WritePicture(bitmaps + "/Enc10.bmp", DrawEncounterTreasure());
}

datagen::RegisterGenerator registerTrapAndTreasurePictures("trap and treasure pictures",
                                                           WriteTrapAndTreasurePictures);

} // namespace
