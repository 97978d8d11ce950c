#pragma once
// The update sheet's other magic page: its controls' ids and places in page
// pixels, its digit displays, and its help regions in the order a right
// click tries them, each with the words its background "UMagic.BMP"
// letters there (the six numeric columns of the catalogue lines are headed
// by what the catalogue keeps in numbers 30 to 35).

namespace charupdate::layout {

inline constexpr unsigned kMagicItemsButton = 2268;
inline constexpr unsigned kGemsAndArtButton = 2269;
inline constexpr unsigned kMagicList = 2123;
inline constexpr unsigned kCatalogueList = 2124;
inline constexpr unsigned kOwnedList = 2126;
inline constexpr unsigned kCategoryCombo = 1005;
inline constexpr unsigned kCustomItemsButton = 2125;
inline constexpr unsigned kMovementEdit = 2130;
inline constexpr unsigned kWeightEdit = 2129;
inline constexpr unsigned kHiddenTextA = 2146;
inline constexpr unsigned kHiddenTextB = 2145;

struct Box {
    int left, top, width, height;
};
inline constexpr Box kMagicListBox = {486, 33, 285, 50};
inline constexpr Box kCategoryComboBox = {2, 142, 240, 200};
inline constexpr Box kCatalogueListBox = {2, 166, 770, 131};
inline constexpr Box kOwnedListBox = {2, 356, 394, 69};
inline constexpr Box kCustomItemsPlace = {625, 308, 24, 24};
inline constexpr Box kRadioPlaces[2] = {{179, 7, 14, 14}, {179, 32, 14, 14}};
inline constexpr Box kItemPicture = {20, 12, 64, 64};

// The digit displays (first glyph set).
// A digit cell of the first set is 10 pixels wide: the movement rate's
// three cells and the rows' take 30, the whole pounds four cells, the width
// of their box.
inline constexpr Box kMovementDisplay = {660, 394, 30, 10};    // 3 cells, right
inline constexpr Box kWeightWholeDisplay = {491, 394, 40, 10}; // 4 cells, right
inline constexpr Box kWeightPointDisplay = {540, 394, 5, 10};
inline constexpr Box kWeightHundredthsDisplay = {547, 394, 20, 10};
inline constexpr int kRateRowTop = 436, kThresholdRowTop = 456;
inline constexpr int kRowFirstLeft = 150, kRowStep = 50, kRowCellWidth = 30;

struct MagicRegion {
    int topic;
    int left, top, right, bottom;
    const char* label; // empty: nothing lettered
};
inline constexpr MagicRegion kMagicRegions[] = {
    {1889, 27, 93, 652, 137,
     "Choose a category, then double click an item to give it to your character"},
    {999117, 489, 10, 603, 30, "Magic Items Owned"},
    {1888, 705, 15, 769, 30, "Count"},
    {1869, 18, 149, 291, 170, ""},
    {1852, 403, 155, 442, 170, ""},
    {1853, 486, 155, 544, 170, ""},
    {1855, 2, 305, 330, 325, "Double click an owned item: carried or not"},
    {1856, 11, 336, 120, 356, "Items Owned"},
    {1858, 349, 336, 415, 356, "Carried"},
    {1857, 291, 336, 341, 356, "Count"},
    {1860, 628, 348, 761, 405, "Movement"},
    {1859, 481, 349, 607, 405, "Weight Carried"},
    {5016, 10, 427, 141, 445, "Movement Rate"},
    {999103, 180, 4, 298, 28, "Magic Items"},
    {999104, 180, 30, 365, 53, "Gems and Objects of Art"},
    {999105, 362, 139, 408, 160, "Weight"},
    {999106, 442, 139, 502, 160, "XP"},
    {999107, 532, 139, 554, 160, "PPD"},
    {999108, 570, 139, 598, 160, "RSW"},
    {999109, 614, 139, 635, 160, "PP"},
    {999110, 652, 139, 672, 160, "Sp"},
    {999111, 690, 139, 712, 160, "BW"},
    {999112, 727, 139, 750, 160, "AC"},
    {999113, 654, 302, 744, 335, "Custom Items"}};

} // namespace charupdate::layout
