/*
 * Turns a record's spell books and memorised spells into four sorted lists and carries copying,
 * memorising, casting and deleting through to the data behind them. Show comes first: it binds the
 * record and works out spells per day, the filter entries and the known spells. Refresh rebuilds
 * the lists for the chosen filter, and Hide hands the memorised spells back and lets go of the
 * record. Books are edited in the record itself, while memorised spells live in private copies
 * meanwhile. A nonzero m_nHands marks a school spell, which can open one extra place at its level.
 */
#include "charupdate/rules/spell_page_model.h"

#include "charupdate/rules/spell_progressions.h"
#include "records/catalogue_item.h"
#include "records/char_record.h"
#include "records/spell.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_set>

namespace charupdate {

namespace {

constexpr const char* kAllLevels = "All Available Spells";
constexpr const char* kDefaultBook = "Spell Book";
constexpr const char* kLevelNames[kSpellLevels] = {
    "First-Level Spells",   "Second-Level Spells", "Third-Level Spells",
    "Fourth-Level Spells",  "Fifth-Level Spells",  "Sixth-Level Spells",
    "Seventh-Level Spells", "Eighth-Level Spells", "Ninth-Level Spells"};
// The school heading of each specialist, Abjurer to Transmuter.
constexpr int kSchoolHeadings[kWizardClasses] = {606, 597, 599, 603, 600, 601, 602, 604, 605};
// Equal to entry 0 of the table above, which SchoolHeading never reads because its loop starts at
// class 1.
constexpr int kBlankHeading = 606;

bool ValidLevel(int level) {
    return level >= 1 && level <= kSpellLevels;
}

// The key for the name set in Refresh, so that names differing just in case count as one spell.
std::string Folded(const CString& text) {
    CString lower = text;
    lower.MakeLower();
    return lower.str();
}

// The list box's exact search: the first item of that text, case ignored.
int FindExact(const chargen::SortedItemList& list, const CString& text) {
    for (int i = 0; i < list.Count(); ++i) {
        if (list.TextAt(i).CompareNoCase(text) == 0)
            return i;
    }
    return -1;
}

CObArray& Books(CCharRecord& record) {
    return *record.GetSpellBooks();
}

} // namespace

// The level is clamped: 0 gives the first name and 12 the ninth.
const char* WizardSpellLevelName(int level) {
    return kLevelNames[std::clamp(level, 1, kSpellLevels) - 1];
}

int SpellBookPages(int kind) {
    switch (kind) {
    case kSpellBookStandard:
        return 100;
    case kSpellBookScroll:
        return 25;
    case kSpellBookTraveling:
        return 50;
    default:
        return 0;
    }
}

float SpellBookWeight(int kind) {
    switch (kind) {
    case kSpellBookStandard:
        return 15.0f;
    case kSpellBookScroll:
        return 0.1f;
    case kSpellBookTraveling:
        return 3.0f;
    // An unlisted kind weighs whatever a newly constructed item does.
    default:
        return CID().m_fWeight;
    }
}

// These are defined here and not in the header because m_memorized holds unique_ptr<CID>, and
// destroying one needs the complete CID, which the header merely declares.
SpellPageModel::SpellPageModel() = default;
SpellPageModel::~SpellPageModel() = default;
SpellPageModel::SpellPageModel(SpellPageModel&&) noexcept = default;
SpellPageModel& SpellPageModel::operator=(SpellPageModel&&) noexcept = default;

int SpellPageModel::SpellsPerDay(int level) const {
    return ValidLevel(level) ? m_nSpellsPerDay[static_cast<std::size_t>(level - 1)] : 0;
}

// Clamps where SpellsPerDay answers 0, because a reference has to point at some existing vector.
const std::vector<CString>& SpellPageModel::Known(int level) const {
    return m_saKnown[static_cast<std::size_t>(std::clamp(level, 1, kSpellLevels) - 1)];
}

// Selects the added item at the index Add reports. Callers clear the selections first, so the new
// item ends up as the sole selection.
int SpellPageModel::Put(ListId id, const CString& text, int level) {
    const int at = m_lists[id].Add(text, level);
    m_selected[id] = at;
    return at;
}

// --- showing and hiding ---

void SpellPageModel::Show(CCharRecord& record, ICustomSpellSource& customs) {
    // Both pointers are borrowed, so the record and the spell source must outlive the showing.
    // Members that reach for the books test m_record first.
    m_record = &record;
    m_customs = &customs;
    // Set afresh each time: a specialist made a Mage on page 0 keeps no bonus.
    m_bSpecialist = std::any_of(m_bWizardClass.begin() + 1, m_bWizardClass.end(),
                                [](int flag) { return flag != 0; });
    m_levelEntries = {kAllLevels};
    m_nSpellsPerDay.fill(0);
    m_nLevelCount = 0;
    for (int level = 1; level <= kSpellLevels; ++level) {
        // A wizard level takes precedence: a character with both levels set gets the wizard's
        // numbers, and the bard's are not added.
        const int perDay = m_nWizardLevel != 0 ? WizardSpellsPerDay(m_nWizardLevel, level)
                           : m_nBardLevel != 0 ? BardSpellsPerDay(m_nBardLevel, level)
                                               : 0;
        // Refresh reads filter entry k as spell level k, which holds as long as the levels with
        // spells run upward from 1 without a gap.
        if (perDay > 0) {
            m_levelEntries.emplace_back(WizardSpellLevelName(level));
            ++m_nLevelCount;
        }
        m_nSpellsPerDay[static_cast<std::size_t>(level - 1)] = perDay;
    }
    // Intelligence lowers the count but not the entries built above. With spells at five levels
    // and a cap of 4, the filter still has six entries, while under the all-levels filter the
    // table's spells stop at level 4.
    m_nLevelCount = std::min(m_nLevelCount, HighestWizardSpellLevel(m_nInt));
    PrepareSpellBook();
    m_lists[kBook].Clear();
    // Must follow PrepareSpellBook, which gives a record without books a default one, so the
    // showing opens on the first book.
    if (Books(record).GetSize() > 0)
        m_strBook = static_cast<CSpellBook*>(Books(record)[0])->m_strTitle;
    m_nSelected = 0;
    m_memorized.clear();
    m_lists[kMemorized].Clear();
    const CObArray& memorized = *record.GetMemorizedWizardSpells();
    for (int i = 0; i < memorized.GetSize(); ++i) {
        // A copy keeps memorising and casting away from the record until Hide.
        auto copy = std::make_unique<CID>();
        *copy = *static_cast<const CID*>(memorized[i]);
        // A spell with a level outside 1 to 9 stays off the list but is kept among the copies, so
        // Hide still passes it back.
        if (ValidLevel(copy->m_nLevel))
            m_lists[kMemorized].Add(copy->GetName(), copy->m_nLevel);
        m_memorized.push_back(std::move(copy));
    }
    UpdateCounters();
    m_selected.fill(-1);
    SelectLevel(m_levelEntries.size() > 1 ? 1 : 0);
}

void SpellPageModel::PrepareSpellBook() {
    m_nOutcome = kOutcomeLoaded;
    m_nMaxPerLevel = MostSpellsPerLevel(m_nInt);
    RebuildKnownSpells();
    EnsureSpellBook();
}

void SpellPageModel::EnsureSpellBook() {
    if (!m_record || Books(*m_record).GetSize() > 0)
        return;
    // A book exists twice in the record: as an item with name, weight and, in m_nArmorClass, its
    // kind, and as the CSpellBook that holds the spells. Both are added together here to keep the
    // two arrays in step.
    auto* item = new CID;
    item->SetName(kDefaultBook);
    item->m_nArmorClass = kSpellBookStandard;
    item->m_fWeight = SpellBookWeight(kSpellBookStandard);
    m_record->GetSpellBookItems()->Add(item);
    auto* book = new CSpellBook;
    book->m_strTitle = kDefaultBook;
    book->m_nKind = kSpellBookStandard;
    Books(*m_record).Add(book);
}

void SpellPageModel::Hide() {
    if (!m_record)
        return;
    CStringArray names;
    for (const CString& text : m_lists[kBook].Texts())
        names.Add(text);
    m_record->SetWizardSpellPageList(names);
    m_record->SetWizardSpellPageItems(CObArray());
    // The array lends out pointers that m_memorized still owns, so it has to be handed over before
    // the clear below destroys the spells.
    CObArray memorized;
    for (const auto& spell : m_memorized)
        memorized.Add(spell.get());
    m_record->SetMemorizedWizardSpells(memorized);
    m_levelEntries.clear();
    m_lists[kBook].Clear();
    m_lists[kMemorized].Clear();
    m_memorized.clear();
    // A second Hide now returns at once, until Show binds a record again.
    m_record = nullptr;
}

CSpellBook* SpellPageModel::CurrentBook() const {
    if (!m_record)
        return nullptr;
    const CObArray& books = Books(*m_record);
    for (int i = 0; i < books.GetSize(); ++i) {
        auto* book = static_cast<CSpellBook*>(books[i]);
        if (book->m_strTitle == m_strBook)
            return book;
    }
    return books.GetSize() > 0 ? static_cast<CSpellBook*>(books[books.GetSize() - 1]) : nullptr;
}

bool SpellPageModel::SchoolListShown() const {
    return m_bSpecialist && !m_bBard;
}

bool SpellPageModel::SchoolListEnabled() const {
    return !m_bWizardClass[0] && !m_bBard;
}

int SpellPageModel::SchoolHeading() const {
    int heading = kBlankHeading;
    for (int c = 1; c < kWizardClasses; ++c) {
        // There is no early exit, so with several schools flagged the last one in class order
        // decides the heading.
        if (m_bWizardClass[static_cast<std::size_t>(c)])
            heading = kSchoolHeadings[c];
    }
    return heading;
}

// --- the refresh ---

void SpellPageModel::SelectLevel(int entry) {
    m_nSelected = entry >= 0 && entry < static_cast<int>(m_levelEntries.size()) ? entry : 0;
    Refresh();
}

void SpellPageModel::Refresh() {
    const int sel = m_nSelected;
    const auto passes = [&](int level) {
        return sel == 0 ? level >= 1 && level <= m_nLevelCount : level == sel;
    };
    // Custom and memorised spells use this wider test, table rows the one above. With
    // m_nLevelCount at 3 and the filter on all levels, a custom spell of level 5 is listed but a
    // table row of level 5 is not.
    const auto listed = [&](int level) { return ValidLevel(level) && (sel == 0 || level == sel); };
    // The custom spells first, then the table's, sorted in one go.
    const auto customs = [&] {
        std::vector<chargen::ListItem> items;
        if (m_customs)
            for (const CustomSpell& spell : m_customs->ReadAll())
                if (listed(spell.level))
                    items.push_back({spell.name, spell.level});
        return items;
    };
    // True when at least one class the character has carries the wanted code in this row; with no
    // class flag set, no row matches.
    const auto code = [&](const WizardSpellRow& row, int wanted) {
        for (int c = 0; c < kWizardClasses; ++c) {
            if (m_bWizardClass[static_cast<std::size_t>(c)] &&
                row.codes[static_cast<std::size_t>(c)] == wanted)
                return true;
        }
        return false;
    };

    std::vector<chargen::ListItem> available = customs();
    std::unordered_set<std::string> names;
    for (const chargen::ListItem& item : available)
        names.insert(Folded(item.text));
    // The insert stands last in the condition so that a row claims its name after passing the
    // class and level tests. Custom names are in the set already, so a custom spell displaces the
    // table's spell of the same name. A bard level admits rows whatever their class codes.
    for (const WizardSpellRow& row : WizardSpellTable()) {
        if ((m_nBardLevel != 0 || code(row, kMayLearn)) && passes(row.level) &&
            names.insert(Folded(row.name)).second)
            available.push_back({row.name, row.level});
    }
    m_lists[kAvailable].Clear();
    m_lists[kAvailable].AddAll(std::move(available));
    FillBookList();
    m_lists[kMemorized].Clear();
    for (const auto& spell : m_memorized) {
        if (listed(spell->m_nLevel))
            m_lists[kMemorized].Add(spell->GetName(), spell->m_nLevel);
    }
    // Needs both the finished available list and the filled book list, since it moves levels from
    // one to the other and drops the matches.
    TakeBookEntriesFrom(kAvailable);
    std::vector<chargen::ListItem> school = customs();
    for (const WizardSpellRow& row : WizardSpellTable()) {
        if (code(row, kOwnSchool) && passes(row.level))
            school.push_back({row.name, row.level});
    }
    m_lists[kSchool].Clear();
    m_lists[kSchool].AddAll(std::move(school));
    TakeBookEntriesFrom(kSchool);
    // The old indexes refer to lists that have just been replaced.
    m_selected.fill(-1);
    UpdateCounters();
}

void SpellPageModel::FillBookList() {
    m_lists[kBook].Clear();
    const CSpellBook* book = CurrentBook();
    if (!book)
        return;
    for (int i = 0; i < book->m_spells.GetSize(); ++i) {
        const auto* spell = static_cast<const CID*>(book->m_spells[i]);
        if (ValidLevel(spell->m_nLevel) && (m_nSelected == 0 || spell->m_nLevel == m_nSelected))
            m_lists[kBook].Add(spell->GetName(), spell->m_nLevel);
    }
}

// A book entry that a list offers again takes that entry's level, and the
// list loses it.
void SpellPageModel::TakeBookEntriesFrom(ListId id) {
    chargen::SortedItemList& book = m_lists[kBook];
    // Built aside so that re-adding entries with new levels cannot shift the indexes the loop is
    // using. If the book lists a spell at level 2 and the other list offers it at level 1, the
    // book's list shows 1; the spell stored in the book keeps its 2.
    chargen::SortedItemList updated;
    for (int i = 0; i < book.Count(); ++i) {
        int level = book.At(i).data;
        const int at = FindExact(m_lists[id], book.TextAt(i));
        if (at >= 0) {
            level = m_lists[id].At(at).data;
            m_lists[id].RemoveAt(at);
        }
        updated.Add(book.TextAt(i), level);
    }
    book = updated;
}

// --- the counters ---

void SpellPageModel::UpdateCounters() {
    const int sel = m_nSelected;
    // A marked spell sits in its level's bonus place, so one per level is added back to the places
    // left. With 4 and 2 spells per day, two levels counted and three spells memorised, one of
    // them a marked level 1 spell, the base is 6, bonusUsed 1 and m_nSpecLeft 1, and m_nLeft
    // becomes 6 - 3 + 1 = 4.
    int bonusUsed = 0;
    m_nSpecLeft = 0;
    if (m_bSpecialist) {
        const auto taken = [&](int level) {
            return std::any_of(m_memorized.begin(), m_memorized.end(), [&](const auto& spell) {
                return spell->m_nLevel == level && spell->m_nHands != 0;
            });
        };
        const int first = sel == 0 ? 1 : sel;
        const int last = sel == 0 ? m_nLevelCount : sel;
        for (int level = first; level <= last; ++level) {
            if (taken(level))
                ++bonusUsed;
            else
                ++m_nSpecLeft;
        }
    }
    int base = 0;
    if (sel == 0) {
        for (int perDay : m_nSpellsPerDay)
            base += perDay;
    } else {
        base = SpellsPerDay(sel);
    }
    // The count comes from the list and not from m_memorized, so the list must already match the
    // filter. The floor of 0 covers a record with more spells memorised than the day allows.
    m_nLeft = std::max(base - m_lists[kMemorized].Count() + bonusUsed, 0);
}

// --- spells known ---

void SpellPageModel::RebuildKnownSpells() {
    for (auto& known : m_saKnown)
        known.clear();
    m_bSchoolSpellAtLevel.fill(0);
    if (!m_record)
        return;
    // Reads all the books, not just the current one, so a spell written in two books counts once
    // towards the level's limit. That limit is not applied here: what the books hold is known,
    // even beyond m_nMaxPerLevel.
    const CObArray& books = Books(*m_record);
    for (int b = 0; b < books.GetSize(); ++b) {
        const CObArray& spells = static_cast<const CSpellBook*>(books[b])->m_spells;
        for (int i = 0; i < spells.GetSize(); ++i) {
            const auto* spell = static_cast<const CID*>(spells[i]);
            AddKnownSpell(spell->GetName(), spell->m_nLevel, spell->m_nHands);
        }
    }
}

void SpellPageModel::AddKnownSpell(const CString& name, int level, int mark) {
    if (!ValidLevel(level))
        return;
    const auto index = static_cast<std::size_t>(level - 1);
    std::vector<CString>& known = m_saKnown[index];
    const CString trimmed = Trimmed(name);
    if (std::find(known.begin(), known.end(), trimmed) != known.end())
        return;
    known.push_back(trimmed);
    if (mark != 0)
        m_bSchoolSpellAtLevel[index] = 1;
}

bool SpellPageModel::TryLearnSpell(const CString& name, int level, int mark) {
    if (!ValidLevel(level))
        return false;
    const auto index = static_cast<std::size_t>(level - 1);
    std::vector<CString>& known = m_saKnown[index];
    const CString trimmed = Trimmed(name);
    // A known spell can be copied into a further book even when its level is full, because it
    // takes no new place.
    if (std::find(known.begin(), known.end(), trimmed) != known.end())
        return true;
    const int count = static_cast<int>(known.size());
    // With a maximum of 7, an unmarked spell is accepted while up to 6 are known, and as the
    // eighth just for a specialist who already has a school spell at this level. A marked spell is
    // accepted while up to 7 are known, so it can itself be the eighth.
    if (mark == 0) {
        if (count < m_nMaxPerLevel ||
            (count == m_nMaxPerLevel && m_bSpecialist && m_bSchoolSpellAtLevel[index])) {
            known.push_back(trimmed);
            return true;
        }
        return false;
    }
    if (count > m_nMaxPerLevel)
        return false;
    known.push_back(trimmed);
    m_bSchoolSpellAtLevel[index] = 1;
    return true;
}

// --- copying ---

CopyResult SpellPageModel::CopySpellIntoBook(const CString& name, int level, int mark) {
    // A spell takes its level plus 0 to 5 pages, so level 3 needs 3 to 8. The draw comes before
    // the tests, so a refused copy uses up a random number too, and a retry may need a different
    // number of pages.
    const int pages = level + std::rand() % 6;
    if (!m_record)
        return CopyResult::kNothingSelected;
    if (Books(*m_record).GetSize() == 0) {
        m_strBook = kDefaultBook;
        EnsureSpellBook();
    }
    CSpellBook* book = CurrentBook();
    const int capacity = SpellBookPages(book->m_nKind);
    // Tested before TryLearnSpell, which records the spell as known when it succeeds; a full book
    // must leave the known spells untouched. In a book of 100 pages with 95 used, 5 more fit and 6
    // do not.
    if (capacity > 0 && book->m_nPagesUsed + pages > capacity)
        return CopyResult::kOutOfPages;
    if (!TryLearnSpell(name, level, mark)) {
        m_nOutcome = kOutcomeNotAdded;
        return CopyResult::kLevelFull;
    }
    auto* spell = new CID;
    spell->SetName(name);
    spell->m_nLevel = level;
    spell->m_nHands = mark;
    CustomSpell custom;
    if (m_customs && m_customs->Find(name, custom)) {
        spell->m_nCustomSpell = 1;
        spell->SetStringA(custom.description);
    }
    // The book holds the raw pointer from here on; DeleteSpell is where it is freed.
    book->m_spells.Add(spell);
    book->m_nPagesUsed += pages;
    return CopyResult::kCopied;
}

CopyResult SpellPageModel::CopyFrom(ListId id, int index, int mark) {
    if (index < 0 || index >= m_lists[id].Count())
        return CopyResult::kNothingSelected;
    // Taken by value because the entry is removed from its list before its text and level go into
    // the book list.
    const chargen::ListItem item = m_lists[id].At(index);
    const CopyResult result = CopySpellIntoBook(item.text, item.data, mark);
    if (result == CopyResult::kCopied) {
        m_selected.fill(-1);
        m_lists[id].RemoveAt(index);
        Put(kBook, item.text, item.data);
        m_nOutcome = kOutcomeAdded;
    }
    return result;
}

CopyResult SpellPageModel::CopyFromAvailable(int index) {
    return CopyFrom(kAvailable, index, 0);
}

// The mark of 1 is stored with the spell in the book, where RebuildKnownSpells and CanMemorize
// find it again.
CopyResult SpellPageModel::CopyFromSchool(int index) {
    return CopyFrom(kSchool, index, 1);
}

// --- memorising and casting ---

bool SpellPageModel::CanMemorize(const CString& name, int level, int& special) const {
    if (!ValidLevel(level))
        return false;
    // A school spell in a book lets a specialist memorise one more at its level.
    if (m_bSpecialist && m_record) {
        const CObArray& books = Books(*m_record);
        bool found = false;
        for (int b = 0; b < books.GetSize() && !found; ++b) {
            const CObArray& spells = static_cast<const CSpellBook*>(books[b])->m_spells;
            for (int i = 0; i < spells.GetSize() && !found; ++i) {
                const auto* spell = static_cast<const CID*>(spells[i]);
                found = spell->GetName() == name && spell->m_nHands != 0;
            }
        }
        // Set here but never reset, so the caller must pass in 0. The search covers every book by
        // name, so the mark counts even if the spell was copied into a book other than the current
        // one.
        if (found)
            special = 1;
    }
    int count = 0;
    bool used = false;
    for (const auto& spell : m_memorized) {
        if (spell->m_nLevel == level) {
            ++count;
            used = used || spell->m_nHands != 0;
        }
    }
    const int perDay = SpellsPerDay(level);
    if (count > perDay)
        return false;
    // With 3 spells per day, a spell is accepted while 0 to 2 are memorised, goes on to the bonus
    // test below at 3, and is refused at 4.
    if (count < perDay)
        return true;
    // The bonus place is a specialist's only.
    return m_bSpecialist && (used || special == 1);
}

bool SpellPageModel::Memorize(int index) {
    if (index < 0 || index >= m_lists[kBook].Count())
        return false;
    const chargen::ListItem item = m_lists[kBook].At(index);
    int special = 0;
    if (!CanMemorize(item.text, item.data, special)) {
        m_nOutcome = kOutcomeMaxMemorized;
        return false;
    }
    m_selected.fill(-1);
    // The spell stays in the book list, so memorising it again adds another entry. List and copies
    // must change together, before UpdateCounters reads both.
    Put(kMemorized, item.text, item.data);
    auto spell = std::make_unique<CID>();
    spell->SetName(item.text);
    spell->m_nLevel = item.data;
    spell->m_nHands = special;
    m_memorized.push_back(std::move(spell));
    m_nOutcome = kOutcomeMemorized;
    UpdateCounters();
    return true;
}

bool SpellPageModel::Cast(int index) {
    if (index < 0 || index >= m_lists[kMemorized].Count())
        return false;
    const CString name = m_lists[kMemorized].TextAt(index);
    m_lists[kMemorized].RemoveAt(index);
    m_selected[kMemorized] = -1;
    // The list is sorted and filtered, so its index does not fit m_memorized; the copy is looked
    // up by name, and one copy goes per cast.
    const auto it = std::find_if(m_memorized.begin(), m_memorized.end(),
                                 [&](const auto& spell) { return spell->GetName() == name; });
    if (it != m_memorized.end())
        m_memorized.erase(it);
    UpdateCounters();
    return true;
}

// --- deleting and the spell books ---

bool SpellPageModel::DeleteSpell(int index) {
    if (index < 0 || index >= m_lists[kBook].Count())
        return false;
    const chargen::ListItem item = m_lists[kBook].At(index);
    if (CSpellBook* book = CurrentBook()) {
        for (int i = 0; i < book->m_spells.GetSize(); ++i) {
            auto* spell = static_cast<CID*>(book->m_spells[i]);
            if (spell->GetName() == item.text) {
                // RemoveAt drops just the pointer, so the spell is deleted separately. The loop
                // stops there, as its bound and index no longer fit the shortened array.
                book->m_spells.RemoveAt(i);
                delete spell;
                break;
            }
        }
    }
    // Rebuilt from what remains instead of erasing the name, because a spell that is also in
    // another book stays known.
    RebuildKnownSpells();
    m_selected.fill(-1);
    m_lists[kBook].RemoveAt(index);
    Put(kAvailable, item.text, item.data);
    return true;
}

void SpellPageModel::AfterSpellBooks(const CString& chosenTitle) {
    m_strBook = chosenTitle;
    if (!m_record)
        return;
    // The items are thrown away and made anew from the books, so added, removed or renamed books
    // need no matching.
    CObArray& items = *m_record->GetSpellBookItems();
    for (int i = 0; i < items.GetSize(); ++i)
        delete items[i];
    items.RemoveAll();
    const CObArray& books = Books(*m_record);
    for (int i = 0; i < books.GetSize(); ++i) {
        auto* book = static_cast<CSpellBook*>(books[i]);
        // A negative kind is raised to 0 in the book itself, so book and item agree.
        book->m_nKind = std::max(book->m_nKind, 0);
        auto* item = new CID;
        item->SetName(book->m_strTitle);
        item->m_nArmorClass = book->m_nKind;
        item->m_fWeight = SpellBookWeight(book->m_nKind);
        items.Add(item);
    }
    if (books.GetSize() > 0) {
        m_nSelected = 0;
    } else {
        // With no book left, the title is reset to match the default book about to be made.
        m_strBook = kDefaultBook;
        EnsureSpellBook();
    }
    // The set of books may have changed, and with it the known spells; Refresh leaves those alone,
    // so they are rebuilt separately.
    RebuildKnownSpells();
    Refresh();
}

} // namespace charupdate
