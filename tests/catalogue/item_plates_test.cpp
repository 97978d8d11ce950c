// The numbered pictures the generator letters for the shops and the other
// magic page: each category's picture names that category, and every plate's
// words stand whole on it.

#include "chargen/rules/shop_model.h"
#include "charupdate/rules/other_magic.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/test_folders.h"
#include "tools/datagen/catalogue_source.h"
#include "tools/datagen/item_plates.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::map<int, CString> Names(const char* file, int code) {
    const datagen::CatalogueSource source = datagen::ReadCatalogueFile(
        std::filesystem::path(vyx::testing::SourceDataFolder()) / "catalogue", file, code);
    std::map<int, CString> names;
    for (const auto& record : source.records)
        names.emplace(record->m_nID, record->GetName());
    return names;
}

const std::map<std::string, datagen::PlateWords>& Plates() {
    static const auto plates =
        datagen::NumberedPictureWords(Names("Weapons", 881), Names("Equip", 887));
    return plates;
}

struct CategoryPicture {
    std::string file;
    QString name;
};

// Every category picture of the three pages that show them.
std::vector<CategoryPicture> CategoryPictures() {
    std::vector<CategoryPicture> pictures;
    for (int c = 0; c < chargen::kEquipmentCategoryCount; ++c) {
        const chargen::EquipmentCategory& shop = chargen::EquipmentCategoryAt(c);
        for (const char* file : {shop.picture, shop.updatePicture})
            pictures.push_back({file, QString::fromLatin1(shop.text)});
    }
    for (bool gemsAndArt : {false, true})
        for (const charupdate::MagicCategory& category :
             charupdate::MagicPageCategories(gemsAndArt))
            pictures.push_back({charupdate::CategoryPicture(category.code).str(),
                                QString::fromLatin1(category.text)});
    return pictures;
}

TEST(ItemPlates, EachCategoryShowsItsOwnNameOnItsPicture) {
    TestApp();
    // Wands showed a bare number, the bags a blank plate, the potions an
    // item's name: a category's picture is lettered with the category.
    std::map<std::string, std::set<QString>> sharers;
    for (const CategoryPicture& picture : CategoryPictures()) {
        ASSERT_TRUE(Plates().contains(picture.file)) << picture.file;
        const datagen::PlateWords& words = Plates().at(picture.file);
        EXPECT_TRUE(words.Text().contains(picture.name))
            << picture.file << " reads " << words.Text().toStdString() << ", not "
            << picture.name.toStdString();
        sharers[picture.file].insert(picture.name);
    }
    // The other magic page's own table gives its household items and its
    // potions one picture; no other two categories share a number.
    for (const auto& [file, names] : sharers)
        EXPECT_EQ(names.size(), file == "62.BMP" ? 2u : 1u) << file;
}

TEST(ItemPlates, EveryPlatesWordsStandWholeOnIt) {
    TestApp();
    // "Miscellaneous Equipment" ran past both sides of its plate.
    for (const auto& [file, words] : Plates())
        EXPECT_GE(datagen::PlateLetterSize(words.Text()), datagen::kSmallestPlateLetters)
            << file << ": " << words.Text().toStdString();
    EXPECT_EQ(datagen::PlateLetterSize(QStringLiteral("Incomprehensibilities")), 0)
        << "a word wider than the plate at every size";
}

} // namespace

TEST(ItemPlates, APlateACategorySharesWithAnItemNamesBoth) {
    TestApp();
    // The cow's picture is the animals' too: it read "Animals" alone.
    int cows = 0;
    for (const auto& [file, words] : Plates()) {
        if (!words.items.contains(QStringLiteral("Cow")))
            continue;
        ++cows;
        EXPECT_TRUE(words.Text().contains(QStringLiteral("Cow"))) << file;
        EXPECT_TRUE(words.Text().contains(QStringLiteral("Animals"))) << file;
    }
    EXPECT_GT(cows, 0);
}
