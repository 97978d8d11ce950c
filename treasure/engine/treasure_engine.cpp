/*
 * Rolls treasure by letter type and gathers it as totals and lines of text. RollType copies a
 * preset into m_currentType; the generators read that copy, append their lines to m_trea and
 * return an amount, which RollType assigns or adds to the running totals. The totals reach m_trea
 * through CopyTotalsToRecord, which a letter-count run calls after each roll; after a single roll
 * it takes SyncRecord. The dice share one rand() sequence, so moving a call changes what a given
 * seed produces.
 */
#include "treasure/engine/treasure_engine.h"

#include "platform/core/paths.h"
#include "records/data_store.h"
#include "treasure/engine/magic_item_line.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>

namespace {

// Totals of long letter-count runs stop at the largest int instead of wrapping.
int SaturatingAdd(int total, int amount) {
    // The sum is formed in 64 bits, where two ints cannot overflow: INT_MAX plus 1 is exact there
    // and then clamps to INT_MAX.
    const long long sum = static_cast<long long>(total) + amount;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// The position is the slot number, so the nullptr at 3 must stay. Slots 23 to 32 have no
// initializer and are null too.
constexpr const char* kSlotNames[CTreasureEngine::kSlots] = {
    "BunPot Sub Table A",
    "BunPot Sub Table B",
    "BunPot Sub Table C",
    nullptr,
    "BunScrol Sub Table B",
    "BunRing Sub Table A",
    "BunRing Sub Table B",
    "BunRod",
    "BunStav",
    "BunWands",
    "BunBooks",
    "BunJewl Sub Table A",
    "BunJewl Sub Table B",
    "BunCloak",
    "BunBoots",
    "BunGird",
    "BunBags",
    "BunCand",
    "BunHouse",
    "BunMus",
    "BunWeird Sub Table A",
    "BunWeird Sub Table B",
    "Armor",
};

// Gem value classes with the highest d100 that gives each and its base value.
struct GemClass {
    int highestRoll;
    int valueClass;
    int baseValue;
};
// Kept in rising order and ended by 100, which stops the search in GenerateGems for every d100.
// The position also selects the text table in m_texts.gems.
constexpr std::array<GemClass, 6> kGemClasses = {{
    {25, 25, 10},
    {50, 50, 50},
    {70, 70, 100},
    {90, 90, 500},
    {99, 99, 1000},
    {100, 100, 5000},
}};

// Art objects: the highest d100 of each range and its values.
struct ArtRange {
    int highestRoll;
    int lowest;
    int highest;
};
constexpr std::array<ArtRange, 12> kArtRanges = {{
    {10, 10, 100},
    {25, 30, 180},
    {40, 100, 600},
    {50, 100, 1000},
    {60, 200, 1200},
    {70, 300, 1800},
    {80, 400, 2400},
    {85, 500, 3000},
    {90, 1000, 4000},
    {95, 1000, 6000},
    {99, 2000, 8000},
    {100, 2000, 12000},
}};

} // namespace

const char* CTreasureEngine::SlotName(int slot) {
    return slot >= 0 && slot < kSlots ? kSlotNames[slot] : nullptr;
}

CTreasureEngine::CTreasureEngine(const CTreasureTexts& texts) : m_texts(texts) {
    // Presets count from 0 here, while the type numbers given to RollType start at 1.
    for (int i = 0; i < kLetters; ++i)
        m_presets[static_cast<std::size_t>(i)].SetType(i);
    // Every slot gets a table, so SubTable can dereference one that no store name fills.
    for (auto& table : m_subTables)
        table = std::make_unique<CNewTable>();
    BuildScrollSpellLists();
}

void CTreasureEngine::BindSubTables(CFileList& store) {
    const records::NameList& names = store.GetNames();
    for (int i = 0; i < names.GetSize(); ++i) {
        const CString name = names.GetAt(i);
        // Added before the file check, so the list also holds names without a data file or a slot.
        m_tableNames.Add(name);
        // A name without a data file is skipped without a word.
        const CString path = store.FindByName(name);
        if (path.IsEmpty() || !vyx::FileExists(path))
            continue;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!kSlotNames[slot] || name.Compare(kSlotNames[slot]) != 0)
                continue;
            CNewTable& table = *m_subTables[static_cast<std::size_t>(slot)];
            // For "Armor" the file only has to exist; it is not read. The kinds shift by one, so
            // kind 0 lands in row 1, and rows past the last kind become empty.
            if (slot == kArmor) {
                for (int row = 1; row < CNewTable::kRows; ++row) {
                    const auto index = static_cast<std::size_t>(row - 1);
                    table.m_rows.SetAt(row, index < m_texts.armorKinds.size()
                                                ? m_texts.armorKinds[index]
                                                : CString());
                    table.m_xp[static_cast<std::size_t>(row)] = 0;
                }
            } else {
                table.OnOpenDocument(path);
            }
            break;
        }
    }
}

void CTreasureEngine::OpenSubTables() {
    CFileList store(CFileList::kMagicSubTables);
    BindSubTables(store);
}

int CTreasureEngine::Die(int sides) {
    return std::rand() % sides + 1;
}

int CTreasureEngine::Between(int low, int high) {
    // Both ends count, so 10 to 100 has a span of 91. A `high` below `low` returns `low` without a
    // draw, which also avoids a remainder by zero.
    const int span = high - low + 1;
    return span > 0 ? low + std::rand() % span : low;
}

int CTreasureEngine::RowDie() {
    return m_forcedRow != 0 ? m_forcedRow : Die(20);
}

int CTreasureEngine::SubTableDie() {
    return m_forcedSubTable != 0 ? m_forcedSubTable : Die(6);
}

bool CTreasureEngine::CheckLimits() const {
    return CheckLimits(m_typeNumber);
}

namespace {

// The groups of types the limits count together, by type number.
struct LimitGroup {
    int first, last, most;
};
// The groups cover 1 to 26 without a gap; RollLetterCounts relies on this when it uses GroupOf's
// result without a null test.
constexpr LimitGroup kLimitGroups[] = {{1, 9, 100}, {10, 16, 10000}, {17, 26, 500}};

const LimitGroup* GroupOf(int typeNumber) {
    for (const LimitGroup& group : kLimitGroups)
        if (typeNumber >= group.first && typeNumber <= group.last)
            return &group;
    return nullptr;
}

} // namespace

int CTreasureEngine::MostRollsOf(int typeNumber) {
    const LimitGroup* group = GroupOf(typeNumber);
    return group ? group->most : 0;
}

bool CTreasureEngine::CheckLimits(int typeNumber) const {
    const LimitGroup* group = GroupOf(typeNumber);
    if (!group)
        return true;
    long long total = 0;
    for (int letter = group->first; letter <= group->last; ++letter)
        total += m_runCounts[static_cast<std::size_t>(letter - 1)];
    // Strictly less, because the roll asked about is not counted yet: at 99 the hundredth may go
    // ahead, at 100 none may.
    return total < group->most;
}

void CTreasureEngine::RollType(int typeNumber, bool accumulate) {
    if (typeNumber < 1 || typeNumber > kLetters)
        return;
    const auto letter = static_cast<std::size_t>(typeNumber - 1);
    m_currentType.CopyFrom(m_presets[letter]);
    m_typeNumber = typeNumber;
    // During a run a replacing roll would throw away what the earlier letters gave.
    accumulate = accumulate || m_letterCountRun;
    if (accumulate) {
        m_runCounts[letter] = SaturatingAdd(m_runCounts[letter], 1);
    } else {
        m_wizardScrollNo = 1;
        m_priestScrollNo = 1;
        // The generators append to these lists, so they are emptied before any roll. The totals
        // need no reset, as they are assigned below.
        EmptyResultLists();
        m_runCounts.fill(0);
        m_runCounts[letter] = 1;
    }
    // The rolls in their order: coins, gems, art objects, magic items.
    const int rolls[] = {RollCopper(),   RollSilver(),  RollGold(),          RollPlatinum(),
                         GenerateGems(), GenerateArt(), GenerateMagicItems()};
    // These stand in the order of `rolls`, so the two lists must change together. The braces above
    // evaluate from left to right, which fixes the order of the draws.
    int* const totals[] = {&m_copperTotal, &m_silverTotal, &m_goldTotal,   &m_platinumTotal,
                           &m_gemTotal,    &m_artTotal,    &m_magicXPTotal};
    for (std::size_t i = 0; i < std::size(rolls); ++i)
        *totals[i] = accumulate ? SaturatingAdd(*totals[i], rolls[i]) : rolls[i];
    if (m_letterCountRun)
        CopyTotalsToRecord();
}

// Neither totals nor lists are emptied first, so a run adds to what is held. Clear also zeroes
// m_runCounts and therefore belongs before the counts are filled in.
void CTreasureEngine::RollLetterCounts() {
    m_letterCountRun = 1;
    // A run rolls no more of a group than the limits let a user gather.
    long long rolled[std::size(kLimitGroups)] = {};
    for (int letter = 0; letter < kLetters; ++letter) {
        const LimitGroup* group = GroupOf(letter + 1);
        // The pointer difference is the group's index in kLimitGroups.
        long long& groupRolled = rolled[group - kLimitGroups];
        const long long count = std::clamp<long long>(m_runCounts[static_cast<std::size_t>(letter)],
                                                      0, group->most - groupRolled);
        groupRolled += count;
        for (long long i = 0; i < count; ++i)
            RollType(letter + 1, true);
    }
    BuildLetterSummary();
    m_letterCountRun = 0;
}

void CTreasureEngine::Clear() {
    m_wizardScrollNo = 1;
    m_priestScrollNo = 1;
    m_runCounts.fill(0);
    m_copperTotal = m_silverTotal = m_goldTotal = m_platinumTotal = 0;
    m_artTotal = m_gemTotal = m_magicXPTotal = 0;
    EmptyResultLists();
    // Comes after the zeroing, so that the record receives the cleared values. A forced row or
    // sub-table stays set.
    SyncRecord();
    BuildLetterSummary();
}

void CTreasureEngine::EmptyResultLists() {
    m_trea.m_artObjects.RemoveAll();
    m_trea.m_gems.RemoveAll();
    m_trea.m_magicItems.RemoveAll();
    m_trea.m_magicValues.RemoveAll();
}

// CopyTotalsToRecord leaves the letter counts out, so the record's counts change only through this
// call.
void CTreasureEngine::SyncRecord() {
    m_trea.m_letterCounts = m_runCounts;
    CopyTotalsToRecord();
}

void CTreasureEngine::CopyTotalsToRecord() {
    m_trea.m_copper = m_copperTotal;
    m_trea.m_silver = m_silverTotal;
    m_trea.m_gold = m_goldTotal;
    m_trea.m_platinum = m_platinumTotal;
    m_trea.m_artValue = m_artTotal;
    m_trea.m_gemValue = m_gemTotal;
    m_trea.m_magicXP = m_magicXPTotal;
}

void CTreasureEngine::BuildLetterSummary() {
    m_letterSummary.Empty();
    for (int letter = 0; letter < kLetters; ++letter) {
        const int count = m_runCounts[static_cast<std::size_t>(letter)];
        if (count == 0)
            continue;
        // 'A' + letter is an int; the cast makes it append as a character.
        m_letterSummary += static_cast<char>('A' + letter);
        m_letterSummary += "x";
        m_letterSummary += IntToText(count);
        m_letterSummary += " ";
    }
}

int CTreasureEngine::ChancedAmount(int chance, int min, int max, int* roll) {
    const int r = Percentile();
    if (roll)
        *roll = r;
    // A chance of 30 succeeds on 1 to 29. A failed roll makes no second draw, so the number of
    // draws depends on the outcome.
    return chance <= r ? 0 : Between(min, max);
}

int CTreasureEngine::RollCopper() {
    const CTreasureType& t = m_currentType;
    return ChancedAmount(t.m_copperChance, t.m_copperMin, t.m_copperMax, &m_copperRoll);
}

int CTreasureEngine::RollSilver() {
    const CTreasureType& t = m_currentType;
    return ChancedAmount(t.m_silverChance, t.m_silverMin, t.m_silverMax, &m_silverRoll);
}

int CTreasureEngine::RollGold() {
    const CTreasureType& t = m_currentType;
    return ChancedAmount(t.m_goldChance, t.m_goldMin, t.m_goldMax, &m_goldRoll);
}

int CTreasureEngine::RollPlatinum() {
    const CTreasureType& t = m_currentType;
    return ChancedAmount(t.m_platinumChance, t.m_platinumMin, t.m_platinumMax, &m_platinumRoll);
}

int CTreasureEngine::GenerateGems() {
    const CTreasureType& t = m_currentType;
    const int count = ChancedAmount(t.m_gemChance, t.m_gemMin, t.m_gemMax);
    int total = 0;
    for (int gem = 0; gem < count; ++gem) {
        const int c = Percentile();
        int index = 0;
        while (c > kGemClasses[static_cast<std::size_t>(index)].highestRoll)
            ++index;
        int value = kGemClasses[static_cast<std::size_t>(index)].baseValue;
        if (Percentile() <= 10) {
            // The chain: 1 climbs a class, 6 drops one, 2 to 5 end it.
            int step = Die(6);
            for (;;) {
                if (step == 1) {
                    if (index < 5)
                        value = kGemClasses[static_cast<std::size_t>(++index)].baseValue;
                    else
                        value = 10000;
                    // Gives 2 to 6, never another climb at once; the drop below rerolls 1 to 5 in
                    // the same way. From base 100 a climb gives 500, and a following 3 with 20
                    // percent ends the chain at 600.
                    step = std::rand() % 5 + 2;
                } else if (step == 6) {
                    if (index > 0)
                        value = kGemClasses[static_cast<std::size_t>(--index)].baseValue;
                    else
                        value = 5;
                    step = std::rand() % 5 + 1;
                } else {
                    // Step 3 adds 10 to 60 percent and step 4 takes off 10 to 40. Integer division
                    // drops fractions, so a value of 5 halves to 2.
                    if (step == 2)
                        value *= 2;
                    else if (step == 3)
                        value += value * (10 + std::rand() % 51) / 100;
                    else if (step == 4)
                        value -= value * (10 + std::rand() % 31) / 100;
                    else
                        value /= 2;
                    break;
                }
            }
        }
        total += value;
        // The text follows the class where the chain ended, not the value: a doubled gem keeps the
        // description of its class.
        const CString text =
            GemDescription(kGemClasses[static_cast<std::size_t>(index)].valueClass);
        m_trea.m_gems.Add(IntToText(value) + "gp  " + text);
    }
    return total;
}

CString CTreasureEngine::GemDescription(int valueClass) {
    for (std::size_t i = 0; i < kGemClasses.size(); ++i) {
        if (kGemClasses[i].valueClass != valueClass)
            continue;
        const auto& table = m_texts.gems[i];
        // Without this test the remainder below would divide by zero; an empty table also makes no
        // draw.
        if (table.empty())
            return CString();
        return table[static_cast<std::size_t>(std::rand()) % table.size()];
    }
    return CString();
}

int CTreasureEngine::GenerateArt() {
    const CTreasureType& t = m_currentType;
    const int count = ChancedAmount(t.m_artChance, t.m_artMin, t.m_artMax);
    int total = 0;
    for (int object = 0; object < count; ++object) {
        const int c = Percentile();
        std::size_t range = 0;
        // A 26 passes the ranges ending at 10 and 25 and stops at the one ending at 40, worth 100
        // to 600. The last entry, 100, bounds the search.
        while (c > kArtRanges[range].highestRoll)
            ++range;
        const int value = Between(kArtRanges[range].lowest, kArtRanges[range].highest);
        m_trea.m_artObjects.Add(IntToText(value));
        total += value;
    }
    return total;
}

// Entry i of one list belongs to entry i of the other; adding to one alone would pair every later
// line with the wrong value.
void CTreasureEngine::AddLine(const CString& line, const CString& valueText) {
    m_trea.m_magicItems.Add(line);
    m_trea.m_magicValues.Add(valueText);
}
