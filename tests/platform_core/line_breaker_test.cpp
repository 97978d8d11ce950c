// The one line breaker of the printouts, on a block measured in characters.

#include "platform/core/line_breaker.h"

#include <gtest/gtest.h>

namespace {

// The lines as one text: "|" between lines, "/" after a line a line break ended.
CString Joined(const std::vector<vyx::BrokenLine>& lines) {
    CString joined;
    // The bar goes before each line but the first, so a text that ends in a line break shows its
    // last, empty line as a bar with nothing after it: "c\r\n" gives "c/|".
    for (std::size_t i = 0; i < lines.size(); ++i)
        joined += (i ? "|" : "") + lines[i].text + (lines[i].endsWithLineBreak ? "/" : "");
    return joined;
}

// The width is captured by value, so the test outlives this call.
vyx::LineFits AtMost(int characters) {
    return [characters](const CString& line) { return line.GetLength() <= characters; };
}

TEST(LineBreakerTest, WordsFillLinesAndWideWordsBreakAtAHyphenElseAnywhere) {
    struct Case {
        const char* what;
        const char* text;
        int width;
        // Where a line may end first. With ", " an item is split at its blanks only when it is too
        // wide by itself: "Ring of Many Wonders" has 20 characters, so at width 12 it gives "Ring
        // of Many |Wonders, ".
        const char* separator;
        // The expected lines, in the notation of Joined.
        const char* lines;
    };
    const Case cases[] = {
        {"nothing is one empty line", "", 10, " ", ""},
        {"a blank stays with its word", "one two three", 8, " ", "one two |three"},
        {"a word that fits exactly", "abcd efgh", 4, " ", "abcd |efgh"},
        {"line breaks are kept, two leave an empty line", "a b\r\n\r\nc\r\n", 20, " ",
         "a b/|/|c/|"},
        {"a wide word is cut anywhere", "abcdefghijkl", 5, " ", "abcde|fghij|kl"},
        {"a wide word is cut after its hyphens", "stone-warden-gate", 8, " ",
         "stone-|warden-|gate"},
        {"a hyphen that begins the word is no break", "-abcdefg", 4, " ", "-abc|defg"},
        {"a hyphen too late for the line waits", "abcdefg-hi", 5, " ", "abcde|fg-hi"},
        {"the line before a wide word ends, its last piece goes on", "go abcdefghij now then", 5,
         " ", "go |abcde|fghij |now |then"},
        {"a wide word before a line break", "abcdefg\r\nx", 4, " ", "abcd|efg/|x"},
        {"a block too narrow for any character still moves on", "abc", 0, " ", "a|b|c"},
        {"list items stay whole where they fit", "Long sword, Dagger, Ring of Three Wishes", 20,
         ", ", "Long sword, Dagger, |Ring of Three Wishes"},
        {"a wide item breaks at its blanks", "Ring of Many Wonders, Dagger", 12, ", ",
         "Ring of Many |Wonders, |Dagger"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Joined(vyx::BreakLines(c.text, AtMost(c.width), c.separator)), c.lines) << c.what;
}

TEST(LineBreakerTest, EveryLineFitsAndEveryCharacterIsKeptInOrder) {
    // No line breaks here, as a line's text leaves them out and the joined lines could not equal
    // the text. The run of X is wider than the widest block and offers no hyphen, so it is cut at
    // every width.
    const CString text = "The Stonewarden-of-the-Deep-Gate guards "
                         "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX the vault.";
    // Starts at 1: at width 0 a line still takes one character and would not fit.
    for (int width = 1; width <= 30; ++width) {
        CString joined;
        for (const vyx::BrokenLine& line : vyx::BreakLines(text, AtMost(width))) {
            // Trimmed in a copy, since a line's closing blank may stand past the width ("abcd " at
            // width 4) but must still count in the joined text.
            CString shown = line.text;
            EXPECT_LE(shown.TrimRight().GetLength(), width) << line.text.str();
            joined += line.text;
        }
        EXPECT_EQ(joined, text) << width;
    }
}

} // namespace
