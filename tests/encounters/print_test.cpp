// The 2-20 table printout and the encounter sheet on the recording device
// (300 dpi, a printable area of 8 x 10.5 inches): the table's texts, places
// and frame on one page whatever the range; the sheet's lines as a table of
// cases; a long encounter over several framed pages; the bundle after the
// sheet; what missing monsters, traps, NPCs and bundles print; the print
// buttons of the generator dialog; the printouts, the bundle's pages and the
// NPC printout made smaller on smaller papers. The sample encounter and a
// sample table are also written as PDFs among the build's pictures.

#include "encounters_fixture.h"
#include "platform/testing/pdf_pages.h"
#include "platform/testing/recording_dc.h"
#include "platform/testing/test_folders.h"

#include "encounters/enc_tbl_print_view.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/enc_table.h"
#include "encounters/engine/entry_ranges.h"
#include "encounters/engine/sheet_text.h"
#include "encounters/engine/trap.h"
#include "encounters/usr_enc_print_view.h"
#include "npc/npc_print_view.h"
#include "platform/testing/scripted_print_dialogs.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"
#include "records/char_document.h"
#include "records/record_store.h"
#include "tests/encounters_engine/largest_template.h"
#include "tests/encounters_engine/services_double.h"
#include "tests/records/store_entries.h"
#include "treasure/engine/bundle_doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

using vyx::test::ClickButton;
using vyx::test::ModalScript;

// Left edges of the sheet's columns in twips, 1440 to the inch: section headings at one inch,
// labels at kC2, values at kC3, four inches in. kC4, at four and a half inches, is where the coin
// values end.
constexpr int kC1 = 1440;
constexpr int kC2 = 3311;
constexpr int kC3 = 5760;
constexpr int kC4 = 6480;
// Heights are negative because y grows upward in MM_TWIPS: 3150 pixels are 10.5 inches, and 10.5 x
// 1440 = 15120 twips below the top. A text lower on the page has the smaller number.
constexpr int kPageBottom = -15120; // 3150 pixels at 300 dpi
constexpr double kTwipsPerPixel = 1440.0 / 300.0;

// What one job drew.
struct Printout {
    // Shared, so a Printout can be returned by value and copied. Find returns pointers into this
    // device's records, so keep the Printout for as long as such a pointer is used.
    std::shared_ptr<CRecordingDC> dc;

    // Page 0 stands for all pages. The records keep the order in which they were drawn, and
    // several tests rely on that for the first text of a page.
    std::vector<DCRecord> Of(DCRecord::Kind kind, UINT page = 0) const {
        std::vector<DCRecord> found;
        for (const DCRecord& r : dc->Records())
            if (r.kind == kind && (page == 0 || r.page == page))
                found.push_back(r);
        return found;
    }
    std::vector<DCRecord> Texts(UINT page = 0) const { return Of(DCRecord::Text, page); }
    // The last page on which something was drawn. A page started after it and left empty is not
    // counted here, which is what the comparison with GetPagesStarted makes use of.
    UINT Pages() const {
        UINT last = 0;
        for (const DCRecord& r : dc->Records())
            last = std::max(last, r.page);
        return last;
    }
    // Counts whole texts, so "HP of 1" is not counted again for "HP of 10".
    int Count(const char* text) const {
        const auto texts = Texts();
        return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                              [&](const DCRecord& r) { return r.text == text; }));
    }
    // The first match in drawing order, on whichever page it is. A negative `x` accepts every
    // column; otherwise the text must start exactly there, which tells a label from an equal
    // value.
    const DCRecord* Find(const char* text, int x = -1) const {
        for (const DCRecord& r : dc->Records())
            if (r.kind == DCRecord::Text && r.text == text && (x < 0 || r.logical.left == x))
                return &r;
        return nullptr;
    }
    // The texts of the value column from the label's line down to the next
    // label, one line each ("" for a line with nothing), joined with "|".
    CString ValueOf(const char* label, int lineHeight) const {
        // A label occurring twice gives the value of its first occurrence, so a test that wants a
        // leader's "Hit Points:" leaves the plain monsters out of the encounter.
        const DCRecord* at = Find(label, kC2);
        if (!at)
            return "(absent)";
        // Starts below the foot of the page, for a label with no other after it. The loop then
        // takes the greatest top that is still under the label, heights being negative: under a
        // label at -2000, one at -2400 wins over one at -2800.
        int nextLabel = kPageBottom - lineHeight;
        for (const DCRecord& r : Texts(at->page))
            if ((r.logical.left == kC2 || r.logical.left == kC1) && r.logical.top < at->logical.top)
                nextLabel = std::max(nextLabel, r.logical.top);
        std::map<int, CString> lines;
        for (const DCRecord& r : Texts(at->page))
            if (r.logical.left >= kC3 - 1000 && r.logical.left != kC2 &&
                r.logical.top <= at->logical.top && r.logical.top > nextLabel)
                lines[(at->logical.top - r.logical.top) / lineHeight] = r.text;
        CString joined;
        // A label with no value beside it still goes through the loop once and gives "", which
        // differs from "(absent)" for a label that was not printed. A missing line between two
        // others becomes an empty part between two bars.
        const int last = lines.empty() ? 0 : lines.rbegin()->first;
        for (int line = 0; line <= last; ++line)
            joined += (line ? "|" : "") + (lines.count(line) ? lines[line] : CString());
        return joined;
    }
};

Printout PrintJob(CView& view, UINT from = 0, UINT to = 0) {
    // The device is made here and returned with the result, so the records are there after the
    // view is gone.
    Printout printout{std::make_shared<CRecordingDC>(ScriptedPrintDialogs::Sheet300Dpi())};
    CPrintInfo info;
    // A `from` of 0 asks for no range, and `to` is then ignored. Otherwise the request looks like
    // that of a user who chose pages in the print dialog.
    if (from) {
        info.m_pPD->m_pd.Flags |= PD_PAGENUMS;
        info.m_pPD->m_pd.nFromPage = from;
        info.m_pPD->m_pd.nToPage = to;
    }
    EXPECT_TRUE(view.PrintJob(*printout.dc, info));
    return printout;
}

// The line height of the 10-point fonts on the recording device.
int NormalLineHeight() {
    // Measured on the same kind of device as the printouts and not written as a constant, so the
    // tests follow the metrics the device reports.
    CRecordingDC dc(ScriptedPrintDialogs::Sheet300Dpi());
    // Set before the font is selected, since the font's height and the metrics read below are in
    // the units of the mapping mode: -200 twips are 10 points at 20 twips each.
    dc.SetMapMode(MM_TWIPS);
    CFont font;
    font.CreateFont(-200, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_ROMAN,
                    "TimesNewRoman");
    dc.SelectObject(&font);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

// Takes the width from the device pixels and turns it into twips: a text 300 pixels wide that
// starts at 1440 ends at 1440 + 1440 = 2880. One pixel is 4.8 twips, which is why positions are
// compared with a tolerance of about two pixels.
int RightEdge(const DCRecord& r) {
    return r.logical.left +
           static_cast<int>(std::lround((r.device.right - r.device.left) * kTwipsPerPixel));
}

// Prints encounters whose monsters come from `m_services`, a double that a test fills through
// Monster, while traps, NPCs and bundles are written to the stores as files. Monster and
// AddMonster are separate steps: the first makes the record known, the second puts an entry into
// the encounter, and an entry without a record is a case of its own.
class EncounterPrintTest : public EncounterWindowsTest {
protected:
    void SetUp() override {
        EncounterWindowsTest::SetUp();
        m_lineHeight = NormalLineHeight();
    }

    // The view uses the fixture's services, so a monster has to be added there before the sheet is
    // printed. The view ends with the call; the Printout does not need it.
    Printout PrintSheet(CUsrEnc& encounter) {
        CUsrEncPrintView view(&encounter, &m_services);
        return PrintJob(view);
    }
    CString StoreTrap(const char* name) {
        CFileList store(CFileList::kTraps);
        CTrap trap;
        trap.SetName(name);
        trap.SetLocation("Corridor");
        trap.SetDamage("2d6");
        trap.SetDetectionModifier("-10%");
        trap.SetCharactersTrapped("1");
        trap.SetSavingThrows("vs. Paralysis");
        trap.SetSpecialEffects("Falls 10 feet");
        // The name given to AddRecord is the one an encounter lists the trap under. `m_now` moves
        // on after each record, so the next one is stored at another time.
        const CString path = records::AddRecord(trap, name, store);
        EXPECT_FALSE(path.IsEmpty());
        m_now += 1;
        return path;
    }
    void StoreNpc(const char* name, int level1, int level2 = 0) {
        CFileList store(CFileList::kNPCs);
        CVYXP1Doc npc;
        CCharRecord& record = npc.GetCharRecord();
        record.SetName(name);
        record.SetRace("Elf");
        record.SetAlignment("Neutral Good");
        // A second level above 0 makes the NPC a fighter/mage and so leads to a text such as
        // "1st/2nd Level"; left at 0, there is one class and one level.
        record.SetClassName(level2 ? "Fighter/Mage" : "Fighter");
        record.SetLevel1(level1);
        record.SetLevel2(level2);
        EXPECT_FALSE(records::AddRecord(npc, name, store).IsEmpty());
        m_now += 1;
    }
    void StoreBundle(const char* name) {
        CFileList store(CFileList::kBundles);
        CBundleDoc bundle;
        bundle.m_name = name;
        bundle.m_gold = 250;
        EXPECT_FALSE(records::AddRecord(bundle, name, store).IsEmpty());
        m_now += 1;
    }
    // A monster the services know, with the values the cases change.
    CMon& Monster(const char* name) {
        // Four hit dice with a bonus of 1, printed as "4 + 1". The record stays in the services
        // and is returned by reference, so a case can change it afterwards and the sheet sees the
        // change.
        CMon& mon = m_services.Add(name, 4, 1);
        mon.SetIntelligence("Low (5-7)");
        mon.SetAlignment("Chaotic Evil");
        mon.SetDamageText("1d6");
        mon.SetSpecialAttacks("");
        mon.SetSpecialDefenses("");
        mon.SetSize("M");
        // A maneuver class without any flying speed: it must not show up in the movement line,
        // which stays "On Land:9".
        mon.SetManeuverClass("X");
        mon.m_nMoveLand = 9;
        mon.m_attacks[0].nFewest = 1;
        mon.m_attacks[0].nGreatest = 1;
        mon.m_nMagicResistance = 0;
        mon.m_nMoraleHigh = 11;
        return mon;
    }
    static CUsrMon& AddMonster(CUsrEnc& encounter, const char* name, int number = 3) {
        auto* entry = new CUsrMon;
        entry->m_strName = name;
        entry->m_nNumber = number;
        entry->m_nArmorClass = 6;
        entry->m_nThac0 = 17;
        // Ends with a comma, which the sheet leaves out. This text is printed as it stands, so it
        // need not look like a rolled one.
        entry->m_strHitPoints = "12, 9, 4,";
        entry->m_strWeapons = "Short Sword";
        encounter.m_monsters.Add(entry);
        return *entry;
    }
    static CUsrLeader& AddLeader(CUsrEnc& encounter, const char* type) {
        auto* leader = new CUsrLeader;
        // A leader has its own name, number, hit dice and hit points. `type` names the record for
        // the rest, such as movement and size, and may be a name the services do not know.
        leader->m_strName = "Chief";
        leader->m_strMonsterType = type;
        leader->m_nNumber = 1;
        leader->m_nHitDice = 5;
        leader->m_strHitPoints = "31,";
        encounter.m_leaders.Add(leader);
        return *leader;
    }

    // The sample encounter with its bundle, and the first sample table.
    bool LoadSamples(CUsrEnc& encounter, CEncTbl& table) {
        // The sample files are copied before the two lists are made, so they are in place when the
        // lists look for names.
        const auto sample =
            std::filesystem::path(vyx::testing::BuildFolder()) / "sample" / "Install";
        for (const char* folder : {"Bundles", "Enc"})
            std::filesystem::copy(sample / folder, m_root / "install" / folder,
                                  std::filesystem::copy_options::recursive);
        CFileList saved(CFileList::kSavedEncounters);
        CFileList tables(CFileList::kEncounterTables);
        // The checks stop at the first one that fails, so the first table's name is read only when
        // there is a table. The caller asserts the result, because an encounter that was not
        // loaded would print an almost empty sheet.
        return encounter.OnOpenDocument(saved.FindByName("Vault of the Sample Hoard")) &&
               tables.GetNames().GetSize() > 0 &&
               table.OnOpenDocument(tables.FindByName(tables.GetNames()[0]));
    }

    FakeEncounterServices m_services;
    int m_lineHeight = 0;
};

// Every later page: the continued title on top, one frame of four lines,
// nothing drawn below the frame.
void ExpectFramedPages(const Printout& printout, UINT sheetPages, int lineHeight) {
    // Takes the number of sheet pages from the caller because the pages of a bundle come after
    // them and have another title. The ASSERTs leave this helper only; the calling test goes on.
    for (UINT page = 1; page <= sheetPages; ++page) {
        const auto texts = printout.Texts(page);
        ASSERT_FALSE(texts.empty()) << page;
        EXPECT_EQ(texts.front().text,
                  page == 1 ? CString("Encounter Sheet") : CString("Encounter Sheet - Continued"))
            << page;
        EXPECT_EQ(texts.front().fontHeight, -240);
        const auto lines = printout.Of(DCRecord::Line, page);
        ASSERT_EQ(lines.size(), 4u) << page;
        // Heights are zero or negative, so starting at 0 and taking the minimum finds the lowest
        // end of the four lines.
        int bottom = 0;
        for (const DCRecord& line : lines) {
            // The frame runs from 0.7 to 7.4 inches. Its horizontal lines and the left side start
            // at 1008, the right side at 10656.
            EXPECT_TRUE(line.logical.left == 1008 || line.logical.left == 10656);
            bottom = std::min({bottom, line.logical.top, line.logical.bottom});
        }
        EXPECT_GE(bottom, kPageBottom) << page;
        // A record's top is the upper edge of its text, so one line height is taken off to get the
        // lower edge before it is compared with the frame.
        for (const DCRecord& text : texts)
            EXPECT_GE(text.logical.top - lineHeight, bottom) << page << " " << text.text.str();
    }
}

} // namespace

TEST_F(EncounterPrintTest, TableIsOnePageOfNineteenRowsInAFrameWhateverTheRange) {
    CEncTbl table;
    table.SetName("Zz Marsh Table");
    // Row 7 is left empty, to show that its label is printed all the same. Row 20, the last one,
    // then gets a name too long for a line, so whatever follows it in that column can only be its
    // continuation.
    for (int roll = 2; roll <= 20; ++roll)
        table.SetRoll(roll, roll == 7 ? CString()
                                      : "Zz Monster " + CString(std::to_string(roll).c_str()));
    const CString longName(std::string(120, 'W').c_str());
    table.SetRoll(20, longName);
    // 0 prints without a range; 2 asks for pages 2 to 3, which this printout does not have. Both
    // must give the same single page.
    for (UINT from : {0u, 2u}) {
        CEncTblPrintView view(&table);
        const Printout printout = PrintJob(view, from, from + 1);
        ASSERT_EQ(printout.Pages(), 1u) << from;
        const DCRecord* title = printout.Find("2-20 Monster Encounter Table");
        ASSERT_TRUE(title);
        // Left and right edge together are twice the middle: 11520 is 2 x 5760, the middle of the
        // eight inches. The tolerance covers the rounding to pixels.
        EXPECT_NEAR(title->logical.left + RightEdge(*title), 11520, 12) << "centred";
        EXPECT_EQ(title->fontHeight, -240);
        // Both searches give a column, so the table's name and its label are found where they
        // belong. The name column starts at 3.5 inches.
        const DCRecord* name = printout.Find("Zz Marsh Table", 5040);
        const DCRecord* nameLabel = printout.Find("Encounter Name:", 1440);
        ASSERT_TRUE(name && nameLabel);
        EXPECT_EQ(name->logical.top, nameLabel->logical.top);
        // The title one line down, then two of its lines before the name.
        EXPECT_EQ(nameLabel->logical.top, 3 * title->logical.top);
        const DCRecord* heading = printout.Find("Dice Roll/Frequency", 1440);
        ASSERT_TRUE(heading && printout.Find("Monster", 5040));
        EXPECT_EQ(heading->fontWeight, FW_BOLD);
        // `y` walks down the page from the heading: each row label must be exactly one line under
        // the one before. After the loop it is the height of row 20, where the long name begins.
        int y = heading->logical.top;
        for (int roll = 2; roll <= 20; ++roll) {
            const DCRecord* label = printout.Find(TableRowLabel(roll), 1440);
            ASSERT_TRUE(label) << roll;
            EXPECT_EQ(label->fontWeight, FW_NORMAL);
            EXPECT_EQ(label->logical.top, y - m_lineHeight) << roll;
            y = label->logical.top;
        }
        for (const char* label : {"02 Very Rare", "04 Very Rare or Rare", "09 Common",
                                  "14 Uncommon", "18 Very Rare or Rare", "20 Very Rare"})
            EXPECT_TRUE(printout.Find(label, 1440)) << label;
        EXPECT_TRUE(printout.Find("Zz Monster 8", 5040));
        EXPECT_FALSE(printout.Find("Zz Monster 7")) << "an empty row prints its label alone";
        // Collects the pieces of the long name from row 20 downward. Together they must give all
        // 120 letters, so a letter lost or doubled at a line end would show.
        CString joined;
        int last = y;
        for (const DCRecord& r : printout.Texts())
            if (r.logical.left == 5040 && r.logical.top <= y) {
                // 10080 twips are seven inches, the limit for texts; the frame's right side is at
                // 7.4.
                EXPECT_LE(RightEdge(r), 10080);
                joined += r.text;
                last = r.logical.top;
            }
        EXPECT_EQ(joined, longName) << "a long name runs on whole, inside the frame";
        // The last piece lies under the row's own line, so the name really did break and the
        // checks above had something to test.
        EXPECT_LT(last, y);
        const auto lines = printout.Of(DCRecord::Line);
        ASSERT_EQ(lines.size(), 4u);
        // The first line drawn is the top of the frame, level and one line above the name's label.
        // Adding the line height moves it up, since y grows upward.
        EXPECT_EQ(lines[0].logical, CRect(1008, nameLabel->logical.top + m_lineHeight, 10656,
                                          nameLabel->logical.top + m_lineHeight));
        // The frame ends two line heights below the top of the last text: one for the text itself
        // and one left blank. It follows the long name down instead of ending at a fixed place.
        EXPECT_EQ(lines[1].logical.bottom, last - 2 * m_lineHeight);
    }
}

TEST_F(EncounterPrintTest, SheetLinesFollowTheirCases) {
    // Stored once for all cases, as only the last case lists them. The levels are chosen for their
    // endings: 1 and 2 together, 11, which takes "th", and 22, which takes "nd" again.
    StoreNpc("Zz Aela", 1, 2);
    StoreNpc("Zz Borin", 11);
    StoreNpc("Zz Cedd", 22);
    // Ninety letters without a place to break. The case that uses it expects lines of 24, 24, 24
    // and 18 letters, with " 1d3" following on the last one because there is room left.
    const CString wideWord(std::string(90, 'M').c_str());
    struct Case {
        const char* what;
        // Changes the encounter or the monster's record after both have been given their usual
        // values, so a case lists just what is different about it.
        std::function<void(CUsrEnc&, CMon&)> build;
        std::vector<std::pair<const char*, CString>> expected;
        // The leader cases turn this off: a plain monster prints labels such as "Hit Points:" too,
        // and ValueOf would find that one first.
        bool withMonster = true;
    };
    // Each expected value is what ValueOf returns: "(absent)" for a label that was not printed, ""
    // for one with nothing beside it, and "|" between lines. The 195 experience points in the
    // first case are for all three monsters, so 65 for each.
    const std::vector<Case> cases = {
        {"found monster",
         [](CUsrEnc&, CMon&) {},
         {{"Monster Type:", "Zz Orc"},
          {"Number Appearing:", "3"},
          {"Armor Class:", "6"},
          {"Hit Dice:", "4 + 1"},
          {"Hit Points:", "12, 9, 4"},
          {"THACO:", "17"},
          {"Movement:", "On Land:9"},
          {"Intelligence:", "Low (5-7)"},
          {"Alignment:", "Chaotic Evil"},
          {"Weapon:", "Short Sword"},
          {"Number of Attacks:", "1"},
          {"Damage/Attack:", "1d6"},
          {"Magic Resistance %:", "0"},
          {"Special Attacks:", "None"},
          {"Special Defenses:", "None"},
          {"Size:", "M"},
          {"Morale:", "11"},
          {"Experience Points", ""},
          {"  (for all appearing):", "195"}}},
        {"-99 and trailing commas",
         [](CUsrEnc& e, CMon&) {
             auto& entry = *static_cast<CUsrMon*>(e.m_monsters[0]);
             // -99 stands for "not applicable": the whole line is left out, label included. The
             // hit points below lose all their trailing commas, not just one.
             entry.m_nArmorClass = -99;
             entry.m_nThac0 = -99;
             entry.m_strHitPoints = "7, 5,,,";
         },
         {{"Armor Class:", "(absent)"}, {"THACO:", "(absent)"}, {"Hit Points:", "7, 5"}}},
        {"size Xl, range 1-4, flying",
         [](CUsrEnc&, CMon& m) {
             // A leading "X" is dropped from the size, in either case: "Xl" prints "l", and "xM"
             // in the next case prints "M". A plain "M" has nothing to drop.
             m.SetSize("Xl");
             // The fourth and fifth values are the fewest and the greatest number of attacks,
             // printed as "1-4". In the next case both are 2, and one "2" is printed instead of a
             // range.
             m.m_attacks[0] = {1, 6, 0, 1, 4, "Claw"};
             m.m_nMoveFly = 18;
             // With a flying speed the maneuver class is printed as well, and the movement text
             // becomes too long for one line, hence the bar in the expected value.
             m.SetManeuverClass("B");
             // Without a bonus the hit dice are "4" alone, not "4 + 0".
             m.m_nHitDiceBonus = 0;
         },
         {{"Size:", "l"},
          {"Number of Attacks:", "1-4"},
          {"Movement:", "On Land:9  Flying:18  Flying Maneuverability |Class:B"},
          {"Hit Dice:", "4"}}},
        {"size xM, range 2-2",
         [](CUsrEnc&, CMon& m) {
             m.SetSize("xM");
             m.m_attacks[0] = {1, 6, 0, 2, 2, "Bite"};
         },
         {{"Size:", "M"}, {"Number of Attacks:", "2"}}},
        {"range 0-3, no movement",
         [](CUsrEnc&, CMon& m) {
             m.m_attacks[0] = {1, 6, 0, 0, 3, "Bite"};
             // The other speeds are not set either, so no part of the movement text is left and
             // its label goes too.
             m.m_nMoveLand = 0;
         },
         {{"Number of Attacks:", "-3"}, {"Movement:", "(absent)"}}},
        {"range 0-0",
         [](CUsrEnc&, CMon& m) { m.m_attacks[0] = {1, 6, 0, 0, 0, "Bite"}; },
         {{"Number of Attacks:", "(absent)"}}},
        {"flags and texts with stored breaks",
         [&](CUsrEnc&, CMon& m) {
             m.m_nSpecialFlags[0] = 1;
             m.m_nSpecialFlags[13] = 1;
             // This flag prints among the defenses, while flags 0 and 13 print among the attacks.
             // The record's own text comes first and the flags follow, a line for each.
             m.m_nSpecialFlags[21] = 1;
             m.SetSpecialDefenses("Spines");
             // 0xFF and the byte after it are one stored line break. The literal is split because
             // a hex escape takes in every hex digit that follows: "\x0A1d4" would swallow the
             // "1d4".
             m.SetDamageText("1d6\xFF\x0A"
                             "1d4");
         },
         {{"Special Attacks:", "Blood Drain|Poison"},
          {"Special Defenses:", "Spines|Hit Only by Magical/Silver Weapons"},
          {"Damage/Attack:", "1d6|1d4"}}},
        {"a lone 0xFF at the end",
         [](CUsrEnc&, CMon& m) { m.SetDamageText("2d4\xFF"); },
         {{"Damage/Attack:", "2d4"}}},
        {"a first word wider than the value column, cut where the line ends",
         [&](CUsrEnc&, CMon& m) { m.SetDamageText(wideWord + " 1d3"); },
         {{"Damage/Attack:", wideWord.Mid(0, 24) + "|" + wideWord.Mid(24, 24) + "|" +
                                 wideWord.Mid(48, 24) + "|" + wideWord.Mid(72) + " 1d3"}}},
        {"leader without record, class, attacks or treasure text",
         [](CUsrEnc& e, CMon&) { AddLeader(e, "Zz Nobody"); },
         {{"Name:", "Chief"},
          {"Class:", "N/A"},
          {"Level:", "(absent)"},
          {"Hit Points:", "31"},
          {"Movement:", "(absent)"},
          {"Number of Attacks:", "(absent)"},
          {"Magic Resistance %:", "0"},
          {"Special Attacks:", "None"},
          {"Morale:", "0"},
          {"Treasure Description:", "Unknown"},
          {"Treasure Gold:", "0"}},
         false},
        {"leader of level 11 with a known type and its lists",
         [](CUsrEnc& e, CMon&) {
             // The type is known this time, so movement, damage and defenses come from the record,
             // while class, level, hit dice and experience come from the leader.
             CUsrLeader& leader = AddLeader(e, "Zz Orc");
             leader.m_nLevel = 11;
             leader.m_strClass = "Fighter";
             // Despite the member's name this text prints under "Special Attacks:".
             // "Damage/Attack:" still shows the record's "1d6".
             leader.m_strDamage = "Cleave";
             leader.m_nXp = 420;
             leader.m_armor.Add("Chain Mail");
             leader.m_spells.Add("Sleep");
             leader.m_strTreasureText = "A silver torc";
         },
         {{"Class:", "Fighter"},
          {"Level:", "11"},
          {"Hit Dice:", "5"},
          {"Hit Points:", "31"},
          {"Movement:", "On Land:9"},
          {"Damage/Attack:", "1d6"},
          {"Special Attacks:", "Cleave"},
          {"Special Defenses:", "None"},
          {"Armor:", "Chain Mail"},
          {"Spell:", "Sleep"},
          {"  (for all appearing):", "420"},
          {"Treasure Description:", "A silver torc"}},
         false},
        {"items and treasure in thousands",
         [](CUsrEnc& e, CMon&) {
             auto* item = new CItem;
             item->m_strName = "Lantern";
             item->m_nNumber = 2;
             // Not applicable, so the item has no gold value line. The "Gold:" expected in this
             // case is therefore the treasure's 1,000.
             item->m_nGoldValue = -99;
             e.m_items.Add(item);
             e.m_treasure.m_platinum = 1200000;
             e.m_treasure.m_gold = 1000;
             // One below the first number with a separator: 999 has none, 1000 prints as "1,000".
             // Copper is not set at all, and its line is left out.
             e.m_treasure.m_silver = 999;
             e.m_treasure.m_gemValue = 12345;
             e.m_nTreasureGold = 40;
         },
         {{"Item Name:", "Lantern"},
          {"Num Appearing:", "2"},
          {"Gold:", "1,000"},
          {"Platinum:", "1,200,000"},
          {"Silver:", "999"},
          {"Copper:", "(absent)"},
          {"Gems (gp):", "12,345"},
          {"Gold Pieces:", "40"},
          {"Description:", ""}}},
        {"NPCs by their levels",
         [](CUsrEnc& e, CMon&) {
             for (const char* name : {"Zz Aela", "Zz Borin", "Zz Cedd"})
                 e.m_npcs.Add(name);
         },
         {{"Zz Aela", "Neutral Good; Elf; 1st/2nd Level  Fighter/Mage"},
          {"Zz Borin", "Neutral Good; Elf; 11th Level  Fighter"},
          {"Zz Cedd", "Neutral Good; Elf; 22nd Level  Fighter"}}},
    };
    for (const Case& c : cases) {
        // Called again for each case, which gives the record its usual values back before the case
        // changes them.
        CMon& mon = Monster("Zz Orc");
        CUsrEnc encounter;
        encounter.m_strTitle = "Zz Case";
        if (c.withMonster)
            AddMonster(encounter, "Zz Orc");
        // Runs after the monster has been added, since a case may reach for the first entry of the
        // encounter's list.
        c.build(encounter, mon);
        const Printout printout = PrintSheet(encounter);
        for (const auto& [label, value] : c.expected)
            EXPECT_EQ(printout.ValueOf(label, m_lineHeight), value) << c.what << ": " << label;
    }
}

// Every text the sheet prints, holding "ÿa": a one-line value prints as
// typed; only the multi-line texts of the records, which older files write
// with 0xFF and one byte for a line break, read the pair as a break.
TEST_F(EncounterPrintTest, EveryTextPrintsAsTypedUnlessItKeepsStoredLineBreaks) {
    // Split for the same reason as above: "a" is a hex digit and would become part of the escape.
    const CString typed = "Zo\xFF"
                          "a";
    // Where the pair is read as a line break, nothing comes after it, so just the letters before
    // it are left, on one line.
    const CString broken = "Zo";
    StoreNpc("Zz Np\xFF"
             "a",
             3);
    // One text of the sheet: its label, how to put the tested text into it, and what must be
    // printed. `set` gets everything a field may live in and uses the one it needs.
    struct Field {
        const char* label;
        std::function<void(CUsrEnc&, CMon&, CTrap&)> set;
        CString printed;
    };
    // Relies on the encounter having a monster, which the loop below adds for the "monsters"
    // section and for no other.
    auto monster = [](CUsrEnc& e) -> CUsrMon& { return *static_cast<CUsrMon*>(e.m_monsters[0]); };
    auto leader = [](CUsrEnc& e) -> CUsrLeader& {
        // Makes the leader on first use and returns the same one later, so a field can ask for it
        // without adding a second.
        if (e.m_leaders.IsEmpty())
            AddLeader(e, "Zz Orc");
        return *static_cast<CUsrLeader*>(e.m_leaders[0]);
    };
    const std::vector<std::pair<const char*, std::vector<Field>>> sections = {
        {"monsters",
         {{"Monster Type:",
           [&](CUsrEnc& e, CMon&, CTrap&) {
               // The record is stored under the odd name as well, so the entry still finds its
               // monster and the sheet prints the full set of lines.
               Monster(typed);
               monster(e).m_strName = typed;
           },
           typed},
          {"Hit Points:", [&](CUsrEnc& e, CMon&, CTrap&) { monster(e).m_strHitPoints = typed; },
           typed},
          {"Intelligence:", [&](CUsrEnc&, CMon& m, CTrap&) { m.SetIntelligence(typed); }, typed},
          {"Alignment:", [&](CUsrEnc&, CMon& m, CTrap&) { m.SetAlignment(typed); }, typed},
          {"Weapon:", [&](CUsrEnc& e, CMon&, CTrap&) { monster(e).m_strWeapons = typed; }, typed},
          {"Size:", [&](CUsrEnc&, CMon& m, CTrap&) { m.SetSize(typed); }, typed},
          {"Movement:",
           [&](CUsrEnc&, CMon& m, CTrap&) {
               m.m_nMoveFly = 18;
               // A lone 0xFF with nothing after it. The class is a one-line value and prints the
               // byte as typed, although the text around it wraps.
               m.SetManeuverClass("\xFF");
           },
           "On Land:9  Flying:18  Flying Maneuverability |Class:\xFF"},
          {"Damage/Attack:", [&](CUsrEnc&, CMon& m, CTrap&) { m.SetDamageText(typed); }, broken},
          {"Special Attacks:", [&](CUsrEnc&, CMon& m, CTrap&) { m.SetSpecialAttacks(typed); },
           broken},
          {"Special Defenses:", [&](CUsrEnc&, CMon& m, CTrap&) { m.SetSpecialDefenses(typed); },
           broken}}},
        {"special monsters",
         {{"Name:", [&](CUsrEnc& e, CMon&, CTrap&) { leader(e).m_strName = typed; }, typed},
          {"Monster Type:",
           [&](CUsrEnc& e, CMon&, CTrap&) {
               Monster(typed);
               AddLeader(e, typed);
           },
           typed},
          {"Class:", [&](CUsrEnc& e, CMon&, CTrap&) { leader(e).m_strClass = typed; }, typed},
          {"Hit Points:", [&](CUsrEnc& e, CMon&, CTrap&) { leader(e).m_strHitPoints = typed; },
           typed},
          {"Intelligence:",
           [&](CUsrEnc& e, CMon& m, CTrap&) {
               // Called for its effect: it puts the leader into the encounter. Without it nothing
               // would print the changed record, as this section has no plain monster.
               leader(e);
               m.SetIntelligence(typed);
           },
           typed},
          {"Alignment:",
           [&](CUsrEnc& e, CMon& m, CTrap&) {
               leader(e);
               m.SetAlignment(typed);
           },
           typed},
          {"Size:",
           [&](CUsrEnc& e, CMon& m, CTrap&) {
               leader(e);
               m.SetSize(typed);
           },
           typed},
          {"Armor:", [&](CUsrEnc& e, CMon&, CTrap&) { leader(e).m_armor.Add(typed); }, typed},
          {"Weapon:", [&](CUsrEnc& e, CMon&, CTrap&) { leader(e).m_weapons.Add(typed); }, typed},
          {"Equipment:", [&](CUsrEnc& e, CMon&, CTrap&) { leader(e).m_equipment.Add(typed); },
           typed},
          {"Spell:", [&](CUsrEnc& e, CMon&, CTrap&) { leader(e).m_spells.Add(typed); }, typed},
          {"Damage/Attack:",
           [&](CUsrEnc& e, CMon& m, CTrap&) {
               leader(e);
               m.SetDamageText(typed);
           },
           broken},
          {"Special Attacks:", [&](CUsrEnc& e, CMon&, CTrap&) { leader(e).m_strDamage = typed; },
           broken},
          {"Special Defenses:",
           [&](CUsrEnc& e, CMon& m, CTrap&) {
               leader(e);
               m.SetSpecialDefenses(typed);
           },
           broken},
          {"Treasure Description:",
           [&](CUsrEnc& e, CMon&, CTrap&) { leader(e).m_strTreasureText = typed; }, broken}}},
        {"items",
         {{"Item Name:",
           [&](CUsrEnc& e, CMon&, CTrap&) {
               auto* item = new CItem;
               item->m_strName = typed;
               e.m_items.Add(item);
           },
           typed}}},
        {"traps",
         {{"Name:", [&](CUsrEnc&, CMon&, CTrap& t) { t.SetName(typed); }, typed},
          {"Location:", [&](CUsrEnc&, CMon&, CTrap& t) { t.SetLocation(typed); }, typed},
          {"Damage:", [&](CUsrEnc&, CMon&, CTrap& t) { t.SetDamage(typed); }, typed},
          {"Detection Modifier:", [&](CUsrEnc&, CMon&, CTrap& t) { t.SetDetectionModifier(typed); },
           typed},
          {"Num Chars Trapped:", [&](CUsrEnc&, CMon&, CTrap& t) { t.SetCharactersTrapped(typed); },
           typed},
          {"Savings Throws:", [&](CUsrEnc&, CMon&, CTrap& t) { t.SetSavingThrows(typed); }, typed},
          {"Special Effects:", [&](CUsrEnc&, CMon&, CTrap& t) { t.SetSpecialEffects(typed); },
           typed}}},
        {"treasure",
         {{"Description:", [&](CUsrEnc& e, CMon&, CTrap&) { e.m_strTreasureText = typed; },
           broken}}},
        {"NPCs",
         {{"Zz Np\xFF"
           "a",
           [&](CUsrEnc& e, CMon&, CTrap&) {
               // The very name the NPC was stored under at the start of the test. Here the name is
               // also the label to look for, and the value beside it is the description.
               e.m_npcs.Add("Zz Np\xFF"
                            "a");
           },
           "Neutral Good; Elf; 3rd Level  Fighter"}}},
    };
    for (const auto& [section, fields] : sections) {
        for (const Field& field : fields) {
            // Names the section and the field in each failure, since the same few lines check all
            // of them.
            SCOPED_TRACE(std::string(section) + ": " + field.label);
            CMon& mon = Monster("Zz Orc");
            CUsrEnc encounter;
            encounter.m_strTitle = "Zz Case";
            // Special monsters have many of the same labels. With a plain monster on the sheet as
            // well, ValueOf would read that one's values instead.
            if (std::string(section) == "monsters")
                AddMonster(encounter, "Zz Orc");
            CTrap trap;
            // A name of its own for each field, so the records in the trap store do not share one.
            // The "Name:" field replaces it with the tested text.
            trap.SetName(CString("Zz Trap ") + field.label);
            // Fills the other trap texts, so each label has a value. The setters have the same
            // signature, which lets one loop call them through member pointers.
            for (auto set :
                 {&CTrap::SetLocation, &CTrap::SetDamage, &CTrap::SetDetectionModifier,
                  &CTrap::SetCharactersTrapped, &CTrap::SetSavingThrows, &CTrap::SetSpecialEffects})
                (trap.*set)("Zz");
            field.set(encounter, mon, trap);
            if (std::string(section) == "traps") {
                CFileList store(CFileList::kTraps);
                // Stored after the field has been set, because the sheet reads the trap from its
                // file and not from this object.
                ASSERT_FALSE(records::AddRecord(trap, trap.GetName(), store).IsEmpty());
                m_now += 1;
                encounter.m_traps.Add(trap.GetName());
            }
            EXPECT_EQ(PrintSheet(encounter).ValueOf(field.label, m_lineHeight), field.printed);
        }
    }
    CUsrEnc titled;
    titled.m_strTitle = "Encounter with Ha\xFF"
                        "a";
    // The title is searched for whole and in its own column, so a break at the 0xFF would split it
    // and nothing would be found.
    EXPECT_TRUE(PrintSheet(titled).Find(titled.m_strTitle, kC2)) << "the encounter's name";
}

TEST_F(EncounterPrintTest, CoinsEndAtFourAndAHalfInchesAndSectionsComeInOrder) {
    Monster("Zz Orc");
    CUsrEnc encounter;
    encounter.m_strTitle = "Zz Camp";
    AddMonster(encounter, "Zz Orc");
    const Printout monstersOnly = PrintSheet(encounter);
    // A section with nothing in it prints no heading. This printout is made first, while the
    // encounter has only its monster.
    for (const char* heading : {"Special Monsters:", "Items:", "Traps:", "Treasure:", "NPCs:"})
        EXPECT_FALSE(monstersOnly.Find(heading)) << heading;
    ASSERT_TRUE(monstersOnly.Find("Monsters:", kC1));
    EXPECT_EQ(monstersOnly.Find("Monsters:", kC1)->fontWeight, FW_BOLD);
    EXPECT_EQ(monstersOnly.Find("Monsters:")->logical.top,
              monstersOnly.Find("Monster Type:")->logical.top)
        << "a heading shares its first line";

    StoreTrap("Zz Pit");
    StoreNpc("Zz Aela", 3);
    AddLeader(encounter, "Zz Orc");
    auto* item = new CItem;
    item->m_strName = "Rope";
    encounter.m_items.Add(item);
    encounter.m_traps.Add("Zz Pit");
    encounter.m_npcs.Add("Zz Aela");
    encounter.m_treasure.m_gold = 12345;
    encounter.m_treasure.m_copper = 7;
    encounter.m_treasure.m_gems.Add("Jasper (50 gp)");
    const Printout full = PrintSheet(encounter);
    // Pairs compare by page first and then by height. The height is negated, so a greater number
    // means further down, and each heading must come after the one before it even if a page ends
    // in between.
    std::pair<UINT, int> place{1, 0}; // page, then downward
    for (const char* heading :
         {"Monsters:", "Special Monsters:", "Items:", "Traps:", "Treasure:", "NPCs:"}) {
        const DCRecord* at = full.Find(heading, kC1);
        ASSERT_TRUE(at) << heading;
        const std::pair<UINT, int> next{at->page, -at->logical.top};
        EXPECT_LT(place, next) << heading;
        place = next;
    }
    // Two values of very different width must end at the same place, which shows that coins are
    // lined up on the right and not where they start.
    for (const char* coin : {"12,345", "7"}) {
        const DCRecord* value = full.Find(coin);
        ASSERT_TRUE(value) << coin;
        EXPECT_NEAR(RightEdge(*value), kC4, 10) << coin;
    }
    EXPECT_EQ(full.ValueOf("Location:", m_lineHeight), "Corridor");
    EXPECT_EQ(full.ValueOf("Savings Throws:", m_lineHeight), "vs. Paralysis");
    EXPECT_TRUE(full.Find("Jasper (50 gp)", kC2));
}

// Every value of the sheet holding a paragraph, as the catalogue's damage
// texts and the traps' effects are: each line stays inside the frame and
// the text is printed whole.
TEST_F(EncounterPrintTest, EveryTextValueWrapsInsideTheFrameAndIsPrintedWhole) {
    // It has no "|" in it, which matters below: that is the character ValueOf puts between lines,
    // and it is removed again before comparing.
    const CString paragraph =
        "Bites twice a round for 1d6 each; a victim bitten by both jaws in one round is "
        "held fast and takes 2d4 more every round until it breaks free with a bend bars "
        "roll, and anyone held this way for three rounds is dragged under the water where "
        "it drowns in 1d4 rounds unless its companions cut it loose.";
    CMon& beast = Monster("Zz Marsh Beast");
    beast.SetIntelligence(paragraph);
    beast.SetAlignment(paragraph);
    beast.SetDamageText(paragraph);
    beast.SetSize(paragraph);
    CUsrEnc encounter;
    encounter.m_strTitle = "Zz Marsh";
    CUsrLeader& leader = AddLeader(encounter, "Zz Marsh Beast");
    leader.m_strName = paragraph;
    leader.m_strClass = paragraph;
    // Goes through the addresses of the leader's own lists, so the paragraph is added to them and
    // not to copies.
    for (CStringArray* list :
         {&leader.m_armor, &leader.m_weapons, &leader.m_equipment, &leader.m_spells})
        list->Add(paragraph);
    auto* item = new CItem;
    item->m_strName = paragraph;
    encounter.m_items.Add(item);
    {
        CFileList store(CFileList::kTraps);
        CTrap trap;
        trap.SetName("Zz Drowning Pool");
        trap.SetLocation(paragraph);
        trap.SetDamage(paragraph);
        trap.SetDetectionModifier(paragraph);
        trap.SetCharactersTrapped(paragraph);
        trap.SetSavingThrows(paragraph);
        trap.SetSpecialEffects(paragraph);
        ASSERT_FALSE(records::AddRecord(trap, "Zz Drowning Pool", store).IsEmpty());
    }
    encounter.m_traps.Add("Zz Drowning Pool");
    const Printout printout = PrintSheet(encounter);
    // Checks every text on every page, titles and headings included, against the seven inch limit.
    for (const DCRecord& text : printout.Texts())
        EXPECT_LE(RightEdge(text), 10080) << text.text.str();
    // Taking out the bars puts the lines back together. The result equals the paragraph only if
    // the blanks at the line ends are printed too and no word is lost.
    CString damage = printout.ValueOf("Damage/Attack:", m_lineHeight);
    damage.Replace("|", "");
    EXPECT_EQ(damage, paragraph);
}

TEST_F(EncounterPrintTest, ALongTitleWrapsInBoldBesideItsLabel) {
    CUsrEnc encounter;
    encounter.m_strTitle = "The Long and Winding Approach to the Sunken Halls of the Forgotten "
                           "Mountain King and his Court";
    const Printout printout = PrintSheet(encounter);
    const DCRecord* label = printout.Find("Encounter Name:", kC1);
    ASSERT_TRUE(label);
    std::vector<DCRecord> parts;
    // The encounter is empty apart from its title, so what stands in this column is the title's
    // lines, in the order they were drawn.
    for (const DCRecord& r : printout.Texts())
        if (r.logical.left == kC2)
            parts.push_back(r);
    ASSERT_GE(parts.size(), 2u);
    EXPECT_EQ(parts[0].logical.top, label->logical.top);
    // The second line is one normal line height below the first, in step with the other lines of
    // the sheet.
    EXPECT_EQ(parts[1].logical.top, label->logical.top - m_lineHeight);
    for (const DCRecord& part : parts)
        EXPECT_EQ(part.fontWeight, FW_BOLD);
    // An encounter with nothing but a title still prints one page with its full frame.
    EXPECT_EQ(printout.Pages(), 1u);
    EXPECT_EQ(printout.Of(DCRecord::Line).size(), 4u);
}

namespace {

// No two texts of a line overlap, and every text ends before the last
// column, inside the frame.
void ExpectNoTextOverAnother(const Printout& printout) {
    // Compares every pair of texts, but only those on the same page and at the same height can
    // collide. Looking just at texts further right checks each pair once, from its left member.
    const auto texts = printout.Texts();
    for (const DCRecord& text : texts) {
        EXPECT_LE(RightEdge(text), 10080) << text.text.str();
        for (const DCRecord& other : texts) {
            if (&other != &text && other.page == text.page &&
                other.logical.top == text.logical.top && other.logical.left > text.logical.left) {
                EXPECT_LE(RightEdge(text), other.logical.left)
                    << text.text.str() << " runs over " << other.text.str();
            }
        }
    }
}

} // namespace

// A name wider than its column neither runs over the text beside it nor
// past the frame: an NPC's takes lines of its own above its description,
// a 2-20 table's and a row's break inside the frame.
TEST_F(EncounterPrintTest, ALongNameRunsOverNothing) {
    // Accented letters written as single bytes. None of these escapes is followed by a hex digit,
    // so the literal need not be split.
    const char* npcName = "\xC6thelwynn S\xF8ren-\xDE\xF3rsd\xF3ttir of the Amber Reach Wardens";
    StoreNpc(npcName, 7);
    StoreNpc("Zz Borin", 3);
    CUsrEnc encounter;
    encounter.m_strTitle = "Zz Case";
    encounter.m_npcs.Add(npcName);
    encounter.m_npcs.Add("Zz Borin");
    const Printout sheet = PrintSheet(encounter);
    ExpectNoTextOverAnother(sheet);
    CString name;
    int nameBottom = 0;
    // Picks out the pieces of the long name: texts of the name column that occur somewhere in it.
    // The other NPC's name is in the same column and has to be left out.
    for (const DCRecord& r : sheet.Texts())
        if (r.logical.left == kC2 && r.text != "Zz Borin" && r.logical.top < 0 &&
            CString(npcName).Find(r.text) >= 0) {
            name += r.text;
            nameBottom = r.logical.top;
        }
    EXPECT_EQ(name, npcName) << "the name is printed whole";
    const DCRecord* description = sheet.Find("Neutral Good; Elf; 7th Level  Fighter", kC3);
    ASSERT_TRUE(description);
    // The description starts on the line after the last piece of the name, in its usual column.
    // For the short name further down, both stand on one line.
    EXPECT_EQ(description->logical.top, nameBottom - m_lineHeight) << "below the name";
    const DCRecord* shortName = sheet.Find("Zz Borin", kC2);
    const DCRecord* beside = sheet.Find("Neutral Good; Elf; 3rd Level  Fighter", kC3);
    ASSERT_TRUE(shortName && beside);
    EXPECT_EQ(beside->logical.top, shortName->logical.top) << "a name that fits keeps its line";

    CEncTbl table;
    const CString tableName = "The Drowned Causeway Beyond the Amber Reach and the Old Toll "
                              "House of the Marsh Wardens";
    table.SetName(tableName);
    // Sixty wide letters in a row's name, so the break is tested in a row as well as in the
    // table's name above it.
    table.SetRoll(9, "Zz " + CString(std::string(60, 'W').c_str()));
    CEncTblPrintView view(&table);
    const Printout printed = PrintJob(view);
    ExpectNoTextOverAnother(printed);
    CString joined;
    // Row names stand in the same column; searching for each text inside the table's name keeps
    // them out of the joined one.
    for (const DCRecord& r : printed.Texts())
        if (r.logical.left == 5040 && tableName.Find(r.text) >= 0)
            joined += r.text;
    EXPECT_EQ(joined, tableName);
    const auto frame = printed.Of(DCRecord::Line);
    ASSERT_EQ(frame.size(), 4u);
    for (const DCRecord& text : printed.Texts())
        EXPECT_GE(text.logical.top - m_lineHeight, frame[1].logical.bottom) << text.text.str();
}

TEST_F(EncounterPrintTest, AWordWiderThanTheLineIsCutInsideTheFrameAtAHyphenElseAnywhere) {
    const CString unbroken(std::string(300, 'W').c_str());
    CString hyphenated;
    // Twelve parts with eleven hyphens and no blank, so a hyphen is the one good place to break.
    for (int part = 0; part < 12; ++part)
        hyphenated += CString(part ? "-" : "") + "Stonewarden";
    struct Case {
        CString title;
        bool atHyphens;
    };
    // A word that cannot be broken, one that can be at its hyphens, and the first again in the
    // middle of a sentence, where the line has text in front of the long word.
    for (const Case& c : {Case{unbroken, false}, Case{hyphenated, true},
                          Case{"Beyond the " + unbroken + " lies the gate", false}}) {
        CUsrEnc encounter;
        encounter.m_strTitle = c.title;
        const Printout printout = PrintSheet(encounter);
        const DCRecord* label = printout.Find("Encounter Name:", kC1);
        ASSERT_TRUE(label);
        CString joined;
        int lines = 0;
        for (const DCRecord& r : printout.Texts())
            if (r.logical.left == kC2) {
                EXPECT_LE(RightEdge(r), 10080) << r.text.str();
                EXPECT_FALSE(r.text.IsEmpty());
                // A word too wide for any line must not first be moved down to a new one: the
                // title has to start at the height of its label.
                if (lines == 0) {
                    EXPECT_EQ(r.logical.top, label->logical.top) << "no empty line before";
                }
                // The last piece is the end of the title and has no hyphen after it, so it is left
                // out of the check. Every other piece must end with the hyphen it was broken at,
                // which stays on the upper line.
                if (c.atHyphens && r.text != c.title.Right(r.text.GetLength())) {
                    EXPECT_EQ(r.text.Right(1), "-") << r.text.str();
                }
                joined += r.text;
                ++lines;
            }
        EXPECT_GE(lines, 2) << c.title.str();
        // The pieces are joined in drawing order, so this catches characters that are lost,
        // repeated or out of place. The hyphens are the title's own; none may be added.
        EXPECT_EQ(joined, c.title) << "every character is printed, in order";
    }
}

TEST_F(EncounterPrintTest, FortyMonstersRunOverFramedContinuedPagesAndTheBundleFollows) {
    StoreBundle("Zz Trove");
    CUsrEnc encounter;
    encounter.m_strTitle = "Zz Horde";
    encounter.m_strBundleName = "Zz Trove";
    // Each monster gets hit points and a weapon that no other has, so a line lost or printed twice
    // at a page end can be traced to its monster.
    for (int i = 1; i <= 40; ++i) {
        const std::string name = "Zz Goblin " + std::to_string(i);
        Monster(name.c_str());
        CUsrMon& entry = AddMonster(encounter, name.c_str());
        entry.m_strHitPoints = ("HP of " + std::to_string(i) + ",").c_str();
        entry.m_strWeapons = ("Weapon " + std::to_string(i)).c_str();
    }
    const Printout printout = PrintSheet(encounter);
    const UINT pages = printout.Pages();
    ASSERT_GT(pages, 3u);
    // The bundle takes the last page, without the sheet's title, so it is left out of the check of
    // the framed pages.
    const UINT sheetPages = pages - 1;
    ExpectFramedPages(printout, sheetPages, m_lineHeight);
    for (int i = 1; i <= 40; ++i) {
        // The comma set above is dropped in print, so the text to look for has none.
        EXPECT_EQ(printout.Count(("HP of " + std::to_string(i)).c_str()), 1) << i;
        EXPECT_EQ(printout.Count(("Weapon " + std::to_string(i)).c_str()), 1) << i;
    }
    // The first page has the plain title, so there is one continued title fewer than there are
    // sheet pages.
    EXPECT_EQ(printout.Count("Encounter Sheet - Continued"), static_cast<int>(sheetPages) - 1);
    const auto bundlePage = printout.Texts(pages);
    ASSERT_FALSE(bundlePage.empty());
    EXPECT_EQ(bundlePage.front().text, "Treasure Bundle - Zz Trove");
    for (const DCRecord& text : printout.Texts())
        EXPECT_GE(text.logical.top - m_lineHeight, kPageBottom) << text.text.str();

    // The same as a PDF for a person to look at.
    const auto folder = std::filesystem::path(vyx::testing::BuildFolder()) / "snaps" / "encounters";
    std::filesystem::create_directories(folder);
    PrintSettings pdf;
    pdf.outputFile = vyx::ProgramPath(folder / "encounter-forty-monsters.pdf");
    {
        CPrinterDC printer(pdf);
        CUsrEncPrintView view(&encounter, &m_services);
        CPrintInfo info;
        EXPECT_TRUE(view.PrintJob(printer, info));
    }
}

// Sheets whose last line falls on each of the last lines of a page, and a
// little past: a page is started only for something printed on it, and
// every line is printed once.
TEST_F(EncounterPrintTest, NoPageIsStartedWithNothingOnIt) {
    // Items of two lines each (their numbers not applicable), one of them
    // with a third; 26 to 40 of them end the sheet across the foot of the
    // first page.
    for (int items = 26; items <= 40; ++items) {
        // The second round gives the last item one more line, which moves the end of the sheet by
        // a single line. Together with the steps of two lines, the end falls on odd and even
        // places alike.
        for (bool longer : {false, true}) {
            CUsrEnc encounter;
            encounter.m_strTitle = "Zz Stores";
            for (int i = 1; i <= items; ++i) {
                auto* item = new CItem;
                item->m_strName = ("Crate " + std::to_string(i)).c_str();
                item->m_nNumber = -99;
                // Just the last item can get a gold value, and so a third line; -99 leaves the
                // line out for all others.
                item->m_nGoldValue = (longer && i == items) ? 5 : -99;
                encounter.m_items.Add(item);
            }
            const Printout printout = PrintSheet(encounter);
            const std::string what =
                std::to_string(items) + (longer ? " items, one longer" : " items");
            // Compares the pages the device was told to start with the last page that has
            // something on it. A blank page at the end would make the first number greater.
            EXPECT_EQ(printout.dc->GetPagesStarted(), printout.Pages()) << what;
            for (UINT page = 1; page <= printout.Pages(); ++page) {
                // A page with nothing but the repeated title counts as empty, so that title is not
                // counted.
                int printed = 0;
                for (const DCRecord& text : printout.Texts(page))
                    printed += text.text != "Encounter Sheet - Continued";
                EXPECT_GT(printed, 0) << what << ", page " << page;
            }
            for (int i = 1; i <= items; ++i)
                EXPECT_EQ(printout.Count(("Crate " + std::to_string(i)).c_str()), 1) << what;
            ExpectFramedPages(printout, printout.Pages(), m_lineHeight);
        }
    }
}

// A monster the catalogue lacks prints what the encounter knows of it; a
// trap, NPC or bundle its store no longer lists says so under its name.
TEST_F(EncounterPrintTest, MissingMonsterTrapNpcAndBundlePrintWhatIsKnown) {
    // Nothing named here exists: the monster was not added to the services, and the trap, the NPC
    // and the bundle were not stored.
    CUsrEnc encounter;
    encounter.m_strTitle = "Zz Ruin";
    AddMonster(encounter, "Zz Unknown Beast");
    encounter.m_traps.Add("Zz Vanished Trap");
    encounter.m_npcs.Add("Zz Nobody");
    encounter.m_strBundleName = "Zz No Such Bundle";
    const Printout printout = PrintSheet(encounter); // no box is expected
    EXPECT_EQ(printout.ValueOf("Monster Type:", m_lineHeight), "Zz Unknown Beast");
    EXPECT_EQ(printout.ValueOf("Number Appearing:", m_lineHeight), "3");
    // AddMonster did fill in an armor class and hit points, but without a record the sheet stops
    // after the name and the number.
    for (const char* label : {"Armor Class:", "Hit Dice:", "Hit Points:", "Size:", "Location:"})
        EXPECT_FALSE(printout.Find(label)) << label;
    EXPECT_EQ(printout.Count("This trap is no longer stored."), 1);
    ASSERT_TRUE(printout.Find("Zz Nobody", kC2));
    // An NPC's message stands beside its name, where the description would be. For the trap and
    // the bundle it goes on the next line, under the name.
    EXPECT_EQ(printout.ValueOf("Zz Nobody", m_lineHeight), "This NPC is no longer stored.");
    ASSERT_TRUE(printout.Find("Treasure Bundle:", kC1));
    EXPECT_EQ(printout.Count("This treasure bundle is no longer stored."), 1);
    const DCRecord* trapName = printout.Find("Zz Vanished Trap", kC3);
    const DCRecord* bundleName = printout.Find("Zz No Such Bundle", kC3);
    ASSERT_TRUE(trapName && bundleName);
    EXPECT_EQ(printout.Find("This trap is no longer stored.", kC3)->logical.top,
              trapName->logical.top - m_lineHeight);
    EXPECT_EQ(printout.Find("This treasure bundle is no longer stored.", kC3)->logical.top,
              bundleName->logical.top - m_lineHeight);
    EXPECT_EQ(printout.Pages(), 1u) << "no page for a bundle that is not there";
}

// The largest encounter the template dialogs allow prints a sheet of a few
// pages, its experience totals whole and its items as many as the Item
// Detail dialog takes.
TEST_F(EncounterPrintTest, TheLargestTemplatesEncounterPrintsABoundedSheetWithWholeTotals) {
    using namespace encounters;
    // Add returns the record in the services, so its experience can be raised to the limit on the
    // same line.
    m_services.Add("Zz Titan", kHitDiceHigh, kHitDiceBonusHigh).m_nXP = kLeaderXpHigh;
    CEnc largest;
    FillLargestTemplate(largest, "Zz Titans", "Zz Titan", "Zz Warlord", "Zz Gem");
    std::srand(7);
    CUsrEnc encounter;
    encounter.Generate(largest, m_services);
    // The totals checked below go far beyond 32 bits: ten million times ten million is
    // 100000000000000, fifteen digits, and it must be printed in full.
    const Printout printout = PrintSheet(encounter);
    // Bounded because equal hit points are counted together and not listed one by one; a sheet
    // that named each creature of this encounter would run far past thirty pages.
    EXPECT_LE(printout.Pages(), 30u);
    // Ten million at ten million experience points each.
    EXPECT_EQ(printout.Count("100000000000000"), 6);
    EXPECT_EQ(printout.Count("9999999"), 5);
    // The leader's level at the top of its range, the same 10000 that the level field of its
    // dialog has to show whole.
    EXPECT_EQ(printout.ValueOf("Level:", m_lineHeight), "10000");
}

TEST_F(EncounterPrintTest, PrintingOffersNoRangeAndNamesTheJob) {
    ScriptedPrintDialogs dialogs;
    // Two answers, one for each job below and used in that order. Both ask for pages 2 to 3,
    // although the printouts offer no choice of pages.
    dialogs.PrintPages(2, 3).PrintPages(2, 3);
    CEncTbl table;
    table.SetName("Zz Table");
    CEncTblPrintView(&table).DoPrint();
    Monster("Zz Orc");
    CUsrEnc encounter;
    encounter.m_strTitle = "Zz Camp";
    AddMonster(encounter, "Zz Orc");
    CUsrEncPrintView(&encounter, &m_services).DoPrint();
    ASSERT_EQ(dialogs.Requests().size(), 2u);
    EXPECT_EQ(dialogs.Requests()[0].documentName, "Encounter Table Printout");
    EXPECT_EQ(dialogs.Requests()[0].maxPage, 1u);
    EXPECT_EQ(dialogs.Requests()[1].documentName, "Encounter Printout");
    // This flag turns off the choice of pages in the print dialog, so the range in the answers has
    // no say.
    for (const auto& request : dialogs.Requests())
        EXPECT_TRUE(request.flags & PD_NOPAGENUMS);
    ASSERT_EQ(dialogs.Devices().size(), 2u);
    const auto first = dialogs.Devices()[0]->Texts();
    // The first text is the title of page 1, so the printout began at its start in spite of the
    // range that was asked for.
    EXPECT_EQ(first.front(), "2-20 Monster Encounter Table");
    const auto second = dialogs.Devices()[1]->Texts();
    EXPECT_EQ(second.front(), "Encounter Sheet");
}

TEST_F(EncounterPrintTest, TheGeneratorsPrintButtonsPrintTheSelectedRecords) {
    CFileList saved(CFileList::kSavedEncounters);
    CUsrEnc encounter;
    encounter.m_strTitle = "Zz Camp";
    // The generator prints what is stored, so the encounter and the table must be in their lists
    // before the dialog opens.
    ASSERT_FALSE(records::AddRecord(encounter, "Zz Camp", saved).IsEmpty());
    m_now += 1;
    CFileList tables(CFileList::kEncounterTables);
    CEncTbl table;
    table.SetName("Zz Table");
    table.SetRoll(9, "Zz Orc");
    ASSERT_FALSE(records::AddRecord(table, "Zz Table", tables).IsEmpty());
    ScriptedPrintDialogs dialogs;
    // One answer for each print button clicked below.
    dialogs.PrintAll().PrintAll();
    ModalScript script;
    CEncGeneratorDlg dialog(nullptr);
    // Uses the outer `dialog`, captured by reference, and not the parameter: it has the
    // generator's own type, so its lists can be reached without a cast.
    script.Expect(IDD_ENC_GENERATOR, [&](CDialog&) {
        dialog.m_listSaved.SetCurSel(0);
        // Setting the selection from code does not notify the dialog, so the message is sent by
        // hand before the button is clicked; the tables further down need the same.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ENC_SAVED, LBN_SELCHANGE), 0);
        ClickButton(&dialog, IDC_ENC_PRINT_ENCOUNTER);
        dialog.m_listTables.SetCurSel(0);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ENC_TABLES, LBN_SELCHANGE), 0);
        ClickButton(&dialog, IDC_ENC_PRINT_TABLE);
        // Ends the dialog from inside its step; DoModal returns after that, and the devices are
        // checked.
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    // The devices are in the order of the jobs: the encounter first, then the table.
    ASSERT_EQ(dialogs.Devices().size(), 2u);
    const auto sheet = dialogs.Devices()[0]->Texts();
    EXPECT_NE(std::find(sheet.begin(), sheet.end(), CString("Zz Camp")), sheet.end());
    const auto printedTable = dialogs.Devices()[1]->Texts();
    EXPECT_NE(std::find(printedTable.begin(), printedTable.end(), CString("Zz Orc")),
              printedTable.end());
}

// The sample encounter with its bundle and a sample table, as PDFs for a
// person to look at.
TEST_F(EncounterPrintTest, TheSamplesAsPdfs) {
    CUsrEnc encounter;
    CEncTbl table;
    ASSERT_TRUE(LoadSamples(encounter, table));
    ASSERT_EQ(encounter.m_strBundleName, "Sample Hoard");

    // The lambda ends the view as soon as the job is done; the records live on in the Printout.
    // This view is given no services of the test's, because the sample is to be printed with the
    // ones the program uses.
    const Printout recorded = [&] {
        CUsrEncPrintView view(&encounter);
        return PrintJob(view);
    }();
    EXPECT_TRUE(recorded.Find("Pit Trap", kC3));
    EXPECT_TRUE(recorded.Find("Treasure Bundle - Sample Hoard"));

    const auto folder = std::filesystem::path(vyx::testing::BuildFolder()) / "snaps" / "encounters";
    std::filesystem::create_directories(folder);
    // Each round makes its own settings and printer, since a printer writes to one file.
    for (const char* file : {"encounter-sheet.pdf", "encounter-table.pdf"}) {
        PrintSettings pdf;
        pdf.outputFile = vyx::ProgramPath(folder / file);
        {
            CPrinterDC printer(pdf);
            CPrintInfo info;
            if (CString(file) == "encounter-sheet.pdf") {
                CUsrEncPrintView view(&encounter);
                EXPECT_TRUE(view.PrintJob(printer, info));
            } else {
                CEncTblPrintView view(&table);
                EXPECT_TRUE(view.PrintJob(printer, info));
            }
        }
        // Read after the inner block has ended and the printer is closed. The size is just a rough
        // sign that something was written; what the pages hold is checked on the recording above.
        EXPECT_GT(std::filesystem::file_size(folder / file), 1000u) << file;
    }
}

// A paper smaller than Letter takes each printout laid out for Letter, made
// smaller: every word is printed, and inside the paper. The bundle's pages
// follow an encounter sheet that holds nothing else; the NPC printout takes
// two sample characters, weapons looked up in the sample catalogue.
TEST_F(EncounterPrintTest, ASmallerPaperTakesTheWholePrintoutsMadeSmaller) {
    CUsrEnc encounter;
    CEncTbl table;
    ASSERT_TRUE(LoadSamples(encounter, table));
    // Has a title and a bundle and nothing else, so its printout is hardly more than the bundle's
    // pages, tested apart from a full sheet.
    CUsrEnc bundleAlone;
    bundleAlone.m_strTitle = "Zz Hoard";
    bundleAlone.m_strBundleName = encounter.m_strBundleName;
    const auto sampleCd = std::filesystem::path(vyx::testing::BuildFolder()) / "sample" / "CD";
    std::filesystem::copy(sampleCd / "Cid", m_root / "cd" / "Cid");
    // Keeps the documents alive, because `npcs` points to the records inside them. Held by
    // unique_ptr, they stay where they are when the vector grows, and the pointers remain good.
    std::vector<std::unique_ptr<CVYXP1Doc>> characters;
    std::vector<const CCharRecord*> npcs;
    for (const char* name : {"Corvan Ashgrove", "Tamsin Orrow"}) {
        characters.push_back(std::make_unique<CVYXP1Doc>());
        const auto file = sampleCd / "Samples" / (std::string(name) + ".chr");
        ASSERT_TRUE(characters.back()->OnOpenDocument(vyx::ProgramPath(file))) << name;
        npcs.push_back(&characters.back()->GetCharRecord());
    }
    // Functions that make a view, not views: every printout on every paper gets a new one, so
    // nothing a view remembers of one job reaches the next.
    const std::pair<const char*, std::function<std::unique_ptr<CView>()>> printouts[] = {
        {"encounter sheet", [&] { return std::make_unique<CUsrEncPrintView>(&encounter); }},
        {"2-20 table", [&] { return std::make_unique<CEncTblPrintView>(&table); }},
        {"bundle pages", [&] { return std::make_unique<CUsrEncPrintView>(&bundleAlone); }},
        {"NPCs", [&] { return std::make_unique<CNPCPrintView>(npcs); }},
    };
    for (const auto& printout : printouts) {
        // Named, not bound: clang captures no structured binding in a lambda.
        const char* what = printout.first;
        const auto& makeView = printout.second;
        // Prints on one paper and returns the file. The printer is local, so it is closed by the
        // time the caller has the path and reads the file.
        auto printOn = [&](const char* paper, bool landscape, const char* file) {
            PrintSettings pdf;
            pdf.outputFile = (m_root / file).string().c_str();
            pdf.paper = paper;
            pdf.landscape = landscape;
            CPrinterDC printer(pdf);
            CPrintInfo info;
            EXPECT_TRUE(makeView()->PrintJob(printer, info)) << what << " on " << paper;
            return m_root / file;
        };
        for (bool landscape : {false, true}) {
            // The Letter printout of the same orientation is the measure: its words are what each
            // smaller one has to hold. It is printed once and compared with both papers.
            const auto letter = printOn("Letter", landscape, "letter.pdf");
            for (const char* paper : {"A5", "A6"})
                EXPECT_TRUE(
                    HoldsTheWordsInsideThePage(letter, printOn(paper, landscape, "small.pdf")))
                    << what << " on " << paper << (landscape ? " turned" : " upright");
        }
    }
}

TEST_F(EncounterPrintTest, ATrapOrNpcFileThatCannotBeReadIsReportedAndTheSheetGoesOn) {
    CFileList traps(CFileList::kTraps);
    // The entry is listed like any other but its file holds two bytes, too few for a trap. That
    // sets it apart from a trap that is no longer stored, which prints another message and shows
    // no box.
    AddEntryHolding(traps, "Zz Broken Trap", {1, 2});
    m_now += 1;
    CFileList npcs(CFileList::kNPCs);
    AddEntryHolding(npcs, "Zz Broken Npc", {1, 2});
    // A sound NPC listed after the broken one, to show that the sheet goes on with the next name.
    StoreNpc("Zz Aela", 4);
    CUsrEnc encounter;
    encounter.m_strTitle = "Zz Ruin";
    encounter.m_traps.Add("Zz Broken Trap");
    encounter.m_npcs.Add("Zz Broken Npc");
    encounter.m_npcs.Add("Zz Aela");
    // Takes the message boxes and keeps their texts for as long as it lives, so the test can
    // compare them after printing.
    InstalledRecordedBoxes boxes;
    const Printout printout = PrintSheet(encounter);
    // Each failed open says why, of the record as the encounter names it.
    ASSERT_EQ(boxes.boxes->texts.size(), 2u);
    const CString trapFile = traps.FindByName("Zz Broken Trap");
    // The message gives the name the encounter uses, then the file, then the reason. The path is
    // looked up in the store, since the file's name is not fixed here.
    EXPECT_EQ(boxes.boxes->texts[0], "\"Zz Broken Trap\" could not be opened from its file " +
                                         vyx::DisplayPath(trapFile) + ".\n\n" +
                                         CDocument::kUnexpectedFormat);
    // The first 40 characters end right after "from", so the second box is compared without its
    // path.
    EXPECT_EQ(boxes.boxes->texts[1].Left(40), "\"Zz Broken Npc\" could not be opened from");
    // The trap's name is still printed, with the message on the line below it, in place of the
    // location, damage and the rest.
    EXPECT_EQ(printout.ValueOf("Name:", m_lineHeight),
              "Zz Broken Trap|This trap's file could not be read.");
    EXPECT_EQ(printout.ValueOf("Zz Broken Npc", m_lineHeight),
              "This NPC's file could not be read.");
    EXPECT_EQ(printout.ValueOf("Zz Aela", m_lineHeight), "Neutral Good; Elf; 4th Level  Fighter");
}
