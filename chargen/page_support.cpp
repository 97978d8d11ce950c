/*
 * Helpers for building the sheet's pages and keeping them current. They make templates, place and
 * dress gem buttons, refill list boxes, seed the random generator and open help topics. Most
 * window helpers check for a live window handle first, so a page can call them before its controls
 * exist. Region help picks a topic and passes it to OpenPageHelp, which sets the palette counters
 * before the help window appears.
 */
#include "chargen/page_support.h"

#include "chargen/rules/sorted_item_list.h"
#include "kit/wizard_sheet.h"
#include "platform/ui/help_engine.h"

#include "platform/ui/picture_resources.h"

#include <algorithm>
#include <chrono>

namespace chargen {

DialogTemplate PageTemplate(UINT id) {
    DialogTemplate t;
    t.id = id;
    t.cx = kPageUnitsWidth;
    t.cy = kPageUnitsHeight;
    t.style = WS_CHILD;
    return t;
}

void MoveDoubled(CWnd* window, int x, int y) {
    if (!window || !window->GetSafeHwnd())
        return;
    CRect rect;
    // The rectangle is in screen coordinates, but only its width and height are used, so no
    // conversion to the parent's coordinates is needed.
    window->GetWindowRect(&rect);
    window->MoveWindow(2 * x, 2 * y, rect.Width(), rect.Height());
}

void OpenPageHelp(CMyPage& page, int topic, std::span<const int> fullWindowTopics) {
    if (topic == 0)
        return;
    page.m_nPaletteSkip = 2;
    if (auto* sheet = dynamic_cast<CWizardSheet*>(page.GetParent()))
        sheet->m_nPaletteSkip = 2;
    const bool full = std::find(fullWindowTopics.begin(), fullWindowTopics.end(), topic) !=
                      fullWindowTopics.end();
    WinHelp(&page, vyx::ProgramHelpFilePath(), full ? HELP_CONTEXT : HELP_CONTEXTPOPUP,
            static_cast<DWORD_PTR>(topic));
}

void OpenRegionHelp(CMyPage& page, const CHelpRegions& regions, CPoint point, bool ranger) {
    for (int i : regions.HitTestAll(point)) {
        const int topic = regions.GetTopic(i);
        // A skipped ranger region does not end the search, so a region overlapping it can still
        // answer the click.
        if (!ranger && (topic == 1301 || topic == 1302 || topic == 1303))
            continue;
        OpenPageHelp(page, topic);
        return;
    }
}

namespace {

// Whether a list box holds exactly these items.
bool Holds(const CListBox& box, const SortedItemList& items) {
    if (box.GetCount() != items.Count())
        return false;
    CString text;
    for (int i = 0; i < items.Count(); ++i) {
        box.GetText(i, text);
        if (text.Compare(items.TextAt(i)) != 0 ||
            static_cast<int>(box.GetItemData(i)) != items.At(i).data)
            return false;
    }
    return true;
}

} // namespace

void ShowItems(CListBox& box, const SortedItemList& items) {
    if (!box.GetSafeHwnd() || Holds(box, items))
        return;
    const int top = box.GetTopIndex();
    box.ResetContent();
    std::vector<ListLine> lines;
    lines.reserve(static_cast<std::size_t>(items.Count()));
    for (int i = 0; i < items.Count(); ++i)
        lines.push_back({items.TextAt(i), static_cast<DWORD_PTR>(items.At(i).data)});
    box.AddLines(lines);
    if (items.Count() > 0)
        box.SetTopIndex(std::min(top, items.Count() - 1));
}

void SeedFromMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Only the part within the current second is kept, 0 to 999: a count ending in 4567 seeds with
    // 567.
    srand(static_cast<unsigned>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() %
                                1000));
}

void CreateCombinationButtons(CWnd& page, CombinationButtons& buttons,
                              layout::Box (*place)(int k)) {
    for (int k = 0; k < kCombinationCount; ++k) {
        const layout::Box at = place(k);
        CRadioDibButton& button = buttons[k];
        button.m_smallFaces = 1;
        button.Create("", WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW,
                      CRect(at.left, at.top, at.right, at.bottom), &page,
                      static_cast<UINT>(kFirstCombinationButton + k));
    }
}

// Only the windows go; the button objects stay in the array and can be created again.
void DestroyCombinationButtons(CombinationButtons& buttons) {
    for (CRadioDibButton& button : buttons) {
        if (button.GetSafeHwnd())
            button.DestroyWindow();
    }
}

void DressRollDiceButton(CDibButton& button) {
    button.SetUpFace(vyx::kGemUp);
    button.SetDownFace(vyx::kGemDown);
    button.SetAltFace(vyx::kGemAlternate);
    // The sizing picture stands in for all three bitmaps, so SizeToContent measures it and not the
    // gem faces.
    button.LoadBitmaps(vyx::kSizingBitmap, vyx::kSizingBitmap, vyx::kSizingBitmap);
    button.SizeToContent();
}

void DressGemButton(CDibButton& button, int x, int y) {
    if (!button.GetSafeHwnd())
        return;
    button.SetUpFace(vyx::kGemUp);
    button.SetDownFace(vyx::kGemDown);
    button.SetAltFace(vyx::kGemGlow);
    button.LoadBitmaps(vyx::kGemUp, vyx::kGemUp, vyx::kGemUp);
    button.SizeToContent();
    // Moved last, because MoveDoubled keeps the size that SizeToContent has just set.
    MoveDoubled(&button, x, y);
}

} // namespace chargen
