#pragma once
// The NPC generator's gear tables: the nonweapon proficiency rows, the
// armour kinds with their shields, the magic weapons by kind, and the lists
// built in from data/names (the weapon ranks, the given names and the magic
// item lists), so code and data never drift apart.

#include "platform/core/cstring.h"

#include <array>
#include <span>
#include <vector>

extern const char* const kNPCWeaponRanksTsv;
extern const char* const kNPCNamesTsv;
extern const char* const kNPCMagicItemsTsv;

namespace npc {

// One row of the nonweapon proficiency table: slot cost, name, and a mask of
// four characters for the priest, rogue, warrior and wizard groups ("1"
// admits the group). The last three rows are empty and never taken.
struct NonweaponRow {
    int cost;
    const char* name;
    const char* mask;
};
inline constexpr int kNonweaponRowCount = 66;
std::span<const NonweaponRow> NonweaponRows();

// The weapon table: 19 columns, one per class-and-race case.
inline constexpr int kWeaponColumns = 19;
struct WeaponRankRow {
    bool missile = false;
    CString name;    // as stored ("Sling  " keeps its blanks)
    CString columns; // the column text: 19 fields of two characters, " -" for none
    std::array<int, kWeaponColumns> rank{}; // -1 where the column leaves the weapon out
};
// The 64 melee rows, then the 20 missile rows, in table order.
const std::vector<WeaponRankRow>& NPCWeaponRanks();

// The given names: 35 male, then 17 female.
const std::vector<CString>& NPCMaleNames();
const std::vector<CString>& NPCFemaleNames();

// The magic item lists: numbers run across categories (1-220 for the
// miscellaneous ones; potions, scrolls and rings on their own; rods, wands
// and staves share 1-45).
struct MagicItemRow {
    int number;
    int category;
    CString name;
};
const std::vector<MagicItemRow>& NPCMagicItems();
// The name numbered `number` among the rows of `categories`; the category
// it belongs to goes to `category`. Empty when there is none.
CString NPCMagicItemName(std::initializer_list<int> categories, int number, int& category);

// Armour kinds 1 to 12 and the shields a d100 gives with them; kind 13 is a
// special armour by d8 with its own shields.
struct ShieldBand {
    int low, high;
    const char* shield;
};
struct ArmorKind {
    const char* name;
    bool takesBonus; // " +P" is appended when the magic chance succeeded
    std::array<ShieldBand, 4> shields;
};
inline constexpr int kArmorKinds = 13;
const ArmorKind& ArmorKindAt(int kind); // 1 to 13, clamped
const char* SpecialArmor(int d8);       // 1 to 8, clamped

// The +1 name of a weapon kind's magic version and how its bonus grows with
// the level bands 1-4, 5-8, 9-12, 13-16, 17 and above.
struct MagicWeaponKind {
    int kind;
    const char* plusOneName;
    std::array<int, 5> bonusByBand;
};
// Nullptr for a kind without a magic version (the bows and kind 26 are
// named by band; see MagicWeaponNameByBand).
const MagicWeaponKind* MagicWeaponKindOf(int kind);
// Bows (6, 7) and hurling axes (26): the name for a band 0 to 4; nullptr
// for any other kind.
const char* MagicWeaponNameByBand(int kind, int band);

} // namespace npc
