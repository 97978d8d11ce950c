#pragma once
// The rules of the encounter dialog and its monster, special monster, trap
// and new-treasure commands, without windows: the list lines and tab stops,
// the totals, a leader's base monster, the weapon lines of the catalogue,
// the weapon and trap duplicate checks, the hit points of a group and the
// treasure letters of a new roll. The dialogs delegate to these.
//
// Monsters are looked up through CEncounterServices; a name found nowhere
// gives an empty record (CMon's own values), never a previous monster's.

#include "encounters/engine/hit_point_tally.h"
#include "encounters/engine/usr_enc.h"
#include "platform/core/no_dangling.h"

#include <array>
#include <cstdint>
#include <functional>

class CEncounterServices;
class CMon;

// Width in pixels of a text in the list that shows it.
using TextWidth = std::function<int(const CString&)>;
// Opens the template `name` into `encounter`; FALSE when none is found.
using TemplateLookup = std::function<BOOL(const CString& name, CEnc& encounter)>;

// The monster `name`, or an empty record when it is found nowhere.
VYX_NO_DANGLING const CMon& MonsterOrEmpty(CEncounterServices& services, const CString& name);

// A computed number held within 32 bits, as a count is kept.
int ShownNumber(std::int64_t value);
// A total as its field and the sheet show it: whole, in decimal.
CString TotalText(std::int64_t value);

// `text` shortened one character at a time from the end until it is at most
// `maxWidth` wide or empty.
CString ShortenToWidth(CString text, int maxWidth, const TextWidth& width);

// A monster entry's line: its number, name and weapon, the main monster's
// attacks and damage, and the number times the entry's own monster's XP.
CString FormatMonsterLine(const CUsrMon& entry, const CMon& entryMonster, const CMon& mainMonster,
                          const TextWidth& width);
// A leader's line: its count and name, the number of attacks and the
// damage/attack text of its monster (LeaderMonster; none, empty), and its
// XP times its count.
CString FormatLeaderLine(const CUsrLeader& leader, const CMon* monster, const TextWidth& width);

// Tab stops of the lists, in dialog units for a horizontal base unit.
std::array<int, 5> MonsterListTabStops(int baseUnit);
std::array<int, 4> LeaderListTabStops(int baseUnit);
int NameListTabStop(int baseUnit); // the item and trap lists
std::array<int, 3> WeaponListTabStops(int baseUnit);

// The record of the monster a leader (a special monster) is: that of its
// monster type, whose number of attacks and damage/attack text both the
// encounter dialog's line and the encounter sheet show. Null when neither
// monster store holds it.
const CMon* LeaderMonster(CEncounterServices& services, const CUsrLeader& leader);

// Gold-piece value of the treasure and the leaders' gold: silver at 0.1,
// copper at 0.002 and platinum at 5, each product cut on its own.
std::int64_t ComputeTotalGold(const CUsrEnc& encounter);
// The leaders' XP, each entry's number times its monster's XP, and the
// magic items' XP.
std::int64_t ComputeTotalXP(const CUsrEnc& encounter, CEncounterServices& services);

// Damage of a catalogue weapon against one size of target.
struct WeaponDamage {
    int dice = 0;
    int sides = 0;
    int bonus = 0;
};
// "8" or "8+1": the die size, then the bonus when it is not 0.
CString FormatDieText(int sides, int bonus);
// A line of the weapon list: name and type, then the damage when the weapon
// has dice against small and medium targets.
CString FormatWeaponLine(const CString& name, const CString& type, const WeaponDamage& smallMedium,
                         const WeaponDamage& large);
// The weapon a line of the weapon list names (its first column), trimmed.
CString WeaponOfLine(const CString& line);
// TRUE when `weapon` is a new choice (not the weapon the entry opened with)
// that another entry of the encounter already has; trimmed, any case.
bool IsDuplicateWeapon(const CUsrEnc& encounter, const CString& weapon,
                       const CString& weaponAtOpen);

// Rolls `count` creatures of `hitDice` d8 plus `bonus` into a cleared
// tally and gives its text.
CString RollHitPoints(CHitPointTally& tally, int count, int hitDice, int bonus);

// TRUE when `lines` hold `text` as a whole line, ignoring case.
bool HoldsLine(const CStringArray& lines, const CString& text);

// What OK makes of a typed encounter name.
enum class EncounterNameCheck {
    accepted,  // the trimmed name becomes the title
    missing,   // empty once trimmed
    duplicate, // another saved encounter holds it
};
// `listed` tells whether the saved-encounter store holds a name (any case).
// Keeping the name the encounter opened with, in any case, is accepted.
EncounterNameCheck CheckEncounterName(const CString& typed, const CString& nameAtOpen,
                                      const std::function<bool(const CString&)>& listed);

// Attaches an NPC by its trimmed name unless the encounter holds it (trimmed,
// any case); TRUE when it was added.
bool AttachNpcName(CUsrEnc& encounter, const CString& name);
// Takes the first NPC name equal to `line` (trimmed, any case) out of the
// encounter; FALSE when none is.
bool RemoveNpcName(CUsrEnc& encounter, const CString& line);

// The treasure letters of a new roll: the template's letters (a template
// found nowhere, a custom encounter or one without monsters start from 0),
// plus each leader's and each entry's monster letters times their number.
// FALSE, nothing changed, when the encounter has monsters and a template
// name that is empty.
bool GatherNewTreasureLetters(CUsrEnc& encounter, CEncounterServices& services,
                              const TemplateLookup& database);
// The template database (kind 1) alone, as the new-treasure roll looks.
BOOL FindDatabaseTemplate(const CString& name, CEnc& encounter);
