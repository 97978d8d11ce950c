// Generation of a saved encounter from a template. The draws, in order: the
// monster pick; the number appearing; entry by entry the hit dice of each
// of its monsters (a one-monster entry of a template with more rows than
// monsters first draws its row). Per leader: its level; its weapon row
// (only with rows); the presence draw; then its number, or group by group a
// presence draw and a number draw when present; then its hit dice. Per
// item: the presence draw, then its quantity, or group by group a presence
// draw and a quantity draw when present. Last, the treasure's draws.

#include "encounters/engine/encounter_services.h"
#include "encounters/engine/entry_ranges.h"
#include "encounters/engine/usr_enc.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <random>

namespace {

// lowest + a draw over the span; a highest below the lowest counts as the
// lowest, the draw still taken.
int RollBetween(int lowest, int highest) {
    const long long span = highest < lowest ? 1 : static_cast<long long>(highest) - lowest + 1;
    const long long value = lowest + std::rand() % std::min<long long>(span, INT_MAX);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int Saturated(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// No entry holds more creatures than a template may ask for, and no
// per-N roll runs more groups: generation stays a moment's work.
long long Bounded(long long number) {
    return std::min<long long>(number, encounters::kMaxAppearingHigh);
}

// The row a 1-99 draw picks by walking the cumulative percents; the last
// row when they never reach it.
int PickRow(const CWeaponRows& rows) {
    const int r = std::rand() % 99 + 1;
    long long sum = 0;
    for (int row = 0; row < rows.Count(); ++row) {
        sum += rows.Percent(row);
        if (sum >= r)
            return row;
    }
    return rows.Count() - 1;
}

bool PercentMeansAll(int percent) {
    return percent == 0 || percent == 100;
}

// A leader's or an item's number rolled per group of monsters: each group
// is there on a draw of rand() % 101 at or below `percent` (every group when
// `always`) and then adds a number between the lowest and the highest. Up
// to kGroupsRolledOneByOne groups roll one by one; more draw how many groups
// are there and what they add from the sums' odds, from a generator seeded
// by two rand() draws (one seed of rand() still gives one encounter), so no
// template's roll takes longer than a moment.
constexpr long long kGroupsRolledOneByOne = 100000;

long long RollPerGroups(long long groups, int percent, bool always, int lowest, int highest) {
    if (groups <= kGroupsRolledOneByOne) {
        long long number = 0;
        for (long long group = 0; group < groups; ++group)
            if (std::rand() % 101 <= percent || always)
                number += RollBetween(lowest, highest);
        return number;
    }
    const unsigned seed =
        static_cast<unsigned>(std::rand()) << 15 | static_cast<unsigned>(std::rand());
    std::mt19937_64 generator(seed);
    const double odds = always ? 1.0 : std::clamp((percent + 1) / 101.0, 0.0, 1.0);
    const long long there = std::binomial_distribution<long long>(groups, odds)(generator);
    // RollBetween's draws: lowest + 0 to span - 1, evenly.
    const long long span =
        highest < lowest
            ? 1
            : std::min<long long>(static_cast<long long>(highest) - lowest + 1, INT_MAX);
    const double mean = static_cast<double>(there) * (lowest + (span - 1) / 2.0);
    const double spread =
        std::sqrt(static_cast<double>(there) * (static_cast<double>(span) * span - 1) / 12.0);
    const double drawn =
        spread > 0 ? std::normal_distribution<double>(mean, spread)(generator) : mean;
    return std::clamp(std::llround(drawn), there * lowest, there * (lowest + span - 1));
}

} // namespace

bool CUsrEnc::MarksDragon(const CString& name) {
    CString lower = name;
    lower.MakeLower();
    return lower.Find("dragon,") >= 0;
}

void CUsrEnc::AddLetterCounts(const int* counts, long long times) {
    for (std::size_t letter = 0; letter < m_letterCounts.size(); ++letter) {
        // Counted in 64 bits: no product of two 32-bit counts overflows.
        const long long added = static_cast<long long>(counts[letter]) * times;
        m_letterCounts[letter] = Saturated(m_letterCounts[letter] + added);
    }
}

void CUsrEnc::Generate(const CEnc& encounter) {
    CEncounterServices services;
    Generate(encounter, services);
}

void CUsrEnc::Generate(const CEnc& encounter, CEncounterServices& services) {
    m_strTitle = "Encounter with " + encounter.m_strName;
    m_strTemplateName = encounter.m_strName;
    m_strTreasureText = encounter.m_strTreasureText;
    const int monsters = GenerateMonsters(encounter, services);
    const int total = GenerateLeaders(encounter, monsters, services);
    GenerateItems(encounter, total);
    GenerateTreasure(services);
    m_nTreasureGold = encounter.m_nTreasureGold;
    m_traps.Append(encounter.m_traps);
}

int CUsrEnc::GenerateMonsters(const CEnc& encounter, CEncounterServices& services) {
    AddLetterCounts(encounter.m_letterCounts.data(), 1);
    // A template without monsters is a monster that cannot be loaded: no
    // pick, no draw.
    if (encounter.m_monsters.IsEmpty())
        return 0;
    const CString name = encounter.m_monsters[std::rand() % encounter.m_monsters.GetSize()];
    const CMon* found = services.FindMonster(name);
    if (!found)
        return 0;
    m_strMonsterName = name;
    if (MarksDragon(name)) {
        AddLetterCounts(found->m_nTreasure, 1);
        m_bHasDragon = 1;
    }
    int lowest = encounter.m_nMinAppearing;
    int highest = encounter.m_nMaxAppearing;
    if (const CMon* custom = services.FindCustomMonster(name)) {
        lowest = custom->m_nAppearingMin;
        highest = custom->m_nAppearingMax;
        m_strTemplateName = kCustomTemplate;
    }
    const CMon& record = *found;
    // A custom monster's own numbers are held to a template's range too.
    lowest = static_cast<int>(Bounded(lowest));
    highest = static_cast<int>(Bounded(highest));
    if (lowest == 0)
        lowest = 1;
    if (highest < lowest)
        highest = lowest;
    const int count = RollBetween(lowest, highest);
    m_hitPointTally.Clear();
    BuildMonsterEntries(encounter, record, count);
    long long total = 0;
    for (CObject* object : m_monsters)
        total += static_cast<CUsrMon*>(object)->m_nNumber;
    return Saturated(total);
}

void CUsrEnc::BuildMonsterEntries(const CEnc& encounter, const CMon& record, int count) {
    const CWeaponRows rows = encounter.WeaponRows();
    const int rowCount = rows.Count();
    auto addEntry = [&](int number, const CString& weapons, bool keepDefault) {
        auto* entry = new CUsrMon;
        entry->m_strName = m_strMonsterName;
        entry->m_nArmorClass = record.m_nArmorClass;
        entry->m_nThac0 = record.m_nTHAC0;
        entry->m_nNumber = number;
        if (!keepDefault)
            entry->m_strWeapons = weapons;
        m_monsters.Add(entry);
        return entry;
    };
    auto rollHitPoints = [&](CUsrMon& entry) {
        if (!m_bHasDragon)
            AddLetterCounts(record.m_nTreasure, entry.m_nNumber);
        m_hitPointTally.RollGroup(entry.m_nNumber, record.m_nHitDice, record.m_nHitDiceBonus);
        entry.m_strHitPoints = FormatHitPoints();
        m_hitPointTally.Clear();
    };
    if (rowCount == 0) {
        rollHitPoints(*addEntry(count, CString(), true));
    } else if (rowCount <= count) {
        for (int row = 0; row < rowCount; ++row) {
            const int percent = rows.Percent(row);
            const long long share = static_cast<long long>(percent) * count / 100;
            const int number = PercentMeansAll(percent) ? count : Saturated(std::max(1LL, share));
            rollHitPoints(*addEntry(number, FormatWeaponText(encounter, row), false));
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const int row = PickRow(rows);
            rollHitPoints(*addEntry(1, FormatWeaponText(encounter, row), false));
        }
    }
}

int CUsrEnc::GenerateLeaders(const CEnc& encounter, int monsters, CEncounterServices& services) {
    long long total = monsters;
    for (CObject* object : encounter.m_leaders) {
        const CLeader& leader = *static_cast<const CLeader*>(object);
        // A leader whose monster type no store has is left out, without a draw.
        const CMon* found = services.FindMonster(leader.m_strMonsterType);
        if (!found)
            continue;
        const CMon& record = *found;
        auto entry = std::make_unique<CUsrLeader>();
        entry->m_strName = leader.m_strName;
        entry->m_strMonsterType = leader.m_strMonsterType;
        entry->m_nArmorClass = leader.m_nArmorClass;
        entry->m_nThac0 = leader.m_nThac0 != 0 ? leader.m_nThac0 : record.m_nTHAC0;
        entry->m_nXp = leader.m_nXp != 0 ? leader.m_nXp : record.m_nXP;
        entry->m_nHitDice = leader.m_nHitDice != 0 ? leader.m_nHitDice : record.m_nHitDice;
        entry->m_nHitDiceBonus =
            leader.m_nHitDiceBonus != 0 ? leader.m_nHitDiceBonus : record.m_nHitDiceBonus;
        entry->m_nLevel = RollBetween(leader.m_nLevelFrom1, leader.m_nLevelTo1);
        entry->m_strClass = leader.m_strClass;
        entry->m_nTreasureGold = leader.m_nTreasureGold;
        entry->m_strDamage = leader.m_strDamage;
        entry->m_strTreasureText = leader.m_strTreasureText;
        PickLeaderWeapons(leader, entry->m_weapons);
        entry->m_armor.Copy(leader.m_armor);
        entry->m_equipment.Copy(leader.m_equipment);
        entry->m_spells.Copy(leader.m_spells);

        const int r = std::rand() % 101;
        long long number = 0;
        if (leader.m_nPerMonsters == 0) {
            if (PercentMeansAll(leader.m_nPercent) || r <= leader.m_nPercent)
                number = RollBetween(leader.m_nMinAppearing, leader.m_nMaxAppearing);
        } else {
            number = RollPerGroups(Bounded(monsters / leader.m_nPerMonsters), leader.m_nPercent,
                                   PercentMeansAll(leader.m_nPercent), leader.m_nMinAppearing,
                                   leader.m_nMaxAppearing);
        }
        if (number <= 0)
            continue;
        entry->m_nNumber = static_cast<int>(Bounded(number));
        m_hitPointTally.Clear();
        m_hitPointTally.RollGroup(entry->m_nNumber, entry->m_nHitDice, entry->m_nHitDiceBonus);
        entry->m_strHitPoints = FormatHitPoints();
        m_hitPointTally.Clear();
        if (!(m_bHasDragon && MarksDragon(leader.m_strName)))
            AddLetterCounts(record.m_nTreasure, entry->m_nNumber);
        total += entry->m_nNumber;
        m_leaders.Add(entry.release());
    }
    return Saturated(total);
}

void CUsrEnc::PickLeaderWeapons(const CLeader& leader, CStringArray& weapons) {
    const CWeaponRows rows = leader.WeaponRows();
    if (rows.Count() == 0)
        return;
    const int row = PickRow(rows);
    const CString first = rows.weapon1->GetAt(row);
    if (first.IsEmpty())
        return;
    weapons.Add(first);
    const CString second = rows.Weapon2(row);
    if (second.IsEmpty())
        return;
    weapons.Add(second);
    const CString third = rows.Weapon3(row);
    if (!third.IsEmpty())
        weapons.Add(third);
}

void CUsrEnc::GenerateItems(const CEnc& encounter, int total) {
    for (CObject* object : encounter.m_items) {
        const CItem& item = *static_cast<const CItem*>(object);
        const int r = std::rand() % 101;
        long long quantity = 0;
        if (item.m_nPerMonsters == 0) {
            if (r <= item.m_nPercent)
                quantity = RollBetween(item.m_nNumber, item.m_nMaxNumber);
        } else {
            quantity = RollPerGroups(Bounded(total / item.m_nPerMonsters), item.m_nPercent, false,
                                     item.m_nNumber, item.m_nMaxNumber);
        }
        if (quantity == 0)
            continue;
        auto* copy = new CItem;
        copy->CopyFrom(item);
        // No more than the encounter's Item Detail dialog takes.
        copy->m_nNumber =
            static_cast<int>(std::min<long long>(quantity, encounters::kEncounterItemHigh));
        m_items.Add(copy);
    }
}

void CUsrEnc::GenerateTreasure() {
    CEncounterServices services;
    GenerateTreasure(services);
}

void CUsrEnc::GenerateTreasure(CEncounterServices& services) {
    services.RollTreasure(m_letterCounts, m_treasure);
}

CString CUsrEnc::FormatWeaponText(const CEnc& encounter, int row) {
    const CWeaponRows rows = encounter.WeaponRows();
    CString text = rows.weapon1->GetAt(row);
    const CString second = rows.Weapon2(row);
    if (second.IsEmpty())
        return text;
    const CString third = rows.Weapon3(row);
    if (third.IsEmpty())
        return text + " and " + second;
    return text + ", " + second + " and " + third;
}
