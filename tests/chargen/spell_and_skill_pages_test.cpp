// The spell book and thief skills pages in the new-character sheet,
// offscreen, over the sample spell catalogue: the thief skill values a race
// and Dexterity give, moving points with the spin buttons, the books the
// Intelligence and school give, and what each page leaves in the record.

#include "chargen/proficiency_page.h"
#include "chargen/rules/spell_book_store.h"
#include "chargen/rules/thief_skill_record.h"
#include "chargen/spell_book_page.h"
#include "chargen/thief_skills_page.h"
#include "platform/testing/scripted_random.h"
#include "platform/testing/test_folders.h"
#include "records/catalogue_item.h"
#include "records/spell.h"
#include "sheet_fixture.h"

namespace {

using chargen::SkillValues;

// Str 15, Dex 16, Con 15, Int 18, Wis 15, Cha 15: every combination used here.
const std::vector<int> kDice = Faces({5, 5, 5, 6, 5, 5, 5, 5, 5, 6, 6, 6, 5, 5, 5, 5, 5, 5});
constexpr int kHumanThief = 5, kHumanMage = 7, kHumanIllusionist = 12;
constexpr int kHalfElfBard = 21, kHalfElfMageThief = 34, kHalflingThief = 50;

// Adds the sample catalogue and the page pictures to the SheetTest set-up and puts the spell book
// and thief skills pages into the sheet. The pages are members, so a test can read their state
// while Run drives the sheet through them.
class SpellAndSkillPagesTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        const std::filesystem::path sample =
            std::filesystem::path(vyx::testing::BuildFolder()) / "sample/CD";
        // Recursive, so that folders inside Cid come along. Without an overwrite option the copy
        // throws if a file is already in the target, so m_root has to start without these files.
        std::filesystem::copy(sample / "Cid", m_root / "cd" / "Cid",
                              std::filesystem::copy_options::recursive);
        for (const char* name : {"Rogue.BMP", "Bard.BMP", "Spell1.BMP", "Spell2.BMP"})
            WritePicture(name, 774, 476);
        MakeSheetWith(
            {{chargen::kPageSpellBook, &m_spells}, {chargen::kPageThiefSkills, &m_skills}});
    }

    // Method 1 to the name page with combination `k`, then the scores the
    // test wants, and Next.
    void WalkPastNamePage(CPSheet& sheet, int k, int dexterity, int intelligence = 18) {
        // The scores are written after the walk, so they replace what kDice gave, and before
        // OnNext, which opens the page computed from them. The ASSERT returns from this helper
        // alone; a caller has to check m_nCurPage itself before it reads the page.
        WalkToNamePage(sheet, kDice, k);
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageName);
        m_name.m_scores[chargen::kDexterity] = dexterity;
        m_name.m_scores[chargen::kIntelligence] = intelligence;
        sheet.OnNext();
    }

    CCharRecord& Record() { return m_document.GetCharRecord(); }

    CPPChar4 m_spells;
    CPPChar5 m_skills;
};

// One rogue and the values its skills page should open with. Both arrays are indexed by the skill
// constants, such as kPickPockets and kClimbWalls.
struct SkillCase {
    const char* what;
    int combination, dexterity;
    SkillValues base, current;
};
// Current less base adds up to the pool: for the human thief 10+5+5+5+5+10+10+10 = 60, for the
// bard 5+5+5+5 = 20. Dexterity 12 instead of 13 lowers the fourth base from 20 to 15. A base may
// be negative, as the halfling's last one, -5.
const SkillCase kSkillCases[] = {
    {"HumanThiefDexterity13",
     kHumanThief,
     13,
     {20, 10, 5, 20, 10, 15, 70, 0},
     {30, 15, 10, 25, 15, 25, 80, 10}},
    {"HumanThiefDexterity12",
     kHumanThief,
     12,
     {20, 10, 5, 15, 10, 15, 70, 0},
     {30, 15, 10, 20, 15, 25, 80, 10}},
    {"HalflingThiefDexterity18",
     kHalflingThief,
     18,
     {35, 30, 15, 40, 35, 20, 55, -5},
     {45, 35, 20, 45, 40, 30, 65, 5}},
    {"HalfElfBardDexterity16",
     kHalfElfBard,
     16,
     {25, 0, 0, 0, 0, 20, 60, 5},
     {30, 0, 0, 0, 0, 25, 65, 10}},
};

class SkillStartTest : public SpellAndSkillPagesTest,
                       public ::testing::WithParamInterface<SkillCase> {};

// Checks the opened page against the row, then the record twice: as the page fills it on opening,
// and after OnFinish, which also writes the bases.
TEST_P(SkillStartTest, ARogueStartsWithItsBaseValuesAndTheWholePoolSpent) {
    const SkillCase& c = GetParam();
    Run([&](CPSheet& sheet) {
        WalkPastNamePage(sheet, c.combination, c.dexterity);
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageThiefSkills);
        EXPECT_EQ(m_skills.Points().Base(), c.base);
        EXPECT_EQ(m_skills.Points().Current(), c.current);
        EXPECT_EQ(m_skills.m_nPointsLeft, 0);
        // A bard sees and moves only its four skills.
        for (int s = 0; s < chargen::kThiefSkillCount; ++s)
            EXPECT_EQ(m_skills.Spin(s)->IsWindowVisible() != FALSE,
                      c.combination != kHalfElfBard || chargen::IsBardSkill(s));
        EXPECT_EQ(chargen::RecordedThiefSkills(Record()), c.current)
            << "the record holds the distribution";
        // Finish on the page stores its values, the bases too.
        ScriptedMessageBoxes boxes;
        // The message box comes up inside OnFinish, so its expected text has to be queued first.
        boxes.ExpectContaining("saved under the name of: ");
        sheet.OnFinish();
        EXPECT_EQ(Record().GetBaseClimbWalls(), c.base[chargen::kClimbWalls]);
        EXPECT_EQ(Record().GetOpenLocks(), c.current[chargen::kOpenLocks]);
    });
}

INSTANTIATE_TEST_SUITE_P(Rogues, SkillStartTest, ::testing::ValuesIn(kSkillCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SpellAndSkillPagesTest, SpinButtonsMovePointsWithinThePoolAndTheCaps) {
    Run([&](CPSheet& sheet) {
        WalkPastNamePage(sheet, kHumanThief, 13);
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageThiefSkills);
        const SkillValues start = m_skills.Points().Current();
        // Every point spent: up changes nothing.
        m_skills.Spin(chargen::kPickPockets)->Step(1);
        EXPECT_EQ(m_skills.Points().Current(), start);
        // One down frees a point and opens every skill again.
        m_skills.Spin(chargen::kOpenLocks)->Step(-1);
        EXPECT_EQ(m_skills.m_nPointsLeft, 1);
        m_skills.Spin(chargen::kPickPockets)->Step(1);
        // Pick Pockets opened at 30 and takes the point that Open Locks gave up by going from 15
        // to 14.
        EXPECT_EQ(m_skills.GetPickPockets(), 31);
        EXPECT_EQ(m_skills.m_nPointsLeft, 0);
        // Reset gives the bases and the whole pool; a skill stops at base + 30
        // and never goes below its base.
        m_skills.OnReset();
        EXPECT_EQ(m_skills.Points().Current(), m_skills.Points().Base());
        EXPECT_EQ(m_skills.m_nPointsLeft, 60);
        for (int i = 0; i < 35; ++i)
            m_skills.Spin(chargen::kClimbWalls)->Step(1);
        // Base 70 plus 30 is 100, so the last five of the 35 clicks do nothing and cost nothing:
        // 60 - 30 leaves 30 points.
        EXPECT_EQ(m_skills.GetClimbWalls(), 100);
        EXPECT_EQ(m_skills.m_nPointsLeft, 30);
        m_skills.Spin(chargen::kReadLanguages)->Step(-1);
        EXPECT_EQ(m_skills.GetReadLanguages(), 0);

        // Back and Next again keep the distribution.
        sheet.OnBack();
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageThiefSkills);
        EXPECT_EQ(m_skills.GetClimbWalls(), 100);
        EXPECT_EQ(m_skills.m_nPointsLeft, 30);
        // The race and class chosen again: the opening distribution again.
        sheet.OnBack();
        sheet.OnBack();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageCombination);
        // Picking the same combination still counts as a new choice and drops the moved points,
        // unlike plain Back and Next.
        m_combinations.PickCombination(kHumanThief);
        sheet.OnNext();
        m_name.m_scores[chargen::kDexterity] = 13;
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageThiefSkills);
        EXPECT_EQ(m_skills.Points().Current(), start);
        EXPECT_EQ(m_skills.m_nPointsLeft, 0);
        sheet.OnCancelButton();
    });
}

// A wizard and what its book should show: the chance for spells outside the school, the maximum,
// and the entries in the book list.
struct BookCase {
    const char* what;
    int combination, intelligence;
    int chanceOther, maximum, book;
};
// Every d100 rolls 1: the book takes the maximum, a specialist one more.
const BookCase kBookCases[] = {
    {"GeneralistIntelligence8", kHumanMage, 8, 0, 0, 0},
    {"GeneralistIntelligence18", kHumanMage, 18, 85, 18, 18},
    {"IllusionistIntelligence18", kHumanIllusionist, 18, 70, 18, 19},
};

class BookStartTest : public SpellAndSkillPagesTest,
                      public ::testing::WithParamInterface<BookCase> {};

TEST_P(BookStartTest, AWizardsBookFollowsItsIntelligenceAndSchool) {
    const BookCase& c = GetParam();
    const bool specialist = c.combination == kHumanIllusionist;
    Run([&](CPSheet& sheet) {
        WalkToNamePage(sheet, kDice, c.combination);
        m_name.m_scores[chargen::kIntelligence] = c.intelligence;
        // d100 is rand() % 100 + 1, so a scripted 0 rolls 1 and succeeds wherever the chance is
        // above 0. The script goes in after the walk, which needs kDice, and right before OnNext,
        // which opens the page that rolls.
        vyx::ScriptRandom(std::vector<int>(200, 0));
        sheet.OnNext();
        // A new script replaces the rest of the old one, so unused zeros do not reach later rolls.
        vyx::ScriptRandom({});
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageSpellBook);
        EXPECT_EQ(m_spells.m_nChanceOther, c.chanceOther);
        if (specialist) {
            EXPECT_EQ(m_spells.m_nChanceSchool, 100);
            EXPECT_GE(m_spells.m_bookList.FindStringExact(-1, "Spook"), 0) << "the free spell";
        }
        EXPECT_EQ(m_spells.m_nMaxSpells, c.maximum);
        // The free spell is left out of this count: the illusionist has learned 18 but lists 19,
        // while the generalist's two numbers agree.
        EXPECT_EQ(m_spells.m_nSpellsLearned, c.maximum);
        EXPECT_EQ(m_spells.m_bookList.GetCount(), c.book);
        EXPECT_EQ(m_spells.m_schoolList.IsWindowVisible() != FALSE, specialist);
        sheet.OnCancelButton();
    });
}

INSTANTIATE_TEST_SUITE_P(Wizards, BookStartTest, ::testing::ValuesIn(kBookCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SpellAndSkillPagesTest, TheBookReachesTheRecordWhenThePageIsLeft) {
    ScriptedMessageBoxes boxes;
    Run([&](CPSheet& sheet) {
        WalkToNamePage(sheet, kDice, kHalfElfMageThief);
        vyx::ScriptRandom(std::vector<int>(200, 0));
        sheet.OnNext();
        vyx::ScriptRandom({});
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageSpellBook);
        m_spells.m_strBookName = "Marginalia";
        // Copies the title into the edit control. Without it, the next transfer from the controls
        // would overwrite m_strBookName with the old text.
        m_spells.UpdateData(FALSE);
        // A mage/thief goes on to its skills.
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageThiefSkills);
        ASSERT_EQ(Record().GetSpellBooks()->GetSize(), 1);
        const auto* book = dynamic_cast<const CSpellBook*>(Record().GetSpellBooks()->GetAt(0));
        EXPECT_EQ(book->m_strTitle, "Marginalia");
        EXPECT_EQ(book->m_spells.GetSize(), m_spells.m_nMaxSpells);
        EXPECT_EQ(Record().GetSpellBookItems()->GetSize(), 1);
        const CStringArray& names = *Record().GetWizardSpellPageList();
        ASSERT_EQ(names.GetSize(), m_spells.m_nMaxSpells);
        const auto* copy = dynamic_cast<const CID*>(Record().GetWizardSpellPageItems()->GetAt(0));
        EXPECT_EQ(copy->GetName(), names.GetAt(0));
        EXPECT_EQ(copy->m_nLevel, 1);
        EXPECT_FALSE(copy->GetDescription().IsEmpty()) << "a copy of the catalogue's record";

        // Back to the book, Clear, Next: an empty book asks and leaves no book.
        sheet.OnBack();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageSpellBook);
        m_spells.OnClearSpells();
        EXPECT_EQ(m_spells.m_bookList.GetCount(), 0);
        boxes.ExpectContaining("You are allowed more spells in your Spell Book.", IDYES);
        sheet.OnNext();
        EXPECT_EQ(sheet.m_nCurPage, chargen::kPageThiefSkills);
        // Leaving the page replaces what the earlier visit stored: the book, its item and the
        // spell names go, instead of staying beside an empty book.
        EXPECT_EQ(Record().GetSpellBooks()->GetSize(), 0);
        EXPECT_EQ(Record().GetSpellBookItems()->GetSize(), 0);
        EXPECT_EQ(Record().GetWizardSpellPageList()->GetSize(), 0);
        sheet.OnCancelButton();
    });
    // Zero left means that the question was really asked; a box that did not come up would still
    // be pending.
    EXPECT_EQ(boxes.Pending(), 0u);
}

// Without a catalogue (nullptr) the store has just the names and the rules to go by, so it makes
// the spell items itself with level 1. An empty title becomes "Spell Book".
TEST(SpellBookStoreTest, SpellsTheCatalogueLacksKeepTheirNames) {
    chargen::SpellBookRules rules;
    rules.SetCharacter(18, chargen::kIllusion);
    vyx::ScriptRandom(std::vector<int>(200, 0));
    rules.Init();
    vyx::ScriptRandom({});
    CCharRecord record;
    const std::vector<CString> spells = {"Spook", "Sleep"};
    chargen::StoreNewSpellBook(record, "", spells, rules, nullptr);
    const auto* book = dynamic_cast<const CSpellBook*>(record.GetSpellBooks()->GetAt(0));
    EXPECT_EQ(book->m_strTitle, "Spell Book");
    const auto spell = [book](int i) { return dynamic_cast<const CID*>(book->m_spells.GetAt(i)); };
    // m_nHands carries the school mark here: Spook belongs to the illusionist's own list and gets
    // 1, Sleep does not and gets 0.
    EXPECT_EQ(spell(0)->m_nHands, 1) << "an own-school spell";
    EXPECT_EQ(spell(1)->m_nHands, 0);
    ASSERT_EQ(record.GetWizardSpellPageItems()->GetSize(), 2);
    const auto* kept = dynamic_cast<const CID*>(record.GetWizardSpellPageItems()->GetAt(1));
    EXPECT_EQ(kept->GetName(), "Sleep");
    EXPECT_EQ(kept->m_nArmorClass, 0);
    EXPECT_EQ(kept->m_nLevel, 1);
}

} // namespace

namespace {

// The proficiency page sits between the name page and the book here, and the book takes its
// Intelligence from it. The pages are walked in both directions, and the book stays at 18 spells.
TEST_F(SpellAndSkillPagesTest, AMageThiefGoesFromItsProficienciesToItsBookAndItsSkills) {
    CPPChar3 proficiencies;
    MakeSheetWith({{chargen::kPageProficiencies, &proficiencies},
                   {chargen::kPageSpellBook, &m_spells},
                   {chargen::kPageThiefSkills, &m_skills}});
    for (const char* name : {"Prof1.BMP", "Prof1a.BMP", "Prof2.BMP", "Prof2a.BMP"})
        WritePicture(name, 774, 476);
    ScriptedMessageBoxes boxes;
    Run([&](CPSheet& sheet) {
        WalkToNamePage(sheet, kDice, kHalfElfMageThief);
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageProficiencies);
        // The question comes up when slots are left, so it is queued just in that case; queued
        // without need it would fail the Pending check at the end.
        if (proficiencies.SlotsLeft())
            boxes.ExpectContaining("You still have slots left for proficiencies.", IDYES);
        vyx::ScriptRandom(std::vector<int>(200, 0));
        sheet.OnNext();
        vyx::ScriptRandom({});
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageSpellBook);
        EXPECT_EQ(m_spells.m_nIntelligence, 18) << "from the proficiency page";
        EXPECT_EQ(m_spells.Rules().School(), chargen::kGeneralist);
        // A generalist gets no free spell: at Intelligence 18 the list holds the maximum of 18 and
        // not 19.
        EXPECT_EQ(m_spells.m_bookList.GetCount(), 18);
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageThiefSkills);
        EXPECT_EQ(m_skills.m_nPointsLeft, 0);
        // Back keeps the book and the proficiency page.
        sheet.OnBack();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageSpellBook);
        EXPECT_EQ(m_spells.m_bookList.GetCount(), 18);
        sheet.OnBack();
        EXPECT_EQ(sheet.m_nCurPage, chargen::kPageProficiencies);
        sheet.OnCancelButton();
    });
    EXPECT_EQ(boxes.Pending(), 0u);
}

} // namespace
