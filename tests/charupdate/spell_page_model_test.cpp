/*
 * Checks the wizard spell page's model without a window: the table of spells, the lists by class
 * and level, the limits on copying, and memorising, casting and deleting. Each test fills a
 * character record and a fixed set of custom spells, sets class, level and Intelligence on a model
 * and calls Show, which reads the record and fills the lists. Actions take a list index, with -1
 * for no selection. Hide writes the memorised spells and the page list back, so a second model
 * shown on the same record starts from what the first one left. Scripted rolls make the page costs
 * of copying predictable.
 */
#include "charupdate/rules/spell_page_model.h"
#include "charupdate/rules/spell_progressions.h"

#include "platform/testing/scripted_random.h"
#include "records/catalogue_item.h"
#include "records/char_record.h"
#include "records/spell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace charupdate;
using Model = SpellPageModel;

namespace {

// Serves the custom spells from a vector the test fills before Show, so no library files are
// needed.
class FixedCustoms : public ICustomSpellSource {
public:
    std::vector<CustomSpell> spells;
    int reads = 0;
    const std::vector<CustomSpell>& ReadAll() override {
        ++reads;
        return spells;
    }
    // Ignores case in the name. On a miss it returns false and leaves the caller's spell
    // untouched.
    bool Find(const CString& name, CustomSpell& spell) override {
        for (const CustomSpell& s : spells) {
            if (s.name.CompareNoCase(name) == 0) {
                spell = s;
                return true;
            }
        }
        return false;
    }
};

// The wizard class index of a class code (Mage 0 ... Transmuter 8).
Model Wizard(int wizardClass, int level, int intelligence) {
    Model m;
    m.m_bWizardClass[static_cast<std::size_t>(wizardClass)] = 1;
    m.m_nWizardLevel = level;
    m.m_nInt = intelligence;
    return m;
}

// Compares names exactly, case included, unlike the lookup of custom spells above.
bool Lists(const Model& m, Model::ListId id, const char* name) {
    const auto texts = m.List(id).Texts();
    return std::find(texts.begin(), texts.end(), CString(name)) != texts.end();
}

// Gives -1 for a name that isn't listed, which the model treats as no selection. A misspelt name
// therefore shows up as a refused action.
int IndexOf(const Model& m, Model::ListId id, const char* name) {
    const auto texts = m.List(id).Texts();
    const auto it = std::find(texts.begin(), texts.end(), CString(name));
    return it == texts.end() ? -1 : static_cast<int>(it - texts.begin());
}

// Adds a book at the end of the record's list and leaves the book and its spells there for the
// record to keep. Each book starts with the same title, so a test that selects one by title has to
// rename it first.
void Book(CCharRecord& record, std::initializer_list<std::pair<const char*, int>> spells,
          int pagesUsed = 0, int mark = 0) {
    auto* book = new CSpellBook;
    book->m_strTitle = "Spell Book";
    book->m_nPagesUsed = pagesUsed;
    for (const auto& [name, level] : spells) {
        auto* spell = new CID;
        spell->SetName(name);
        spell->m_nLevel = level;
        // The mark tells a school spell from an ordinary one: 1 lets it take the specialist's
        // bonus place when memorised.
        spell->m_nHands = mark;
        book->m_spells.Add(spell);
    }
    record.GetSpellBooks()->Add(book);
}

} // namespace

TEST(UpdateSpellTable, HoldsThePagesRowsInFileOrder) {
    const auto& table = WizardSpellTable();
    ASSERT_EQ(table.size(), 466u);
    std::array<int, 9> levels{};
    std::set<CString> names;
    for (const WizardSpellRow& row : table) {
        // Levels 1 to 9 are counted at 0 to 8. The nine counts expected below add up to the 466
        // rows.
        ++levels[static_cast<std::size_t>(row.level - 1)];
        names.insert(row.name);
    }
    EXPECT_EQ(levels, (std::array<int, 9>{70, 59, 60, 58, 53, 51, 46, 35, 34}));
    // 59 rows fewer than the table has, so a name may stand in more than one row and can't serve
    // as a unique key.
    EXPECT_EQ(names.size(), 407u);
    EXPECT_EQ(table.front().name, CString("Read Magic"));
}

TEST(UpdateSpellPage, ListsFollowTheLearnCodes) {
    CCharRecord record;
    FixedCustoms customs;
    // The two flags say whether the spell is expected in the general list and in the school list.
    // Both false means that the class isn't offered it at all.
    struct Case {
        int wizardClass;
        const char* spell;
        bool available, school;
    } cases[] = {
        {6, "Detect Undead", false, false}, // Illusionist: 2, so available
        {7, "Detect Undead", false, true},  // Necromancer
        {3, "Detect Undead", false, true},  // Diviner
        {0, "Detect Undead", true, false},  // Mage
        {5, "Abjuration Cantrip", false, false}, {5, "Protection From Evil*", false, false},
        {1, "Fire Burst", true, false}, // an Abjurer finds it through other groups
    };
    cases[0].available = true;
    for (const Case& c : cases) {
        Model m = Wizard(c.wizardClass, 12, 18);
        m.Show(record, customs);
        // The lists follow the level filter, so the level is chosen before they are searched.
        m.SelectLevel(1);
        EXPECT_EQ(Lists(m, Model::kAvailable, c.spell), c.available) << c.wizardClass << c.spell;
        EXPECT_EQ(Lists(m, Model::kSchool, c.spell), c.school) << c.wizardClass << c.spell;
    }
    // Two names that differ only in case are listed once.
    Model mage = Wizard(0, 12, 18);
    mage.Show(record, customs);
    mage.SelectLevel(2);
    int ember = 0;
    for (const CString& text : mage.List(Model::kAvailable).Texts())
        ember += text.CompareNoCase("Ember Wheel") == 0;
    EXPECT_EQ(ember, 1);

    // A bard sees every name of the levels he may use; his school list holds only customs.
    Model bard;
    bard.m_bBard = 1;
    bard.m_nBardLevel = 20;
    bard.m_nInt = 18;
    // The second spell has a level no filter covers and must be left out without disturbing the
    // first.
    customs.spells = {{"Hearthglow", 2, "A warm light."}, {"Oddity", 12, "No level."}};
    bard.Show(record, customs);
    // Level 0 lifts the filter and shows the levels together, which the count below relies on.
    bard.SelectLevel(0);
    EXPECT_EQ(bard.LevelCount(), 6);
    std::set<CString> expected;
    for (const WizardSpellRow& row : WizardSpellTable()) {
        // The list drops names that differ only in case, so the expected set is folded to lower
        // case before it is counted.
        CString folded = row.name;
        folded.MakeLower();
        if (row.level <= 6)
            expected.insert(folded);
    }
    // The one added is the custom spell of level 2, which isn't in the table.
    EXPECT_EQ(bard.List(Model::kAvailable).Count(), static_cast<int>(expected.size()) + 1);
    EXPECT_TRUE(Lists(bard, Model::kAvailable, "Hearthglow"));
    EXPECT_FALSE(Lists(bard, Model::kAvailable, "Oddity")); // a level outside 1-9
    EXPECT_EQ(bard.List(Model::kSchool).Texts(), std::vector<CString>{"Hearthglow"});
}

TEST(UpdateSpellPage, ShowingMakesTheDefaultBookAndReadsTheLimits) {
    CCharRecord record;
    FixedCustoms customs;
    // At level 20 the class would allow more, so the six levels and seven spells checked below
    // come from the Intelligence of 12.
    Model m = Wizard(0, 20, 12);
    m.Show(record, customs);
    // The record began without books. Show adds one, along with an item that gives the book its
    // weight among the goods.
    ASSERT_EQ(record.GetSpellBooks()->GetSize(), 1);
    const auto* book = static_cast<const CSpellBook*>(record.GetSpellBooks()->GetAt(0));
    EXPECT_EQ(book->m_strTitle, CString("Spell Book"));
    EXPECT_EQ(book->m_nKind, 0);
    ASSERT_EQ(record.GetSpellBookItems()->GetSize(), 1);
    const auto* item = static_cast<const CID*>(record.GetSpellBookItems()->GetAt(0));
    EXPECT_EQ(item->GetName(), CString("Spell Book"));
    EXPECT_FLOAT_EQ(item->m_fWeight, 15.0f);
    EXPECT_EQ(m.Outcome(), kOutcomeLoaded);
    // Ten entries are the unfiltered one and the nine spell levels; the character's own reach is
    // LevelCount, which is smaller here.
    EXPECT_EQ(m.LevelEntries().size(), 10u);
    EXPECT_EQ(m.LevelCount(), 6);
    EXPECT_EQ(m.SelectedLevel(), 1);
    EXPECT_EQ(m.MaxPerLevel(), 7);
    // Each row gives Intelligence, spells allowed per level and highest spell level. At 8 both are
    // 0, so no wizard spell can be learnt, and at 19 the number per level has no limit.
    for (auto [intelligence, most, count] :
         {std::tuple{19, kNoSpellLimit, 9}, {9, 6, 4}, {8, 0, 0}, {17, 14, 8}, {18, 18, 9}}) {
        Model w = Wizard(0, 20, intelligence);
        w.Show(record, customs);
        EXPECT_EQ(w.MaxPerLevel(), most) << intelligence;
        EXPECT_EQ(w.LevelCount(), count) << intelligence;
    }
    // Hiding on one level stores only that level's book spells.
    Book(record, {}); // a second book: the first stays current
    static_cast<CSpellBook*>(record.GetSpellBooks()->GetAt(0))->m_strTitle = "Old Tome";
    Model w = Wizard(0, 5, 14);
    CCharRecord other;
    Book(other, {{"Sleep", 1}, {"Web", 2}});
    w.Show(other, customs);
    // The filter opens on level 1, so of the two spells in the book the page list receives Sleep
    // and not the second-level Web.
    w.Hide();
    EXPECT_EQ(other.GetWizardSpellPageList()->GetSize(), 1);
    EXPECT_EQ(other.GetWizardSpellPageList()->GetAt(0), CString("Sleep"));
}

TEST(UpdateSpellPage, CopyingKeepsToPagesAndTheSpellsKnown) {
    FixedCustoms customs;
    customs.spells = {{"Hearthglow", 1, "A warm light."}};
    {
        // 95 pages used: a first-level spell needs 1 + d6 - 1 pages.
        CCharRecord record;
        Book(record, {}, 95);
        Model m = Wizard(0, 3, 14);
        m.Show(record, customs);
        // The scripted value counts from 0, so 5 is a roll of 6. The spell then needs 1 + 6 - 1 =
        // 6 pages, and 95 + 6 = 101 is past the 100 a book holds.
        vyx::ScriptRandom({5});
        EXPECT_EQ(m.CopyFromAvailable(IndexOf(m, Model::kAvailable, "Sleep")),
                  CopyResult::kOutOfPages);
        // A roll of 5 needs five pages, and 95 + 5 fills the book to exactly 100, which is still
        // allowed.
        vyx::ScriptRandom({4});
        EXPECT_EQ(m.CopyFromAvailable(IndexOf(m, Model::kAvailable, "Sleep")), CopyResult::kCopied);
        EXPECT_EQ(m.CurrentBook()->m_nPagesUsed, 100);
        EXPECT_EQ(m.Outcome(), kOutcomeAdded);
        // A copied spell moves from one list to the other, so it can't be copied into the same
        // book twice.
        EXPECT_TRUE(Lists(m, Model::kBook, "Sleep"));
        EXPECT_FALSE(Lists(m, Model::kAvailable, "Sleep"));
        EXPECT_EQ(m.CopyFromAvailable(-1), CopyResult::kNothingSelected);
        vyx::ScriptRandom({0});
        // The first book is full by now, so a fresh one has to become the current book before
        // another copy can succeed.
        Book(record, {}, 0);
        // A custom spell carries its mark and description.
        m.AfterSpellBooks("");
        ASSERT_EQ(m.CopyFromAvailable(IndexOf(m, Model::kAvailable, "Hearthglow")),
                  CopyResult::kCopied);
        // The new book was empty, so the custom spell is its first entry.
        const auto* copied = static_cast<const CID*>(m.CurrentBook()->m_spells[0]);
        EXPECT_EQ(copied->m_nCustomSpell, 1);
        EXPECT_EQ(copied->GetStringA(), CString("A warm light."));
    }
    // Intelligence 9: six spells a level; an Abjurer's school spell may be the seventh.
    CCharRecord record;
    // Six first-level spells use up the limit for Intelligence 9 before either wizard tries to
    // copy a seventh.
    Book(record, {{"Sleep", 1},
                  {"Armor", 1},
                  {"Grease", 1},
                  {"Taunt", 1},
                  {"Chill Touch", 1},
                  {"Charm Person", 1}});
    for (int wizardClass : {0, 1}) {
        Model m = Wizard(wizardClass, 3, 9);
        m.Show(record, customs);
        vyx::ScriptRandom({0, 0, 0});
        EXPECT_EQ(m.CopyFromAvailable(IndexOf(m, Model::kAvailable, "Magic Missile")),
                  CopyResult::kLevelFull);
        EXPECT_EQ(m.Outcome(), kOutcomeNotAdded);
        // The mage has no school list to copy from, so his part ends with the refusal.
        if (wizardClass == 0)
            continue;
        EXPECT_EQ(m.CopyFromSchool(IndexOf(m, Model::kSchool, "Protection From Evil*")),
                  CopyResult::kCopied);
        // The seventh place is open to a school spell alone, as the refusal of another general
        // spell after it shows.
        EXPECT_EQ(m.Known(1).size(), 7u);
        EXPECT_EQ(m.CopyFromAvailable(IndexOf(m, Model::kAvailable, "Magic Missile")),
                  CopyResult::kLevelFull);
        // A spell already known elsewhere counts once, whatever the limit.
        EXPECT_TRUE(m.TryLearnSpell(" Sleep ", 1, 0));
        EXPECT_FALSE(m.TryLearnSpell("Sleep", 10, 0));
    }
}

TEST(UpdateSpellPage, MemorisingCastingAndTheSpecialistsBonus) {
    CCharRecord record;
    FixedCustoms customs;
    Book(record, {{"Sleep", 1}, {"Armor", 1}});
    Book(record, {{"Protection From Evil*", 1}}, 0, 1);
    // Renamed because both books were made with the same title and the selection below goes by
    // title.
    static_cast<CSpellBook*>(record.GetSpellBooks()->GetAt(1))->m_strTitle = "School";
    Model m = Wizard(1, 1, 12); // a first-level Abjurer: one spell a day
    m.Show(record, customs);
    EXPECT_TRUE(m.Specialist());
    EXPECT_EQ(m.SpellsLeft(), 1);
    EXPECT_EQ(m.SpecialistLeft(), 1);
    m.AfterSpellBooks("School");
    // Choosing another book resets the filter, so the level is selected again before the list is
    // searched.
    m.SelectLevel(1);
    EXPECT_TRUE(m.Memorize(IndexOf(m, Model::kBook, "Protection From Evil*")));
    EXPECT_EQ(m.Outcome(), kOutcomeMemorized);
    // A marked spell takes the bonus place first and leaves the ordinary one free, so a
    // first-level specialist can hold two.
    EXPECT_EQ(m.SpecialistLeft(), 0);
    EXPECT_EQ(m.SpellsLeft(), 1);
    m.AfterSpellBooks("Spell Book");
    m.SelectLevel(1);
    EXPECT_TRUE(m.Memorize(IndexOf(m, Model::kBook, "Sleep")));
    // The bonus place is gone and Sleep holds the daily one. An unmarked spell couldn't have used
    // the bonus place in either case.
    EXPECT_FALSE(m.Memorize(IndexOf(m, Model::kBook, "Armor")));
    EXPECT_EQ(m.Outcome(), kOutcomeMaxMemorized);
    EXPECT_FALSE(m.Memorize(-1));
    EXPECT_TRUE(m.Cast(IndexOf(m, Model::kMemorized, "Sleep")));
    EXPECT_FALSE(m.Cast(-1));
    m.Hide();
    // Sleep was cast before hiding, so the school spell is the one left to store.
    ASSERT_EQ(record.GetMemorizedWizardSpells()->GetSize(), 1);
    EXPECT_EQ(static_cast<const CID*>(record.GetMemorizedWizardSpells()->GetAt(0))->GetName(),
              CString("Protection From Evil*"));

    // Made a Mage on page 0: no specialist's bonus any more.
    Model mage = Wizard(0, 1, 12);
    mage.Show(record, customs);
    EXPECT_FALSE(mage.Specialist());
    mage.SelectLevel(1);
    // The stored school spell now counts against the mage's single daily place, as he has no bonus
    // place to put it in.
    EXPECT_EQ(mage.SpellsLeft(), 0);
    EXPECT_FALSE(mage.Memorize(IndexOf(mage, Model::kBook, "Sleep")));

    // Deleting puts the spell back among the available ones and forgets it.
    EXPECT_TRUE(mage.DeleteSpell(IndexOf(mage, Model::kBook, "Armor")));
    EXPECT_TRUE(Lists(mage, Model::kAvailable, "Armor"));
    // Known spells are counted over both books: Sleep in the first and the school spell in the
    // second are left.
    EXPECT_EQ(mage.Known(1).size(), 2u);
    EXPECT_FALSE(mage.DeleteSpell(-1));
}
