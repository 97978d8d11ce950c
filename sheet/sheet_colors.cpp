/*
 * Turns colour indexes into colours and moves the five chosen indexes between SheetColorIndexes
 * and the "Runeval" profile; reading and writing must keep the same section and key names, or
 * saved choices are lost.
 */
#include "sheet/sheet_colors.h"

#include "platform/core/profile.h"

namespace {
constexpr const char* kSection = "Flags";
}

COLORREF SheetColorFromIndex(int index) {
    if (index < 0 || index >= kSheetColorCount)
        return RGB(0, 0, 0);
    return kSheetColors[index].color;
}

// The stored numbers are returned without a range check. SheetColorFromIndex turns a bad one into
// black, and the dialog shows it as no selection.
SheetColorIndexes ReadSheetColorIndexes() {
    CProfile profile("Runeval");
    SheetColorIndexes indexes;
    indexes.title1 = static_cast<int>(profile.GetProfileInt(kSection, "ColorTitle1", 0));
    indexes.title2 = static_cast<int>(profile.GetProfileInt(kSection, "ColorTitle2", 0));
    indexes.prompt = static_cast<int>(profile.GetProfileInt(kSection, "ColorPrompt", 0));
    indexes.value = static_cast<int>(profile.GetProfileInt(kSection, "ColorValue", 0));
    indexes.box = static_cast<int>(profile.GetProfileInt(kSection, "ColorBox", 0));
    return indexes;
}

void WriteSheetColorIndexes(const SheetColorIndexes& indexes) {
    CProfile profile("Runeval");
    profile.WriteProfileInt(kSection, "ColorTitle1", indexes.title1);
    profile.WriteProfileInt(kSection, "ColorTitle2", indexes.title2);
    profile.WriteProfileInt(kSection, "ColorPrompt", indexes.prompt);
    profile.WriteProfileInt(kSection, "ColorValue", indexes.value);
    profile.WriteProfileInt(kSection, "ColorBox", indexes.box);
}
