#pragma once
// The update sheet's thief skills page: where its displays and arrows
// stand, in page pixels, by skill in the record's order (Pick Pockets
// first), and its help regions in the order a right click tries them, each
// with the words its background letters there ("URogue.BMP" for a thief,
// "UBard.BMP" for a bard, which names only the bard's skills).

#include "chargen/rules/thief_skills.h"

namespace charupdate::layout {

struct Place {
    int left, top;
};

inline constexpr unsigned kThiefAdjustedEditIds[chargen::kThiefSkillCount] = {
    1090, 1091, 1092, 1094, 1098, 1099, 1100, 1101};
inline constexpr unsigned kThiefArrowIds[chargen::kThiefSkillCount] = {1646, 1653, 1655, 1657,
                                                                       1659, 1623, 1649, 1651};
inline constexpr unsigned kThiefInitialEditIds[chargen::kThiefSkillCount] = {
    1093, 1095, 1096, 1097, 1103, 1104, 1105, 1106};
inline constexpr unsigned kThiefPointsEditId = 1102;
inline constexpr unsigned kThiefPointsLabelId = 1401;
// The skills' labels of the upper (initial) and lower (adjusted) rows.
inline constexpr unsigned kThiefUpperLabelIds[chargen::kThiefSkillCount] = {1292, 1295, 1299, 1294,
                                                                            1298, 1293, 1297, 1296};
inline constexpr unsigned kThiefLowerLabelIds[chargen::kThiefSkillCount] = {1283, 1286, 1290, 1285,
                                                                            1289, 1284, 1288, 1287};

inline constexpr Place kThiefInitialDisplay[chargen::kThiefSkillCount] = {
    {60, 138}, {60, 185}, {256, 185}, {477, 185}, {673, 185}, {256, 138}, {477, 138}, {673, 138}};
inline constexpr Place kThiefAdjustedDisplay[chargen::kThiefSkillCount] = {
    {60, 350}, {60, 400}, {256, 400}, {477, 400}, {673, 400}, {256, 350}, {477, 350}, {673, 350}};
inline constexpr Place kThiefArrow[chargen::kThiefSkillCount] = {
    {113, 349}, {113, 399}, {309, 399}, {530, 399}, {726, 399}, {309, 349}, {530, 349}, {726, 349}};
inline constexpr int kThiefArrowWidth = 17, kThiefArrowHeight = 21;
inline constexpr Place kThiefPointsDisplay = {450, 265};

struct ThiefRegion {
    int topic;
    int left, top, right, bottom;
    const char* label; // lettered at the region's top left
    int skill;         // the skill it names, -1 for a heading
};

inline constexpr ThiefRegion kThiefRegions[] = {
    {1292, 14, 112, 160, 155, "Pick Pockets", chargen::kPickPockets},
    {1295, 14, 164, 160, 201, "Open Locks", chargen::kOpenLocks},
    {1299, 175, 164, 380, 201, "Find/Remove Traps", chargen::kFindRemoveTraps},
    {1294, 412, 164, 570, 201, "Move Silently", chargen::kMoveSilently},
    {1298, 590, 164, 773, 201, "Hide in Shadows", chargen::kHideInShadows},
    {1293, 175, 112, 380, 201, "Detect Noise", chargen::kDetectNoise},
    {1297, 175, 112, 570, 155, "Climb Walls", chargen::kClimbWalls},
    {1296, 590, 112, 773, 155, "Read Languages", chargen::kReadLanguages},
    {1283, 10, 319, 156, 363, "Pick Pockets", chargen::kPickPockets},
    {1286, 10, 327, 156, 414, "Open Locks", chargen::kOpenLocks},
    {1290, 185, 372, 379, 414, "Find/Remove Traps", chargen::kFindRemoveTraps},
    {1285, 402, 372, 563, 414, "Move Silently", chargen::kMoveSilently},
    {1289, 591, 372, 762, 414, "Hide in Shadows", chargen::kHideInShadows},
    {1284, 185, 319, 379, 363, "Detect Noise", chargen::kDetectNoise},
    {1288, 402, 319, 563, 363, "Climb Walls", chargen::kClimbWalls},
    {1287, 591, 319, 762, 363, "Read Languages", chargen::kReadLanguages},
    {1401, 287, 260, 440, 290, "Extra training points:", -1},
    {1400, 282, 1, 414, 44, "ROGUE SKILLS", -1},
    {1273, 0, 76, 209, 106, "Skills before training", -1},
    {1291, 0, 253, 229, 287, "Skills with training", -1},
};

} // namespace charupdate::layout
