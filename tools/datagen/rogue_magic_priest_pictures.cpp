// The pictures of three pages of the update sheet, drawn here in the shared
// palette and written into the CD folder's Bitmaps folder: the thief skills
// page ("URogue.BMP" for a thief, "UBard.BMP" for a bard), the other magic
// page ("UMagic.BMP", the catalogue columns headed by what the catalogue
// keeps in them; its numbered pictures are the shops' plates) and the priest
// spell page ("Priest.BMP", lettered with its template's hidden texts).
// Every label stands at the place of the help region or control it names.

#include "chargen/rules/thief_skills.h"
#include "charupdate/rules/magic_page_layout.h"
#include "charupdate/rules/priest_page_layout.h"
#include "charupdate/rules/thief_page_layout.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <QPainter>

namespace {

using datagen::picture::SerifFont;
namespace layout = charupdate::layout;

constexpr int kWidth = 774;
constexpr int kHeight = 478;
const QColor kInk(70, 40, 20);
const QColor kFaint(120, 84, 50);

QImage Parchment() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    datagen::picture::PaintParchment(painter, kWidth, kHeight);
    return image;
}

void Letter(QPainter& painter, const char* text, const QRect& box, int size, bool bold = true,
            int flags = Qt::AlignLeft | Qt::AlignVCenter) {
    painter.setFont(SerifFont(size, bold));
    painter.setPen(bold ? kInk : kFaint);
    datagen::picture::Letter(painter, datagen::picture::OnPage(painter, box),
                             flags | Qt::TextWordWrap, QString::fromLatin1(text));
}

QRect Rect(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

// The thief skills page: the headings at their regions, each skill's name
// above its two displays, and the words before the points left.
QImage SkillsPicture(bool bard) {
    QImage image = Parchment();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const layout::ThiefRegion& r : layout::kThiefRegions) {
        if (r.skill >= 0)
            continue;
        const char* text = r.topic == 1400 && bard ? "BARD SKILLS" : r.label;
        // The title is centred over its region, wider than the region.
        const QRect box = r.topic == 1400 ? Rect(r.left - 100, r.top, r.right + 100, r.bottom)
                                          : Rect(r.left, r.top, r.right, r.bottom);
        Letter(painter, text, box, r.topic == 1400 ? 22 : 16, true,
               r.topic == 1400 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (int s = 0; s < chargen::kThiefSkillCount; ++s) {
        if (bard && !chargen::IsBardSkill(s))
            continue;
        for (const layout::Place& at :
             {layout::kThiefInitialDisplay[s], layout::kThiefAdjustedDisplay[s]})
            Letter(painter, chargen::ThiefSkillName(s), QRect(at.left - 44, at.top - 26, 170, 22),
                   13);
    }
    Letter(painter,
           bard ? "A bard gains 15 points a level for four skills."
                : "A thief gains 30 points a level for the eight skills.",
           QRect(430, 44, 330, 26), 12, false);
    return image;
}

// The other magic page: the regions' words, the catalogue's column headings
// and the captions of the movement rows.
QImage MagicPicture() {
    QImage image = Parchment();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const layout::MagicRegion& r : layout::kMagicRegions) {
        if (!*r.label)
            continue;
        const bool column = r.topic >= 999105 && r.topic <= 999112;
        // The two radio gems stand at the left of their regions.
        const int left = r.topic == 999103 || r.topic == 999104 ? r.left + 18 : r.left;
        Letter(painter, r.label, Rect(left, r.top, r.right, r.bottom), column ? 11 : 13, true,
               column ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    Letter(painter, "Category:", QRect(250, 142, 110, 20), 13);
    Letter(painter, "Weight", QRect(10, 452, 130, 18), 13);
    Letter(painter, "lbs", QRect(572, 390, 30, 18), 12, false);
    return image;
}

// The priest spell page: the hidden statics' texts where the page leaves room.
QImage PriestPicture() {
    QImage image = Parchment();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Letter(painter, "PRIEST SPELLS", QRect(0, 4, kWidth, 32), 24, true, Qt::AlignCenter);
    for (const layout::PriestText& t : layout::kPriestTexts) {
        const layout::Rect& r = t.rect;
        const bool note = r.top < 110 && r.bottom <= 100;
        Letter(painter, t.text, Rect(r.left, r.top, r.right, r.bottom), note ? 12 : 14, !note);
    }
    return image;
}

void WriteRogueMagicPriestPictures(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    datagen::picture::WritePicture(bitmaps + "/URogue.BMP", SkillsPicture(false));
    datagen::picture::WritePicture(bitmaps + "/UBard.BMP", SkillsPicture(true));
    datagen::picture::WritePicture(bitmaps + "/UMagic.BMP", MagicPicture());
    datagen::picture::WritePicture(bitmaps + "/Priest.BMP", PriestPicture());
}

datagen::RegisterGenerator
    registerRogueMagicPriestPictures("update thief, magic and priest pictures",
                                     WriteRogueMagicPriestPictures);

} // namespace
