// Whole sheets of the sample characters on recording devices, in print
// preview and in PDF files.

#include "platform/core/file.h"
#include "platform/testing/pdf_pages.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/print_preview.h"
#include "records/catalogue_item.h"
#include "sheet_fixture.h"
#include "tests/sheet/carried_chests.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

std::vector<BYTE> Saved(CVYXP1Doc& document, const std::filesystem::path& path) {
    EXPECT_TRUE(document.OnSaveDocument(path.string().c_str()));
    std::vector<BYTE> bytes;
    vyx::ReadWholeFile(CString(path.string().c_str()), bytes);
    return bytes;
}

std::vector<DCRecord> TextRecords(const std::vector<DCRecord>& records) {
    std::vector<DCRecord> texts;
    for (const DCRecord& r : records)
        if (r.kind == DCRecord::Text)
            texts.push_back(r);
    return texts;
}

bool IsRowNumber(const CString& text) {
    return text.GetLength() >= 2 && text.Right(1) == ")" && isdigit(text[0]);
}

TEST_F(SheetTest, TamsinOrrowPrintsHerSheetAndStaysAsSheWas) {
    auto tamsin = Load("Tamsin Orrow");
    const std::vector<BYTE> before = Saved(*tamsin, m_folder / "before.chr");
    auto dc = Print(*tamsin);
    const auto page1 = TextRecords(dc->PageRecords(1));
    ASSERT_FALSE(page1.empty());
    EXPECT_EQ(page1.front().text, "Thalondar 2");
    EXPECT_EQ(page1.front().logical.left, 1080);
    EXPECT_EQ(page1.back().text, "Page 1");
    EXPECT_EQ(page1.back().logical.left, 10080);
    // Her 44,000 points shared: fighter 6 at 32,000, thief 7 at 40,000.
    EXPECT_TRUE(Has(dc->PageRecords(1), "10000/18000"));
    EXPECT_TRUE(Has(dc->PageRecords(1), "5/6"));
    EXPECT_TRUE(Has(dc->Records(), "Fighter/Thief"));
    // Pick pockets 60 in elven chain mail: 60 - 20 - 5.
    EXPECT_TRUE(Has(dc->Records(), "35%"));
    EXPECT_TRUE(Has(dc->Records(), "18/76"));
    EXPECT_TRUE(Has(dc->Records(), "2 Cooking"));
    EXPECT_TRUE(Has(dc->Records(), "3 Wineskin"));
    EXPECT_TRUE(Has(dc->Records(), "Backpack:"));
    EXPECT_TRUE(Has(dc->Records(), "(Empty)"));
    EXPECT_TRUE(Has(dc->Records(), "Character History:"));
    // The specialized long sword: 3/2 attacks for a fighter of level 5.
    EXPECT_TRUE(Has(dc->Records(), "3/2"));
    // Every page ends with its number; the job ends on the page of the last section.
    const UINT pages = dc->GetPagesStarted();
    ASSERT_GE(pages, 3u);
    for (UINT page = 1; page <= pages; ++page) {
        CString number;
        number.Format("Page %u", page);
        EXPECT_EQ(TextRecords(dc->PageRecords(page)).back().text, number);
    }
    EXPECT_EQ(Saved(*tamsin, m_folder / "after.chr"), before);
    std::vector<BYTE> file;
    vyx::ReadWholeFile(SamplePath("Tamsin Orrow"), file);
    EXPECT_EQ(file, before);
}

TEST_F(SheetTest, IdrisFallowmerePrintsTwoSpellBooksHisPortraitAndThreeHistoryPages) {
    auto idris = Load("Idris Fallowmere");
    auto dc = Print(*idris);
    const auto texts = TextRecords(dc->Records());
    // The book of 121 spells prints as boxes of 120 and 1.
    std::vector<int> rows;
    bool inBooks = false;
    int count = 0;
    for (const DCRecord& r : texts) {
        if (r.text == "Spell Books:")
            inBooks = true, count = 0;
        else if (r.text == "Inventory Management:")
            inBooks = false;
        else if (inBooks && IsRowNumber(r.text))
            ++count;
        else if (inBooks && r.text == "Goatskin Spell Book")
            rows.push_back(count), count = 0;
    }
    EXPECT_EQ(rows, (std::vector<int>{120, 1}));
    // The portrait, framed at the top right of the first history page.
    bool framed = false;
    for (const DCRecord& r : dc->Records())
        framed = framed || (r.kind == DCRecord::Picture && r.device == CRect(1500, 150, 2250, 900));
    EXPECT_TRUE(framed);
    EXPECT_EQ(Count(dc->Records(), "Character History:"), 1);
    EXPECT_EQ(Count(dc->Records(), "Character History Continued:"), 2);
    // The job ends on the last history page.
    const UINT pages = dc->GetPagesStarted();
    EXPECT_TRUE(Has(dc->PageRecords(pages), "Character History Continued:"));

    // Pages 3 and 4 alone are the full job's pages 3 and 4.
    auto part = Print(*idris, 3, 4);
    ASSERT_EQ(part->GetPagesStarted(), 2u);
    EXPECT_EQ(TextRecords(part->PageRecords(1)).back().text, "Page 3");
    EXPECT_EQ(TextRecords(part->PageRecords(2)).back().text, "Page 4");
    ExpectSamePage(part->PageRecords(1), dc->PageRecords(3));
    ExpectSamePage(part->PageRecords(2), dc->PageRecords(4));
}

TEST_F(SheetTest, SheetsBreakAlikeAtEveryResolutionAndInPdf) {
    auto idris = Load("Idris Fallowmere");
    PrinterMetrics at600 = ScriptedPrintDialogs::Sheet300Dpi();
    at600.dpiX = at600.dpiY = 600;
    at600.paperWidth *= 2, at600.paperHeight *= 2;
    at600.printableWidth *= 2, at600.printableHeight *= 2;
    at600.offsetX *= 2, at600.offsetY *= 2;
    auto low = Print(*idris);
    auto high = Print(*idris, 0, 0, at600);
    ASSERT_EQ(low->GetPagesStarted(), high->GetPagesStarted());
    for (UINT page = 1; page <= low->GetPagesStarted(); ++page)
        EXPECT_EQ(Texts(low->PageRecords(page)), Texts(high->PageRecords(page))) << page;

    PrintSettings pdf;
    pdf.outputFile = (m_folder / "idris.pdf").string().c_str();
    {
        CSheetPrintView view(*idris);
        CPrinterDC printer(pdf);
        CPrintInfo info;
        ASSERT_TRUE(view.PrintJob(printer, info));
    }
    std::ifstream file(m_folder / "idris.pdf", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string text = bytes.str();
    std::size_t pages = 0;
    for (std::size_t at = text.find("/Type /Page\n"); at != std::string::npos;
         at = text.find("/Type /Page\n", at + 1))
        ++pages;
    EXPECT_EQ(pages, low->GetPagesStarted());
}

// A paper smaller than Letter takes the sheet laid out for Letter, made
// smaller: every word is printed, and inside the paper, upright and turned.
TEST_F(SheetTest, ASmallerPaperTakesTheWholeSheetMadeSmaller) {
    auto idris = Load("Idris Fallowmere");
    auto printOn = [&](const char* paper, bool landscape, const char* file) {
        PrintSettings pdf;
        pdf.outputFile = (m_folder / file).string().c_str();
        pdf.paper = paper;
        pdf.landscape = landscape;
        CSheetPrintView view(*idris);
        CPrinterDC printer(pdf);
        CPrintInfo info;
        EXPECT_TRUE(view.PrintJob(printer, info)) << paper;
        return m_folder / file;
    };
    for (bool landscape : {false, true}) {
        const auto letter = printOn("Letter", landscape, "letter.pdf");
        for (const char* paper : {"A5", "A6"})
            EXPECT_TRUE(HoldsTheWordsInsideThePage(letter, printOn(paper, landscape, "small.pdf")))
                << paper << (landscape ? " turned" : " upright");
    }
}

TEST_F(SheetTest, APrintJobBearsItsCharactersName) {
    ScriptedPrintDialogs printers;
    printers.Cancel();
    auto tamsin = Load("Tamsin Orrow");
    CSheetPrintView view(*tamsin);
    view.OnFilePrint();
    ASSERT_EQ(printers.Requests().size(), 1u);
    // Not the game's name, which every character document bears as its title.
    EXPECT_EQ(printers.Requests().front().documentName, "Tamsin Orrow");
}

TEST_F(SheetTest, PreviewRedrawsAPageAsItWasAndEndsWithTheLastSection) {
    ScriptedPrintDialogs printers;
    vyx::test::ModalScript modal;
    auto tamsin = Load("Tamsin Orrow");
    CSheetPrintView view(*tamsin);
    modal.Expect(CPrintPreviewDlg::kTemplateId, [](CDialog& d) {
        auto& preview = dynamic_cast<CPrintPreviewDlg&>(d);
        vyx::test::ClickButton(&d, AFX_ID_PREVIEW_NEXT);
        vyx::test::ClickButton(&d, AFX_ID_PREVIEW_PREV);
        const auto& drawn = preview.DrawnPages();
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[2].page, 1u);
        ExpectSamePage(drawn[0].records, drawn[2].records);
        EXPECT_FALSE(Has(drawn[1].records, "Thalondar 2"));
        d.EndDialog(IDCANCEL);
    });
    view.OnFilePrintPreview();

    // Corvan has no history and no portrait: the preview stops on the page
    // where the history would begin, as the printed sheet does.
    auto corvan = Load("Corvan Ashgrove");
    const UINT printed = Print(*corvan)->GetPagesStarted();
    CSheetPrintView corvanView(*corvan);
    modal.Expect(CPrintPreviewDlg::kTemplateId, [printed](CDialog& d) {
        auto& preview = dynamic_cast<CPrintPreviewDlg&>(d);
        for (UINT i = 0; i < 30 && vyx::test::IsEnabled(&d, AFX_ID_PREVIEW_NEXT); ++i)
            vyx::test::ClickButton(&d, AFX_ID_PREVIEW_NEXT);
        EXPECT_EQ(preview.GetCurrentPage(), printed);
        EXPECT_FALSE(Has(preview.DrawnPages().back().records, "Character History:"));
        d.EndDialog(IDCANCEL);
    });
    corvanView.OnFilePrintPreview();
}

// Every carried item once, and on every page that lists them the heading
// first and nothing down into the page number's line.
void ExpectWholeClearList(const std::vector<std::vector<DCRecord>>& pages, int items, int chests) {
    std::map<CString, int> printed;
    int pagesWithItems = 0;
    for (const std::vector<DCRecord>& page : pages) {
        const std::vector<DCRecord> texts = TextRecords(page);
        ASSERT_FALSE(texts.empty());
        const DCRecord footer = texts.back();
        ASSERT_EQ(footer.text.Left(5), "Page ");
        bool listed = false;
        int headings = 0;
        for (const DCRecord& r : texts) {
            headings += r.text == "Items Carried by Character:";
            ++printed[r.text];
            listed = listed || r.text.Left(9) == "Keepsake ";
            if (&r != &texts.back()) {
                EXPECT_LE(r.device.bottom, footer.device.top)
                    << r.text.str() << " on " << footer.text.str();
            }
        }
        if (listed) {
            ++pagesWithItems;
            EXPECT_EQ(headings, 1) << footer.text.str();
        }
    }
    for (int i = 0; i < items; ++i)
        EXPECT_EQ(printed[CarriedItemName(i)], 1) << CarriedItemName(i).str();
    for (int c = 0; c < chests; ++c)
        EXPECT_EQ(printed[ChestName(c) + ":"], 1) << ChestName(c).str();
    EXPECT_GT(pagesWithItems, 1);
}

TEST_F(SheetTest, CarriedItemsGoOnOverPagesWithTheirHeadingAndNothingOverTheFooter) {
    CVYXP1Doc document;
    FillChests(document, 15, 300);
    auto dc = Print(document);
    std::vector<std::vector<DCRecord>> printed;
    for (UINT page = 1; page <= dc->GetPagesStarted(); ++page)
        printed.push_back(dc->PageRecords(page));
    ExpectWholeClearList(printed, 300, 15);

    // A page range prints the pages of the whole job.
    auto part = Print(document, 3, 4);
    ASSERT_EQ(part->GetPagesStarted(), 2u);
    ExpectSamePage(part->PageRecords(1), dc->PageRecords(3));
    ExpectSamePage(part->PageRecords(2), dc->PageRecords(4));

    // The preview shows the same pages, and a page shown again as it was.
    vyx::test::ModalScript modal;
    CSheetPrintView view(document);
    modal.Expect(CPrintPreviewDlg::kTemplateId, [&](CDialog& d) {
        auto& preview = dynamic_cast<CPrintPreviewDlg&>(d);
        for (UINT i = 0; i < 40 && vyx::test::IsEnabled(&d, AFX_ID_PREVIEW_NEXT); ++i)
            vyx::test::ClickButton(&d, AFX_ID_PREVIEW_NEXT);
        std::vector<std::vector<DCRecord>> shown;
        for (const auto& drawn : preview.DrawnPages())
            shown.push_back(drawn.records);
        EXPECT_EQ(shown.size(), printed.size());
        vyx::test::ClickButton(&d, AFX_ID_PREVIEW_PREV);
        const auto& again = preview.DrawnPages().back();
        ExpectSamePage(again.records, shown[again.page - 1]);
        ExpectWholeClearList(shown, 300, 15);
        d.EndDialog(IDCANCEL);
    });
    view.OnFilePrintPreview();
    EXPECT_TRUE(modal.Problems().empty());
}

// A list that goes on over pages fills each page it is cut on: its lowest
// row ends above the footer's margin of three lines, and one row more would
// not (the footer stands two lines above the page's bottom).
TEST_F(SheetTest, ALongListFillsEachPageItIsCutOn) {
    CVYXP1Doc document;
    FillChests(document, 60, 1200);
    auto dc = Print(document);
    auto listed = [](const CString& text) {
        return text.Left(9) == "Keepsake " || text.Left(11) == "Iron-bound ";
    };
    std::vector<UINT> listPages;
    for (UINT page = 1; page <= dc->GetPagesStarted(); ++page) {
        const std::vector<CString> texts = Texts(dc->PageRecords(page));
        if (std::any_of(texts.begin(), texts.end(), listed))
            listPages.push_back(page);
    }
    ASSERT_GE(listPages.size(), 5u);
    // The last two pages may share out what remains.
    for (std::size_t i = 0; i + 2 < listPages.size(); ++i) {
        const auto texts = TextRecords(dc->PageRecords(listPages[i]));
        const DCRecord& footer = texts.back();
        // The rows of the list, a separator's blank among them.
        std::set<int> rows;
        for (const DCRecord& r : texts)
            if (listed(r.text) || r.text.IsEmpty())
                rows.insert(r.logical.top);
        ASSERT_GE(rows.size(), 3u);
        int line = INT_MAX;
        for (auto row = rows.begin(); std::next(row) != rows.end(); ++row)
            line = std::min(line, *std::next(row) - *row);
        const int lowest = *rows.begin();
        SCOPED_TRACE(footer.text.str());
        EXPECT_GT(lowest, footer.logical.top + 3 * line);
        EXPECT_LE(lowest, footer.logical.top + 4 * line);
    }
}

// An item's name wider than its column is cut to the most letters that fit;
// one that fits, however narrowly, prints whole.
TEST_F(SheetTest, AnItemNameWiderThanItsColumnIsCutToIt) {
    // The list's first column, two inches wide, in the list's Arial 10.
    CRecordingDC ruler(ScriptedPrintDialogs::Sheet300Dpi());
    ruler.SetMapMode(MM_TWIPS);
    CFont font;
    font.CreateFont(-200, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, "Arial");
    ruler.SelectObject(&font);
    constexpr int kColumn = 2880;
    auto fits = [&](const CString& text) { return ruler.GetTextExtent(text).cx <= kColumn; };
    CString narrowly = "  W";
    while (fits(narrowly + "W"))
        narrowly += "W";
    const CString names[] = {"  Lantern", narrowly, narrowly + "W",
                             "  " + CString(std::string(90, 'i').c_str()),
                             "  " + CString(std::string(60, 'W').c_str())};

    CVYXP1Doc document;
    CCharRecord& r = document.GetCharRecord();
    r.SetName("Orla Threnwick");
    CStringArray lines;
    lines.Add("Items Carried");
    for (const CString& name : names)
        lines.Add(name);
    r.SetInventoryLines(lines);
    auto dc = Print(document);
    for (const CString& name : names) {
        CString expected = name;
        while (!fits(expected))
            expected = expected.Left(expected.GetLength() - 1);
        expected.TrimLeft(' ');
        SCOPED_TRACE(name.str());
        EXPECT_EQ(expected.GetLength() < name.GetLength() - 2, !fits(name));
        EXPECT_TRUE(Has(dc->Records(), expected));
    }
}

// The third column is never cut: its long lines go on below, breaking after a
// hyphen where one fits, else anywhere, and end inside the sheet's frame.
TEST_F(SheetTest, ALongLineOfTheThirdColumnBreaksInsideTheFrame) {
    const CString hyphenated = "Lantern-of-the-Seventeen-Gated-Citadel-of-Thorn";
    const CString unbroken('W', 60);
    CVYXP1Doc document;
    CCharRecord& r = document.GetCharRecord();
    r.SetName("Orla Threnwick");
    CStringArray lines;
    lines.Add("Items Stored");
    for (int i = 0; i < 12; ++i)
        lines.Add("  Rope");
    lines.Add("  " + hyphenated);
    lines.Add("  Sack of " + unbroken);
    r.SetInventoryLines(lines);
    auto dc = Print(document);
    constexpr int kThirdColumn = 7560; // 5.5 inches on the paper
    const DCRecord* heading = nullptr;
    for (const DCRecord& t : dc->Records())
        if (!heading && t.kind == DCRecord::Text && t.text == "Items Stored:")
            heading = &t;
    ASSERT_NE(heading, nullptr);
    const auto records = dc->PageRecords(heading->page);
    int frameRight = INT_MIN;
    for (const DCRecord& line : records)
        if (line.kind == DCRecord::Line)
            frameRight = std::max({frameRight, line.device.left, line.device.right});
    ASSERT_NE(frameRight, INT_MIN);
    CString third;
    for (const DCRecord& t : records) {
        if (t.kind != DCRecord::Text)
            continue;
        EXPECT_LE(t.device.right, dc->GetDeviceCaps(HORZRES)) << "on the page: " << t.text;
        if (t.logical.left != kThirdColumn || t.logical.top >= heading->logical.top)
            continue;
        EXPECT_LE(t.device.right, frameRight) << "inside the frame: " << t.text;
        third += t.text;
        if (t.text.Find("Seventeen") >= 0 && hyphenated.Right(t.text.GetLength()) != t.text) {
            EXPECT_EQ(t.text.Right(1), "-") << t.text.str();
        }
    }
    EXPECT_EQ(third, hyphenated + "Sack of " + unbroken) << "every character, in order";
}

TEST_F(SheetTest, OutlandishCharactersPrintWithoutCrashOrHang) {
    CVYXP1Doc document;
    CCharRecord& r = document.GetCharRecord();
    constexpr int kHuge = 2147483647;
    r.SetName("Test");
    r.SetRace("Dwarf");
    r.SetClassName("Fighter/Thief/Cleric/Druid/Mage");
    r.SetStrength(99);
    r.SetExceptionalStrength(kHuge);
    r.SetWisdom(kHuge);
    r.SetLevel1(40);
    r.SetLevel2(40);
    r.SetLevel3(40);
    r.SetLevel4(40);
    r.SetExperience(kHuge);
    r.SetGoldPieces(kHuge);
    r.SetPickPockets(kHuge);
    auto* spell = new CID;
    spell->SetName("Bless");
    spell->m_nLevel = 1;
    spell->m_nArmorClass = kHuge; // memorized "forever": taller than any page
    r.GetMemorizedPriestSpells()->Add(spell);
    auto* weapon = new CID;
    weapon->SetName("Club");
    weapon->m_nWeaponUse = 2;
    r.GetWeapons()->Add(weapon);
    document.GetClassGroupFlags().m_nFighter = 1;
    document.GetClassGroupFlags().m_nThief = 1;
    auto dc = Print(document);
    EXPECT_LT(dc->GetPagesStarted(), 30u);
    // The list too tall for a page is cut there, and the sheet goes on.
    EXPECT_TRUE(Has(dc->Records(), "Cleric/Druid Spells "));
    EXPECT_TRUE(Has(dc->Records(), "Inventory Management:"));
    for (const DCRecord& r : dc->Records()) {
        if (r.kind == DCRecord::Text) {
            EXPECT_LE(r.device.bottom, 3150 + 60) << r.text.str();
        }
    }
}

// A name wider than its column breaks inside it, clear of "Race:", and the
// row goes on below it; every letter of a 117-letter name is on the page.
TEST_F(SheetTest, ALongNameBreaksInsideItsColumnAndTheRowGoesOnBelow) {
    const CString name = "Sir Bartholomew Fitzwilliam of the Northern Marches, Warden of the "
                         "Seven Fords and Keeper of the Old Grey Tower Keys.";
    ASSERT_EQ(name.GetLength(), 117);
    auto tamsin = Load("Tamsin Orrow");
    tamsin->GetCharRecord().SetName(name);
    auto dc = Print(*tamsin, 1, 1);
    const auto page = dc->PageRecords(1);
    std::vector<DCRecord> texts;
    for (const DCRecord& r : page)
        if (r.kind == DCRecord::Text)
            texts.push_back(r);
    const auto at = [&](const char* text) {
        return std::find_if(texts.begin(), texts.end(),
                            [&](const DCRecord& r) { return r.text == text; });
    };
    const auto label = at("Name: "), race = at("Race: "), gender = at("Gender: ");
    ASSERT_TRUE(label != texts.end() && race != texts.end() && gender != texts.end());
    CString shown;
    for (auto line = label + 1; line != race; ++line) {
        EXPECT_LT(line->device.right, race->device.left) << line->text.str();
        shown += line->text;
    }
    EXPECT_EQ(shown, name);
    EXPECT_GT(race - label, 2);
    EXPECT_LT(gender->logical.top, (race - 1)->logical.top) << "the next row is below the name";
    const int pageRight = dc->GetDeviceCaps(HORZRES);
    for (const DCRecord& r : texts)
        EXPECT_LE(r.device.right, pageRight) << r.text.str();
}

} // namespace
