#pragma once
// Where the proficiency page (page 9 of the new-character sheet) puts its
// lists, buttons and displays, its help regions, the areas it repaints when
// its background changes, and the captions its four backgrounds carry. The
// page places its controls by these tables and the sample-data generator
// letters the backgrounds at the same places.

#include "chargen/rules/page_layouts.h"

namespace chargen::proficiency {

using layout::Box;
using layout::HelpRegion;

inline constexpr unsigned kTemplateId = 156;

// Control ids.
enum : unsigned {
    kNonweaponModeButton = 1201,
    kSecondaryModeButton = 1202,
    kResetWeapons = 1207,
    kResetNonweapon = 1208,
    kResetLanguages = 1212,
    kRollSkill = 1218,
    kWeaponChoices = 1185,
    kWeapons = 1186,
    kSpecializationChoices = 1191,
    kSpecializations = 1188,
    kNonweaponChoices = 1187,
    kNonweapons = 1189,
    kLanguageChoices = 1193,
    kLanguages = 1194,
    kNonweaponSlotsField = 1192,
    kWeaponSlotsField = 1184,
};

// A control's size in pixels and its place in half coordinates (it stands
// at twice x and y).
struct Place {
    unsigned id;
    int width, height;
    int x, y;
};

inline constexpr Place kLists[8] = {
    {kWeaponChoices, 175, 103, 5, 90},      {kSpecializationChoices, 175, 63, 5, 178},
    {kWeapons, 175, 103, 96, 90},           {kSpecializations, 175, 63, 96, 178},
    {kNonweaponChoices, 175, 103, 203, 90}, {kLanguageChoices, 175, 63, 203, 178},
    {kNonweapons, 175, 103, 295, 90},       {kLanguages, 175, 63, 295, 178}};
// The four picture buttons are sized to their face.
inline constexpr Place kButtons[4] = {{kResetWeapons, 0, 0, 127, 56},
                                      {kResetNonweapon, 0, 0, 326, 56},
                                      {kRollSkill, 0, 0, 323, 56},
                                      {kResetLanguages, 0, 0, 323, 148}};
inline constexpr Place kModeButtons[2] = {{kNonweaponModeButton, 26, 23, 220, 226},
                                          {kSecondaryModeButton, 26, 23, 334, 226}};

// The digit displays' cells: top and left.
struct Cell {
    int top, left;
};
inline constexpr Cell kWeaponSlotsCell = {127, 125};
inline constexpr Cell kNonweaponSlotsCell = {127, 528};
inline constexpr Cell kLanguagesCell = {313, 559};

// What changes on the background: the right half when the mode changes
// (nonweapon mode repaints it whole, secondary-skill mode its two parts
// with headings), and the specialization headings.
inline constexpr Box kNonweaponModeRepaint = {400, 80, 760, 430};
inline constexpr Box kSecondaryModeRepaint[2] = {{400, 80, 760, 180}, {400, 290, 760, 429}};
inline constexpr Box kSpecializationRepaint = {10, 290, 345, 348};

// The help regions in the order the page registers them; some topics
// change with the mode (`ProficiencyHelpTopic`).
inline constexpr HelpRegion kRegions[22] = {
    {1346, {66, 79, 265, 102}},   {1201, {369, 430, 533, 476}}, {1202, {617, 430, 734, 476}},
    {1347, {0, 155, 165, 180}},   {1348, {200, 155, 360, 180}}, {1345, {0, 115, 155, 140}},
    {1207, {225, 110, 350, 140}}, {1191, {0, 333, 165, 545}},   {1188, {200, 333, 360, 545}},
    {1196, {478, 80, 708, 100}},  {1209, {408, 119, 554, 136}}, {3276, {643, 103, 742, 140}},
    {5009, {404, 158, 543, 175}}, {5000, {607, 158, 757, 175}}, {1202, {515, 80, 668, 104}},
    {1218, {646, 105, 759, 153}}, {1197, {407, 161, 503, 175}}, {1198, {611, 161, 716, 175}},
    {1211, {401, 289, 579, 324}}, {1212, {648, 289, 741, 324}}, {1199, {402, 333, 536, 348}},
    {1219, {568, 331, 753, 345}}};

// The four backgrounds: by mode, and with the specialization headings.
enum Background { kProf1, kProf1a, kProf2, kProf2a };
inline constexpr const char* kBackgroundNames[4] = {"Prof1.BMP", "Prof1a.BMP", "Prof2.BMP",
                                                    "Prof2a.BMP"};

// A caption of the backgrounds and which of them carry it.
struct Caption {
    const char* text;
    Box box;
    int size;                  // letter size; 0: a wrapped note
    bool nonweapon, secondary; // the modes' backgrounds
    bool specialize, plain;    // with and without the specialization lists
};
inline constexpr Caption kCaptions[] = {
    // Both modes.
    {"Double click a choice to learn it, and something learned to give it back. A suggestion "
     "for your character is already chosen: change it as you like before you press Next.",
     {40, 24, 740, 64},
     0,
     true,
     true,
     true,
     true},
    {"Weapon Proficiencies", {66, 79, 265, 102}, 16, true, true, true, true},
    {"Weapon Slots", {8, 118, 121, 138}, 12, true, true, true, true},
    {"Reset", {282, 112, 350, 136}, 12, true, true, true, true},
    {"Choices", {12, 158, 165, 178}, 12, true, true, true, true},
    {"Acquired", {194, 158, 360, 178}, 12, true, true, true, true},
    {"Nonweapon Proficiencies", {369, 430, 533, 450}, 11, true, true, true, true},
    {"Secondary Skills", {617, 430, 734, 450}, 11, true, true, true, true},
    // The specialization lists of a single-class fighter.
    {"Weapon Specializations", {12, 296, 345, 320}, 15, true, true, true, false},
    {"Choices", {12, 330, 165, 348}, 12, true, true, true, false},
    {"Specialized", {194, 330, 345, 348}, 12, true, true, true, false},
    {"Only a single-class Fighter may specialize in a weapon.",
     {12, 300, 345, 340},
     0,
     true,
     true,
     false,
     true},
    // Nonweapon mode.
    {"Nonweapon Proficiencies", {478, 80, 708, 100}, 15, true, false, true, true},
    {"Nonweapon Slots", {408, 119, 524, 137}, 12, true, false, true, true},
    {"Reset", {680, 112, 742, 136}, 12, true, false, true, true},
    {"Choices", {406, 158, 543, 176}, 12, true, false, true, true},
    {"Acquired", {609, 158, 757, 176}, 12, true, false, true, true},
    {"Your character's languages are nonweapon proficiencies here: the Speak entries among "
     "the choices. Secondary skills, below, roll a trade instead and give languages by "
     "Intelligence.",
     {410, 300, 750, 400},
     0,
     true,
     false,
     true,
     true},
    // Secondary-skill mode.
    {"Secondary Skills", {478, 80, 708, 100}, 15, false, true, true, true},
    {"Roll Skill", {674, 112, 759, 136}, 12, false, true, true, true},
    {"Skill Choices", {406, 158, 543, 176}, 12, false, true, true, true},
    {"Skills", {609, 158, 716, 176}, 12, false, true, true, true},
    {"Languages Allowed", {404, 305, 555, 324}, 12, false, true, true, true},
    {"Reset", {674, 296, 741, 320}, 12, false, true, true, true},
    {"Language Choices", {406, 333, 536, 350}, 12, false, true, true, true},
    {"Languages", {590, 333, 753, 350}, 12, false, true, true, true},
};

// Whether background `b` carries `caption`.
constexpr bool Carries(Background b, const Caption& caption) {
    const bool secondary = b == kProf2 || b == kProf2a;
    const bool specialize = b == kProf1a || b == kProf2a;
    return (secondary ? caption.secondary : caption.nonweapon) &&
           (specialize ? caption.specialize : caption.plain);
}

} // namespace chargen::proficiency
