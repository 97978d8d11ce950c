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

} // namespace chargen::layout
