/*
 * Gives the numbers by which the encounter windows and their dialog templates find each other: one
 * number for a dialog, then the numbers of its controls. A control number is looked up inside one
 * dialog, so it has to be unique there but may return in another; 3101, for one, is named in five
 * of them. Two small functions turn a row of the 2-20 table into its control numbers, because the
 * rows are numbered in runs and have no names of their own. A number changed here has to change in
 * the dialog template too.
 */
#pragma once
// Dialog templates and controls of the encounter generator's windows.

#include "platform/ui/wintypes.h"

// The generator dialog.
inline constexpr UINT IDD_ENC_GENERATOR = 418;
inline constexpr UINT IDC_ENC_TABLES = 3057;
inline constexpr UINT IDC_ENC_NEW_TABLE = 3058;
inline constexpr UINT IDC_ENC_OPEN_TABLE = 3059;
inline constexpr UINT IDC_ENC_DELETE_TABLE = 3060;
inline constexpr UINT IDC_ENC_PRINT_TABLE = 3061;
// Adding 116 leads from a table control to its encounter twin for the list, new, open and delete,
// but 3061 + 116 is the copy control. Printing an encounter therefore has to be addressed by its
// own name, 3183.
inline constexpr UINT IDC_ENC_SAVED = 3173;
inline constexpr UINT IDC_ENC_NEW_ENCOUNTER = 3174;
inline constexpr UINT IDC_ENC_OPEN_ENCOUNTER = 3175;
inline constexpr UINT IDC_ENC_DELETE_ENCOUNTER = 3176;
inline constexpr UINT IDC_ENC_COPY_ENCOUNTER = 3177;
inline constexpr UINT IDC_ENC_PRINT_ENCOUNTER = 3183;

// The master list of monsters.
inline constexpr UINT IDD_MASTER_MONSTER_LIST = 419;
inline constexpr UINT IDC_MASTER_LIST = 3178;
inline constexpr UINT IDC_MASTER_RANDOM = 3184;

// The encounter selection.
inline constexpr UINT IDD_ENC_SELECTION = 428;
inline constexpr UINT IDC_SELECTION_LIST = 3202;

// The encounter dialog (its controls: encounter_dlg.h).
inline constexpr UINT IDD_ENCOUNTER = 414;

// The 2-20 table dialog.
inline constexpr UINT IDD_ENC_TABLE = 407;
// The template has to keep these 17 edits in row order, since the row is added to this number: row
// 10 is 3062 + 8 = 3070.
inline constexpr UINT IDC_TABLE_FIRST_ROW_EDIT = 3062; // rows 2 to 18: 3062 to 3078
// Takes the number right after row 18's edit, which is why rows 19 and 20 start again at 3080
// instead of continuing the run.
inline constexpr UINT IDC_TABLE_NAME = 3079;
inline constexpr UINT IDC_TABLE_ROW19_EDIT = 3080;
inline constexpr UINT IDC_TABLE_ROW20_EDIT = 3081;
// The rarity controls are no run to count through: the fill control splits them at 3083, and
// common (3085) comes before uncommon (3086). Address them by name.
inline constexpr UINT IDC_TABLE_VERY_RARE = 3082;
inline constexpr UINT IDC_TABLE_FILL = 3083;
inline constexpr UINT IDC_TABLE_RARE = 3084;
inline constexpr UINT IDC_TABLE_COMMON = 3085;
inline constexpr UINT IDC_TABLE_UNCOMMON = 3086;
inline constexpr UINT IDC_TABLE_VERY_RARE_OR_RARE = 3087;
// An unbroken run, unlike the edits. It covers numbers that other dialogs use by name, such as
// 3101 (here row 7) and 3106 (here row 12), so a new control of the table dialog must stay clear
// of all of 3096 to 3114.
inline constexpr UINT IDC_TABLE_FIRST_CHECK = 3096; // rows 2 to 20: 3096 to 3114
inline constexpr UINT IDC_TABLE_HIT_DICE = 3115;
inline constexpr UINT IDC_TABLE_TERRAIN = 3116;
inline constexpr UINT IDC_TABLE_ACTIVITY = 3117;
inline constexpr UINT IDC_TABLE_USE_MONSTER = 3204;
inline constexpr UINT IDC_TABLE_ROLL = 3209;
// Timer numbers are kept apart from control numbers, so this one need not differ from the
// controls. It must differ from other timers of the same window, because starting a timer under a
// number in use replaces the running one.
inline constexpr UINT kBlinkTimer = 1234;

// The activity-cycle filter.
inline constexpr UINT IDD_ACTIVITY_CYCLE = 425;
// The three numbers follow the order of the activity values CEncTbl stores (0 any, 1 day, 2
// night): 3187 - 3185 = 2 is night. Renumbering one of them would break that match.
inline constexpr UINT IDC_ACTIVITY_ANY = 3185;
inline constexpr UINT IDC_ACTIVITY_DAY = 3186;
inline constexpr UINT IDC_ACTIVITY_NIGHT = 3187;

// The hit-dice filter.
inline constexpr UINT IDD_HIT_DICE_RANGE = 412;
inline constexpr UINT IDC_HIT_DICE_MIN = 3101;
inline constexpr UINT IDC_HIT_DICE_MAX = 3118;
// No single offset pairs an edit with its spin control: the lowest is 18 away (3101 to 3119), the
// highest only 2 (3118 to 3120).
inline constexpr UINT IDC_HIT_DICE_MIN_SPIN = 3119;
inline constexpr UINT IDC_HIT_DICE_MAX_SPIN = 3120;

// The edit of row `row` (2 to 20) of the table dialog; 3079 is the name's.
constexpr UINT TableRowEditId(int row) {
    // Row 18 gives 3078 and row 19 gives 3080, stepping over the name. The caller keeps the row
    // within 2 to 20, as nothing is checked here: 21 would give 3082, the very rare control.
    return row <= 18 ? IDC_TABLE_FIRST_ROW_EDIT + static_cast<UINT>(row - 2)
                     : IDC_TABLE_ROW19_EDIT + static_cast<UINT>(row - 19);
}
constexpr UINT TableRowCheckId(int row) {
    // Row 20 gives 3096 + 18 = 3114; the caller keeps to the same range, as 21 would give 3115,
    // the hit dice control. A row's check lies 34 above its edit up to row 18 and 33 above it
    // after that, so one cannot be turned into the other by a fixed offset.
    return IDC_TABLE_FIRST_CHECK + static_cast<UINT>(row - 2);
}

// The template item detail.
inline constexpr UINT IDD_TEMPLATE_ITEM = 409;
inline constexpr UINT IDC_ITEM_NAME = 3102;
inline constexpr UINT IDC_ITEM_PERCENT = 3104;
inline constexpr UINT IDC_ITEM_MIN_COUNT = 3105;
inline constexpr UINT IDC_ITEM_MAX_COUNT = 3106;
inline constexpr UINT IDC_ITEM_PER_MONSTERS = 3107;
inline constexpr UINT IDC_ITEM_GOLD_VALUE = 3101;

// The weapons of a weapon row.
inline constexpr UINT IDD_WEAPONS = 410;
inline constexpr UINT IDC_WEAPONS_LIST = 1185;
inline constexpr UINT IDC_WEAPONS_PERCENT = 3101;
// The three weapons are not in ascending order (1353, 2011, 1814), so the second and third cannot
// be reached by counting up from the first. The encounter monster dialog uses the same three
// numbers for hit dice, bonus and XP.
inline constexpr UINT IDC_WEAPONS_WEAPON1 = 1353;
inline constexpr UINT IDC_WEAPONS_WEAPON2 = 2011;
inline constexpr UINT IDC_WEAPONS_WEAPON3 = 1814;

// The leader of a template.
inline constexpr UINT IDD_LEADER = 400;
inline constexpr UINT IDC_LEADER_CATALOG = 3000;
inline constexpr UINT IDC_LEADER_CATEGORY = 3001;
inline constexpr UINT IDC_LEADER_WEAPONS = 3002;
inline constexpr UINT IDC_LEADER_EQUIPMENT = 3004;
inline constexpr UINT IDC_LEADER_ARMOR = 3005;
inline constexpr UINT IDC_LEADER_SPELLS = 3006;
inline constexpr UINT IDC_LEADER_AC = 3007;
inline constexpr UINT IDC_LEADER_HIT_DICE = 3008;
inline constexpr UINT IDC_LEADER_HIT_DICE_BONUS = 3009;
inline constexpr UINT IDC_LEADER_THAC0 = 3010;
inline constexpr UINT IDC_LEADER_XP = 3011;
inline constexpr UINT IDC_LEADER_MONSTERS = 3012;
inline constexpr UINT IDC_LEADER_MONSTER_TYPE = 3013;
// The ends of the three level ranges are scattered: 3014 and 3015, 3016 and 3024, 3020 and 3025. A
// loop over the ranges needs a list of these names, not a step.
inline constexpr UINT IDC_LEADER_LEVEL_FROM1 = 3014;
inline constexpr UINT IDC_LEADER_LEVEL_TO1 = 3015;
inline constexpr UINT IDC_LEADER_LEVEL_FROM2 = 3016;
inline constexpr UINT IDC_LEADER_DAMAGE = 3017;
inline constexpr UINT IDC_LEADER_PERCENT = 3018;
inline constexpr UINT IDC_LEADER_MIN = 3019;
inline constexpr UINT IDC_LEADER_LEVEL_FROM3 = 3020;
inline constexpr UINT IDC_LEADER_MAX = 3021;
inline constexpr UINT IDC_LEADER_PER_MONSTERS = 3022;
inline constexpr UINT IDC_LEADER_OTHER_LEADER = 3023;
inline constexpr UINT IDC_LEADER_LEVEL_TO2 = 3024;
inline constexpr UINT IDC_LEADER_LEVEL_TO3 = 3025;
inline constexpr UINT IDC_LEADER_CLASS = 3055;
inline constexpr UINT IDC_LEADER_NAME = 3097;
inline constexpr UINT IDC_LEADER_TREASURE_TEXT = 3099;
inline constexpr UINT IDC_LEADER_TREASURE_GOLD = 3100;
inline constexpr UINT IDC_LEADER_ADD_WEAPON = 3309;
inline constexpr UINT IDC_LEADER_REMOVE_WEAPON = 3310;

// The encounter database (the user's templates).
inline constexpr UINT IDD_ENC_DATABASE = 405;
inline constexpr UINT IDC_DATABASE_LIST = 3048;
inline constexpr UINT IDC_DATABASE_NEW = 3049;
inline constexpr UINT IDC_DATABASE_EDIT = 3050;
inline constexpr UINT IDC_DATABASE_DELETE = 3051;
// Lies outside the run 3048 to 3051 of the other database controls, and equals the highest count
// of the item detail.
inline constexpr UINT IDC_DATABASE_DUPLICATE = 3106;

// The encounter template.
inline constexpr UINT IDD_ENC_TEMPLATE = 404;
inline constexpr UINT IDC_TEMPLATE_NAME = 3034;
inline constexpr UINT IDC_TEMPLATE_MIN_APPEARING = 3054;
inline constexpr UINT IDC_TEMPLATE_MAX_APPEARING = 3055;
inline constexpr UINT IDC_TEMPLATE_MONSTERS = 3053;
inline constexpr UINT IDC_TEMPLATE_MASTER_LIST = 3036;
inline constexpr UINT IDC_TEMPLATE_TREASURE_TEXT = 3047;
inline constexpr UINT IDC_TEMPLATE_GOLD = 3101;
inline constexpr UINT IDC_TEMPLATE_TREASURE = 3195;
inline constexpr UINT IDC_TEMPLATE_LEADERS = 3038;
// Several numbers of this dialog return in the trap detail with another meaning: 3029 is the
// location there, 3030 the damage and 3034 the special effects. A handler shared by both dialogs
// would have to know which one sent the number.
inline constexpr UINT IDC_TEMPLATE_NEW_LEADER = 3029;
inline constexpr UINT IDC_TEMPLATE_EDIT_LEADER = 3098;
inline constexpr UINT IDC_TEMPLATE_DELETE_LEADER = 3040;
inline constexpr UINT IDC_TEMPLATE_ITEMS = 3039;
inline constexpr UINT IDC_TEMPLATE_NEW_ITEM = 3032;
inline constexpr UINT IDC_TEMPLATE_EDIT_ITEM = 3045;
inline constexpr UINT IDC_TEMPLATE_DELETE_ITEM = 3043;
inline constexpr UINT IDC_TEMPLATE_WEAPONS = 3041;
inline constexpr UINT IDC_TEMPLATE_NEW_WEAPON_ROW = 3033;
inline constexpr UINT IDC_TEMPLATE_DELETE_WEAPON_ROW = 3044;
inline constexpr UINT IDC_TEMPLATE_TRAPS = 3042;
inline constexpr UINT IDC_TEMPLATE_CHOOSE_TRAPS = 3030;
inline constexpr UINT IDC_TEMPLATE_DELETE_TRAP = 3046;

// The trap list (the traps chosen for a template or an encounter beside the
// trap store) and the trap detail.
inline constexpr UINT IDD_TRAPS_LIST = 402;
inline constexpr UINT IDC_TRAPS_AVAILABLE = 3024;
inline constexpr UINT IDC_TRAPS_NEW = 3025;
inline constexpr UINT IDC_TRAPS_EDIT = 3026;
inline constexpr UINT IDC_TRAPS_DELETE = 3027;
// The trap detail uses 3028 for the trap's name, so a lookup has to go to the right window when
// both are open.
inline constexpr UINT IDC_TRAPS_CHOSEN = 3028;
inline constexpr UINT IDC_TRAPS_CHOOSE = 3039;
inline constexpr UINT IDC_TRAPS_UNCHOOSE = 3056;
inline constexpr UINT IDD_TRAP_DETAIL = 403;
inline constexpr UINT IDC_TRAP_NAME = 3028; // the seven texts: 3028 to 3034
inline constexpr UINT IDC_TRAP_LOCATION = 3029;
inline constexpr UINT IDC_TRAP_DAMAGE = 3030;
inline constexpr UINT IDC_TRAP_DETECTION = 3031;
inline constexpr UINT IDC_TRAP_CHARACTERS = 3032;
inline constexpr UINT IDC_TRAP_SAVING_THROWS = 3033;
inline constexpr UINT IDC_TRAP_SPECIAL_EFFECTS = 3034;

// The encounter's treasure view.
inline constexpr UINT IDD_ENC_TREASURE = 427;
// The coins run from platinum down to copper, 1353 to 1357, and the gem value and magic XP follow
// at 1358 and 1359. The art value breaks the run at 2011, so counting on to 1360 does not find it.
inline constexpr UINT IDC_ENC_TREASURE_PLATINUM = 1353;
inline constexpr UINT IDC_ENC_TREASURE_GOLD = 1354;
inline constexpr UINT IDC_ENC_TREASURE_ELECTRUM = 1355;
inline constexpr UINT IDC_ENC_TREASURE_SILVER = 1356;
inline constexpr UINT IDC_ENC_TREASURE_COPPER = 1357;
inline constexpr UINT IDC_ENC_TREASURE_GEM_VALUE = 1358;
inline constexpr UINT IDC_ENC_TREASURE_MAGIC_XP = 1359;
inline constexpr UINT IDC_ENC_TREASURE_ART_VALUE = 2011;
inline constexpr UINT IDC_ENC_TREASURE_ART = 3196;
inline constexpr UINT IDC_ENC_TREASURE_GEMS = 3197;
inline constexpr UINT IDC_ENC_TREASURE_MAGIC_ITEMS = 3198;
inline constexpr UINT IDC_ENC_TREASURE_EXTRA_TEXT = 3199;
inline constexpr UINT IDC_ENC_TREASURE_EXTRA_GOLD = 3200;

// An item of an encounter.
inline constexpr UINT IDD_ENC_ITEM = 421;
inline constexpr UINT IDC_ENC_ITEM_NAME = 3179;
inline constexpr UINT IDC_ENC_ITEM_NUMBER = 3180;
inline constexpr UINT IDC_ENC_ITEM_GOLD = 3181;

// The encounter monster dialog.
inline constexpr UINT IDD_ENC_MONSTER = 417;
inline constexpr UINT IDC_ENCMON_THAC0 = 3101;
// The special monster dialog uses 3169 for its defenses, not for its armor class.
inline constexpr UINT IDC_ENCMON_ARMOR_CLASS = 3169;
inline constexpr UINT IDC_ENCMON_NUMBER = 3170;
inline constexpr UINT IDC_ENCMON_WEAPON = 3171;
inline constexpr UINT IDC_ENCMON_WEAPON_LIST = 3172;
inline constexpr UINT IDC_ENCMON_HIT_DICE = 1353;
inline constexpr UINT IDC_ENCMON_HIT_DICE_BONUS = 2011;
inline constexpr UINT IDC_ENCMON_XP = 1814;
inline constexpr UINT IDC_ENCMON_SPECIAL_ATTACKS = 2255;
inline constexpr UINT IDC_ENCMON_SPECIAL_DEFENSES = 2256;
inline constexpr UINT IDC_ENCMON_HIT_POINTS = 3206;

// The special monster dialog.
inline constexpr UINT IDD_SPECIAL_MONSTER = 415;
inline constexpr UINT IDC_SPECIAL_NAME = 3148;
inline constexpr UINT IDC_SPECIAL_TYPE = 3149;
inline constexpr UINT IDC_SPECIAL_MONSTERS = 3150;
inline constexpr UINT IDC_SPECIAL_CATEGORIES = 3151;
inline constexpr UINT IDC_SPECIAL_CATALOG = 3152;
inline constexpr UINT IDC_SPECIAL_CLASSES = 3153;
inline constexpr UINT IDC_SPECIAL_COUNT = 3154;
inline constexpr UINT IDC_SPECIAL_WEAPONS = 3155;
inline constexpr UINT IDC_SPECIAL_ARMOR = 3156;
inline constexpr UINT IDC_SPECIAL_EQUIPMENT = 3157;
inline constexpr UINT IDC_SPECIAL_SPELLS = 3158;
inline constexpr UINT IDC_SPECIAL_ARMOR_CLASS = 3159;
inline constexpr UINT IDC_SPECIAL_THAC0 = 3160;
inline constexpr UINT IDC_SPECIAL_XP = 3161;
inline constexpr UINT IDC_SPECIAL_HIT_DICE = 3162;
inline constexpr UINT IDC_SPECIAL_HIT_DICE_BONUS = 3163;
inline constexpr UINT IDC_SPECIAL_LEVEL = 3164;
inline constexpr UINT IDC_SPECIAL_ATTACKS = 3166;
inline constexpr UINT IDC_SPECIAL_TREASURE_TEXT = 3167;
inline constexpr UINT IDC_SPECIAL_TREASURE_GOLD = 3168;
inline constexpr UINT IDC_SPECIAL_DEFENSES = 3169;
inline constexpr UINT IDC_SPECIAL_CLASS = 3344;
// In the encounter monster dialog 1353 is the hit dice, and the hit points are 3206. Code carried
// from one monster dialog to the other has to change its names, or it will address a different
// field.
inline constexpr UINT IDC_SPECIAL_HIT_POINTS = 1353;
