// Pages of the monster sheet: the three-line rule, print ranges, the
// preview's pages in any order, a section taller than a page, and the
// screen page that grows to the whole sheet.

#include "viewer_fixtures.h"

#include "platform/testing/recording_dc.h"
#include "platform/testing/scripted_print_dialogs.h"
#include "platform/ui/print_preview.h"
#include "viewer/beastglass_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace viewer_test;

namespace {

// The words of a text, whatever blanks and line breaks lie between them.
std::vector<std::string> Words(const CString& text) {
    // ConvertLineBreaks turns a stored break into carriage return and line feed, which >> skips
    // like any blank. Without it the 0xFF byte would stick to a word, and the stored text would
    // not match the printed pieces.
    std::istringstream in(CMonsterSheet::ConvertLineBreaks(text).str());
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Works on a sample whose sheet runs to three pages on paper. The view is bound to the document,
// so the document is declared first and outlives it.
class LongSheet : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        document.m_mon.CopyFrom(*LoadMonster(SampleFile("Thornwood Matriarch")));
    }
    // Every page of a job printed with all pages.
    std::vector<std::vector<DCRecord>> PrintAllPages() {
        ScriptedPrintDialogs printers;
        printers.PrintAll();
        view.OnFilePrint();
        std::vector<std::vector<DCRecord>> pages;
        CRecordingDC* device = printers.LastDevice();
        // Pages count from 1. Without a device the loop does not run and the result is empty, so a
        // caller's check of the page count fails instead of a null pointer being used.
        for (UINT page = 1; device && page <= device->GetPagesStarted(); ++page)
            pages.push_back(device->PageRecords(page));
        return pages;
    }
    CBeastglassDoc document;
    CBeastglassView view{document};
};

TEST_F(LongSheet, PrintsThreePagesWithEveryEcologyWordOnceAndNothingBelowTheFrame) {
    const auto pages = PrintAllPages();
    ASSERT_EQ(pages.size(), 3u);
    // MM_TWIPS makes h a height in twips, the unit the records' logical positions are compared in.
    CRecordingDC probe(ScriptedPrintDialogs::Sheet300Dpi());
    probe.SetMapMode(MM_TWIPS);
    const int h = BoldLineHeight(probe);
    std::vector<std::string> ecology;
    // Kept outside the page loop because the ecology text runs over page ends: a page can start in
    // the middle of it, without the label.
    bool inEcology = false;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const auto texts = TextsOf(pages[p]);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), p == 0 ? "Monster Sheet" : "Monster Sheet Continued");
        // In MM_TWIPS y grows upward, so positions down the page are negative and the lowest one
        // is the minimum. A page without a frame leaves boxBottom at INT_MAX, and the checks below
        // then fail.
        int boxBottom = INT_MAX, lowestText = INT_MAX;
        for (const DCRecord& r : pages[p]) {
            if (r.kind == DCRecord::Line)
                boxBottom = std::min({boxBottom, r.logical.top, r.logical.bottom});
            if (r.kind != DCRecord::Text)
                continue;
            lowestText = std::min(lowestText, r.logical.top - h);
            if (r.text == "Ecology:" || r.text == "Variants:") {
                inEcology = r.text == "Ecology:";
                continue;
            }
            // "Monster Sheet" is 13 characters long, so this drops both the title and "Monster
            // Sheet Continued", which a new page draws while inEcology is still set.
            if (inEcology && r.text.Left(13) != "Monster Sheet")
                for (const std::string& word : Words(r.text))
                    ecology.push_back(word);
        }
        EXPECT_GT(lowestText, boxBottom) << "page " << p + 1;
        // 15120 twips are 10.5 inches, at 1440 twips to the inch.
        EXPECT_GT(boxBottom, -15120) << "page " << p + 1;
    }
    const auto expected = Words(document.m_mon.GetEcologyText());
    // The four-iterator form stops at the end of the shorter list, so words lost at the end show
    // only in the check that both iterators reached their ends.
    const auto differ =
        std::mismatch(ecology.begin(), ecology.end(), expected.begin(), expected.end());
    EXPECT_TRUE(differ.first == ecology.end() && differ.second == expected.end())
        << "printed " << ecology.size() << " words of " << expected.size()
        << "; first difference at " << (differ.first - ecology.begin()) << ": "
        << (differ.first == ecology.end() ? std::string("(end)") : *differ.first) << " / "
        << (differ.second == expected.end() ? std::string("(end)") : *differ.second);
}

TEST_F(LongSheet, APreviewedPageShowsTheSameWhenShownAgain) {
    CPrintInfo info;
    info.m_bPreview = TRUE;
    const PrinterMetrics metrics = ScriptedPrintDialogs::Sheet300Dpi();
    CPrintPreviewDlg preview(&view, &info, metrics);
    CRecordingDC attribute(metrics);
    view.OnBeginPrinting(&attribute, &info);
    // Each call draws on a new device, so the texts returned are those of the one page asked for.
    auto draw = [&](UINT page) {
        CRecordingDC dc(metrics);
        EXPECT_TRUE(preview.DrawPage(page, dc));
        return TextsOf(dc.Records());
    };
    const auto first = draw(1);
    // The window behind the preview may be painted meanwhile.
    CRecordingDC screen(96, 1024, 768, false);
    screen.SetMapMode(MM_TWIPS);
    // This painting goes through the view's own sheet, so page state it left behind would show in
    // pages 2 and 3 below.
    view.Sheet().OnDraw(&screen);
    const auto second = draw(2);
    const auto third = draw(3);
    // Going back to 1, ahead to 3 and back to 2 shows that a page does not depend on the one drawn
    // before it.
    EXPECT_EQ(draw(1), first);
    EXPECT_EQ(draw(3), third);
    EXPECT_EQ(draw(2), second);
    EXPECT_EQ(first.front(), "Monster Sheet");
    EXPECT_EQ(second.front(), "Monster Sheet Continued");
    EXPECT_FALSE(preview.HasPage(4));
    EXPECT_EQ(view.Sheet().SectionPage(1), 1u);
    view.OnEndPrinting(&attribute, &info);
}

TEST_F(LongSheet, ARangeFromPageTwoPrintsTheJobsSecondAndThirdPages) {
    const auto all = PrintAllPages();
    ASSERT_EQ(all.size(), 3u);
    ScriptedPrintDialogs printers;
    printers.PrintPages(2, 3);
    view.OnFilePrint();
    CRecordingDC* device = printers.LastDevice();
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->GetPagesStarted(), 2u);
    // The device counts the pages it started, so its page 1 is the job's page 2; the vector counts
    // from 0, which puts that page at all[1].
    EXPECT_EQ(TextsOf(device->PageRecords(1)), TextsOf(all[1]));
    EXPECT_EQ(TextsOf(device->PageRecords(2)), TextsOf(all[2]));
}

TEST_F(LongSheet, TheScreenShowsTheWholeSheetOnOnePage) {
    ScreenSheet screen(document.m_mon);
    const auto texts = TextsOf(screen.dc.Records());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CString("Monster Sheet")), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CString("Monster Sheet Continued")), 0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString("Variants:")), texts.end());
    EXPECT_GT(screen.sheet.ScreenHeight(), CMonsterSheet::kScreenHeight);
    int boxBottom = INT_MAX, lines = 0;
    for (const DCRecord& r : screen.dc.Records())
        if (r.kind == DCRecord::Line)
            ++lines, boxBottom = std::min({boxBottom, r.logical.top, r.logical.bottom});
    // Four lines are the sides of a single frame.
    EXPECT_EQ(lines, 4);
    EXPECT_GT(boxBottom, -screen.sheet.ScreenHeight());
}

// The page ends before a section that would end exactly three lines above
// the bottom; one twip more of page and it fits.
TEST(SheetPagination, ASectionEndingThreeLinesAboveTheBottomDoesNotFit) {
    TestApp();
    auto mon = BlankMonster();
    mon->SetOrganization("Herd");
    mon->SetDiet("Grass");
    mon->SetAlignment("True Neutral");
    mon->m_nHitDice = 4;
    mon->m_nXP = 120;
    // Drawn on the screen page first, to learn where XP lies when no page end interferes.
    ScreenSheet screen(*mon);
    int xpTop = 0;
    for (const DCRecord& r : screen.dc.Records())
        if (r.text == "XP:")
            xpTop = r.logical.top;
    const int h = BoldLineHeight(screen.dc);
    const int end = xpTop - h;
    // With XP at -5000 and h of 220, end is -5220 and the two bottoms are -5880 and -5881. Only
    // the second lies below -5880, so only there does XP fit.
    for (const int bottom : {end - 3 * h, end - 3 * h - 1}) {
        SCOPED_TRACE(bottom);
        CMonsterSheet sheet;
        sheet.SetMonster(mon.get());
        // Made with the defaults, like the device in ScreenSheet, so that XP would land at the
        // height measured above.
        CRecordingDC dc;
        dc.SetMapMode(MM_TWIPS);
        CPrintInfo info;
        info.m_rectDraw.SetRect(0, 0, 11520, bottom);
        sheet.OnBeginPrinting();
        sheet.OnPrint(&dc, &info);
        const auto texts = TextsOf(dc.Records());
        const bool fits = bottom < end - 3 * h;
        // Hit Dice prints in both rounds, which shows that the shorter page loses only what comes
        // after it.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), CString("Hit Dice:")), 1);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), CString("XP:")), fits ? 1 : 0);
        EXPECT_EQ(sheet.HasMorePages(), fits ? FALSE : TRUE);
    }
}

// A name wider than the sheet goes on below inside the frame, on paper and
// on the screen, every letter once and in order.
TEST(SheetName, ALongNameWrapsInsideTheFrame) {
    TestApp();
    const CString name = "Old Mother Marsh Wyrm of the Sunken Fens, the Reed Isles and the Frozen";
    CBeastglassDoc document;
    document.m_mon.CopyFrom(*BlankMonster(name.c_str()));
    CBeastglassView view{document};
    ScriptedPrintDialogs printers;
    printers.PrintAll();
    view.OnFilePrint();
    ASSERT_NE(printers.LastDevice(), nullptr);
    CRecordingDC screen(96, 1024, 768, false);
    screen.SetMapMode(MM_TWIPS);
    // The layout has to come before the drawing, the same order ScreenSheet uses.
    view.Sheet().LayOutScreen(&screen);
    view.Sheet().OnDraw(&screen);
    for (const auto& [where, records] : {std::pair{"paper", printers.LastDevice()->PageRecords(1)},
                                         std::pair{"screen", screen.Records()}}) {
        SCOPED_TRACE(where);
        int frameRight = INT_MIN;
        for (const DCRecord& r : records)
            if (r.kind == DCRecord::Line)
                frameRight = std::max({frameRight, r.device.left, r.device.right});
        CString shown;
        int lines = 0;
        // A font height of -400 marks the name; the title uses -240, labels and values -200.
        for (const DCRecord& r : records)
            if (r.kind == DCRecord::Text && r.fontHeight == -400) {
                EXPECT_LE(r.device.right, frameRight) << r.text.str();
                shown += r.text;
                ++lines;
            }
        // The pieces joined with nothing between them must give the name back, so a blank at a
        // line end has to stay in one of the pieces.
        EXPECT_EQ(shown, name);
        EXPECT_GT(lines, 1);
    }
}

} // namespace
