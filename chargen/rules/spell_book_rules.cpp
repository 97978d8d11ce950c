/*
 * Fills a new wizard's first spell book from fixed tables, by d100 rolls or by single picks.
 * SetCharacter comes first, then Init, which works out the chances that Fill and the Learn methods
 * roll against. Fill rebuilds the lists and, in random mode, moves each spell that succeeds into
 * the book. After Clear it only lists them, and LearnOther and LearnSchool then take one spell at
 * a time out of their list. The count of learned spells against the maximum limits both ways.
 */
#include "chargen/rules/spell_book_rules.h"

#include "chargen/rules/combinations.h"
#include "chargen/rules/first_level_rules.h"

#include <algorithm>
#include <array>

namespace chargen {

namespace {

// The same names as data/names/first_level_wizard_spells.tsv (a test compares them).
constexpr const char* kSpells[kFirstLevelSpellCount] = {"Read Magic",
                                                        "Magic Missile",
                                                        "Sleep",
                                                        "Color Spray",
                                                        "Burning Hands",
                                                        "Charm Person",
                                                        "Armor",
                                                        "Enlarge*",
                                                        "Grease",
                                                        "Shocking Grasp",
                                                        "Taunt",
                                                        "Light",
                                                        "Phantasmal Force",
                                                        "Dancing Lights",
                                                        "Chill Touch",
                                                        "Wall of Fog",
                                                        "Hypnotism",
                                                        "Spook",
                                                        "Jump",
                                                        "Spider Climb",
                                                        "Orveth's Crackling Darts",
                                                        "Message",
                                                        "Ventriloquism",
                                                        "Detect Magic",
                                                        "Comprehend Languages*",
                                                        "Identify",
                                                        "Erase",
                                                        "Wizard Mark",
                                                        "Audible Glamer",
                                                        "Cantrip",
                                                        "Detect Undead",
                                                        "Feather Fall",
                                                        "Protection From Evil*",
                                                        "Shield",
                                                        "Find Familiar",
                                                        "Friends",
                                                        "Change Self",
                                                        "Gaze Reflection",
                                                        "Hold Portal",
                                                        "Mending",
                                                        "Mount",
                                                        "Ysolde's Phantom Lantern",
                                                        "Unseen Servant",
                                                        "Affect Normal Fires",
                                                        "Alarm",
                                                        "Fire Burst",
                                                        "Fist of Stone",
                                                        "Lasting Breath",
                                                        "Metamorphose Liquids",
                                                        "Karrow's Supple Bones",
                                                        "Conjure Spell Component",
                                                        "Blaise's Smoking Hand",
                                                        "Temmerin's Inner Eye",
                                                        "Patternweave",
                                                        "Abjuration Cantrip",
                                                        "Necromancy Cantrip",
                                                        "Divination Cantrip",
                                                        "Invocation/Evocation Cantrip",
                                                        "Enchantment/Charm Cantrip",
                                                        "Conjuration Cantrip",
                                                        "Conjuration/Summoning Cantrip",
                                                        "Alteration Cantrip",
                                                        "Illusion/Phantasm Cantrip",
                                                        "Enchanter"};

// The generalist's single list is spells 1 to 54 in number order. It leaves out the school
// cantrips from 55 on, and it is the one list that holds 30, the plain Cantrip.
constexpr auto kMageOther = [] {
    std::array<int, 54> all{};
    for (int i = 0; i < 54; ++i)
        all[static_cast<std::size_t>(i)] = i + 1;
    return all;
}();

// The numbers in these lists are 1-based, as FirstLevelSpell takes them: 33, 45 and 55 are
// Protection From Evil*, Alarm and Abjuration Cantrip. In random mode the first number of an own
// list is the free spell, so moving it changes what every such specialist starts with. The order
// doesn't show on the page, because the lists sort by name.
constexpr int kAbjurationOwn[] = {33, 45, 55};
constexpr int kAbjurationOther[] = {1,  2,  3,  15, 17, 34, 7,  9,  6,  36, 16, 11, 35, 41, 43,
                                    24, 31, 26, 56, 57, 21, 58, 59, 60, 51, 46, 52, 53, 54};
// Armor (7) leads, so it is the free spell of a random book.
constexpr int kConjurationOwn[] = {7, 9, 41, 35, 43, 61, 51};
constexpr int kConjurationOther[] = {1,  3,  4,  5,  10, 15, 8,  6,  17, 36, 11, 33, 12, 45, 19, 13,
                                     18, 32, 38, 39, 44, 14, 37, 29, 62, 25, 27, 40, 22, 20, 28, 23,
                                     24, 26, 31, 56, 57, 42, 63, 59, 55, 46, 47, 48, 49, 50};
constexpr int kDivinationOwn[] = {24, 31, 26, 1, 57, 53, 54};
constexpr int kDivinationOther[] = {3,  2,  4,  5,  10, 15, 6,  8,  17, 36, 13, 11, 16, 12, 42, 19,
                                    38, 32, 45, 33, 44, 39, 40, 22, 20, 28, 29, 37, 18, 23, 34, 21,
                                    27, 25, 56, 58, 63, 59, 14, 55, 62, 46, 47, 48, 49, 50, 52};
// The free spell is Sleep (3). Number 64 is used in this list only.
constexpr int kEnchantmentOwn[] = {3, 17, 36, 6, 11, 64, 59};
constexpr int kEnchantmentOther[] = {1,  4,  5,  7,  9,  12, 8,  33, 10, 18, 45, 38, 32, 44, 20, 23,
                                     24, 31, 26, 13, 37, 29, 35, 22, 40, 19, 27, 14, 25, 41, 43, 42,
                                     57, 63, 61, 39, 55, 28, 62, 46, 47, 48, 49, 50, 51, 53, 54};
constexpr int kIllusionOwn[] = {18, 13, 29, 37, 23, 42, 63};
constexpr int kIllusionOther[] = {1,  3,  4,  5,  10, 7,  17, 8,  6,  36, 12, 11, 9,  20, 38,
                                  14, 44, 25, 27, 32, 39, 19, 40, 22, 35, 26, 24, 28, 59, 57,
                                  62, 61, 41, 43, 31, 46, 47, 48, 49, 50, 51, 53, 54};
constexpr int kInvocationOwn[] = {2, 34, 16, 45, 21, 58, 46, 52};
constexpr int kInvocationOther[] = {4,  5,  10, 15, 8,  33, 12, 13, 18, 19, 1,  14, 29, 20,
                                    37, 32, 38, 39, 44, 24, 31, 26, 23, 42, 28, 22, 40, 27,
                                    25, 62, 55, 63, 57, 56, 46, 47, 48, 49, 50, 53, 54};
// With three own spells, one of them free, at most two count towards the maximum, and the rest of
// a random book comes from the other list.
constexpr int kNecromancyOwn[] = {15, 31, 56};
constexpr int kNecromancyOther[] = {1,  2,  4,  5,  10, 7,  33, 9,  16, 12, 19, 8,  38, 34, 20, 14,
                                    32, 45, 44, 27, 35, 24, 31, 26, 39, 41, 22, 40, 21, 43, 25, 62,
                                    55, 61, 28, 58, 57, 46, 47, 48, 49, 50, 51, 52, 53, 54};
// The longest own list, with 23 spells. Own spells are rolled first, so at Intelligence 15, with a
// maximum of 11, they can use up every place before the other list gets a roll.
constexpr int kAlterationOwn[] = {4,  5,  10, 8,  12, 20, 19, 38, 14, 44, 32, 27,
                                  39, 40, 22, 28, 25, 62, 46, 47, 48, 49, 50};
constexpr int kAlterationOther[] = {1,  2,  3,  9,  7,  45, 11, 17, 36, 6,  34,
                                    16, 18, 13, 37, 29, 23, 24, 31, 26, 21, 42,
                                    43, 41, 35, 61, 63, 58, 57, 51, 52, 53, 54};

// The rows must stay in the order of the School enum, as SpellsOfSchool uses the school as the
// index. The spans only point at the arrays above, which live as long as the program. The
// generalist's own list is empty.
const SchoolSpells kSchools[kSchoolCount] = {
    {"", "1ST LEVEL MAGE SPELLS", 606, 45, {}, kMageOther},
    {"ABJURATION SPELLS", "SECONDARY SPELLS", 597, 27, kAbjurationOwn, kAbjurationOther},
    {"CONJURATION/SUMMONING SPELLS", "SECONDARY SPELLS", 599, 47, kConjurationOwn,
     kConjurationOther},
    {"GREATER DIVINATION SPELLS", "SECONDARY SPELLS", 603, 46, kDivinationOwn, kDivinationOther},
    {"ENCHANTMENT/CHARM SPELLS", "SECONDARY SPELLS", 600, 46, kEnchantmentOwn, kEnchantmentOther},
    {"ILLUSION SPELLS", "SECONDARY SPELLS", 601, 48, kIllusionOwn, kIllusionOther},
    {"INVOCATION/EVOCATION SPELLS", "SECONDARY SPELLS", 602, 39, kInvocationOwn, kInvocationOther},
    {"NECROMANCY SPELLS", "SECONDARY SPELLS", 604, 40, kNecromancyOwn, kNecromancyOther},
    {"ALTERATION SPELLS", "SECONDARY SPELLS", 605, 47, kAlterationOwn, kAlterationOther}};

// Indexed by Intelligence: 9 gives 35, 18 gives 85 and 22 gives 98. These are base chances, which
// Init shifts for specialists.
constexpr int kChance[23] = {0,  0,  0,  0,  0,  0,  0,  0,  0,  35, 40, 45,
                             50, 55, 60, 65, 70, 75, 85, 95, 96, 97, 98};
// Indexed by Intelligence up to 18. Below 9 the maximum is 0, so a random book stays empty,
// without even the free spell.
constexpr int kMaximum[19] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 7, 7, 7, 9, 9, 11, 11, 14, 18};

} // namespace

const char* FirstLevelSpell(int number) {
    return kSpells[std::clamp(number, 1, kFirstLevelSpellCount) - 1];
}

// The class codes run in the order of the schools, so the distance from kMage is the school: code
// 12 gives 5, kIllusion. A code outside the range ends at the nearest school.
int SchoolOfClass(int classCode) {
    return std::clamp(classCode - kMage, 0, kSchoolCount - 1);
}

const SchoolSpells& SpellsOfSchool(int school) {
    return kSchools[std::clamp(school, 0, kSchoolCount - 1)];
}

int LearnChance(int intelligence) {
    return kChance[std::clamp(intelligence, 0, 22)];
}

// The table stops at 18, so 19 and above must not reach it. An Intelligence of 21 is clamped to 19
// and gives an illusionist 48, while 15 gives 11 in any school.
int MaxSpells(int intelligence, int school) {
    const int i = std::clamp(intelligence, 0, 19);
    return i >= 19 ? SpellsOfSchool(school).maxAtNineteen : kMaximum[i];
}

int OutcomePicture(BookOutcome outcome) {
    switch (outcome) {
    case BookOutcome::kAdded:
    case BookOutcome::kFreeAdded:
        return 607;
    case BookOutcome::kMaximum:
        return 608;
    case BookOutcome::kLost:
        return 610;
    case BookOutcome::kNeutral:
        // Neutral leaves the switch and takes the picture below. With no default label, a compiler
        // can warn when a new outcome has no case.
        break;
    }
    return 609;
}

const char* OutcomeText(BookOutcome outcome) {
    switch (outcome) {
    case BookOutcome::kAdded:
        return "The Spell was added to the Spell Book.";
    case BookOutcome::kLost:
        return "The Spell was not added to the Spell Book.";
    case BookOutcome::kMaximum:
        return "This is the maximum number of spells that can be learned.";
    case BookOutcome::kFreeAdded:
        return "A free spell was added to your Spell Book.";
    case BookOutcome::kNeutral:
        break;
    }
    return "";
}

// Stores the two values only. The chances stay those of the previous character until Init runs,
// and the lists and the maximum until the next Fill. Intelligence is kept unclamped, since the
// look-ups clamp it.
void SpellBookRules::SetCharacter(int intelligence, int school) {
    m_intelligence = intelligence;
    m_school = std::clamp(school, 0, kSchoolCount - 1);
}

void SpellBookRules::Init() {
    const int base = LearnChance(m_intelligence);
    if (Specialist()) {
        // A specialist gains 15 points on own spells and loses 15 on the others: at Intelligence
        // 16 the base of 70 becomes 85 and 55. The sum may pass 100, as at 19 with 95 + 15 = 110,
        // and then no d100 roll can fail.
        m_chanceSchool = base + 15;
        m_chanceOther = m_chanceSchool - 30;
    } else {
        // The school chance is left as it was, which does no harm, as a generalist's school list
        // is empty and is never rolled.
        m_chanceOther = base;
    }
    // The count must be back at 0 before Fill, which compares it with the maximum before each
    // roll. The mode is not touched here, so in manual mode Fill lists the spells without rolling.
    m_spellsLearned = 0;
    m_freePending = true;
    m_outcomeText.Empty();
    Fill();
}

void SpellBookRules::Clear() {
    // Set before Fill, which reads it to decide whether to roll. The chances are not worked out
    // again, so the ones from the last Init apply to the picks that follow.
    m_manual = true;
    m_freePending = true;
    m_spellsLearned = 0;
    m_outcome = BookOutcome::kNeutral;
    Fill();
}

void SpellBookRules::Reset() {
    m_manual = false;
    Init();
}

void SpellBookRules::Fill() {
    m_schoolList.Clear();
    m_otherList.Clear();
    m_book.Clear();
    m_bookSelection = -1;
    const SchoolSpells& spells = SpellsOfSchool(m_school);
    m_maxSpells = MaxSpells(m_intelligence, m_school);
    // Asked again for each spell, so once the maximum is reached the remaining spells are still
    // listed but no longer rolled.
    auto rolling = [this] { return !m_manual && m_maxSpells > m_spellsLearned; };
    if (Specialist()) {
        for (std::size_t i = 0; i < spells.own.size(); ++i) {
            // The spell is listed before it is tried, because MoveToBook takes it from the list by
            // position. One that fails its roll here stays listed, unlike in TryLearn.
            const int at = m_schoolList.Add(FirstLevelSpell(spells.own[i]));
            if (!rolling())
                continue;
            // The free spell takes no roll and is not counted, so with a maximum of 11 a
            // specialist's random book can hold 12 spells.
            if (i == 0)
                MoveToBook(m_schoolList, at, true); // the specialist's free spell
            else if (m_chanceSchool >= RollDie(100)) {
                MoveToBook(m_schoolList, at, true);
                ++m_spellsLearned;
            }
        }
    }
    for (const int number : spells.other) {
        const int at = m_otherList.Add(FirstLevelSpell(number));
        // rolling() comes first so that no die is thrown once the book is full or in manual mode.
        if (rolling() && m_chanceOther >= RollDie(100)) {
            MoveToBook(m_otherList, at, false);
            ++m_spellsLearned;
        }
    }
}

void SpellBookRules::MoveToBook(SortedItemList& from, int index, bool schoolSpell) {
    // A copy, not a reference: TextAt refers into the list, and RemoveAt below would pull the text
    // away before it is stored in m_schoolLearned.
    const CString name = from.TextAt(index);
    m_bookSelection = m_book.Add(name);
    from.RemoveAt(index);
    if (schoolSpell)
        m_schoolLearned.push_back(name);
}

// The caller must have checked the index and the maximum. A chance of 85 succeeds on a roll of 85
// or less. The spell leaves the list either way, but only a success counts towards the maximum.
void SpellBookRules::TryLearn(SortedItemList& from, int index, int chance, bool schoolSpell) {
    if (chance >= RollDie(100)) {
        MoveToBook(from, index, schoolSpell);
        ++m_spellsLearned;
        SetOutcome(BookOutcome::kAdded);
    } else {
        // A failed try loses the spell for this book.
        from.RemoveAt(index);
        SetOutcome(BookOutcome::kLost);
    }
}

void SpellBookRules::LearnOther(int index) {
    if (index >= 0 && index < m_otherList.Count() && m_maxSpells > m_spellsLearned)
        TryLearn(m_otherList, index, m_chanceOther, false);
    // Runs even when nothing was tried, so a pick made with a full book reports the maximum.
    CheckMaximum();
}

// In manual mode the first valid pick is the free spell: it needs no roll, is not counted and is
// allowed even at the maximum. Clearing m_freePending then sends later picks through TryLearn.
void SpellBookRules::LearnSchool(int index) {
    if (index >= 0 && index < m_schoolList.Count()) {
        if (!m_freePending && m_maxSpells > m_spellsLearned) {
            TryLearn(m_schoolList, index, m_chanceSchool, true);
        } else if (m_freePending && m_manual) {
            MoveToBook(m_schoolList, index, true);
            SetOutcome(BookOutcome::kFreeAdded);
            m_freePending = false;
        }
    }
    CheckMaximum();
}

// Must come after the outcome of the pick, which it replaces: the spell that fills the last place
// reports the maximum and not that it was added.
void SpellBookRules::CheckMaximum() {
    if (m_spellsLearned >= m_maxSpells)
        SetOutcome(BookOutcome::kMaximum);
}

void SpellBookRules::SetOutcome(BookOutcome outcome) {
    m_outcome = outcome;
    m_outcomeText = OutcomeText(outcome);
}

// Compares exactly, case included, unlike the prefix searches of the lists. The name must be
// spelled as in the spell table, with any asterisk.
bool SpellBookRules::IsSchoolSpell(const CString& name) const {
    return std::find_if(m_schoolLearned.begin(), m_schoolLearned.end(), [&](const CString& s) {
               return s.Compare(name) == 0;
           }) != m_schoolLearned.end();
}

} // namespace chargen
