// The rich-text subset of the books on-line, read into a text document.

#include "apps/virivaro/rtf_reader.h"

#include <gtest/gtest.h>

#include "platform/testing/main/test_app.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

const char* kBook = "{\\rtf1\\ansi\\ansicpg1252\\deff0\n"
                    "{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}\n"
                    "{\\info{\\title The Valdricon Player\\'92s Codex}}\n\\f0\\fs24\n"
                    "{\\pard\\qc\\sb480\\sa480\\f1\\fs44\\b The Valdricon\\par}\n"
                    "{\\pard\\sa160 Plain \\{braces\\} and a back\\\\slash, caf\\'e9.\\par}\n"
                    "{\\pard\\li360\\sa40 Making a Hero\\par}\n"
                    "{\\*\\unknown hidden}{\\colortbl;\\red0\\green0\\blue0;}"
                    "{\\pard\\sa160 {\\i one} two\\tab three\\par}\n}\n";

TEST(RtfReaderTest, ReadsTheBooksSubset) {
    TestApp();
    QTextDocument document;
    virivaro::RtfBook book;
    ASSERT_TRUE(virivaro::ReadRtf(kBook, document, &book));
    EXPECT_EQ(book.title, QString::fromUtf8("The Valdricon Player\u2019s Codex"));
    EXPECT_EQ(book.paragraphs, 4);
    ASSERT_EQ(document.blockCount(), 4);
    QTextBlock block = document.firstBlock();
    EXPECT_EQ(block.text(), "The Valdricon");
    EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(block.blockFormat().topMargin(), 24.0);
    EXPECT_TRUE(block.begin().fragment().charFormat().font().bold());
    EXPECT_EQ(block.begin().fragment().charFormat().font().family(), "Arial");
    EXPECT_DOUBLE_EQ(block.begin().fragment().charFormat().font().pointSizeF(), 22.0);
    block = block.next();
    EXPECT_EQ(block.text(), QString::fromUtf8("Plain {braces} and a back\\slash, caf\u00e9."));
    EXPECT_FALSE(block.begin().fragment().charFormat().font().bold());
    block = block.next();
    EXPECT_EQ(block.text(), "Making a Hero");
    EXPECT_DOUBLE_EQ(block.blockFormat().leftMargin(), 18.0);
    block = block.next();
    EXPECT_EQ(block.text(), "one two\tthree");
    EXPECT_TRUE(block.begin().fragment().charFormat().font().italic());
}

TEST(RtfReaderTest, RefusesWhatIsNoRichText) {
    TestApp();
    QTextDocument document;
    EXPECT_FALSE(virivaro::ReadRtf("VYX HELP 1\n", document));
    EXPECT_TRUE(virivaro::RtfTitle("plain").isEmpty());
    EXPECT_EQ(virivaro::RtfTitle(kBook), QString::fromUtf8("The Valdricon Player\u2019s Codex"));
}

// The title read from a file's beginning stands once its group has ended
// there, or once the book's text has begun without one; cut inside the
// title or before it, the rest of the file is needed.
TEST(RtfReaderTest, ATitleFromTheBeginningStandsOnlyWhenItsGroupEndedOrTheTextBegan) {
    TestApp();
    const QByteArray book = kBook;
    const int titleEnd = book.indexOf('}', book.indexOf("\\title")) + 1;
    ASSERT_GT(titleEnd, 0);
    const QString title = QString::fromUtf8("The Valdricon Player\u2019s Codex");
    const QByteArray untitled = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}} {\\pard Text";
    struct Case {
        QByteArray text;
        bool whole;
        QString title;
    };
    for (const Case& c : {Case{book, true, title}, Case{book.left(titleEnd), true, title},
                          Case{book.left(titleEnd - 3), false, {}}, Case{book.left(8), false, {}},
                          Case{"plain", true, {}}, Case{untitled, true, {}},
                          // A space between the header's groups is no text yet.
                          Case{untitled.left(untitled.indexOf("{\\pard")), false, {}},
                          Case{untitled + " more{\\info{\\title Late}}\\par}}", true, {}}}) {
        SCOPED_TRACE(c.text.toStdString());
        bool whole = !c.whole;
        const QString read = virivaro::RtfTitle(c.text, &whole);
        EXPECT_EQ(whole, c.whole);
        if (whole) {
            EXPECT_EQ(read.toStdString(), c.title.toStdString());
        }
    }
}

// A control word's number beyond what an int holds saturates, never wraps.
TEST(RtfReaderTest, ParametersBeyondAnIntSaturate) {
    TestApp();
    QTextDocument document;
    ASSERT_TRUE(
        virivaro::ReadRtf("{\\rtf1{\\pard\\li99999999999\\fs7777777777 x\\par}}", document));
    EXPECT_DOUBLE_EQ(document.firstBlock().blockFormat().leftMargin(), 2147483647 / 20.0);
}

} // namespace

namespace {

// Runs of one look end where the look changes and at the end of the text,
// also without a closing paragraph mark.
TEST(RtfReaderTest, EveryRunKeepsItsLookUpToTheEnd) {
    TestApp();
    QTextDocument document;
    ASSERT_TRUE(virivaro::ReadRtf("{\\rtf1{\\b bold}plain\\i  slanted}", document));
    ASSERT_EQ(document.blockCount(), 1);
    EXPECT_EQ(document.firstBlock().text(), "boldplain slanted");
    std::vector<std::pair<QString, int>> runs; // text, 1 bold, 2 italic
    for (auto it = document.firstBlock().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        runs.push_back({it.fragment().text(),
                        (format.font().bold() ? 1 : 0) + (format.font().italic() ? 2 : 0)});
    }
    EXPECT_EQ(runs,
              (std::vector<std::pair<QString, int>>{{"bold", 1}, {"plain", 0}, {" slanted", 2}}));
}

} // namespace

namespace {

QString TextOf(const QByteArray& body) {
    QTextDocument document;
    if (!virivaro::ReadRtf("{\\rtf1\\ansi " + body + "}", document))
        return "(not read)";
    return document.toRawText();
}

// Every character a valid file holds is shown: Unicode characters with
// their fallbacks skipped, the symbol words and symbols, table cells and
// rows apart, and bytes in the code page of the document or of the font.
TEST(RtfReaderTest, ShowsEveryCharacterTheFileHolds) {
    TestApp();
    const QChar line(QChar::LineSeparator);
    const struct {
        const char* name;
        QByteArray body;
        QString shown;
    } cases[] = {
        {"unicode, one fallback", "K\\u220?CHE", QString::fromUtf8("K\u00dcCHE")},
        {"unicode, two fallbacks", "\\uc2\\u8364 EUR", QString::fromUtf8("\u20acR")},
        {"unicode, no fallback", "\\uc0\\u8364 X", QString::fromUtf8("\u20acX")},
        {"fallback of a byte", "\\u269\\'e8x", QString::fromUtf8("\u010dx")},
        {"fallback of a control word", "\\uc1\\u269\\bullet x", QString::fromUtf8("\u010dx")},
        {"fallback ends with its group", "{\\uc3\\u8364 E}x", QString::fromUtf8("\u20acx")},
        {"surrogates as negative numbers", "\\u-10179?\\u-8704?", QString::fromUtf8("\U0001F600")},
        {"symbol words",
         "\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\emspace\\enspace"
         "\\qmspace.",
         QString::fromUtf8("\u2014\u2013\u2022\u2018\u2019\u201c\u201d\u2003\u2002\u2005.")},
        {"control symbols", "a\\~b\\-c\\_d", QString::fromUtf8("a\u00a0b\u00adc\u2011d")},
        {"table", "\\trowd a\\cell b\\cell\\row\\trowd \\cell d\\cell\\row\\pard after",
         "a\tb" + QString(line) + "\td" + QString(line) + "after"},
        {"document code page", "\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2",
         QString::fromUtf8("\u041f\u0440\u0438\u0432\u0435\u0442")},
        {"font character sets",
         "{\\fonttbl{\\f0 Times;}{\\f1\\fcharset161 Greek;}{\\f2\\fcharset128 Gothic;}}"
         "\\f1 \\'e1\\'e2\\f0 \\'e9{\\f2 \\'82\\'a0\\'83e}\\'e9",
         QString::fromUtf8("\u03b1\u03b2\u00e9\u3042\u30c6\u00e9")},
        // An ANSI font's bytes are Windows-1252 in a document of any code page.
        {"ANSI font in a document of another code page",
         "\\ansicpg950 {\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 \\'a9 2026",
         QString::fromUtf8("\u00a9 2026")},
        // A field shows its result; its instruction is no text of the book.
        {"field", "see {\\field{\\fldinst {HYPERLINK \"x.rtf\"}}{\\fldrslt the index}} now",
         "see the index now"},
        {"field, instruction marked as skippable", "p.{\\field{\\*\\fldinst PAGE}{\\fldrslt 7}}",
         "p.7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextOf(c.body).toStdString(), c.shown.toStdString());
    }
}

// The document ends with its group: what a writer leaves after the closing
// brace (text, a NUL that ends the buffer) is none of the book.
TEST(RtfReaderTest, NothingAfterTheDocumentsGroupIsShown) {
    TestApp();
    const struct {
        QByteArray text;
        const char* shown;
    } cases[] = {
        {"{\\rtf1 Hello}after", "Hello"},
        {QByteArray("{\\rtf1 Hello}\0", 14), "Hello"},
        {"{\\rtf1 {\\b Hello}\\par}\r\n{\\rtf1 again}", "Hello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        QTextDocument document;
        ASSERT_TRUE(virivaro::ReadRtf(c.text, document));
        EXPECT_EQ(document.toPlainText().toStdString(), c.shown);
    }
}

// What is the reader's to hide stays hidden: hidden text, a nested table's
// text for readers without nested tables, cells of a destination not shown.
// Nested cells and footnotes stand apart from the words before them, and a
// font's own code page decodes its bytes.
TEST(RtfReaderTest, HidesWhatIsNotShownAndSetsApartWhatIs) {
    TestApp();
    const QChar line(QChar::LineSeparator);
    const QChar paragraph(QChar::ParagraphSeparator);
    const struct {
        const char* name;
        QByteArray body;
        QString shown;
    } cases[] = {
        {"hidden text", "a{\\v secret}b\\v  gone\\v0  c", "ab c"},
        {"hidden text ends with plain", "\\v x\\plain y", "y"},
        {"a hidden paragraph mark joins its paragraph to the next", "one{\\v\\par} two\\par three",
         "one two" + QString(paragraph) + "three"},
        {"nested table",
         "\\trowd \\intbl A\\cell \\itap2 n1\\nestcell n2\\nestcell"
         "{\\*\\nesttableprops\\trowd\\nestrow}{\\nonesttables n1 n2\\par}\\itap1 \\cell\\row"
         "\\pard after",
         "A\tn1\tn2" + QString(line) + QString(line) + "after"},
        {"a table in a header", "{\\header a\\cell b\\cell\\row}text", "text"},
        {"footnote",
         "Sword{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Forged in ash.} is "
         "sharp.\\par Next",
         "Sword[1] is sharp." + QString(paragraph) + "[1] Forged in ash." + QString(paragraph) +
             "Next"},
        {"footnotes of two paragraphs, one within another",
         "a{\\footnote one{\\footnote inner} \\'7d\\par more}b{\\footnote two}\\par c",
         "ab" + QString(paragraph) + "one }" + QString(paragraph) + "more" + QString(paragraph) +
             "two" + QString(paragraph) + "inner" + QString(paragraph) + "c"},
        {"footnote of the last paragraph", "end{\\footnote last}",
         "end" + QString(paragraph) + "last"},
        {"font of code page 65001",
         "{\\fonttbl{\\f0 Times;}{\\f1\\cpg65001 Any;}}\\f1 \\'e2\\'82\\'ac\\'c3\\'a9\\f0 \\'e9",
         QString::fromUtf8("\u20ac\u00e9\u00e9")},
        {"font of code page 10001", "{\\fonttbl{\\f1\\cpg10001 Osaka;}}\\f1 \\'82\\'a0\\'83\\'65",
         QString::fromUtf8("\u3042\u30c6")},
        {"font of the Macintosh Japanese character set",
         "{\\fonttbl{\\f1\\fcharset78 Osaka;}}\\f1 \\'82\\'a0", QString::fromUtf8("\u3042")},
        {"document of code page 10001", "\\ansicpg10001 \\'82\\'a0", QString::fromUtf8("\u3042")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextOf(c.body).toStdString(), c.shown.toStdString());
    }
}

} // namespace

namespace {

// A paragraph of a whole book is held in parts of a few pages each, so that
// the window lays out the part it shows and the rest afterwards instead of
// the whole paragraph at once; the parts stand without space between them,
// the paragraph's own spacing before the first and after the last.
TEST(RtfReaderTest, AVeryLongParagraphIsHeldInPartsWithoutSpaceBetween) {
    TestApp();
    QByteArray body = "{\\pard\\sb200\\sa300 ";
    QString shown;
    for (int i = 0; i < 40000; ++i) {
        body += i % 2 ? "\\b0 word " : "\\b bold ";
        shown += i % 2 ? "word " : "bold ";
    }
    body += "end\\par}{\\pard ";
    shown += "end";
    // A paragraph that reaches the length of a part at its very end is one
    // block, not one and an empty one.
    const QByteArray exactlyOnePart = QByteArray("abc ").repeated(8192);
    body += exactlyOnePart + "\\par}{\\pard next\\par}";
    QTextDocument document;
    virivaro::RtfBook book;
    ASSERT_TRUE(virivaro::ReadRtf("{\\rtf1\\ansi " + body + "}", document, &book));
    EXPECT_EQ(book.paragraphs, 3);
    ASSERT_GT(document.blockCount(), 4);
    QString joined;
    QTextBlock block = document.firstBlock();
    for (; block.isValid() && block.text() != QString::fromUtf8(exactlyOnePart);
         block = block.next()) {
        SCOPED_TRACE(block.blockNumber());
        EXPECT_LE(block.length(), 40000);
        joined += block.text();
        const bool first = block == document.firstBlock();
        const bool last = block.next().text() == QString::fromUtf8(exactlyOnePart);
        EXPECT_DOUBLE_EQ(block.blockFormat().topMargin(), first ? 10.0 : 0.0);
        EXPECT_DOUBLE_EQ(block.blockFormat().bottomMargin(), last ? 15.0 : 0.0);
    }
    EXPECT_EQ(joined.toStdString(), shown.toStdString());
    ASSERT_TRUE(block.next().isValid());
    EXPECT_EQ(block.next().text(), "next");
}

} // namespace

namespace {

// The look a character is shown in.
struct Look {
    bool bold = false;
    bool italic = false;
    int font = 0; // of the font table below
    int halfPoints = 24;
    bool operator==(const Look&) const = default;
};

// A book's characters, each with its look; a paragraph's end is kParagraphEnd.
constexpr char16_t kParagraphEnd = 0xFFFF;
using Shown = std::vector<std::pair<char16_t, Look>>;

// A book whose look changes every character or two, in a paragraph longer
// than a block holds and in short and empty ones: the rich text written and
// what it is to show.
std::pair<QByteArray, Shown> ChangingBook() {
    QByteArray text = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}"
                      "{\\pard\\sa20 ";
    Shown shown;
    std::vector<Look> groups{Look()};
    std::uint32_t seed = 65;
    const auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    const auto character = [&](const char* written, char16_t c) {
        text += written;
        shown.push_back({c, groups.back()});
    };
    for (int step = 0; step < 80000; ++step) {
        Look& look = groups.back();
        // The first paragraph runs on past the longest block; short ones follow.
        const bool paragraphEnds = step > 60000 && next() % 300 == 0;
        if (paragraphEnds) {
            text += "\\par ";
            shown.push_back({kParagraphEnd, Look()});
            continue;
        }
        switch (next() % 20) {
        case 0:
            look.bold = !look.bold;
            text += look.bold ? "\\b " : "\\b0 ";
            break;
        case 1:
            look.italic = !look.italic;
            text += look.italic ? "\\i " : "\\i0 ";
            break;
        case 2:
            look.font = 1 - look.font;
            text += look.font ? "\\f1 " : "\\f0 ";
            break;
        case 3:
            look.halfPoints = look.halfPoints == 36 ? 20 : 36;
            text += "\\fs" + QByteArray::number(look.halfPoints) + " ";
            break;
        case 4:
            look = Look();
            text += "\\plain ";
            break;
        case 5:
            if (groups.size() < 4) {
                text += "{";
                groups.push_back(look);
            }
            break;
        case 6:
            if (groups.size() > 1) {
                text += "}";
                groups.pop_back();
            }
            break;
        case 7:
            character("\\tab ", u'\t');
            break;
        case 8:
            character("\\'e9", u'\u00e9');
            break;
        case 9:
            character("\\u8364?", u'\u20ac');
            break;
        case 10:
            character("\\line ", QChar::LineSeparator);
            break;
        case 11:
        case 12:
            character(" ", u' ');
            break;
        default:
            const char letter = static_cast<char>('a' + next() % 26);
            character(QByteArray(1, letter).constData(), static_cast<char16_t>(letter));
            break;
        }
    }
    text += QByteArray(static_cast<qsizetype>(groups.size() - 1), '}') + "\\par}}";
    shown.push_back({kParagraphEnd, Look()});
    return {text, shown};
}

// What a document shows: each block's characters in their looks, and the
// end of each paragraph (its last block has the paragraph's spacing after).
Shown ShownBy(const QTextDocument& document) {
    Shown shown;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QFont font = it.fragment().charFormat().font();
            const Look look{font.bold(), font.italic(), font.family() == "Arial" ? 1 : 0,
                            static_cast<int>(font.pointSizeF() * 2)};
            for (const QChar c : it.fragment().text())
                shown.push_back({c.unicode(), look});
        }
        if (block.blockFormat().bottomMargin() > 0)
            shown.push_back({kParagraphEnd, Look()});
    }
    return shown;
}

// Every character keeps its own look, however often the look changes, in
// a paragraph held in several blocks as in short ones.
TEST(RtfReaderTest, EveryCharacterKeepsItsLookWhereverTheLookChanges) {
    TestApp();
    const auto [text, expected] = ChangingBook();
    QTextDocument document;
    virivaro::RtfBook book;
    ASSERT_TRUE(virivaro::ReadRtf(text, document, &book));
    ASSERT_GT(document.blockCount(), book.paragraphs); // the first paragraph is in parts
    const Shown shown = ShownBy(document);
    const auto differs =
        std::mismatch(shown.begin(), shown.end(), expected.begin(), expected.end());
    const auto at = differs.first - shown.begin();
    EXPECT_EQ(shown.size(), expected.size());
    EXPECT_TRUE(differs.first == shown.end() && differs.second == expected.end())
        << "the first difference is at character " << at << " of " << expected.size();
}

} // namespace
