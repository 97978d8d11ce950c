/*
 * Describes each shop as one ShopPage constant: a chargen layout (template id, lists, help
 * regions, captions) followed by what the update shops add, such as edit places, kind buttons,
 * catalogue categories and the first picture. Positions common to the shops stand apart as single
 * constants. The tables are tied together by ids: an edit's id appears in the layout, in its own
 * field and in its place, and a caption carries the id of a help region in the same shop.
 * Renumbering a control therefore means changing every copy of its id.
 */
#pragma once
// Where the update sheet's three shops (armour, weapons, equipment; pages 4
// to 6) put their lists, kind buttons and custom item button, their help
// regions in the order a right click tries them, and the captions the data
// generator letters on their backgrounds (each at its help region).

#include "chargen/rules/shop_layouts.h"

namespace charupdate::ushop {

using chargen::layout::Box;
using chargen::layout::HelpRegion;
using chargen::shop::Caption;
using chargen::shop::ListPlace;

// A control placed at twice (x, y), keeping its size.
struct Doubled {
    unsigned id;
    // Half units, so {1322, 272, 215} stands at pixel 544, 430. An odd pixel position cannot be
    // written in this form.
    int x, y;
};

// An aggregate that the three page tables fill by position. A member added or moved in the middle
// shifts the values after it, and since most are plain integers the compiler may accept the wrong
// result, so change the struct and all three tables together.
struct ShopPage {
    chargen::shop::Layout layout;
    // These repeat the fourth and sixth ids of the layout's id list, 1322 and 1345 for armour.
    // Keep both copies equal.
    unsigned weightEdit, movementEdit;
    // Find an entry by its id, not by its index: the armour table puts the weight edit first,
    // while the weapon and equipment tables put the movement edit first.
    Doubled editPlaces[2];
    // Kind buttons (0 for the equipment shop), ordinary first, with their
    // places (14 by 14 pixels).
    unsigned kindButtons[2];
    // Meaningful only where the matching kind button id is not 0. The equipment table leaves these
    // as empty braces.
    Box kindPlaces[2];
    // Only the id differs from shop to shop (1813, 2147, 1842); the place is kCustomButton for all
    // of them.
    unsigned customButton;
    // Catalogue categories: ordinary and magic (-1: none).
    int categories[2];
    // Has to be at least the number of help regions in the layout. Armour lists 19 against 20,
    // weapons 22 against 30 and equipment 17 against 20, so a second new armour region needs a
    // larger value here.
    int helpCapacity;
    // The picture button's first face: a file, or a bitmap resource.
    const char* firstPicture;
    // Each table sets one of the two sources and leaves the other empty: armour has a null file
    // name and resource 646, the other shops have a file name and resource 0.
    unsigned firstPictureResource;
};

// What every update shop shows in the same place.
inline constexpr int kRowCells = 12;
// Stepping 50 from 150, the twelfth cell starts at 150 + 11 * 50 = 700. The row headings end at
// 141, just left of the first cell.
inline constexpr int kRowLeft = 150, kRowStep = 50;
// These tops line up with the "Movement Rates ->" heading (427 to 445) and the "Weight carried ->"
// heading (453 to 468), so move a heading and its row together.
inline constexpr int kRateRowTop = 436, kWeightRowTop = 456;
// Falls inside help region 1860 of every shop, below its "Movement Rate" caption, which ends at
// 368 or 370.
inline constexpr int kMovementLeft = 684, kMovementTop = 394;
// The carried weight is split over three boxes on one line, 394 to 404: 40 pixels for the whole
// part, 5 for the point and 20 for the hundredths. The "Weight Carried" captions end at 369 or
// 370, which keeps the lettering above the digits.
inline constexpr Box kWeightWhole = {491, 394, 531, 404};
inline constexpr Box kWeightPoint = {540, 394, 545, 404};
inline constexpr Box kWeightHundredths = {547, 394, 567, 404};
inline constexpr Box kCustomButton = {628, 310, 728, 360};
// The picture button, 64 by 64 at the cell (top 12, left 20).
inline constexpr int kPictureTop = 12, kPictureLeft = 20, kPictureSize = 64;
// Faces of the custom item button, then the bitmap it is sized to.
inline constexpr unsigned kCustomFaces[3] = {489, 490, 491};
inline constexpr unsigned kCustomBitmap = 438;
// Only the equipment shop has a place for this combo box, kCategoryPlace. It has no kind buttons,
// and its directions tell the player to choose a category instead.
inline constexpr unsigned kCategoryCombo = 1005;
inline constexpr unsigned kHiddenEdits[2] = {1352, 1353};

// The weapon table uses this list too, so a change here is heard in both shops.
inline constexpr const char* kArmourSounds[] = {"Final44.WAV", "Final45.WAV", "Final46.WAV",
                                                "Final47.WAV"};
inline constexpr const char* kEquipmentSounds[] = {"Final74.WAV", "Final28.WAV", "Final46.WAV",
                                                   "Final75.WAV", "Final47.WAV"};

// --- page 4: armour ---

inline constexpr HelpRegion kArmourRegions[] = {
    {1850, {27, 93, 652, 137}},     {999115, {153, 14, 323, 35}}, {999114, {153, 39, 287, 60}},
    {999113, {654, 302, 744, 335}}, {1848, {481, 15, 632, 30}},   {1848, {705, 15, 769, 30}},
    {1869, {113, 151, 291, 170}},   {1854, {546, 151, 631, 170}}, {1852, {352, 151, 397, 170}},
    {1853, {432, 151, 501, 170}},   {1855, {2, 305, 330, 325}},   {1856, {8, 334, 117, 356}},
    {1856, {11, 336, 120, 356}},    {1858, {349, 336, 415, 356}}, {1857, {291, 336, 341, 356}},
    {1860, {628, 350, 761, 404}},   {1859, {457, 350, 565, 404}}, {5016, {10, 427, 141, 445}},
    {5007, {15, 453, 141, 468}}};

// A caption box may be narrower than its help region. "Ordinary Armor" starts at 172 although
// region 999115 starts at 153, because the kind button covers 154 to 168. Region 1856 is listed
// twice with slightly shifted boxes, and only the second, {11, 336, 120, 356}, is lettered.
inline constexpr Caption kArmourCaptions[] = {
    {999115, "Ordinary Armor", {172, 14, 323, 35}},
    {999114, "Magic Armor", {172, 39, 287, 60}},
    {999113, "Custom", {654, 302, 744, 320}},
    {1848, "Armor Owned", {481, 15, 632, 30}},
    {1848, "Count", {705, 15, 769, 30}},
    {1850,
     "To add armor, double left click over it in the list below. To take it away, double left "
     "click over it in \"Armor Owned\". Nothing is paid or refunded.",
     {96, 93, 652, 137}},
    {1869, "ARMOR", {113, 151, 291, 170}},
    {1852, "Cost", {352, 151, 397, 170}},
    {1853, "Weight", {432, 151, 501, 170}},
    {1854, "AC Rating", {546, 151, 631, 170}},
    {1855, "Optional Encumbrance Information", {2, 305, 330, 325}},
    {1856, "All Possessions", {11, 336, 120, 356}},
    {1857, "Count", {291, 336, 341, 356}},
    {1858, "Carried?", {349, 336, 415, 356}},
    {1859, "Weight Carried", {457, 350, 565, 370}},
    {1860, "Movement Rate", {628, 350, 761, 370}},
    {5016, "Movement Rates ->", {10, 427, 141, 445}},
    {5007, "Weight carried ->", {15, 453, 141, 468}}};

// The lists stand just under their headings: the one at y 36 below "Armor Owned" (ends at 30), the
// one at 358 below "All Possessions" (356), the one at 178 below "ARMOR" (170). The magic category
// here is 0, a real value, so "none" must be tested as -1 and never as zero.
inline constexpr ShopPage kArmourPage = {{229,
                                          "CPPUArmor",
                                          "UArmor.bmp",
                                          "PPUArmor.spt",
                                          kArmourSounds,
                                          {1320, 480, 36, 284, 50, true},
                                          {1309, 10, 358, 400, 62, true},
                                          {1310, 64, 178, 584, 119, true},
                                          {0, 0, 0, 1322, 0, 1345, 0},
                                          kArmourRegions,
                                          kArmourCaptions},
                                         1322,
                                         1345,
                                         {{1322, 272, 215}, {1345, 336, 216}},
                                         {2117, 2118},
                                         {{154, 17, 168, 31}, {154, 42, 168, 56}},
                                         1813,
                                         {880, 0},
                                         20,
                                         nullptr,
                                         646};

// --- page 5: weapons ---

inline constexpr HelpRegion kWeaponRegions[] = {
    {1868, {27, 93, 652, 137}},     {999115, {153, 14, 323, 35}}, {999114, {153, 39, 287, 60}},
    {999113, {654, 302, 744, 335}}, {1866, {481, 15, 632, 30}},   {1866, {705, 15, 769, 30}},
    {1869, {113, 149, 291, 167}},   {1867, {269, 145, 323, 167}}, {1871, {331, 148, 372, 167}},
    {1872, {387, 148, 481, 167}},   {1873, {492, 155, 532, 167}}, {1874, {536, 155, 579, 167}},
    {1875, {592, 155, 646, 167}},   {1876, {661, 155, 739, 167}}, {1855, {2, 305, 330, 325}},
    {1856, {11, 336, 120, 356}},    {1858, {349, 336, 415, 356}}, {1857, {291, 336, 341, 356}},
    {1860, {628, 348, 761, 405}},   {1859, {481, 349, 607, 405}}, {5016, {10, 427, 141, 445}},
    {5007, {15, 453, 141, 468}}};

// Region 1869 reaches to 291 and overlaps region 1867, which starts at 269. A right click at x 280
// tries 1869 first, but its word "WEAPONS" is kept within 260 so that it does not run into
// "Count".
inline constexpr Caption kWeaponCaptions[] = {
    {999115, "Ordinary Weapons", {172, 14, 323, 35}},
    {999114, "Magic Weapons", {172, 39, 287, 60}},
    {999113, "Custom", {654, 302, 744, 320}},
    {1866, "Weapons Owned", {481, 15, 632, 30}},
    {1866, "Count", {705, 15, 769, 30}},
    {1868,
     "To add a weapon, double left click over it in the list below. To take it away, double "
     "left click over it in \"Weapons Owned\". Nothing is paid or refunded.",
     {96, 93, 652, 137}},
    {1869, "WEAPONS", {113, 149, 260, 167}},
    {1867, "Count", {269, 145, 323, 167}},
    {1871, "Cost", {331, 148, 372, 167}},
    {1872, "Weight", {387, 148, 481, 167}},
    {1873, "Size", {492, 155, 532, 167}},
    {1874, "Type", {536, 155, 579, 167}},
    {1875, "Speed", {592, 155, 646, 167}},
    {1876, "Damage S-M  L", {661, 155, 760, 167}},
    {1855, "Optional Encumbrance Information", {2, 305, 330, 325}},
    {1856, "All Possessions", {11, 336, 120, 356}},
    {1857, "Count", {291, 336, 341, 356}},
    {1858, "Carried?", {349, 336, 415, 356}},
    {1859, "Weight Carried", {481, 349, 607, 369}},
    {1860, "Movement Rate", {628, 348, 761, 368}},
    {5016, "Movement Rates ->", {10, 427, 141, 445}},
    {5007, "Weight carried ->", {15, 453, 141, 468}}};

// List ids have meaning only within their own page: 1309 is the third list here but the second on
// the armour page. Here the two kind buttons lead to categories 881 and 17.
inline constexpr ShopPage kWeaponPage = {{230,
                                          "CPPUWeapon",
                                          "UWeapns.bmp",
                                          "PPUWeap.spt",
                                          kArmourSounds,
                                          {1321, 482, 36, 284, 46, false},
                                          {1351, 10, 358, 400, 62, true},
                                          {1309, 36, 174, 730, 126, false},
                                          {0, 0, 0, 1335, 0, 1350, 0},
                                          kWeaponRegions,
                                          kWeaponCaptions},
                                         1335,
                                         1350,
                                         {{1350, 336, 216}, {1335, 252, 215}},
                                         {2116, 2115},
                                         {{153, 16, 167, 30}, {153, 40, 167, 54}},
                                         2147,
                                         {881, 17},
                                         30,
                                         "491.BMP",
                                         0};

// --- page 6: equipment ---

inline constexpr HelpRegion kEquipmentRegions[] = {
    {1889, {27, 93, 652, 137}},     {999115, {153, 14, 323, 35}}, {999114, {153, 39, 287, 60}},
    {999113, {654, 302, 744, 335}}, {1887, {481, 15, 632, 30}},   {1888, {705, 15, 769, 30}},
    {1869, {113, 149, 291, 170}},   {1852, {403, 155, 442, 170}}, {1853, {486, 155, 544, 170}},
    {1855, {2, 305, 330, 325}},     {1856, {11, 336, 120, 356}},  {1858, {349, 336, 415, 356}},
    {1857, {291, 336, 341, 356}},   {1860, {628, 348, 761, 405}}, {1859, {481, 349, 607, 405}},
    {5016, {10, 427, 141, 445}},    {5007, {15, 453, 141, 468}}};

// With no kind buttons to clear, the two upper captions begin at the left edge of their regions,
// 153 instead of 172. The owned list's name and count columns open separate topics, 1887 and 1888,
// where the other shops use one topic for both.
inline constexpr Caption kEquipmentCaptions[] = {
    {999115, "Equipment", {153, 14, 323, 35}},
    {999114, "Category", {153, 39, 287, 60}},
    {999113, "Custom", {654, 302, 744, 320}},
    {1887, "Equipment Owned", {481, 15, 632, 30}},
    {1888, "Count", {705, 15, 769, 30}},
    {1889,
     "Choose a category, then double left click over an item to add it. To take it away, "
     "double left click over it in \"Equipment Owned\". Nothing is paid or refunded.",
     {96, 93, 652, 137}},
    {1869, "EQUIPMENT", {113, 149, 291, 170}},
    {1852, "Cost", {403, 155, 442, 170}},
    {1853, "Weight", {486, 155, 544, 170}},
    {1855, "Optional Encumbrance Information", {2, 305, 330, 325}},
    {1856, "All Possessions", {11, 336, 120, 356}},
    {1857, "Count", {291, 336, 341, 356}},
    {1858, "Carried?", {349, 336, 415, 356}},
    {1859, "Weight Carried", {481, 349, 607, 369}},
    {1860, "Movement Rate", {628, 348, 761, 368}},
    {5016, "Movement Rates ->", {10, 427, 141, 445}},
    {5007, "Weight carried ->", {15, 453, 141, 468}}};

// The shop without a magic half: both kind button ids are 0, their places are empty and the second
// category is -1. Code shared by the shops has to check these before it places a button or loads a
// category.
inline constexpr ShopPage kEquipmentPage = {{231,
                                             "CPPUEquip1",
                                             "UEquip.bmp",
                                             "PPUEquip.spt",
                                             kEquipmentSounds,
                                             {1319, 480, 36, 284, 50, true},
                                             {1546, 10, 356, 400, 62, true},
                                             {2239, 36, 172, 584, 98, true},
                                             {0, 0, 0, 1543, 0, 1540, 0},
                                             kEquipmentRegions,
                                             kEquipmentCaptions},
                                            1543,
                                            1540,
                                            {{1540, 336, 216}, {1543, 252, 215}},
                                            {0, 0},
                                            {},
                                            1842,
                                            {887, -1},
                                            20,
                                            "396.BMP",
                                            0};

// The combo box's place on the equipment page (twice 18, 74).
inline constexpr Doubled kCategoryPlace = {kCategoryCombo, 18, 74};

} // namespace charupdate::ushop
