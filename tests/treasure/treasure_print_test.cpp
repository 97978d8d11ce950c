// The treasure printout on recording devices: the empty result, thousands,
// wrapped paragraphs, and 100 accumulated hoards of type A over several
// framed pages (also written as a PDF beside the build's pictures).

#include "platform/testing/recording_dc.h"
#include "platform/testing/test_folders.h"
#include "treasure_fixture.h"

#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/scripted_print_dialogs.h"
#include "platform/ui/print.h"
#include "treasure/engine/built_in_texts.h"
#include "treasure/engine/treasure_engine.h"
#include "treasure/treasure_print_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

// Texts keep the order in which they were drawn, which lets whole pages be compared with each
// other.
std::vector<CString> PageTexts(const CRecordingDC& dc, UINT page) {
    std::vector<CString> texts;
    for (const DCRecord& record : dc.PageRecords(page))
        if (record.kind == DCRecord::Text)
            texts.push_back(record.text);
    return texts;
}

// The dialog's print job on `dc`.
void PrintOn(CDC& dc, const CTrea& trea) {
    CTreasurePrintView view(trea.m_magicItems, trea.m_artObjects, trea.m_gems, trea.m_copper,
                            trea.m_silver, trea.m_gold, trea.m_platinum, trea.m_artValue,
                            trea.m_gemValue, trea.m_magicXP);
    CPrintInfo info;
    EXPECT_TRUE(view.PrintJob(dc, info));
}

// The device is returned so that its records can be examined after the job and its view are gone.
std::unique_ptr<CRecordingDC> Print(const CTrea& trea) {
    auto dc = std::make_unique<CRecordingDC>(ScriptedPrintDialogs::Sheet300Dpi());
    PrintOn(*dc, trea);
    return dc;
}

bool Has(const std::vector<CString>& texts, const char* text) {
    // Only a whole drawn text matches, so "Gem 1" is not found in "Gem 10".
    return std::find(texts.begin(), texts.end(), CString(text)) != texts.end();
}

} // namespace

TEST(TreasurePrintTest, ThousandsAreGroupedByThree) {
    // No comma appears up to 999; from 1000 on, each later group keeps its zeros, as in "1,000".
    // The last case is the largest 32-bit int.
    EXPECT_EQ(CTreasurePrintView::FormatThousands(0), "0");
    EXPECT_EQ(CTreasurePrintView::FormatThousands(999), "999");
    EXPECT_EQ(CTreasurePrintView::FormatThousands(1000), "1,000");
    EXPECT_EQ(CTreasurePrintView::FormatThousands(1000000), "1,000,000");
    EXPECT_EQ(CTreasurePrintView::FormatThousands(2147483647), "2,147,483,647");
}

TEST_F(TreasureWindowsTest, AnEmptyResultPrintsItsTotalsAndAFrame) {
    CTrea trea;
    trea.m_copper = 1000000;
    const auto dc = Print(trea);
    const auto texts = PageTexts(*dc, 1);
    for (const char* text : {"Treasure Generator Items", "Total Pieces Found:", "Platinum:",
                             "Copper:", "1,000,000", "Total Value:", "Magic (XP):"})
        EXPECT_TRUE(Has(texts, text)) << text;
    // A list without entries prints no heading, while the totals are printed even when they are 0.
    EXPECT_FALSE(Has(texts, "Gems:"));
    const auto records = dc->PageRecords(1);
    // Values end at 5 inches: a single 0 starts just left of it, the million further left.
    auto at = [&](const char* text) {
        const auto found = std::find_if(records.begin(), records.end(),
                                        [&](const DCRecord& r) { return r.text == text; });
        // A missing text gives -1, which the lower bound for "0" below rejects; the million was
        // already found above.
        return found == records.end() ? -1 : static_cast<int>(found->logical.left);
    };
    // At 1440 units to the inch the right edge is 7200, so the 0 must start between 7000 and 7200.
    EXPECT_GT(at("0"), 5 * 1440 - 200);
    EXPECT_LT(at("0"), 5 * 1440);
    EXPECT_LT(at("1,000,000"), at("0") - 400);
    // The four lines are the sides of the frame.
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const DCRecord& r) { return r.kind == DCRecord::Line; }),
              4);
    EXPECT_TRUE(dc->PageRecords(2).empty());
}

TEST_F(TreasureWindowsTest, ArtObjectsMakeOneParagraphAndLineBreaksBreakTheLine) {
    CTrea trea;
    // The values are in neither numeric nor text order, so the joined line shows that the printout
    // keeps the order it was given.
    for (const char* value : {"437", "1200", "90"})
        trea.m_artObjects.Add(value);
    trea.m_magicItems.Add("1000 XP Rings: first part\r\nsecond part");
    const auto texts = PageTexts(*Print(trea), 1);
    EXPECT_TRUE(Has(texts, "437, 1200, 90"));
    EXPECT_TRUE(Has(texts, "1000 XP Rings: first part"));
    EXPECT_TRUE(Has(texts, "second part"));
}

TEST_F(TreasureWindowsTest, ALongNameBreaksInsideTheFrameAtAHyphenElseAnywhere) {
    // With no space or hyphen in 104 characters, the only way to stay inside the frame is to break
    // between two letters.
    const CString unbroken('Q', 104);
    CString hyphenated;
    for (int part = 0; part < 12; ++part)
        hyphenated += CString(part ? "-" : "") + "Glassfire";
    CTrea trea;
    trea.m_magicItems.Add(unbroken);
    trea.m_gems.Add("1 " + hyphenated);
    const auto dc = Print(trea);
    const auto records = dc->PageRecords(1);
    int frameRight = INT_MIN;
    // Frame and text are both measured in device units here. Either end of a line may be the right
    // one, so both are considered.
    for (const DCRecord& r : records)
        if (r.kind == DCRecord::Line)
            frameRight = std::max({frameRight, r.device.left, r.device.right});
    CString printed;
    for (const DCRecord& r : records)
        if (r.kind == DCRecord::Text) {
            EXPECT_LE(r.device.right, frameRight) << r.text.str();
            printed += r.text;
            // Each piece of the hyphenated name must end in a hyphen except the last, which is
            // recognised as the tail of the whole name and ends in "Glassfire".
            if (r.text.Find("Glassfire") >= 0 && hyphenated.Right(r.text.GetLength()) != r.text) {
                EXPECT_EQ(r.text.Right(1), "-") << "broken after a hyphen: " << r.text.str();
            }
        }
    // Joining the pieces without a separator gives back the full name only if breaking drops,
    // repeats or adds no character.
    EXPECT_GE(printed.Find(unbroken), 0) << "every character, in order";
    EXPECT_GE(printed.Find("1 " + hyphenated), 0);
}

TEST_F(TreasureWindowsTest, AHundredHoardsOfTypeAFillFramedPages) {
    CTreasureEngine engine(BuiltInTreasureTexts());
    engine.OpenSubTables();
    // The fixed seed makes the rolls, and so the page count, repeatable.
    std::srand(100);
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(engine.CheckLimits(1));
        // Types are numbered from 1 here, so 1 is A, whereas m_letterCounts is indexed from 0.
        engine.RollType(1, true);
    }
    EXPECT_FALSE(engine.CheckLimits(1)) << "the 101st roll of A is refused";
    // The printout reads m_trea, so the record is synced after the last roll and before printing.
    engine.SyncRecord();
    const auto dc = Print(engine.m_trea);

    UINT pages = 1;
    // Looks one page ahead, so `pages` ends as the last page before the first one without records.
    while (!dc->PageRecords(pages + 1).empty())
        ++pages;
    EXPECT_GE(pages, 3u);
    int lines = 0;
    for (UINT page = 1; page <= pages; ++page) {
        const auto records = dc->PageRecords(page);
        EXPECT_TRUE(Has(PageTexts(*dc, page), page == 1 ? "Treasure Generator Items"
                                                        : "Treasure Generator Items - Continued"));
        // The frame's corners, then every line below the title inside it.
        CRect frame(INT_MAX, INT_MIN, INT_MIN, INT_MAX);
        // The frame starts inside out so that the first point sets all four sides. Logical y grows
        // upwards, so the top takes the largest y and the bottom the smallest.
        for (const DCRecord& r : records)
            if (r.kind == DCRecord::Line) {
                for (CPoint p : {r.logical.TopLeft(), r.logical.BottomRight()}) {
                    frame.left = std::min(frame.left, static_cast<int>(p.x));
                    frame.right = std::max(frame.right, static_cast<int>(p.x));
                    frame.top = std::max(frame.top, static_cast<int>(p.y));
                    frame.bottom = std::min(frame.bottom, static_cast<int>(p.y));
                }
            }
        // A page without lines would leave left at INT_MAX and right at INT_MIN and fail here.
        ASSERT_LT(frame.left, frame.right) << "page " << page << " has its frame";
        for (const DCRecord& r : records) {
            // Both forms of the title begin with these words and stand outside the frame, so they
            // are skipped.
            if (r.kind != DCRecord::Text || r.text.Find("Treasure Generator Items") == 0)
                continue;
            ++lines;
            EXPECT_GE(r.logical.left, frame.left) << r.text.str();
            EXPECT_LE(r.logical.top, frame.top) << r.text.str();
            // The lower edge of a text is its top minus the font height, because y falls down the
            // page.
            EXPECT_GE(r.logical.top - r.fontHeight, frame.bottom) << r.text.str();
        }
    }
    // Each magic item needs at least one line, and the totals and the other lists add more.
    EXPECT_GT(lines, engine.m_trea.m_magicItems.GetSize());

    // Pages 2 to 3 alone are the whole printout's pages 2 and 3.
    CTreasurePrintView ranged(engine.m_trea.m_magicItems, engine.m_trea.m_artObjects,
                              engine.m_trea.m_gems, engine.m_trea.m_copper, engine.m_trea.m_silver,
                              engine.m_trea.m_gold, engine.m_trea.m_platinum,
                              engine.m_trea.m_artValue, engine.m_trea.m_gemValue,
                              engine.m_trea.m_magicXP);
    ScriptedPrintDialogs printers;
    printers.PrintPages(2, 3);
    EXPECT_TRUE(ranged.DoPrint());
    const CRecordingDC& part = *printers.LastDevice();
    // Only the requested pages reach the device, which numbers them from 1: its page 1 is the
    // printout's page 2.
    EXPECT_EQ(part.GetPagesStarted(), 2u);
    EXPECT_EQ(PageTexts(part, 1), PageTexts(*dc, 2));
    EXPECT_EQ(PageTexts(part, 2), PageTexts(*dc, 3));

    // The same job as a PDF file among the build's pictures.
    const auto folder = std::filesystem::path(vyx::testing::BuildFolder()) / "snaps" / "treasure";
    std::filesystem::create_directories(folder);
    PrintSettings pdf;
    pdf.outputFile = vyx::ProgramPath(folder / "treasure-printout.pdf");
    {
        // The inner block destroys the printer device before the size of the file is read.
        CPrinterDC printer(pdf);
        PrintOn(printer, engine.m_trea);
    }
    EXPECT_GT(std::filesystem::file_size(folder / "treasure-printout.pdf"), 1000u);
}

// Gem lists whose last line falls on each of the last lines of a page, and
// a little past: a "Continued" page is started only for something printed
// on it, and every page is framed.
TEST_F(TreasureWindowsTest, NoContinuedPageIsStartedWithNothingOnIt) {
    // One more gem each time moves the end of the list down a line, so the range passes through
    // the page break.
    for (int count = 30; count <= 80; ++count) {
        CTrea trea;
        for (int i = 1; i <= count; ++i)
            trea.m_gems.Add(("Gem " + std::to_string(i)).c_str());
        const auto dc = Print(trea);
        UINT pages = 1;
        while (!dc->PageRecords(pages + 1).empty())
            ++pages;
        // A page started and left blank has no records, so the device would have started more
        // pages than were counted.
        EXPECT_EQ(dc->GetPagesStarted(), pages) << count << " gems";
        for (UINT page = 1; page <= pages; ++page) {
            int printed = 0;
            // Adds 1 for each text that is not a title; a page holding only its title and frame
            // would come to 0.
            for (const CString& text : PageTexts(*dc, page))
                printed += text.Find("Treasure Generator Items") != 0;
            EXPECT_GT(printed, 0) << count << " gems, page " << page;
            const auto records = dc->PageRecords(page);
            EXPECT_EQ(std::count_if(records.begin(), records.end(),
                                    [](const DCRecord& r) { return r.kind == DCRecord::Line; }),
                      4)
                << count << " gems, page " << page;
        }
        // Looks through the whole printout, so no gem may be lost at a page break.
        for (int i = 1; i <= count; ++i)
            EXPECT_TRUE(Has(dc->Texts(), ("Gem " + std::to_string(i)).c_str())) << i;
    }
}

TEST_F(TreasureWindowsTest, APageThatCannotBeStartedEndsThePrintoutAndItsCallerHearsIt) {
    CTreasureEngine engine(BuiltInTreasureTexts());
    engine.OpenSubTables();
    std::srand(100);
    // The same seed and rolls as in the test of the hundred hoards, which fill at least three
    // pages, so page 2 is sure to be asked for.
    for (int i = 0; i < 100; ++i)
        engine.RollType(1, true);
    engine.SyncRecord();
    const CTrea& trea = engine.m_trea;
    CTreasurePrintView view(trea.m_magicItems, trea.m_artObjects, trea.m_gems, trea.m_copper,
                            trea.m_silver, trea.m_gold, trea.m_platinum, trea.m_artValue,
                            trea.m_gemValue, trea.m_magicXP);
    ScriptedPrintDialogs printers;
    printers.PrintAll().FailPage(2); // the printout's own page break
    ScriptedMessageBoxes boxes;
    // The message is queued before DoPrint because the box appears while it runs.
    boxes.Expect("Page 2 could not be printed. The print job was ended.");
    EXPECT_FALSE(view.DoPrint());
    // The document must be closed after the failure too, so that no job stays open on the device.
    EXPECT_FALSE(printers.LastDevice()->IsInDoc());
}
