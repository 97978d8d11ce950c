#pragma once
// What the new-character pages share: their templates' size, placing a
// control at twice the coordinates given, and the right-click help that sets
// both palette counters before it opens a topic.

#include "chargen/rules/combinations.h"
#include "chargen/rules/page_layouts.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"
#include "platform/ui/dialog.h"

#include <span>

namespace chargen {

class SortedItemList;

// Every page of the sheet is 774 by 476 pixels (516 by 293 dialog units).
inline constexpr int kPageUnitsWidth = 516;
inline constexpr int kPageUnitsHeight = 293;

// A page picture's pixels in dialog units (the layer's conversion turned
// round, rounded down), for placing a template's controls.
inline constexpr int UnitsX(int pixels) {
    return pixels * 2 / 3;
}
inline constexpr int UnitsY(int pixels) {
    return pixels * 8 / 13;
}

// An empty page template of that size (pages add their controls).
DialogTemplate PageTemplate(UINT id);

// Places `window` at (2x, 2y) in its parent, keeping its size.
void MoveDoubled(CWnd* window, int x, int y);

// Opens `topic` of the program's help file for a page: as a pop-up, or as a
// full help window when it is one of `fullWindowTopics`. Before that the
// page's and its sheet's palette counters are set to 2, so the two palette
// notifications the help window causes do not repaint them.
void OpenPageHelp(CMyPage& page, int topic, std::span<const int> fullWindowTopics = {});

// A right click on one of the two character data pages: the first region
// that holds the point opens its topic; the ranger regions (1301 to 1303)
// count only for a ranger.
void OpenRegionHelp(CMyPage& page, const CHelpRegions& regions, CPoint point, bool ranger);

// Shows `items` in `box` as they stand, each with its item data: rebuilt only
// when they differ, the scroll position kept.
void ShowItems(CListBox& box, const SortedItemList& items);

// Seeds the generator with the milliseconds of the time of day.
void SeedFromMilliseconds();

// The combination pages' gems: created visible at `place(k)` with the ids
// 3224 + k, and destroyed.
using CombinationButtons = CRadioDibButton[kCombinationCount];
void CreateCombinationButtons(CWnd& page, CombinationButtons& buttons, layout::Box (*place)(int k));
void DestroyCombinationButtons(CombinationButtons& buttons);
// A gem button of a page (up, pressed and glowing faces), sized to its face
// and placed at (2x, 2y).
void DressGemButton(CDibButton& button, int x, int y);
// The Roll Dice gem of the combination pages, sized by the sizing picture.
void DressRollDiceButton(CDibButton& button);

} // namespace chargen
