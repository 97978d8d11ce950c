/*
 * Answers the generator's table lookups from two sources: constant tables compiled in, and
 * tab-separated texts that are parsed when first asked for. The parsed rows stay in function-local
 * statics, so later calls return references to the same lists without reading again. Lookups by
 * die roll, armour kind or level band clamp their argument to the table, while a search for a
 * weapon kind answers with null when there is no row. Many of the names double as catalogue keys
 * for the generator, so a changed spelling can make an item vanish from a character without any
 * error.
 */
#include "npc/generator/npc_gear_tables.h"

#include "treasure/engine/built_in_texts.h"

#include <algorithm>
#include <stdexcept>

namespace npc {

namespace {

// Survival costs 2 slots and its mask "0010" admits only the warrior group. The array size is
// fixed, so one row too many does not compile, but a row too few is filled with null pointers; the
// empty rows at the end make up the count.
constexpr NonweaponRow kNonweaponRows[kNonweaponRowCount] = {
    {1, "Local History", "1100"},
    {1, "Mountaineering", "0010"},
    {1, "Religion", "1001"},
    {1, "Navigation", "1011"},
    {2, "Healing", "1000"},
    {1, "Rope Use", "1111"},
    {1, "Forgery", "0100"},
    {1, "Hunting", "0010"},
    {2, "Survival", "0010"},
    {1, "Languages, Ancient", "1001"},
    {2, "Astrology", "1001"},
    {2, "Herbalism", "1001"},
    {3, "Weaponsmithing", "0010"},
    {2, "Endurance", "0010"},
    {2, "Tracking", "0010"},
    {1, "Fire-Building", "1111"},
    {1, "Reading/Writing", "1001"},
    {1, "Ancient History", "1101"},
    {1, "Disguise", "0100"},
    {2, "Gem Cutting", "0101"},
    {1, "Appraising", "0100"},
    {2, "Armorer", "0010"},
    {2, "Blind-Fighting", "0110"},
    {2, "Engineering", "1001"},
    {1, "Tightrope Walking", "0100"},
    {1, "Tumbling", "0100"},
    {1, "Ventriloquism", "0100"},
    {1, "Gaming", "0110"},
    {1, "Bowyer/Fetcher", "0010"},
    {1, "Charioteering", "0010"},
    {1, "Juggling", "0100"},
    {1, "Jumping", "0100"},
    {1, "Musical Instrument", "1100"},
    {2, "Reading Lips", "0100"},
    {1, "Running", "0010"},
    {1, "Animal Lore", "0010"},
    {1, "Set Snares", "0110"},
    {1, "Spellcraft", "1001"},
    {1, "Weather Sense", "1111"},
    {1, "Brewing", "1111"},
    {1, "Pottery", "1111"},
    {1, "Riding, Land based", "1111"},
    {1, "Carpentry", "1111"},
    {1, "Cobbling", "1111"},
    {1, "Cooking", "1111"},
    {1, "Dancing", "1111"},
    {1, "Direction Sense", "1111"},
    {2, "Mining", "1111"},
    {1, "Seamanship", "1111"},
    {1, "Agriculture", "1111"},
    {1, "Stonemasonry", "1111"},
    {1, "Swimming", "1111"},
    {1, "Weaving", "1111"},
    {1, "Blacksmithing", "1111"},
    {1, "Animal Handling", "1111"},
    {2, "Riding, Airborne", "1111"},
    {1, "Singing", "1111"},
    {1, "Seamstress/Tailor", "1111"},
    {1, "Fishing", "1111"},
    {1, "Heraldry", "1111"},
    {1, "Leatherworking", "1111"},
    {1, "Artistic Ability", "1111"},
    {1, "Etiquette", "1111"},
    {0, "", "0000"},
    {0, "", "0000"},
    {0, "", "0000"},
};

// Fills the unused slots of a row. The null pointer is what marks it, and ChooseArmor tests that
// before it looks at the range.
constexpr ShieldBand kNoShield{0, 0, nullptr};
// A d100 of 20 or less falls in no band and gives no shield.
constexpr std::array<ShieldBand, 4> kBucklerOrMedium{
    {{21, 90, "Shield, Buckler"}, {91, 100, "Shield, Medium"}, kNoShield, kNoShield}};
// Two gaps here: 1 to 10 and 91 to 100 both give no shield.
constexpr std::array<ShieldBand, 4> kMediumOrSmall{
    {{11, 20, "Shield, Medium"}, {21, 90, "Shield, Small"}, kNoShield, kNoShield}};
constexpr std::array<ShieldBand, 4> kMediumOrBuckler{
    {{11, 20, "Shield, Medium"}, {21, 90, "Shield, Buckler"}, kNoShield, kNoShield}};
// Only 1 to 10 leaves the character without a shield.
constexpr std::array<ShieldBand, 4> kBucklerMediumSmall{{{11, 20, "Shield, Buckler"},
                                                         {21, 90, "Shield, Medium"},
                                                         {91, 100, "Shield, Small"},
                                                         kNoShield}};
// The two shields of kMediumOrBuckler change places here, so the medium one gets the wide band.
constexpr std::array<ShieldBand, 4> kBucklerThenMedium{
    {{11, 20, "Shield, Buckler"}, {21, 90, "Shield, Medium"}, kNoShield, kNoShield}};
// These bands cover the whole of 1 to 100, so a special armour always comes with a magic shield.
constexpr std::array<ShieldBand, 4> kMagicShields{{{1, 10, "Shield, Large, +1, +4 vs. Missiles"},
                                                   {11, 20, "Shield +5"},
                                                   {21, 90, "Shield +4"},
                                                   {91, 100, "Shield +3"}}};

// The position is the armour kind: row 0 is kind 1, leather, and row 12 is kind 13. ChooseArmor
// draws ranges of kinds by level, such as 3 to 7 for studded leather to hide, so moving a row
// changes what each level can wear. Padded, hide and bronze plate never take a bonus, even when
// the magic chance succeeds.
constexpr ArmorKind kArmorKindTable[kArmorKinds] = {
    {"Leather", true, kBucklerOrMedium},
    {"Padded", false, kBucklerOrMedium},
    {"Studded leather", true, kBucklerOrMedium},
    {"Ring mail", true, kMediumOrSmall},
    {"Brigandine", true, kMediumOrSmall},
    {"Scale mail", true, kMediumOrSmall},
    {"Hide", false, kMediumOrBuckler},
    {"Chain mail", true, kMediumOrSmall},
    {"Splint mail", true, kBucklerMediumSmall},
    {"Banded mail", true, kBucklerMediumSmall},
    {"Bronze plate mail", false, kBucklerThenMedium},
    {"Plate mail", true, kBucklerMediumSmall},
    {"", false, kMagicShields},
};

// Indexed by the d8 less one, so a 3 gives elven chain. Exactly eight names are needed to match
// the clamp in SpecialArmor.
constexpr const char* kSpecialArmors[8] = {
    "Armor of Command", "Armor of Blending", "Elven Chain Mail", "Plate mail of Fear",
    "Plate mail +5",    "Banded mail +5",    "Plate mail +4",    "Banded mail +4"};

// Indexed by level band 0 to 4. At level 13, band 3, a weapon with this row is +2 where a sword is
// +4.
constexpr std::array<int, 5> kSlowBonus{1, 1, 2, 2, 3};
constexpr std::array<int, 5> kSwordBonus{1, 2, 3, 4, 5};
// Every name has to contain "+1", since GetMagicWeaponName swaps that text for the real bonus;
// without it the bonus would be lost. Rows are found by their kind number, so their order is free,
// but each kind may appear only once, as the first match wins.
constexpr MagicWeaponKind kMagicWeapons[] = {
    {2, "Battle axe +1", kSlowBonus},
    {17, "Dagger +1", kSlowBonus},
    {21, "Dart +1", kSlowBonus},
    {22, "Flail +1, Footman's", kSlowBonus},
    {23, "Mace +1, Footman's", kSlowBonus},
    {24, "Military pick +1, Footman's", kSlowBonus},
    {28, "Flail +1, Horseman's", kSlowBonus},
    {29, "Mace +1, Horseman's", kSlowBonus},
    {30, "Military pick +1, Horseman's", kSlowBonus},
    {31, "Javelin +1", kSlowBonus},
    {33, "Knife +1", kSlowBonus},
    {36, "Lance +1, Heavy horse", kSlowBonus},
    {43, "Morning Star +1", kSlowBonus},
    {45, "Polearm, Awl pike +1", kSlowBonus},
    {46, "Polearm, Bardiche +1", kSlowBonus},
    {47, "Polearm, Bec de corbin +1", kSlowBonus},
    {48, "Polearm, Bill-guisarme +1", kSlowBonus},
    {49, "Polearm, Fauchard +1", kSlowBonus},
    {50, "Polearm, Fauchard-fork +1", kSlowBonus},
    {51, "Polearm, Glaive +1", kSlowBonus},
    {52, "Polearm, Glaive-guisarme +1", kSlowBonus},
    {53, "Polearm, Guisarme +1", kSlowBonus},
    {54, "Polearm, Guisarme-voulge +1", kSlowBonus},
    {55, "Polearm, Halberd +1", kSlowBonus},
    {56, "Polearm, Hook fauchard +1", kSlowBonus},
    {57, "Polearm, Lucerne hammer +1", kSlowBonus},
    {58, "Polearm, Military fork +1", kSlowBonus},
    {59, "Polearm, Partisan +1", kSlowBonus},
    {60, "Polearm, Ranseur +1", kSlowBonus},
    {61, "Polearm, Spetum +1", kSlowBonus},
    {62, "Polearm, Voulge +1", kSlowBonus},
    {68, "Spear +1", kSlowBonus},
    {87, "Trident +1", kSlowBonus},
    {88, "Warhammer +1", kSlowBonus},
    {74, "Sword, Bastard +1", kSwordBonus},
    {75, "Sword, Broad +1", kSwordBonus},
    {80, "Sword, Khopesh +1", kSwordBonus},
    {81, "Sword, Long +1", kSwordBonus},
    {84, "Scimitar +1", kSwordBonus},
    {85, "Sword, Short +1", kSwordBonus},
    {86, "Sword, Two-handed +1", kSwordBonus},
};

// Indexed by level band. The names switch between two forms and repeat a bonus, so they cannot be
// derived from a +1 name as the other weapons are.
constexpr const char* kHurlingAxes[5] = {"Axe +1", "Axe of Hurling (+1)", "Axe +2", "Axe +3",
                                         "Axe of Hurling (+4)"};

// Leading blanks are accepted by stoi, which the rank fields rely on: " 7" reads as 7. Text
// without a number and values too large for an int both end in the catch and are reported through
// fail.
int Number(const std::string& cell, const TextRowFailure& fail) {
    try {
        return std::stoi(cell);
    } catch (const std::exception&) {
        fail("not a number: " + cell);
        return 0;
    }
}

// Rows are kept in the order of the text, so the table order is set by the data and not here.
std::vector<WeaponRankRow> ReadWeaponRanks() {
    std::vector<WeaponRankRow> rows;
    ForEachTextRow(kNPCWeaponRanksTsv, "npc_weapon_ranks.tsv", 3,
                   [&](const TextRow& cells, const TextRowFailure& fail) {
                       WeaponRankRow row;
                       if (cells[0] != "melee" && cells[0] != "missile")
                           fail("part is melee or missile, not " + cells[0]);
                       row.missile = cells[0] == "missile";
                       row.name = CString(cells[1]);
                       row.columns = CString(cells[2]);
                       const std::string& text = cells[2];
                       // Nineteen fields of two characters with one character between them make 19
                       // * 3 - 1 = 56 characters.
                       if (text.size() != 3 * kWeaponColumns - 1)
                           fail("19 fields of two characters expected");
                       for (int c = 0; c < kWeaponColumns; ++c) {
                           // Field c starts at 3 * c, so column 4 is read from offsets 12 and 13.
                           // The comparison with " -" needs the blank; it gives -1, the mark for a
                           // weapon left out of the column.
                           const std::string field = text.substr(3 * c, 2);
                           row.rank[static_cast<std::size_t>(c)] =
                               field == " -" ? -1 : Number(field, fail);
                       }
                       rows.push_back(std::move(row));
                   });
    return rows;
}

struct GivenNames {
    std::vector<CString> male, female;
};

GivenNames ReadNames() {
    GivenNames names;
    // One pass fills both lists, and the names of each gender keep their order in the text.
    ForEachTextRow(kNPCNamesTsv, "npc_names.tsv", 2,
                   [&](const TextRow& cells, const TextRowFailure& fail) {
                       if (cells[0] == "male")
                           names.male.emplace_back(cells[1]);
                       else if (cells[0] == "female")
                           names.female.emplace_back(cells[1]);
                       else
                           fail("gender is male or female, not " + cells[0]);
                   });
    return names;
}

// The male and female accessors share this one parse. The static is initialised once, on the first
// call of either.
const GivenNames& Names() {
    static const GivenNames names = ReadNames();
    return names;
}

std::vector<MagicItemRow> ReadMagicItems() {
    std::vector<MagicItemRow> rows;
    ForEachTextRow(
        kNPCMagicItemsTsv, "npc_magic_items.tsv", 3,
        [&](const TextRow& cells, const TextRowFailure& fail) {
            // The cells are number, category and name, in the same order as the fields of
            // MagicItemRow.
            rows.push_back({Number(cells[0], fail), Number(cells[1], fail), CString(cells[2])});
        });
    return rows;
}

} // namespace

// The span only points at the constant table, so nothing is copied and it stays valid for the
// whole run.
std::span<const NonweaponRow> NonweaponRows() {
    return kNonweaponRows;
}

const std::vector<WeaponRankRow>& NPCWeaponRanks() {
    static const std::vector<WeaponRankRow> rows = ReadWeaponRanks();
    return rows;
}

const std::vector<CString>& NPCMaleNames() {
    return Names().male;
}

const std::vector<CString>& NPCFemaleNames() {
    return Names().female;
}

const std::vector<MagicItemRow>& NPCMagicItems() {
    static const std::vector<MagicItemRow> rows = ReadMagicItems();
    return rows;
}

// Numbers repeat between categories, so the number alone does not identify an item and the
// category has to be among those given. The first match in table order wins, whatever the order of
// `categories`. Without a match `category` keeps its old value, so the caller has to test the name
// before using it.
CString NPCMagicItemName(std::initializer_list<int> categories, int number, int& category) {
    for (const MagicItemRow& row : NPCMagicItems()) {
        if (row.number == number &&
            std::find(categories.begin(), categories.end(), row.category) != categories.end()) {
            category = row.category;
            return row.name;
        }
    }
    return {};
}

// A kind of 0 gives the leather row and a kind of 20 the special armour row, so the reference is
// always to a real row.
const ArmorKind& ArmorKindAt(int kind) {
    return kArmorKindTable[std::clamp(kind, 1, kArmorKinds) - 1];
}

const char* SpecialArmor(int d8) {
    return kSpecialArmors[std::clamp(d8, 1, 8) - 1];
}

// The pointer leads into the constant table, so the caller neither frees it nor has to copy it,
// but does have to test it for null.
const MagicWeaponKind* MagicWeaponKindOf(int kind) {
    for (const MagicWeaponKind& weapon : kMagicWeapons) {
        if (weapon.kind == kind)
            return &weapon;
    }
    return nullptr;
}

// The two bows keep their +1 at every level; only the hurling axe changes with the band, band 3
// giving "Axe +3".
const char* MagicWeaponNameByBand(int kind, int band) {
    band = std::clamp(band, 0, 4);
    if (kind == 6)
        return "Bow +1, Short";
    if (kind == 7)
        return "Bow +1, Long";
    if (kind == 26)
        return kHurlingAxes[band];
    return nullptr;
}

} // namespace npc
