/*
 * Pins down how tab-separated catalogue text turns into CID records. UnescapeCell is tried alone
 * first, then whole texts go through ReadCatalogueText together with a category name, its number
 * and the file name that error messages quote. Good texts are checked record by record, bad ones
 * by the file and line named in the message. The texts are literals, so each test shows its whole
 * input.
 */
#include "tools/datagen/catalogue_source.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using datagen::ReadCatalogueText;
using datagen::UnescapeCell;

// An unescaped slash passes through untouched. An unknown letter after a backslash, or a backslash
// with nothing after it, throws instead of being kept as text.
TEST(CatalogueSourceTest, EscapesKeepBlanksTabsAndBackslashes) {
    EXPECT_EQ(UnescapeCell("\\sLong bow"), " Long bow");
    EXPECT_EQ(UnescapeCell("Sling\\s\\s"), "Sling  ");
    EXPECT_EQ(UnescapeCell("a\\tb\\\\c"), "a\tb\\c");
    EXPECT_EQ(UnescapeCell("Gaff/Hook"), "Gaff/Hook");
    EXPECT_THROW(UnescapeCell("bad\\n"), std::invalid_argument);
    EXPECT_THROW(UnescapeCell("end\\"), std::invalid_argument);
}

TEST(CatalogueSourceTest, CellsTakeTheDefaultsRowAndTheCategory) {
    const std::string text = "# a comment\n"
                             "id\tname\tac\tweight\tmoney\tcategory\tdescription\n"
                             "#default\t\t-99\t\tgp\t\t\n"
                             "\n"
                             "193\tBanded mail\t4\t35\t\t\tSteel bands.\n"
                             "253\t\\sLong bow\t\t2.5\tsp\t17\tA bow.\r\n";
    // The first record leaves money and category empty: "gp" comes from the defaults row, and 880
    // from the argument because the defaults row has no category either. The second leaves ac
    // empty and gets -99, while its own "sp" and 17 win. Its line ends in \r\n, and the \r must
    // not reach the description.
    auto source = ReadCatalogueText(text, "Armor", 880, "Armor.tsv");
    ASSERT_EQ(source.records.size(), 2u);
    const CID& banded = *source.records[0];
    EXPECT_EQ(banded.m_nID, 193);
    EXPECT_EQ(banded.GetName(), "Banded mail");
    EXPECT_EQ(banded.m_nArmorClass, 4);
    EXPECT_FLOAT_EQ(banded.m_fWeight, 35.0f);
    EXPECT_EQ(banded.GetMoneyType(), "gp");
    EXPECT_EQ(banded.m_nCatalogueCategory, 880);
    EXPECT_EQ(banded.m_nCategory, 880);
    EXPECT_EQ(banded.GetDescription(), "Steel bands.");
    const CID& bow = *source.records[1];
    EXPECT_EQ(bow.GetName(), " Long bow");
    EXPECT_EQ(bow.m_nArmorClass, -99);
    EXPECT_FLOAT_EQ(bow.m_fWeight, 2.5f);
    EXPECT_EQ(bow.GetMoneyType(), "sp");
    EXPECT_EQ(bow.m_nCategory, 17);
    EXPECT_EQ(bow.m_nCatalogueCategory, 880);
    EXPECT_EQ(bow.GetDescription(), "A bow.");
}

TEST(CatalogueSourceTest, LevelIsTheSpellsNameForNumberFour) {
    auto source = ReadCatalogueText("id\tname\tlevel\tdescription\n3000\tRead Magic\t1\tx\n",
                                    "Wizard", 882, "Wizard.tsv");
    ASSERT_EQ(source.records.size(), 1u);
    EXPECT_EQ(source.records[0]->m_nLevel, 1);
}

TEST(CatalogueSourceTest, MalformedFilesAreRefusedWithTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"id\tname\tcolour\n", "Weapons.tsv:1: unknown column \"colour\""},
        {"id\tname\tid\n", "Weapons.tsv:1: column \"id\" twice"},
        {"id\tcost\n", "Weapons.tsv:1: no name column"},
        {"#default\t1\n", "Weapons.tsv:1: defaults before the header"},
        {"id\tname\n1\tClub\textra\n", "Weapons.tsv:2: more cells than columns (3)"},
        {"id\tname\n\n12x\tClub\n", "Weapons.tsv:3: not a whole number: \"12x\""},
        {"id\tname\tweight\n1\tClub\theavy\n", "Weapons.tsv:2: not a number: \"heavy\""},
        {"id\tname\n1\t\n", "Weapons.tsv:2: a record without a name"},
        {"id\tname\n1\tBad\\qname\n", "Weapons.tsv:2: unknown escape"},
        {"# only comments\n", "Weapons.tsv:1: no header line"},
    };
    for (const Case& c : cases) {
        try {
            ReadCatalogueText(c.text, "Weapons", 881, "Weapons.tsv");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& error) {
            // The expected text may stand anywhere in the message, so the reader is free to add
            // detail around it.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}
