/*
 * Works out which priest spells the two sides of the page may list and tracks how many of each are
 * memorized. The slot functions give the slots per level, the rule functions choose the spheres,
 * and CPriestSpellSide joins them: Fill builds the level lists, Apply puts saved counts on them,
 * Memorize and Cast change the counts, and Collect turns them into records. Fill must come before
 * Apply, which only marks lines already listed. m_totals holds the sum of the counts of each
 * level, so the two have to change together.
 */
#include "charupdate/rules/priest_spells.h"

#include "records/catalogue_item.h"
#include "records/data_store.h"
#include "records/spell.h"
#include "treasure/engine/built_in_texts.h"

#include <algorithm>
#include <cstdlib>

namespace charupdate {

namespace {

constexpr const char* kLevelNames[kSpellLevels] = {
    "First-Level Spells",   "Second-Level Spells", "Third-Level Spells",
    "Fourth-Level Spells",  "Fifth-Level Spells",  "Sixth-Level Spells",
    "Seventh-Level Spells", "Eighth-Level Spells", "Ninth-Level Spells"};

// The columns run sphere, level, name, but the struct takes name, level, sphere, so the cell
// indices run backwards. Text that atoi cannot read becomes 0, and Fill drops a level of 0.
std::vector<BuiltinPriestSpell> ReadBuiltinTable() {
    std::vector<BuiltinPriestSpell> table;
    // Cells: sphere, level, name, npc_first, tables.
    ForEachTextRow(kPriestSpellsTsv, "priest_spells.tsv", 5,
                   [&](const TextRow& cells, const TextRowFailure&) {
                       if (cells[4] != "both" && cells[4] != "page")
                           return;
                       table.push_back({CString(cells[2].c_str()), std::atoi(cells[1].c_str()),
                                        std::atoi(cells[0].c_str())});
                   });
    return table;
}

// Case is ignored, so "Bless" and "BLESS" count as the same spell.
bool Holds(const std::vector<PriestSpellLine>& list, const CString& name) {
    return std::any_of(list.begin(), list.end(), [&](const PriestSpellLine& line) {
        return line.name.CompareNoCase(name) == 0;
    });
}

} // namespace

// The index starts at 0 and is clamped: -1 gives the first level's name and 9 the ninth's.
const char* SpellLevelName(int index) {
    return kLevelNames[std::clamp(index, 0, kSpellLevels - 1)];
}

SpellSlots PriestSideSlots(const PriestCaster& caster) {
    SpellSlots side;
    if (caster.priestLevel <= 0)
        return side;
    for (int level = 1; level <= 7; ++level) {
        int& count = side.perLevel[static_cast<std::size_t>(level - 1)];
        count = PriestSpellSlots(caster.priestLevel, level);
        if (count != 0) {
            // Fill takes levelCount as the highest level to list, which holds as long as slots
            // start at level 1 and leave no gap: slots at levels 1 to 3 give 3.
            ++side.levelCount;
            // Only a level that has slots gains by Wisdom.
            count += WisdomBonusSpells(caster.wisdom, level);
        }
    }
    return side;
}

SpellSlots WarriorSideSlots(const PriestCaster& caster) {
    SpellSlots side;
    // The paladin goes first, so a character past both limits gets the paladin's four spell levels
    // and not the ranger's three. Wisdom adds nothing on this side.
    const bool paladin = caster.paladinLevel > 8;
    if (!paladin && caster.rangerLevel <= 7)
        return side;
    for (int level = 1; level <= (paladin ? 4 : 3); ++level) {
        const int count = paladin ? PaladinSpellSlots(caster.paladinLevel, level)
                                  : RangerSpellSlots(caster.rangerLevel, level);
        side.perLevel[static_cast<std::size_t>(level - 1)] = count;
        if (count != 0)
            ++side.levelCount;
    }
    return side;
}

// A character with both cleric and druid levels gets the cleric's rule.
SphereRule PriestSideRule(const PriestCaster& caster) {
    if (caster.priestLevel == 0)
        return SphereRule::kNone;
    if (caster.clericLevel != 0)
        return SphereRule::kCleric;
    return caster.druidLevel != 0 ? SphereRule::kDruid : SphereRule::kNone;
}

// Repeats the level limits and the paladin's precedence of WarriorSideSlots; if only one of them
// changed, slots and spells would follow different classes.
SphereRule WarriorSideRule(const PriestCaster& caster) {
    if (caster.paladinLevel > 8)
        return SphereRule::kPaladin;
    return caster.rangerLevel > 7 ? SphereRule::kRanger : SphereRule::kNone;
}

// The cleric's rule lists what is refused and the others what is admitted, so a new sphere number
// would open to clerics alone. Sphere 8 passes for a cleric at spell level 3 but not at 4, and for
// a druid at any level.
bool SphereAdmits(SphereRule rule, int sphere, int spellLevel) {
    switch (rule) {
    case SphereRule::kCleric:
        if (sphere == 2 || sphere == 12 || sphere == 16)
            return false;
        return sphere != 8 || spellLevel <= 3;
    case SphereRule::kDruid:
        if (sphere == 7)
            return spellLevel <= 3;
        return sphere == 1 || sphere == 2 || sphere == 8 || sphere == 10 || sphere == 12 ||
               sphere == 16;
    case SphereRule::kPaladin:
        return sphere == 5 || sphere == 7 || sphere == 10 || sphere == 13;
    case SphereRule::kRanger:
        return sphere == 2 || sphere == 12;
    case SphereRule::kNone:
        break;
    }
    return false;
}

const std::vector<BuiltinPriestSpell>& BuiltinPriestSpellTable() {
    static const std::vector<BuiltinPriestSpell> table = ReadBuiltinTable();
    return table;
}

std::vector<CustomPriestSpell> ReadCustomPriestSpells() {
    std::vector<CustomPriestSpell> spells;
    CFileList store(CFileList::kPriestSpells);
    const records::NameList& names = store.GetNames();
    for (int i = 0; i < names.GetSize(); ++i) {
        const CString path = store.FindByName(names[i]);
        CSpell spell;
        // A name without a path, or whose file does not open, is skipped, so one bad entry does
        // not cost the rest.
        if (path.IsEmpty() || !spell.OnOpenDocument(path))
            continue;
        spells.push_back({names[i], spell.m_nLevel, spell.m_strDescription});
    }
    return spells;
}

CString PriestSpellLine::Text() const {
    CString text;
    text.Format("%2d %s", count, name.c_str());
    return text;
}

// Reads m_slots, so the slots must be set first. New lines start at count 0 while m_totals is left
// alone; Apply resets it.
void CPriestSpellSide::Fill(SphereRule rule, const std::vector<CustomPriestSpell>& custom) {
    for (auto& list : m_lists)
        list.clear();
    for (const BuiltinPriestSpell& spell : BuiltinPriestSpellTable()) {
        if (spell.level < 1 || spell.level > m_slots.levelCount ||
            !SphereAdmits(rule, spell.sphere, spell.level))
            continue;
        auto& list = m_lists[static_cast<std::size_t>(spell.level - 1)];
        // A spell that the table names under several admitted spheres is listed once per level.
        if (!Holds(list, spell.name))
            list.push_back({0, spell.name, spell.level, false, CString()});
    }
    for (const CustomPriestSpell& spell : custom) {
        // Custom spells face no sphere test. They come after the built-in ones, so a custom spell
        // with a name already in its level's list is left out.
        if (spell.level < 1 || spell.level > kSpellLevels || spell.level > m_slots.levelCount)
            continue;
        auto& list = m_lists[static_cast<std::size_t>(spell.level - 1)];
        if (!Holds(list, spell.name))
            list.push_back({0, spell.name, spell.level, true, spell.description});
    }
}

int CPriestSpellSide::Total(int index) const {
    return index >= 0 && index < kSpellLevels ? m_totals[static_cast<std::size_t>(index)] : 0;
}

const std::vector<PriestSpellLine>& CPriestSpellSide::Lines(int index) const {
    return m_lists[static_cast<std::size_t>(std::clamp(index, 0, kSpellLevels - 1))];
}

void CPriestSpellSide::ChooseLevel(int index) {
    m_nCurrentSlots =
        m_slots.perLevel[static_cast<std::size_t>(std::clamp(index, 0, kSpellLevels - 1))];
}

// Tests the index where Lines and ChooseLevel clamp it, so Memorize and Cast refuse a bad one
// instead of changing another level.
bool CPriestSpellSide::ValidLine(int index, int line) const {
    return index >= 0 && index < kSpellLevels && line >= 0 &&
           line < static_cast<int>(m_lists[static_cast<std::size_t>(index)].size());
}

// The limit is on the whole level, not the line: with 3 slots and two spells counted 2 and 1, the
// total is 3 and the next call is refused.
bool CPriestSpellSide::Memorize(int index, int line) {
    if (!ValidLine(index, line))
        return false;
    ChooseLevel(index);
    int& total = m_totals[static_cast<std::size_t>(index)];
    if (total >= m_nCurrentSlots)
        return false;
    ++total;
    ++m_lists[static_cast<std::size_t>(index)][static_cast<std::size_t>(line)].count;
    return true;
}

bool CPriestSpellSide::Cast(int index, int line) {
    if (!ValidLine(index, line))
        return false;
    int& count = m_lists[static_cast<std::size_t>(index)][static_cast<std::size_t>(line)].count;
    if (count <= 0)
        return false;
    // Lowering both numbers frees the slot, so Memorize can fill it again.
    --count;
    --m_totals[static_cast<std::size_t>(index)];
    return true;
}

// Expects lines fresh from Fill, since it clears the totals but not the counts.
void CPriestSpellSide::Apply(const CObArray& memorized) {
    m_totals = {};
    for (int i = 0; i < memorized.GetSize(); ++i) {
        const auto* spell = dynamic_cast<const CID*>(memorized[i]);
        if (!spell)
            continue;
        CString name = spell->GetName();
        name.TrimLeft();
        const int count = spell->Number(3);
        const int level = spell->Number(4);
        if (count <= 0 || level < 1 || level > kSpellLevels)
            continue;
        for (PriestSpellLine& line : m_lists[static_cast<std::size_t>(level - 1)]) {
            // A count other than 0 means the line is already filled, so a second record of that
            // name is not added. Saved counts are not cut to the slots: 5 saved against 4 slots
            // stays 5, and Memorize refuses until casting brings the total below 4.
            if (line.count == 0 && line.name.CompareNoCase(name) == 0) {
                line.count = count;
                m_totals[static_cast<std::size_t>(level - 1)] += count;
                break;
            }
        }
    }
    ChooseLevel(0);
}

// Writes count and level to numbers 3 and 4, where Apply reads them, and skips lines that are not
// memorized. The caller owns the records.
std::vector<std::unique_ptr<CID>> CPriestSpellSide::Collect() const {
    std::vector<std::unique_ptr<CID>> records;
    for (const auto& list : m_lists) {
        for (const PriestSpellLine& line : list) {
            if (line.count <= 0)
                continue;
            auto record = std::make_unique<CID>();
            CString name = line.name;
            name.TrimRight();
            record->SetName(name);
            record->Number(3) = line.count;
            record->Number(4) = line.level;
            // Only a spell of the custom store is marked so; a built-in
            // spell keeps its own record even when a custom one shares its name.
            if (line.custom) {
                record->Number(12) = 1;
                record->SetStringA(line.description);
            }
            records.push_back(std::move(record));
        }
    }
    return records;
}

} // namespace charupdate
