#pragma once
// Where the new-character sheet and its pages put their buttons and
// displays, in pixels of the sheet's or the page's client area. The windows
// place their controls by these, and the sample-data generator letters the
// background pictures beside the same places.

namespace chargen::layout {

struct Box {
    int left, top, right, bottom;
};

// The sheet's five picture buttons (27 by 27), with the word lettered beside each.
struct SheetButton {
    const char* text; // the button's window text
    const char* label;
    unsigned id;
    Box rect;
};
inline constexpr SheetButton kSheetButtons[5] = {{"&Back", "Back", 1015, {594, 522, 621, 549}},
                                                 {"&Next", "Next", 1014, {762, 522, 789, 549}},
                                                 {"&Help", "Help", 1307, {14, 522, 41, 549}},
                                                 {"&Cancel", "Cancel", 720, {470, 522, 497, 549}},
                                                 {"&Finish", "Finish", 581, {262, 522, 289, 549}}};

// The method page: method m's button (0 = method 1), its help topic and region.
struct MethodButton {
    int x, y; // half units: the button stands at (2x, 2y)
    int topic;
    Box region;
};
inline constexpr MethodButton kMethodButtons[7] = {
    {187, 43, 1079, {318, 35, 480, 130}},   {242, 72, 1080, {470, 120, 715, 180}},
    {254, 131, 1081, {485, 250, 660, 300}}, {216, 177, 1082, {420, 340, 610, 400}},
    {157, 177, 1083, {150, 340, 365, 400}}, {120, 130, 1084, {95, 250, 290, 300}},
    {132, 72, 1007, {130, 130, 310, 180}}};

// The combination page: score cells by race and ability, the buttons.
inline constexpr int kRaceColumnX[6] = {49, 165, 300, 440, 560, 670};
inline constexpr int kAbilityRowY[6] = {20, 34, 48, 62, 76, 90};
// Combination k's button (14 by 14) and the row of its help region.
Box CombinationButton(int k);
// Its row number within its race.
int CombinationRow(int k);

// A right-click help region of a page: its topic and rectangle in pixels.
struct HelpRegion {
    int topic;
    Box box;
};

// The ability-score method pages. Their help regions, in the order each
// page adds them, also tell the generator where to letter the rows, the
// headings and the buttons' names.
inline constexpr const char* kAbilityNames[6] = {"Strength",     "Dexterity", "Constitution",
                                                 "Intelligence", "Wisdom",    "Charisma"};
inline constexpr HelpRegion kMethod2Regions[] = {
    {1402, {315, 0, 435, 28}},    {1403, {148, 9, 575, 86}},    {1403, {49, 92, 504, 443}},
    {1009, {650, 0, 772, 53}},    {1404, {518, 90, 742, 140}},  {1405, {518, 150, 742, 200}},
    {1406, {518, 212, 742, 260}}, {1407, {518, 278, 742, 325}}, {1408, {518, 340, 742, 395}},
    {1409, {518, 400, 742, 465}}};
inline constexpr HelpRegion kMethod3Regions[] = {
    {1416, {315, 0, 425, 22}},    {1417, {120, 19, 568, 73}},   {1418, {35, 77, 180, 440}},
    {1404, {370, 80, 625, 125}},  {1405, {370, 140, 625, 185}}, {1406, {370, 200, 625, 245}},
    {1407, {370, 260, 625, 307}}, {1408, {370, 327, 625, 373}}, {1409, {370, 390, 625, 436}},
    {1009, {625, 0, 773, 55}},    {1221, {630, 415, 773, 475}}};
inline constexpr HelpRegion kMethod4Regions[] = {
    {1427, {320, 0, 428, 21}},    {1417, {127, 15, 566, 71}},   {1427, {0, 75, 138, 438}},
    {1427, {224, 75, 348, 438}},  {1404, {445, 85, 660, 125}},  {1405, {445, 140, 660, 185}},
    {1406, {445, 200, 660, 247}}, {1407, {445, 263, 660, 308}}, {1408, {445, 326, 660, 375}},
    {1409, {445, 390, 660, 437}}, {1009, {630, 0, 773, 55}},    {1221, {630, 420, 773, 475}}};
inline constexpr HelpRegion kMethod5Regions[] = {
    {1438, {335, 0, 430, 25}},    {1439, {125, 20, 565, 75}},   {1438, {0, 76, 245, 440}},
    {1404, {375, 80, 625, 127}},  {1405, {375, 139, 625, 185}}, {1406, {375, 198, 625, 247}},
    {1407, {375, 263, 625, 308}}, {1408, {375, 326, 625, 374}}, {1409, {375, 391, 625, 438}},
    {1009, {636, 0, 773, 53}},    {1221, {637, 420, 773, 475}}};
inline constexpr HelpRegion kMethod6Regions[] = {
    {1449, {332, 0, 437, 25}},    {1439, {63, 0, 660, 90}},     {1449, {0, 80, 65, 470}},
    {1451, {275, 83, 630, 470}},  {1404, {110, 105, 265, 148}}, {1405, {110, 162, 265, 208}},
    {1406, {110, 220, 265, 270}}, {1407, {110, 285, 265, 330}}, {1408, {110, 347, 265, 395}},
    {1409, {110, 412, 265, 460}}, {1009, {663, 0, 773, 52}},    {1221, {635, 420, 773, 476}}};

// Method 2: rows (pixel tops) of the selectors, displays and dice; columns.
inline constexpr int kMethod2SelectorY[6] = {104, 166, 228, 290, 352, 414};
inline constexpr int kMethod2SelectorX[2] = {190, 430};
inline constexpr int kMethod2DisplayY[6] = {108, 170, 232, 294, 356, 418};
inline constexpr int kMethod2TotalX[2] = {220, 460};
inline constexpr int kMethod2ScoreX = 695;
inline constexpr int kMethod2DieY[6] = {95, 157, 219, 281, 343, 405};
inline constexpr int kMethod2DieX[6] = {50, 90, 130, 295, 335, 375};
// Methods 3 to 6: the rows of the chips and slots (pixel tops).
inline constexpr int kChipRowY[6] = {88, 150, 212, 274, 336, 398};
inline constexpr int kMethod3DieY[6] = {82, 142, 201, 266, 330, 393};
inline constexpr int kMethod3DieX[3] = {50, 95, 140};
inline constexpr int kMethod3ChipX = 232, kMethod3SlotX = 580;
inline constexpr int kMethod4DieY[6] = {80, 142, 204, 266, 328, 390};
inline constexpr int kMethod4DieX[6] = {19, 59, 99, 229, 269, 309};
inline constexpr int kMethod4ChipX[2] = {174, 400};
inline constexpr int kMethod4SlotX = 618;
inline constexpr int kMethod5DieY[6] = {82, 142, 203, 266, 330, 392};
inline constexpr int kMethod5DieX[4] = {50, 100, 150, 200};
inline constexpr int kMethod5ChipX = 290, kMethod5SlotX = 580;
// Method 6: the dice column, the ability slots and each ability's die slots.
inline constexpr int kMethod6DiceX = 24;
inline constexpr int kMethod6DiceY[7] = {110, 162, 214, 266, 318, 370, 422};
inline constexpr int kMethod6SlotX = 286;
inline constexpr int kMethod6RowY[6] = {110, 172, 234, 296, 358, 420};
inline constexpr int kMethod6DieSlotX[7] = {430, 480, 530, 580, 630, 680, 730};

// Method 7: combination k's button (14 by 14), the score cells, and the
// help regions of the race headers and the ability labels.
Box Method7Button(int k);
inline constexpr int kMethod7ScoreX = 695;
inline constexpr int kMethod7ScoreY[6] = {316, 340, 364, 388, 412, 436};
inline constexpr HelpRegion kMethod7Headers[6] = {
    {1072, {0, 0, 100, 69}},   {1078, {101, 0, 220, 69}}, {1075, {221, 0, 344, 69}},
    {1077, {345, 0, 499, 69}}, {1074, {500, 0, 623, 69}}, {1073, {624, 0, 773, 69}}};
inline constexpr HelpRegion kMethod7Abilities[6] = {
    {1404, {615, 315, 755, 334}}, {1405, {615, 335, 755, 359}}, {1406, {615, 360, 755, 381}},
    {1407, {615, 382, 755, 405}}, {1408, {615, 406, 755, 428}}, {1409, {615, 429, 755, 453}}};
inline constexpr Box kMethod7RollDice = {391, 450, 505, 472};

// The thief skills page, in the order of the skills (Pick Pockets first):
// each skill's base and current display cells (32 by 16), the points left,
// and its help regions in the order the page adds them.
inline constexpr Box kSkillBaseCell[8] = {
    {50, 140, 82, 156},   {50, 190, 82, 206},   {250, 190, 282, 206}, {450, 190, 482, 206},
    {650, 190, 682, 206}, {250, 140, 282, 156}, {450, 140, 482, 156}, {650, 140, 682, 156}};
// Climb Walls' current display holds three digits (100).
inline constexpr Box kSkillCurrentCell[8] = {
    {50, 350, 82, 366},   {50, 400, 82, 416},   {250, 400, 282, 416}, {450, 400, 482, 416},
    {650, 400, 682, 416}, {250, 350, 282, 366}, {430, 350, 478, 366}, {650, 350, 682, 366}};
inline constexpr Box kSkillPointsLeftCell = {330, 280, 362, 296};
// The spin buttons' places in half units (the button stands at 2x, 2y).
inline constexpr int kSkillSpinHalfX[8] = {43, 43, 143, 243, 343, 143, 243, 343};
inline constexpr int kSkillSpinHalfY[8] = {174, 198, 198, 198, 198, 174, 174, 174};
inline constexpr int kSkillResetHalfX = 252, kSkillResetHalfY = 134;
inline constexpr HelpRegion kSkillRegions[] = {
    {1292, {14, 112, 160, 155}},  {1295, {14, 164, 160, 201}},  {1299, {175, 164, 380, 201}},
    {1294, {412, 164, 570, 201}}, {1298, {590, 164, 773, 201}}, {1293, {175, 112, 380, 201}},
    {1297, {175, 112, 570, 155}}, {1296, {590, 112, 773, 155}}, {1283, {10, 319, 156, 363}},
    {1286, {10, 327, 156, 414}},  {1290, {185, 372, 379, 414}}, {1285, {402, 372, 563, 414}},
    {1289, {591, 372, 762, 414}}, {1284, {185, 319, 379, 363}}, {1288, {402, 319, 563, 363}},
    {1287, {591, 319, 762, 363}}, {1401, {287, 260, 440, 290}}, {1400, {282, 1, 414, 44}},
    {1273, {0, 76, 209, 106}},    {1291, {0, 253, 229, 287}},   {5048, {500, 262, 600, 293}}};

// The spell book page: its lists, the book's name, the two buttons, the
// pictures and the displays, and its help regions in both modes.
struct ListPlace {
    unsigned id;
    Box box;
};
inline constexpr ListPlace kSchoolSpellList = {1187, {10, 260, 200, 400}};
inline constexpr ListPlace kOtherSpellList = {1185, {270, 174, 460, 384}};
inline constexpr ListPlace kBookSpellList = {1186, {512, 174, 702, 384}};
inline constexpr Box kBookNameEdit = {625, 144, 702, 167};
inline constexpr int kResetSpellsHalfX = 255, kResetSpellsHalfY = 5;
inline constexpr int kClearSpellsHalfX = 255, kClearSpellsHalfY = 23;
inline constexpr Box kSchoolEmblem = {10, 235, 228, 259};
inline constexpr Box kOutcomePicture = {492, 380, 716, 437};
// Chances show three large digits, the maximum two; the markers one glyph.
inline constexpr Box kOtherChanceCell = {379, 111, 427, 127};
inline constexpr Box kOtherChanceMarker = {428, 111, 444, 127};
inline constexpr Box kSchoolChanceCell = {121, 209, 169, 225};
inline constexpr Box kSchoolChanceMarker = {173, 209, 189, 225};
inline constexpr Box kMaxSpellsCell = {591, 110, 623, 126};
inline constexpr HelpRegion kSpecialistSpellRegions[] = {
    {1631, {262, 151, 410, 168}}, {1227, {10, 233, 231, 256}}, {1398, {512, 148, 614, 165}},
    {1396, {265, 80, 444, 127}},  {1231, {3, 177, 187, 227}},  {1397, {514, 92, 620, 122}},
    {1282, {6, 401, 157, 417}},   {1282, {629, 115, 724, 146}}};
inline constexpr HelpRegion kGeneralistSpellRegions[] = {{1635, {512, 148, 614, 165}},
                                                         {1633, {265, 80, 444, 127}},
                                                         {1634, {514, 92, 620, 122}},
                                                         {1632, {269, 151, 382, 163}}};
inline constexpr HelpRegion kCommonSpellRegions[] = {
    {1399, {265, 401, 375, 421}}, {5006, {507, 4, 664, 34}}, {1225, {510, 43, 607, 73}}};

// The character history dialog (its picture is 740 by 490): the history
// text, the portrait's box and its path, and the two buttons, as
// (left, top, width, height).
struct Place {
    int left, top, width, height;
};
inline constexpr Place kHistoryText = {30, 25, 330, 443};
inline constexpr Place kHistoryOk = {590, 460, 60, 20};
inline constexpr Place kHistoryCancel = {660, 460, 60, 20};
inline constexpr Place kPortraitPath = {399, 410, 140, 23};
inline constexpr Place kPortraitBrowse = {542, 411, 17, 20};
inline constexpr int kPortraitLeft = 400, kPortraitTop = 25;
inline constexpr int kPortraitMaxWidth = 300, kPortraitMaxHeight = 360;
inline constexpr int kHistoryPictureWidth = 740, kHistoryPictureHeight = 490;
// The history page's text box (pixels).
inline constexpr Place kHistoryPageText = {28, 80, 310, 330};

} // namespace chargen::layout
