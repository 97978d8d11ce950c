/*
 * Finds the movement rate left to a character under a carried weight. Lookup picks a row of weight
 * thresholds by Strength through RowFor, picks a rate row by base movement, and scans the twelve
 * columns the two rows share. The result also points into these constant tables, so its pointers
 * stay valid for the whole run and must not be freed. WeightSplit stands apart and cuts a weight
 * into pounds and hundredths.
 */
#include "chargen/rules/movement_table.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace chargen {

namespace {

constexpr int kC = MovementTable::kColumns;

const int kRates[2][kC] = {{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                           {6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 1}};

// Rows by Strength 2 to 18, then 18/01-50, 18/51-75, 18/76-90, 18/91-99,
// 18/00, then Strength 19 to 25.
enum { kRow18 = 16, kRowExceptional = 17, kRow19 = 22 };
// The row numbers in the enum above count these rows from 0, so a row added or moved here must be
// matched there.
const int kThresholds[29][kC] = {
    {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5},                                     // 2
    {5, 5, 6, 6, 7, 7, 7, 8, 8, 9, 9, 9},                                     // 3
    {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},                         // 4
    {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},                         // 5
    {20, 23, 26, 29, 32, 35, 38, 41, 44, 47, 50, 53},                         // 6
    {20, 23, 26, 29, 32, 35, 38, 41, 44, 47, 50, 53},                         // 7
    {35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 89},                         // 8
    {35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 89},                         // 9
    {40, 46, 52, 58, 64, 70, 76, 82, 88, 94, 100, 106},                       // 10
    {40, 46, 52, 58, 64, 70, 76, 82, 88, 94, 100, 106},                       // 11
    {45, 53, 61, 69, 77, 85, 93, 101, 109, 117, 125, 133},                    // 12
    {45, 53, 61, 69, 77, 85, 93, 101, 109, 117, 125, 133},                    // 13
    {55, 65, 75, 85, 95, 105, 115, 125, 135, 145, 155, 165},                  // 14
    {55, 65, 75, 85, 95, 105, 115, 125, 135, 145, 155, 165},                  // 15
    {70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180},                // 16
    {85, 97, 109, 121, 133, 145, 157, 169, 181, 193, 205, 217},               // 17
    {110, 123, 136, 149, 162, 175, 188, 201, 214, 227, 240, 253},             // 18
    {135, 148, 161, 174, 187, 200, 213, 226, 239, 252, 265, 278},             // 18/01-50
    {160, 173, 186, 199, 212, 225, 238, 251, 264, 277, 290, 303},             // 18/51-75
    {185, 198, 211, 224, 237, 250, 263, 276, 289, 302, 315, 328},             // 18/76-90
    {235, 248, 261, 274, 287, 300, 313, 326, 339, 352, 365, 378},             // 18/91-99
    {335, 348, 361, 374, 387, 400, 413, 426, 439, 452, 465, 478},             // 18/00
    {340, 353, 366, 379, 392, 405, 418, 431, 444, 457, 470, 483},             // 19
    {379, 393, 407, 421, 435, 449, 463, 477, 491, 505, 519, 533},             // 20
    {468, 483, 498, 513, 528, 543, 558, 573, 588, 603, 618, 633},             // 21
    {596, 613, 630, 647, 664, 681, 698, 715, 732, 749, 766, 783},             // 22
    {702, 723, 744, 765, 786, 807, 828, 849, 870, 891, 912, 933},             // 23
    {958, 983, 1008, 1033, 1058, 1083, 1108, 1133, 1158, 1183, 1208, 1233},   // 24
    {1203, 1233, 1263, 1293, 1323, 1353, 1383, 1413, 1443, 1473, 1503, 1533}, // 25
};
constexpr int kRowCount = static_cast<int>(std::size(kThresholds));

int ExceptionalRow(int exceptional) {
    if (exceptional <= 50)
        return kRowExceptional;
    if (exceptional <= 75)
        return kRowExceptional + 1;
    if (exceptional <= 90)
        return kRowExceptional + 2;
    if (exceptional <= 99)
        return kRowExceptional + 3;
    return kRowExceptional + 4;
}

// Turns Strength into a row number. Strength 3 to 17 is its own value less 2, so 10 reads row 8;
// 18 uses its exceptional part only when that is 1 to 100; and 19 on depends on the caller's
// choice, so 20 reads row 21 with kExceptionalRow and row 23 otherwise.
int RowFor(int strength, int exceptional, MovementTable::HighStrength high) {
    if (strength <= 2)
        return 0;
    if (strength == 18)
        return exceptional >= 1 && exceptional <= 100 ? ExceptionalRow(exceptional) : kRow18;
    if (strength >= 19) {
        if (high == MovementTable::HighStrength::kExceptionalRow)
            return kRowExceptional + 4;
        return std::min(kRow19 + (strength - 19), kRowCount - 1);
    }
    return strength - 2;
}

} // namespace

MovementTable::Result MovementTable::Lookup(float weight, int strength, int exceptional,
                                            int baseMove, HighStrength high) {
    Result result;
    result.thresholds = kThresholds[RowFor(strength, exceptional, high)];
    result.rates = kRates[baseMove == 6 ? 1 : 0];
    // Runs from right to left and overwrites the rate at each match, so the leftmost match is what
    // remains. With Strength 10, base 12 and weight 50, column 2 (threshold 52) is the last match
    // and gives 10; a weight of exactly 46 does not match threshold 46 and gives 10 too.
    for (int column = kC - 1; column >= 0; --column) {
        if (static_cast<double>(result.thresholds[column]) > static_cast<double>(weight))
            result.rate = result.rates[column];
    }
    return result;
}

int WeightSplit(float weight, int wholePart) {
    double whole = 0;
    const double fraction = std::modf(static_cast<double>(weight), &whole);
    // Adding 0.5 before the cast rounds to the nearest hundredth: 3.25 gives 25.5 and so 25.
    double hundredths = fraction * 100 + 0.5;
    // A fraction that rounds up to a full pound is carried here. Both calls for one weight go
    // through this same step, so pounds and hundredths agree whichever part is asked for.
    if (hundredths >= 100) {
        hundredths = 0;
        whole += 1;
    }
    return wholePart ? static_cast<int>(whole) : static_cast<int>(hundredths);
}

} // namespace chargen
