#pragma once
// The proficiency rules of the update wizard: weapon and nonweapon slots by
// class group and level, the Intelligence count, the weapon lists by class
// (data/names/update_weapon_lists.tsv, built in), the nonweapon choices with
// their costs, the languages by race and the secondary skills. The group
// proficiencies are the new-character wizard's rows; their costs, the
// general list and the languages are this wizard's own. Every look-up clamps.

#include "chargen/rules/combinations.h"
#include "chargen/rules/first_level_rules.h"
#include "chargen/rules/proficiency_tables.h"
#include "platform/core/cstring.h"

#include <array>
#include <span>
#include <vector>

extern const char* const kUpdateWeaponListsTsv;

namespace charupdate {

// The classes of a character as the proficiency rules see them: a flag per
// class code, the four class groups, and whether the classes are a
// demi-human's multi-class (more than one class, race not Human).
struct ProficiencyClasses {
    std::array<int, chargen::kClassCount> has{};
    int warrior = 0, priest = 0, rogue = 0, wizard = 0;
    int multiClass = 0;

    // The first `classCount` (0 to 4) of `codes`; codes outside 0-15 are skipped.
    static ProficiencyClasses From(int classCount, const std::array<int, 4>& codes, int race);
    bool Has(int classCode) const;
    chargen::ClassFlags Flags() const;
};

// The character's level in each class group.
struct GroupLevels {
    int warrior = 0, priest = 0, rogue = 0, wizard = 0;
};

// One group's slots at its level (below 0 reads 0).
int GroupWeaponSlots(chargen::ClassGroup group, int level);
int GroupNonweaponSlots(chargen::ClassGroup group, int level);
// The slots of the character's groups: weapons in the order wizard, priest,
// rogue, warrior; nonweapon in the order rogue, warrior, wizard, priest; the
// last group the character has wins, none gives 0. Nonweapon slots come
// before the Intelligence count is added.
int WeaponSlots(const ProficiencyClasses& classes, const GroupLevels& levels);
int NonweaponSlots(const ProficiencyClasses& classes, const GroupLevels& levels);
// Intelligence 0 to 25: the bonus nonweapon slots, and the languages of the
// secondary-skill system.
int IntelligenceCount(int intelligence);

// The weapon lists, in the file's order.
enum class WeaponList {
    kWizard,
    kCleric,
    kDruid,
    kThief,
    kWizardCleric,
    kWizardDruid,
    kClericThief,
    kAllWeapons
};
inline constexpr int kWeaponListCount = 8;
// The list's name in the file ("wizard", ..., "all").
const char* WeaponListName(WeaponList list);
// The entries of a list, repeats included. Throws std::runtime_error
// ("update_weapon_lists.tsv:<line>: what") on an unknown list.
const std::vector<CString>& WeaponListEntries(WeaponList list);
// The lists the classes take, in the order they are joined.
std::vector<WeaponList> WeaponListsFor(const ProficiencyClasses& classes);
// Their union, each name once (case ignored), in joining order.
std::vector<CString> WeaponChoices(const ProficiencyClasses& classes);

// Specializing costs 2 slots for the four bows, 1 for any other weapon.
int WeaponSpecializationCost(const CString& weapon);

// The 28 general proficiencies ("1 Agriculture", ...): the new-character
// wizard's without "Languages, Modern".
std::vector<CString> UpdateGeneralProficiencies();
// A group proficiency's four-character mask in the order priest, rogue,
// warrior, wizard ("1101" for Ancient History).
CString GroupMask(const chargen::GroupProficiency& proficiency);
// Its cost for the character: the base; 0 for Tracking to a Ranger and
// Local History to a Bard; then 1 more when none of the character's
// proficiency groups holds it.
int GroupProficiencyCost(const chargen::GroupProficiency& proficiency,
                         const ProficiencyClasses& classes);
// The nonweapon list: the general proficiencies, the group proficiencies at
// their costs ("0 Tracking" followed by "1 Tracking"), then the race's
// languages.
std::vector<CString> NonweaponChoices(const ProficiencyClasses& classes, int race);
// The cost a nonweapon entry carries: its first character "0" to "3", else 0.
int EntryCost(const CString& entry);

// Languages by race: the nonweapon list's entries ("0 Speak Dwarf") and the
// secondary-skill system's list ("Dwarf"). A race outside 0-5 reads Human.
std::span<const char* const> UpdateNonweaponLanguages(int race);
std::span<const char* const> UpdateSecondaryLanguages(int race);
// The 24 secondary skills, "No usefull skill" last.
std::vector<CString> UpdateSecondarySkills();

} // namespace charupdate
