#pragma once
// The colours of the printed character sheet: fifteen named colours chosen
// by index, and the five indexes the profile keeps (section Flags).

#include "platform/ui/gdi.h"

struct SheetColorChoice {
    const char* name;
    COLORREF color;
};
inline constexpr int kSheetColorCount = 15;
inline constexpr SheetColorChoice kSheetColors[kSheetColorCount] = {
    {"Black", RGB(0, 0, 0)},
    {"Dark Red", RGB(128, 0, 0)},
    {"Dark Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},
    {"Dark Blue", RGB(0, 0, 128)},
    {"Dark Purple", RGB(128, 0, 128)},
    {"Blue/Green", RGB(0, 128, 128)},
    {"Dark Gray", RGB(128, 128, 128)},
    {"Light Gray", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},
    {"Bright Green", RGB(0, 255, 0)},
    {"Bright Yellow", RGB(255, 255, 0)},
    {"Bright Blue", RGB(0, 0, 255)},
    {"Magenta", RGB(255, 0, 255)},
    {"Cyan", RGB(0, 255, 255)},
};

// Any index outside 0-14 is black.
COLORREF SheetColorFromIndex(int index);

// The five colour indexes: main titles, sub titles, description labels,
// character values, section boxes.
struct SheetColorIndexes {
    int title1 = 0;
    int title2 = 0;
    int prompt = 0;
    int value = 0;
    int box = 0;
    bool operator==(const SheetColorIndexes&) const = default;
};
// What "&Default Colors" selects.
inline constexpr SheetColorIndexes kDefaultSheetColors{1, 1, 0, 6, 4};

// Flags/ColorTitle1, ColorTitle2, ColorPrompt, ColorValue, ColorBox
// (missing values are 0).
SheetColorIndexes ReadSheetColorIndexes();
void WriteSheetColorIndexes(const SheetColorIndexes& indexes);
