// Compiles data/monsters into the CD folder's catalogue monster store
// ("\Monsters\Full\": "index.mfl" and one "%08d.dat" per monster, named by
// its id, each exactly the record's stream), the monster-frequency lists
// ("\Monsters\Freq\") and the monster help file "MONSTERS.HLP", and draws
// each monster's picture in its body shape into "\Bitmaps\". The installed
// folder gets an empty custom monster store ("\Monsters\Custom\index.mcs").

#include "platform/core/paths.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/monster_catalogue.h"
#include "tools/datagen/monster_source.h"
#include "tools/datagen/picture_canvas.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <map>
#include <stdexcept>

namespace datagen {

namespace {

// The drawing functions below use fixed coordinates inside this 240 by 300 box, with the upright
// shapes centred on x = 120. A change of size here does not move or scale them.
constexpr int kPictureWidth = 240;
constexpr int kPictureHeight = 300;

// A dark ink of the monster's own, from its id.
QColor InkOf(int id) {
    static const QColor inks[] = {QColor(90, 50, 30),  QColor(40, 70, 40), QColor(50, 50, 90),
                                  QColor(100, 30, 30), QColor(70, 60, 20), QColor(60, 30, 70)};
    // The cast keeps the remainder from going negative for a negative id. With six inks, id 8
    // takes index 2, and ids six apart share an ink.
    return inks[static_cast<unsigned>(id) % std::size(inks)];
}

// Like the other shape functions, this one draws with the pen and brush that DrawMonsterPicture
// has set. The legs start at y = 190, two units above the body's lower edge at 192, so no gap
// shows between them.
void DrawBiped(QPainter& p) {
    p.drawEllipse(QPointF(120, 60), 26, 30);            // head
    p.drawRoundedRect(QRectF(88, 92, 64, 100), 18, 18); // body
    p.drawRoundedRect(QRectF(58, 98, 22, 84), 10, 10);  // arms
    p.drawRoundedRect(QRectF(160, 98, 22, 84), 10, 10);
    p.drawRoundedRect(QRectF(92, 190, 24, 88), 10, 10); // legs
    p.drawRoundedRect(QRectF(124, 190, 24, 88), 10, 10);
}

void DrawQuadruped(QPainter& p) {
    p.drawEllipse(QRectF(50, 120, 140, 70));  // body
    p.drawEllipse(QPointF(190, 110), 26, 20); // head
    for (int x : {62, 88, 150, 172})
        p.drawRoundedRect(QRectF(x, 170, 16, 70), 6, 6); // legs
    QPainterPath tail;
    tail.moveTo(52, 140);
    tail.cubicTo(20, 120, 30, 90, 14, 80);
    // The tail is stroked with a pen made from the brush, which gives it the body's colour. The
    // painter's own outline pen is left as it was.
    p.strokePath(tail, QPen(p.brush(), 8, Qt::SolidLine, Qt::RoundCap));
}

void DrawSerpent(QPainter& p) {
    QPainterPath body;
    body.moveTo(40, 260);
    body.cubicTo(200, 260, 40, 160, 160, 150);
    body.cubicTo(220, 140, 180, 80, 130, 70);
    // The path is open, so drawPath would fill the area between its ends. A thick stroke with
    // round caps gives the body instead, and the head drawn next covers its upper end at (130,
    // 70).
    p.strokePath(body, QPen(p.brush(), 22, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(120, 66), 22, 14);
}

void DrawWinged(QPainter& p) {
    p.drawEllipse(QRectF(96, 100, 48, 110)); // body
    p.drawEllipse(QPointF(120, 86), 18, 18); // head
    QPolygonF left({QPointF(100, 130), QPointF(16, 70), QPointF(30, 150), QPointF(100, 170)});
    // The right wing mirrors the left about x = 120, so 16 becomes 224 and 30 becomes 210. Change
    // the two together.
    QPolygonF right({QPointF(140, 130), QPointF(224, 70), QPointF(210, 150), QPointF(140, 170)});
    p.drawPolygon(left);
    p.drawPolygon(right);
    p.drawRect(QRectF(104, 208, 10, 50));
    p.drawRect(QRectF(126, 208, 10, 50));
}

void DrawCrawler(QPainter& p) {
    // The centres lie 40 apart and each segment reaches 26 to either side, so neighbours overlap
    // by 12 and form one body.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(80 + 40 * i, 170), 26, 22); // segments
    p.drawEllipse(QPointF(190, 160), 18, 16);
    QPen leg(p.brush(), 5, Qt::SolidLine, Qt::RoundCap);
    // The legs need a thicker pen in the body's colour; save and restore give the caller its
    // outline pen back.
    p.save();
    p.setPen(leg);
    for (int i = 0; i < 3; ++i) {
        int x = 80 + 40 * i;
        p.drawLine(x, 180, x - 24, 240);
        p.drawLine(x, 160, x - 24, 100);
    }
    p.restore();
}

void DrawBlob(QPainter& p) {
    QPainterPath blob;
    blob.moveTo(40, 250);
    blob.cubicTo(20, 150, 90, 80, 130, 100);
    blob.cubicTo(200, 70, 230, 180, 200, 250);
    // Closing the path adds the base line from (200, 250) back to (40, 250), so the outline runs
    // along the bottom too.
    blob.closeSubpath();
    p.drawPath(blob);
}

void DrawSwimmer(QPainter& p) {
    p.drawEllipse(QRectF(40, 120, 140, 60));
    QPolygonF tail({QPointF(50, 150), QPointF(10, 110), QPointF(10, 190)});
    p.drawPolygon(tail);
    QPolygonF fin({QPointF(100, 122), QPointF(130, 84), QPointF(140, 124)});
    p.drawPolygon(fin);
}

using ShapeDrawer = void (*)(QPainter&);
const std::map<std::string, ShapeDrawer>& Shapes() {
    // The keys are the words a "shape:" field may hold, matched exactly, case included. A new
    // shape needs a drawing function and an entry here.
    static const std::map<std::string, ShapeDrawer> shapes = {
        {"biped", DrawBiped},    {"quadruped", DrawQuadruped}, {"serpent", DrawSerpent},
        {"winged", DrawWinged},  {"crawler", DrawCrawler},     {"blob", DrawBlob},
        {"swimmer", DrawSwimmer}};
    return shapes;
}

void DrawMonsterPicture(const CString& path, const MonsterSource& monster) {
    // The lookup comes before any drawing, so an unknown shape fails with the monster's place in
    // its source file and no picture is written.
    auto shape = Shapes().find(monster.shape);
    if (shape == Shapes().end())
        throw std::runtime_error(monster.where + ": unknown shape \"" + monster.shape + "\"");
    picture::EnsureGuiApplication();
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A new QImage has undefined pixels, so the parchment has to go down first, beneath the figure
    // and the name.
    picture::PaintParchment(painter, kPictureWidth, kPictureHeight);
    QColor ink = InkOf(monster.record->m_nMonsterID);
    painter.setPen(QPen(ink.darker(160), 2));
    painter.setBrush(ink);
    shape->second(painter);
    painter.setPen(ink.darker(200));
    painter.setFont(picture::SerifFont(16, true));
    painter.drawText(QRect(0, kPictureHeight - 24, kPictureWidth, 22), Qt::AlignCenter,
                     QString::fromLatin1(monster.record->GetName().c_str()));
    // The painter has to let go of the image before the image is written out.
    painter.end();
    picture::WritePicture(path, image);
}

void BuildMonsters(const Folders& folders) {
    // The whole folder is read and checked before the first output, so a parse error or a
    // duplicate id leaves the CD folder as it was. The monsters arrive in id order, and the index
    // keeps that order.
    std::vector<MonsterSource> monsters =
        ReadMonsterFolder(vyx::NativePath(folders.source) / "monsters");
    const CString full = folders.cd + "/Monsters/Full";
    const CString bitmaps = folders.cd + "/Bitmaps";
    MakeFolders(full);
    MakeFolders(bitmaps);
    CStringArray names;
    CStringArray files;
    for (const MonsterSource& monster : monsters) {
        // The name is checked before this monster's files are written, but those of the monsters
        // before it are already on disk when this throws.
        if (monster.record->GetBitmapName().Right(4).CompareNoCase(".bmp") != 0)
            throw std::runtime_error(monster.where + ": a monster needs a \"picture:\" *.bmp");
        char file[16];
        // Sixteen bytes hold the longest result: a negative id of eleven characters, ".dat" and
        // the closing zero.
        std::snprintf(file, sizeof file, "%08d.dat", monster.record->m_nMonsterID);
        WriteArchive(full + "/" + file, [&](CArchive& ar) { monster.record->Serialize(ar); });
        names.Add(monster.record->GetName());
        files.Add(file);
        DrawMonsterPicture(bitmaps + "/" + monster.record->GetBitmapName(), monster);
    }
    // The index, the lists and the help file follow only after every record and picture has been
    // written.
    WriteStoreIndex(full + "/index.mfl", names, files);
    WriteFrequencyLists(folders.cd, monsters);
    WriteMonsterHelp(folders.cd, monsters);

    WriteEmptyStore(folders.install + "/Monsters/Custom", "index.mcs");
}

// Constructing this object hands BuildMonsters over under its name; nothing else here calls the
// function.
const RegisterGenerator registerMonsters("catalogue monsters", BuildMonsters);

} // namespace

} // namespace datagen
