#pragma once
// A new wizard's first spell book: the 64 first-level spells, each school's
// own and other list (the order decides which spells are tried first), the
// Intelligence tables of the chance to learn and the maximum number of
// spells, and the book being filled: at random by d100 rolls, or spell by
// spell after Clear. Every look-up clamps its index.

#include "chargen/rules/sorted_item_list.h"

#include <span>
#include <vector>

namespace chargen {

// In the order of the wizard classes (codes 7 to 15).
enum School {
    kGeneralist,
    kAbjuration,
    kConjuration,
    kDivination,
    kEnchantment,
    kIllusion,
    kInvocation,
    kNecromancy,
    kAlteration
};
inline constexpr int kSchoolCount = 9;
inline constexpr int kFirstLevelSpellCount = 64;

// Spell 1 to 64 as the page shows it (a trailing asterisk marks a reversible spell).
const char* FirstLevelSpell(int number);
// The school of a wizard-group class code (7 to 15).
int SchoolOfClass(int classCode);

struct SchoolSpells {
    const char* schoolTitle; // the school list's heading; empty for the generalist
    const char* otherTitle;
    int emblem;        // banner picture resource, 597 to 606
    int maxAtNineteen; // maximum spells at Intelligence 19
    std::span<const int> own;
    std::span<const int> other;
};
const SchoolSpells& SpellsOfSchool(int school);

// Percent chance to learn for Intelligence 0 to 22.
int LearnChance(int intelligence);
// Maximum spells by learning for Intelligence 0 to 19 (19 by school).
int MaxSpells(int intelligence, int school);

enum class BookOutcome { kNeutral, kAdded, kLost, kMaximum, kFreeAdded };
// The outcome's picture resource and text ("" for neutral).
int OutcomePicture(BookOutcome outcome);
const char* OutcomeText(BookOutcome outcome);

class SpellBookRules {
public:
    void SetCharacter(int intelligence, int school);
    // A new random book: chances and maximum, the lists refilled and rolled.
    void Init();
    // Manual mode: every spell listed, nothing rolled, the free spell pending.
    void Clear();
    // Random mode again and a new book.
    void Reset();
    // A double click on the middle or school list at `index`; -1: no selection.
    void LearnOther(int index);
    void LearnSchool(int index);

    bool Specialist() const { return m_school != kGeneralist; }
    int School() const { return m_school; }
    int MaxSpellCount() const { return m_maxSpells; }
    int ChanceOther() const { return m_chanceOther; }
    int ChanceSchool() const { return m_chanceSchool; }
    int SpellsLearned() const { return m_spellsLearned; }
    bool Manual() const { return m_manual; }
    bool FreeSpellPending() const { return m_freePending; }
    BookOutcome Outcome() const { return m_outcome; }
    const CString& OutcomeMessage() const { return m_outcomeText; }
    const SortedItemList& SchoolList() const { return m_schoolList; }
    const SortedItemList& OtherList() const { return m_otherList; }
    const SortedItemList& Book() const { return m_book; }
    // The position of the spell last put into the book (-1 none).
    int BookSelection() const { return m_bookSelection; }
    // Own-school spells that ever reached the book; kept for the page's life.
    const std::vector<CString>& SchoolSpellsLearned() const { return m_schoolLearned; }
    bool IsSchoolSpell(const CString& name) const;

private:
    void Fill();
    void MoveToBook(SortedItemList& from, int index, bool schoolSpell);
    void TryLearn(SortedItemList& from, int index, int chance, bool schoolSpell);
    void SetOutcome(BookOutcome outcome);
    void CheckMaximum();

    int m_intelligence = 0;
    int m_school = kGeneralist;
    int m_maxSpells = 0, m_chanceOther = 0, m_chanceSchool = 0, m_spellsLearned = 0;
    bool m_manual = false, m_freePending = false;
    BookOutcome m_outcome = BookOutcome::kNeutral;
    CString m_outcomeText;
    SortedItemList m_schoolList, m_otherList, m_book;
    int m_bookSelection = -1;
    std::vector<CString> m_schoolLearned;
};

} // namespace chargen
