// The generator's wizard and priest spells: slots, the spells learned or
// chosen, and the memorised spells as catalogue records.
#include "npc/generator/npc_generator.h"

#include "charupdate/rules/spell_page_model.h"
#include "records/spell.h"

#include "chargen/rules/first_level_rules.h"
#include "charupdate/rules/spell_progressions.h"
#include "platform/core/random.h"

#include <algorithm>

using namespace chargen;
using namespace charupdate;

namespace npc {

namespace {

// Index of a spell level (1 to 9) in the per-level arrays.
std::size_t At(int level) {
    // Level 3 gives index 2. A level outside the range lands on the nearest end, so the index
    // always fits the array.
    return static_cast<std::size_t>(std::clamp(level, 1, kSpellLevels) - 1);
}

// The caller owns the copy and can write its own level, count or mark into it without changing the
// catalogue's record.
std::unique_ptr<CID> CopyOf(const CID& item, const CString& name) {
    auto copy = std::make_unique<CID>();
    *copy = item;
    copy->SetName(name);
    return copy;
}

CString TrimmedRight(CString text) {
    text.TrimRight();
    return text;
}

bool Listed(const CStringArray& names, const CString& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

// --- wizard spells ---

void CNPCGenerator::ComputeWizardSlots() {
    m_nWizardSlots = {};
    m_nSpellLevelCount = 0;
    // The number of levels that have slots is used later as the highest level the NPC can cast,
    // which holds because slots open from level 1 upward without gaps.
    for (int level = 1; level <= kSpellLevels; ++level) {
        int slots = 0;
        // A wizard level takes precedence over a bard level. With neither, the slots and the count
        // stay 0, and the learning methods then pass over every spell of level 1 or more.
        if (m_nWizardLevel != 0)
            slots = WizardSpellsPerDay(m_nWizardLevel, level);
        else if (m_nBardLevel != 0)
            slots = BardSpellsPerDay(m_nBardLevel, level);
        m_nWizardSlots[At(level)] = slots;
        if (slots > 0)
            ++m_nSpellLevelCount;
    }
    m_nMaxWizardSpellLevel = HighestWizardSpellLevel(m_nInt);
    m_nMaxSpellsPerLevel = MostSpellsPerLevel(m_nInt);
    // Intelligence limits the levels but leaves the slots as they are: slots at five levels with a
    // limit of 4 give a count of 4.
    m_nSpellLevelCount = std::min(m_nSpellLevelCount, m_nMaxWizardSpellLevel);
}

void CNPCGenerator::LearnOwnSchoolSpells() {
    // A spell of the NPC's own school gets in by one of two ways: as the single grant of its spell
    // level, or by a percentage roll under the limit per level. The grant is marked in
    // m_nSchoolSpellsGranted and does not count against that limit.
    int chance = SpellLearnChance(m_nInt);
    if (!m_bHasClass[kMage])
        chance += 15;
    // Must follow the addition of 15. At 0 the percentage roll cannot succeed, since the lowest
    // roll is 1.
    if (m_bHasClass[kBard])
        chance = 0;
    for (int i = 0; i < m_nWizardSpellCount; ++i) {
        const WizardSpellRow& row = m_WizardSpells[static_cast<std::size_t>(i)];
        bool ownSchool = false;
        // Relies on the wizard classes holding the codes from kMage to the end, in the order of
        // the columns, so that code - kMage picks a class's own column.
        for (int code = kMage; code < kClassCount; ++code) {
            if (m_bHasClass[static_cast<std::size_t>(code)] &&
                row.codes[static_cast<std::size_t>(code - kMage)] == 1)
                ownSchool = true;
        }
        if (!ownSchool || row.level > m_nSpellLevelCount || m_lstWorkB.Contains(row.name))
            continue;
        const int level = row.level;
        bool add = false;
        // The row's place in the whole table weighs the grant: row 0 never gets it, row 1 in one
        // case of five, row 4 in four of five, and from row 5 on it is certain while the level's
        // grant is still open.
        if (RollDie(5) <= i && m_nSchoolSpellsGranted[At(level)] == 0) {
            add = true;
            m_nSchoolSpellsGranted[At(level)] = 1;
        } else if (chance >= RollDie(100) && m_nSpellsLearned[At(level)] < m_nMaxSpellsPerLevel) {
            add = true;
            ++m_nSpellsLearned[At(level)];
        }
        // The work list carries the level for memorising. The list of names is what later tells
        // MemorizeWizardSpells and StoreSpellBooks to mark the spell as own school.
        if (add) {
            m_lstWorkB.Add(row.name, level);
            m_saOwnSchoolSpells.Add(row.name);
        }
    }
}

void CNPCGenerator::LearnOtherSpells() {
    // A bard learns from level 2 on and may try every row, whatever its learn codes say.
    const bool bard = m_nBardLevel >= 2;
    int chance = 0;
    if (m_bHasClass[kMage] || bard)
        chance = SpellLearnChance(m_nInt);
    if (!m_bHasClass[kMage])
        chance -= 15;
    for (const WizardSpellRow& row : m_WizardSpells) {
        bool allowed = bard;
        for (int code = kMage; code < kClassCount; ++code) {
            if (m_bHasClass[static_cast<std::size_t>(code)] &&
                row.codes[static_cast<std::size_t>(code - kMage)] == 2)
                allowed = true;
        }
        // The count per level is shared with LearnOwnSchoolSpells, so spells learned there by
        // percentage roll use up part of the same limit.
        if (!allowed || row.level > m_nSpellLevelCount ||
            m_nSpellsLearned[At(row.level)] >= m_nMaxSpellsPerLevel)
            continue;
        if (RollDie(100) <= chance && !m_lstWorkB.Contains(row.name)) {
            m_lstWorkB.Add(row.name, row.level);
            ++m_nSpellsLearned[At(row.level)];
        }
    }
}

void CNPCGenerator::MemorizeWizardSpells() {
    m_saWizardPageList.RemoveAll();
    m_memorizedWizard.clear();
    // Kept for StoreSpellBooks, because ChoosePaladinRangerSpells empties the work list. This
    // method therefore has to run before that one.
    m_wizardBook = m_lstWorkB.Entries();
    m_bSchoolBonusUsed = {};
    for (const CNPCWorkList::Entry& spell : m_lstWorkB.Entries()) {
        const bool school = Listed(m_saOwnSchoolSpells, spell.text);
        const int level = spell.value;
        const int r = RollDie(3);
        // The first own-school spell of each level is memorised once as a bonus and uses no slot.
        // Later ones of that level compete for slots like the others.
        if (school && !m_bSchoolBonusUsed[At(level)]) {
            m_bSchoolBonusUsed[At(level)] = 1;
            AddMemorizedWizardSpell(spell.text, 1, level, 1);
        } else if (m_nSlotsUsed[At(level)] + r <= m_nWizardSlots[At(level)]) {
            // The roll is taken whole or not at all. With 4 slots and 2 used, a roll of 2 fits,
            // but a roll of 3 would make 5 and the spell is passed over.
            m_nSlotsUsed[At(level)] += r;
            for (int k = 0; k < r; ++k)
                AddMemorizedWizardSpell(spell.text, 1, level, school ? 1 : 0);
        }
    }
}

void CNPCGenerator::AddMemorizedWizardSpell(const CString& name, int memorize, int level,
                                            int schoolMark) {
    // The number only decides whether a record is made. Several castings need several calls, each
    // adding one record.
    if (memorize <= 0)
        return;
    const CString trimmed = TrimmedRight(name);
    const CID* item = Find(kWizardSpellCategory, trimmed);
    // A spell the catalogue does not hold is left out silently, although its slots have already
    // been counted as used.
    if (!item)
        return;
    auto copy = CopyOf(*item, trimmed);
    copy->m_nLevel = level;
    // The hands field has no use for a spell and carries the own-school mark, 1 or 0, here and in
    // the spell books.
    copy->m_nHands = schoolMark;
    m_memorizedWizard.push_back(std::move(copy));
}

// --- priest spells ---

void CNPCGenerator::ComputePriestSlots() {
    m_nPriestSlots = {};
    m_nPaladinRangerSlots = {};
    m_nPriestSpellLevelCount = m_nPaladinRangerSpellLevelCount = 0;
    for (int level = 1; level <= kPriestSpellLevels; ++level) {
        const int slots = m_nPriestLevel != 0 ? PriestSpellSlots(m_nPriestLevel, level) : 0;
        m_nPriestSlots[At(level)] = slots;
        if (slots > 0)
            ++m_nPriestSpellLevelCount;
        int warrior = 0;
        // Paladins get slots from level 9 and rangers from level 8. ChoosePaladinRangerSpells
        // tests the same thresholds, so the two must change together.
        if (m_nPaladinLevel >= 9)
            warrior = PaladinSpellSlots(m_nPaladinLevel, level);
        else if (m_nRangerLevel >= 8)
            warrior = RangerSpellSlots(m_nRangerLevel, level);
        m_nPaladinRangerSlots[At(level)] = warrior;
        if (warrior > 0)
            ++m_nPaladinRangerSpellLevelCount;
    }
    // Added after the levels were counted, and only where the class already gives a slot, so high
    // Wisdom adds castings but never opens a new spell level. Paladin and ranger slots get no
    // bonus.
    if (m_nWis >= 13 && m_nPriestLevel != 0) {
        for (int level = 1; level <= kPriestSpellLevels; ++level) {
            if (m_nPriestSlots[At(level)] > 0)
                m_nPriestSlots[At(level)] += WisdomBonusSpells(m_nWis, level);
        }
    }
}

void CNPCGenerator::ChoosePriestSpells() {
    // Collects every spell the priest may cast. The random choice is left to MemorizePriestSpells,
    // which empties the list again.
    m_lstWorkA.Clear();
    if (m_nPriestLevel == 0)
        return;
    for (const PriestSpellRow& row : m_PriestSpells) {
        const int s = row.sphere;
        bool allowed = false;
        // The cleric's rule wins if both classes are present. It names the spheres refused, the
        // druid's names those granted. A sphere 8 spell of level 4 is refused to a cleric but open
        // to a druid.
        if (m_bHasClass[kCleric])
            allowed = s != 2 && s != 12 && s != 16 && (s != 8 || row.level <= 3);
        else if (m_bHasClass[kDruid])
            allowed = s == 1 || s == 2 || s == 8 || s == 10 || s == 12 || s == 16 ||
                      (s == 7 && row.level <= 3);
        if (allowed && row.level <= m_nPriestSpellLevelCount && !m_lstWorkA.Contains(row.name))
            m_lstWorkA.Add(row.name, row.level);
    }
}

void CNPCGenerator::MemorizePriestSpells() {
    m_memorizedPriest.clear();
    std::array<int, kSpellLevels> used{};
    for (const CNPCWorkList::Entry& spell : m_lstWorkA.Entries()) {
        const bool favoured = spell.text == "Cure Light Wounds" || spell.text == "Detect Magic";
        // Favoured spells are wanted one to three times, the rest once or not at all.
        int n = favoured ? RollDie(3) : rand() % 2;
        // A number that does not fit is dropped, not reduced: with 5 slots and 4 used, a roll of 2
        // is lost, but a later spell wanting 1 can still take the last slot.
        if (used[At(spell.value)] + n <= m_nPriestSlots[At(spell.value)])
            used[At(spell.value)] += n;
        else
            n = 0;
        if (n > 0)
            AddMemorizedPriestSpell(spell.text, n, spell.value);
    }
    m_lstWorkA.Clear();
}

void CNPCGenerator::ChoosePaladinRangerSpells() {
    // Reuses the list that held the wizard spells, so those must be memorised by now. With neither
    // class at its level nothing is allowed and the list stays empty.
    m_lstWorkB.Clear();
    for (const PriestSpellRow& row : m_PriestSpells) {
        const int s = row.sphere;
        bool allowed = false;
        if (m_nPaladinLevel > 8)
            allowed = s == 5 || s == 7 || s == 10 || s == 13;
        else if (m_nRangerLevel >= 8)
            allowed = s == 2 || s == 12;
        if (allowed && row.level <= m_nPaladinRangerSpellLevelCount &&
            !m_lstWorkB.Contains(row.name))
            m_lstWorkB.Add(row.name, row.level);
    }
}

void CNPCGenerator::MemorizePaladinRangerSpells() {
    m_memorizedPaladinRanger.clear();
    std::array<int, kSpellLevels> used{};
    for (const CNPCWorkList::Entry& spell : m_lstWorkB.Entries()) {
        // One free slot is enough to go on, because the draw below is 0 or 1 and cannot overrun
        // the limit.
        if (used[At(spell.value)] >= m_nPaladinRangerSlots[At(spell.value)])
            continue;
        const int n = rand() % 2;
        used[At(spell.value)] += n;
        if (n > 0)
            AddMemorizedPaladinRangerSpell(spell.text, n, spell.value);
    }
    m_lstWorkB.Clear();
}

void CNPCGenerator::AddMemorizedPriestSpell(const CString& name, int count, int level) {
    AddMemorizedPriestItem(m_memorizedPriest, name, count, level);
}

void CNPCGenerator::AddMemorizedPaladinRangerSpell(const CString& name, int count, int level) {
    AddMemorizedPriestItem(m_memorizedPaladinRanger, name, count, level);
}

void CNPCGenerator::AddMemorizedPriestItem(std::vector<std::unique_ptr<CID>>& items,
                                           const CString& name, int count, int level) {
    const CString trimmed = TrimmedRight(name);
    const CID* item = Find(kPriestSpellCategory, trimmed);
    if (!item)
        return;
    auto copy = CopyOf(*item, trimmed);
    // The number of castings goes into the armour class field of a single record, unlike the
    // wizard spells, which get one record per casting.
    copy->m_nArmorClass = count;
    copy->m_nLevel = level;
    items.push_back(std::move(copy));
}

// --- spell books ---

namespace {

// A line of an item carried, under "Items Carried", where the inventory
// page puts a spell book.
void CarryLine(CStringArray& lines, const CString& name) {
    // Inserts directly below the heading, so a second book stands above the first. Without the
    // heading no line is added.
    for (int i = 0; i < lines.GetSize(); ++i) {
        if (lines[i] == "Items Carried") {
            lines.InsertAt(i + 1, " " + name);
            return;
        }
    }
}

} // namespace

void CNPCGenerator::StoreSpellBooks(CCharRecord& r) const {
    // The spells learned go into standard books, each spell taking its
    // level in pages (the fewest a copy takes), a new book when one is full.
    const int capacity = charupdate::SpellBookPages(kSpellBookStandard);
    CSpellBook* book = nullptr;
    for (const CNPCWorkList::Entry& spell : m_wizardBook) {
        // A spell of level 0 still takes one page.
        const int pages = std::max(spell.value, 1);
        // A spell is never split between books. If a book held 100 pages and 97 were used, a level
        // 3 spell would fill it exactly and a level 4 spell would open the next. An NPC without
        // spells gets no book.
        if (!book || book->m_nPagesUsed + pages > capacity) {
            // Numbered from the books already in the record: the first is plain "Spell Book", the
            // next "Spell Book 2".
            const int number = r.GetSpellBooks()->GetSize() + 1;
            CString title = "Spell Book";
            if (number > 1)
                title += CString(" ") + std::to_string(number).c_str();
            book = new CSpellBook;
            book->m_strTitle = title;
            book->m_nKind = kSpellBookStandard;
            // The book is filled through this pointer after it joins the record, so the record
            // must hold this very object.
            r.GetSpellBooks()->Add(book);
            // The book also exists as an item to be carried, with its kind in the armour class
            // field. The shared title links the item, the inventory line and the book.
            auto* item = new CID;
            item->SetName(title);
            item->m_nArmorClass = kSpellBookStandard;
            item->m_fWeight = charupdate::SpellBookWeight(kSpellBookStandard);
            r.GetSpellBookItems()->Add(item);
            CarryLine(*r.GetInventoryLines(), title);
        }
        const bool school = Listed(m_saOwnSchoolSpells, spell.text);
        auto* copy = new CID;
        copy->SetName(TrimmedRight(spell.text));
        copy->m_nLevel = spell.value;
        copy->m_nHands = school ? 1 : 0;
        book->m_spells.Add(copy);
        book->m_nPagesUsed += pages;
    }
}

} // namespace npc
