// Storing a generated NPC into the character record, and the record read
// back by the update sheet's rules keeping the levels the NPC was made at.
#include "generator_fixture.h"

#include "chargen/rules/combinations.h"
#include "charupdate/rules/advancement.h"
#include "platform/testing/scripted_random.h"
#include "records/spell.h"

#include <algorithm>
#include <set>
#include <string>

using namespace chargen;

namespace {

// What the update sheet's first page makes of the stored record.
std::array<int, 4> LevelsReadBack(const CCharRecord& record) {
    // A new page for each call keeps one record's values from reaching the next. The levels are
    // read only after LoadFromRecord and then AfterLoad have run.
    charupdate::CAdvancement page;
    page.LoadFromRecord(record);
    page.AfterLoad();
    return page.m_levels;
}

using Saves = std::array<int, 5>;

// The five saves are all plain ints, so a wrong order would still compile. This order must match
// the arrays the dual-class test builds from the generator and from the record.
Saves SavesReadBack(const CCharRecord& record) {
    charupdate::CAdvancement page;
    page.LoadFromRecord(record);
    page.AfterLoad();
    const chargen::SavingThrows& s = page.m_saves;
    return {s.paralyzation, s.rodStaffWand, s.petrification, s.breathWeapon, s.spell};
}

} // namespace

TEST_F(GeneratorTest, StoringClearsWhatTheRecordHeldBefore) {
    CCharRecord record;
    record.SetName("Someone Else");
    record.SetPortraitFile("face.bmp");
    // The NPC made below has two classes, so nothing it stores can overwrite a fourth level with
    // one of its own. Only clearing brings this 9 back to 0.
    record.SetLevel4(9);
    record.SetWeaponProfId(33, 3);
    CStringArray history;
    history.Add("born in a storm");
    record.SetWizardSpellPageList(history);
    CObArray books;
    // This book has no title and no spells, so it would fail both checks in the loop below if it
    // were still in the record.
    CSpellBook book;
    books.Add(&book);
    record.SetSpellBooks(books);

    Choose("Human", "Fighter/Mage", {2, 1}, true);
    gen().m_strClass = "Fighter/Mage";
    vyx::SeedRandom(11);
    gen().Generate();
    CClassGroupFlags flags;
    // Set beforehand to show that StoreToRecord resets the flags: the comparison at the end covers
    // the whole structure, so a bard flag left at 1 would fail it.
    flags.m_nBard = 1;
    gen().StoreToRecord(record, flags);

    EXPECT_NE(record.GetName(), "Someone Else");
    EXPECT_FALSE(record.GetName().IsEmpty()) << "a given name of the table";
    EXPECT_FALSE(record.GetAlignment().IsEmpty()) << "any alignment suits a Fighter/Mage";
    EXPECT_EQ(record.GetPortraitFile(), "");
    // The other character's untitled book is gone: any book is one the NPC filled.
    for (int b = 0; b < record.GetSpellBooks()->GetSize(); ++b) {
        const auto* kept = static_cast<const CSpellBook*>(record.GetSpellBooks()->GetAt(b));
        EXPECT_EQ(kept->m_strTitle.Left(10), "Spell Book");
        EXPECT_GT(kept->m_spells.GetSize(), 0);
    }
    EXPECT_EQ(record.GetWizardSpellPageList()->GetSize(), 0);
    EXPECT_EQ(record.m_weaponProfIds[3], 0);
    EXPECT_EQ(record.GetLevel1(), 2);
    EXPECT_EQ(record.GetLevel2(), 1);
    EXPECT_EQ(record.GetLevel4(), 0);
    EXPECT_EQ(record.GetClassName(), "Fighter/Mage");
    EXPECT_EQ(record.GetBaseArmorClass(), 10);
    EXPECT_EQ(record.GetSkillSystem(), "Nonweapon");
    // A dual-class character needs at least 15 in the prime score of the first class and 17 in
    // that of the second: Strength for the Fighter, Intelligence for the Mage.
    EXPECT_GE(record.GetStrength(), 15);
    EXPECT_GE(record.GetIntelligence(), 17);
    EXPECT_EQ(record.GetHitPoints(), gen().m_nHitPoints);
    EXPECT_EQ(record.m_hitPointTableB[1], 0); // the Mage's level 1 lies below the Fighter's 2
    EXPECT_EQ(record.m_classCounters[0], 2);
    CClassGroupFlags expected;
    expected.m_nFighter = 1;
    expected.m_nWizardGroup = 1;
    EXPECT_EQ(flags, expected);
}

TEST_F(GeneratorTest, AgeHeightAndWeightByRaceAndCategory) {
    struct Case {
        const char* race;
        int female, level1;
        // Zeros give the lowest face of a die, so both male Humans come out at the same least
        // height and weight, 62 and 146. Their d100 rolls of 40 and 41 lie on either side of an
        // age category's edge, which is why the ages are 28 and 46. The first is 15 + 3 + 10.
        std::vector<int> dice; // d100 and the age dice, then height and weight dice
        int age, height, weight;
    } cases[] = {
        // young adult at level 5: 15 + 1d4 + 10
        {"Human", 0, 5, {d(100, 40), d(4, 3), 0, 0, 0, 0, 0, 0, 0, 0}, 28, 62, 146},
        {"Human", 0, 1, {d(100, 41), d(4, 1), 0, 0, 0, 0, 0, 0, 0, 0}, 46, 62, 146},
        {"Elf", 0, 1, {d(100, 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 105, 56, 93},
        {"Gnome", 1, 1, {d(100, 100), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 203, 37, 73},
        {"Half-Elf", 0, 2, {d(100, 71), d(6, 6), 0, 0, 0, 0, 0}, 89, 62, 113},
    };
    for (const Case& c : cases) {
        Choose(c.race, "Fighter", {c.level1});
        gen().m_bFemale = c.female;
        vyx::ScriptRandom(c.dice);
        // Age, height and weight draw from one script in this order. Swapping the calls would hand
        // the age dice to another roll and change the results.
        EXPECT_EQ(gen().RollAge(), c.age) << c.race;
        EXPECT_EQ(gen().RollHeight(), c.height) << c.race;
        EXPECT_EQ(gen().RollWeight(), c.weight) << c.race;
    }
    // A female Halfling: 32-46 inches, 53-68 pounds.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Choose("Halfling", "Thief", {1});
        gen().m_bFemale = 1;
        vyx::SeedRandom(seed);
        const int height = gen().RollHeight(), weight = gen().RollWeight();
        EXPECT_TRUE(height >= 32 && height <= 46) << height;
        EXPECT_TRUE(weight >= 53 && weight <= 68) << weight;
    }
}

// Every single class at every level, and every multi-class with any one of
// its first three levels set, comes back from the update sheet's rules at
// the levels it was made at (a multi-class druid above 15 is levelled by the
// sheet's own rule and is left out).
TEST_F(GeneratorTest, StoredLevelsReadBackUnchanged) {
    // One record serves every run, so a level left over from an earlier character would show up in
    // a place where 0 is expected.
    CCharRecord record;
    CClassGroupFlags flags;
    for (int code = 0; code < kClassCount; ++code) {
        for (int level = 1; level <= 20; ++level) {
            Choose("Human", ClassName(code), {level});
            // Twenty seeds belong to each class code, so no two cases share one: code 0 ends at
            // seed 20 and code 1 begins at 21.
            vyx::SeedRandom(static_cast<unsigned>(code * 20 + level));
            gen().ComputeExperience(1);
            gen().Generate();
            gen().StoreToRecord(record, flags);
            EXPECT_EQ(LevelsReadBack(record), (std::array<int, 4>{level, 0, 0, 0}))
                << ClassName(code) << " " << level;
        }
    }
    for (const char* text : charupdate::kMultiClassTexts) {
        // Find gives the position of the match, and a text that begins with Druid gives 0, so the
        // test must include 0.
        if (CString(text).Find("Druid") >= 0)
            continue;
        // This first choice only serves to learn how many classes the text names, which sets the
        // range of k. The character is chosen afresh for each level below.
        Choose("Half-Elf", text, {1});
        const int count = gen().m_nClassCount;
        for (int k = 1; k <= count; ++k) {
            for (int level = 1; level <= 20; ++level) {
                Choose("Half-Elf", text, {1, 1, 1});
                gen().Level(k) = level;
                vyx::SeedRandom(static_cast<unsigned>(k * 20 + level));
                gen().ComputeExperience(k);
                // The expected levels are taken from the generator after ComputeExperience rather
                // than assumed to be 1, and places beyond the class count are set to 0 although
                // Choose was given three levels. Taking them before Generate means that a level
                // changed there would fail as well.
                const std::array<int, 4> made = {gen().m_nLevel1, count > 1 ? gen().m_nLevel2 : 0,
                                                 count > 2 ? gen().m_nLevel3 : 0, 0};
                EXPECT_EQ(made[static_cast<std::size_t>(k - 1)], level);
                gen().Generate();
                gen().StoreToRecord(record, flags);
                EXPECT_EQ(LevelsReadBack(record), made) << text << " class " << k << " " << level;
            }
        }
    }
}

TEST_F(GeneratorTest, ASeededRunRepeatsItself) {
    CCharRecord first, second;
    CClassGroupFlags flags;
    for (CCharRecord* record : {&first, &second}) {
        Choose("Human", "Cleric/Mage", {5, 7}, true);
        // Seeding comes after Choose in both runs, so Generate starts from the same point in the
        // random sequence each time.
        vyx::SeedRandom(1234);
        gen().Generate();
        gen().StoreToRecord(*record, flags);
    }
    EXPECT_EQ(first.GetExperience(), second.GetExperience());
    EXPECT_EQ(first.GetHitPoints(), second.GetHitPoints());
    EXPECT_EQ(first.GetAge(), second.GetAge());
    EXPECT_EQ(first.GetMemorizedWizardSpells()->GetSize(),
              second.GetMemorizedWizardSpells()->GetSize());
    EXPECT_EQ(first.GetMemorizedPriestSpells()->GetSize(),
              second.GetMemorizedPriestSpells()->GetSize());
}

TEST_F(GeneratorTest, ADualClassNPCsSavesAreThoseTheUpdateSheetReadsBack) {
    struct Case {
        const char* classText;
        std::vector<int> levels;
        // An empty initialiser makes five zeros, which the end of the loop takes to mean that no
        // fixed row is given.
        Saves saves; // none: the sheet's own count is all that is asked
    } cases[] = {
        // The mage is not yet above the fighter: the mage's row alone.
        {"Fighter/Mage", {9, 3}, {14, 11, 13, 15, 12}},
        {"Fighter/Mage", {3, 9}, {}},
        {"Paladin/Cleric", {6, 2}, {}},
        {"Cleric/Thief", {4, 7}, {}},
    };
    CCharRecord record;
    CClassGroupFlags flags;
    for (const Case& c : cases) {
        Choose("Human", c.classText, c.levels, true);
        vyx::SeedRandom(7);
        gen().ComputeExperience(4);
        gen().Generate();
        gen().StoreToRecord(record, flags);
        SCOPED_TRACE(std::string(c.classText) + " " + std::to_string(c.levels[0]));
        const Saves made = {gen().m_nSaveParalyzation, gen().m_nSaveRodStaffWand,
                            gen().m_nSavePetrification, gen().m_nSaveBreathWeapon,
                            gen().m_nSaveSpell};
        // The same five saves are compared in three places: as the generator holds them, as the
        // update sheet works them out again, and as they stand in the record. A fault in storing
        // and a difference between the two sets of rules therefore fail on different lines.
        EXPECT_EQ(made, SavesReadBack(record));
        EXPECT_EQ(made, (Saves{record.GetSaveParalyzation(), record.GetSaveRodStaffWand(),
                               record.GetSavePetrification(), record.GetSaveBreathWeapon(),
                               record.GetSaveSpell()}));
        if (c.saves != Saves{}) {
            EXPECT_EQ(made, c.saves);
        }
    }
}

TEST_F(GeneratorTest, AWizardNPCCarriesTheSpellsItLearnedAndMovesAtItsRacesRate) {
    CCharRecord record;
    CClassGroupFlags flags;
    for (const char* race : {"Elf", "Dwarf"}) {
        // The race is wrapped in CString because comparing two plain character pointers would
        // compare addresses, not texts.
        Choose(race, race == CString("Elf") ? "Mage" : "Fighter", {9});
        vyx::SeedRandom(11);
        gen().ComputeExperience(1);
        gen().Generate();
        gen().StoreToRecord(record, flags);
        EXPECT_EQ(record.GetEncumberedMove(),
                  CString(std::to_string(record.GetBaseMove()).c_str()));
        EXPECT_GT(record.GetBaseMove(), 0);
    }
    // The mage (Elf) memorised spells: every one stands in a book it owns.
    bool memorizedAny = false;
    // A seed may leave the mage with nothing memorised, so up to 20 are tried. The loop stops at
    // the first that succeeds, which leaves that character in the record for the checks below.
    for (unsigned seed = 1; seed <= 20 && !memorizedAny; ++seed) {
        Choose("Elf", "Mage", {9});
        vyx::SeedRandom(seed);
        gen().ComputeExperience(1);
        gen().Generate();
        gen().StoreToRecord(record, flags);
        memorizedAny = record.GetMemorizedWizardSpells()->GetSize() > 0;
    }
    ASSERT_TRUE(memorizedAny);
    const CObArray& books = *record.GetSpellBooks();
    ASSERT_GT(books.GetSize(), 0);
    // Books and their inventory items are parallel lists, matched by position. This must be an
    // assertion that ends the test, since the loop below uses one index for both.
    ASSERT_EQ(record.GetSpellBookItems()->GetSize(), books.GetSize());
    std::set<CString> inBooks;
    for (int b = 0; b < books.GetSize(); ++b) {
        const auto* book = static_cast<const CSpellBook*>(books[b]);
        EXPECT_EQ(static_cast<const CID*>(record.GetSpellBookItems()->GetAt(b))->GetName(),
                  book->m_strTitle);
        EXPECT_LE(book->m_nPagesUsed, 100);
        const CStringArray& lines = *record.GetInventoryLines();
        // An inventory line for a book is its title with one space in front, so the search must
        // add that space to match the whole line.
        EXPECT_NE(std::find(lines.begin(), lines.end(), " " + book->m_strTitle), lines.end())
            << "the book is carried";
        for (int i = 0; i < book->m_spells.GetSize(); ++i) {
            const auto* spell = static_cast<const CID*>(book->m_spells[i]);
            EXPECT_GE(spell->m_nLevel, 1);
            // Names from all the books are gathered before any memorised spell is looked up,
            // because a spell may stand in any one of them.
            inBooks.insert(spell->GetName());
        }
    }
    const CObArray& memorized = *record.GetMemorizedWizardSpells();
    for (int i = 0; i < memorized.GetSize(); ++i) {
        const CString name = static_cast<const CID*>(memorized[i])->GetName();
        EXPECT_TRUE(inBooks.count(name)) << name.c_str() << " is memorised but in no book";
    }
}
