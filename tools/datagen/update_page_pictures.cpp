// The backgrounds of the update sheet's proficiency page ("UProf1.BMP" and
// "UProf2.BMP" by mode, the "a" pictures with the specialization lists) and
// wizard spell page ("USpell1.BMP" for a mage or bard, "USpell2.BMP" for a
// specialist), drawn in the shared palette into the CD folder's Bitmaps
// folder: the word of each help region stands at the region, where the page
// answers a right click with its topic.

#include "charupdate/rules/upd_prof_layout.h"
#include "charupdate/rules/upd_spell_layout.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <QPainter>

#include <span>

namespace {

using datagen::picture::DrawCaption;
using datagen::picture::SerifFont;

const QColor kHeading(236, 214, 150);
const QColor kWord(196, 170, 112);

// A dark leather page, unruled: the sheet's frame rules it from outside.
QImage LeatherPage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int y = 0; y < height; ++y) {
        const int shade = 62 - 24 * y / height;
        painter.setPen(QColor(shade + 8, shade - 6, shade - 22));
        painter.drawLine(0, y, width - 1, y);
    }
    return image;
}

// A region's word: headings (the taller regions at the top of a half) larger.
void Word(QPainter& painter, const char* text, const chargen::layout::Box& box, bool heading) {
    const int height = std::min(box.bottom - box.top, 26);
    DrawCaption(painter, QString::fromLatin1(text),
                datagen::picture::OnPage(
                    painter, QRect(box.left + 4, box.top, box.right - box.left - 4, height)),
                SerifFont(heading ? 16 : 12, true), heading ? kHeading : kWord);
}

QImage ProficiencyPage(bool secondary, bool specializing) {
    namespace lay = charupdate::prof_layout;
    QImage image = LeatherPage(lay::kPageWidth, lay::kPageHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const lay::Region& r : lay::kRegions) {
        if (lay::Letters(r, secondary, specializing))
            Word(painter, r.label, r.box, r.box.top == 79 || r.box.top == 80);
    }
    if (!specializing) {
        DrawCaption(painter,
                    QStringLiteral("Only a single-class Fighter may specialize in a weapon."),
                    QRect(14, 356, 350, 24), SerifFont(12, false, true), kWord);
    }
    // Weapons on the left half, the chosen skill system on the right.
    painter.setPen(QPen(QColor(160, 120, 56), 1));
    painter.drawLine(386, 84, 386, 424);
    return image;
}

QImage SpellPage(bool mage) {
    namespace lay = charupdate::spell_layout;
    QImage image = LeatherPage(lay::kPageWidth, lay::kPageHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    auto letter = [&](std::span<const lay::Region> regions) {
        for (const lay::Region& r : regions) {
            if (r.label)
                Word(painter, r.label, r.word, false);
        }
    };
    letter(mage ? std::span<const lay::Region>(lay::kMageRegions)
                : std::span<const lay::Region>(lay::kSpecialistRegions));
    letter(lay::kCommonRegions);
    const lay::Box& d = lay::kDirectionsBox;
    painter.setFont(SerifFont(13, false, true));
    painter.setPen(kWord);
    datagen::picture::Letter(painter, QRect(d.left, d.top, d.right - d.left, d.bottom - d.top),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                             QString::fromLatin1(lay::kDirections));
    // A thin frame where the outcome of each action is shown.
    const lay::Box& o = lay::kOutcomeBox;
    painter.setPen(QPen(QColor(160, 120, 56), 1));
    painter.drawRect(o.left - 3, o.top - 3, o.right - o.left + 5, o.bottom - o.top + 5);
    return image;
}

void WriteUpdatePagePictures(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    namespace lay = charupdate::prof_layout;
    for (bool secondary : {false, true}) {
        for (bool specializing : {false, true})
            datagen::picture::WritePicture(bitmaps + "/" +
                                               lay::kBackgrounds[secondary][specializing],
                                           ProficiencyPage(secondary, specializing));
    }
    namespace spells = charupdate::spell_layout;
    datagen::picture::WritePicture(bitmaps + "/" + spells::kMageBackground, SpellPage(true));
    datagen::picture::WritePicture(bitmaps + "/" + spells::kSpecialistBackground, SpellPage(false));
}

datagen::RegisterGenerator registerUpdatePagePictures("update sheet proficiency and spell pictures",
                                                      WriteUpdatePagePictures);

} // namespace
