/*
 * Collects the names that stand for each numbered picture and paints them on small square plates.
 * NumberedPictureWords merges the shop and magic tables into one map keyed by file name; Plate
 * takes one entry's words, has PlateWords::Text cut them to two names, PlateLettersFor choose the
 * letters and LayOutPlateText place the lines. The size search and the painting share that layout,
 * so what was measured is what gets drawn. Measuring and drawing text need a running
 * QGuiApplication.
 */
#include "tools/datagen/item_plates.h"

#include "chargen/rules/shop_model.h"
#include "chargen/rules/shop_pictures.h"
#include "charupdate/rules/other_magic.h"
#include "tools/datagen/picture_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>

namespace datagen {

namespace {

constexpr int kLargestPlateLetters = 13;

// Keeps the order of first arrival, which decides the names that reach the plate, since
// PlateWords::Text takes from the front.
void AddOnce(QStringList& list, const QString& text) {
    if (!text.isEmpty() && !list.contains(text))
        list.push_back(text);
}

QString Latin1(const CString& text) {
    return QString::fromLatin1(text.str().c_str()).trimmed();
}

// The number is not padded: 6 gives "6.BMP", a different key from "06.BMP".
CString MagicPictureFile(int number) {
    CString file;
    file.Format("%d.BMP", number);
    return file;
}

// The other magic page's category names by code.
std::map<int, QString> MagicCategoryNames() {
    std::map<int, QString> names;
    // A code listed on both pages ends with the text of the second pass.
    for (bool gemsAndArt : {false, true})
        for (const charupdate::MagicCategory& category :
             charupdate::MagicPageCategories(gemsAndArt))
            names[category.code] = QString::fromLatin1(category.text);
    return names;
}

QFont PlateFont(int pixels, bool bold = true) {
    QFont font = picture::Face(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    // Sized in pixels, so the letters don't vary with the screen's resolution; HeaderLineHeights
    // also relies on pixelSize(), which is -1 for a font sized in points.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The face's line heights as its horizontal header gives them. Debian 13's
// copy of the narrow face asks for its typographic line heights instead,
// which the toolkit then takes: lines a quarter closer, so every plate would
// size and break its letters otherwise than on Debian 12.
struct LineHeights {
    int ascent;
    int height;
    int leading;
};

// Reads ascender, descender and line gap at bytes 4, 6 and 8 of the "hhea" table and scales them
// from font units to pixels. With 2048 units to the em, an ascender of 1854 at 13 pixels gives
// 11.77, rounded to 12. Without a usable table it falls back to the toolkit's metrics.
LineHeights HeaderLineHeights(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray header = raw.fontTable("hhea");
    if (header.size() < 10 || raw.unitsPerEm() <= 0) {
        const QFontMetrics metrics(font);
        return {metrics.ascent(), metrics.height(), metrics.leading()};
    }
    const auto value = [&](int offset) {
        // The table is big-endian: each byte goes through quint8 so that a high one doesn't
        // sign-extend, and qint16 then restores the sign.
        return static_cast<qint16>(static_cast<quint8>(header[offset]) << 8 |
                                   static_cast<quint8>(header[offset + 1]));
    };
    const double scale = font.pixelSize() / raw.unitsPerEm();
    const int ascent = qRound(value(4) * scale);
    // The descender is negative below the baseline, so it is negated before being added to the
    // height.
    return {ascent, ascent + qRound(-value(6) * scale), qRound(value(8) * scale)};
}

// The text's lines as a plate breaks them: at its line ends, at blanks and
// after hyphens, as many words to a line as its width takes.
QStringList Wrapped(const QString& text, const QFontMetrics& metrics, int width) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // The lookbehind matches after the hyphen without consuming it: "two-handed" becomes "two-"
    // and "handed".
    static const QRegularExpression afterHyphen(QStringLiteral("(?<=-)"));
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(blanks, Qt::SkipEmptyParts)) {
            const QStringList parts = word.split(afterHyphen, Qt::SkipEmptyParts);
            for (qsizetype i = 0; i < parts.size(); ++i) {
                // Only a word's first part gets a blank before it; later parts join straight onto
                // their hyphen.
                const QString joined =
                    line.isEmpty() ? parts[i] : line + (i == 0 ? " " : "") + parts[i];
                // A part too wide for an empty line is still placed whole there; LayOutPlateText
                // then reports that it doesn't fit.
                if (!line.isEmpty() && metrics.horizontalAdvance(joined) > width) {
                    lines.push_back(line);
                    line = parts[i];
                } else {
                    line = joined;
                }
            }
        }
        lines.push_back(line);
    }
    return lines;
}

bool Fits(const QString& text, const QFont& font) {
    return LayOutPlateText(text, font).fits;
}

// The names, one a line.
QString Lines(const QStringList& names) {
    // A comma lets the line break after it ("Rations,standard").
    static const QRegularExpression comma(QStringLiteral(",(?=\\S)"));
    return names.join(QLatin1Char('\n')).replace(comma, QStringLiteral(", "));
}

} // namespace

PlateText LayOutPlateText(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    const QRect box = PlateTextBox();
    const LineHeights heights = HeaderLineHeights(font);
    const QStringList lines = Wrapped(text, metrics, box.width());
    const int pitch = heights.height + heights.leading;
    // The last line needs no leading below it. Three lines of height 15 without leading take 45 of
    // the box's 54 pixels, so the first starts at 5 + 9 / 2 = 9.
    const int whole = static_cast<int>(lines.size()) * pitch - heights.leading;
    PlateText laid;
    laid.fits = whole <= box.height();
    int top = box.top() + (box.height() - whole) / 2;
    for (const QString& line : lines) {
        const int width = metrics.horizontalAdvance(line);
        laid.fits = laid.fits && width <= box.width();
        laid.lines.push_back(
            {QPoint(box.left() + (box.width() - width) / 2, top + heights.ascent), line});
        top += pitch;
    }
    return laid;
}

QString PlateWords::Text() const {
    // The categories first, then what else shows the picture: a plate a
    // category shares with an item names both, when both stand on it.
    QStringList shown = categories.mid(0, 2);
    for (const QString& item : items)
        if (shown.size() < 2 && !shown.contains(item))
            shown.push_back(item);
    // An item is dropped again when no letter size holds it beside the category. Items without a
    // category stay, even if they fit at no size.
    if (shown.size() > categories.size() && !categories.isEmpty() &&
        PlateLetterSize(Lines(shown)) == 0)
        shown = categories.mid(0, 2);
    return Lines(shown);
}

std::map<std::string, PlateWords> NumberedPictureWords(const std::map<int, CString>& weapons,
                                                       const std::map<int, CString>& goods) {
    std::map<std::string, PlateWords> pictures;
    // Indexing the map creates the entry even for an empty name, so the picture still gets a
    // plate, which Plate letters with its number.
    auto category = [&](const CString& file, const QString& name) {
        if (!file.IsEmpty())
            AddOnce(pictures[file.str()].categories, name);
    };
    auto item = [&](const CString& file, const QString& name) {
        if (!file.IsEmpty())
            AddOnce(pictures[file.str()].items, name);
    };
    for (int c = 0; c < chargen::kEquipmentCategoryCount; ++c) {
        const chargen::EquipmentCategory& shop = chargen::EquipmentCategoryAt(c);
        category(shop.picture, QString::fromLatin1(shop.text));
        category(shop.updatePicture, QString::fromLatin1(shop.text));
    }
    const std::map<int, QString> magic = MagicCategoryNames();
    for (const charupdate::MagicPictureUse& use : charupdate::MagicPagePictureUses()) {
        const QString name = magic.contains(use.code) ? magic.at(use.code) : QString();
        // A null keyword marks the category's own picture, an empty one an item under the
        // category's name; null must be ruled out before the dereference.
        if (!use.keyword)
            category(MagicPictureFile(use.number), name);
        else if (!*use.keyword)
            item(MagicPictureFile(use.number), name);
        else {
            QString word = QString::fromLatin1(use.keyword);
            word[0] = word[0].toUpper();
            item(MagicPictureFile(use.number), word);
        }
    }
    // IDs sharing a file add their names in ID order, weapons before goods.
    for (int id = 253; id <= 352; ++id)
        item(chargen::WeaponPictureFile(id), weapons.contains(id) ? Latin1(weapons.at(id)) : "");
    for (int id = 400; id <= 778; ++id)
        item(chargen::EquipmentPictureFile(id), goods.contains(id) ? Latin1(goods.at(id)) : "");
    // A number some table names without an item the catalogue has.
    for (int id = 400; id <= 778; ++id)
        if (const CString file = chargen::EquipmentPictureFile(id); !file.IsEmpty())
            pictures[file.str()];
    return pictures;
}

QRect PlateTextBox() {
    return QRect(5, 5, kPlateSide - 10, kPlateSide - 10);
}

std::optional<PlateLetters> PlateLettersFor(const QString& text) {
    // Tries 13 down to 9, so the first fit is the largest.
    for (int size = kLargestPlateLetters; size >= kSmallestPlateLetters; --size)
        if (Fits(text, PlateFont(size)))
            return PlateLetters{size, true};
    // A long name takes the lighter face rather than smaller letters.
    if (Fits(text, PlateFont(kSmallestPlateLetters, false)))
        return PlateLetters{kSmallestPlateLetters, false};
    return std::nullopt;
}

int PlateLetterSize(const QString& text) {
    const std::optional<PlateLetters> letters = PlateLettersFor(text);
    return letters ? letters->size : 0;
}

QImage Plate(const PlateWords& words, int number) {
    QImage image(kPlateSide, kPlateSide, QImage::Format_RGB32);
    image.fill(QColor(58, 38, 22));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A category's own picture has a broader, brighter rim than an item's.
    const bool category = !words.categories.isEmpty();
    painter.setPen(category ? QPen(QColor(240, 204, 80), 3) : QPen(QColor(196, 160, 84), 2));
    // The shade follows the number and repeats every 35: 253 gives red 88 + 3 * 12 = 124 and green
    // 62 + 1 * 6 = 68.
    painter.setBrush(QColor(88 + number % 5 * 12, 62 + number % 7 * 6, 36));
    painter.drawRoundedRect(QRectF(3, 3, kPlateSide - 6, kPlateSide - 6), 6, 6);
    QString text = words.Text();
    if (text.isEmpty())
        text = QString::number(number);
    // Text that fits at no size is still drawn, in the smallest regular letters, and may run past
    // the box.
    const PlateLetters letters =
        PlateLettersFor(text).value_or(PlateLetters{kSmallestPlateLetters, false});
    const QFont font = PlateFont(letters.size, letters.bold);
    painter.setFont(font);
    painter.setPen(QColor(236, 214, 150));
    picture::LetterLines(painter, PlateTextBox(), LayOutPlateText(text, font).lines);
    return image;
}

} // namespace datagen
