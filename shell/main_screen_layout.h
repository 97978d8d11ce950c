#pragma once
// The fixed layout of the main screen: its command ids, where its buttons
// stand, its help regions and its Alt keys. The view builds itself from
// these tables; the sample-data generator paints the topic texts of the
// background picture beside the same positions.

#include "platform/ui/wintypes.h"

// Commands of the main screen.
constexpr UINT IDC_GENERATE_NEW_CHARACTER = 1330;
constexpr UINT IDC_UPDATE_EXISTING_CHARACTER = 1331;
constexpr UINT IDC_ENTER_EXISTING_CHARACTER = 1332;
constexpr UINT IDC_VIEW_MOVIE = 1479;
constexpr UINT IDC_KEY_TOPICS = 1016;
constexpr UINT IDC_PLAYER_BOOK = 1017;
constexpr UINT IDC_GAME_MASTER_BOOK = 1018;
constexpr UINT IDC_MONSTER_BOOK = 1019;
constexpr UINT IDC_ARMS_BOOK = 1930;
constexpr UINT IDC_TOME_BOOK = 2457;
constexpr UINT IDC_INSTRUCTIONS = 1337;
constexpr UINT IDC_TREASURE_GENERATORS = 1020;
constexpr UINT IDC_TREASURE_BUNDLES = 1940;
constexpr UINT IDC_MONSTER_GENERATOR = 1021;
constexpr UINT IDC_NPC_CHARACTERS = 2131;
constexpr UINT IDC_ENCOUNTER_GENERATOR = 1022;
constexpr UINT IDC_MAP_EDITOR = 1023;
constexpr UINT IDC_ADVENTURE_GENERATOR = 1024;
constexpr UINT IDC_INTRO_WIZARD = 1025;
constexpr UINT IDC_DICE_ROLLS = 1695;
constexpr UINT IDC_TABLE_ROLLS = 1697;
constexpr UINT IDC_INTRO = 1931;
constexpr UINT IDC_RESET_PATH = 1340;
constexpr UINT IDC_ENCOUNTER_DATABASE = 3193;
constexpr UINT IDC_MONSTER_DATABASE = 3194;
constexpr UINT IDC_QUEST = 1933;
constexpr UINT IDC_SYNCH_TEMPLATES = 3205;
constexpr UINT IDC_CONVERT_ASCII_CID = 3210;
constexpr UINT IDC_EDIT_CID_FILES = 3211;
constexpr UINT IDC_EXIT_BUTTON = 3219;
constexpr UINT IDC_VIRIVARO = 1698;
constexpr UINT IDC_KITS = 3226;
constexpr UINT IDC_WIZARD_BUTTON = 3284;
constexpr UINT IDC_SCRIPT_WRITER = 3296;
constexpr UINT IDC_PLAYER_CHARACTERS_GROUP = 1349;
constexpr UINT IDC_BOOKS_ON_LINE_GROUP = 1350;
constexpr UINT IDC_DM_TOOL_KIT_GROUP = 1351;
constexpr UINT IDC_DEBUG_GROUP = 3220;

// The main screen's dialog template, and the topic of its narrator area.
constexpr UINT IDD_VYXP1_FORM = 297;

namespace mainscreen {

// The controls of the main screen's dialog template. None is shown: they
// lend the commands their ids, and their captions are painted into the
// background picture beside the gems.
struct TemplateControl {
    int id; // -1 for controls without an id
    enum Kind { Button, GroupBox, Static } kind;
    const char* caption;
};

inline constexpr TemplateControl kTemplateControls[] = {
    {1330, TemplateControl::Button, "&Generate New Character"},
    {1331, TemplateControl::Button, "&Update Existing Character"},
    {1332, TemplateControl::Button, "Enter E&xisting Character"},
    {1479, TemplateControl::Button, "&View Character Sheet"},
    {1016, TemplateControl::Button, "&Key Topics"},
    {1017, TemplateControl::Button, "The Valdricon Pla&yer's Codex"},
    {1018, TemplateControl::Button, "Ostrelan Warden's &Decrees"},
    {1019, TemplateControl::Button, "The Ferathis &Menagerie"},
    {1930, TemplateControl::Button, "Kestrawyn Armoury and E&quipage"},
    {2457, TemplateControl::Button, "The Quellith Grimoire o&f Spells"},
    {1337, TemplateControl::Button, "&Instructions"},
    {1020, TemplateControl::Button, "&Treasure Generators"},
    {1940, TemplateControl::Button, "Tre&asure Bundles"},
    {1021, TemplateControl::Button, "M&onster Generator"},
    {2131, TemplateControl::Button, "&NPC Characters"},
    {1022, TemplateControl::Button, "&Encounter Generator"},
    {1023, TemplateControl::Button, "Carto&lin"},
    {1024, TemplateControl::Button, "Adventure Generator"},
    {1695, TemplateControl::Button, "Dice Ro&lls"},
    {1697, TemplateControl::Button, "Ta&ble Rolls"},
    {1931, TemplateControl::Button, "Intro"},
    {1340, TemplateControl::Button, "Reset Path to CD_ROM"},
    {3193, TemplateControl::Button, "Encounter Database..."},
    {3194, TemplateControl::Button, "Monster Database..."},
    {1933, TemplateControl::Button, "Quest"},
    {3205, TemplateControl::Button, "Synch Templates/MonFull"},
    {3210, TemplateControl::Button, "Convert Ascii CID Files"},
    {1349, TemplateControl::GroupBox, "Player Characters"},
    {1350, TemplateControl::GroupBox, "Books On Line"},
    {1351, TemplateControl::GroupBox, "DM Tool Kit"},
    {-1, TemplateControl::Static,
     "To select a topic, place the cursor over the topic you wish to select and press the "
     "left mouse button."},
    {-1, TemplateControl::GroupBox, ""},
    {-1, TemplateControl::Static,
     "To recieve HELP on a topic,  press the right mouse button.  If help is available, a new "
     "window will appear."},
    {3211, TemplateControl::Button, "Edit CID Files"},
    {3219, TemplateControl::Button, "Exit Thalondar"},
    {3220, TemplateControl::GroupBox, "Present in Debug Version Only"},
    {1698, TemplateControl::Button, "&Virivaro"},
    {3226, TemplateControl::Button, "Kits"},
    {3284, TemplateControl::Button, "&Wizard"},
    {3296, TemplateControl::Button, "Edit Wizard"},
};

// The caption of the template control `id`, or null.
constexpr const char* TemplateCaption(int id) {
    for (const TemplateControl& control : kTemplateControls) {
        if (control.id == id)
            return control.caption;
    }
    return nullptr;
}

struct GemPosition {
    UINT command;
    int x;
    int y;
};

// The gem buttons in the order they are created; the exit button follows them.
inline constexpr GemPosition kGems[] = {
    {IDC_GENERATE_NEW_CHARACTER, 70, 181},
    {IDC_UPDATE_EXISTING_CHARACTER, 70, 219},
    {IDC_ENTER_EXISTING_CHARACTER, 70, 256},
    {IDC_VIEW_MOVIE, 70, 295},
    {IDC_KEY_TOPICS, 314, 181},
    {IDC_PLAYER_BOOK, 314, 219},
    {IDC_GAME_MASTER_BOOK, 314, 258},
    {IDC_MONSTER_BOOK, 314, 296},
    {IDC_ARMS_BOOK, 314, 333},
    {IDC_TOME_BOOK, 314, 371},
    {IDC_INSTRUCTIONS, 314, 411},
    {IDC_VIRIVARO, 553, 181},
    {IDC_TREASURE_GENERATORS, 553, 219},
    {IDC_MONSTER_GENERATOR, 553, 257},
    {IDC_NPC_CHARACTERS, 553, 296},
    {IDC_ENCOUNTER_GENERATOR, 553, 335},
    {IDC_MAP_EDITOR, 553, 372},
    {IDC_DICE_ROLLS, 553, 411},
    {IDC_TABLE_ROLLS, 553, 449},
    {IDC_WIZARD_BUTTON, 92, 502},
};
inline constexpr GemPosition kExitButton = {IDC_EXIT_BUTTON, 314, 484};
// Gems and the exit button are created 100 by 50 and then sized to their pictures.
inline constexpr int kButtonCreateWidth = 100;
inline constexpr int kButtonCreateHeight = 50;
inline constexpr int kGemSize = 27;
inline constexpr int kExitWidth = 138;
inline constexpr int kExitHeight = 26;

struct HelpRegion {
    int topic;
    int left;
    int top;
    int right;
    int bottom;
};

// In the order they are tested.
inline constexpr HelpRegion kHelpRegions[] = {
    {1349, 60, 140, 290, 170},  {1330, 60, 174, 290, 210},  {1331, 60, 214, 290, 249},
    {1332, 60, 252, 290, 285},  {1479, 60, 290, 290, 325},  {1350, 305, 140, 530, 170},
    {1016, 305, 175, 530, 208}, {1017, 305, 212, 530, 247}, {1018, 305, 250, 530, 285},
    {1019, 305, 290, 530, 322}, {1930, 305, 325, 530, 360}, {2457, 305, 365, 530, 400},
    {1351, 540, 140, 740, 170}, {1698, 540, 177, 740, 208}, {1020, 540, 214, 740, 247},
    {1021, 540, 253, 740, 285}, {2131, 540, 290, 740, 323}, {1022, 540, 328, 740, 362},
    {1023, 540, 365, 740, 400}, {1695, 540, 404, 740, 437}, {1697, 540, 443, 740, 475},
    {297, 100, 490, 200, 525},  {3219, 319, 482, 458, 512}, {1337, 312, 407, 450, 434},
    {297, 87, 501, 214, 526},
};

struct AltKey {
    char key; // the virtual key of the letter
    UINT command;
};

inline constexpr AltKey kAltKeys[] = {
    {'G', IDC_GENERATE_NEW_CHARACTER},
    {'U', IDC_UPDATE_EXISTING_CHARACTER},
    {'X', IDC_ENTER_EXISTING_CHARACTER},
    {'V', IDC_VIEW_MOVIE},
    {'K', IDC_KEY_TOPICS},
    {'Y', IDC_PLAYER_BOOK},
    {'D', IDC_GAME_MASTER_BOOK},
    {'M', IDC_MONSTER_BOOK},
    {'Q', IDC_ARMS_BOOK},
    {'F', IDC_TOME_BOOK},
    {'I', IDC_INSTRUCTIONS},
    {'H', IDC_VIRIVARO},
    {'T', IDC_TREASURE_GENERATORS},
    {'O', IDC_MONSTER_GENERATOR},
    {'N', IDC_NPC_CHARACTERS},
    {'E', IDC_ENCOUNTER_GENERATOR},
    {'P', IDC_MAP_EDITOR},
    {'L', IDC_DICE_ROLLS},
    {'B', IDC_TABLE_ROLLS},
};

// The command that Alt with this key runs; 0 for none.
constexpr UINT AltKeyCommand(UINT virtualKey) {
    for (const AltKey& entry : kAltKeys) {
        if (static_cast<UINT>(entry.key) == virtualKey)
            return entry.command;
    }
    return 0;
}

// Commands that run while the main screen narrates: the movie and the
// narration's own commands.
constexpr bool RunsWhileBusy(UINT command) {
    return command == IDC_VIEW_MOVIE || command == IDC_WIZARD_BUTTON ||
           command == IDC_INTRO_WIZARD || command == IDC_SCRIPT_WRITER;
}

// Commands of the main screen: the gems, the hidden commands and the posted one.
constexpr UINT kCommands[] = {
    IDC_GENERATE_NEW_CHARACTER,
    IDC_UPDATE_EXISTING_CHARACTER,
    IDC_ENTER_EXISTING_CHARACTER,
    IDC_VIEW_MOVIE,
    IDC_KEY_TOPICS,
    IDC_PLAYER_BOOK,
    IDC_GAME_MASTER_BOOK,
    IDC_MONSTER_BOOK,
    IDC_ARMS_BOOK,
    IDC_TOME_BOOK,
    IDC_INSTRUCTIONS,
    IDC_VIRIVARO,
    IDC_TREASURE_GENERATORS,
    IDC_MONSTER_GENERATOR,
    IDC_NPC_CHARACTERS,
    IDC_ENCOUNTER_GENERATOR,
    IDC_MAP_EDITOR,
    IDC_DICE_ROLLS,
    IDC_TABLE_ROLLS,
    IDC_WIZARD_BUTTON,
    IDC_EXIT_BUTTON,
    IDC_INTRO_WIZARD,
    IDC_TREASURE_BUNDLES,
    IDC_ADVENTURE_GENERATOR,
    IDC_ENCOUNTER_DATABASE,
    IDC_MONSTER_DATABASE,
    IDC_SYNCH_TEMPLATES,
    IDC_CONVERT_ASCII_CID,
    IDC_EDIT_CID_FILES,
    IDC_KITS,
    IDC_SCRIPT_WRITER,
};

} // namespace mainscreen
