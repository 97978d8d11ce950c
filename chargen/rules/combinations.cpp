/*
 * Holds the fixed tables of races, classes, race and class combinations and pictures, and answers
 * from them which choices a set of rolled scores permits. The tables refer to each other by
 * position: a combination names its race, its classes and its picture by index, so reordering one
 * table means changing the numbers in another. The accessors bring an index into range before
 * reading. A check runs from CombinationAllowed through AdjustedScores to RaceAllowed, so the
 * race's limits are tested on the rolled scores before the combination's minimums are tested on
 * the adjusted ones. Nothing here is modified after initialisation.
 */
#include "chargen/rules/combinations.h"

#include <algorithm>

namespace chargen {

namespace {

// Takes the table by reference to array so that N comes from its declaration, and adding rows
// needs no second bound here. An index below 0 reads the first entry and one past the end reads
// the last, so a bad index yields a plausible but wrong entry rather than an error; a caller that
// must tell the difference has to check beforehand. The cast makes all three arguments of
// std::clamp int, as its single template type demands. The returned reference points into a table
// of static lifetime, so it may be kept.
template <class T, std::size_t N> const T& Clamped(const T (&table)[N], int index) {
    return table[std::clamp(index, 0, static_cast<int>(N) - 1)];
}

// Each row gives the lowest and highest rolled score per ability, then the adjustment added
// afterwards, so the limits apply to scores before adjustment. A Halfling needs a rolled Strength
// of at least 7 and ends with at least 6; an Elf who rolls Dexterity 18 ends with 19. The row
// order must match the race constants used by the combinations, because RaceAt looks a race up by
// position. The six columns must likewise keep the same ability order as the minimums in the
// combinations.
const RaceRule kRaces[kRaceCount] = {
    {"Human", {3, 3, 3, 3, 3, 3}, {18, 18, 18, 18, 18, 18}, {0, 0, 0, 0, 0, 0}, 1072},
    {"Half-Elf", {3, 6, 6, 4, 3, 3}, {18, 18, 18, 18, 18, 18}, {0, 0, 0, 0, 0, 0}, 1078},
    {"Gnome", {6, 3, 8, 6, 3, 3}, {18, 18, 18, 18, 18, 18}, {0, 0, 0, 1, -1, 0}, 1075},
    {"Halfling", {7, 7, 10, 6, 3, 3}, {18, 18, 18, 18, 17, 18}, {-1, 1, 0, 0, 0, 0}, 1077},
    {"Elf", {3, 6, 7, 8, 3, 8}, {18, 18, 18, 18, 18, 18}, {0, 1, -1, 0, 0, 0}, 1074},
    {"Dwarf", {8, 3, 11, 3, 3, 3}, {18, 17, 18, 18, 18, 17}, {0, 0, 1, 0, 0, -1}, 1073},
};

// The position in this list is the class code stored in the combinations: {0, 7, 3} with a class
// count of 3 reads Fighter, Mage, Cleric. Unused code places in a combination hold 0, which is
// also the Fighter's code, so the count must be consulted before a code is read. The Mage/Thief
// row {7, 5, 0} has a count of 2 and contains no Fighter. Inserting a name in the middle would
// shift the meaning of every later code.
const char* const kClassNames[kClassCount] = {
    "Fighter",     "Paladin", "Ranger",      "Cleric",    "Druid",   "Thief",
    "Bard",        "Mage",    "Abjurer",     "Conjurer",  "Diviner", "Enchanter",
    "Illusionist", "Invoker", "Necromancer", "Transmuter"};

// race, class text, class count, class codes, warrior, minimums on adjusted
// scores, minimums on rolled scores, class picture, help topic
const Combination kCombinations[kCombinationCount] = {
    {kHuman, "Fighter", 1, {0, 0, 0}, true, {9, 3, 3, 3, 3, 3}, {9, 3, 3, 3, 3, 3}, 19, 1092}, // 0
    {kHuman,
     "Paladin",
     1,
     {1, 0, 0},
     true,
     {12, 3, 9, 3, 13, 17},
     {12, 3, 9, 3, 13, 17},
     31,
     1093}, // 1
    {kHuman,
     "Ranger",
     1,
     {2, 0, 0},
     true,
     {13, 13, 14, 3, 14, 3},
     {13, 13, 14, 3, 14, 3},
     32,
     1094},                                                                                   // 2
    {kHuman, "Cleric", 1, {3, 0, 0}, false, {3, 3, 3, 3, 9, 3}, {3, 3, 3, 3, 9, 3}, 9, 1095}, // 3
    {kHuman,
     "Druid",
     1,
     {4, 0, 0},
     false,
     {3, 3, 3, 3, 12, 15},
     {3, 3, 3, 3, 12, 15},
     15,
     1096},                                                                                   // 4
    {kHuman, "Thief", 1, {5, 0, 0}, false, {3, 9, 3, 3, 3, 3}, {3, 9, 3, 3, 3, 3}, 33, 1097}, // 5
    {kHuman,
     "Bard",
     1,
     {6, 0, 0},
     false,
     {3, 12, 3, 13, 3, 15},
     {3, 12, 3, 13, 3, 15},
     7,
     1098},                                                                                  // 6
    {kHuman, "Mage", 1, {7, 0, 0}, false, {3, 3, 3, 9, 3, 3}, {3, 3, 3, 9, 3, 3}, 28, 1099}, // 7
    {kHuman,
     "Abjurer",
     1,
     {8, 0, 0},
     false,
     {3, 3, 3, 9, 15, 3},
     {3, 3, 3, 9, 15, 3},
     6,
     1100}, // 8
    {kHuman,
     "Conjurer",
     1,
     {9, 0, 0},
     false,
     {3, 3, 15, 9, 3, 3},
     {3, 3, 15, 9, 3, 3},
     11,
     1101}, // 9
    {kHuman,
     "Diviner",
     1,
     {10, 0, 0},
     false,
     {3, 3, 3, 9, 16, 3},
     {3, 3, 3, 9, 16, 3},
     13,
     1102}, // 10
    {kHuman,
     "Enchanter",
     1,
     {11, 0, 0},
     false,
     {3, 3, 3, 9, 3, 16},
     {3, 3, 3, 9, 3, 16},
     16,
     1103}, // 11
    {kHuman,
     "Illusionist",
     1,
     {12, 0, 0},
     false,
     {3, 16, 3, 9, 3, 3},
     {3, 16, 3, 9, 3, 3},
     25,
     1104}, // 12
    {kHuman,
     "Invoker",
     1,
     {13, 0, 0},
     false,
     {3, 3, 16, 9, 3, 3},
     {3, 3, 16, 9, 3, 3},
     26,
     1105}, // 13
    {kHuman,
     "Necromancer",
     1,
     {14, 0, 0},
     false,
     {3, 3, 3, 9, 16, 3},
     {3, 3, 3, 9, 16, 3},
     30,
     1106}, // 14
    {kHuman,
     "Transmuter",
     1,
     {15, 0, 0},
     false,
     {3, 15, 3, 9, 3, 3},
     {3, 15, 3, 9, 3, 3},
     34,
     1034}, // 15
    {kHalfElf,
     "Fighter",
     1,
     {0, 0, 0},
     true,
     {9, 3, 3, 3, 3, 3},
     {9, 6, 6, 4, 3, 3},
     19,
     1107}, // 16
    {kHalfElf,
     "Ranger",
     1,
     {2, 0, 0},
     true,
     {13, 13, 14, 3, 14, 3},
     {13, 13, 14, 4, 14, 3},
     32,
     1108}, // 17
    {kHalfElf,
     "Cleric",
     1,
     {3, 0, 0},
     false,
     {3, 3, 3, 3, 9, 3},
     {3, 6, 6, 4, 9, 3},
     9,
     1109}, // 18
    {kHalfElf,
     "Druid",
     1,
     {4, 0, 0},
     false,
     {3, 3, 3, 3, 12, 15},
     {3, 6, 6, 4, 12, 15},
     15,
     1110}, // 19
    {kHalfElf,
     "Thief",
     1,
     {5, 0, 0},
     false,
     {3, 9, 3, 3, 3, 3},
     {3, 9, 6, 4, 3, 3},
     33,
     1111}, // 20
    {kHalfElf,
     "Bard",
     1,
     {6, 0, 0},
     false,
     {3, 12, 3, 13, 3, 15},
     {3, 12, 6, 13, 3, 15},
     7,
     1112},                                                                                    // 21
    {kHalfElf, "Mage", 1, {7, 0, 0}, false, {3, 3, 3, 9, 3, 3}, {3, 6, 6, 9, 3, 3}, 28, 1113}, // 22
    {kHalfElf,
     "Conjurer",
     1,
     {9, 0, 0},
     false,
     {3, 3, 15, 9, 3, 3},
     {3, 6, 15, 9, 3, 3},
     11,
     1056}, // 23
    {kHalfElf,
     "Diviner",
     1,
     {10, 0, 0},
     false,
     {3, 3, 3, 9, 16, 3},
     {3, 6, 6, 9, 16, 3},
     13,
     1068}, // 24
    {kHalfElf,
     "Enchanter",
     1,
     {11, 0, 0},
     false,
     {3, 3, 3, 9, 3, 16},
     {3, 6, 6, 9, 3, 16},
     16,
     1069}, // 25
    {kHalfElf,
     "Transmuter",
     1,
     {15, 0, 0},
     false,
     {3, 15, 3, 9, 3, 3},
     {3, 15, 6, 9, 3, 3},
     34,
     1070}, // 26
    {kHalfElf,
     "Fighter/Cleric",
     2,
     {0, 3, 0},
     true,
     {9, 3, 3, 3, 9, 3},
     {9, 6, 6, 4, 9, 3},
     17,
     1256}, // 27
    {kHalfElf,
     "Fighter/Druid",
     2,
     {0, 4, 0},
     true,
     {9, 3, 3, 3, 12, 15},
     {9, 6, 6, 4, 12, 15},
     18,
     1257}, // 28
    {kHalfElf,
     "Fighter/Thief",
     2,
     {0, 5, 0},
     true,
     {9, 9, 3, 3, 3, 3},
     {9, 9, 6, 4, 3, 3},
     35,
     1258}, // 29
    {kHalfElf,
     "Fighter/Mage",
     2,
     {0, 7, 0},
     true,
     {9, 3, 3, 9, 3, 3},
     {9, 6, 6, 9, 3, 3},
     21,
     1259}, // 30
    {kHalfElf,
     "Cleric/Ranger",
     2,
     {3, 2, 0},
     true,
     {13, 13, 14, 3, 14, 3},
     {13, 13, 14, 4, 14, 3},
     36,
     1260}, // 31
    {kHalfElf,
     "Cleric/Mage",
     2,
     {3, 7, 0},
     false,
     {3, 3, 3, 9, 9, 3},
     {3, 6, 6, 9, 9, 3},
     10,
     1261}, // 32
    {kHalfElf,
     "Druid/Mage",
     2,
     {4, 7, 0},
     false,
     {3, 3, 3, 9, 12, 15},
     {3, 6, 6, 9, 12, 15},
     14,
     1263}, // 33
    {kHalfElf,
     "Mage/Thief",
     2,
     {7, 5, 0},
     false,
     {3, 9, 3, 9, 3, 3},
     {3, 9, 6, 9, 3, 3},
     29,
     1264}, // 34
    {kHalfElf,
     "Fighter/Mage/Cleric",
     3,
     {0, 7, 3},
     true,
     {9, 3, 3, 9, 9, 3},
     {9, 6, 6, 9, 9, 3},
     22,
     1265}, // 35
    {kHalfElf,
     "Fighter/Mage/Druid",
     3,
     {0, 7, 4},
     true,
     {9, 3, 3, 9, 12, 15},
     {9, 6, 6, 9, 12, 15},
     23,
     1266}, // 36
    {kHalfElf,
     "Fighter/Mage/Thief",
     3,
     {0, 7, 5},
     true,
     {9, 9, 3, 9, 3, 3},
     {9, 9, 6, 9, 3, 3},
     24,
     1267},                                                                                    // 37
    {kGnome, "Fighter", 1, {0, 0, 0}, true, {9, 3, 3, 3, 2, 3}, {9, 3, 8, 6, 3, 3}, 19, 1114}, // 38
    {kGnome, "Cleric", 1, {3, 0, 0}, false, {3, 3, 3, 3, 9, 3}, {6, 3, 8, 6, 9, 3}, 9, 1115},  // 39
    {kGnome, "Thief", 1, {5, 0, 0}, false, {3, 9, 3, 3, 2, 3}, {6, 9, 8, 6, 3, 3}, 33, 1116},  // 40
    {kGnome,
     "Illusionist",
     1,
     {12, 0, 0},
     false,
     {3, 16, 3, 9, 2, 3},
     {6, 16, 8, 9, 3, 3},
     25,
     1117}, // 41
    {kGnome,
     "Fighter/Cleric",
     2,
     {0, 3, 0},
     true,
     {9, 3, 3, 3, 9, 3},
     {9, 3, 8, 6, 9, 3},
     17,
     1089}, // 42
    {kGnome,
     "Fighter/Thief",
     2,
     {0, 5, 0},
     true,
     {9, 9, 3, 3, 2, 3},
     {9, 9, 8, 6, 3, 3},
     35,
     1118}, // 43
    {kGnome,
     "Fighter/Illusionist",
     2,
     {0, 12, 0},
     true,
     {9, 16, 3, 9, 2, 3},
     {9, 16, 8, 9, 3, 3},
     20,
     1119}, // 44
    {kGnome,
     "Cleric/Thief",
     2,
     {3, 5, 0},
     false,
     {3, 9, 3, 3, 9, 3},
     {6, 9, 8, 6, 9, 3},
     12,
     1091}, // 45
    {kGnome,
     "Cleric/Illusionist",
     2,
     {3, 12, 0},
     false,
     {3, 16, 3, 9, 9, 3},
     {6, 16, 8, 9, 9, 3},
     8,
     1090}, // 46
    {kGnome,
     "Illusionist/Thief",
     2,
     {12, 5, 0},
     false,
     {3, 16, 3, 9, 2, 3},
     {6, 16, 8, 9, 3, 3},
     27,
     1120}, // 47
    {kHalfling,
     "Fighter",
     1,
     {0, 0, 0},
     true,
     {9, 3, 3, 3, 3, 3},
     {9, 7, 10, 6, 3, 3},
     19,
     1121}, // 48
    {kHalfling,
     "Cleric",
     1,
     {3, 0, 0},
     false,
     {6, 3, 3, 3, 9, 3},
     {7, 7, 10, 6, 9, 3},
     9,
     1138}, // 49
    {kHalfling,
     "Thief",
     1,
     {5, 0, 0},
     false,
     {6, 9, 3, 3, 3, 3},
     {7, 9, 10, 6, 3, 3},
     33,
     1122}, // 50
    {kHalfling,
     "Fighter/Thief",
     2,
     {0, 5, 0},
     true,
     {9, 9, 3, 3, 3, 3},
     {9, 9, 10, 6, 3, 3},
     35,
     1123},                                                                                  // 51
    {kElf, "Fighter", 1, {0, 0, 0}, true, {9, 3, 6, 3, 3, 3}, {9, 6, 7, 8, 3, 8}, 19, 1124}, // 52
    {kElf,
     "Ranger",
     1,
     {2, 0, 0},
     true,
     {13, 13, 14, 3, 14, 3},
     {13, 13, 14, 8, 14, 8},
     32,
     1125},                                                                                 // 53
    {kElf, "Cleric", 1, {3, 0, 0}, false, {3, 3, 6, 3, 9, 3}, {3, 6, 7, 8, 9, 8}, 9, 1126}, // 54
    {kElf, "Thief", 1, {5, 0, 0}, false, {3, 9, 6, 3, 3, 3}, {3, 9, 7, 8, 3, 8}, 33, 1127}, // 55
    {kElf, "Mage", 1, {7, 0, 0}, false, {3, 3, 6, 9, 3, 3}, {3, 6, 7, 9, 3, 8}, 28, 1128},  // 56
    {kElf,
     "Diviner",
     1,
     {10, 0, 0},
     false,
     {3, 3, 6, 9, 16, 3},
     {3, 6, 7, 9, 16, 8},
     13,
     1076}, // 57
    {kElf,
     "Enchanter",
     1,
     {11, 0, 0},
     false,
     {3, 3, 6, 9, 3, 16},
     {3, 6, 7, 9, 3, 16},
     16,
     1085}, // 58
    {kElf,
     "Fighter/Mage",
     2,
     {0, 7, 0},
     true,
     {9, 3, 6, 9, 3, 3},
     {9, 6, 7, 9, 3, 8},
     21,
     1129}, // 59
    {kElf,
     "Fighter/Thief",
     2,
     {0, 5, 0},
     true,
     {9, 9, 6, 3, 3, 3},
     {9, 9, 7, 8, 3, 8},
     35,
     1130}, // 60
    {kElf,
     "Mage/Thief",
     2,
     {7, 5, 0},
     false,
     {3, 9, 6, 9, 3, 3},
     {3, 9, 7, 9, 3, 8},
     29,
     1131}, // 61
    {kElf,
     "Fighter/Mage/Thief",
     3,
     {0, 7, 5},
     true,
     {9, 9, 6, 9, 3, 3},
     {9, 9, 7, 9, 3, 8},
     24,
     1132}, // 62
    {kDwarf,
     "Fighter",
     1,
     {0, 0, 0},
     true,
     {9, 3, 3, 3, 3, 2},
     {9, 3, 11, 3, 3, 3},
     19,
     1133},                                                                                    // 63
    {kDwarf, "Cleric", 1, {3, 0, 0}, false, {3, 3, 3, 3, 9, 2}, {8, 3, 11, 3, 9, 3}, 9, 1134}, // 64
    {kDwarf, "Thief", 1, {5, 0, 0}, false, {3, 9, 3, 3, 3, 2}, {8, 9, 11, 3, 3, 3}, 33, 1135}, // 65
    {kDwarf,
     "Fighter/Cleric",
     2,
     {0, 3, 0},
     true,
     {9, 3, 3, 3, 9, 2},
     {9, 3, 11, 3, 9, 3},
     17,
     1136}, // 66
    {kDwarf,
     "Fighter/Thief",
     2,
     {0, 5, 0},
     true,
     {9, 9, 3, 3, 3, 2},
     {9, 9, 11, 3, 3, 3},
     35,
     1137}, // 67
};

// Indexed by the picture number of a combination, not by class code. Entries 0 to 5 follow the
// order of the race table, so a race's index also selects its picture; class pictures start at 6.
// The Fighter's picture number 19 selects resource 567. The resource numbers are not consecutive:
// entry 35, Fighter/Thief, is 573 and entry 36, Cleric/Ranger, is 557, so a resource cannot be
// computed from the picture number.
const int kPictureResources[kPictureCount] = {577, 575, 574, 576, 563, 562, // the races
                                              551, 552, 553, 554, 555, 556, 558, 559, 560, 561, 564,
                                              565, 566, 567, 568, 569, 570, 571, 572, 578, 579, 580,
                                              581, 582, 583, 584, 585, 586, 587, 573, 557};

// Runs parallel to kPictureResources: entry n names the picture whose resource is entry n there,
// so both lists must be changed together. The order is nearly alphabetical but not quite, with
// Cleric/Illusionist before Cleric and the Fighter/Thief and Cleric/Ranger pictures last; sorting
// it would break the picture numbers held in the combinations.
const char* const kPictureNames[kPictureCount] = {"Human",
                                                  "Half-Elf",
                                                  "Gnome",
                                                  "Halfling",
                                                  "Elf",
                                                  "Dwarf",
                                                  "Abjurer",
                                                  "Bard",
                                                  "Cleric/Illusionist",
                                                  "Cleric",
                                                  "Cleric/Mage",
                                                  "Conjurer",
                                                  "Cleric/Thief",
                                                  "Diviner",
                                                  "Druid/Mage",
                                                  "Druid",
                                                  "Enchanter",
                                                  "Fighter/Cleric",
                                                  "Fighter/Druid",
                                                  "Fighter",
                                                  "Fighter/Illusionist",
                                                  "Fighter/Mage",
                                                  "Fighter/Mage/Cleric",
                                                  "Fighter/Mage/Druid",
                                                  "Fighter/Mage/Thief",
                                                  "Illusionist",
                                                  "Invoker",
                                                  "Illusionist/Thief",
                                                  "Mage",
                                                  "Mage/Thief",
                                                  "Necromancer",
                                                  "Paladin",
                                                  "Ranger",
                                                  "Thief",
                                                  "Transmuter",
                                                  "Fighter/Thief",
                                                  "Cleric/Ranger"};

} // namespace

// A race of -1 gives the Human row, so the result can be used without a null check but does not
// prove that the index was valid.
const RaceRule& RaceAt(int race) {
    return Clamped(kRaces, race);
}

// In every row the rolled minimum of an ability is the larger of the race's rolled minimum and the
// combination's adjusted minimum. For a Halfling Cleric the race asks for Strength 7 and the row
// for an adjusted 6, so the rolled minimum is 7; for a Halfling Fighter they are 7 and 9, so it is
// 9. A change to a race's minimum or to an adjusted minimum must be carried into the rolled
// minimum by hand, since nothing here derives it and RollScoresFor relies on it.
const Combination& CombinationAt(int index) {
    return Clamped(kCombinations, index);
}

// Returns a pointer to a string literal, which the caller must neither free nor modify. Passing
// the filler 0 from an unused code place yields "Fighter" without any sign of a mistake.
const char* ClassName(int code) {
    return Clamped(kClassNames, code);
}

// Takes scores as rolled. Passing adjusted ones would count the race's adjustment against limits
// that precede it: an Elf's valid Dexterity of 19 would exceed the maximum of 18.
bool RaceAllowed(int race, const Scores& rolled) {
    const RaceRule& rule = RaceAt(race);
    for (int a = 0; a < kAbilityCount; ++a) {
        // Both limits are inclusive, and one failing ability rules the race out. A Dwarf with
        // Constitution 11 passes and with 10 fails; Dexterity 17 passes and 18 fails.
        if (rolled[a] < rule.rolledMin[a] || rolled[a] > rule.rolledMax[a])
            return false;
    }
    return true;
}

// Returns six zeros when the rolled scores do not fit the race, so a caller can recognise a
// refusal without a separate flag. Zeros cannot be mistaken for a real result, because the lowest
// rolled minimum is 3 and the largest reduction is 1, which leaves at least 2.
Scores AdjustedScores(int race, const Scores& rolled) {
    Scores adjusted{};
    // This test has to come before the adjustment, since adjusted scores no longer show whether
    // the rolls were within the race's limits.
    if (!RaceAllowed(race, rolled))
        return adjusted;
    const RaceRule& rule = RaceAt(race);
    // The sums are not clamped again, so a score can leave the range of three dice: a Gnome's
    // Intelligence 18 becomes 19 and a Wisdom of 3 becomes 2. That is why some Gnome and Dwarf
    // combinations list 2 as an adjusted minimum.
    for (int a = 0; a < kAbilityCount; ++a)
        adjusted[a] = rolled[a] + rule.adjustment[a];
    return adjusted;
}

// Compares adjusted scores with the adjusted minimums and does not use the row's rolled minimums.
// A Halfling Fighter with a rolled Strength of 9 is refused, because 9 - 1 = 8 is under 9, while a
// rolled 10 passes. An increase works the other way: a Gnome Illusionist may have rolled
// Intelligence 8, since 8 + 1 meets the minimum of 9. RollScoresFor differs here, as it skips a
// reduction that would break the minimum.
bool CombinationAllowed(int index, const Scores& rolled) {
    const Combination& combination = CombinationAt(index);
    // No separate race check is needed: a refused race comes back as zeros, and every adjusted
    // minimum in the table is at least 2, so the first comparison below already fails.
    const Scores adjusted = AdjustedScores(combination.race, rolled);
    for (int a = 0; a < kAbilityCount; ++a) {
        if (adjusted[a] < combination.adjustedMin[a])
            return false;
    }
    return true;
}

// Expects a picture number such as a combination's 0-based picture index; a resource number passed
// by mistake would be clamped to the last entry.
int PictureResource(int picture) {
    return Clamped(kPictureResources, picture);
}

// Accepts the same number as PictureResource, so the name and the image of one picture stay
// paired, even for a number out of range, as long as both tables have equal length.
const char* PictureName(int picture) {
    return Clamped(kPictureNames, picture);
}

} // namespace chargen
