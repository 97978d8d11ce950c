#pragma once
// Where the update wizard's wizard spell page puts its lists, buttons,
// displays and pictures (page pixels), its help regions in the order a
// right click tries them, and the words its backgrounds letter. The page
// places its controls by these tables; the data generator letters
// "USpell1.BMP" (a Mage or a bard) and "USpell2.BMP" (a specialist) at the
// same places.

#include "chargen/rules/page_layouts.h"

namespace charupdate::spell_layout {

using chargen::layout::Box;

inline constexpr unsigned kTemplateId = 227;
inline constexpr int kPageWidth = 774;
inline constexpr int kPageHeight = 478;

enum : unsigned {
    kLevelCombo = 1005,
    kAvailableList = 1185,
    kBookList = 1186,
    kSchoolList = 1187,
    kMemorizedList = 3327,
    kCustomSpellButton = 3315,
    kSpellBooksButton = 3316,
    kCastButton = 2455,
    kAvailDisplay = 1223,
    kUnusedStatic = 1228,
};

// A control's place: left, top, width, height.
struct Place {
    unsigned id;
    int x, y, width, height;
};
inline constexpr Place kLevelComboPlace = {kLevelCombo, 30, 10, 184, 200};
inline constexpr Place kListPlaces[4] = {{kAvailableList, 285, 34, 184, 174},
                                         {kSchoolList, 36, 284, 184, 174},
                                         {kBookList, 285, 284, 184, 174},
                                         {kMemorizedList, 530, 284, 184, 174}};
inline constexpr int kListExtent = 300;
// The two gems stand at these points, sized to their pictures; the Cast
// gem is sized to the 27 by 27 sizing picture.
inline constexpr Place kCustomSpellPlace = {kCustomSpellButton, 648, 8, 24, 24};
inline constexpr Place kSpellBooksPlace = {kSpellBooksButton, 648, 34, 24, 24};
inline constexpr Place kCastPlace = {kCastButton, 568, 220, 27, 27};

inline constexpr Box kLeftDisplay = {635, 263, 667, 279};
inline constexpr Box kSpecLeftDisplay = {635, 240, 667, 256};
inline constexpr Box kAvailDisplayBox = {570, 50, 602, 66};
inline constexpr Box kSchoolHeadingBox = {37, 260, 255, 284};
inline constexpr Box kOutcomeBox = {488, 111, 712, 168};

inline constexpr const char* kMageBackground = "USpell1.BMP";
inline constexpr const char* kSpecialistBackground = "USpell2.BMP";

// A help region with the word its background letters (in `word`, clear of
// the controls that stand in the region; no word where a control covers it).
struct Region {
    int id;
    Box box;
    const char* label;
    Box word;
};
inline constexpr Region kMageRegions[4] = {
    {999201, {293, 4, 439, 29}, "Spells Available", {293, 4, 439, 29}},
    {1635, {286, 242, 448, 275}, "Spell Book", {286, 248, 448, 275}},
    {1634, {480, 1, 627, 66}, "Most Spells Known per Level", {480, 6, 627, 46}},
    {999200, {528, 259, 689, 282}, "Memorized; left:", {528, 259, 632, 282}}};
inline constexpr Region kSpecialistRegions[6] = {
    {1227, {26, 256, 236, 284}, nullptr, {}},
    {1631, {285, 0, 451, 27}, "Other Spells", {293, 4, 451, 27}},
    {1398, {286, 242, 448, 275}, "Spell Book", {286, 248, 448, 275}},
    {1397, {480, 1, 627, 66}, "Most Spells Known per Level", {480, 6, 627, 46}},
    {999198, {528, 259, 689, 282}, "Memorized; left:", {528, 259, 632, 282}},
    {999199, {660, 238, 761, 257}, "School bonus", {670, 238, 761, 257}}};
// A region registered between the two groups whose bottom lies above its
// top, so that it never holds a point.
inline constexpr Region kEmptyRegion = {1399, {288, 211, 420, 23}, nullptr, {}};
inline constexpr Region kCommonRegions[3] = {
    {999195, {555, 215, 660, 245}, "Cast", {598, 215, 660, 245}},
    {999196, {649, 11, 750, 32}, "Custom Spell", {674, 11, 760, 32}},
    {999197, {647, 36, 760, 80}, "Spell Books", {674, 36, 760, 58}}};

// The directions lettered on both backgrounds, where no control stands.
inline constexpr Box kDirectionsBox = {30, 60, 250, 230};
inline constexpr const char* kDirections =
    "Choose a spell level above. Double click a spell to copy it into the spell book; double "
    "click a spell in the book to memorize it. Select a memorized spell and press Cast to "
    "cast it; the Delete key takes a selected spell out of the book. Right click a spell to "
    "read about it.";

} // namespace charupdate::spell_layout
