#pragma once
// The fixed tables of a new character's proficiencies: weapon slots and
// nonweapon slots by class group and Intelligence, the weapons each class
// may take, the ranked weapon templates the suggestion draws from, the
// general and group nonweapon proficiencies, the suggestions by race and
// class, the secondary-skill roll and the languages by race. Every look-up
// clamps its index.

#include "chargen/rules/first_level_rules.h"
#include "platform/core/cstring.h"

#include <span>
#include <vector>

namespace chargen {

// The sling's list text: the word and five blanks, as every list stores it.
inline constexpr const char* kSling = "Sling     ";

// Slots before anything is taken; a multi-class character takes the largest.
int WeaponSlots(const ClassFlags& groups);
int NonweaponSlots(const ClassFlags& groups, int intelligence);
// Intelligence 0 to 25: extra nonweapon slots, and the languages of the
// secondary-skill system.
int IntelligenceSlotBonus(int intelligence);

// The choices of list 1185 for a character's classes.
std::span<const char* const> WeaponChoicesFor(const ClassFlags& classes, bool multiClass);
std::span<const char* const> AllWeapons();

// Specialising costs 2 for the four bows by exact name (blanks around the
// name ignored), else 1; the suggestion's own rule: 2 when the name holds " bow".
int SpecializationCost(const CString& weapon);
int SuggestedBowCost(const CString& weapon);

// The template (1 to 16; 0 when no rule matches) and its ranked weapons.
int WeaponTemplate(const ClassFlags& classes, bool multiClass, int race);
struct WeaponTemplateRanks {
    std::span<const char*const> melee, missile; // rank 0 first
};
WeaponTemplateRanks TemplateRanks(int weaponTemplate);
struct SuggestionCounts {
    int meleePicks = 1, missilePicks = 1, meleeSpecializations = 0, missileSpecializations = 0;
    bool operator==(const SuggestionCounts&) const = default;
};
SuggestionCounts TemplateCounts(int weaponTemplate, bool multiClass);

// The proficiency groups (not the class groups): a Paladin is warrior and
// priest, a Ranger warrior and wizard, a Druid warrior and priest, a Bard
// warrior, wizard and rogue.
struct ProficiencyGroups {
    bool warrior = false, priest = false, rogue = false, wizard = false;
};
ProficiencyGroups ProficiencyGroupsOf(const ClassFlags& classes);

std::span<const char* const> GeneralProficiencies(); // "1 Agriculture", ...
struct GroupProficiency {
    int cost;
    const char* name;
    bool priest, rogue, warrior, wizard;
};
std::span<const GroupProficiency> GroupProficiencies();
// A group proficiency's choice text and whether it is in the character's groups.
struct NonweaponChoice {
    CString text;
    bool inGroup = false;
};
NonweaponChoice GroupChoice(const GroupProficiency& proficiency, const ClassFlags& classes);
// "1 Speak Common", ... with the race's own tongue at cost 0.
std::span<const char* const> RaceLanguageChoices(int race);
// The leading number of a choice text: its cost in slots.
int ChoiceCost(const CString& text);

// The suggestion's entries of a race, and of a class in the order
// Fighter, Paladin, Ranger, wizard group, Cleric, Druid, Thief, Bard.
struct RaceSuggestion {
    const char* free;
    bool commonAlways; // else a 30 percent chance
    std::span<const char* const> chance;
};
const RaceSuggestion& RaceSuggestionOf(int race);
struct ClassSuggestion {
    std::span<const char*const> free, always, chance;
};
// The class suggestions that apply to `classes`, in their order.
std::vector<ClassSuggestion> ClassSuggestionsFor(const ClassFlags& classes);

// Secondary skills: the 23 to choose from, and the skill of a roll 1 to 85.
inline constexpr const char* kNoSkill = "No usefull skill";
std::span<const char* const> SecondarySkills();
const char* SecondarySkillForRoll(int roll);
// The languages of the secondary-skill system by race (the race's own not among them).
std::span<const char* const> SecondaryLanguages(int race);

// The help topic a right click on a proficiency-page region opens in the
// page's mode (0 nonweapon, 1 secondary skills); 0 opens nothing.
int ProficiencyHelpTopic(int regionId, int mode, bool fighter);

} // namespace chargen
