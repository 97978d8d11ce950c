/*
 * Holds the fixed data behind the proficiency page and the functions that select from it by class,
 * race, Intelligence or die roll. Slot counts, weapon choices and the ranked weapon templates feed
 * the weapon suggestion. Nonweapon entries are texts that begin with their cost, built here by
 * GroupChoice or written out in the tables, and ChoiceCost reads that number back. Race and class
 * suggestions refer to choices by the same texts, so a change of wording or cost in one table must
 * be followed in the others. Returned spans view static arrays and stay valid for the whole run.
 */
#include "chargen/rules/proficiency_tables.h"

#include "chargen/rules/combinations.h"

#include <algorithm>
#include <cstdlib>

namespace chargen {

namespace {

// Offered whole to a single-class warrior or Bard, and to a multi-class warrior who is neither
// Cleric nor Druid. Some texts are tested elsewhere: the four bow names set a higher
// specialization cost, and "Lance" is filtered from the collected weapon list.
constexpr const char* kAllWeapons[] = {"Arquebus",
                                       "Awl pike",
                                       "Bardiche",
                                       "Bastard sword",
                                       "Battle axe",
                                       "Bec de corbin",
                                       "Bill-guisarme",
                                       "Blowgun",
                                       "Bolas",
                                       "Broad sword",
                                       "Club",
                                       "Composite long bow",
                                       "Composite short bow",
                                       "Dagger or Dirk",
                                       "Dart",
                                       "Fauchard",
                                       "Fauchard-fork",
                                       "Footman's flail",
                                       "Footman's mace",
                                       "Footman's pick",
                                       "Glaive",
                                       "Glaive-guisarme",
                                       "Guisarme",
                                       "Guisarme-voulge",
                                       "Halberd",
                                       "Hand crossbow",
                                       "Hand or throwing axe",
                                       "Harpoon",
                                       "Heavy crossbow",
                                       "Hook fauchard",
                                       "Horseman's flail",
                                       "Horseman's mace",
                                       "Horseman's pick",
                                       "Javelin",
                                       "Khopesh",
                                       "Knife",
                                       "Lance",
                                       "Light crossbow",
                                       "Long bow",
                                       "Long sword",
                                       "Lucern hammer",
                                       "Mancatcher",
                                       "Military fork",
                                       "Morning star",
                                       "Partisan",
                                       "Quarterstaff",
                                       "Ranseur",
                                       "Scimitar",
                                       "Scourge",
                                       "Short bow",
                                       "Short sword",
                                       "Sickle",
                                       kSling,
                                       "Spear",
                                       "Spetum",
                                       "Staff sling",
                                       "Trident",
                                       "Two-handed sword",
                                       "Voulge",
                                       "Warhammer",
                                       "Whip"};
// Used for a single-class wizard only; a multi-class one gets another class's list.
constexpr const char* kWizardWeapons[] = {"Dagger or Dirk", "Dart", "Knife", kSling,
                                          "Quarterstaff"};
// Takes precedence for a multi-class character: a Fighter who is also a Cleric chooses from these
// nine weapons and not from the full list.
constexpr const char* kClericWeapons[] = {"Club",
                                          "Footman's flail",
                                          "Footman's mace",
                                          "Horseman's flail",
                                          "Horseman's mace",
                                          "Quarterstaff",
                                          kSling,
                                          "Staff sling",
                                          "Warhammer"};
constexpr const char* kDruidWeapons[] = {"Club",     "Dagger or Dirk", "Dart",
                                         "Scimitar", "Sickle",         kSling,
                                         "Spear",    "Staff sling",    "Quarterstaff"};
// Also serves a multi-class character with a wizard or thief class when no Cleric, Druid or
// warrior class decides first.
constexpr const char* kThiefWeapons[] = {
    "Club",      "Dagger or Dirk", "Dart",        "Hand crossbow", "Knife",       "Lasso",
    "Short bow", kSling,           "Broad sword", "Long sword",    "Short sword", "Quarterstaff"};

// Templates 1 to 16, each group ranked from rank 0; template 8 ranks the dart twice.
constexpr const char* kMelee1[] = {
    "Long sword",   "Broad sword", "Bastard sword",   "Battle axe", "Halberd",
    "Morning star", "Bardiche",    "Glaive-guisarme", "Spetum",     "Two-handed sword"};
// Order matters in these groups: the suggestion walks them from the end, with better odds toward
// the front, and falls back on rank 0. Moving a name changes how often it is suggested.
constexpr const char* kMissile1[] = {"Light crossbow", "Heavy crossbow", "Hand or throwing axe",
                                     "Javelin", kSling};
constexpr const char* kMelee2[] = {"Battle axe", "Warhammer", "Halberd", "Footman's pick"};
constexpr const char* kMissile2[] = {"Heavy crossbow", "Light crossbow", "Hand or throwing axe"};
constexpr const char* kMelee3[] = {"Long sword", "Short sword", "Spear", "Morning star"};
// All four are bows, so specializing in any weapon of this group costs two slots where other
// groups mix in weapons at one.
constexpr const char* kMissile3[] = {"Long bow", "Composite long bow", "Short bow",
                                     "Composite short bow"};
constexpr const char* kMelee4[] = {"Spear", "Long sword", "Broad sword", "Morning star",
                                   "Short sword"};
constexpr const char* kMissile4[] = {kSling, "Dart", "Dagger or Dirk", "Hand or throwing axe",
                                     "Knife"};
constexpr const char* kMelee5[] = {"Long sword",     "Two-handed sword", "Morning star", "Lance",
                                   "Footman's mace", "Broad sword",      "Battle axe"};
// With two entries and one pick wanted, the second is taken on 1 draw in 5 and the first
// otherwise, so the heavy crossbow comes up about 80 times in 100.
constexpr const char* kMissile5[] = {"Heavy crossbow", "Light crossbow"};
constexpr const char* kMelee6[] = {"Long sword", "Bastard sword", "Broad sword",
                                   "Spear",      "Battle axe",    "Two-handed sword"};
constexpr const char* kMissile6[] = {"Long bow", "Composite long bow", kSling};
constexpr const char* kMelee7[] = {"Long sword", "Short sword", "Spear", "Harpoon", "Trident"};
constexpr const char* kMissile7[] = {"Long bow", "Composite long bow"};
// Holds thrown and slung weapons as well, since this template has no missile group. With one pick
// wanted, the walk ends at the quarterstaff about 48 times in 100, and the dart's two ranks
// together give it about 22.
constexpr const char* kMelee8[] = {"Quarterstaff",   "Dart",  "Dart",
                                   "Dagger or Dirk", "Knife", kSling};
constexpr const char* kMelee9[] = {"Footman's flail", "Footman's mace", "Quarterstaff", "Club",
                                   "Warhammer"};
constexpr const char* kMissile9[] = {kSling, "Staff sling"};
constexpr const char* kMelee10[] = {"Scimitar", "Spear", "Quarterstaff", "Sickle", "Club"};
constexpr const char* kMissile10[] = {kSling, "Dart", "Dagger or Dirk"};
// Shared by templates 11, 13 and 15, which differ only in their missile groups; a change here
// reaches all three.
constexpr const char* kMeleeThief[] = {"Long sword", "Broad sword", "Short sword", "Quarterstaff",
                                       "Club"};
constexpr const char* kMissile11[] = {"Short bow", "Dart", kSling, "Dagger or Dirk", "Knife"};
// Shared by templates 12 and 16, so both Elf cases, single-class thief and wizard with thief, draw
// on the same two swords.
constexpr const char* kMeleeElf[] = {"Long sword", "Short sword"};
constexpr const char* kMissileElf[] = {"Short bow"};
constexpr const char* kMissile13[] = {kSling, "Dart", "Dagger or Dirk", "Knife"};
constexpr const char* kMelee14[] = {"Long sword", "Bastard sword", "Broad sword", "Scimitar"};
constexpr const char* kMissile14[] = {"Blowgun", "Light crossbow", "Dart", "Dagger or Dirk",
                                      "Knife"};
constexpr const char* kMissile15[] = {"Short bow", "Dart", kSling, "Dagger or Dirk"};

// Indexed by template number, so the order of rows must match the numbers WeaponTemplate returns.
// Row 0 stands for no template: its groups are empty, nothing ranked is suggested, and the random
// fill spends all the slots.
const WeaponTemplateRanks kTemplates[17] = {{{}, {}},
                                            {kMelee1, kMissile1},
                                            {kMelee2, kMissile2},
                                            {kMelee3, kMissile3},
                                            {kMelee4, kMissile4},
                                            {kMelee5, kMissile5},
                                            {kMelee6, kMissile6},
                                            {kMelee7, kMissile7},
                                            {kMelee8, {}},
                                            {kMelee9, kMissile9},
                                            {kMelee10, kMissile10},
                                            {kMeleeThief, kMissile11},
                                            {kMeleeElf, kMissileElf},
                                            {kMeleeThief, kMissile13},
                                            {kMelee14, kMissile14},
                                            {kMeleeThief, kMissile15},
                                            {kMeleeElf, kMissileElf}};

// Open to every class at the printed cost, with no surcharge. The number and single space at the
// front follow the form GroupChoice produces, so both kinds can share one list.
constexpr const char* kGeneral[] = {
    "1 Agriculture",       "1 Animal Handling",  "1 Animal Training",
    "1 Artistic Ability",  "1 Blacksmithing",    "1 Brewing",
    "1 Carpentry",         "1 Cobbling",         "1 Cooking",
    "1 Dancing",           "1 Direction Sense",  "1 Etiquette",
    "1 Fire-Building",     "1 Fishing",          "1 Heraldry",
    "1 Languages, Modern", "1 Leatherworking",   "2 Mining",
    "1 Pottery",           "2 Riding, Airborne", "1 Riding, Land based",
    "1 Rope Use",          "1 Seamanship",       "1 Seamstress/Tailor",
    "1 Singing",           "1 Stonemasonry",     "1 Swimming",
    "1 Weather Sense",     "1 Weaving"};

// cost, name, priest, rogue, warrior, wizard
constexpr GroupProficiency kGroup[] = {{1, "Ancient History", true, true, false, true},
                                       {1, "Animal Lore", false, false, true, false},
                                       {1, "Appraising", false, true, false, false},
                                       {2, "Armorer", false, false, true, false},
                                       {2, "Astrology", true, false, false, true},
                                       {2, "Blind-Fighting", false, true, true, false},
                                       {1, "Bowyer/Fetcher", false, false, true, false},
                                       {1, "Charioteering", false, false, true, false},
                                       {1, "Disguise", false, true, false, false},
                                       {2, "Endurance", false, false, true, false},
                                       {2, "Engineering", true, false, false, true},
                                       {1, "Forgery", false, true, false, false},
                                       {1, "Gaming", false, true, true, false},
                                       {2, "Gem Cutting", false, true, false, true},
                                       {2, "Healing", true, false, false, false},
                                       {2, "Herbalism", true, false, false, true},
                                       {1, "Hunting", false, false, true, false},
                                       {1, "Juggling", false, true, false, false},
                                       {1, "Jumping", false, true, false, false},
                                       {1, "Languages, Ancient", true, false, false, true},
                                       {1, "Local History", true, true, false, false},
                                       {1, "Mountaineering", false, false, true, false},
                                       {1, "Musical Instrument", true, true, false, false},
                                       {1, "Navigation", true, false, true, true},
                                       {1, "Reading/Writing", true, false, false, true},
                                       {2, "Reading Lips", false, true, false, false},
                                       {1, "Religion", true, false, false, true},
                                       {1, "Running", false, false, true, false},
                                       {1, "Set Snares", false, true, true, false},
                                       {1, "Spellcraft", true, false, false, true},
                                       {2, "Survival", false, false, true, false},
                                       {1, "Tightrope Walking", false, true, false, false},
                                       {2, "Tracking", false, false, true, false},
                                       {1, "Tumbling", false, true, false, false},
                                       {1, "Ventriloquism", false, true, false, false},
                                       {3, "Weaponsmithing", false, false, true, false}};

// Serves Human and Half-Elf. The entry costing 0 has the same text as the race's free suggestion,
// which is how the suggestion finds it and removes it from the choices.
constexpr const char* kLanguagesHuman[] = {
    "1 Speak Common", "1 Speak Dwarf",  "1 Speak Elf",      "1 Speak Gnome",
    "1 Speak Gnoll",  "1 Speak Goblin", "1 Speak Halfling", "1 Speak Hobgoblin",
    "1 Speak Kobold", "1 Speak Orc",    "0 Speak Regional"};
// The race's own tongue costs 0 here, while in the human list Dwarf costs 1; the number belongs to
// the pairing of race and language.
constexpr const char* kLanguagesDwarf[] = {"1 Speak Common", "0 Speak Dwarf",  "1 Speak Gnome",
                                           "1 Speak Goblin", "1 Speak Kobold", "1 Speak Orc"};
constexpr const char* kLanguagesElf[] = {"1 Speak Common", "0 Speak Elf",      "1 Speak Gnome",
                                         "1 Speak Goblin", "1 Speak Halfling", "1 Speak Hobgoblin",
                                         "1 Speak Orc"};
constexpr const char* kLanguagesGnome[] = {
    "1 Speak Common",   "1 Speak Dwarf",  "0 Speak Gnome",           "1 Speak Goblin",
    "1 Speak Halfling", "1 Speak Kobold", "1 Speak Burrowing Mammal"};
constexpr const char* kLanguagesHalfling[] = {"1 Speak Common", "1 Speak Dwarf", "1 Speak Elf",
                                              "1 Speak Goblin", "1 Speak Gnome", "0 Speak Halfling",
                                              "1 Speak Orc"};

// Each entry of a race's chance list gets its own roll and is paid for from the slots left. It
// does not go through the choices, so its cost is taken from the text written here.
constexpr const char* kDwarfChance[] = {"1 Blacksmithing", "1 Stonemasonry", "1 Fire-Building",
                                        "2 Mining"};
constexpr const char* kElfChance[] = {"1 Animal Handling", "1 Artistic Ability", "1 Dancing",
                                      "1 Singing", "1 Etiquette"};
// "1 Stone Masonry" is not a choice's text; the suggestion may still give it.
constexpr const char* kGnomeChance[] = {"1 Brewing", "1 Stone Masonry", "2 Mining"};
constexpr const char* kHalflingChance[] = {"1 Cooking", "1 Rope Use"};
// The only optional entry for a Half-Elf, who also has to roll for Common where the other races
// get it if a slot is left.
constexpr const char* kHalfElfChance[] = {"1 Artistic Ability"};

// By race index: Human, Half-Elf, Gnome, Halfling, Elf, Dwarf.
const RaceSuggestion kRaceSuggestions[6] = {
    {"0 Speak Regional", true, {}},        {"0 Speak Regional", false, kHalfElfChance},
    {"0 Speak Gnome", true, kGnomeChance}, {"0 Speak Halfling", true, kHalflingChance},
    {"0 Speak Elf", true, kElfChance},     {"0 Speak Dwarf", true, kDwarfChance}};

// Class chance entries, unlike those of a race, are given only if the choices offer them. The
// costs are therefore those of a character inside the group, such as 3 for Weaponsmithing to a
// warrior.
constexpr const char* kFighterChance[] = {"2 Armorer", "3 Weaponsmithing", "2 Blind-fighting",
                                          "2 Survival", "1 Gaming"};
// The land-riding entry begins no choice ("Land based" has no hyphen), so a
// Paladin is never given it.
constexpr const char* kPaladinChance[] = {"1 Heraldry",  "2 Armorer",   "3 Weaponsmithing",
                                          "1 Etiquette", "2 Endurance", "1 Riding, Land-based"};
// GroupChoice lowers Tracking to 0 for a Ranger, so this text equals the choice's and the
// suggestion can remove it there. The entry is added without a slot check.
constexpr const char* kRangerFree[] = {"0 Tracking"};
constexpr const char* kRangerChance[] = {"1 Bowyer",         "1 Swimming", "1 Set Snares",
                                         "1 Mountaineering", "1 Running",  "2 Endurance",
                                         "1 Animal Lore",    "2 Survival"};
// Tried before the chance entries so that they cannot use up its slot, but it still needs one: an
// "always" entry is left out when the slots are gone.
constexpr const char* kWizardAlways[] = {"1 Reading/Writing"};
constexpr const char* kWizardChance[] = {"1 Spellcraft",         "2 Astrology",
                                         "1 Languages, Ancient", "1 Navigation",
                                         "1 Ancient History",    "2 Herbalism"};
// Shared by Cleric and Druid. A character with both classes would not get it twice, because an
// entry already acquired is refused.
constexpr const char* kReligion[] = {"1 Religion"};
// Local History must stay last: ClassSuggestionsFor drops the final entry by position for a Bard,
// so anything added after it would be dropped in its place.
constexpr const char* kClericChance[] = {
    "2 Healing",    "2 Herbalism",          "1 Reading/Writing",
    "1 Spellcraft", "1 Languages, Ancient", "1 Local History"};
constexpr const char* kDruidChance[] = {"1 Spellcraft", "1 Animal Lore", "1 Animal Handling",
                                        "2 Tracking",   "1 Navigation",  "1 Swimming",
                                        "2 Herbalism"};
constexpr const char* kThiefChance[] = {
    "1 Gaming",     "1 Disguise",     "2 Blind-fighting",    "1 Forgery",
    "1 Set Snares", "2 Reading Lips", "1 Tightrope Walking", "1 Ventriloquism"};
// Given without using slots. Local History stands here, which is why the Cleric's chance list
// leaves it out for a Bard.
constexpr const char* kBardFree[] = {"0 Musical Instrument", "0 Local History"};
constexpr const char* kBardAlways[] = {"1 Singing"};
constexpr const char* kBardChance[] = {"1 Gaming",          "2 Blind-fighting",
                                       "1 Weather Sense",   "1 Direction Sense",
                                       "1 Reading/Writing", "1 Languages, Ancient"};

// Paired by position with the roll limits below. Adding, removing or moving a skill needs the same
// change there, or rolls will name the wrong trade.
constexpr const char* kSecondarySkills[] = {"Armorer",
                                            "Bowyer",
                                            "Farmer",
                                            "Fisher",
                                            "Forester",
                                            "Gambler",
                                            "Groom",
                                            "Hunter",
                                            "Jeweler",
                                            "Leather worker",
                                            "Limner/Painter",
                                            "Mason",
                                            "Miner",
                                            "Navigator",
                                            "Sailor",
                                            "Scribe",
                                            "Shipwright",
                                            "Tailor",
                                            "Teamster",
                                            "Trader/Barter",
                                            "Trapper/Furrier",
                                            "Weaponsmith",
                                            "Woodworker/Carpenter"};
// The highest roll of each skill, in skill order, then the no-skill result.
constexpr int kSkillRollTop[] = {2,  4,  10, 14, 20, 23, 27, 32, 34, 37, 39, 42,
                                 44, 46, 49, 51, 53, 56, 59, 62, 66, 68, 71};

// These names carry no cost, because languages in the secondary-skill mode are counted one by one
// and not paid from slots. This list also serves the Half-Elf.
constexpr const char* kSecondaryHuman[] = {"Common", "Dwarf",    "Elf",       "Gnome",  "Gnoll",
                                           "Goblin", "Halfling", "Hobgoblin", "Kobold", "Orc"};
// The race's own tongue is left out, as in the Elf, Gnome and Halfling lists, so no allowance is
// spent on it.
constexpr const char* kSecondaryDwarf[] = {"Common", "Gnome", "Goblin", "Kobold", "Orc"};
constexpr const char* kSecondaryElf[] = {"Common",   "Gnoll",     "Gnome", "Goblin",
                                         "Halfling", "Hobgoblin", "Orc"};
constexpr const char* kSecondaryGnome[] = {"Common",   "Dwarf",  "Goblin",
                                           "Halfling", "Kobold", "Burrowing Mammals"};
constexpr const char* kSecondaryHalfling[] = {"Common", "Dwarf", "Elf", "Goblin", "Gnome", "Orc"};

// Keeps a race outside 0 to 5 from reading past the tables: a negative value becomes 0, the first
// row, and a larger one becomes 5, the last.
int RaceIndex(int race) {
    return std::clamp(race, 0, 5);
}

} // namespace

// Extra nonweapon slots by Intelligence, also used as the number of languages in the
// secondary-skill mode. Scores outside 0 to 25 take the nearest end: 12 gives 3, 18 gives 7, and
// 30 counts as 25 and gives 20.
int IntelligenceSlotBonus(int intelligence) {
    constexpr int kBonus[26] = {0, 0, 1, 1, 1, 1, 1, 1, 1,  2,  2,  2,  3,
                                3, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 20};
    return kBonus[std::clamp(intelligence, 0, 25)];
}

// The most generous group decides and the numbers are not added up: a warrior who is also a wizard
// has 4 slots, not 5. With no group set the result is 0.
int WeaponSlots(const ClassFlags& g) {
    return g.warrior ? 4 : (g.rogue || g.priest) ? 2 : g.wizard ? 1 : 0;
}

// As with weapons, the best base counts once. A Fighter with Intelligence 12 has 3 + 3 = 6 slots;
// with a wizard class added the base rises to 4 and the total to 7.
int NonweaponSlots(const ClassFlags& g, int intelligence) {
    const int base = (g.priest || g.wizard) ? 4 : (g.rogue || g.warrior) ? 3 : 0;
    return base + IntelligenceSlotBonus(intelligence);
}

std::span<const char* const> AllWeapons() {
    return kAllWeapons;
}

// The order of tests decides for a character with several classes. A single class is matched
// directly, but among several the Cleric's and Druid's restrictions are tested before the
// warrior's full list. A character with no matching class gets an empty list, which the random
// fill accepts by stopping at once.
std::span<const char* const> WeaponChoicesFor(const ClassFlags& c, bool multiClass) {
    if (!multiClass) {
        if (c.warrior || c.bard)
            return kAllWeapons;
        if (c.wizard)
            return kWizardWeapons;
        if (c.cleric)
            return kClericWeapons;
        if (c.druid)
            return kDruidWeapons;
        return c.thief ? std::span<const char* const>(kThiefWeapons)
                       : std::span<const char* const>();
    }
    if (c.cleric)
        return kClericWeapons;
    if (c.druid)
        return kDruidWeapons;
    if (c.warrior)
        return kAllWeapons;
    if (c.wizard || c.thief)
        return kThiefWeapons;
    return {};
}

// Two slots for the four bows by exact name, one for everything else, crossbows included. Blanks
// around the name are ignored, so a padded list text costs the same as a plain one.
int SpecializationCost(const CString& weapon) {
    CString name = weapon;
    name.Trim();
    for (const char* bow : {"Composite long bow", "Composite short bow", "Long bow", "Short bow"})
        if (name.Compare(bow) == 0)
            return 2;
    return 1;
}

// Looks for "bow" after a space, so "Short bow" costs 2 but "Hand crossbow", where the letters
// before it run on, costs 1.
int SuggestedBowCost(const CString& weapon) {
    return weapon.Find(" bow") >= 0 ? 2 : 1;
}

// Picks the ranked weapon groups for the suggestion. The tests run in sequence and a later match
// overwrites an earlier one, so their order is part of the rule. The result stays 0 where nothing
// matches, as for a single-class wizard who is a Halfling.
int WeaponTemplate(const ClassFlags& c, bool multiClass, int race) {
    const bool humanOrHalfElf = race == kHuman || race == kHalfElf;
    const bool single = !multiClass;
    int t = 0;
    // Shared by the single-class Fighter and any multi-class warrior. A race that none of the
    // branches names leaves the template as it was.
    auto byWarriorRace = [&] {
        if (humanOrHalfElf)
            t = 1;
        else if (race == kDwarf || race == kGnome)
            t = 2;
        else if (race == kElf)
            t = 3;
        else if (race == kHalfling)
            t = 4;
    };
    if (single && c.fighter)
        byWarriorRace();
    if (single && c.paladin && race == kHuman)
        t = 5;
    if (single && c.ranger) {
        if (humanOrHalfElf)
            t = 6;
        else if (race == kElf)
            t = 7;
    }
    if (single && c.wizard && race != kHalfling && race != kDwarf)
        t = 8;
    if (single && c.cleric)
        t = 9;
    if (single && c.druid)
        t = 10;
    if (single && c.thief) {
        if (race == kElf)
            t = 12;
        else if (race == kHalfling)
            t = 13;
        else
            t = 11;
    }
    if (single && c.bard)
        t = 14;
    // Comes before the warrior test on purpose of order: a Half-Elf with wizard, thief and warrior
    // classes gets 15 here and then 1 below.
    if (multiClass && c.wizard && c.thief) {
        if (race == kHalfElf || race == kGnome)
            t = 15;
        else if (race == kElf)
            t = 16;
    }
    if (multiClass && c.warrior)
        byWarriorRace();
    // Applies to single and multi-class characters alike and overrides the warrior result: a Human
    // Fighter and Cleric goes from 1 to 9, in line with the Cleric's weapon choices.
    if (c.cleric)
        t = 9;
    if (c.druid)
        t = 10;
    return t;
}

// Numbers outside 0 to 16 are held to the nearest row, so a negative one gives the empty groups.
WeaponTemplateRanks TemplateRanks(int weaponTemplate) {
    return kTemplates[std::clamp(weaponTemplate, 0, 16)];
}

// How many ranked picks and specializations the suggestion tries for. Warrior templates depend on
// whether the character may specialize: a multi-class one gets more plain picks instead. Slots
// still limit the outcome, since these are wishes and not guarantees.
SuggestionCounts TemplateCounts(int t, bool multiClass) {
    switch (t) {
    case 1:
    case 2:
    case 4:
        return multiClass ? SuggestionCounts{3, 1, 0, 0} : SuggestionCounts{1, 1, 1, 1};
    case 3:
        // A single-class Elf Fighter asks for one thing fewer than templates 1, 2 and 4 do. The
        // missile group is all bows, and specializing in one takes 2 of the 4 slots.
        return multiClass ? SuggestionCounts{3, 1, 0, 0} : SuggestionCounts{1, 1, 0, 1};
    case 5:
    case 6:
    case 7:
        return {3, 1, 0, 0};
    case 8:
        return {1, 0, 0, 0};
    // Template 0 and those from 9 up have no case of their own and take the default values of the
    // type.
    default:
        return {};
    }
}

// Wider than the groups used for slots: some classes belong to several here. A Paladin also counts
// as priest and a Ranger as wizard, so Healing costs a Paladin its listed 2 and Spellcraft a
// Ranger its listed 1.
ProficiencyGroups ProficiencyGroupsOf(const ClassFlags& c) {
    ProficiencyGroups g;
    g.warrior = c.fighter || c.paladin || c.ranger || c.druid || c.bard;
    g.priest = c.paladin || c.cleric || c.druid;
    g.wizard = c.ranger || c.bard || c.wizard;
    g.rogue = c.thief || c.bard;
    return g;
}

std::span<const char* const> GeneralProficiencies() {
    return kGeneral;
}

std::span<const GroupProficiency> GroupProficiencies() {
    return kGroup;
}

// Builds the choice text with the price this character pays. Healing is listed at 2, so a Cleric
// sees "2 Healing" and a Thief "3 Healing". The flag returned beside it later keeps the random
// fill to entries within the character's groups.
NonweaponChoice GroupChoice(const GroupProficiency& p, const ClassFlags& classes) {
    const ProficiencyGroups g = ProficiencyGroupsOf(classes);
    const bool inGroup = (p.priest && g.priest) || (p.rogue && g.rogue) ||
                         (p.warrior && g.warrior) || (p.wizard && g.wizard);
    const CString name = p.name;
    int cost = p.cost;
    // These two are the class's free skills. Both classes are inside the matching group, so the
    // surcharge below does not turn the 0 into 1.
    if ((classes.ranger && name == CString("Tracking")) ||
        (classes.bard && name == CString("Musical Instrument")))
        cost = 0;
    if (!inGroup)
        ++cost;
    CString text;
    text.Format("%d %s", cost, p.name);
    return {text, inGroup};
}

// The default branch covers Human and Half-Elf, the two races whose free suggestion is the
// regional tongue; the pairing must hold for that entry to be removed from the choices.
std::span<const char* const> RaceLanguageChoices(int race) {
    switch (RaceIndex(race)) {
    case kDwarf:
        return kLanguagesDwarf;
    case kElf:
        return kLanguagesElf;
    case kGnome:
        return kLanguagesGnome;
    case kHalfling:
        return kLanguagesHalfling;
    default:
        return kLanguagesHuman;
    }
}

// Reads the digits at the front and stops at the space: "2 Mining" gives 2. A text without a
// leading number gives 0 and would count as free.
int ChoiceCost(const CString& text) {
    return std::atoi(text.c_str());
}

const RaceSuggestion& RaceSuggestionOf(int race) {
    return kRaceSuggestions[RaceIndex(race)];
}

// Gathers one record for each class the character has, in a fixed order. The suggestion spends
// slots record by record, so with few slots a Fighter's entries come before a Thief's. No matching
// class gives an empty result.
std::vector<ClassSuggestion> ClassSuggestionsFor(const ClassFlags& c) {
    std::vector<ClassSuggestion> out;
    if (c.fighter)
        out.push_back({{}, {}, kFighterChance});
    if (c.paladin)
        out.push_back({{}, {}, kPaladinChance});
    if (c.ranger)
        out.push_back({kRangerFree, {}, kRangerChance});
    if (c.wizard)
        out.push_back({{}, kWizardAlways, kWizardChance});
    if (c.cleric) {
        // Local History, the last chance entry, only for a character who is no Bard.
        const std::span<const char* const> chance(kClericChance);
        // Shortens the view by one and leaves the table untouched. The record keeps only a view,
        // which remains good after the return because the array is static.
        out.push_back({{}, kReligion, c.bard ? chance.first(chance.size() - 1) : chance});
    }
    if (c.druid)
        out.push_back({{}, kReligion, kDruidChance});
    if (c.thief)
        out.push_back({{}, {}, kThiefChance});
    if (c.bard)
        out.push_back({kBardFree, kBardAlways, kBardChance});
    return out;
}

std::span<const char* const> SecondarySkills() {
    return kSecondarySkills;
}

// Returns the first skill whose limit is not below the roll. A 5 is above Bowyer's 4 and within
// Farmer's 10, so 5 to 10 give Farmer. Rolls of 72 to 85 pass the last limit, 71, and give no
// skill. Values outside 1 to 85 are held to the ends.
const char* SecondarySkillForRoll(int roll) {
    const int r = std::clamp(roll, 1, 85);
    for (std::size_t i = 0; i < std::size(kSkillRollTop); ++i)
        if (r <= kSkillRollTop[i])
            return kSecondarySkills[i];
    return kNoSkill;
}

// Human and Half-Elf share the default list, as they do for the nonweapon languages.
std::span<const char* const> SecondaryLanguages(int race) {
    switch (RaceIndex(race)) {
    case kDwarf:
        return kSecondaryDwarf;
    case kElf:
        return kSecondaryElf;
    case kGnome:
        return kSecondaryGnome;
    case kHalfling:
        return kSecondaryHalfling;
    default:
        return kSecondaryHuman;
    }
}

// Translates a help region into the topic that fits what is on display. The regions of both modes
// stay registered and overlap, so one place may answer with either mode's id; 0 means no help
// there. Ids not named in a switch keep their own topic.
int ProficiencyHelpTopic(int regionId, int mode, bool fighter) {
    int topic = regionId;
    // Mode 0 is the nonweapon mode. Regions that belong to languages or skill choices are
    // silenced, and those with a counterpart at the same place take its topic: 1218, the skill
    // roll, becomes 3276.
    if (mode == 0) {
        switch (regionId) {
        case 1197:
        case 1199:
        case 1211:
        case 1212:
        case 1219:
            return 0;
        case 1198:
            topic = 5000;
            break;
        case 1218:
            topic = 3276;
            break;
        case 1202:
            topic = 1196;
            break;
        default:
            break;
        }
    } else {
        // The reverse direction: 3276 becomes 1218 again, 5000 becomes 1198, and the nonweapon
        // slot caption has no counterpart and is silenced.
        switch (regionId) {
        case 1209:
            return 0;
        case 3276:
            topic = 1218;
            break;
        case 5000:
            topic = 1198;
            break;
        case 5009:
            topic = 1197;
            break;
        case 1196:
            topic = 1202;
            break;
        default:
            break;
        }
    }
    // Tested last and for both modes: the two specialization lists have help only for a fighter,
    // as the caller defines it.
    if (!fighter && (topic == 1191 || topic == 1188))
        return 0;
    return topic;
}

} // namespace chargen
