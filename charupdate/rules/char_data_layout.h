#pragma once
// The character data page's help regions, in the order a right click tries
// them, each with the word its background letters there: the page opens the
// region's topic, the data generator writes the word into "Update.bmp" and
// "Update1.bmp" (the three ranger regions into "Update.bmp" only).

namespace charupdate::layout {

struct LabelledRegion {
    int topic;
    int left, top, right, bottom;
    const char* label;
    bool ranger;               // answered and lettered only for a ranger
    bool rightAligned = false; // lettered at the region's right: a button stands at its left
};

inline constexpr int kCharDataPageWidth = 774;
inline constexpr int kCharDataPageHeight = 478;

inline constexpr LabelledRegion kCharDataRegions[] = {
    {1353, 4, 0, 178, 22, "Enter Character's Name:", false},
    {1354, 4, 23, 49, 44, "Race:", false},
    {1355, 4, 54, 51, 75, "Class:", false},
    {1356, 306, 56, 422, 74, "Level:", false},
    {1357, 228, 23, 351, 44, "Experience Points:", false},
    {1358, 21, 80, 106, 106, "Alignment", false},
    {1359, 189, 80, 240, 106, "Gender", false},
    {1360, 350, 84, 443, 102, "Age", false},
    {1361, 506, 80, 613, 106, "Height", false},
    {1329, 674, 80, 762, 106, "Weight", false},
    {1630, 177, 143, 247, 163, "Hit Points", false},
    {1362, 173, 180, 280, 193, "Base Move", false},
    {5010, 9, 129, 110, 144, "Platinum", false},
    {1845, 9, 149, 110, 164, "Gold", false},
    {5011, 9, 169, 110, 184, "Electrum", false},
    {1846, 9, 189, 110, 204, "Silver", false},
    {1847, 9, 205, 110, 229, "Copper", false},
    {1363, 332, 127, 446, 148, "ABILITY SCORES", false},
    {1364, 331, 158, 440, 175, "Strength", false},
    {1365, 331, 195, 440, 214, "Dexterity", false},
    {1366, 490, 158, 619, 175, "Constitution", false},
    {1367, 490, 195, 619, 214, "Intelligence", false},
    {1368, 638, 158, 756, 176, "Wisdom", false},
    {1369, 638, 195, 756, 214, "Charisma", false},
    {1370, 7, 235, 196, 258, "COMBAT ADJUSTMENT", false},
    {1371, 89, 264, 265, 279, "Base Armor Class", false},
    {1372, 2, 296, 264, 309, "Base THAC0", false},
    {1373, 311, 263, 493, 281, "Dex Armor Class", false},
    {1374, 271, 294, 493, 309, "Melee THAC0", false},
    {1375, 572, 262, 751, 282, "Str Damage", false},
    {1376, 503, 294, 756, 312, "Missile THAC0", false},
    {1377, 6, 326, 405, 351, "MODIFIED SAVING THROWS SUMMARY", false},
    {1378, 10, 369, 199, 405, "Paralyzation, Poison", false},
    {1379, 308, 355, 475, 371, "Rod, Staff, Wand", false},
    {1380, 278, 383, 475, 404, "Petrify, Polymorph", false},
    {1381, 575, 354, 713, 374, "Breath", false},
    {1382, 630, 385, 713, 403, "Spell", false},
    {1303, 1, 419, 178, 442, "MODIFIED RANGER ABILITIES", true},
    {1302, 349, 450, 500, 472, "Hide in Shadows", true},
    {1301, 15, 450, 192, 472, "Move Silently", true},
    {5001, 613, 0, 768, 24, "Character History", false, true},
    {5005, 584, 31, 734, 49, "Add a New Class", false},
};

} // namespace charupdate::layout
