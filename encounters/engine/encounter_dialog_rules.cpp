/*
 * Turns encounter records into the lines, totals and checks a dialog needs, without window code:
 * callers pass in the text width function, the name test and the template lookup. Products of
 * counts and values run in 64 bits, and ShownNumber clamps them where a 32-bit count is stored.
 * Monster data is fetched by name through CEncounterServices, with MonsterOrEmpty sparing callers
 * a null test. Only the NPC names and treasure letter counts of an encounter are changed here.
 */
#include "encounters/engine/encounter_dialog_rules.h"

#include "encounters/engine/encounter_services.h"
#include "encounters/engine/template_lookup.h"
#include "records/data_store.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kNameWidth = 165;
constexpr int kMonsterDamageWidth = 180;
constexpr int kLeaderNameWidth = 175;
constexpr int kLeaderDamageWidth = 200;
// Must equal the 40-character name field FormatWeaponLine writes, since WeaponOfLine cuts the name
// back out by this width.
constexpr int kWeaponColumn = 40;

// The number of attacks of a record: its first attack group's fewest.
int AttackCount(const CMon& monster) {
    return monster.m_attacks[0].nFewest;
}

void AddLetters(std::array<int, 26>& counts, const int* letters, std::int64_t times) {
    // Each sum is clamped before it is stored, so 3 letters times 1000000000 creatures ends at
    // 2147483647 instead of wrapping.
    for (std::size_t letter = 0; letter < counts.size(); ++letter)
        counts[letter] = ShownNumber(counts[letter] + letters[letter] * times);
}

// Attaching and removing both search through here, so they agree on which names are the same; -1
// means none.
int FindNpcName(const CUsrEnc& encounter, const CString& name) {
    const CString wanted = Trimmed(name);
    for (int i = 0; i < encounter.m_npcs.GetSize(); ++i)
        if (Trimmed(encounter.m_npcs[i]).CompareNoCase(wanted) == 0)
            return i;
    return -1;
}

} // namespace

const CMon& MonsterOrEmpty(CEncounterServices& services, const CString& name) {
    // Static, so the returned reference outlives the call; on a hit it lasts only as long as the
    // record FindMonster returned.
    static const CMon empty;
    const CMon* found = services.FindMonster(name);
    return found ? *found : empty;
}

int ShownNumber(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

CString TotalText(std::int64_t value) {
    CString text;
    text.Format("%lld", static_cast<long long>(value));
    return text;
}

CString ShortenToWidth(CString text, int maxWidth, const TextWidth& width) {
    // The width is measured again after each cut, and the empty test ends the loop even when
    // nothing fits.
    while (!text.IsEmpty() && width(text) > maxWidth)
        text = text.Left(text.GetLength() - 1);
    return text;
}

CString FormatMonsterLine(const CUsrMon& entry, const CMon& entryMonster, const CMon& mainMonster,
                          const TextWidth& width) {
    // XP comes from entryMonster while attacks and damage come from mainMonster, so the two must
    // not be swapped. 3 creatures at 175 XP show 525.
    const std::int64_t xp = std::int64_t{entry.m_nNumber} * entryMonster.m_nXP;
    CString line;
    line.Format("%4ld\t%-s\t%-s\t%4ld\t%-s\t%4lld", static_cast<long>(entry.m_nNumber),
                ShortenToWidth(entry.m_strName, kNameWidth, width),
                ShortenToWidth(entry.m_strWeapons, kNameWidth, width),
                static_cast<long>(AttackCount(mainMonster)),
                ShortenToWidth(mainMonster.GetDamageText(), kMonsterDamageWidth, width),
                static_cast<long long>(xp));
    return line;
}

// A null monster is allowed and shows 0 attacks and no damage text; the XP is the leader's own, so
// it still appears.
CString FormatLeaderLine(const CUsrLeader& leader, const CMon* monster, const TextWidth& width) {
    const std::int64_t xp = std::int64_t{leader.m_nXp} * leader.m_nNumber;
    CString line;
    line.Format(
        "%4ld\t%-s\t%4ld\t%-s\t%4lld", static_cast<long>(leader.m_nNumber),
        ShortenToWidth(leader.m_strName, kLeaderNameWidth, width),
        static_cast<long>(monster ? AttackCount(*monster) : 0),
        ShortenToWidth(monster ? monster->GetDamageText() : CString(), kLeaderDamageWidth, width),
        static_cast<long long>(xp));
    return line;
}

std::array<int, 5> MonsterListTabStops(int baseUnit) {
    // Wider base units narrow the last column so the XP stays in view.
    const int last = baseUnit > 8 ? 3040 - 150 : 3040;
    // Integer division drops fractions, and baseUnit must not be 0. At 8 the last stop is 3040 / 8
    // = 380; at 10 it is 2890 / 10 = 289.
    return {280 / baseUnit, 1080 / baseUnit, 1880 / baseUnit, 2080 / baseUnit, last / baseUnit};
}

std::array<int, 4> LeaderListTabStops(int baseUnit) {
    return {280 / baseUnit, 1120 / baseUnit, 1400 / baseUnit, 2320 / baseUnit};
}

int NameListTabStop(int baseUnit) {
    return 720 / baseUnit;
}

std::array<int, 3> WeaponListTabStops(int baseUnit) {
    const int extra = baseUnit == 8 ? 100 : 0;
    return {(1200 + extra) / baseUnit, (1350 + extra) / baseUnit, (1700 + extra) / baseUnit};
}

const CMon* LeaderMonster(CEncounterServices& services, const CUsrLeader& leader) {
    return services.FindMonster(leader.m_strMonsterType);
}

// Silver and copper are cut separately before adding, so 9 silver and 499 copper add 0, while 10
// silver add 1. The 64-bit gold term comes first and keeps the whole sum in 64 bits.
std::int64_t ComputeTotalGold(const CUsrEnc& encounter) {
    const CTrea& treasure = encounter.m_treasure;
    // Whole divisions cut as the products 0.1 and 0.002 would, exactly.
    std::int64_t total = std::int64_t{treasure.m_gold} + treasure.m_silver / 10 +
                         treasure.m_artValue + treasure.m_copper / 500 + treasure.m_gemValue +
                         std::int64_t{5} * treasure.m_platinum;
    for (int i = 0; i < encounter.m_leaders.GetSize(); ++i) {
        const auto& leader = EntryAt<CUsrLeader>(encounter.m_leaders, i);
        total += std::int64_t{leader.m_nTreasureGold} * leader.m_nNumber;
    }
    return total;
}

std::int64_t ComputeTotalXP(const CUsrEnc& encounter, CEncounterServices& services) {
    std::int64_t total = 0;
    for (int i = 0; i < encounter.m_leaders.GetSize(); ++i) {
        const auto& leader = EntryAt<CUsrLeader>(encounter.m_leaders, i);
        total += std::int64_t{leader.m_nXp} * leader.m_nNumber;
    }
    for (int i = 0; i < encounter.m_monsters.GetSize(); ++i) {
        const auto& entry = EntryAt<CUsrMon>(encounter.m_monsters, i);
        // An entry's XP is looked up by its name, unlike a leader's, which is stored in the
        // leader.
        total += std::int64_t{entry.m_nNumber} * MonsterOrEmpty(services, entry.m_strName).m_nXP;
    }
    return total + encounter.m_treasure.m_magicXP;
}

CString FormatDieText(int sides, int bonus) {
    CString die;
    // The format pads a one-digit size with a blank, which must go before the bonus is joined: 8
    // and 1 give "8+1", 6 and -1 give "6-1".
    die.Format("%-2d", sides);
    die.TrimRight();
    if (bonus != 0) {
        CString withBonus;
        withBonus.Format("%s%+2d", die, bonus);
        return withBonus;
    }
    return die;
}

// The small and medium dice alone decide whether damage is shown: when they are 0 the line ends
// after the type, whatever large holds.
CString FormatWeaponLine(const CString& name, const CString& type, const WeaponDamage& smallMedium,
                         const WeaponDamage& large) {
    CString line;
    if (smallMedium.dice != 0)
        line.Format("%-40.40s\t%-6.6s\t%6dd%-4s\t%2dd%-4s", name, type, smallMedium.dice,
                    FormatDieText(smallMedium.sides, smallMedium.bonus), large.dice,
                    FormatDieText(large.sides, large.bonus));
    else
        line.Format("%-40.40s\t%-6.6s", name, type);
    return line;
}

CString WeaponOfLine(const CString& line) {
    return Trimmed(line.Left(kWeaponColumn));
}

bool IsDuplicateWeapon(const CUsrEnc& encounter, const CString& weapon,
                       const CString& weaponAtOpen) {
    const CString chosen = Trimmed(weapon);
    // The loop below skips no entry, so without this test an entry that keeps its weapon would
    // clash with itself.
    if (chosen.CompareNoCase(Trimmed(weaponAtOpen)) == 0)
        return false;
    for (int i = 0; i < encounter.m_monsters.GetSize(); ++i)
        if (Trimmed(EntryAt<CUsrMon>(encounter.m_monsters, i).m_strWeapons).CompareNoCase(chosen) ==
            0)
            return true;
    return false;
}

CString RollHitPoints(CHitPointTally& tally, int count, int hitDice, int bonus) {
    // Clearing first keeps an earlier group's rolls out of the new text.
    tally.Clear();
    tally.RollGroup(count, hitDice, bonus);
    return FormatHitPoints(tally);
}

// Nothing is trimmed here, so extra blanks make a line different.
bool HoldsLine(const CStringArray& lines, const CString& text) {
    for (int i = 0; i < lines.GetSize(); ++i)
        if (lines[i].CompareNoCase(text) == 0)
            return true;
    return false;
}

EncounterNameCheck CheckEncounterName(const CString& typed, const CString& nameAtOpen,
                                      const std::function<bool(const CString&)>& listed) {
    const CString name = Trimmed(typed);
    if (name.IsEmpty())
        return EncounterNameCheck::missing;
    // The store is asked only about a changed name, so a saved encounter does not collide with
    // itself.
    if (name.CompareNoCase(nameAtOpen) != 0 && listed(name))
        return EncounterNameCheck::duplicate;
    return EncounterNameCheck::accepted;
}

bool AttachNpcName(CUsrEnc& encounter, const CString& name) {
    if (FindNpcName(encounter, name) >= 0)
        return false;
    encounter.m_npcs.Add(Trimmed(name));
    return true;
}

bool RemoveNpcName(CUsrEnc& encounter, const CString& line) {
    const int found = FindNpcName(encounter, line);
    if (found < 0)
        return false;
    encounter.m_npcs.RemoveAt(found);
    return true;
}

// Sums into a local array stored only at the end, so the early return leaves the encounter
// untouched. With 1 of a letter from the template, 2 leaders and 5 monsters whose records hold 1
// each, the count becomes 1 + 2 + 5 = 8.
bool GatherNewTreasureLetters(CUsrEnc& encounter, CEncounterServices& services,
                              const TemplateLookup& database) {
    std::array<int, 26> counts{};
    if (!encounter.m_monsters.IsEmpty() &&
        encounter.m_strTemplateName.CompareNoCase(CUsrEnc::kCustomTemplate) != 0) {
        const CString name = Trimmed(encounter.m_strTemplateName);
        if (name.IsEmpty())
            return false;
        CEnc found;
        // On a failed lookup the counts stay 0 and the creatures' letters are still added.
        if (database(name, found))
            counts = found.m_letterCounts;
    }
    for (int i = 0; i < encounter.m_leaders.GetSize(); ++i) {
        const auto& leader = EntryAt<CUsrLeader>(encounter.m_leaders, i);
        AddLetters(counts, MonsterOrEmpty(services, leader.m_strMonsterType).m_nTreasure,
                   leader.m_nNumber);
    }
    for (int i = 0; i < encounter.m_monsters.GetSize(); ++i) {
        const auto& entry = EntryAt<CUsrMon>(encounter.m_monsters, i);
        AddLetters(counts, MonsterOrEmpty(services, entry.m_strName).m_nTreasure, entry.m_nNumber);
    }
    encounter.m_letterCounts = counts;
    return true;
}

// Matches the TemplateLookup signature, so it can be passed to GatherNewTreasureLetters as its
// database.
BOOL FindDatabaseTemplate(const CString& name, CEnc& encounter) {
    CFileList database(CFileList::kEncounterTemplates);
    return LoadTemplateFromStore(name, encounter, database);
}
