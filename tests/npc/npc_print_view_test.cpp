// The NPC printout on a recording device: pages, frames and blocks, the
// wrapped lists, and the texts and places of each section.

#include "npc/npc_print_view.h"

#include "npc/generator/npc_generator.h"
#include "npc/generator/npc_item_fields.h"
#include "platform/core/paths.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/pdf_pages.h"
#include "platform/testing/recording_dc.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/scripted_print_dialogs.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"
#include "records/char_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>

namespace {

// The weapons whose kinds the attacks text compares.
std::shared_ptr<npc::CNPCCatalogueSnapshot> Weapons() {
    // The three kind-81, 7, 13 and 17 groups matter only as values to compare: a readied weapon
    // and a specialised one count as the same weapon when their kinds agree. " Long bow" keeps its
    // leading space, while the tests ready it without one.
    auto snapshot = std::make_shared<npc::CNPCCatalogueSnapshot>();
    const std::pair<const char*, int> weapons[] = {
        {"Long sword", 81}, {" Long bow", 7}, {"Club", 13}, {"Dagger or Dirk", 17}};
    for (const auto& [name, kind] : weapons) {
        CID item;
        item.SetName(name);
        item.Number(npc::kWeaponKindField) = kind;
        snapshot->Add(881, item);
    }
    // Shares kind 81 with "Long sword" under a different name and category, so a specialisation in
    // the long sword also raises the attacks of a readied "Sword, Long +2" from 3/2 to 2/1.
    CID magic;
    magic.SetName("Sword, Long +2");
    magic.Number(npc::kWeaponKindField) = 81;
    snapshot->Add(17, magic);
    return snapshot;
}

// The caller owns the item. SetItems deletes those it is given; a test that fills its own array
// must delete them itself.
CID* NewItem(const char* name, int magical = 0) {
    auto* item = new CID;
    item->SetName(name);
    item->Number(npc::kMagicalField) = magical;
    return item;
}

// Hands the items to one of the record's list setters, chosen by member pointer, and then destroys
// them. This works only with setters that copy the items, because the record is printed after they
// are gone.
void SetItems(CCharRecord& r, void (CCharRecord::*set)(const CObArray&),
              std::initializer_list<CID*> items) {
    CObArray list;
    for (CID* item : items)
        list.Add(item);
    (r.*set)(list);
    for (CID* item : items)
        delete item;
}

// A small character: a name, levels and a few values.
std::unique_ptr<CCharRecord> Character(const char* name, const char* classText = "Fighter",
                                       int level = 1) {
    auto r = std::make_unique<CCharRecord>();
    r->SetName(name);
    r->SetClassName(classText);
    r->SetRace("Human");
    r->SetAlignment("Lawful Good");
    r->SetLevel1(level);
    r->SetStrength(12);
    return r;
}

// Each test builds records, prints them through a scripted dialog and reads back what the
// recording device noted. Logical coordinates run at 1440 to the inch with y falling down the
// page, so a lower place has a smaller, more negative top.
class NPCPrintTest : public ::testing::Test {
protected:
    void SetUp() override { TestApp(); }
    // Prints the records; the recording device of the job.
    CRecordingDC& Print(const std::vector<const CCharRecord*>& records) {
        // The dialog's answer has to be scripted before DoPrint asks for it.
        m_printers.PrintAll();
        CNPCPrintView view(records);
        view.SetCatalogue(Weapons());
        view.DoPrint();
        EXPECT_NE(m_printers.LastDevice(), nullptr);
        // The device belongs to m_printers and not to the view, so the reference stays good after
        // the view is destroyed here. LastDevice() moves on with the next job, so copy what must
        // be compared across jobs.
        return *m_printers.LastDevice();
    }
    static std::vector<DCRecord> Of(const CRecordingDC& dc, DCRecord::Kind kind) {
        std::vector<DCRecord> found;
        for (const DCRecord& r : dc.Records()) {
            if (r.kind == kind)
                found.push_back(r);
        }
        return found;
    }
    // Finds the nth record, counted from 0, whose text equals the whole string; part of a drawn
    // line does not match. The result is null if there are too few.
    static const DCRecord* Text(const CRecordingDC& dc, const char* text, int nth = 0) {
        for (const DCRecord& r : dc.Records()) {
            // The count drops only on a matching text, since && stops earlier otherwise. With nth
            // = 1 the first match sees 1 and leaves 0, and the second match is returned.
            if (r.kind == DCRecord::Text && r.text == text && nth-- == 0)
                return &r;
        }
        return nullptr;
    }
    // The text drawn right of a label on the label's line.
    static CString After(const CRecordingDC& dc, const char* label) {
        // Only the first occurrence of the label is looked at. A missing label and a label with
        // nothing after it give different strings, so a failed comparison shows which of the two
        // happened.
        const DCRecord* at = Text(dc, label);
        if (!at)
            return "(no " + CString(label) + ")";
        const DCRecord* next = nullptr;
        for (const DCRecord& r : dc.Records()) {
            // Records come in drawing order, which need not be left to right, so the search keeps
            // the smallest left edge beyond the label's.
            if (r.kind == DCRecord::Text && r.page == at->page &&
                r.logical.top == at->logical.top && r.logical.left > at->logical.left &&
                (!next || r.logical.left < next->logical.left))
                next = &r;
        }
        return next ? next->text : CString("(nothing)");
    }
    ScriptedPrintDialogs m_printers;
};

} // namespace

TEST_F(NPCPrintTest, TitlesEveryPageAndFramesEachCharacter) {
    auto anka = Character("Anka"), corvin = Character("Corvin"), edda = Character("Edda");
    CRecordingDC& dc = Print({anka.get(), corvin.get(), edda.get()});
    // Three characters make one job with one dialog, not one each.
    ASSERT_EQ(m_printers.Requests().size(), 1u);
    EXPECT_EQ(m_printers.Requests()[0].documentName, "Non-Player Character Printout");
    const std::vector<DCRecord> titles = {*Text(dc, "Non-Player Characters")};
    EXPECT_EQ(Text(dc, "Non-Player Characters", 1), nullptr) << "one page";
    // 240 units at 1440 to the inch are 12 points; the minus sign asks for a character height, as
    // in a Windows font.
    EXPECT_EQ(titles[0].fontHeight, -240);

    // Four lines a frame, from x 1008 (0.7 in) to 10656 (7.4 in).
    const std::vector<DCRecord> lines = Of(dc, DCRecord::Line);
    // Three frames of four edges each. The indexes below rely on this: 0 to 3 are Anka's frame and
    // 4 to 7 Corvin's.
    ASSERT_EQ(lines.size(), 12u);
    for (const DCRecord& line : lines) {
        // A line may be drawn in either direction, so the smaller end is taken as the left one.
        EXPECT_GE(std::min(line.logical.left, line.logical.right), 1008);
        EXPECT_LE(std::max(line.logical.left, line.logical.right), 10656);
    }
    EXPECT_EQ(std::min(lines[0].logical.left, lines[0].logical.right), 1008);
    EXPECT_EQ(std::max(lines[0].logical.left, lines[0].logical.right), 10656);
    // Names in order, each block one line height below the frame before it.
    const DCRecord* names[] = {Text(dc, "Anka"), Text(dc, "Corvin"), Text(dc, "Edda")};
    for (const DCRecord* name : names)
        ASSERT_NE(name, nullptr);
    // The earlier name has the larger top, so the difference is positive. The three records differ
    // only in name, so their blocks must be equally tall.
    const int nameToNext = names[0]->logical.top - names[1]->logical.top;
    EXPECT_EQ(nameToNext, names[1]->logical.top - names[2]->logical.top);
    const int frameBottom = lines[1].logical.bottom; // the right edge runs top to bottom
    const int nextFrameTop = lines[4].logical.top;
    // The name stands one line below its frame's top edge, which gives the line height without
    // asking the font. If Corvin's frame opened at -3000 with the name at -3240, the height would
    // be 240 and Anka's frame would have to end at -2760.
    const int lineHeight = nextFrameTop - names[1]->logical.top;
    EXPECT_GT(lineHeight, 0);
    EXPECT_EQ(frameBottom - nextFrameTop, lineHeight) << "one line height between frames";

    EXPECT_EQ(anka->GetName(), "Anka") << "the records stay as they were";
}

TEST_F(NPCPrintTest, ABlockThatDoesNotFitStartsTheNextPageAndATooTallOneIsCut) {
    std::vector<std::unique_ptr<CCharRecord>> people;
    std::vector<const CCharRecord*> records;
    // Twelve small blocks are more than one page holds, but the test does not depend on how many
    // fit.
    for (int i = 0; i < 12; ++i) {
        CString name;
        name.Format("Person %d", i);
        people.push_back(Character(name));
        records.push_back(people.back().get());
    }
    CRecordingDC& dc = Print(records);
    const DCRecord* secondTitle = Text(dc, "Non-Player Characters", 1);
    ASSERT_NE(secondTitle, nullptr);
    // Pages count from 1.
    EXPECT_EQ(secondTitle->page, 2u);
    // The first block of page 2 follows its title; no block is split.
    const std::vector<DCRecord> page1 = dc.PageRecords(1), page2 = dc.PageRecords(2);
    // Looks for the first name on page 2 and then the last name on page 1. Both pointers refer
    // into the local copies page1 and page2, which live to the end of the test.
    const DCRecord* first = nullptr;
    for (const DCRecord& r : page2) {
        if (r.kind == DCRecord::Text && r.text.Find("Person") == 0) {
            first = &r;
            break;
        }
    }
    ASSERT_NE(first, nullptr);
    const DCRecord* last = nullptr;
    for (const DCRecord& r : page1) {
        if (r.kind == DCRecord::Text && r.text.Find("Person") == 0)
            last = &r;
    }
    ASSERT_NE(last, nullptr);
    int lastIndex = 0, firstIndex = 0;
    std::sscanf(last->text, "Person %d", &lastIndex);
    std::sscanf(first->text, "Person %d", &firstIndex);
    // Consecutive numbers across the page break show that nobody was dropped or printed twice.
    EXPECT_EQ(firstIndex, lastIndex + 1);
    // 15120 units are 10.5 inches. As y is negative downwards, a line below that limit would have
    // a smaller value.
    for (const DCRecord& r : Of(dc, DCRecord::Line))
        EXPECT_GE(std::min(r.logical.top, r.logical.bottom), -15120) << "inside the page";

    // A character taller than a page: drawn on its own page, cut at the
    // bottom; the next one starts the page after.
    auto tall = Character("Tall");
    CObArray spells;
    for (int i = 0; i < 400; ++i) {
        CID* spell = NewItem("Spell");
        CString name;
        name.Format("A Long Wizard Spell Number %d", i);
        spell->SetName(name);
        // Runs through levels 1 to 9 and starts over: i = 8 gives 9 and i = 9 gives 1. The 400
        // spells thus fill every level with at least 44 names, far more than a page takes.
        spell->Number(npc::kSpellLevelField) = i % 9 + 1;
        spells.Add(spell);
    }
    tall->SetMemorizedWizardSpells(spells);
    // The array holds bare pointers and does not delete them; the record keeps its own spells by
    // now.
    for (CObject* spell : spells)
        delete spell;
    auto after = Character("After");
    auto before = Character("Before");
    CRecordingDC& cut = Print({before.get(), tall.get(), after.get()});
    // "Tall" does not fit under "Before" and moves to page 2, where it uses up the page. "After"
    // therefore lands on page 3, and the cut remainder of "Tall" takes no page of its own.
    EXPECT_EQ(Text(cut, "Before")->page, 1u);
    EXPECT_EQ(Text(cut, "Tall")->page, 2u);
    EXPECT_EQ(Text(cut, "After")->page, 3u);
}

TEST_F(NPCPrintTest, APageRangePrintsThosePagesCharacters) {
    std::vector<std::unique_ptr<CCharRecord>> people;
    std::vector<const CCharRecord*> records;
    for (int i = 0; i < 15; ++i) {
        CString name;
        name.Format("Person %d", i);
        people.push_back(Character(name));
        records.push_back(people.back().get());
    }
    // PageRecords is copied into a vector here because the next job records on another device.
    const std::vector<DCRecord> whole = Print(records).PageRecords(2);
    ASSERT_EQ(m_printers.LastDevice()->GetPagesStarted(), 3u);
    m_printers.PrintPages(2, 2);
    CNPCPrintView view(records);
    view.SetCatalogue(Weapons());
    EXPECT_TRUE(view.DoPrint());
    const CRecordingDC& part = *m_printers.LastDevice();
    // The range starts a single page, so the printout's page 2 is the first page of this device
    // and is read as page 1 below.
    ASSERT_EQ(part.GetPagesStarted(), 1u);
    const std::vector<DCRecord> printed = part.PageRecords(1);
    // Must stop the test on a mismatch, because the loop indexes both vectors by the length of
    // one.
    ASSERT_EQ(printed.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(printed[i].text, whole[i].text) << i;
        EXPECT_EQ(printed[i].logical, whole[i].logical) << i;
    }
    EXPECT_EQ(std::count_if(printed.begin(), printed.end(),
                            [](const DCRecord& r) { return r.text == "Person 0"; }),
              0);

    // The same page alone as a PDF among the build's pictures.
    const auto folder = std::filesystem::path(vyx::testing::BuildFolder()) / "snaps" / "npc";
    std::filesystem::create_directories(folder);
    PrintSettings pdf;
    pdf.outputFile = vyx::ProgramPath(folder / "npc-printout-page-2.pdf");
    {
        // PrintJob is given a printer and a page range directly, without a dialog. The enclosing
        // block destroys the printer before the file's size is read.
        CPrinterDC printer(pdf);
        CPrintInfo info;
        // The from and to pages count only when PD_PAGENUMS is set.
        info.m_pPD->m_pd.Flags |= PD_PAGENUMS;
        info.m_pPD->m_pd.nFromPage = info.m_pPD->m_pd.nToPage = 2;
        CNPCPrintView again(records);
        again.SetCatalogue(Weapons());
        EXPECT_TRUE(again.PrintJob(printer, info));
    }
    EXPECT_GT(std::filesystem::file_size(folder / "npc-printout-page-2.pdf"), 1000u);
}

TEST_F(NPCPrintTest, ListsWrapBetweenItemsAndTheBlockIsMeasuredAsDrawn) {
    auto r = Character("Wrapper");
    CStringArray profs;
    for (int i = 0; i < 40; ++i) {
        CString name;
        name.Format("Weapon of Many Words %d", i);
        profs.Add(name);
    }
    r->SetWeaponProficiencies(profs);
    CRecordingDC& dc = Print({r.get()});
    const DCRecord* heading = Text(dc, "Weapon Proficiencies: ");
    ASSERT_NE(heading, nullptr);
    std::vector<DCRecord> wrapped;
    for (const DCRecord& t : Of(dc, DCRecord::Text)) {
        if (t.text.Find("Weapon of Many Words") == 0)
            wrapped.push_back(t);
    }
    // At least four lines, so that the checks cover first, middle and last lines.
    ASSERT_GT(wrapped.size(), 3u);
    EXPECT_EQ(wrapped[0].logical.top, heading->logical.top)
        << "the first line shares the heading's";
    CString joined;
    for (const DCRecord& t : wrapped) {
        EXPECT_EQ(t.logical.left, 4031);
        // A line may end only after a separator or at the last item, number 39. A break inside a
        // name would leave some other ending.
        EXPECT_TRUE(t.text.Right(2) == ", " || t.text.Right(2) == "39") << t.text;
        // Converts device pixels at 300 to the inch into logical units. The space is 10080 - 4031
        // = 6049 units, so 1260 pixels (6048 units) still pass and 1261 do not.
        EXPECT_LT((t.device.right - t.device.left) * 1440 / 300, 10080 - 4031)
            << "narrower than the space";
        joined += t.text;
    }
    // Each line keeps its trailing separator, so joining the lines without adding anything must
    // give back the full list.
    CString expected;
    for (int i = 0; i < 40; ++i)
        expected.AppendFormat(i ? ", Weapon of Many Words %d" : "Weapon of Many Words %d", i);
    EXPECT_EQ(joined, expected) << "no item split or lost";
    // The frame closes below the last wrapped line.
    const std::vector<DCRecord> lines = Of(dc, DCRecord::Line);
    EXPECT_LT(lines[1].logical.bottom, wrapped.back().logical.top);
}

TEST_F(NPCPrintTest, ALongNameAndALongItemBreakInsideTheFrame) {
    // The run of 100 letters offers no place to wrap, so the name has to be broken within a word;
    // the tail adds spaces and hyphens.
    const CString name = CString('N', 100) + " of the Seventeen-Gated-Citadel";
    auto r = Character(name);
    CStringArray profs;
    profs.Add("Club");
    profs.Add(CString('X', 90));
    r->SetWeaponProficiencies(profs);
    CRecordingDC& dc = Print({r.get()});
    const std::vector<DCRecord> lines = Of(dc, DCRecord::Line);
    ASSERT_EQ(lines.size(), 4u);
    // Starting values that any real edge replaces. The right edge is kept in device pixels and the
    // bottom in logical units, to match what each is compared with below.
    int frameRight = INT_MIN, frameBottom = INT_MAX;
    for (const DCRecord& line : lines) {
        frameRight = std::max({frameRight, line.device.left, line.device.right});
        frameBottom = std::min({frameBottom, line.logical.top, line.logical.bottom});
    }
    const DCRecord* heading = Text(dc, "Weapon Proficiencies: ");
    ASSERT_NE(heading, nullptr);
    CString printedName, printedList;
    for (const DCRecord& t : Of(dc, DCRecord::Text)) {
        EXPECT_LE(t.device.right, frameRight) << t.text.str();
        // The page title stands outside the frames, so only its right edge is checked.
        if (t.text == "Non-Player Characters")
            continue;
        // The font height is negative, so adding it to the top gives the text's lower edge: a top
        // of -1000 with height -200 ends at -1200, which must still lie above the frame's bottom.
        EXPECT_GT(t.logical.top + t.fontHeight, frameBottom) << "inside the frame: " << t.text;
        if (t.fontHeight == -200 && t.fontWeight == FW_BOLD) // the name's font
            printedName += t.text;
        // Collects the pieces in the list column from the heading's line downwards, leaving out
        // anything drawn higher up at the same x.
        if (t.logical.left == 4031 && t.logical.top <= heading->logical.top)
            printedList += t.text;
    }
    EXPECT_EQ(printedName, name) << "every character of the name, in order";
    EXPECT_EQ(printedList, "Club, " + CString('X', 90));
}

TEST_F(NPCPrintTest, SectionTextsAndPlaces) {
    auto r = Character("Brannoc", "Fighter/Thief", 3);
    r->SetLevel2(2);
    r->SetRace("Dwarf");
    r->SetAlignment("True Neutral");
    r->SetStrength(18);
    // Zero is still printed at Strength 18; the Strength 17 character at the end of this test
    // shows no such label.
    r->SetExceptionalStrength(0);
    r->SetIntelligence(-99);
    r->SetGoldPieces(35);
    r->SetStrengthDamageBonus(-1);
    r->SetPickPockets(20);
    r->SetClimbWalls(60);
    SetItems(*r, &CCharRecord::SetWeapons, {NewItem(" Long bow"), NewItem("Sword, Long +2", 1)});
    // The spaces around the name differ from those in the weapon's own name, yet the weapon must
    // be marked as readied.
    r->GetReadiedItemLines()->Add("  Long bow ");
    SetItems(*r, &CCharRecord::SetArmor, {NewItem("Leather")});
    SetItems(*r, &CCharRecord::SetMagicItems, {NewItem("Ring of Warmth", 1), NewItem("Rope")});
    CRecordingDC& dc = Print({r.get()});

    EXPECT_NE(Text(dc, "True Neutral; Dwarf; 3rd/2nd Level  Fighter/Thief"), nullptr);
    // Checks the label alone, as the point is that it appears at Strength 18.
    EXPECT_NE(Text(dc, "XStr:"), nullptr);
    EXPECT_EQ(Text(dc, "Int:"), nullptr) << "-99 prints neither label nor value";
    EXPECT_EQ(After(dc, "Damage:"), "(-)1");
    EXPECT_NE(Text(dc, "Long bow(Readied), Sword, Long +2"), nullptr);
    // The magic list gathers magical weapons ahead of the magic items. "Rope" has a magical value
    // of 0 and is left out, although it was stored among the magic items.
    EXPECT_NE(Text(dc, "Sword, Long +2, Ring of Warmth"), nullptr);
    EXPECT_EQ(Text(dc, "Weapon Specialties: "), nullptr) << "an empty list prints nothing";
    const DCRecord* gp = Text(dc, "GP:");
    ASSERT_NE(gp, nullptr);
    EXPECT_EQ(gp->logical.left, 4080);
    EXPECT_EQ(Text(dc, "35")->logical.left, 4440);
    // The gold label is the nearest text after "Money: ", so an unset coin leaves out its label as
    // well as its value.
    EXPECT_EQ(After(dc, "Money: "), "GP:") << "no platinum";
    const DCRecord* thief = Text(dc, "Thief Abilities: ");
    ASSERT_NE(thief, nullptr);
    EXPECT_EQ(thief->logical.left, 1440);
    EXPECT_EQ(After(dc, "Thief Abilities: "), "PP:");
    EXPECT_EQ(Text(dc, "CW:")->logical.left, 4080 + 840);

    // 11, 12 and 13 take "th" in spite of their last digits, while 22 takes "nd". A level of 0
    // ends the text: 22, 1, 0 gives two parts, and 0, 5, 0 gives none even though the second level
    // is 5.
    struct Levels {
        int l1, l2, l3;
        const char* text;
    } levels[] = {{11, 12, 13, "11th/12th/13th"}, {22, 1, 0, "22nd/1st"}, {0, 5, 0, ""}};
    for (const Levels& l : levels) {
        auto c = Character("Ordinal", "Mage");
        c->SetLevel1(l.l1);
        c->SetLevel2(l.l2);
        c->SetLevel3(l.l3);
        CString line;
        // With an empty level text two spaces remain before "Level", and the search needs them
        // exactly.
        line.Format("Lawful Good; Human; %s Level  Mage", l.text);
        EXPECT_NE(Text(Print({c.get()}), line), nullptr) << line;
    }
    auto seventeen = Character("Seventeen");
    seventeen->SetStrength(17);
    EXPECT_EQ(Text(Print({seventeen.get()}), "XStr:"), nullptr);
}

// A generated NPC prints the armour class its worn armour, shield and
// Dexterity give, as the update sheet's inventory page works it out.
TEST_F(NPCPrintTest, AGeneratedNPCPrintsTheArmourClassItWears) {
    auto catalogue = std::make_shared<npc::CNPCCatalogueSnapshot>();
    // The kind goes into String A and tells armour from shields. The adjustment stays 0, so the
    // class comes from the base value, the shield and Dexterity.
    const struct {
        const char* name;
        const char* kind;
        int armorClass;
    } armour[] = {{"Padded", "armor", 8},
                  {"Banded mail", "armor", 4},
                  {"Shield, Buckler", "shield", 9},
                  {"Shield, Small", "shield", 9}};
    for (const auto& a : armour) {
        CID item;
        item.SetName(a.name);
        item.SetStringA(a.kind);
        item.m_nArmorClass = a.armorClass;
        item.m_nACAdjustment = 0;
        catalogue->Add(880, item);
    }
    // Unarmoured with Dexterity 10 gives 10. Padded is 8 and the buckler takes one off, leaving 7.
    // Banded mail is 4, the small shield makes it 3, and Dexterity 16 takes off two more, leaving
    // 1.
    const struct {
        std::vector<const char*> worn;
        int dexterity;
        const char* printed;
    } cases[] = {{{}, 10, "10"},
                 {{"Padded", "Shield, Buckler"}, 10, "7"},
                 {{"Banded mail", "Shield, Small"}, 16, "1"}};
    for (const auto& c : cases) {
        npc::CNPCGenerator gen;
        gen.SetCatalogue(catalogue);
        gen.m_nDex = c.dexterity;
        for (const char* name : c.worn)
            gen.m_saArmorNames.Add(name);
        // The items are built from the chosen names, then the inventory lines, and only then is
        // the record stored; the printout sees nothing but the record.
        gen.BuildArmorItems();
        gen.BuildInventoryLines();
        CCharRecord record;
        CClassGroupFlags flags;
        gen.StoreToRecord(record, flags);
        EXPECT_EQ(After(Print({&record}), "Armor Class:"), c.printed) << c.printed;
    }
}

TEST_F(NPCPrintTest, AttacksByClassLevelReadiedWeaponAndSpecialisation) {
    // The attacks texts are compared with their padding, so "1  ", "  1" and " 1" are three
    // different results. "Mithral Hook" is not in the catalogue and has no kind to compare, so
    // specialising in it leaves a level 9 Fighter at 3/2. "12 Dagger or Dirk" shows that a leading
    // count does not hide the weapon.
    struct Case {
        const char* classText;
        int level, mode;
        const char* readied;
        std::vector<const char*> specs;
        const char* attacks;
    } cases[] = {
        {"Fighter", 9, 1, "Long sword", {}, "3/2"},
        {"Fighter", 9, 1, "Long sword", {"Long sword"}, "2/1"},
        {"Fighter", 9, 1, "Sword, Long +2", {"Long sword"}, "2/1"},
        {"Fighter", 13, 1, "Long sword", {}, "2"},
        {"Fighter", 3, 0, "Long bow", {}, "2/1"},
        {"Fighter", 3, 0, "Long bow", {"Long bow"}, "2/1"},
        {"Fighter", 7, 0, "12 Dagger or Dirk", {"Dagger or Dirk"}, "4/1"},
        {"Ranger", 3, 0, "Club", {}, "1  "},
        {"Fighter", 3, 1, "", {}, "  1"},
        {"Fighter", 9, 1, "Mithral Hook", {"Mithral Hook"}, "3/2"},
        {"Mage", 9, 1, "Long sword", {}, " 1"},
    };
    // Each case prints a fresh record, so no readied weapon or specialisation carries over.
    for (const Case& c : cases) {
        auto r = Character("Swinger", c.classText, c.level);
        r->SetReadiedWeaponMode(c.mode);
        r->SetReadiedTextA(c.readied);
        CStringArray specs;
        for (const char* spec : c.specs)
            specs.Add(spec);
        r->SetWeaponSpecializations(specs);
        EXPECT_EQ(After(Print({r.get()}), "Number of Attacks:"), c.attacks)
            << c.classText << " " << c.level << " " << c.readied;
    }
    // A readied weapon prints both THAC0 lines by the rules that apply.
    auto r = Character("Archer");
    r->SetReadiedTextA("Long bow");
    r->SetReadiedWeaponMode(0);
    r->SetMeleeThac0(19);
    r->SetReadiedMissileThac0(17);
    CRecordingDC& dc = Print({r.get()});
    EXPECT_EQ(After(dc, "Melee THAC0:"), "19");
    EXPECT_EQ(After(dc, "Missile THAC0:"), "17");
    // The value column starts one inch right of the label.
    EXPECT_EQ(Text(dc, "Missile THAC0:")->logical.left + 1440, Text(dc, "17")->logical.left);
}

TEST_F(NPCPrintTest, MemorisedSpellsByLevel) {
    // Builds a spell for SetItems, which deletes it; the count is how often the spell is
    // memorised.
    auto spell = [](const char* name, int level, int count) {
        CID* item = NewItem(name);
        item->Number(npc::kSpellLevelField) = level;
        item->Number(npc::kTimesMemorizedField) = count;
        return item;
    };
    // The counts work differently by list. Priest spells repeat by count, so Bless with 2 prints
    // twice. The ranger and wizard lists print each record once: Entangle with 3 appears once, and
    // Sleep with 0 still appears.
    auto r = Character("Ilsa", "Cleric/Ranger", 9);
    SetItems(*r, &CCharRecord::SetMemorizedPriestSpells,
             {spell("Bless", 1, 2), spell("Command", 1, 0), spell("Mend", 12, 1)});
    SetItems(*r, &CCharRecord::SetMemorizedPaladinRangerSpells, {spell("Entangle", 1, 3)});
    SetItems(*r, &CCharRecord::SetMemorizedWizardSpells, {spell("Sleep", 1, 0)});
    CRecordingDC& dc = Print({r.get()});
    EXPECT_NE(Text(dc, "Memorized Cleric Spells: "), nullptr);
    EXPECT_NE(Text(dc, "Memorized Ranger Spells: "), nullptr);
    EXPECT_NE(Text(dc, "Memorized Wizard Spells: "), nullptr) << "every record once";
    EXPECT_NE(Text(dc, "Bless, Bless"), nullptr);
    EXPECT_NE(Text(dc, "Entangle"), nullptr);
    EXPECT_NE(Text(dc, "Sleep"), nullptr);
    EXPECT_NE(Text(dc, "Level 12: "), nullptr) << "a level beyond 9 under its own number";
    EXPECT_EQ(Text(dc, "Level 1: ")->logical.left, 2160);
    // Level 12 is printed further down the page than level 1, hence the smaller top.
    EXPECT_LT(Text(dc, "Level 12: ")->logical.top, Text(dc, "Level 1: ")->logical.top);

    auto none = Character("Orm", "Cleric", 3);
    SetItems(*none, &CCharRecord::SetMemorizedPriestSpells, {spell("Bless", 1, 0)});
    // A priest list with only zero counts prints no heading either.
    EXPECT_EQ(Text(Print({none.get()}), "Memorized Cleric Spells: "), nullptr);
}

TEST_F(NPCPrintTest, RateOfFireTable) {
    struct Case {
        const char* weapon;
        BOOL found;
        const char* rate;
    } cases[] = {{"  long BOW ", TRUE, "2/1"},
                 {"Heavy crossbow", TRUE, "1/2"},
                 {"Sling", TRUE, "1  "},
                 {"Sling bullets", TRUE, "1  "},
                 {"Halberd", FALSE, ""}};
    for (const Case& c : cases) {
        // The rate is new and empty for each case, so "Halberd" also shows that a failed lookup
        // leaves it empty.
        CString weapon = c.weapon, rate;
        EXPECT_EQ(CNPCPrintView::RateOfFire(weapon, rate), c.found) << c.weapon;
        EXPECT_EQ(rate, c.rate) << c.weapon;
    }
    // The name must equal a whole part between slashes, in the same case; "Magelord" merely begins
    // with "Mage".
    EXPECT_TRUE(CNPCPrintView::ClassTextHas("Fighter/Mage/Thief", "Mage"));
    EXPECT_FALSE(CNPCPrintView::ClassTextHas("Fighter/Mage", "mage"));
    EXPECT_FALSE(CNPCPrintView::ClassTextHas("Fighter/Magelord", "Mage"));
}

TEST_F(NPCPrintTest, AnEmptyListPrintsTheTitleAndACancelledDialogNothing) {
    EXPECT_EQ(Print({}).Texts(), std::vector<CString>{"Non-Player Characters"});
    // A separate set of dialogs, because the fixture's own already has a device from the line
    // above and could not show that none was made.
    ScriptedPrintDialogs printers;
    printers.Cancel();
    auto anka = Character("Anka");
    CNPCPrintView view({anka.get()});
    view.DoPrint();
    EXPECT_EQ(printers.LastDevice(), nullptr);
}

// The PDF's pages have the paper and orientation chosen in the dialog.
TEST_F(NPCPrintTest, PrintsOnThePaperAndOrientationChosen) {
    auto anka = Character("Anka");
    CNPCPrintView view({anka.get()});
    view.SetCatalogue(Weapons());
    TempFolder folder("npc-print");
    m_printers.PrintToPdf(vyx::ProgramPath(folder / "Anka.pdf"), "A5", true);
    EXPECT_TRUE(view.DoPrint());
    const std::vector<QSize> pages = PdfPageSizes(folder / "Anka.pdf");
    // Without pages the loop below would pass without checking anything.
    ASSERT_FALSE(pages.empty());
    for (const QSize& page : pages)
        EXPECT_EQ(page, QSize(595, 420)); // A5 across, in points
}

// A job whose output is not whole fails aloud: a PDF the disk cannot take
// names its file and why and leaves no file; a range past the one page
// prints nothing and says so.
TEST_F(NPCPrintTest, APdfTheDiskCannotTakeOrARangePastTheLastPageIsReported) {
    auto anka = Character("Anka");
    CNPCPrintView view({anka.get()});
    view.SetCatalogue(Weapons());
    TempFolder folder("npc-print");
    const CString pdf = vyx::ProgramPath(folder / "Anka.pdf");
    {
        m_printers.PrintToPdf(pdf);
        ScriptedMessageBoxes boxes;
        // The expected box must be set up before the job runs.
        boxes.Expect("The print job could not be finished.\n\nThe file \"" + vyx::DisplayPath(pdf) +
                     "\" could not be written: the disk is full.");
        // The disk counts as full only to the end of this block, so the page range case below is
        // not affected by it.
        FullDisk full;
        EXPECT_FALSE(view.DoPrint());
        // No partly written PDF may remain.
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    }
    m_printers.PrintPages(2, 3);
    ScriptedMessageBoxes boxes;
    boxes.Expect("Nothing was printed: pages 2 to 3 lie beyond the printout's last page, page 1.");
    CNPCPrintView again({anka.get()});
    again.SetCatalogue(Weapons());
    EXPECT_FALSE(again.DoPrint());
    // A device was made for this job, but not one page was started on it.
    EXPECT_EQ(m_printers.LastDevice()->GetPagesStarted(), 0u);
}
