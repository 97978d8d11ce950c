/*
 * Numbers the dialog templates, their controls and the help topics, for the code that builds the
 * dialogs and the code that handles them. A control number has to be unique within its own dialog
 * only, so values recur: 1017 is Delete in the custom list and the damage text button in the
 * editor, and 1353 is the shared field, the land movement and the fewest appearing. Some numbers
 * are used as ranges, and those must stay consecutive.
 */
#pragma once
// Template and control numbers of the monster database's dialogs.

#include "platform/core/message_box.h"
#include "platform/ui/wintypes.h"

// A template is built under one of these numbers and its dialog's constructor names the same one.
constexpr UINT IDD_MONSTER_EDITOR = 302;
constexpr UINT IDD_MONSTERS = 303;
constexpr UINT IDD_TERRAIN = 305;
constexpr UINT IDD_MONSTER_TREASURE = 307;
constexpr UINT IDD_CUSTOM_MONSTERS = 313;
constexpr UINT IDD_MONSTER_TEXT = 314;
constexpr UINT IDD_MONSTER_DAMAGE = 315;
constexpr UINT IDD_MONSTER_MOVEMENT = 316;
constexpr UINT IDD_SPECIAL_ATTACKS = 336;
constexpr UINT IDD_SPECIAL_DEFENSES = 337;
constexpr UINT IDD_PICTURE_POPUP = 538;

// The edit most of these dialogs share (a text, the first number, the
// treasure text).
constexpr int IDC_MONSTER_FIELD = 1353;

// Browser (303).
constexpr int IDC_MONSTERS_LIST = 2202;
constexpr int IDC_MONSTERS_VIEW_INFO = 2472;
constexpr int IDC_MONSTERS_CONVERT = 2473;
constexpr int IDC_MONSTERS_ADD_TREASURE = 2460;
constexpr int IDC_MONSTERS_EDIT_DATABASE = 3197;
constexpr int IDC_MONSTERS_CUSTOM = 2203;

// Custom monster list (313).
constexpr int IDC_CUSTOM_LIST = 2249;
constexpr int IDC_CUSTOM_NEW = 2247;
constexpr int IDC_CUSTOM_EDIT = 2248;
constexpr int IDC_CUSTOM_DELETE = 1017;
constexpr int IDC_CUSTOM_VIEW_INFO = 2474;
constexpr int IDC_CUSTOM_ADD_TREASURE = 2461;

// Treasure letters (307).
constexpr int IDC_TREASURE_LETTER_A = 2170; // to 2195 for Z
// The letters take 26 numbers, 2170 to 2170 + 25 = 2195, so this is the first one after them.
constexpr int IDC_TREASURE_TEXT = 2196;
constexpr int IDC_TREASURE_CLEAR = 2197;

// Movement (316).
constexpr int IDC_MOVE_LAND = 1353; // then fly, swim, burrow, climb, web to 1358
constexpr int IDC_MOVE_CLASS = 1005;

// Editor (302).
constexpr int IDC_ED_NAME = 2238;
constexpr int IDC_ED_TERRAIN = 2164;
// The four fixed frequencies are consecutive but Other is not, so the editor goes through a table.
// Very Rare must stay the lowest and Other the highest, as they bound the range given to
// CheckRadioButton.
constexpr int IDC_ED_VERY_RARE = 2166;
constexpr int IDC_ED_RARE = 2167;
constexpr int IDC_ED_UNCOMMON = 2168;
constexpr int IDC_ED_COMMON = 2169;
constexpr int IDC_ED_OTHER = 2233;
constexpr int IDC_ED_OTHER_PERCENT = 2234;
constexpr int IDC_ED_ORGANIZATION = 1005;
constexpr int IDC_ED_ACTIVITY = 2015;
constexpr int IDC_ED_DIET = 2235;
constexpr int IDC_ED_INTELLIGENCE = 2236;
constexpr int IDC_ED_TREASURE = 2237;
constexpr int IDC_ED_ALIGNMENT = 2254;
constexpr int IDC_ED_APPEARING_MIN = 1353;
constexpr int IDC_ED_APPEARING_MAX = 2011;
constexpr int IDC_ED_ARMOR_CLASS = 2210;
constexpr int IDC_ED_MOVEMENT = 2251;
constexpr int IDC_ED_HIT_DICE = 2214;
constexpr int IDC_ED_HIT_DICE_BONUS = 2219;
constexpr int IDC_ED_THAC0 = 2216;
constexpr int IDC_ED_ATTACKS = 3343;
constexpr int IDC_ED_DAMAGE_TEXT = 1017;
constexpr int IDC_ED_MAGIC_RESISTANCE = 2333;
// The editor adds 0 to 5 to this number, so the six boxes must stay consecutive: Large is 2327 + 3
// = 2330. The next number, 2333, is already taken.
constexpr int IDC_ED_SIZE_TINY = 2327; // to 2332 for Gargantuan
constexpr int IDC_ED_MORALE_HIGH = 2255;
constexpr int IDC_ED_MORALE_LOW = 2256;
constexpr int IDC_ED_XP = 1814;
constexpr int IDC_ED_DAMAGE_DICE = 2252;
constexpr int IDC_ED_SPECIAL_ATTACKS = 2469;
constexpr int IDC_ED_SPECIAL_DEFENSES = 2470;
constexpr int IDC_ED_APPEARANCE = 2253;
constexpr int IDC_ED_HABITAT = 1016;
constexpr int IDC_ED_ECOLOGY = 1018;
constexpr int IDC_ED_VARIANTS = 1019;
constexpr int IDC_ED_BITMAP = 2458;
constexpr int IDC_ED_CHOOSE_BITMAP = 2471;
constexpr int IDC_ED_DISPLAY = 3301;
constexpr int IDC_ED_ENCOUNTERS = 3203;
constexpr int IDC_ED_MONSTER_ID = 2334;

// Terrain and climate (305): the group buttons.
constexpr int IDC_TERRAIN_LAND = 2316;
constexpr int IDC_TERRAIN_WATER = 2317;
constexpr int IDC_TERRAIN_COLD = 2318;
constexpr int IDC_TERRAIN_WARM = 2321;
constexpr int IDC_TERRAIN_ALL = 2309;
constexpr int IDC_TERRAIN_NONE = 2326;

// Help topics.
inline constexpr int kHelpMonsters = 999219;       // in "PHELP.HLP"
inline constexpr int kHelpCustomMonsters = 999220; // in "PHELP.HLP"
// These go to WinHelp as context numbers, so they have to match the topics in the help file.
inline constexpr int kHelpMonsterEditor = 999203;  // the program's help file, as the rest
inline constexpr int kHelpSpecialAttacks = 999213;
inline constexpr int kHelpSpecialDefenses = 999214;
inline constexpr int kHelpMonsterTreasure = 999215;
inline constexpr int kHelpMonsterMovement = 999216;
