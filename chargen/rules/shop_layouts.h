/*
 * Gathers what differs between the three shop pages into one constexpr Layout record per shop, so
 * code handed a Layout can read its lists, form ids, help regions and captions without branching
 * on the shop. Constants outside the records hold for all the shops, except the category box,
 * which belongs to one. Nothing executes here: the records are filled by position, which makes
 * member order part of the contract. Each record only views the arrays declared before it and owns
 * none of them.
 */
#pragma once
// Where the three shops of the new-character sheet (armour, weapons,
// equipment) put their lists, displays and captions, in pixels of the
// page. The pages place their controls by these tables and the sample-data
// generator letters the captions on each page's background at the same
// places, so a caption and its help region always agree.

#include "chargen/rules/page_layouts.h"

#include <span>

namespace chargen::shop {

using layout::Box;
using layout::HelpRegion;

// A list box: control id, place and size in pixels, sorted or in insertion order.
struct ListPlace {
    // Ids are unique only within a page: 1309 is the armour shop's list of all purchases but the
    // weapon shop's list of goods for sale. Pick a list by its Layout member, not by its number.
    unsigned id;
    // Width and height here, whereas a Box holds opposite corners. The armour for-sale list at
    // 114, 178 with 584 by 124 therefore ends at 698, 302; copying these figures into a Box
    // unchanged would give the wrong rectangle.
    int left, top, width, height;
    // With false, a row's position follows the order of insertion, so the code that fills the list
    // decides what the user sees.
    bool sorted;
};

// A caption lettered on the background; `topic` is the hidden label's id
// (0: a label without one).
struct Caption {
    // Several captions in one table carry 0, so it cannot serve as a unique key.
    int topic;
    const char* text;
    Box box;
};

// The hidden edit controls the page exchanges its figures with (0: none).
struct FormIds {
    // All seven members have the same type and are filled by position, so swapping two ids still
    // compiles and sends a figure to the wrong control.
    unsigned gold, silver, copper, weight, coinWeight, movement, clothing;
};

// The spans do not own their elements. The arrays they view must have static storage, as
// namespace-scope constants do, or a constexpr Layout could not hold their addresses.
struct Layout {
    unsigned templateId;
    const char* runtimeName;
    const char* background;
    const char* script;
    // Length and positions differ by shop: Final25.WAV is at index 3 for armour and equipment but
    // at index 2 for weapons. An index valid for one shop may name another sound, or none, in the
    // next.
    std::span<const char* const> sounds;
    // Three members of one type in a fixed order: goods of this shop already bought, purchases
    // overall, goods on offer. Exchanged initialisers would compile unnoticed.
    ListPlace purchased, allPurchases, forSale;
    FormIds form;
    std::span<const HelpRegion> regions;
    std::span<const Caption> captions;
};

// The displays every shop shares: the two table rows of 12 (lefts 150,
// 200, ... 700), the coins, the movement rate and the weight carried in
// whole pounds, point and hundredths.
inline constexpr int kRowCells = 12;
// A cell's left edge is kRowLeft + index * kRowStep, with index 0 to kRowCells - 1; index 3 gives
// 150 + 3 * 50 = 300.
inline constexpr int kRowLeft = 150, kRowStep = 50;
// The rows sit 20 pixels apart, level with their captions at 427 to 445 and 453 to 468. The lowest
// list above them, the armour shop's, ends at 364 + 62 = 426, so a taller list would run into the
// first row.
inline constexpr int kMovementRowTop = 436, kWeightRowTop = 456;
// Falls between the bottom of the coin captions at 66 and the bottom of their help regions at 75,
// so the regions take in the top of the figures too.
inline constexpr int kCoinTop = 69;
inline constexpr int kCoinLeft[3] = {160, 268, 383}; // gold, silver, copper
inline constexpr int kMovementLeft = 683, kMovementTop = 394;
// The three weight boxes share one line and must move together. Two decimals are enough for the
// captioned coin weight of 0.02 lbs: 37 coins come to 0.74, shown as 0, point and 74.
inline constexpr Box kWeightWhole = {461, 394, 501, 404};
inline constexpr Box kWeightPoint = {510, 394, 515, 404};
inline constexpr Box kWeightHundredths = {517, 394, 537, 404};
// The item picture button.
inline constexpr Box kPictureButton = {20, 12, 84, 76};
// The equipment shop's category box.
inline constexpr unsigned kCategoryComboId = 2241;
// Shares its left edge, 112, with the equipment shop's for-sale list, which starts 6 pixels below
// it at 170. Move the two together.
inline constexpr Box kCategoryCombo = {112, 144, 292, 164};

// Both row captions open with 17 characters and then give each number five, right-aligned, so in a
// fixed-pitch font the columns line up: the fourth pairs rate 9 with weight 85. Changing the
// blanks in one string breaks the pairing.
inline constexpr const char* kMovementCaption =
    "Movement Rates ->   12   11   10    9    8    7    6    5    4    3    2    1";
// Numbers of three digits take one blank fewer in front, which keeps the column width at five. The
// steps are 10 from 55, so the twelfth is 55 + 11 * 10 = 165.
inline constexpr const char* kWeightCaption =
    "Weight carried ->   55   65   75   85   95  105  115  125  135  145  155  165";

// --- the armour shop (page 12) ---

inline constexpr const char* kArmorSounds[] = {"Final22.WAV", "Final23.WAV", "Final24.WAV",
                                               "Final25.WAV", "Final26.WAV"};
// An id may occur twice: 1848 covers both the purchased heading and its count. The regions of 1859
// and 1860 reach down to 404 so that they enclose the weight and movement figures, which start at
// 394, as well as their headings.
inline constexpr HelpRegion kArmorRegions[] = {
    {1850, {27, 93, 652, 137}},   {1861, {188, 7, 414, 30}},    {1845, {152, 42, 210, 75}},
    {1846, {261, 42, 308, 75}},   {1847, {378, 42, 420, 75}},   {1848, {481, 15, 632, 30}},
    {1848, {705, 15, 769, 30}},   {1851, {113, 149, 291, 170}}, {1854, {600, 155, 685, 170}},
    {1852, {403, 155, 442, 170}}, {1853, {486, 155, 544, 170}}, {1855, {2, 305, 330, 325}},
    {1856, {8, 334, 117, 356}},   {1858, {319, 339, 390, 356}}, {1857, {257, 339, 307, 356}},
    {1860, {628, 350, 761, 404}}, {1859, {457, 350, 565, 404}}, {5016, {10, 427, 141, 445}},
    {5007, {15, 453, 141, 468}}};
// Adjacent string literals join without a separator, so the blank ending each piece is needed;
// without it the text would read "anitem". The encumbrance block is stacked tightly: headings to
// 370, fixed weights 372 to 388, figures 394 to 404, then the note from 406.
inline constexpr Caption kArmorCaptions[] = {
    {1861, "Remaining money...", {188, 7, 414, 30}},
    {1845, "Gold", {152, 42, 210, 66}},
    {1846, "Silver", {261, 42, 308, 66}},
    {1847, "Copper", {370, 42, 430, 66}},
    {1848, "Armor Purchased", {481, 15, 632, 30}},
    {1849, "Count", {705, 15, 769, 30}},
    {1850,
     "To purchase Armor, double left click over your selection in \"Armor For Sale\". To sell an "
     "item back, double left click over the item in \"Armor Purchased\".",
     {96, 93, 652, 137}},
    {1851, "ARMOR FOR SALE", {113, 149, 291, 170}},
    {1852, "Cost", {403, 155, 442, 170}},
    {1853, "Weight", {486, 155, 544, 170}},
    {1854, "AC Rating", {600, 155, 685, 170}},
    {1855, "Optional Encumbrance Information", {2, 305, 330, 325}},
    {1856, "All Purchases", {8, 334, 117, 356}},
    {1857, "Count", {257, 339, 307, 356}},
    {1858, "Carried?", {319, 339, 390, 356}},
    {1859, "Encumbrance Weight ", {420, 350, 565, 370}},
    {1860, "Modified Movement Rate", {596, 350, 761, 370}},
    {5016, "Movement Rates ->", {10, 427, 141, 445}},
    {5007, "Weight carried ->", {15, 453, 141, 468}},
    {0, "Clothing weight 5 lbs", {420, 372, 565, 388}},
    {0, "Coin Weight 0.02 lbs each", {596, 372, 761, 388}},
    {0, "(Includes coins and clothing)", {412, 406, 600, 420}},
    {0, "*No encumbrance information is given for these items.", {410, 306, 770, 322}},
    {0,
     "**These items should not be considered for encumbrance unless hundreds are taken. ",
     {410, 322, 770, 346}}};
// All three lists are sorted here, so a row number says nothing about the order in which an item
// was added.
inline constexpr Layout kArmorLayout = {207,
                                        "CPPArmor",
                                        "Armor.BMP",
                                        "PPArmor.spt",
                                        kArmorSounds,
                                        {1320, 472, 32, 284, 50, true},
                                        {1309, 8, 364, 392, 62, true},
                                        {1310, 114, 178, 584, 124, true},
                                        {1341, 1342, 1343, 1322, 1344, 1345, 1535},
                                        kArmorRegions,
                                        kArmorCaptions};

// --- the weapon shop (page 13) ---

inline constexpr const char* kWeaponSounds[] = {"Final22.WAV", "Final23.WAV", "Final25.WAV",
                                                "Final26.WAV"};
// The for-sale list has more columns than the armour shop's, and each heading from 1867 to 1876
// has its own region above the list, which begins at 178.
inline constexpr HelpRegion kWeaponRegions[] = {
    {1861, {188, 7, 414, 30}},    {1845, {152, 42, 210, 75}},   {1846, {261, 42, 308, 75}},
    {1847, {378, 42, 420, 75}},   {1848, {48, 15, 632, 30}},    {1848, {705, 15, 769, 30}},
    {1851, {33, 149, 206, 170}},  {1867, {269, 149, 315, 170}}, {1871, {326, 149, 372, 170}},
    {1872, {382, 149, 474, 170}}, {1873, {492, 149, 532, 170}}, {1874, {536, 149, 579, 170}},
    {1875, {592, 138, 646, 170}}, {1876, {661, 138, 739, 170}}, {1855, {2, 305, 330, 325}},
    {1856, {8, 334, 117, 356}},   {1858, {319, 339, 390, 356}}, {1857, {257, 339, 307, 356}},
    {1860, {628, 350, 761, 404}}, {1859, {457, 350, 565, 404}}, {5016, {10, 427, 141, 445}},
    {5007, {15, 453, 141, 468}}};
// Ids do not pair with those in kWeaponRegions: 1867 is the purchased count here, at left 705, but
// the for-sale count there, at left 269. Match a caption to a region by its box.
inline constexpr Caption kWeaponCaptions[] = {
    {1862, "Remaining Money...", {188, 7, 414, 30}},
    {1863, "Gold", {152, 42, 210, 66}},
    {1864, "Silver", {261, 42, 308, 66}},
    {1865, "Copper", {370, 42, 430, 66}},
    {1866, "Weapons Purchased", {472, 15, 632, 30}},
    {1867, "Count", {705, 15, 769, 30}},
    {1868,
     "To purchase a weapon, double left click over your selection in \"Weapons For Sale\". To "
     "sell it back, double left click over it in \"Weapons Purchased\".",
     {96, 93, 700, 137}},
    {1869, "Weapons For Sale", {33, 149, 206, 170}},
    {1870, "Count", {269, 149, 315, 170}},
    {1871, "Cost", {326, 149, 372, 170}},
    {1872, "Weight   (lbs)", {382, 149, 474, 170}},
    {1873, "Size", {492, 149, 532, 170}},
    {1874, "Type", {536, 149, 579, 170}},
    {1875, "Speed Factor", {584, 138, 652, 170}},
    {1876, "  Damage S-M      L", {656, 138, 756, 170}},
    {1877, "Optional Encumbrance Information", {2, 305, 330, 325}},
    {1878, "All Purchases", {8, 334, 117, 356}},
    {1881, "Count", {257, 339, 307, 356}},
    {1882, "Carried?", {319, 339, 390, 356}},
    {1879, "Encumbrance Weight ", {420, 350, 565, 370}},
    {1880, "Modified Movement Rate", {596, 350, 761, 370}},
    {5016, "Movement Rates ->", {10, 427, 141, 445}},
    {5007, "Weight carried ->", {15, 453, 141, 468}},
    {0, "Clothing weight 5 lbs", {420, 372, 565, 388}},
    {0, "Coin Weight 0.02 lbs each", {596, 372, 761, 388}},
    {0, "(Includes coins and clothing)", {412, 406, 600, 420}}};
// Only the list of all purchases is sorted. The purchased and for-sale lists keep insertion order,
// so the filling code determines their row order.
inline constexpr Layout kWeaponLayout = {237,
                                         "CPPWeapon",
                                         "Weapns.BMP",
                                         "PPWeapon.spt",
                                         kWeaponSounds,
                                         {1321, 472, 32, 284, 50, false},
                                         {1351, 8, 360, 392, 62, true},
                                         {1309, 36, 178, 736, 124, false},
                                         {1332, 1333, 1334, 1335, 1352, 1350, 1353},
                                         kWeaponRegions,
                                         kWeaponCaptions};

// --- the equipment shop (page 14) ---

inline constexpr const char* kEquipmentSounds[] = {"Final27.WAV", "Final28.WAV", "Final29.WAV",
                                                   "Final25.WAV", "Final26.WAV"};
// Region 1851 lies over the category box, which takes the place of the for-sale heading; the
// captions below therefore have no entry for it.
inline constexpr HelpRegion kEquipmentRegions[] = {
    {1861, {188, 7, 414, 30}},    {1845, {152, 42, 210, 75}},   {1846, {261, 42, 308, 75}},
    {1847, {378, 42, 420, 75}},   {1887, {455, 9, 649, 29}},    {1888, {710, 8, 766, 29}},
    {1851, {113, 149, 291, 170}}, {1852, {443, 144, 485, 164}}, {1853, {519, 144, 594, 164}},
    {1855, {2, 305, 330, 325}},   {1856, {8, 334, 117, 356}},   {1858, {319, 339, 390, 356}},
    {1857, {257, 339, 307, 356}}, {1860, {628, 350, 761, 404}}, {1859, {457, 350, 565, 404}},
    {5016, {10, 427, 141, 445}},  {5007, {15, 453, 141, 468}}};
// The encumbrance note stands at 280 rather than the armour shop's 306, because this for-sale list
// ends at 170 + 108 = 278. Lengthening the list would cover the note.
inline constexpr Caption kEquipmentCaptions[] = {
    {1861, "Remaining Money..", {188, 7, 414, 30}},
    {1845, "Gold", {152, 42, 210, 66}},
    {1846, "Silver", {261, 42, 308, 66}},
    {1847, "Copper", {370, 42, 430, 66}},
    {1887, "Equipment Purchased", {455, 9, 649, 29}},
    {1888, "Count", {710, 8, 766, 29}},
    {0,
     "To purchase equipment, choose a category, then double left click over your selection. To "
     "return an item, double left click over it in \"Equipment Purchased\".",
     {96, 93, 700, 137}},
    {1852, "Cost", {443, 144, 485, 164}},
    {1853, "Weight", {519, 144, 594, 164}},
    {1855, "Optional Encumbrance Information", {2, 305, 330, 325}},
    {1856, "All Purchases", {8, 334, 117, 356}},
    {1857, "Count", {257, 339, 307, 356}},
    {1858, "Carried?", {319, 339, 390, 356}},
    {1859, "Encumbrance Weight ", {420, 350, 565, 370}},
    {1860, "Modified Movement Rate", {596, 350, 761, 370}},
    {5016, "Movement Rates ->", {10, 427, 141, 445}},
    {5007, "Weight carried ->", {15, 453, 141, 468}},
    {0, "(Includes coins and clothing)", {412, 406, 600, 420}},
    {0, "*No encumbrance information is given for these items.", {410, 280, 770, 296}}};
// Coin weight and clothing are 0, so this page has no hidden controls for them, and its captions
// leave out the two fixed-weight lines. Code shared by the shops must test for 0 before using a
// form id.
inline constexpr Layout kEquipmentLayout = {201,
                                            "CPPEquip1",
                                            "Equip.BMP",
                                            "PPEquip.spt",
                                            kEquipmentSounds,
                                            {1319, 480, 32, 284, 50, true},
                                            {1546, 8, 356, 392, 62, true},
                                            {2240, 112, 170, 520, 108, true},
                                            {1545, 1328, 1327, 1543, 0, 1540, 0},
                                            kEquipmentRegions,
                                            kEquipmentCaptions};

} // namespace chargen::shop
