// The reader of the rule tables' sources and the bytes of the table files it
// compiles them into.

#include "tools/datagen/table_source.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using datagen::ReadTableText;
using datagen::TableFileBytes;

namespace {

const std::string kHeader = "lower\tupper\ttext1\ttext2\ttext3\tvalue1\tvalue2\tvalue3\tvalue4\n";

// The message of the error that reading `text` raises, or "" when it reads.
std::string ReadError(const std::string& text) {
    // Only std::runtime_error is turned into text; an exception of another type leaves this
    // function and fails the test.
    try {
        ReadTableText(text, "XWV99.tsv");
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

} // namespace

// The second row covers the special input: `\s` becomes a blank, a star is kept, negative values
// pass and a closing "\r" is dropped. In the output, lower and upper move behind the three texts
// to lead the number line.
TEST(TableSourceTest, CompilesRowsIntoTextLinesAndOneNumberLine) {
    auto rows = ReadTableText("# Table 99\n" + kHeader +
                                  "1\t12\tHelm of Radiance\tItem1\tItem2\t2500\t0\t0\t0\n"
                                  "13\t20\t\\s*Padded\\s\tItem1\tItem2\t-1\t-2\t3\t4\r\n",
                              "XWV99.tsv");
    // Stops the test here on a wrong count, because `rows[1]` is read next.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].texts[0], " *Padded ");
    EXPECT_EQ(rows[1].values[1], -2);
    const std::string bytes = [&] {
        auto data = TableFileBytes(rows);
        return std::string(data.begin(), data.end());
    }();
    EXPECT_EQ(bytes, "Helm of Radiance\r\nItem1\r\nItem2\r\n1 12 2500 0 0 0\r\n"
                     " *Padded \r\nItem1\r\nItem2\r\n13 20 -1 -2 3 4\r\n");
}

TEST(TableSourceTest, StopsOnWhatItCannotCompileNamingFileAndLine) {
    const std::string row = "1\t20\tRod\tItem1\tItem2\t100\t0\t0\t0\n";
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {kHeader + row + "21\t2x\tRod\tItem1\tItem2\t0\t0\t0\t0\n",
         "XWV99.tsv:3: upper \"2x\" is not a whole number"},
        {kHeader + "1\t20\tRod\tItem1\tItem2\t100\t0\t0\n",
         "XWV99.tsv:2: a row has 9 cells, this one 8"},
        {kHeader + "1\t20\tRod\tItem1\tItem2\t100\t0\t0\t0\t\n",
         "XWV99.tsv:2: a row has 9 cells, this one 10"},
        {kHeader + "1\t20\tRod\t\tItem2\t100\t0\t0\t0\n", "XWV99.tsv:2: text2 is empty"},
        {kHeader + "1\t20\tRod\tItem1\tItem2\t 100\t0\t0\t0\n",
         "XWV99.tsv:2: value1 \" 100\" is not a whole number"},
        {kHeader + "1\t20\tR\\nod\tItem1\tItem2\t100\t0\t0\t0\n",
         "XWV99.tsv:2: unknown escape in \"R\\nod\""},
        {kHeader + "1\t20\tR\xe9sum\xe9\tItem1\tItem2\t100\t0\t0\t0\n",
         "XWV99.tsv:2: text1 holds a character 233 that a table file cannot hold"},
        {"lower\tupper\ttext\n" + row, "XWV99.tsv:1: the header must name the columns lower, "
                                       "upper, text1 to text3 and value1 to value4"},
        {"# nothing\n", "XWV99.tsv: no header line"},
    };
    // EXPECT_EQ lets the remaining cases run after a mismatch. Text that reads without error gives
    // "", which matches no expected message.
    for (const Case& c : cases)
        EXPECT_EQ(ReadError(c.text), c.message);
}
