// The pictures of the new-character sheet, drawn here in the shared palette
// and written into the CD folder's Bitmaps folder: the sheet's frame
// "PlayScrn.bmp" with a word beside each of its buttons, and the backgrounds
// of the method page ("PPOne.BMP"), the combination page ("PPChr1.BMP", the
// class text of each combination beside its button) and the name page
// ("Stats1.BMP", and "Stats1a.BMP" with the ranger skills), the proficiency
// page's four ("Prof1.BMP" and "Prof2.BMP" by mode, the "a" pictures with
// the specialization headings), and those of
// the pages of methods 2 to 7 ("PPChr2.BMP" to "PPChr7.BMP"), and the update
// sheet's character data page ("Update1.bmp", and "Update.bmp" with the
// ranger skills), the thief skills page ("Rogue.BMP", "Bard.BMP"), the spell
// book page ("Spell1.BMP" for a generalist, "Spell2.BMP" for a specialist),
// the character history dialog ("CharHist.BMP") and the history page, whose
// picture "History.BMP" is also the portrait of a character without one.
// Every label stands where the page's own layout puts its button, display
// or help region.

#include "chargen/rules/combinations.h"
#include "chargen/rules/page_layouts.h"
#include "chargen/rules/proficiency_layout.h"
#include "chargen/rules/shop_layouts.h"
#include "chargen/rules/shop_model.h"
#include "chargen/rules/thief_skills.h"
#include "charupdate/rules/char_data_layout.h"
#include "platform/core/paths.h"
#include "tools/datagen/catalogue_source.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/item_plates.h"
#include "tools/datagen/picture_canvas.h"
#include "tools/datagen/weapon_heading.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <map>
#include <span>

namespace {

using datagen::picture::DrawCaption;
using datagen::picture::OnPage;
using datagen::picture::SerifFont;
namespace layout = chargen::layout;

constexpr int kPageWidth = 774;
constexpr int kPageHeight = 476;
constexpr int kUpdateInventoryHeight = 478;

const QColor kInk(236, 214, 150);
const QColor kDimInk(190, 160, 100);
const QColor kStone(58, 38, 22);

// A page's stone, unruled: the sheet's frame rules it from outside.
QImage Canvas(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient shade(0, 0, 0, height);
    shade.setColorAt(0, QColor(70, 46, 26));
    shade.setColorAt(1, QColor(40, 26, 14));
    painter.fillRect(image.rect(), shade);
    return image;
}

void Label(QPainter& painter, const char* text, int left, int top, int right, int bottom,
           int size = 13, const QColor& colour = kInk) {
    DrawCaption(painter, QString::fromLatin1(text),
                OnPage(painter, QRect(left, top, right - left, bottom - top)),
                SerifFont(size, true), colour);
}

void Write(const CString& folder, const char* name, const QImage& image) {
    datagen::picture::WritePicture(folder + "/" + name, image);
}

// Both wizards' frame: the pages stand at (7, 31), the update sheet's 478
// pixels tall; the rule around them lies outside the tallest.
QImage SheetFrame() {
    QImage image = Canvas(800, 560);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Label(painter, "Thalondar", 12, 6, 500, 28, 18);
    const QRect pages(7, 31, kPageWidth, kUpdateInventoryHeight);
    painter.fillRect(pages, kStone);
    painter.setPen(QPen(QColor(150, 110, 50), 1));
    painter.drawRect(pages.adjusted(-3, -3, 2, 2));
    painter.drawRect(pages.adjusted(-2, -2, 1, 1));
    for (const layout::SheetButton& button : layout::kSheetButtons) {
        const layout::Box& r = button.rect;
        // Beside the button: to its right, except Next, whose word stands to its left.
        const bool left = button.id == 1014;
        if (left)
            Label(painter, button.label, r.left - 62, r.top, r.left - 4, r.bottom, 15);
        else
            Label(painter, button.label, r.right + 6, r.top, r.right + 72, r.bottom, 15);
    }
    return image;
}

QImage MethodPage() {
    QImage image = Canvas(kPageWidth, kPageHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Label(painter, "Choose a Method", 12, 8, 290, 40, 24);
    Label(painter, "How shall the dice decide your scores?", 12, 44, 296, 70, 13, kDimInk);
    for (int m = 0; m < 7; ++m) {
        const layout::MethodButton& b = layout::kMethodButtons[m];
        const QString text = QStringLiteral("Method %1").arg(m + 1);
        DrawCaption(painter, text, QRect(2 * b.x + 30, 2 * b.y, 130, 24), SerifFont(17, true),
                    kInk);
    }
    return image;
}

QImage CombinationPage() {
    QImage image = Canvas(kPageWidth, kPageHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const char* abilities[6] = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};
    for (int a = 0; a < 6; ++a)
        Label(painter, abilities[a], 6, layout::kAbilityRowY[a], 46, layout::kAbilityRowY[a] + 12,
              11);
    for (int race = 0; race < chargen::kRaceCount; ++race) {
        const int x = layout::kRaceColumnX[race];
        Label(painter, chargen::RaceAt(race).name, x, 2, x + 100, 18, 13);
    }
    // No rule between the scores and the combinations: the first row's gems
    // stand right below the last score.
    for (int k = 0; k < chargen::kCombinationCount; ++k) {
        const layout::Box b = layout::CombinationButton(k);
        Label(painter, chargen::CombinationAt(k).classText, b.right + 3, b.top, b.right + 118,
              b.bottom, 11);
    }
    Label(painter, "Roll Dice", 400, 408, 480, 432, 14);
    return image;
}

QImage NamePage(bool ranger) {
    QImage image = Canvas(kPageWidth, kPageHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    struct Text {
        const char* text;
        int left, top, right, bottom, size;
    };
    const Text texts[] = {{"Name", 6, 2, 176, 22, 14},
                          {"Race", 6, 26, 52, 42, 12},
                          {"Class", 144, 26, 184, 42, 12},
                          {"Age", 344, 26, 428, 41, 12},
                          {"Height", 482, 26, 587, 41, 12},
                          {"Weight", 638, 26, 715, 41, 12},
                          {"Alignment", 6, 56, 90, 76, 12},
                          {"Gender", 212, 56, 272, 76, 12},
                          {"Level", 414, 58, 448, 74, 12},
                          {"Experience", 600, 58, 714, 74, 12},
                          {"Hit Points", 6, 106, 98, 120, 12},
                          {"Movement", 6, 138, 98, 154, 12},
                          {"Gold", 6, 164, 98, 180, 12},
                          {"Abilities", 200, 100, 356, 122, 16},
                          {"Str", 185, 149, 253, 163, 12},
                          {"Dex", 185, 176, 253, 190, 12},
                          {"Con", 374, 149, 470, 163, 12},
                          {"Int", 374, 176, 470, 190, 12},
                          {"Wis", 584, 149, 656, 163, 12},
                          {"Cha", 584, 176, 656, 190, 12},
                          {"Combat", 6, 218, 236, 238, 16},
                          {"Base AC", 6, 260, 228, 276, 12},
                          {"Base THAC0", 6, 291, 228, 307, 12},
                          {"Adjusted AC", 312, 260, 458, 276, 12},
                          {"Melee THAC0", 272, 291, 458, 307, 12},
                          {"Strength Damage", 578, 260, 726, 276, 12},
                          {"Missile THAC0", 508, 291, 726, 307, 12},
                          {"Saving Throws", 6, 324, 400, 346, 16},
                          {"Paralysation, Poison, Death", 14, 372, 128, 402, 11},
                          {"Rod, Staff, Wand", 312, 357, 442, 373, 11},
                          {"Petrification, Polymorph", 276, 386, 442, 402, 11},
                          {"Breath Weapon", 570, 357, 677, 373, 11},
                          {"Spell", 636, 387, 677, 403, 11}};
    for (const Text& t : texts)
        Label(painter, t.text, t.left, t.top, t.right, t.bottom, t.size);
    if (ranger) {
        Label(painter, "Ranger Skills", 6, 422, 176, 442, 16);
        Label(painter, "Move Silently", 20, 452, 128, 468, 12);
        Label(painter, "Hide in Shadows", 352, 452, 442, 468, 12);
    }
    return image;
}

// The character data page: each help region's word at the region's left.
QImage UpdatePage(bool ranger) {
    namespace upd = charupdate::layout;
    QImage image = Canvas(upd::kCharDataPageWidth, upd::kCharDataPageHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const upd::LabelledRegion& r : upd::kCharDataRegions) {
        if (r.ranger && !ranger)
            continue;
        const bool heading = QString::fromLatin1(r.label).isUpper();
        painter.setFont(SerifFont(heading ? 13 : 11, true));
        painter.setPen(heading ? kInk : kDimInk);
        datagen::picture::Letter(
            painter, OnPage(painter, QRect(r.left, r.top, r.right - r.left, r.bottom - r.top)),
            (r.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextWordWrap,
            QString::fromLatin1(r.label));
    }
    return image;
}

void Paragraph(QPainter& painter, const char* text, const QRect& box, int size = 12,
               int vertical = Qt::AlignVCenter) {
    painter.setFont(SerifFont(size, false, true));
    painter.setPen(kDimInk);
    datagen::picture::Letter(painter, OnPage(painter, box),
                             Qt::AlignLeft | vertical | Qt::TextWordWrap,
                             QString::fromLatin1(text));
}

// The six ability names, each at the left of its row's box.
void AbilityRows(QPainter& painter, const int (&rowTops)[6], int left, int right, int height = 22) {
    for (int a = 0; a < 6; ++a)
        Label(painter, layout::kAbilityNames[a], left, rowTops[a], right, rowTops[a] + height, 15);
}

// A gem button's name to its left: the gem stands at (x, y), 24 pixels square.
void ButtonName(QPainter& painter, const char* name, int x, int y) {
    Label(painter, name, x - 62, y, x - 4, y + 24, 15);
}

// The proficiency page: the list headings, slot and language labels and the
// two modes' names of one of its four backgrounds.
QImage ProficiencyPage(chargen::proficiency::Background background) {
    namespace prof = chargen::proficiency;
    QImage image = Canvas(kPageWidth, kPageHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const prof::Caption& caption : prof::kCaptions) {
        if (!prof::Carries(background, caption))
            continue;
        const layout::Box& b = caption.box;
        if (caption.size == 0)
            Paragraph(painter, caption.text,
                      QRect(b.left, b.top, b.right - b.left, b.bottom - b.top), 11);
        else
            Label(painter, caption.text, b.left, b.top, b.right, b.bottom, caption.size);
    }
    // The two halves: weapons on the left, the chosen system on the right.
    painter.setPen(QPen(QColor(150, 110, 50), 1));
    painter.drawLine(386, 84, 386, 424);
    return image;
}

struct MethodText {
    const char* title;
    const char* explanation;
};

// A method page: its title and explanation in the first two help regions,
// the ability names, Roll and (unless `resetY` is 0) Reset.
QImage MethodBackground(const MethodText& text, std::span<const layout::HelpRegion> regions,
                        const int (&rowTops)[6], int namesLeft, int namesRight, int rollX,
                        int resetY) {
    QImage image = Canvas(kPageWidth, kPageHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const layout::Box& title = regions[0].box;
    Label(painter, text.title, title.left, title.top + 2, title.right, title.bottom + 6, 22);
    const layout::Box& line = regions[1].box;
    // At the top of its region: the headings of the dice stand below it.
    Paragraph(painter, text.explanation,
              QRect(line.left, std::max(line.top, title.bottom + 6), line.right - line.left,
                    line.bottom - std::max(line.top, title.bottom + 6)),
              12, Qt::AlignTop);
    AbilityRows(painter, rowTops, namesLeft, namesRight);
    ButtonName(painter, "Roll", rollX, 14);
    if (resetY)
        ButtonName(painter, "Reset", 650, resetY);
    return image;
}

QImage Method2Page() {
    QImage image = MethodBackground(
        {"Method 2", "Three dice are rolled twice for every ability and the higher total is "
                     "kept. Press the other gem of a row to keep the other total."},
        layout::kMethod2Regions, layout::kMethod2DisplayY, 518, 690, 662, 0);
    QPainter painter(&image);
    Label(painter, "First Roll", 50, 74, 250, 92, 14);
    Label(painter, "Second Roll", 295, 74, 495, 92, 14);
    Label(painter, "Score", 690, 84, 760, 102, 14);
    return image;
}

QImage Method3Page() {
    QImage image = MethodBackground(
        {"Method 3", "Three dice are rolled six times. Drag each total onto the ability you "
                     "wish it to be."},
        layout::kMethod3Regions, layout::kChipRowY, 370, 575, 650, 434);
    QPainter painter(&image);
    Label(painter, "Dice", 50, 60, 180, 78, 14);
    Label(painter, "Totals", 226, 64, 300, 82, 14);
    Label(painter, "Scores", 572, 64, 640, 82, 14);
    return image;
}

QImage Method4Page() {
    QImage image = MethodBackground(
        {"Method 4", "Twelve totals of three dice, the highest first: right column from the top, "
                     "then the left. Drag six of them onto your abilities."},
        layout::kMethod4Regions, layout::kChipRowY, 445, 612, 650, 436);
    QPainter painter(&image);
    Label(painter, "Dice", 19, 58, 150, 76, 14);
    Label(painter, "Dice", 229, 58, 360, 76, 14);
    Label(painter, "Scores", 606, 64, 680, 82, 14);
    return image;
}

QImage Method5Page() {
    QImage image = MethodBackground(
        {"Method 5", "Four dice for each of six values; the lowest die, crossed out, is dropped. "
                     "Drag the values onto the abilities of your choice."},
        layout::kMethod5Regions, layout::kChipRowY, 375, 575, 650, 436);
    QPainter painter(&image);
    Label(painter, "Four Dice", 50, 60, 240, 78, 14);
    Label(painter, "Values", 280, 64, 350, 82, 14);
    Label(painter, "Scores", 572, 64, 640, 82, 14);
    return image;
}

QImage Method6Page() {
    QImage image = MethodBackground(
        {"Method 6", "Every ability begins at 8. Drag the seven dice one at a time onto the "
                     "abilities; none may rise above 18."},
        layout::kMethod6Regions, layout::kMethod6RowY, 110, 280, 670, 438);
    QPainter painter(&image);
    Label(painter, "Dice", 18, 84, 80, 102, 14);
    Label(painter, "Dice placed", 430, 84, 620, 102, 14);
    return image;
}

QImage Method7Page() {
    QImage image = Canvas(kPageWidth, kPageHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int race = 0; race < chargen::kRaceCount; ++race) {
        const layout::Box& b = layout::kMethod7Headers[race].box;
        Label(painter, chargen::RaceAt(race).name, b.left + 6, 44, b.right, 66, 15);
    }
    for (int k = 0; k < chargen::kCombinationCount; ++k) {
        const layout::Box b = layout::Method7Button(k);
        // The class text runs to the next race's column, further for the last rows.
        int right = b.right + 106;
        if (chargen::CombinationAt(k).race == chargen::kHalfElf && k >= 27)
            right = b.right + 150;
        Label(painter, chargen::CombinationAt(k).classText, b.right + 3, b.top - 1, right,
              b.bottom + 1, 11);
    }
    Label(painter, "Method 7", 12, 6, 150, 36, 22);
    Paragraph(painter,
              "Choose a race and class first: the dice then roll scores that suit it, never below "
              "what the class demands.",
              QRect(160, 6, 600, 30), 12);
    for (int a = 0; a < 6; ++a) {
        const int top = layout::kMethod7ScoreY[a];
        Label(painter, layout::kAbilityNames[a], 600, top - 5, 690, top + 15, 13);
    }
    Label(painter, "Roll Dice", 396, 410, 500, 432, 15);
    return image;
}

// The thief skills page: a label above each base and current cell, the
// headings, the points left and RESET. A bard's page names only its four skills.
QImage SkillsPage(bool bard) {
    QImage image = Canvas(kPageWidth, kPageHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Label(painter, bard ? "Bard Skills" : "Thief Skills", 282, 6, 470, 40, 22);
    Paragraph(painter,
              bard ? "A bard has 20 points to add to four skills, at most 20 to each."
                   : "A thief has 60 points to add to the eight skills, at most 30 to each.",
              QRect(230, 44, 520, 26), 12);
    Label(painter, "Base Skills", 6, 78, 209, 104, 17);
    Label(painter, "Current Skills", 6, 255, 229, 285, 17);
    for (int s = 0; s < chargen::kThiefSkillCount; ++s) {
        if (bard && !chargen::IsBardSkill(s))
            continue;
        for (const layout::Box& cell : {layout::kSkillBaseCell[s], layout::kSkillCurrentCell[s]})
            Label(painter, chargen::ThiefSkillName(s), cell.left - 30, cell.top - 26,
                  cell.left + 150, cell.top - 4, 13);
    }
    const layout::Box& left = layout::kSkillPointsLeftCell;
    Label(painter, "Points Left", 250, left.top - 24, 420, left.top - 4, 14);
    Label(painter, "RESET", 534, 268, 600, 292, 15);
    return image;
}

// The words of the spell book page's regions (the hidden captions whose ids
// are the help topics); the chances are lettered beside their displays.
const char* SpellRegionText(int topic) {
    switch (topic) {
    case 1631:
        return "SECONDARY SPELLS";
    case 1632:
        return "Level 1 Mage Spells";
    case 1398:
    case 1635:
        return "SPELL BOOK";
    case 1282:
        return "(Plus 1 free Specialist Spell)";
    case 1399:
        return "* Reversable spell";
    default:
        return nullptr;
    }
}

// The spell book page: the lists' titles, the chances and the maximum, the
// book's name and the two buttons' words.
QImage SpellBookPage(bool specialist) {
    QImage image = Canvas(kPageWidth, kPageHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Label(painter, "Your Spell Book", 12, 8, 250, 40, 22);
    Paragraph(painter,
              "Spells are tried at random at once. Clear lets you try them one by one: double "
              "click a spell to roll for it.",
              QRect(12, 40, 240, 60), 12);
    auto letter = [&](std::span<const layout::HelpRegion> regions) {
        const QFont font = SerifFont(12, true);
        for (const layout::HelpRegion& r : regions) {
            const char* text = SpellRegionText(r.topic);
            if (!text)
                continue;
            // Words wider than their region run on towards the page's edge,
            // over two lines where the region is that high.
            if (QFontMetrics(font).horizontalAdvance(QString::fromLatin1(text)) <=
                r.box.right - r.box.left) {
                Label(painter, text, r.box.left, r.box.top, r.box.right, r.box.bottom, 12);
                continue;
            }
            painter.setFont(font);
            painter.setPen(kInk);
            datagen::picture::Letter(
                painter,
                OnPage(painter, QRect(r.box.left, r.box.top - 2, kPageWidth - r.box.left,
                                      r.box.bottom - r.box.top + 4)),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, QString::fromLatin1(text));
        }
    };
    if (specialist) {
        letter(layout::kSpecialistSpellRegions);
        Label(painter, "Chance to Learn (%):", 3, 180, 187, 206, 12);
    } else {
        letter(layout::kGeneralistSpellRegions);
    }
    letter(layout::kCommonSpellRegions);
    // The words before the displays of the chance and the maximum.
    Paragraph(painter, "Chance to Learn these Spells (%):", QRect(265, 84, 112, 44), 14);
    Paragraph(painter, "Maximum # of Spells:", QRect(514, 92, 76, 44), 14);
    Label(painter, "Reset Spells", 540, 10, 664, 34, 15);
    Label(painter, "Clear", 540, 46, 607, 70, 15);
    return image;
}

// The character history dialog's picture: the headings above the text, the
// portrait and its file.
QImage HistoryDialogPicture() {
    QImage image(layout::kHistoryPictureWidth, layout::kHistoryPictureHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    datagen::picture::PaintParchment(painter, image.width(), image.height());
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor ink(70, 40, 20);
    Label(painter, "Character History", layout::kHistoryText.left, 2, 360, 24, 17, ink);
    Label(painter, "Portrait", layout::kPortraitLeft, 2, 700, 24, 17, ink);
    const layout::Place& path = layout::kPortraitPath;
    Label(painter, "Portrait picture file", path.left, path.top - 22, path.left + 200, path.top - 2,
          13, ink);
    return image;
}

// The history page, and the portrait of a character without one.
QImage HistoryPage() {
    QImage image(kPageWidth, kPageHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    datagen::picture::PaintParchment(painter, image.width(), image.height());
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(70, 40, 20);
    Label(painter, "History", 28, 20, 300, 60, 30, ink);
    // A hooded stranger, for a character whose portrait was never chosen.
    painter.setPen(QPen(ink, 3));
    painter.setBrush(QColor(120, 96, 70));
    painter.drawEllipse(QRectF(470, 70, 200, 240));
    painter.setBrush(QColor(60, 44, 30));
    painter.drawEllipse(QRectF(530, 120, 80, 100));
    painter.drawRect(QRectF(500, 310, 140, 120));
    Label(painter, "Unknown", 520, 440, 680, 470, 20, ink);
    return image;
}

void WriteChargenPictures(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    Write(bitmaps, "PlayScrn.bmp", SheetFrame());
    Write(bitmaps, "PPOne.BMP", MethodPage());
    Write(bitmaps, "PPChr1.BMP", CombinationPage());
    Write(bitmaps, "Stats1.BMP", NamePage(false));
    Write(bitmaps, "Stats1a.BMP", NamePage(true));
    for (int b = 0; b < 4; ++b) {
        const auto background = static_cast<chargen::proficiency::Background>(b);
        Write(bitmaps, chargen::proficiency::kBackgroundNames[b], ProficiencyPage(background));
    }
    Write(bitmaps, "PPChr2.BMP", Method2Page());
    Write(bitmaps, "PPChr3.BMP", Method3Page());
    Write(bitmaps, "PPChr4.BMP", Method4Page());
    Write(bitmaps, "PPChr5.BMP", Method5Page());
    Write(bitmaps, "PPChr6.BMP", Method6Page());
    Write(bitmaps, "PPChr7.BMP", Method7Page());
    Write(bitmaps, "Update.bmp", UpdatePage(true));
    Write(bitmaps, "Update1.bmp", UpdatePage(false));
    Write(bitmaps, "Rogue.BMP", SkillsPage(false));
    Write(bitmaps, "Bard.BMP", SkillsPage(true));
    Write(bitmaps, "Spell1.BMP", SpellBookPage(false));
    Write(bitmaps, "Spell2.BMP", SpellBookPage(true));
    Write(bitmaps, "CharHist.BMP", HistoryDialogPicture());
    Write(bitmaps, "History.BMP", HistoryPage());
}

datagen::RegisterGenerator registerChargenPictures("new-character sheet pictures",
                                                   WriteChargenPictures);

// The inventory page: its title, and each value's caption at the left of
// its help region, clear of the digit displays and the weapon names.
// The inventory page's background; the new character's has a history button.
QImage InventoryPage(bool historyButton, int height) {
    QImage image = Canvas(kPageWidth, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Label(painter, "Inventory", 221, 8, 537, 50, 24);
    if (historyButton)
        Label(painter, "Character History", 400, 4, 612, 26, 12, kDimInk);
    Paragraph(painter,
              "Drag an item onto a group or into a container to move it. "
              "Worn armour guards you; a readied weapon is in your hand.",
              QRect(71, 70, 346, 44), 11);
    struct Caption {
        const char* text;
        int top, bottom;
    };
    const Caption rows[] = {
        {"Movement", 122, 142},       {"Weight Carried", 150, 166}, {"Armor Class", 171, 188},
        {"Primary Weapon", 193, 211}, {"Melee THAC0", 224, 242},    {"Missile THAC0", 250, 266},
        {"Melee Damage", 275, 292},   {"Missile Damage", 298, 316}, {"Second Weapon", 332, 352},
        {"Melee THAC0", 362, 380},    {"Missile THAC0", 387, 404},  {"Melee Damage", 414, 429},
        {"Missile Damage", 436, 454}};
    for (const Caption& row : rows)
        Label(painter, row.text, 440, row.top, 600, row.bottom, 12);
    painter.setPen(QPen(QColor(150, 110, 50), 1));
    painter.drawLine(436, 322, 724, 322);
    return image;
}

// A shop's background: every caption of its layout at its place, the long
// directions and notes wrapped in their boxes.
QImage ShopPage(const chargen::shop::Layout& shop, const char* title) {
    QImage image = Canvas(kPageWidth, kPageHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Label(painter, title, 96, 8, 184, 30, 15, kDimInk);
    for (const chargen::shop::Caption& caption : shop.captions) {
        const layout::Box& b = caption.box;
        if (caption.topic == chargen::kDamageHeadingTopic)
            datagen::picture::DrawDamageHeading(
                painter, shop.forSale.left,
                QRect(b.left, b.top, b.right - b.left, b.bottom - b.top), SerifFont(12, true),
                kInk);
        else if (std::string_view(caption.text).size() > 40)
            Paragraph(painter, caption.text,
                      QRect(b.left, b.top, b.right - b.left, b.bottom - b.top), 11);
        else
            Label(painter, caption.text, b.left, b.top, b.right, b.bottom, 12);
    }
    painter.setPen(QPen(QColor(150, 110, 50), 1));
    painter.drawLine(6, 330, 400, 330);
    return image;
}

// Names of the catalogue records of a category by ID.
std::map<int, CString> NamesById(const datagen::Folders& folders, const char* file, int code) {
    const datagen::CatalogueSource source =
        datagen::ReadCatalogueFile(vyx::NativePath(folders.source) / "catalogue", file, code);
    std::map<int, CString> names;
    for (const auto& record : source.records)
        names.emplace(record->m_nID, record->GetName());
    return names;
}

void WriteShopPictures(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    Write(bitmaps, "Armor.BMP", ShopPage(chargen::shop::kArmorLayout, "Armourer"));
    Write(bitmaps, "Weapns.BMP", ShopPage(chargen::shop::kWeaponLayout, "Weaponsmith"));
    Write(bitmaps, "Equip.BMP", ShopPage(chargen::shop::kEquipmentLayout, "Outfitter"));
    Write(bitmaps, "Inventry.BMP", InventoryPage(true, kPageHeight));
    Write(bitmaps, "Invntry2.bmp", InventoryPage(false, kUpdateInventoryHeight));

    // Every numbered picture of the shops and the other magic page, once.
    const auto pictures = datagen::NumberedPictureWords(NamesById(folders, "Weapons", 881),
                                                        NamesById(folders, "Equip", 887));
    for (const auto& [file, words] : pictures)
        Write(bitmaps, file.c_str(), datagen::Plate(words, std::atoi(file.c_str())));
}

datagen::RegisterGenerator registerShopPictures("new-character shop pictures", WriteShopPictures);

} // namespace
