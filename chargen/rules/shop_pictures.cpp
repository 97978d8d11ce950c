/*
 * Finds the picture that goes with an armour, weapon or equipment item. Armour lookups return
 * resource numbers from searched tables, while weapons and equipment use the ID as an offset into
 * an array and return a BMP file name. A magic weapon is first matched by words in its name to an
 * ordinary weapon ID and then takes that weapon's path. Everything rests on constant tables, so
 * the calls share no changing state and may come in any order. A miss gives 646, 0 or an empty
 * name, depending on the function.
 */
#include "chargen/rules/shop_pictures.h"

#include <array>
#include <iterator>

namespace chargen {

namespace {

// IDs are stored beside their pictures because they have gaps, so a row's position carries no
// meaning and rows may be added in any order.
struct ArmorPicture {
    int id;
    int resource;
};

constexpr ArmorPicture kArmorPictures[] = {
    {0, 648},   {193, 628}, {194, 629}, {195, 630}, {196, 631}, {197, 632}, {198, 633},
    {199, 644}, {200, 645}, {201, 634}, {202, 635}, {203, 636}, {204, 637}, {205, 638},
    {206, 639}, {207, 643}, {208, 642}, {210, 647}, {211, 640}, {212, 641},
};
// Shared answer of both armour lookups for an ID without a row, such as 209. ID 0 has a row of its
// own and gives 648 instead.
constexpr int kArmorPictureOther = 646;

constexpr ArmorPicture kMagicArmorPictureIds[] = {
    {0, 648},   {347, 628}, {348, 629}, {349, 631}, {350, 632}, {351, 633}, {352, 635},
    {353, 637}, {354, 638}, {355, 639}, {356, 646}, {357, 640}, {358, 641}, {359, 637},
    {360, 683}, {362, 637}, {363, 682}, {364, 637}, {365, 637}, {366, 637}, {367, 643},
    {368, 647}, {600, 707}, {601, 708}, {602, 709}, {603, 706}, {604, 710}, {605, 711},
};
// This ID is decided by words before the ID table is searched, so a row for 361 in that table
// would have no effect.
constexpr int kArmorByWords = 361;

struct WordPicture {
    const char* word;
    int resource;
};

// ID 361 by the line's words, the first found wins ("Bigandine" as the
// shipped list spells it).
constexpr WordPicture kMagicArmorWords[] = {
    {"Drow", 707},        {"Gnomish", 708},    {"Dwarven", 711}, {"Coin", 709},
    {"Sea Elf", 706},     {"Spiked", 710},     {"Elven", 682},   {"Full Plate", 633},
    {"Field Plate", 632}, {"Plate Mail", 637}, {"Bronze", 630},  {"Banded", 628},
    {"Splint", 640},      {"Chain", 631},      {"Hide", 634},    {"Scale", 639},
    {"Bigandine", 629},   {"Ring", 638},       {"Studded", 641}, {"Padded", 636},
    {"Leather", 635},
};

// The ID that belongs to the first entry of kWeaponPictures. Changing one without the other shifts
// every weapon's picture.
constexpr int kWeaponFirst = 253;

// A magic weapon's keywords (a second one that must occur too, or none) and
// the ordinary weapon whose picture it shows.
struct WeaponRule {
    // Must be written in lower case, since it is looked for in a name already in lower case and
    // the search counts letter case.
    const char* keyword;
    // nullptr means the keyword alone is enough.
    const char* also;
    // Has to lie within 253 to 352, the range of kWeaponPictures; otherwise the matched rule
    // yields an empty file name.
    int weaponId;
};

// Rules in their order; several later ones never decide, since a rule
// before them always matches first.
constexpr WeaponRule kMagicWeaponRules[] = {
    {"flight", nullptr, 262},
    {"sheaf", nullptr, 263},
    {"battle axe", nullptr, 254},
    {"axe", nullptr, 276},
    {"hand quarrel", nullptr, 266},
    {"light quarrel", nullptr, 268},
    {"heavy quarrel", nullptr, 270},
    {"bullet", nullptr, 311},
    {"dagger", nullptr, 271},
    {"dart", nullptr, 272},
    {"flail", "footman", 273},
    {"flail", "horseman", 278},
    {"mace", "footman", 274},
    {"mace", "horseman", 279},
    {"pick", "footman", 275},
    {"pick", "horseman", 280},
    {"javelin", nullptr, 281},
    {"knife", nullptr, 282},
    {"lance", nullptr, 284},
    {"mace", nullptr, 274},
    {"military pick", nullptr, 275},
    {"morning star", nullptr, 288},
    {"awl pike", nullptr, 289},
    {"bardiche", nullptr, 290},
    {"bec de corbin", nullptr, 291},
    {"bill-guisarme", nullptr, 292},
    {"fauchard-fork", nullptr, 294},
    {"fauchard", nullptr, 293},
    {"glaive-guisarme", nullptr, 296},
    {"glaive", nullptr, 295},
    {"guisarme-voulge", nullptr, 298},
    {"voulge", nullptr, 306},
    {"guisarme", nullptr, 297},
    {"halberd", nullptr, 299},
    {"hook", nullptr, 300},
    {"lucerne hammer", nullptr, 301},
    {"fork", nullptr, 302},
    {"partisan", nullptr, 303},
    {"ranseur", nullptr, 304},
    {"spetum", nullptr, 305},
    {"voulge", nullptr, 306},
    {"scimitar", nullptr, 320},
    {"spear", nullptr, 314},
    {"bastard", nullptr, 316},
    {"broad", nullptr, 317},
    {"khopesh", nullptr, 318},
    {"sword, long", nullptr, 319},
    {"sword, short", nullptr, 321},
    {"two-handed", nullptr, 322},
    {"trident", nullptr, 323},
    {"warhammer", nullptr, 324},
    {"arrow of", nullptr, 262},
    {"composite long", nullptr, 261},
    {"composite short", nullptr, 260},
    {"crossbow", nullptr, 267},
    {"dagger", nullptr, 271},
    {"dart", nullptr, 272},
    {"hammer", nullptr, 324},
    {"net", nullptr, 348},
    {"quarterstaff", nullptr, 307},
    {"sling", nullptr, 310},
    {"trident", nullptr, 323},
    {"sun blade", nullptr, 319},
    {"sword", nullptr, 319},
    {"short", nullptr, 258},
    {"long", "bow", 259},
    {"cutlass", nullptr, 329},
    {"spear, long", nullptr, 350},
    {"stiletto", nullptr, 352},
    {"claymore", nullptr, 328},
    {"drusus", nullptr, 330},
    {"falchion", nullptr, 331},
    {"rapier", nullptr, 333},
    {"sabre", nullptr, 334},
};
// Picture numbers of weapon IDs 253 to 352; 6 is written "06".
constexpr std::array<int, 100> kWeaponPictures = {
    6,   36,  52,  50,  51,  64,  68,  67,  66,  65,  63,  136, 147, 148, 150, 145, 149,
    146, 160, 50,  197, 198, 196, 231, 233, 259, 257, 258, 274, 281, 285, 288, 287, 286,
    305, 322, 362, 361, 360, 359, 363, 375, 365, 364, 372, 369, 373, 374, 376, 370, 371,
    366, 367, 368, 383, 426, 441, 448, 446, 446, 447, 457, 470, 485, 484, 482, 491, 489,
    481, 486, 502, 509, 515, 158, 283, 483, 487, 479, 480, 157, 490, 488, 523, 65,  159,
    280, 39,  55,  88,  109, 110, 203, 273, 293, 304, 327, 418, 458, 459, 471,
};

// The ID that belongs to slot 0 of the equipment table; the jump to the second block is counted
// from it as well.
constexpr int kEquipmentFirst = 400;
// Picture numbers of equipment IDs 400 to 778; 0 where there is none.
constexpr int kN = 0;
// Joins two runs of IDs into one table at compile time: 223 entries for 400 to 622, a gap of 115,
// and 41 entries for 738 to 778, together the 379 slots.
constexpr std::array<int, 379> MakeEquipmentPictures() {
    // Position gives the ID, so an entry must not be inserted or dropped in the middle. Where an
    // ID has no picture, put kN in its place, as for 581.
    constexpr int head[] = {
        // 400-419
        43, 59, 60, 74, 96, 130, 131, 210, 213, 224, 262, 282, 321, 352, 355, 397, 396, 417, 419,
        440,
        // 420-439
        444, 476, 478, 492, 500, 505, 506, 30, 94, 93, 98, 100, 101, 118, 119, 137, 138, 155, 170,
        172,
        // 440-459
        204, 227, 279, 301, 330, 329, 387, 414, 429, 507, 53, 85, 87, 89, 97, 105, 123, 143, 167,
        166,
        // 460-479
        165, 168, 180, 181, 183, 220, 222, 229, 254, 255, 256, 252, 253, 266, 334, 341, 342, 348,
        349, 350,
        // 480-499
        377, 389, 432, 454, 477, 19, 18, 21, 23, 22, 21, 24, 44, 102, 230, 260, 407, 408, 411, 412,
        // 500-519
        413, 521, 522, 1, 17, 73, 120, 125, 126, 140, 176, 225, 249, 268, 269, 268, 269, 314, 313,
        312,
        // 520-539
        311, 430, 451, 455, 35, 129, 164, 228, 290, 294, 317, 318, 324, 495, 32, 86, 142, 174, 177,
        178,
        // 540-559
        187, 189, 245, 328, 388, 390, 391, 393, 415, 416, 462, 461, 463, 504, 503, 10, 31, 33, 34,
        40,
        // 560-579
        41, 42, 48, 56, 82, 111, 112, 121, 122, 134, 133, 135, 90, 95, 117, 144, 190, 191, 195, 212,
        // 580-599
        226, kN, 263, 270, 284, 289, 292, 291, 299, 298, 303, 306, 316, 319, 325, 332, 331, 338,
        339, 340,
        // 600-619
        344, 354, 385, 400, 401, 406, 405, 428, 431, 442, 443, 452, 468, 498, 497, 496, 499, 501,
        510, 514,
        // 620-622
        517, 519, 520};
    constexpr int tail[] = {
        // 738-757
        29, 25, 26, 28, 58, 71, 83, 84, 92, 104, 106, 116, 128, 128, 169, 171, 185, 205, 206, 11,
        // 758-777
        223, 236, 250, 265, 297, 337, 379, 403, 437, 450, 512, 11, 132, 4, 12, 4, 13, 13, 14, 27,
        // 778
        248};
    // The braces set every slot to 0, which equals kN, so the IDs in the gap read as having no
    // picture without being written.
    std::array<int, 379> table{};
    int slot = 0;
    for (int picture : head)
        table[slot++] = picture;
    // After the first loop the slot is 223, which would be ID 623. It has to jump to 338 so that
    // the second block starts at ID 738 and ends in the last slot.
    slot = 738 - kEquipmentFirst; // 623 to 737 have none
    for (int picture : tail)
        table[slot++] = picture;
    return table;
}
constexpr std::array<int, 379> kEquipmentPictures = MakeEquipmentPictures();

} // namespace

int ArmorPictureFor(int id) {
    for (const ArmorPicture& row : kArmorPictures)
        if (row.id == id)
            return row.resource;
    return kArmorPictureOther;
}

// The line matters only for ID 361; other IDs are looked up by number alone. When no word fits,
// the result is 0, not the general picture 646.
int MagicArmorPictureFor(const CString& line, int id) {
    if (id == kArmorByWords) {
        // Row order settles lines with several words: "Studded Leather" gives 641 because
        // "Studded" stands before "Leather", and "Elven Chain" gives 682 rather than 631. Letter
        // case counts.
        for (const WordPicture& row : kMagicArmorWords)
            if (line.Find(row.word) >= 0)
                return row.resource;
        return 0;
    }
    for (const ArmorPicture& row : kMagicArmorPictureIds)
        if (row.id == id)
            return row.resource;
    return kArmorPictureOther;
}

// The caller must pass the name in lower case. "horseman's mace" fits the rule with both words and
// gives weapon 279, so 257.BMP; "mace +1" falls through to the plain rule, weapon 274, and gives
// 198.BMP.
CString MagicWeaponPictureFile(const CString& lowerName) {
    // The first fitting rule ends the search, so a longer keyword has to stand before a shorter
    // one it contains, as "battle axe" does before "axe". A new rule placed too low may never be
    // reached.
    for (const WeaponRule& rule : kMagicWeaponRules)
        if (lowerName.Find(rule.keyword) >= 0 && (!rule.also || lowerName.Find(rule.also) >= 0))
            return WeaponPictureFile(rule.weaponId);
    return CString();
}

CString WeaponPictureFile(int id) {
    CString file;
    const int slot = id - kWeaponFirst;
    // Both ends are checked before the array is read, so ID 252 or 353 gives an empty string. The
    // two-digit format turns picture 6 of ID 253 into 06.BMP.
    if (slot >= 0 && slot < static_cast<int>(kWeaponPictures.size()))
        file.Format("%02d.BMP", kWeaponPictures[static_cast<size_t>(slot)]);
    return file;
}

CString EquipmentPictureFile(int id) {
    CString file;
    const int slot = id - kEquipmentFirst;
    // The range test has to come first, since the test for kN reads the table. IDs 399, 581 and
    // 623 all end with an empty string, the first by range and the others by kN.
    if (slot >= 0 && slot < static_cast<int>(kEquipmentPictures.size()) &&
        kEquipmentPictures[static_cast<size_t>(slot)] != kN)
        file.Format("%d.BMP", kEquipmentPictures[static_cast<size_t>(slot)]);
    return file;
}

} // namespace chargen
