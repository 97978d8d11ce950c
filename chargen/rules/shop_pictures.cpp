#include "chargen/rules/shop_pictures.h"

#include <array>
#include <iterator>

namespace chargen {

namespace {

struct ArmorPicture {
    int id;
    int resource;
};

constexpr ArmorPicture kArmorPictures[] = {
    {0, 648},   {193, 628}, {194, 629}, {195, 630}, {196, 631}, {197, 632}, {198, 633},
    {199, 644}, {200, 645}, {201, 634}, {202, 635}, {203, 636}, {204, 637}, {205, 638},
    {206, 639}, {207, 643}, {208, 642}, {210, 647}, {211, 640}, {212, 641},
};
constexpr int kArmorPictureOther = 646;

constexpr int kWeaponFirst = 253;
// Picture numbers of weapon IDs 253 to 352; 6 is written "06".
constexpr std::array<int, 100> kWeaponPictures = {
    6,   36,  52,  50,  51,  64,  68,  67,  66,  65,  63,  136, 147, 148, 150, 145, 149,
    146, 160, 50,  197, 198, 196, 231, 233, 259, 257, 258, 274, 281, 285, 288, 287, 286,
    305, 322, 362, 361, 360, 359, 363, 375, 365, 364, 372, 369, 373, 374, 376, 370, 371,
    366, 367, 368, 383, 426, 441, 448, 446, 446, 447, 457, 470, 485, 484, 482, 491, 489,
    481, 486, 502, 509, 515, 158, 283, 483, 487, 479, 480, 157, 490, 488, 523, 65,  159,
    280, 39,  55,  88,  109, 110, 203, 273, 293, 304, 327, 418, 458, 459, 471,
};

constexpr int kEquipmentFirst = 400;
// Picture numbers of equipment IDs 400 to 778; 0 where there is none.
constexpr int kN = 0;
constexpr std::array<int, 379> MakeEquipmentPictures() {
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
    std::array<int, 379> table{};
    int slot = 0;
    for (int picture : head)
        table[slot++] = picture;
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

CString WeaponPictureFile(int id) {
    CString file;
    const int slot = id - kWeaponFirst;
    if (slot >= 0 && slot < static_cast<int>(kWeaponPictures.size()))
        file.Format("%02d.BMP", kWeaponPictures[static_cast<size_t>(slot)]);
    return file;
}

CString EquipmentPictureFile(int id) {
    CString file;
    const int slot = id - kEquipmentFirst;
    if (slot >= 0 && slot < static_cast<int>(kEquipmentPictures.size()) &&
        kEquipmentPictures[static_cast<size_t>(slot)] != kN)
        file.Format("%d.BMP", kEquipmentPictures[static_cast<size_t>(slot)]);
    return file;
}

} // namespace chargen
