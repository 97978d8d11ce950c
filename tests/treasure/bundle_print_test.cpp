// The bundle printout through the encounter printout's way in, on recording
// devices: the coin box on the first page only, the item blocks and their
// columns, damage texts, the magic column, items moved whole to the next
// page, an item taller than a page, and the names that print nothing. The
// sample hoard is also written as a PDF beside the build's pictures.

#include "platform/testing/recording_dc.h"
#include "platform/testing/test_folders.h"
#include "treasure_fixture.h"

#include "platform/core/paths.h"
#include "platform/testing/scripted_print_dialogs.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"
#include "records/catalogue_item.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "tests/records/store_entries.h"
#include "treasure/bundle_print_view.h"
#include "treasure/engine/bundle_doc.h"
#include "treasure/engine/bundle_item_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// An encounter sheet of one page, after which the bundle follows.
class EncounterSheetView : public CView {
public:
    // The view is tied to its own document by hand, with no frame or template, so that it can
    // print by itself.
    explicit EncounterSheetView(CString bundle) : m_bundle(std::move(bundle)) {
        m_doc.SetTitle("Encounter Printing");
        m_pDocument = &m_doc;
    }
    // m_doc is destroyed before the CView part of the object, so the pointer is cleared first;
    // otherwise the base destructor would still hold a document that is gone.
    ~EncounterSheetView() override { m_pDocument = nullptr; }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
        // In twips 1440 units make an inch and y grows upwards, so positions down the page are
        // negative.
        dc->SetMapMode(MM_TWIPS);
        CView::OnPrepareDC(dc, info);
    }
    void OnDraw(CDC*) override {}
    void OnPrint(CDC* dc, CPrintInfo* info) override {
        // One inch in from the left and one inch down. This text marks page 1 as the sheet's, so
        // the bundle's pages begin at page 2 in the tests below.
        dc->TextOut(1440, -1440, "Encounter sheet");
        PrintEncounterBundle(m_bundle, dc, info);
    }

private:
    CString m_bundle;
    CDocument m_doc;
};

// The item comes from new and is not freed here; callers hand it straight to a bundle's m_items.
// The pairs are written after the category, so a pair numbered 51 would replace it.
CID* Item(const char* name, int category, std::initializer_list<std::pair<int, int>> numbers) {
    auto* item = new CID;
    item->SetName(name);
    item->SetMoneyType("gp");
    CIDNumber(*item, 51) = category;
    for (const auto& [number, value] : numbers)
        CIDNumber(*item, number) = value;
    return item;
}

// Owns the recording device, so the pages can be read after the view that drew them is gone.
struct Printed {
    std::unique_ptr<CRecordingDC> dc;
    // Keeps the order in which the texts were drawn, which lets a test check that a value directly
    // follows its label.
    std::vector<CString> Texts(UINT page) const {
        std::vector<CString> texts;
        for (const DCRecord& record : dc->PageRecords(page))
            if (record.kind == DCRecord::Text)
                texts.push_back(record.text);
        return texts;
    }
    int Lines(UINT page) const {
        const auto records = dc->PageRecords(page);
        return static_cast<int>(std::count_if(records.begin(), records.end(), [](const auto& r) {
            return r.kind == DCRecord::Line;
        }));
    }
    // Compares whole texts, not parts: "Group: " with its trailing space is not found in "Group:
    // Rings".
    bool Has(UINT page, const char* text) const {
        const auto texts = Texts(page);
        return std::find(texts.begin(), texts.end(), CString(text)) != texts.end();
    }
    // The highest page number on any record, or 0 when nothing was drawn. A last page left blank
    // would not be counted.
    UINT Pages() const {
        UINT last = 0;
        for (const DCRecord& record : dc->Records())
            last = std::max(last, record.page);
        return last;
    }
};

class BundlePrintTest : public TreasureWindowsTest {
protected:
    // Returns void because the fatal assertion needs it. A failure ends only this helper, and the
    // calling test runs on.
    void Store(CBundleDoc& bundle) {
        CFileList store(CFileList::kBundles);
        ASSERT_FALSE(records::AddRecord(bundle, bundle.m_name, store).IsEmpty());
        m_now += 1;
    }
    // At 300 pixels to the inch, 2550 by 3300 is a page of 8.5 by 11 inches. A smaller height
    // makes a short page with the same width.
    static Printed Print(const CString& bundle, int pageHeightPixels = 3300) {
        Printed printed{std::make_unique<CRecordingDC>(300, 2550, pageHeightPixels)};
        EncounterSheetView view(bundle);
        CPrintInfo info;
        // Not fatal, so the caller gets the recorded pages even when the job reports failure.
        EXPECT_TRUE(view.PrintJob(*printed.dc, info));
        return printed;
    }
};

} // namespace

TEST_F(BundlePrintTest, CoinsAndItemBlocks) {
    CBundleDoc bundle;
    bundle.m_name = "Zz Trove";
    bundle.m_electrum = 40;
    // A weapon with damage, a ring whose magic numbers are all 0, a gem.
    bundle.m_items.Add(Item("Zz Sword", 881,
                            {{1, 15},
                             {2, -99},
                             {4, 1},
                             {10, 1},
                             {14, 5},
                             {16, 2},
                             {44, 1},
                             {45, 1},
                             {46, 8},
                             {47, -1},
                             {48, 1},
                             {49, 8}}));
    // Number 20 is set as on the opal, but none of 21 to 36 is, so the flag alone must not bring
    // up the magic column.
    bundle.m_items.Add(Item("Zz Plain Ring", 11, {{20, 1}, {16, 1}}));
    // Number 21 gives the XP value 300, 33 the breath weapon's -2 and 32 the spell's 1. The
    // printout has breath before spell, so its order is not that of the numbers.
    bundle.m_items.Add(Item("Zz Opal", 19, {{16, 1}, {20, 1}, {21, 300}, {32, 1}, {33, -2}}));
    Store(bundle);

    // The bundle was stored as "Zz Trove"; asking in lower case shows that the lookup ignores case
    // and that the title does not copy the asked spelling.
    const Printed printed = Print("zz trove");
    ASSERT_EQ(printed.Pages(), 2u);
    EXPECT_TRUE(printed.Has(1, "Encounter sheet"));
    const auto texts = printed.Texts(2);
    EXPECT_EQ(texts[0], "Treasure Bundle - Zz Trove")
        << "the name as the store lists it, not an encounter's older spelling";
    // Electrum is the only coin set and follows the title at once, so no line for a coin of zero
    // stands before it.
    EXPECT_EQ(texts[1], "Electrum:");
    EXPECT_EQ(texts[2], "40");
    // These are looked for anywhere on the page, in no order. The sword's numbers 44 to 46, being
    // 1, 1 and 8, give "1d8+1", and 47 to 49, being -1, 1 and 8, give "1d8-1".
    for (const char* text : {"Weapon:",
                             "Zz Sword",
                             "Group: ",
                             "1d8+1",
                             "1d8-1",
                             "Cost:",
                             "15",
                             "gp",
                             "Quantity:",
                             "2",
                             "Missile/Melee:",
                             "Melee",
                             "Speed Factor:",
                             "Item:",
                             "Group: Rings",
                             "Group: Gems",
                             "Magic:",
                             "XP Value:",
                             "300",
                             "Saving Throw Adjustment for:",
                             "  Breath Weapon:",
                             "-2",
                             "  Spell:"})
        EXPECT_TRUE(printed.Has(2, text)) << text;
    // Each label prints its own number, in the printout's line order.
    const auto breath = std::find(texts.begin(), texts.end(), CString("  Breath Weapon:"));
    // The iterator is read and stepped past below, which is valid only if the label was found.
    ASSERT_NE(breath, texts.end());
    EXPECT_EQ(*(breath + 1), "-2");
    EXPECT_EQ(*(breath + 2), "  Spell:");
    EXPECT_EQ(*(breath + 3), "1");
    // The ring: magic flag set, numbers 21 to 36 all 0: no magic column.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CString("Magic:")), 1);
    // A box of four lines around the coins and around each item.
    EXPECT_EQ(printed.Lines(2), 4 * 4);
}

TEST_F(BundlePrintTest, ItemsMoveWholeToTheNextPageAndATallItemIsCut) {
    CBundleDoc bundle;
    bundle.m_name = "Zz Pile";
    // Some coins are needed so that the loop below can see the coin box on page 2 and miss it on
    // later pages.
    bundle.m_gold = 7;
    for (int i = 0; i < 6; ++i)
        bundle.m_items.Add(Item("Zz Stone", 887, {{16, 1}, {4, 1}, {10, 0}}));
    Store(bundle);
    // A short page (4 inches) holds few blocks.
    const Printed printed = Print("Zz Pile", 1200);
    // The sheet and at least three bundle pages, so items have to move on more than once.
    ASSERT_GT(printed.Pages(), 3u);
    for (UINT page = 2; page <= printed.Pages(); ++page) {
        EXPECT_TRUE(printed.Has(page, "Treasure Bundle - Zz Pile")) << page;
        EXPECT_EQ(printed.Has(page, "Gold:"), page == 2) << page;
        // A box begun on one page and finished on the next would leave a count that four does not
        // divide.
        EXPECT_EQ(printed.Lines(page) % 4, 0) << "whole boxes only, page " << page;
    }
    // Counted over all the bundle's pages: fewer than six means an item was lost at a page break,
    // more means one was drawn again.
    int blocks = 0;
    for (UINT page = 2; page <= printed.Pages(); ++page) {
        const auto texts = printed.Texts(page);
        blocks += static_cast<int>(std::count(texts.begin(), texts.end(), CString("Zz Stone")));
        // Device y runs down from the page's top edge, so a negative bottom means something was
        // drawn wholly above the page.
        for (const DCRecord& record : printed.dc->PageRecords(page))
            EXPECT_GE(record.device.bottom, 0);
    }
    EXPECT_EQ(blocks, 6);

    // One item taller than a whole page: drawn cut, and printing goes on.
    CBundleDoc tall;
    tall.m_name = "Zz Tower";
    // So many numbers are set to give the block more lines than fit on the page of 600 pixels, two
    // inches, used below.
    tall.m_items.Add(Item("Zz Everything", 881,
                          {{5, 1},
                           {6, 1},
                           {7, 1},
                           {8, 1},
                           {9, 1},
                           {37, 1},
                           {38, 1},
                           {39, 1},
                           {40, 1},
                           {41, 1},
                           {42, 1},
                           {43, 1},
                           {45, 1},
                           {46, 6},
                           {1, 3},
                           {16, 1}}));
    tall.m_items.Add(Item("Zz After", 887, {{16, 1}}));
    Store(tall);
    const Printed cut = Print("Zz Tower", 600);
    // The block must start on the bundle's first page although it cannot fit; moving it on whole
    // would never find a page tall enough.
    EXPECT_TRUE(cut.Has(2, "Zz Everything"));
    EXPECT_FALSE(cut.Has(2, "This item can be put in a Hat or Helmut.")) << "below the page";
    // Stays 0 if the item is not printed and otherwise ends as the last page that has it, so the
    // check for 3 rules out a lost item, a blank page between and a later repeat.
    UINT afterPage = 0;
    for (UINT page = 2; page <= cut.Pages(); ++page)
        if (cut.Has(page, "Zz After"))
            afterPage = page;
    EXPECT_EQ(afterPage, 3u);
}

TEST_F(BundlePrintTest, NamesThatPrintNothing) {
    CFileList store(CFileList::kBundles);
    // The entry is listed, but its file holds only two bytes, so finding the name succeeds and
    // opening the record fails.
    ASSERT_FALSE(AddEntryHolding(store, "Zz Broken", {1, 2}).IsEmpty());
    // Has to be in place before the printing, so that the box shown by the failed open is
    // recorded.
    InstalledRecordedBoxes boxes;
    for (const char* name : {"", "Zz Nowhere", "Zz Broken"}) {
        const Printed printed = Print(name);
        // Page 1 is the encounter sheet; a bundle that cannot be printed must not add even an
        // empty page.
        EXPECT_EQ(printed.Pages(), 1u) << name;
    }
    // One box for three names: the empty name and the unlisted one pass in silence.
    EXPECT_EQ(boxes.boxes->texts.size(), 1u) << "the failed open says why";
}

TEST_F(BundlePrintTest, TheSampleHoardAsAPdf) {
    const auto sample =
        std::filesystem::path(vyx::testing::BuildFolder()) / "sample" / "Install" / "Bundles";
    // Must come before Print, which looks the bundle up by name. Without options, copy takes the
    // files directly in the folder but not its subfolders, and throws if a target file is already
    // there.
    std::filesystem::copy(sample, m_root / "install" / "Bundles");
    const Printed printed = Print("Sample Hoard");
    ASSERT_EQ(printed.Pages(), 3u);
    EXPECT_TRUE(printed.Has(3, "Treasure Bundle - Sample Hoard"));
    EXPECT_TRUE(printed.Has(2, "Platinum:"));
    EXPECT_FALSE(printed.Has(3, "Platinum:"));

    // Under the build folder and not under m_root, where the test keeps its installation. Creating
    // a folder that already exists is no error, so the test can be run again.
    const auto folder = std::filesystem::path(vyx::testing::BuildFolder()) / "snaps" / "treasure";
    std::filesystem::create_directories(folder);
    PrintSettings pdf;
    pdf.outputFile = vyx::ProgramPath(folder / "bundle-printout.pdf");
    {
        // The inner block ends the printer's life before the file is measured, so no device is
        // still at work on it.
        CPrinterDC printer(pdf);
        EncounterSheetView view("Sample Hoard");
        CPrintInfo info;
        EXPECT_TRUE(view.PrintJob(printer, info));
    }
    // file_size throws when the file is missing; the floor of 1000 bytes tells a real printout
    // from an almost empty file.
    EXPECT_GT(std::filesystem::file_size(folder / "bundle-printout.pdf"), 1000u);
}
