#pragma once
// Where the update wizard's proficiency page puts its lists, mode buttons
// and counters, its help regions in the order a right click tries them, and
// the word its backgrounds letter at each region. The page places its
// controls by these tables, and the data generator letters "UProf1.BMP",
// "UProf1a.BMP" (with the specialization lists), "UProf2.BMP" and
// "UProf2a.BMP" (secondary skills) at the same places.

#include "chargen/rules/page_layouts.h"
#include "chargen/rules/proficiency_layout.h"

namespace charupdate::prof_layout {

using chargen::layout::Box;

inline constexpr unsigned kTemplateId = 226;
inline constexpr int kPageWidth = 774;
inline constexpr int kPageHeight = 478;

enum : unsigned {
    kWeaponsAvail = 1185,
    kWeaponsTaken = 1186,
    kSpecAvail = 1191,
    kSpecTaken = 1188,
    kSkillsAvail = 1187,
    kSkillsTaken = 1189,
    kLanguagesAvail = 1193,
    kLanguagesKnown = 1194,
    kNonweaponButton = 1201,
    kSecondaryButton = 1202,
    kWeaponSlotsField = 1184,
    kNonweaponSlotsField = 1192,
    kLanguagesField = 1210,
};

// A control's size in pixels and its place in half units (it stands at 2x, 2y).
using chargen::proficiency::Place;
inline constexpr Place kLists[8] = {
    {kWeaponsAvail, 175, 103, 5, 90},     {kWeaponsTaken, 175, 103, 96, 90},
    {kSpecAvail, 175, 63, 5, 178},        {kSpecTaken, 175, 63, 96, 178},
    {kSkillsAvail, 175, 103, 203, 90},    {kSkillsTaken, 175, 103, 295, 90},
    {kLanguagesAvail, 175, 63, 203, 178}, {kLanguagesKnown, 175, 63, 295, 178}};
inline constexpr Place kModeButtons[2] = {{kNonweaponButton, 26, 23, 220, 225},
                                          {kSecondaryButton, 26, 23, 334, 225}};

// The counters' cells: top and left in pixels.
using chargen::proficiency::Cell;
inline constexpr Cell kWeaponCell = {127, 125};
inline constexpr Cell kNonweaponCell = {127, 528};
inline constexpr Cell kLanguagesCell = {313, 559};

// Which backgrounds letter a region's word.
enum Shows : unsigned {
    kNonweaponMode = 1,
    kSecondaryMode = 2,
    kBothModes = 3,
    kSpecializing = 4, // only the "a" pictures
};
struct Region {
    int id;
    Box box;
    const char* label; // nullptr: nothing lettered (its place is another region's)
    unsigned shows;
};
inline constexpr Region kRegions[19] = {
    {1346, {66, 79, 265, 102}, "Weapon Proficiencies", kBothModes},
    {1201, {369, 430, 533, 476}, "Nonweapon", kBothModes},
    {1202, {617, 430, 734, 476}, "Secondary", kBothModes},
    {1347, {0, 155, 165, 180}, "Weapons Allowed", kBothModes},
    {1348, {200, 155, 360, 180}, "Weapons Known", kBothModes},
    {1345, {0, 115, 155, 140}, "Weapon Slots", kBothModes},
    {1191, {0, 333, 165, 545}, "May Specialize", kBothModes | kSpecializing},
    {1188, {200, 333, 360, 545}, "Specialized", kBothModes | kSpecializing},
    {1196, {478, 80, 708, 100}, "Nonweapon Proficiencies", kNonweaponMode},
    {1209, {408, 119, 554, 136}, "Nonweapon Slots", kNonweaponMode},
    {1196, {404, 158, 543, 175}, "Proficiencies", kNonweaponMode},
    {5000, {607, 158, 757, 175}, "Learned", kNonweaponMode},
    {5009, {607, 158, 757, 175}, nullptr, kBothModes},
    {1202, {515, 80, 668, 104}, "Secondary Skills", kSecondaryMode},
    {1197, {407, 161, 503, 175}, "Skills", kSecondaryMode},
    {1198, {611, 161, 716, 175}, "Skill Chosen", kSecondaryMode},
    {1211, {401, 289, 579, 324}, "Languages Allowed", kSecondaryMode},
    {1199, {402, 333, 536, 348}, "Languages", kSecondaryMode},
    {1219, {568, 331, 753, 345}, "Known", kSecondaryMode},
};

// The backgrounds by mode, the "a" pictures with the specialization lists.
inline constexpr const char* kBackgrounds[2][2] = {{"UProf1.BMP", "UProf1a.BMP"},
                                                   {"UProf2.BMP", "UProf2a.BMP"}};

// Whether background (secondary, specializing) letters `region`.
constexpr bool Letters(const Region& region, bool secondary, bool specializing) {
    if (!region.label)
        return false;
    if (!(region.shows & (secondary ? kSecondaryMode : kNonweaponMode)))
        return false;
    return specializing || !(region.shows & kSpecializing);
}

// The topic a right click on region `index` opens, 0 when the region does
// not answer in that mode or without the Fighter class.
constexpr int HelpTopic(int index, bool secondary, bool fighter) {
    if (index < 0 || index >= 19)
        return 0;
    const int id = kRegions[index].id;
    if (!fighter && (id == 1191 || id == 1188))
        return 0;
    if (!secondary) {
        if (id == 1197 || id == 1211 || id == 1212 || id == 1199 || id == 1219)
            return 0;
        return id == 1198 ? 5000 : id;
    }
    if (id == 1196 || id == 1209)
        return 0;
    return id == 5000 ? 1198 : id;
}

} // namespace charupdate::prof_layout
