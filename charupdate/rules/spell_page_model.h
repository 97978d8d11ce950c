#pragma once
// The update wizard's wizard spell page without windows: the spells per day
// and the Intelligence limits, the four sorted lists (spells the character
// may copy, the specialist's school spells, the current book's spells and
// the memorised ones, each item carrying its spell level), the spells known
// per level, copying into the current book, memorising, casting and
// deleting, and the counters. The spell books are the record's and change
// in place; the memorised spells are a copy written back when the page hides.
// Spell levels outside 1 to 9 (from a custom file or a record) are never
// listed, known or memorised.

#include "chargen/rules/sorted_item_list.h"
#include "charupdate/rules/custom_spell_source.h"
#include "charupdate/rules/spell_levels.h"
#include "charupdate/rules/wizard_spell_table.h"

#include <array>
#include <memory>
#include <vector>

class CCharRecord;
class CID;
class CSpellBook;

namespace charupdate {

// The outcome pictures the page shows.
enum SpellOutcome {
    kOutcomeBlank = 609,
    kOutcomeLoaded = 670,   // spells learned before are in the book
    kOutcomeAdded = 607,    // the spell was added to the book
    kOutcomeNotAdded = 677, // the most spells of that level are known
    kOutcomeMaxMemorized = 678,
    kOutcomeMemorized = 679,
};

// What copying a spell into the book came to.
enum class CopyResult { kCopied, kOutOfPages, kLevelFull, kNothingSelected };

// The level filter's entries after "All Available Spells".
const char* WizardSpellLevelName(int level);
// A spell book's page capacity by kind (0 for a kind without a limit) and
// its item's weight.
int SpellBookPages(int kind);
float SpellBookWeight(int kind);

class SpellPageModel {
public:
    enum ListId { kAvailable, kSchool, kBook, kMemorized };
    static constexpr int kListCount = 4;

    // The sheet's values (set before each showing).
    int m_nInt = 0;
    std::array<int, kWizardClasses> m_bWizardClass{};
    int m_bBard = 0;
    int m_nWizardLevel = 0;
    int m_nBardLevel = 0;

    SpellPageModel();
    ~SpellPageModel();
    SpellPageModel(SpellPageModel&&) noexcept;
    SpellPageModel& operator=(SpellPageModel&&) noexcept;

    // A showing over `record`'s books and memorised spells; custom spells
    // come from `customs`. The filter ends on the first spell level.
    void Show(CCharRecord& record, ICustomSpellSource& customs);
    // Hiding: the record receives the book list as filtered and the memorised spells.
    void Hide();

    // The filter: 0 all levels, k spell level k; refills the four lists.
    void SelectLevel(int entry);
    void Refresh();
    int SelectedLevel() const { return m_nSelected; }
    // "All Available Spells" and a name per spell level with spells per day.
    const std::vector<CString>& LevelEntries() const { return m_levelEntries; }

    CopyResult CopyFromAvailable(int index);
    CopyResult CopyFromSchool(int index);
    // Memorises the book list's spell at `index`; false when refused (or
    // nothing selected).
    bool Memorize(int index);
    // Casts the memorised spell at `index`; false when nothing is selected.
    bool Cast(int index);
    // Deletes the book list's spell at `index` from the current book; false
    // when nothing is selected.
    bool DeleteSpell(int index);
    // After the spell books dialog: `chosenTitle` is the current book (empty:
    // the last), the book items follow the books.
    void AfterSpellBooks(const CString& chosenTitle);

    // What the page's buttons do to the known spells and the books.
    void RebuildKnownSpells();
    bool TryLearnSpell(const CString& name, int level, int mark);
    CopyResult CopySpellIntoBook(const CString& name, int level, int mark);
    bool CanMemorize(const CString& name, int level, int& special) const;
    void UpdateCounters();

    const chargen::SortedItemList& List(ListId id) const { return m_lists[id]; }
    int Selected(ListId id) const { return m_selected[id]; }
    bool Specialist() const { return m_bSpecialist; }
    int SpellsPerDay(int level) const;
    int LevelCount() const { return m_nLevelCount; }
    int MaxPerLevel() const { return m_nMaxPerLevel; }
    const std::vector<CString>& Known(int level) const;
    int SpellsLeft() const { return m_nLeft; }
    int SpecialistLeft() const { return m_nSpecLeft; }
    int Outcome() const { return m_nOutcome; }
    // The school list shows for a specialist; its heading picture (606 blank).
    bool SchoolListShown() const;
    bool SchoolListEnabled() const;
    int SchoolHeading() const;
    const CString& CurrentBookTitle() const { return m_strBook; }
    // The current book: the first whose title is the chosen one, else the last.
    CSpellBook* CurrentBook() const;
    const std::vector<std::unique_ptr<CID>>& Memorized() const { return m_memorized; }

private:
    void PrepareSpellBook();
    void EnsureSpellBook();
    void FillBookList();
    void AddKnownSpell(const CString& name, int level, int mark);
    void TakeBookEntriesFrom(ListId list);
    CopyResult CopyFrom(ListId list, int index, int mark);
    int Put(ListId id, const CString& text, int level);

    CCharRecord* m_record = nullptr;
    ICustomSpellSource* m_customs = nullptr;
    std::array<chargen::SortedItemList, kListCount> m_lists;
    std::array<int, kListCount> m_selected{-1, -1, -1, -1};
    std::vector<CString> m_levelEntries;
    int m_nSelected = 0;
    bool m_bSpecialist = false;
    std::array<int, kSpellLevels> m_nSpellsPerDay{};
    int m_nLevelCount = 0;
    int m_nMaxPerLevel = 0;
    std::array<std::vector<CString>, kSpellLevels> m_saKnown;
    std::array<int, kSpellLevels> m_bSchoolSpellAtLevel{};
    std::vector<std::unique_ptr<CID>> m_memorized;
    CString m_strBook;
    int m_nLeft = 0, m_nSpecLeft = 0;
    int m_nOutcome = kOutcomeBlank;
};

} // namespace charupdate
