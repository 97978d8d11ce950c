/*
 * Checks the rules behind a wizard's spell book against scripted dice: which spells a school has,
 * what the book opens with, and how spells are learned by hand. Book() installs a script, sets the
 * character and runs Init, which fills the book in random mode; Clear then switches to manual
 * mode, where LearnSchool and LearnOther try one spell per call. The script is shared global
 * state, so a test sets the rolls before the call that uses them, and a new script replaces the
 * old one's rest.
 */
#include "chargen/rules/combinations.h"
#include "chargen/rules/spell_book_rules.h"
#include "platform/testing/scripted_random.h"
#include "platform/testing/test_folders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

using namespace chargen;

namespace {

// rand() values that make d100 (rand() % 100 + 1) roll `roll`.
int D100(int roll) {
    // The roll has to be 1 to 100: D100(1) gives 0, and 0 % 100 + 1 is 1 again.
    return roll - 1;
}

// The script has to be in place before Init, which rolls for the spells. Rolls that Init leaves
// over stay scripted after the return, so a test can count them with ScriptedRandomLeft.
SpellBookRules Book(int intelligence, int school, std::vector<int> script = {}) {
    vyx::ScriptRandom(std::move(script));
    SpellBookRules book;
    book.SetCharacter(intelligence, school);
    book.Init();
    return book;
}

// Contains cannot tell one copy from two, so this counts exact, case-sensitive matches.
int CountIn(const SortedItemList& list, const char* name) {
    int n = 0;
    for (const CString& text : list.Texts())
        n += text.Compare(name) == 0;
    return n;
}

} // namespace

TEST(SpellBook, SpellNamesMatchTheSharedNameList) {
    std::ifstream in(vyx::testing::SourceDataFolder() + "/names/first_level_wizard_spells.tsv");
    ASSERT_TRUE(in);
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        // Skips blank lines, # comments and the heading row; rfind with position 0 tests for a
        // prefix.
        if (line.empty() || line[0] == '#' || line.rfind("number", 0) == 0)
            continue;
        std::istringstream cells(line);
        std::string number, name;
        std::getline(cells, number, '\t');
        std::getline(cells, name, '\t');
        EXPECT_STREQ(FirstLevelSpell(std::stoi(number)), name.c_str()) << number;
        ++rows;
    }
    // Without the count a file with missing rows would pass.
    EXPECT_EQ(rows, kFirstLevelSpellCount);
}

TEST(SpellBook, SchoolListsAndTheirDocumentedShape) {
    struct Shape {
        int school;
        std::size_t own, other;
        const char* freeSpell;
    };
    const Shape shapes[] = {
        {kGeneralist, 0, 54, nullptr},         {kAbjuration, 3, 29, "Protection From Evil*"},
        {kConjuration, 7, 46, "Armor"},        {kDivination, 7, 47, "Detect Magic"},
        {kEnchantment, 7, 47, "Sleep"},        {kIllusion, 7, 43, "Spook"},
        {kInvocation, 8, 41, "Magic Missile"}, {kNecromancy, 3, 46, "Chill Touch"},
        {kAlteration, 23, 33, "Color Spray"}};
    for (const Shape& s : shapes) {
        const SchoolSpells& spells = SpellsOfSchool(s.school);
        EXPECT_EQ(spells.own.size(), s.own) << s.school;
        EXPECT_EQ(spells.other.size(), s.other) << s.school;
        // A generalist has no own spells, so own[0] exists just for the schools; there it is the
        // free spell.
        if (s.freeSpell) {
            EXPECT_STREQ(FirstLevelSpell(spells.own[0]), s.freeSpell);
        }
    }
    EXPECT_EQ(SpellsOfSchool(kInvocation).other[10], 1); // Read Magic eleventh
    EXPECT_EQ(SpellsOfSchool(kDivination).other.back(), 52);
    EXPECT_EQ(SchoolOfClass(kTransmuter), kAlteration);
    EXPECT_EQ(SpellsOfSchool(kAlteration).emblem, 605);
    // Intelligence tables, clamped.
    EXPECT_EQ(LearnChance(8), 0);
    EXPECT_EQ(LearnChance(30), 98);
    EXPECT_EQ(MaxSpells(18, kIllusion), 18);
    EXPECT_EQ(MaxSpells(25, kIllusion), 48);
    EXPECT_EQ(MaxSpells(19, kAbjuration), 27);
}

TEST(SpellBook, LowIntelligenceLearnsNothingNotEvenTheFreeSpell) {
    const SpellBookRules book = Book(8, kIllusion);
    EXPECT_EQ(book.MaxSpellCount(), 0);
    EXPECT_TRUE(book.Book().IsEmpty());
    EXPECT_EQ(book.SchoolList().Count(), 7);
    EXPECT_EQ(book.OtherList().Count(), 43);
    EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u);
}

TEST(SpellBook, SpecialistRollsInListOrderAndMayHoldMaximumPlusOne) {
    // Intelligence 18: school 100, other 70, maximum 18. Every roll succeeds.
    std::vector<int> hits(200, D100(1));
    SpellBookRules book = Book(18, kIllusion, hits);
    EXPECT_EQ(book.ChanceSchool(), 100);
    EXPECT_EQ(book.ChanceOther(), 70);
    EXPECT_EQ(book.SpellsLearned(), 18);
    EXPECT_EQ(book.Book().Count(), 19); // the free spell is not counted
    EXPECT_TRUE(book.IsSchoolSpell("Spook"));
    // Own list: six rolled after the free spell; then the other list from its first entry.
    EXPECT_TRUE(book.Book().Contains("Read Magic"));
    // Seven own spells are the free one and six rolled, so 18 - 6 = 12 come from the other list.
    EXPECT_EQ(book.OtherList().Count(), 43 - 12);
    // One roll per try, and rolling stops at the maximum of 18.
    EXPECT_EQ(vyx::ScriptedRandomLeft(), 200u - 18u);
    // A failed roll keeps the spell in its list; with Intelligence 9 the other chance is 20.
    std::vector<int> rolls = {D100(100), D100(100), D100(21), D100(20)};
    // The two 100s fail the school rolls left after the free spell, 21 misses the chance of 20 and
    // 20 just meets it. The failing rest keeps further spells out.
    rolls.resize(100, D100(100));
    const SpellBookRules low = Book(9, kNecromancy, rolls);
    EXPECT_EQ(low.ChanceOther(), 20);
    EXPECT_EQ(low.Book().Texts(), (std::vector<CString>{"Chill Touch", "Magic Missile"}));
    EXPECT_TRUE(low.SchoolList().Contains("Detect Undead"));
}

TEST(SpellBook, InvokerCanLearnFireBurstTwice) {
    SpellBookRules book = Book(19, kInvocation);
    book.Clear();
    // Taken without a roll and not counted, which is why two rolls are scripted below and two
    // spells learned at the end.
    book.LearnSchool(0); // the free spell
    vyx::ScriptRandom({D100(1), D100(1)});
    book.LearnSchool(book.SchoolList().FindPrefix("Fire Burst"));
    book.LearnOther(book.OtherList().FindPrefix("Fire Burst"));
    EXPECT_EQ(CountIn(book.Book(), "Fire Burst"), 2);
    EXPECT_EQ(book.SpellsLearned(), 2);
}

TEST(SpellBook, ManualModeTakesTheFreeSpellThenRollsEachTryOnce) {
    SpellBookRules book = Book(12, kEnchantment, std::vector<int>(100, D100(100)));
    book.Clear();
    EXPECT_TRUE(book.Book().IsEmpty());
    EXPECT_EQ(book.SchoolList().Count(), 7);
    // Clear then Next: an empty book.
    const int sleep = book.SchoolList().FindPrefix("Sleep");
    book.LearnSchool(sleep);
    EXPECT_EQ(book.Outcome(), BookOutcome::kFreeAdded);
    EXPECT_EQ(book.SpellsLearned(), 0);
    EXPECT_FALSE(book.FreeSpellPending());
    // A failed try removes the spell; a success counts.
    vyx::ScriptRandom({D100(100), D100(1)});
    book.LearnOther(book.OtherList().FindPrefix("Light"));
    EXPECT_EQ(book.Outcome(), BookOutcome::kLost);
    // By hand a failed try costs the spell, unlike the random fill, where it stays in the list.
    EXPECT_FALSE(book.OtherList().Contains("Light"));
    EXPECT_FALSE(book.Book().Contains("Light"));
    book.LearnOther(book.OtherList().FindPrefix("Grease"));
    EXPECT_EQ(book.Outcome(), BookOutcome::kAdded);
    EXPECT_EQ(book.SpellsLearned(), 1);
    EXPECT_STREQ(book.OutcomeMessage(), "The Spell was added to the Spell Book.");
    // No selection: only the maximum check.
    book.LearnOther(-1);
    EXPECT_EQ(book.Outcome(), BookOutcome::kAdded);
    // Reset is random again; the school spells once learned are kept.
    book.Reset();
    EXPECT_FALSE(book.Manual());
    EXPECT_TRUE(book.IsSchoolSpell("Sleep"));
}

TEST(SpellBook, RandomModeSchoolDoubleClickOnlyChecksTheMaximum) {
    SpellBookRules book = Book(9, kAbjuration, std::vector<int>(60, D100(1)));
    EXPECT_EQ(book.SpellsLearned(), 6);
    const int before = book.SchoolList().Count();
    // Six learned is the maximum at Intelligence 9. In random mode the call moves no spell and
    // just reports the full book.
    book.LearnSchool(0);
    EXPECT_EQ(book.SchoolList().Count(), before);
    EXPECT_EQ(book.Outcome(), BookOutcome::kMaximum);
}
