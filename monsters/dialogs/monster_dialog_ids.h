#pragma once
// Template and control numbers of the monster database's dialogs.

#include "platform/core/message_box.h"
#include "platform/ui/wintypes.h"

inline constexpr UINT IDD_MONSTER_EDITOR = 302;
inline constexpr UINT IDD_MONSTERS = 303;
inline constexpr UINT IDD_TERRAIN = 305;
inline constexpr UINT IDD_MONSTER_TREASURE = 307;
inline constexpr UINT IDD_CUSTOM_MONSTERS = 313;
inline constexpr UINT IDD_MONSTER_TEXT = 314;
inline constexpr UINT IDD_MONSTER_DAMAGE = 315;
inline constexpr UINT IDD_MONSTER_MOVEMENT = 316;
inline constexpr UINT IDD_SPECIAL_ATTACKS = 336;
inline constexpr UINT IDD_SPECIAL_DEFENSES = 337;
inline constexpr UINT IDD_PICTURE_POPUP = 538;

// The edit most of these dialogs share (a text, the first number, the
// treasure text).
inline constexpr int IDC_MONSTER_FIELD = 1353;

// Browser (303).
inline constexpr int IDC_MONSTERS_LIST = 2202;
inline constexpr int IDC_MONSTERS_VIEW_INFO = 2472;
inline constexpr int IDC_MONSTERS_CONVERT = 2473;
inline constexpr int IDC_MONSTERS_ADD_TREASURE = 2460;
inline constexpr int IDC_MONSTERS_EDIT_DATABASE = 3197;
inline constexpr int IDC_MONSTERS_CUSTOM = 2203;

// Custom monster list (313).
inline constexpr int IDC_CUSTOM_LIST = 2249;
inline constexpr int IDC_CUSTOM_NEW = 2247;
inline constexpr int IDC_CUSTOM_EDIT = 2248;
inline constexpr int IDC_CUSTOM_DELETE = 1017;
inline constexpr int IDC_CUSTOM_VIEW_INFO = 2474;
inline constexpr int IDC_CUSTOM_ADD_TREASURE = 2461;

// Treasure letters (307).
inline constexpr int IDC_TREASURE_LETTER_A = 2170; // to 2195 for Z
inline constexpr int IDC_TREASURE_TEXT = 2196;
inline constexpr int IDC_TREASURE_CLEAR = 2197;

// Movement (316).
inline constexpr int IDC_MOVE_LAND = 1353; // then fly, swim, burrow, climb, web to 1358
inline constexpr int IDC_MOVE_CLASS = 1005;

// Editor (302).
inline constexpr int IDC_ED_NAME = 2238;
inline constexpr int IDC_ED_TERRAIN = 2164;
inline constexpr int IDC_ED_VERY_RARE = 2166;
inline constexpr int IDC_ED_RARE = 2167;
inline constexpr int IDC_ED_UNCOMMON = 2168;
inline constexpr int IDC_ED_COMMON = 2169;
inline constexpr int IDC_ED_OTHER = 2233;
inline constexpr int IDC_ED_OTHER_PERCENT = 2234;
inline constexpr int IDC_ED_ORGANIZATION = 1005;
inline constexpr int IDC_ED_ACTIVITY = 2015;
inline constexpr int IDC_ED_DIET = 2235;
inline constexpr int IDC_ED_INTELLIGENCE = 2236;
inline constexpr int IDC_ED_TREASURE = 2237;
inline constexpr int IDC_ED_ALIGNMENT = 2254;
inline constexpr int IDC_ED_APPEARING_MIN = 1353;
inline constexpr int IDC_ED_APPEARING_MAX = 2011;
inline constexpr int IDC_ED_ARMOR_CLASS = 2210;
inline constexpr int IDC_ED_MOVEMENT = 2251;
inline constexpr int IDC_ED_HIT_DICE = 2214;
inline constexpr int IDC_ED_HIT_DICE_BONUS = 2219;
inline constexpr int IDC_ED_THAC0 = 2216;
inline constexpr int IDC_ED_ATTACKS = 3343;
inline constexpr int IDC_ED_DAMAGE_TEXT = 1017;
inline constexpr int IDC_ED_MAGIC_RESISTANCE = 2333;
inline constexpr int IDC_ED_SIZE_TINY = 2327; // to 2332 for Gargantuan
inline constexpr int IDC_ED_MORALE_HIGH = 2255;
inline constexpr int IDC_ED_MORALE_LOW = 2256;
inline constexpr int IDC_ED_XP = 1814;
inline constexpr int IDC_ED_DAMAGE_DICE = 2252;
inline constexpr int IDC_ED_SPECIAL_ATTACKS = 2469;
inline constexpr int IDC_ED_SPECIAL_DEFENSES = 2470;
inline constexpr int IDC_ED_APPEARANCE = 2253;
inline constexpr int IDC_ED_HABITAT = 1016;
inline constexpr int IDC_ED_ECOLOGY = 1018;
inline constexpr int IDC_ED_VARIANTS = 1019;
inline constexpr int IDC_ED_BITMAP = 2458;
inline constexpr int IDC_ED_CHOOSE_BITMAP = 2471;
inline constexpr int IDC_ED_DISPLAY = 3301;
inline constexpr int IDC_ED_ENCOUNTERS = 3203;
inline constexpr int IDC_ED_MONSTER_ID = 2334;

// Terrain and climate (305): the group buttons.
inline constexpr int IDC_TERRAIN_LAND = 2316;
inline constexpr int IDC_TERRAIN_WATER = 2317;
inline constexpr int IDC_TERRAIN_COLD = 2318;
inline constexpr int IDC_TERRAIN_WARM = 2321;
inline constexpr int IDC_TERRAIN_ALL = 2309;
inline constexpr int IDC_TERRAIN_NONE = 2326;

// Help topics.
inline constexpr int kHelpMonsters = 999219;       // in "PHELP.HLP"
inline constexpr int kHelpCustomMonsters = 999220; // in "PHELP.HLP"
inline constexpr int kHelpMonsterEditor = 999203;  // the program's help file, as the rest
inline constexpr int kHelpSpecialAttacks = 999213;
inline constexpr int kHelpSpecialDefenses = 999214;
inline constexpr int kHelpMonsterTreasure = 999215;
inline constexpr int kHelpMonsterMovement = 999216;
