#pragma once
// The update sheet's priest spell page: its controls' ids and places in
// page pixels, its help regions, and the texts its background "Priest.BMP"
// letters (those of the template's hidden statics) where the page's own
// layout leaves room for them.

#include "charupdate/rules/priest_spells.h"

namespace charupdate::layout {

struct Rect {
    int left, top, right, bottom;
};

// The priest side's controls, then the warrior side's.
struct PriestSideIds {
    unsigned chooser;
    unsigned lists[kSpellLevels];
    unsigned slotEdit; // the hidden edit, and the display that shares its id
    unsigned castButton;
    const char* castText;
    const char* displayText;
};
inline constexpr PriestSideIds kPriestSideIds[2] = {
    {1005,
     {1001, 1002, 1003, 1004, 1007, 1008, 1009, 1010, 1011},
     2011,
     2283,
     "CastPriestBtn",
     "NumMemThisLevel"},
    {1006,
     {2270, 2271, 2272, 2273, 2274, 2275, 2276, 2277, 2278},
     2012,
     2284,
     "CastWarrBtn",
     "NumMemThisLevel2"}};
inline constexpr unsigned kPriestCustomButtonId = 736;

// Per side: the chooser (drop-down height included), the lists, the Cast
// button, the slot-count display.
inline constexpr Rect kPriestChooser[2] = {{48, 160, 222, 360}, {434, 160, 608, 360}};
inline constexpr Rect kPriestLists[2] = {{48, 190, 293, 387}, {434, 190, 679, 387}};
inline constexpr Rect kPriestCast[2] = {{17, 411, 41, 435}, {406, 411, 430, 435}};
// Three digit places of 10 pixels from each display's left.
inline constexpr Rect kPriestSlotDisplay[2] = {{339, 424, 369, 434}, {720, 424, 750, 434}};
inline constexpr Rect kPriestCustomButton = {584, 450, 608, 474};

struct PriestRegion {
    int topic;
    Rect rect;
};
inline constexpr PriestRegion kPriestRegions[] = {
    {999189, {47, 121, 245, 155}},  {999191, {8, 396, 153, 451}},   {999193, {167, 401, 388, 438}},
    {999190, {427, 121, 625, 155}}, {999192, {399, 403, 539, 456}}, {999194, {548, 401, 769, 438}}};

// The hidden statics' texts as the background letters them.
struct PriestText {
    const char* text;
    Rect rect;
};
inline constexpr PriestText kPriestTexts[] = {
    {"Cleric or Druid spells", {47, 121, 245, 155}},
    {"Paladin or Ranger spells", {427, 121, 625, 155}},
    {"Number of spells that can be memorized at this level:", {167, 401, 335, 438}},
    {"Number of spells that can be memorized at this level:", {548, 401, 716, 438}},
    {"Cast", {45, 411, 120, 435}},
    {"Cast", {434, 411, 509, 435}},
    {"Custom Priest Spells", {612, 450, 772, 474}},
    {"Double click a spell to memorize it; select a memorized spell and press Cast to cast it.",
     {20, 40, 380, 100}},
    {"Right click a spell to read its description.", {420, 40, 760, 100}}};

} // namespace charupdate::layout
