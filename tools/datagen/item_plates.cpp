#include "tools/datagen/item_plates.h"

#include "chargen/rules/shop_model.h"
#include "chargen/rules/shop_pictures.h"
#include "charupdate/rules/other_magic.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

namespace datagen {

namespace {

constexpr int kLargestPlateLetters = 13;

void AddOnce(QStringList& list, const QString& text) {
    if (!text.isEmpty() && !list.contains(text))
        list.push_back(text);
}

QString Latin1(const CString& text) {
    return QString::fromLatin1(text.str().c_str()).trimmed();
}

CString MagicPictureFile(int number) {
    CString file;
    file.Format("%d.BMP", number);
    return file;
}

// The other magic page's category names by code.
std::map<int, QString> MagicCategoryNames() {
    std::map<int, QString> names;
    for (bool gemsAndArt : {false, true})
        for (const charupdate::MagicCategory& category :
             charupdate::MagicPageCategories(gemsAndArt))
            names[category.code] = QString::fromLatin1(category.text);
    return names;
}

QFont PlateFont(int pixels) {
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

bool Fits(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    const QRect box = PlateTextBox();
    // Lines break at blanks and after hyphens.
    static const QRegularExpression breaks(QStringLiteral("\\s+|(?<=-)"));
    for (const QString& word : text.split(breaks, Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > box.width())
            return false;
    const QRect needed = metrics.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    return box.contains(needed);
}

} // namespace

QString PlateWords::Text() const {
    const QStringList& shown = categories.isEmpty() ? items : categories;
    // A comma lets the line break after it ("Rations,standard").
    static const QRegularExpression comma(QStringLiteral(",(?=\\S)"));
    return shown.mid(0, 2).join(QLatin1Char('\n')).replace(comma, QStringLiteral(", "));
}

std::map<std::string, PlateWords> NumberedPictureWords(const std::map<int, CString>& weapons,
                                                       const std::map<int, CString>& goods) {
    std::map<std::string, PlateWords> pictures;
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
    return QRect(6, 6, kPlateSide - 12, kPlateSide - 12);
}

int PlateLetterSize(const QString& text) {
    for (int size = kLargestPlateLetters; size >= kSmallestPlateLetters; --size)
        if (Fits(text, PlateFont(size)))
            return size;
    return 0;
}

QImage Plate(const PlateWords& words, int number) {
    QImage image(kPlateSide, kPlateSide, QImage::Format_RGB32);
    image.fill(QColor(58, 38, 22));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A category's own picture has a broader, brighter rim than an item's.
    const bool category = !words.categories.isEmpty();
    painter.setPen(category ? QPen(QColor(240, 204, 80), 3) : QPen(QColor(196, 160, 84), 2));
    painter.setBrush(QColor(88 + number % 5 * 12, 62 + number % 7 * 6, 36));
    painter.drawRoundedRect(QRectF(3, 3, kPlateSide - 6, kPlateSide - 6), 6, 6);
    QString text = words.Text();
    if (text.isEmpty())
        text = QString::number(number);
    const int size = PlateLetterSize(text);
    painter.setFont(PlateFont(size ? size : kSmallestPlateLetters));
    painter.setPen(QColor(236, 214, 150));
    painter.drawText(PlateTextBox(), Qt::AlignCenter | Qt::TextWordWrap, text);
    return image;
}

} // namespace datagen
