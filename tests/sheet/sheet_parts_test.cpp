// The sheet's layout operations and the parts of a job: the inventory
// categories, repeated lines, containers, the spell-book split and the
// nonweapon proficiency table.

#include "platform/testing/recording_dc.h"
#include "records/catalogue_item.h"
#include "records/spell.h"
#include "sheet/character_sheet.h"
#include "sheet_fixture.h"

#include <functional>
#include <random>

namespace {

// A sheet whose job has begun on a 300-dpi recording device.
struct Job {
    // Builds the sheet from the member flags, not from the parameter: the default argument is a
    // temporary that is gone once construction ends, while the member lives as long as the sheet.
    // The record is passed on without a copy being made here.
    explicit Job(const CCharRecord& record, const CClassGroupFlags& flags = {})
        : flags(flags), sheet(record, this->flags), dc(ScriptedPrintDialogs::Sheet300Dpi()) {
        sheet.OnPrepareDC(&dc, &info);
        info.m_rectDraw.SetRect(0, 0, 2400, 3150);
        // DPtoLP converts by the mapping in force on the device, so OnPrepareDC has to come first.
        // OnBeginPrinting then finds the drawing rectangle in logical units.
        dc.DPtoLP(&info.m_rectDraw);
        sheet.OnBeginPrinting(&dc, &info);
    }
    // Has to stay above sheet, because members are initialised in the order they are declared and
    // sheet is built from this one.
    CClassGroupFlags flags;
    CCharacterSheet sheet;
    CRecordingDC dc;
    CPrintInfo info;
};

CStringArray Strings(std::initializer_list<const char*> texts) {
    CStringArray list;
    for (const char* text : texts)
        list.Add(text);
    return list;
}

std::vector<CString> Vector(const CStringArray& list) {
    return std::vector<CString>(list.begin(), list.end());
}

// Keeps the text alone; the container mark of each entry is dropped, so tests that care about it
// read the list itself.
std::vector<CString> Vector(const CCharacterSheet::DisplayList& list) {
    std::vector<CString> texts;
    for (const CCharacterSheet::ListEntry& entry : list)
        texts.push_back(entry.text);
    return texts;
}

// Equipment of the record usable as containers, by name.
void AddContainers(CCharRecord& record, std::initializer_list<const char*> names) {
    // A nonzero m_nContainer is what sets these apart from ordinary equipment. Call this before
    // the Job is made, as the tests do.
    for (const char* name : names) {
        auto* container = new CID;
        container->SetName(name);
        container->m_nContainer = 1;
        record.GetEquipment()->Add(container);
    }
}

// The display order as the sheet has always made it, position by position,
// with `container` as its container test.
std::vector<CString> ReferenceDisplayOrder(const std::vector<CString>& list,
                                           const std::function<bool(const CString&)>& container) {
    // The depth of a line is the number of its leading blanks.
    const auto depthOf = [](const CString& line) {
        int n = 0;
        while (n < line.GetLength() && line[n] == ' ')
            ++n;
        return n;
    };
    std::vector<CString> display, unplaced;
    // insertion[d] is where the next loose entry of depth d + 1 goes: behind the container last
    // seen at depth d and what it already holds. All slots start at 0, so entries of depth 1 go in
    // front of the containers.
    int insertion[20] = {};
    for (const CString& entry : list) {
        const int depth = depthOf(entry);
        // Containers are appended in the order they come, whatever their depth; from depth 20 on
        // they have no slot to remember.
        if (container(entry)) {
            display.push_back(entry);
            if (depth < 20)
                insertion[depth] = static_cast<int>(display.size());
        } else if (depth < 1 || depth > 20) {
            // Entries without leading blanks, or with more than 20, have no slot to go by and
            // follow at the very end in their own order.
            unplaced.push_back(entry);
        } else {
            const int at = std::min<int>(insertion[depth - 1], static_cast<int>(display.size()));
            display.insert(display.begin() + at, entry);
            // Moves this slot and the deeper ones past the new entry. For " Rope", " Chest", "
            // Lamp" the lamp goes in at 1, giving Rope, Lamp, Chest, and the chest's slot moves
            // from 2 to 3, still right behind it.
            for (int d = depth - 1; d < 20; ++d)
                ++insertion[d];
        }
    }
    display.insert(display.end(), unplaced.begin(), unplaced.end());
    // Second pass over neighbouring lines. Each insertion uses p++ to put the new line before the
    // current one and step over it, so the next pair starts with the current entry and never with
    // the added line.
    for (std::size_t p = 1; p < display.size(); ++p) {
        const CString previous = display[p - 1], current = display[p];
        const int before = depthOf(previous), now = depthOf(current);
        const CString blanks(std::string(static_cast<std::size_t>(before), ' ').c_str());
        // A container followed by a line of its own depth holds nothing. The added text starts
        // with a blank, which sets it one deeper than the container.
        if (before == now) {
            if (container(previous))
                display.insert(display.begin() + static_cast<long>(p++), blanks + " (Empty)");
        } else if (container(previous) && container(current)) {
            display.insert(display.begin() + static_cast<long>(p++), blanks + " (Empty)");
        } else if (now < before) {
            // Stepping back to a shallower depth leaves a line of blanks as a gap behind the
            // contents.
            display.insert(display.begin() + static_cast<long>(p++), CString("              "));
        }
    }
    // The last line has no follower, so the loop cannot tell that it is an empty container.
    if (!display.empty() && container(display.back()))
        display.push_back(
            CString(std::string(static_cast<std::size_t>(depthOf(display.back())), ' ').c_str()) +
            " (Empty)");
    return display;
}

TEST_F(SheetTest, LayoutOperationsMoveAlikeWhileMeasuring) {
    CCharRecord record;
    Job job(record);
    CCharacterSheet& s = job.sheet;
    s.SetColumns(1.0, 2.65, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0);
    // Columns are inches turned into twips, less 360: 1.0 gives 1440 - 360 = 1080 and 2.65 gives
    // 3816 - 360 = 3456.
    EXPECT_EQ(s.m_nColumns[0], 1080);
    EXPECT_EQ(s.m_nColumns[1], 3456);
    s.m_nLineHeight = 250;
    s.m_nCurrentLine = 0;
    s.LinesDown(0.75);
    // Down is negative, and the fraction is cut off: 0.75 * 250 = 187.5 becomes 187. Going up one
    // line then gives -187 + 250 = 63.
    EXPECT_EQ(s.m_nCurrentLine, -187);
    s.LinesDown(-1);
    EXPECT_EQ(s.m_nCurrentLine, 63);

    // Measuring: nothing drawn; a wrapped block counts 80 twips a character.
    s.m_pOutputDC = nullptr;
    s.m_nCurrentLine = 0;
    const std::size_t before = job.dc.Records().size();
    // 160 characters at 80 twips are 12800, and the block is 4320 - 1440 = 2880 wide, so 4.4 lines
    // round up to 5 and the line moves by 5 * 250.
    EXPECT_EQ(s.WrapText(CString(std::string(160, 'x').c_str()), 1440, 4320), 5);
    EXPECT_EQ(s.m_nCurrentLine, -1250);
    s.TextLine(0, "not drawn");
    s.m_nSectionTop = 0, s.m_nSectionBottom = -1000;
    s.DrawSectionBox("Box ", &s.m_fonts.boxTitle);
    // The box moves the line on from -1250 even though nothing is drawn.
    EXPECT_EQ(s.m_nCurrentLine, -1500);
    EXPECT_EQ(job.dc.Records().size(), before);

    // Printing: line breaks are kept, two in a row leave an empty line.
    s.m_pOutputDC = &job.dc;
    s.SelectSheetFont(&s.m_fonts.body);
    job.dc.Clear();
    EXPECT_EQ(s.WrapText("  one two\r\n\r\nthree  ", 1440, 9000), 3);
    EXPECT_EQ(SheetTest::Texts(job.dc.Records()), (std::vector<CString>{"one two", "", "three"}));
    // The result is the shift that centres the second text under the first: positive when it is
    // narrower, negative when it is wider and has to start further left.
    EXPECT_GT(s.CenterUnder("Melee THAC0", "12"), 0);
    EXPECT_LT(s.CenterUnder("L", "1d12+12"), 0);

    // The box leaves a gap in its top edge for its title.
    job.dc.Clear();
    s.SetColumns(1.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0);
    s.m_nSectionTop = -1000, s.m_nSectionBottom = -3000;
    s.DrawSectionBox("Saving Throws ", &s.m_fonts.boxTitle);
    const auto& lines = job.dc.Records();
    ASSERT_GE(lines.size(), 6u);
    // The top edge comes in two pieces. The first runs from 144 left of the column to 40 before
    // it; the second starts behind the title and ends 864 beyond the last column, which lies at
    // 7.0 * 1440 - 360 = 9720.
    EXPECT_EQ(lines[0].logical.left, 1080 - 144);
    EXPECT_EQ(lines[0].logical.right, 1080 - 40);
    EXPECT_GT(lines[1].logical.left, 1080 + 20);
    EXPECT_EQ(lines[1].logical.right, 9720 + 864);
    EXPECT_EQ(lines[5].text, "Saving Throws ");
}

TEST_F(SheetTest, InventoryLinesSortIntoTheirCategories) {
    CCharRecord record;
    // The inventory is one flat list in which a heading opens a category for the lines below it.
    // The first line stands before any heading and must not turn up in the lists checked here;
    // "Items Carried  " counts as a heading despite its trailing blanks.
    record.SetInventoryLines(
        Strings({"before any category", "Items Worn", " Cloak", "Items Carried  ", " Torch",
                 " Torch", " Torch", "  Arrow", "Services", " Porter"}));
    // The lines are sorted while the Job is made, so they have to be set before it.
    Job job(record);
    EXPECT_EQ(Vector(job.sheet.m_inventory[CCharacterSheet::kItemsWorn]),
              std::vector<CString>{" Cloak"});
    EXPECT_EQ(Vector(job.sheet.m_inventory[CCharacterSheet::kItemsCarried]),
              (std::vector<CString>{" 3 Torch", "  Arrow"}));
    EXPECT_EQ(Vector(job.sheet.m_inventory[CCharacterSheet::kServices]),
              std::vector<CString>{" Porter"});
}

TEST_F(SheetTest, RepeatedLinesCollapseWithTheirCount) {
    struct Case {
        std::vector<const char*> in;
        std::vector<CString> out;
    };
    // Only neighbours are counted together. An empty line is dropped without ending a run, so "a",
    // "", "a" gives "2 a", but the "b" ends it and the last "a" stands alone. The count goes
    // behind the indentation, as in "  3 Arrow".
    const Case cases[] = {
        {{"  Arrow", "  Arrow", "  Arrow"}, {"  3 Arrow"}},
        {{"a", "", "a", "b", "a"}, {"2 a", "b", "a"}},
        {{"x", "x", "x", "x", "x", "x", "x", "x", "x", "x"}, {"10 x"}},
        {{"Cooking", "Cooking", "Swimming"}, {"2 Cooking", "Swimming"}},
    };
    for (const Case& c : cases) {
        CStringArray list;
        for (const char* entry : c.in)
            list.Add(entry);
        CCharacterSheet::CollapseRepeats(list);
        EXPECT_EQ(Vector(list), c.out);
    }
    // The wizards' spellings are found whatever their capitals; other names
    // keep the blanks.
    struct Look {
        const char* name;
        const char* ability;
        const char* modifier;
    };
    // The count that collapsing puts in front, as in "2 Cooking", must not keep the name from
    // being found.
    const Look looks[] = {{"2 Cooking", "INT", " 0"},     {"Fire-Building", "WIS", "-1"},
                          {"Blind-fighting", "NA", "NA"}, {"Riding, Land based", "WIS", "+3"},
                          {"Running", "CON", "-6"},       {"Languages, Ancient", "   ", "  "},
                          {"Stone Masonry", "   ", "  "}};
    for (const Look& look : looks) {
        CString ability = "   ", modifier = "  ";
        CCharacterSheet::NonweaponProficiencyInfo(look.name, ability, modifier);
        EXPECT_EQ(ability, look.ability) << look.name;
        EXPECT_EQ(modifier, look.modifier) << look.name;
    }
}

TEST_F(SheetTest, ContainersShowWhatTheyHold) {
    auto tamsin = Load("Tamsin Orrow");
    Job job(tamsin->GetCharRecord(), tamsin->GetClassGroupFlags());
    const CStringArray& carried = job.sheet.m_inventory[CCharacterSheet::kItemsCarried];
    // Loose items come before the containers, a line of blanks closes the backpack, and the pouch,
    // which is last and holds nothing, gets its "(Empty)" line.
    EXPECT_EQ(Vector(job.sheet.ContainerDisplayList(carried)),
              (std::vector<CString>{" 20 Flight arrows", " 3 Wineskin", " Backpack",
                                    "  Rope, Hemp (50 ft)", "              ", " Belt pouch, small",
                                    "  (Empty)"}));
    // Entries without an enclosing level go last.
    EXPECT_EQ(Vector(job.sheet.ContainerDisplayList(Strings({"Loose", " Backpack", "  Rope"}))),
              (std::vector<CString>{" Backpack", "  Rope", "              ", "Loose"}));

    // Without an output device the sheet only measures and the recording would stay empty.
    job.sheet.m_pOutputDC = &job.dc;
    job.dc.Clear();
    job.sheet.DrawItemsCarried();
    const auto& records = job.dc.Records();
    // Returns a copy of the first text record that matches. When none does, it reports a failure
    // and returns an empty record, so the checks that follow can still run.
    const auto find = [&](const char* text) {
        for (const DCRecord& r : records)
            if (r.kind == DCRecord::Text && r.text == text)
                return r;
        ADD_FAILURE() << text;
        return DCRecord();
    };
    const DCRecord backpack = find("Backpack:");
    EXPECT_EQ(find("Rope, Hemp (50 ft)").logical.left, backpack.logical.left + 150);
    // A negative font height in GDI is the height of the characters themselves; 200 twips are 10
    // points.
    EXPECT_EQ(backpack.fontHeight, -200);
}

TEST_F(SheetTest, AContainerLineNamesAContainerWholeWithOrWithoutACount) {
    CCharRecord record;
    AddContainers(record, {"Sack", "Backpack"});
    // Shares its first word with the container "Sack" but has no m_nContainer set, so comparing
    // only the beginning of a name would get it wrong.
    auto* flour = new CID;
    flour->SetName("Sack of flour");
    record.GetEquipment()->Add(flour);
    Job job(record);
    const CCharacterSheet& sheet = job.sheet;
    struct Case {
        const char* line;
        bool container;
    };
    // Outer blanks and a count are ignored, but the count needs a blank behind it, capitals
    // matter, and the rest must be the whole name.
    for (const Case& c :
         {Case{" Sack", true}, Case{"  Backpack  ", true}, Case{" 2 Sack", true},
          Case{" 12 Backpack", true}, Case{" Sack of flour", false},
          Case{" 2 Sack of flour", false}, Case{" Sackcloth", false}, Case{" sack", false},
          Case{" 2Sack", false}, Case{" Old Backpack", false}})
        EXPECT_EQ(sheet.IsContainerLine(c.line) != FALSE, c.container) << c.line;

    // The flour is a loose item, not a container of its own.
    const auto display = sheet.ContainerDisplayList(
        Strings({" Sack", "  Sack of flour", " Sack of flour", " Backpack"}));
    EXPECT_EQ(Vector(display), (std::vector<CString>{" Sack of flour", " Sack", "  Sack of flour",
                                                     "              ", " Backpack", "  (Empty)"}));
    EXPECT_TRUE(display[1].container);
    EXPECT_FALSE(display[2].container);
}

TEST_F(SheetTest, TheContainerDisplayOrderKeepsTheSheetsOrderForAnyNesting) {
    // Lists of every shape, well nested or not, against the order made
    // position by position.
    CCharRecord record;
    AddContainers(record, {"Chest", "Pouch"});
    Job job(record);
    const auto container = [&](const CString& line) {
        return job.sheet.IsContainerLine(line) != FALSE;
    };
    // The fixed seed gives the same lists on every run, so the round number in a failure is enough
    // to find the list again.
    std::mt19937 random(61);
    for (int round = 0; round < 400; ++round) {
        std::vector<CString> lines;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            // One line in five takes a depth from 0 to 23, which goes past the 20 levels the order
            // keeps track of; the others stay between 0 and 3, where nesting is common.
            const int depth = static_cast<int>(random() % 5 == 0 ? random() % 24 : random() % 4);
            const char* names[] = {"Chest", "Pouch", "Rope", "Lamp"};
            lines.push_back(CString(std::string(static_cast<std::size_t>(depth), ' ').c_str()) +
                            names[random() % 4]);
        }
        CStringArray list;
        for (const CString& line : lines)
            list.Add(line);
        ASSERT_EQ(Vector(job.sheet.ContainerDisplayList(list)),
                  ReferenceDisplayOrder(lines, container))
            << "round " << round;
    }
}

TEST_F(SheetTest, LongSpellBooksPrintInBooksOf120) {
    struct Case {
        int spells;
        std::vector<int> pieces;
    };
    // Covers both sides of the limit: 120 stays one book, 121 leaves one spell over, and 240
    // divides evenly without an empty third book.
    const Case cases[] = {
        {121, {120, 1}}, {240, {120, 120}}, {120, {120}}, {361, {120, 120, 120, 1}}};
    for (const Case& c : cases) {
        CCharRecord record;
        auto* book = new CSpellBook;
        book->m_strTitle = "Tome";
        book->m_nKind = kSpellBookTraveling;
        for (int i = 0; i < c.spells; ++i) {
            auto* spell = new CID;
            // Names count down to 1 and levels cycle through 1 to 9, so every spell has its own
            // name and the list is in order of neither.
            spell->SetName(CString(std::to_string(c.spells - i).c_str()));
            spell->m_nLevel = 1 + i % 9;
            book->m_spells.Add(spell);
        }
        record.GetSpellBooks()->Add(book);
        Job job(record);
        // The split books are in the record the sheet uses for the job, so they are read from
        // JobRecord() and not from the character's own record.
        const CObArray& books = *job.sheet.JobRecord().GetSpellBooks();
        ASSERT_EQ(books.GetSize(), static_cast<int>(c.pieces.size()));
        for (int i = 0; i < books.GetSize(); ++i) {
            auto* piece = dynamic_cast<CSpellBook*>(books.GetAt(i));
            EXPECT_EQ(piece->m_spells.GetSize(), c.pieces[static_cast<std::size_t>(i)]);
            EXPECT_EQ(piece->m_strTitle, "Tome");
            EXPECT_EQ(piece->m_nKind, kSpellBookTraveling);
        }
        // The character keeps its one book.
        EXPECT_EQ(dynamic_cast<CSpellBook*>(record.GetSpellBooks()->GetAt(0))->m_spells.GetSize(),
                  c.spells);
    }
}

} // namespace
