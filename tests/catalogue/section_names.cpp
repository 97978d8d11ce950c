/*
 * Builds the list of names by which the rules look up catalogue items, each with its way of lookup
 * and its categories in search order. LookedUpNames starts with names written out here, mixes in
 * families made by joining a base name with a bonus, then adds rows of the shared name lists, and
 * ends with the item rows that TableItemRows takes from the rule-table sources. Nothing is
 * compared with the catalogue here: the result is plain data. Both functions read their source
 * files again on each call, and a name list that cannot be opened ends the call with an exception.
 */
#include "section_names.h"
#include "platform/testing/test_folders.h"

#include "shipped_catalogue.h"
#include "tools/datagen/table_source.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace {

// Appends one entry for each name in `list`, all with the same rule, lookup and categories. `rule`
// is kept as a bare pointer, so its text must outlive the entries; the string literals passed in
// this file do. The order of `categories` is kept because a Find lookup takes the first category
// that has the name.
void Add(std::vector<LookedUpName>& names, const char* rule, Lookup lookup,
         std::vector<int> categories, std::initializer_list<const char*> list) {
    for (const char* name : list)
        names.push_back({rule, lookup, categories, name});
}

// Base names for the magic armour loop in LookedUpNames, which joins each with " +" and a number.
// Each must be spelled as the full catalogue name up to the blank before the bonus, as "Ring mail"
// is for "Ring mail +2".
const char* const kArmourKinds[] = {"Leather",     "Studded leather", "Ring mail",
                                    "Brigandine",  "Scale mail",      "Chain mail",
                                    "Splint mail", "Banded mail",     "Plate mail"};

} // namespace

// Entries are appended without merging repeats: "Leather" comes up for the starting purchase, the
// class warnings and the NPC armour, because each rule searches in its own way. Keep the spelling
// that fits the lookup: Find forgives case and outer blanks, while Exact needs the same letters,
// capitals included.
std::vector<LookedUpName> LookedUpNames() {
    std::vector<LookedUpName> names;
    // Armour.
    Add(names, "starting armour purchase", Lookup::Prefix, {880},
        {"Leather", "Hide", "Shield, Buckler"});
    // With Exact, "Studded leather" would not match a record named "Studded Leather", though the
    // Find entries for the same item would.
    Add(names, "armour class warnings", Lookup::Exact, {880},
        {"Leather", "Padded", "Studded leather", "Hide", "Chain mail", "Ring mail", "Scale mail",
         "Brigandine", "Shield, Small", "Shield, Buckler"});
    // Category 880 is searched before 0, so a name filed in both gives the 880 record, and 0 only
    // serves names that 880 lacks.
    Add(names, "NPC armour", Lookup::Find, {880, 0},
        {"Leather", "Padded", "Studded leather", "Ring mail", "Brigandine", "Scale mail", "Hide",
         "Chain mail", "Splint mail", "Banded mail", "Bronze plate mail", "Plate mail",
         "Shield, Buckler", "Shield, Medium", "Shield, Small"});
    Add(names, "shield hands", Lookup::Exact, {880},
        {"Shield, Buckler", "Shield, Medium", "Shield, Small", "Shield, Body"});
    // Nine kinds with five bonuses give 45 names, from "Leather +1" to "Plate mail +5", each
    // searched in category 0 alone.
    for (const char* kind : kArmourKinds) {
        for (int plus = 1; plus <= 5; ++plus)
            names.push_back({"NPC magic armour",
                             Lookup::Find,
                             {0},
                             CString(kind) + " +" + std::to_string(plus).c_str()});
    }
    // These do not follow the pattern of kind and number used in the loop above, or cover only
    // part of its range, as the shields from +3 to +5 do, so they are written out in full.
    Add(names, "NPC special armour", Lookup::Find, {0},
        {"Elven Chain Mail", "Armor of Command", "Armor of Blending", "Plate mail of Fear",
         "Shield, Large, +1, +4 vs. Missiles", "Shield +3", "Shield +4", "Shield +5"});
    Add(names, "help: special armour", Lookup::Exact, {0},
        {"Dwarven Plate Mail", "Sea Elf Scale Mail", "Gnomish Workman's Leather", "Coin Armor",
         "Drow Chain Mail", "Padded Armor of Blending", "Padded Armor of Missile Attraction"});

    // Weapons: every proficiency name, as the three proficiency lists spell it.
    Add(names, "weapon proficiencies", Lookup::Find, {881},
        {"Arquebus",
         "Awl pike",
         "Bardiche",
         "Bastard sword",
         "Battle axe",
         "Bec de corbin",
         "Belaying pin",
         "Bill-guisarme",
         "Blowgun",
         "Bolas",
         "Broad sword",
         "Chain",
         "Claymore",
         "Club",
         "Composite long bow",
         "Composite short bow",
         "Cutlass",
         "Dagger or Dirk",
         "Dart",
         "Drusus",
         "Falchion",
         "Fauchard",
         "Fauchard-fork",
         "Footman's flail",
         "Footman's mace",
         "Footman's pick",
         "Gaff/Hook",
         "Glaive",
         "Glaive-guisarme",
         "Guisarme",
         "Guisarme-voulge",
         "Halberd",
         "Hand crossbow",
         "Hand or throwing axe",
         "Harpoon",
         "Heavy crossbow",
         "Heavy horse lance",
         "Hook fauchard",
         "Horseman's flail",
         "Horseman's mace",
         "Horseman's pick",
         "Javelin",
         "Khopesh",
         "Knife",
         "Lance",
         "Lasso",
         "Light crossbow",
         "Light horse lance",
         "Long bow",
         "Long sword",
         "Lucern hammer",
         "Main-gauche",
         "Mancatcher",
         "Medium horse lance",
         "Military fork",
         "Morning star",
         "Net",
         "Parrying dagger",
         "Partisan",
         "Quarterstaff",
         "Ranseur",
         "Rapier",
         "Sabre",
         "Sap",
         "Scimitar",
         "Scourge",
         "Short bow",
         "Short sword",
         "Sickle",
         "Sling",
         "Spear",
         "Spear, long",
         "Spetum",
         "Staff sling",
         "Stiletto",
         "Trident",
         "Two-handed sword",
         "Voulge",
         "Warhammer",
         "Whip",
         "Sling     ",
         "Sling  ",
         "Main-Gauche"});
    // Exact compares whole names, so "Bow" does not match a record named "Bow Arrows", although
    // that name begins with it.
    Add(names, "weapon headings", Lookup::Exact, {881},
        {"Lance", "Bow", "Bow Arrows", "Crossbow", "Polearm", "Sword"});
    // The leading blank is part of these names as listed. Prefix only asks that a sale line begin
    // with the name, so the text after it makes no difference, and the first such line is taken.
    Add(names, "ammunition for sale", Lookup::Prefix, {881},
        {" Sling bullets", " Hand quarrel", " Light quarrel", " Heavy quarrel", " Flight arrows",
         " Barbed Dart", " Needle", " Sheaf arrows", " Sling stone"});
    // Find trims before it compares, so one leading blank or two make no difference here: "  Hand
    // quarrel" is compared as "hand quarrel".
    Add(names, "NPC ammunition", Lookup::Find, {881},
        {" Sling bullets", "  Hand quarrel", " Light quarrel", " Heavy quarrel", " Flight arrows",
         " Barbed Dart"});
    // Plain weapons and magic ones such as "Dart +1" can share this list because each name is
    // tried in 881 first and in 17 only when 881 does not have it.
    Add(names, "rate of fire", Lookup::Find, {881, 17},
        {"Arquebus",
         "Blowgun",
         "Short bow",
         "Long bow",
         "Composite short bow",
         "Composite long bow",
         "Club",
         "Hand crossbow",
         "Light crossbow",
         "Heavy crossbow",
         "Dagger or Dirk",
         "Dart",
         "Hand or throwing axe",
         "Harpoon",
         "Javelin",
         "Knife",
         "Sling",
         "Sling bullets",
         "Sling stone",
         "Spear",
         "Staff sling",
         "Warhammer",
         "Sword, Long +1",
         "Dart +1",
         "Bow +1, Composite Long",
         "Bow +1, Composite Short",
         "Bow +1, Long",
         "Bow +1, Short",
         "Crossbow of Speed, Hand",
         "Crossbow of Speed, Heavy",
         "Crossbow of Speed, Light"});
    // Magic weapons by bonus band.
    const char* const upToThree[] = {"Battle axe {}",
                                     "Dagger {}",
                                     "Dart {}",
                                     "Flail {}, Footman's",
                                     "Mace {}, Footman's",
                                     "Military pick {}, Footman's",
                                     "Flail {}, Horseman's",
                                     "Mace {}, Horseman's",
                                     "Military pick {}, Horseman's",
                                     "Javelin {}",
                                     "Knife {}",
                                     "Lance {}, Heavy horse",
                                     "Morning Star {}",
                                     "Polearm, Awl pike {}",
                                     "Polearm, Bardiche {}",
                                     "Polearm, Bec de corbin {}",
                                     "Polearm, Bill-guisarme {}",
                                     "Polearm, Fauchard {}",
                                     "Polearm, Fauchard-fork {}",
                                     "Polearm, Glaive {}",
                                     "Polearm, Glaive-guisarme {}",
                                     "Polearm, Guisarme {}",
                                     "Polearm, Guisarme-voulge {}",
                                     "Polearm, Halberd {}",
                                     "Polearm, Hook fauchard {}",
                                     "Polearm, Lucerne hammer {}",
                                     "Polearm, Military fork {}",
                                     "Polearm, Partisan {}",
                                     "Polearm, Ranseur {}",
                                     "Polearm, Spetum {}",
                                     "Polearm, Voulge {}",
                                     "Spear {}",
                                     "Trident {}",
                                     "Warhammer {}"};
    // These patterns stand apart because their bonus runs to +5 instead of +3. Moving a pattern
    // from one array to the other adds or drops its +4 and +5 names.
    const char* const upToFive[] = {"Sword, Bastard {}",   "Sword, Broad {}", "Sword, Khopesh {}",
                                    "Sword, Long {}",      "Scimitar {}",     "Sword, Short {}",
                                    "Sword, Two-handed {}"};
    // Puts the bonus where "{}" stands, because it is not always at the end of the name: "Flail
    // {}, Footman's" with 2 becomes "Flail +2, Footman's".
    auto withBonus = [](const char* pattern, int plus) {
        std::string text = pattern;
        // The 2 is the length of "{}". Each pattern must hold that mark: without it `find` returns
        // npos and `replace` throws std::out_of_range. Only the first mark is filled in.
        text.replace(text.find("{}"), 2, "+" + std::to_string(plus));
        return CString(text);
    };
    // 34 patterns with three bonuses give 102 names, from "Battle axe +1" to "Warhammer +3".
    for (const char* pattern : upToThree) {
        for (int plus = 1; plus <= 3; ++plus)
            names.push_back({"NPC magic weapons", Lookup::Find, {17}, withBonus(pattern, plus)});
    }
    // Seven patterns with five bonuses give 35 names, under the same rule text as the loop above,
    // so both bands read as one group.
    for (const char* pattern : upToFive) {
        for (int plus = 1; plus <= 5; ++plus)
            names.push_back({"NPC magic weapons", Lookup::Find, {17}, withBonus(pattern, plus)});
    }
    // Written out because they break the two bands: the bows appear with +1 only, and "Axe of
    // Hurling (+4)" has its bonus in brackets.
    Add(names, "NPC magic weapons", Lookup::Find, {17},
        {"Bow +1, Short", "Bow +1, Long", "Axe +1", "Axe of Hurling (+1)", "Axe +2", "Axe +3",
         "Axe of Hurling (+4)"});

    // Equipment.
    Add(names, "carrying animals", Lookup::Exact, {887},
        {"Camel",
         "Dog, Guard",
         "Dog, Hunting",
         "Dog, War",
         "Donkey, mule, or ass",
         "Elephant, Labor",
         "Elephant, War",
         "Horse, Draft",
         "Horse, Heavy war",
         "Horse, Light war",
         "Horse, Medium war",
         "Horse, Riding",
         "Ox",
         "Yak",
         "Boar",
         "Bull",
         "Calf",
         "Cat",
         "Cow",
         "Goat",
         "Pig",
         "Pony",
         "Ram",
         "Sheep",
         "Hunting cat (jaguar, etc)"});
    // A comma inside the quotes belongs to the name, so "Scabbard, hanger, baldric" is one item.
    // Exact also makes capitals count, as in "Saddle bags, Large" beside "Sack, large".
    Add(names, "containers", Lookup::Exact, {887},
        {"Backpack", "Basket, large", "Basket, small", "Belt pouch, large", "Belt pouch, small",
         "Chest, large", "Chest, small", "Sack, large", "Sack, small", "Saddle bags, Large",
         "Saddle bags, Small", "Knife sheath", "Bolt case", "Scabbard, hanger, baldric", "Quiver",
         "Healer's bag"});
    // Find evens out case and outer blanks but not the spacing inside a name, so "Rations,standard
    // (1 week)" must keep its comma without a blank for as long as the catalogue has it so.
    Add(names, "NPC equipment", Lookup::Find, {887},
        {"Backpack",
         "Wineskin",
         "Belt pouch, large",
         "Belt pouch, small",
         "Rope, Silk (50 ft)",
         "Rope, Hemp (50 ft)",
         "Thieves' picks",
         "Musical instrument",
         "Holy item",
         "Horse, Medium war",
         "Horse, Heavy war",
         "Horse, Light war",
         "Horse, Riding",
         "Falcon, trained",
         "Pigeon, homing",
         "Dog, Guard",
         "Dog, War",
         "Block and tackle",
         "Rations,standard (1 week)",
         "Candle",
         "Crampons",
         "Fishing net (10 ft sq)",
         "Flint and steel",
         "Glass bottle",
         "Grappling hook",
         "Lantern, Hooded",
         "Sack, large",
         "Sack, small",
         "Winter blanket",
         "Clawed gloves",
         "Tent, Small",
         "Signal whistle",
         "Spyglass"});

    // Magic items the rules name.
    Add(names, "magic containers", Lookup::Find, {1},
        {"Alchemy Jug", "Bag of Holding, 1500 lbs.", "Bag of Holding", "Decanter of Endless Water",
         "Portable Hole"});
    // Category 6 is searched exactly here and with Find for the girdles and helms below, so the
    // two cannot be joined into one entry without changing how this name is matched.
    Add(names, "girdle of pouches", Lookup::Exact, {6}, {"Girdle of Many Pouches"});
    Add(names, "magic books", Lookup::Find, {2}, {"Book of Exalted Deeds", "Vacuous Grimoire"});
    // Each armour class has its own full name, AC 2 to AC 8, because Find compares whole names:
    // "Bracers of Defense" alone would match none of them.
    Add(names, "boots, bracers, gloves", Lookup::Find, {3},
        {"Boots of Dancing", "Boots of Speed", "Boots of Striding and Springing",
         "Boots of the North", "Slippers of Spider Climbing", "Bracers of Defense AC 2",
         "Bracers of Defense AC 3", "Bracers of Defense AC 4", "Bracers of Defense AC 5",
         "Bracers of Defense AC 6", "Bracers of Defense AC 7", "Bracers of Defense AC 8",
         "Gauntlets of Dexterity"});
    Add(names, "candles and dusts", Lookup::Find, {4},
        {"Candle of Invocaton", "Universal Solvent"});
    Add(names, "cloaks and robes", Lookup::Find, {5},
        {"Cloak of Arachnida", "Robe of Vermin", "Cloak of Protection +1", "Cloak of Protection +2",
         "Cloak of Protection +3", "Cloak of Protection +4", "Cloak of Protection +5",
         "Fur of Warmth"});
    Add(names, "girdles and helms", Lookup::Find, {6},
        {"Girdle of Dwarvenkind", "Helm of Underwater Action"});
    Add(names, "household items", Lookup::Find, {7},
        {"Brazier Commanding Fire Elementals", "Broom of Flying"});
    Add(names, "jewellery", Lookup::Find, {8},
        {"Amulet of Inescapable Location", "Brooch of Number Numbing"});
    Add(names, "instruments", Lookup::Find, {9}, {"Chime of Interruption", "Pipes of the Sewers"});
    Add(names, "potions", Lookup::Find, {10},
        {"Potion of Animal Control", "Potion of Healing", "Potion of Water Breathing"});
    // "Ring of Protection +2" and "Ring of Protection +2, 5-foot radius" are separate lookups. As
    // Find compares the whole name, the shorter one does not pick up the longer.
    Add(names, "rings", Lookup::Find, {11},
        {"Ring of Animal Friendship", "Ring of X-Ray Vision", "Ring of Protection +1",
         "Ring of Protection +2", "Ring of Protection +2, 5-foot radius", "Ring of Protection +3",
         "Ring of Protection +3, 5-foot radius", "Ring of Protection +4 AC",
         "Ring of Protection +6 AC"});
    Add(names, "rods", Lookup::Find, {12}, {"Rod of Absorption"});
    Add(names, "scrolls", Lookup::Find, {13}, {"Magic Scroll", "Map", "Cursed Scroll"});
    Add(names, "staves", Lookup::Find, {14}, {"Staff-Mace", "Staff of the Serpent, Adder"});
    // The same category as the staves above, but here the capitals must agree too.
    Add(names, "readied staff", Lookup::Exact, {14}, {"Staff of Power"});
    Add(names, "weird stuff", Lookup::Find, {15},
        {"Boat, Folding", "Wings of Flying", "Saddle of Flying", "Horseshoes of a Zephyr",
         "Horseshoes of Speed"});
    Add(names, "wands", Lookup::Find, {16},
        {"Wand of Conjuration", "Wand of Element Transmogrification"});
    Add(names, "gem classes", Lookup::Find, {19},
        {"Ornamental", "Semi-precious", "Fancy", "Precious", "Gems", "Jewels"});
    Add(names, "art objects", Lookup::Exact, {20},
        {"Figurine", "Crystal Bowl", "Decanter", "Painting", "Statue", "Tapestry", "Wood Carving"});

    // Spells named by the rules themselves.
    Add(names, "wizard spells", Lookup::Exact, {882},
        {"Wish", "Fireball", "Hold Person", "Hold Undead", "Charm Monster", "Remove Curse",
         "Confusion", "Polymorph Self", "Shape Change", "Time Stop", "Weird", "Elemental Aura",
         "Fire Shield"});
    // "Hold Person" and "Remove Curse" are also wizard spells; the category, 885 here and 882
    // there, keeps them apart. Under Exact, "Commune With Nature" and "Commune with Nature" are
    // two different names. The star in "Focus*" is part of the name looked up: only TableItemRows
    // strips such marks.
    Add(names, "priest spells", Lookup::Exact, {885},
        {"Bless",
         "Combine",
         "Detect Evil",
         "Atonement",
         "Animal Friendship",
         "Snake Charm",
         "Hold Animals",
         "Plane Shift",
         "Astral Spell",
         "Astral Window",
         "Command",
         "Enthrall",
         "Hold Person",
         "Quest",
         "Magical Stone",
         "Chant",
         "Flame Strike",
         "Create Food & Water",
         "Blade Barrier",
         "Create Holy Symbol",
         "Detect Magic",
         "Augury",
         "Divination",
         "True Seeing",
         "Create Water",
         "Flame Blade",
         "Stone Shape",
         "Earthquake",
         "Lower Water",
         "Silence, 15-foot Radius",
         "Glyph of Warding",
         "Symbol",
         "Cure Light Wounds",
         "Slow Poison",
         "Cure Serious Wounds",
         "Neutralize Poison",
         "Cure Critical Wounds",
         "Heal",
         "Invisibility to Undead",
         "Animate Dead",
         "Raise Dead",
         "Resurrection",
         "Entangle",
         "Barkskin",
         "Plant Growth",
         "Liveoak",
         "Sanctuary",
         "Dispel Magic",
         "Remove Curse",
         "Spell Immunity",
         "Abjure",
         "Conjure Animals",
         "Aerial Servant",
         "Gate",
         "Light",
         "Continual Light",
         "Moonbeam",
         "Sunray",
         "Faerie Fire",
         "Call Lightning",
         "Control Winds",
         "Control Weather",
         "Random Causality",
         "Miscast Magic",
         "Chaotic Sleep",
         "Cloud of Purification",
         "Log of Everburning",
         "Calm Chaos",
         "Rigid Thinking",
         "Compulsive Order",
         "Analyze Balance",
         "Probability Control",
         "Dimensional Folding",
         "Emotion Read",
         "Mind Read",
         "Telepathy",
         "Group Mind",
         "Know Age",
         "Choose Future",
         "Reverse Time",
         "Age Dragon",
         "Know Direction",
         "Lighten Load",
         "Tree Steed",
         "Hovering Road",
         "Morale",
         "Rally",
         "Caltrops",
         "Illusory Artillery",
         "Anti-Vermin Barrier",
         "Zone of Truth",
         "Undead Ward",
         "Dragonbane",
         "Wall of Thorns",
         "Focus*",
         "Meld*",
         "Sanctify*",
         "Endure Cold/Endure Heat",
         "Leadership/Doubt",
         "Commune",
         "Commune With Nature",
         "Commune with Nature",
         "Locate Animals or Plants",
         "Holy Word",
         "Weather Stasis"});

    // The shared name lists the built-in tables are made from.
    for (const auto& row : ReadNameList("wizard_spells.tsv"))
        names.push_back({"wizard spell table", Lookup::Exact, {882}, row.at("name").c_str()});
    // A spell that stands in both this list and the one before is entered twice, once for each
    // rule, since nothing removes repeats.
    for (const auto& row : ReadNameList("first_level_wizard_spells.tsv"))
        names.push_back({"first-level spell lists", Lookup::Exact, {882}, row.at("name").c_str()});
    // `at` throws std::out_of_range when the file's header has no "name" column. A row that is
    // merely too short gives an empty string instead, because ReadNameList fills in the missing
    // cells.
    for (const auto& row : ReadNameList("priest_spells.tsv"))
        names.push_back({"priest spell table", Lookup::Exact, {885}, row.at("name").c_str()});
    // The category comes from the row itself, so a cell "11" searches category 11 alone. An empty
    // cell or one that does not start with a number makes std::stoi throw, which ends the whole
    // call.
    for (const auto& row : ReadNameList("npc_magic_items.tsv"))
        names.push_back({"NPC magic-item lists",
                         Lookup::Find,
                         {std::stoi(row.at("category"))},
                         row.at("name").c_str()});
    // The category is fixed at 17 here and at 0 for the armour below, so these two lists need no
    // category column.
    for (const auto& row : ReadNameList("magic_weapons.tsv"))
        names.push_back({"magic weapon list", Lookup::Find, {17}, row.at("name").c_str()});
    for (const auto& row : ReadNameList("magic_armour.tsv"))
        names.push_back({"magic armour list", Lookup::Find, {0}, row.at("name").c_str()});
    // Takes the category from each row as the NPC magic items do, but compares exactly.
    for (const auto& row : ReadNameList("special_items.tsv"))
        names.push_back({"items named by rules",
                         Lookup::Exact,
                         {std::stoi(row.at("category"))},
                         row.at("name").c_str()});
    for (const TableItemRow& row : TableItemRows()) {
        // A bonus row stands for several records whose names add a rolled bonus, so its own text
        // is not the name of one record to look up.
        if (!row.bonusRow)
            names.push_back({"rule-table item rows", Lookup::Find, {row.category}, row.name});
    }
    return names;
}

// Picks the table sources whose number has a category and turns each of their lines into one row,
// in order of file name and then of line. Foot-note marks are cut from the name but remembered in
// `marked`.
std::vector<TableItemRow> TableItemRows() {
    // Table number: the catalogue category its item rows name.
    const std::map<int, int> categories = {{89, 10},   {91, 11}, {92, 12},   {93, 14}, {94, 16},
                                           {95, 2},    {96, 8},  {97, 5},    {98, 3},  {99, 6},
                                           {100, 1},   {101, 4}, {102, 7},   {103, 9}, {104, 15},
                                           {105, 880}, {107, 0}, {108, 881}, {110, 17}};
    // Keyed by table and item name together, so that the same name can be a bonus row in one table
    // and a plain row in another. The list must give names without their closing stars and tables
    // with their full file stem, such as "XWV89_A", because that is how they are looked up below.
    std::set<std::pair<std::string, std::string>> bonusRows;
    for (const auto& row : ReadNameList("table_bonus_rows.tsv"))
        bonusRows.insert({row.at("table"), row.at("name")});
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    // Looks at this folder only, not at folders inside it, and throws if the folder does not
    // exist.
    for (const auto& entry :
         fs::directory_iterator(fs::path(vyx::testing::SourceDataFolder()) / "tables")) {
        if (entry.path().extension() == ".tsv")
            files.push_back(entry.path());
    }
    // A directory is listed in no set order, so sorting makes the rows come out the same on each
    // run. Paths compare as text, not by number: "XWV100" comes before "XWV89_A".
    std::sort(files.begin(), files.end());
    std::vector<TableItemRow> rows;
    for (const fs::path& file : files) {
        const std::string table = file.stem().string();
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // the prefix. Other files must be left out before the number is read below.
        if (table.rfind("XWV", 0) != 0)
            continue;
        // `substr(3)` drops "XWV" and std::stoi stops at the first character that is not a digit:
        // "XWV89_A" gives 89 and so category 10. Parts of one table therefore share its category.
        // A name with no number after "XWV" would make std::stoi throw.
        auto category = categories.find(std::stoi(table.substr(3)));
        // Tables missing from the map, such as 106 and 109, are passed over without an error.
        if (category == categories.end())
            continue;
        for (const auto& source : datagen::ReadTableSource(file)) {
            std::string name = source.texts[0];
            // The position after the last character that is not a star is the length without
            // marks: "Rod**" gives 3, and "Rod" also gives 3. For a name of stars alone, npos + 1
            // wraps to 0 and the name becomes empty. Stars before other text stay.
            const std::size_t marks = name.find_last_not_of('*') + 1;
            // Must be worked out before the erase, which makes both lengths equal: for "Rod**" 3
            // is less than 5, so the row is marked.
            const bool marked = marks < name.size();
            name.erase(marks);
            // The bonus check uses the name after its marks are cut, and compares it exactly,
            // capitals included.
            rows.push_back({table, category->second, name.c_str(), source.values[0], marked,
                            bonusRows.count({table, name}) > 0});
        }
    }
    return rows;
}
