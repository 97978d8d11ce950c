/*
 * Prints a treasure bundle as boxed blocks, coins first and then one box for each item, over as
 * many pages as it takes. OnPrint draws one page and lays out each item twice: once with m_pDC
 * null, which only moves m_y and so measures the height, and once to draw it. m_nNextItem,
 * m_bFirstPage and m_bContinuePrinting carry the position from one page to the next. Coordinates
 * are twips, 1440 to the inch, with y falling towards the foot of the page, so the lower of two
 * positions is the smaller number. CEncounterBundle loads a stored bundle by name and drives the
 * pages on a print job that is already open.
 */
#include "treasure/bundle_print_view.h"

#include "platform/ui/dc.h"
#include "platform/ui/print.h"
#include "records/catalogue_item.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "treasure/engine/bundle_doc.h"
#include "treasure/engine/bundle_item_lines.h"
#include "treasure/engine/item_categories.h"

#include <algorithm>

namespace {

// A number with this value counts as absent: the Print...Value methods then print neither label
// nor value and use up no line.
constexpr int kNotGiven = -99;
// Columns 0 and 1 hold the labels and values of the left half, 2 and 3 those of the magic block on
// the right, and column 4 sets the right edge of the box.
constexpr double kItemColumns[8] = {1.0, 3.5, 4.5, 7.0, 7.0, 8.0, 8.0, 8.0};
constexpr double kCoinColumns[8] = {1.0, 1.0, 2.0, 7.0, 7.0, 8.0, 8.0, 8.0};
// A box stands 0.3 inch left of the first column and 0.4 inch right of the fifth.
constexpr int kBoxLeftMargin = 432;
constexpr int kBoxRightMargin = 576;

// A negative height asks for the height of the characters without the internal leading. In twips,
// 240 is 12 point and 200 is 10 point.
void MakeFont(CFont& font, int height, int weight) {
    font.CreateFont(-height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FF_ROMAN,
                    "TimesNewRoman");
}

// An unknown code gives an empty text, and the callers then print the label with nothing beside
// it.
CString UseText(int use) {
    switch (use) {
    case 0:
        return "Missile";
    case 1:
        return "Melee";
    case 2:
        return "Both";
    default:
        return CString();
    }
}

CString CategoryGroup(int code) {
    if (code >= 0 && code <= 17)
        return ItemCategoryLabel(code);
    switch (code) {
    case 18:
        return "Coins";
    case 19:
        return "Gems";
    case 20:
        return "Objects";
    case 880:
        return "Armor";
    case 881:
        return "Weapons";
    case 882:
        return "Spells";
    case 884:
        return "Containers";
    case 885:
        return "Priest Spells";
    case 887:
        return "Equipment";
    default:
        return CString();
    }
}

// The %+d writes the sign itself: 2, 6, 1 gives "2d6+1" and 1, 8, -1 gives "1d8-1". A bonus of 0
// is left out, giving "1d8".
CString DamageText(int dice, int sides, int bonus) {
    CString text;
    if (bonus != 0)
        text.Format("%dd%d%+d", dice, sides, bonus);
    else
        text.Format("%dd%d", dice, sides);
    return text;
}

// Both ends of the range are included.
bool AllEqual(const CID& item, int first, int last, int value) {
    for (int n = first; n <= last; ++n)
        if (CIDNumber(item, n) != value)
            return false;
    return true;
}

} // namespace

// pItems is borrowed, not copied, so the array must outlive the view.
CBundlePrintView::CBundlePrintView(CObArray* pItems, CString name, int platinum, int gold,
                                   int silver, int copper, int electrum)
    : m_name(std::move(name)), m_platinum(platinum), m_gold(gold), m_silver(silver),
      m_copper(copper), m_electrum(electrum), m_pItems(pItems) {
    MakeFont(m_fontTitle, 240, FW_BOLD);
    MakeFont(m_fontBody, 200, FW_NORMAL);
    MakeFont(m_fontHeading, 200, FW_BOLD);
    m_doc.SetTitle(kDocumentTitle);
    m_pDocument = &m_doc;
}

CBundlePrintView::~CBundlePrintView() {
    // m_doc is destroyed before the base class destructor runs, so the base must not find a
    // pointer to it.
    m_pDocument = nullptr;
}

BOOL CBundlePrintView::OnPreparePrinting(CPrintInfo* info) {
    return DoPreparePrinting(info);
}

void CBundlePrintView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    dc->SetMapMode(MM_TWIPS);
    CView::OnPrepareDC(dc, info);
    // This comes after the base call because CView::OnPrepareDC sets the same flag by its own page
    // rule, which would end or extend the job wrongly. info is null when the context is not for
    // printing.
    if (info)
        info->m_bContinuePrinting = m_bContinuePrinting;
}

// CView requires this method. Nothing goes through it here, because OnPrint is overridden and does
// the drawing.
void CBundlePrintView::OnDraw(CDC*) {}

// --- line operations: they move the current line whether they draw or not ---

void CBundlePrintView::TextOutAt(int x, int y, const CString& text) {
    // Without a context this is the measuring pass. While cutting, a line is left out whole if its
    // foot would pass the cut: at y -14000 with height 230 and a cut at -14100, the foot is at
    // -14230 and nothing is drawn.
    if (!m_pDC || (m_bCutting && y - m_lineHeight < m_yCut))
        return;
    m_pDC->TextOut(x, y, text);
}

void CBundlePrintView::SetColumns(const double (&inches)[8]) {
    for (int i = 0; i < 8; ++i)
        m_columns[i] = static_cast<int>(inches[i] * 1440);
}

void CBundlePrintView::SelectPrintFont(CFont& font) {
    // While measuring, the line height of the last font selected stays in force. OnPrint therefore
    // selects the body font before the first item is measured.
    if (!m_pDC)
        return;
    m_pDC->SelectObject(&font);
    TEXTMETRIC metrics{};
    m_pDC->GetTextMetrics(&metrics);
    m_lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
}

void CBundlePrintView::PrintLine(int x, const CString& text) {
    TextOutAt(x, m_y, text);
    m_y -= m_lineHeight;
}

void CBundlePrintView::PrintAt(int x, const CString& text) {
    // m_y stays where it is, so the next text can go on the same line.
    TextOutAt(x, m_y, text);
}

void CBundlePrintView::PrintPair(int x1, const CString& text1, int x2, const CString& text2) {
    TextOutAt(x1, m_y, text1);
    TextOutAt(x2, m_y, text2);
    m_y -= m_lineHeight;
}

void CBundlePrintView::PrintIntValue(int xLabel, const CString& label, int xValue, int value) {
    if (value == kNotGiven)
        return;
    // The number stays in m_text after the call, and PrintCost measures it there.
    m_text.Format("%d", value);
    PrintPair(xLabel, label, xValue, m_text);
}

void CBundlePrintView::PrintLongValue(int xLabel, const CString& label, int xValue, long value) {
    if (value == kNotGiven)
        return;
    m_text.Format("%ld", value);
    PrintPair(xLabel, label, xValue, m_text);
}

void CBundlePrintView::PrintFloatValue(int xLabel, const CString& label, int xValue, double value) {
    // The exact comparison works because -99 has an exact value in both float and double.
    if (value == static_cast<double>(kNotGiven))
        return;
    m_text.Format("%3.1f", value);
    PrintPair(xLabel, label, xValue, m_text);
}

void CBundlePrintView::DrawBox(int top, int bottom) {
    if (!m_pDC)
        return;
    // The larger y is the higher one, so max stops the box at the cut line.
    if (m_bCutting)
        bottom = std::max(bottom, m_yCut);
    // With the item columns the box runs from 1440 - 432 = 1008 to 10080 + 576 = 10656 twips.
    const int left = m_columns[0] - kBoxLeftMargin;
    const int right = m_columns[4] + kBoxRightMargin;
    m_pDC->MoveTo(left, top);
    m_pDC->LineTo(right, top);
    m_pDC->LineTo(right, bottom);
    m_pDC->LineTo(left, bottom);
    m_pDC->LineTo(left, top);
}

// --- the page ---

void CBundlePrintView::OnPrint(CDC* dc, CPrintInfo* info) {
    // These values start afresh on each page. m_nNextItem and m_bFirstPage are left alone because
    // they tell where the last page stopped.
    m_pDC = dc;
    m_pInfo = info;
    m_lineHeight = 0;
    m_y = 0;
    m_text.Empty();
    SetColumns(kItemColumns);

    SelectPrintFont(m_fontTitle);
    m_y -= m_lineHeight;
    const CString title = "Treasure Bundle - " + m_name;
    const int width = m_pDC->GetTextExtent(title).cx;
    const CRect& area = info->m_rectDraw;
    // Centres the title: with left 1000, right 11000 and width 3000 it starts at 1000 + 7000 / 2 =
    // 4500.
    TextOutAt(area.left + (area.right - width - area.left) / 2, m_y, title);
    // The gap is measured in title lines, so it is taken before the body font changes
    // m_lineHeight.
    m_y -= 2 * m_lineHeight;
    SelectPrintFont(m_fontBody);

    const bool anyCoins = m_platinum || m_gold || m_silver || m_copper || m_electrum;
    // Coins are printed once. Later pages have no coin block, which gives an item that did not fit
    // below it the whole page.
    const bool coinBlock = m_bFirstPage && anyCoins;
    if (coinBlock) {
        SetColumns(kCoinColumns);
        m_bFirstPage = 0;
        const int top = m_y;
        const std::pair<const char*, int> coins[] = {{"Platinum:", m_platinum},
                                                     {"Gold:", m_gold},
                                                     {"Silver:", m_silver},
                                                     {"Copper:", m_copper},
                                                     {"Electrum:", m_electrum}};
        for (const auto& [label, amount] : coins)
            if (amount != 0)
                PrintLongValue(m_columns[1], label, m_columns[2], amount);
        // The box stands a line clear of the text, and three lines separate the blocks. With
        // height 230, top -1000 and two coins, m_y ends at -1460 and the box runs from -770 to
        // -1690. The next block starts at -2150 with its box at -1920, one line below this one.
        DrawBox(top + m_lineHeight, m_y - m_lineHeight);
        m_y -= 3 * m_lineHeight;
        SetColumns(kItemColumns);
    }

    const int firstItem = m_nNextItem;
    for (int i = m_nNextItem; i < m_pItems->GetSize(); ++i) {
        const CID& item = *static_cast<const CID*>(m_pItems->GetAt(i));
        const int top = m_y;
        // With no context LayoutItem draws nothing and returns the lowest y it reached. The
        // context must be put back before anything is drawn.
        m_pDC = nullptr;
        const int lowest = LayoutItem(item);
        m_pDC = dc;
        const bool fits = area.bottom < lowest;
        const bool firstOnPage = i == firstItem && !coinBlock;
        // An item that does not fit waits for the next page, unless it already heads a page
        // without coins. A new page would give it no more room, and putting it off again would
        // never end.
        if (!fits && !firstOnPage) {
            m_nNextItem = i;
            m_bContinuePrinting = 1;
            return;
        }
        // An item taller than a whole page is drawn cut at the page's bottom.
        m_bCutting = !fits;
        m_yCut = area.bottom;
        m_y = top;
        LayoutItem(item);
        // LayoutItem leaves m_y at the end of the magic block, which may be the shorter side, so
        // the measured lowest point is used. After a cut item that point is below the page, so the
        // next item moves to a new page.
        m_y = lowest;
        DrawBox(top + m_lineHeight, lowest - m_lineHeight);
        m_bCutting = false;
        m_y -= 3 * m_lineHeight;
    }
    // Every item is done, so a further call would print a title and no items.
    m_nNextItem = static_cast<int>(m_pItems->GetSize());
    m_bContinuePrinting = 0;
}

// Sets an item out in two halves that start at the same height: its category block, container uses
// and damage on the left, magic on the right. It returns the lower end, so halves ending at -3000
// and -2500 give -3000. Both passes go through here, so a block must move m_y by the same amount
// whether it draws or not.
int CBundlePrintView::LayoutItem(const CID& item) {
    const int top = m_y;
    switch (CIDNumber(item, 51)) {
    case 880:
    case 0:
        PrintArmor(item);
        break;
    case 881:
    case 17:
        PrintWeapon(item);
        break;
    case kContainCategory:
    case 1:
        PrintContainerItem(item);
        break;
    case 887:
        PrintEquipment(item);
        break;
    default:
        PrintOtherItem(item);
        break;
    }
    PrintContainerUse(item);
    PrintDamage(item);
    m_yLeft = m_y;
    m_y = top;
    PrintMagic(item);
    return std::min(m_y, m_yLeft);
}

// --- the blocks ---

void CBundlePrintView::PrintHeading(const CString& heading, const CString& name) {
    // The heading font stays selected on return, so a group line printed next is bold too. Callers
    // switch to the body font themselves.
    SelectPrintFont(m_fontHeading);
    PrintAt(m_columns[0], heading);
    // The width matters only for drawing, so the measuring pass can use 0.
    const int offset = m_pDC ? m_pDC->GetTextExtent(heading + " ").cx : 0;
    PrintLine(m_columns[0] + offset, name);
}

void CBundlePrintView::PrintCost(const CID& item) {
    const int cost = CIDNumber(item, 1);
    if (cost == 0 || cost == kNotGiven)
        return;
    PrintIntValue(m_columns[0], "Cost:", m_columns[1], cost);
    const int offset = m_pDC ? m_pDC->GetTextExtent(m_text + " ").cx : 0;
    // PrintIntValue has already moved down a line. Adding m_lineHeight goes back up to put the
    // money type just after the amount, without moving m_y.
    TextOutAt(m_columns[1] + offset, m_y + m_lineHeight, item.GetMoneyType());
}

void CBundlePrintView::PrintNumber(const CID& item, const char* label, int number,
                                   bool unlessZero) {
    const int value = CIDNumber(item, number);
    // With unlessZero a 0 takes no line, as for a weapon's quantity; without it a 0 is printed, as
    // for AC. The value -99 is left out either way.
    if (!(unlessZero && value == 0))
        PrintIntValue(m_columns[0], label, m_columns[1], value);
}

void CBundlePrintView::PrintWeightToHands(const CID& item) {
    PrintFloatValue(m_columns[0], "Weight:", m_columns[1], item.m_fWeight);
    PrintCost(item);
    PrintNumber(item, "Quantity:", 16, true);
    PrintNumber(item, "AC:", 2, false);
    PrintNumber(item, "# of Hands Required", 4, true);
}

void CBundlePrintView::PrintWeapon(const CID& item) {
    const int c0 = m_columns[0];
    const int c1 = m_columns[1];
    PrintHeading("Weapon:", item.GetName());
    // What strings A, B and C hold depends on the category: the group is C for a weapon but A for
    // armor and equipment.
    PrintLine(c0, "Group: " + item.GetStringC());
    SelectPrintFont(m_fontBody);
    PrintPair(c0, "Size:", c1, item.GetStringA());
    PrintPair(c0, "Piercing/Bludgeoning/Slashing:", c1, item.GetStringB());
    PrintWeightToHands(item);
    PrintPair(c0, "Missile/Melee:", c1, UseText(CIDNumber(item, 10)));
    PrintNumber(item, "Speed Factor:", 14, true);
    PrintWornAs(item);
}

void CBundlePrintView::PrintArmor(const CID& item) {
    PrintHeading("Armor:", item.GetName());
    PrintLine(m_columns[0], "Group: " + item.GetStringA());
    SelectPrintFont(m_fontBody);
    PrintWeightToHands(item);
    PrintWornAs(item);
}

// Numbers 2, 3, 5 and 6 are measurements here, while other blocks read 2 as AC and PrintWornAs
// reads 5 and 6 as flags. PrintWornAs is therefore not called: a width of 1 would be taken for a
// worn item.
void CBundlePrintView::PrintContainerItem(const CID& item) {
    const int c0 = m_columns[0];
    const int c1 = m_columns[1];
    PrintHeading("Container Item:", item.GetName());
    SelectPrintFont(m_fontBody);
    if (item.m_fWeight != 0.0f)
        PrintFloatValue(c0, "Weight:", c1, item.m_fWeight);
    PrintCost(item);
    PrintNumber(item, "Quantity:", 16, false);
    PrintNumber(item, "Size:", 2, true);
    PrintNumber(item, "Height:", 3, true);
    PrintNumber(item, "Width:", 5, true);
    PrintNumber(item, "Depth:", 6, true);
    if (item.m_fCapacity != 0.0f)
        PrintFloatValue(c0, "Maximum Weight:", c1, item.m_fCapacity);
}

void CBundlePrintView::PrintEquipment(const CID& item) {
    const int c0 = m_columns[0];
    const int c1 = m_columns[1];
    PrintHeading("Equipment:", item.GetName());
    PrintLine(c0, "Group: " + item.GetStringA());
    SelectPrintFont(m_fontBody);
    PrintPair(c0, "Type:", c1, item.GetStringB());
    PrintPair(c0, "Units:", c1, item.GetStringC());
    PrintFloatValue(c0, "Weight:", c1, item.m_fWeight);
    PrintCost(item);
    PrintNumber(item, "Quantity:", 16, false);
    PrintNumber(item, "# of Hands Required", 4, true);
    PrintPair(c0, "Missile/Melee:", c1, UseText(CIDNumber(item, 10)));
    PrintWornAs(item);
}

void CBundlePrintView::PrintOtherItem(const CID& item) {
    const int c0 = m_columns[0];
    const int c1 = m_columns[1];
    PrintHeading("Item:", item.GetName());
    PrintLine(c0, "Group: " + CategoryGroup(CIDNumber(item, 51)));
    SelectPrintFont(m_fontBody);
    PrintFloatValue(c0, "Weight:", c1, item.m_fWeight);
    PrintCost(item);
    PrintNumber(item, "Quantity:", 16, false);
    PrintNumber(item, "AC:", 2, false);
    PrintWornAs(item);
}

void CBundlePrintView::PrintWornAs(const CID& item) {
    // Number 5 is the switch for the whole group: unless it is 1, flags 6 to 9 are not looked at.
    if (CIDNumber(item, 5) != 1)
        return;
    const std::pair<int, const char*> lines[] = {
        {6, "This item can be worn as a robe."},
        {7, "This item can be worn as Gloves."},
        {8, "This item can be worn as Shoes or Boots."},
        {9, "This item can be worn as a Hat or Helmet."},
    };
    for (const auto& [number, text] : lines)
        if (CIDNumber(item, number) == 1)
            PrintLine(m_columns[0], text);
}

void CBundlePrintView::PrintContainerUse(const CID& item) {
    const std::pair<int, const char*> lines[] = {
        {37, "This item can be used as a container."},
        {38, "This item can be put in a Knife Sheath."},
        {39, "This item can be put in a Scabbard."},
        {40, "This item can be put in a Bolt Case."},
        {41, "This item can be put in a Quiver."},
        {42, "This item can be put in a Boot or Shoe."},
        {43, "This item can be put in a Hat or Helmut."},
    };
    // The test comes before the blank line and the heading, so an item with no such use takes up
    // no space. A flag counts only when it is exactly 1.
    if (std::none_of(std::begin(lines), std::end(lines),
                     [&item](const auto& line) { return CIDNumber(item, line.first) == 1; }))
        return;
    m_y -= m_lineHeight;
    SelectPrintFont(m_fontHeading);
    PrintLine(m_columns[0], "Container:");
    SelectPrintFont(m_fontBody);
    for (const auto& [number, text] : lines)
        if (CIDNumber(item, number) == 1)
            PrintLine(m_columns[0], text);
}

void CBundlePrintView::PrintDamage(const CID& item) {
    // The block is left out only when all six numbers are 0 or all six are -99. A single set
    // number prints both damage lines.
    if (AllEqual(item, 44, 49, 0) || AllEqual(item, 44, 49, kNotGiven))
        return;
    m_y -= m_lineHeight;
    SelectPrintFont(m_fontHeading);
    PrintLine(m_columns[0], "Damage:");
    SelectPrintFont(m_fontBody);
    // The bonus is stored ahead of its dice: 44 is the bonus, 45 the dice and 46 the sides, so 44
    // = 1, 45 = 2, 46 = 4 prints "2d4+1". Numbers 47 to 49 follow the same order.
    PrintPair(m_columns[0], "Damage S-M:", m_columns[1],
              DamageText(CIDNumber(item, 45), CIDNumber(item, 46), CIDNumber(item, 44)));
    PrintPair(m_columns[0], "Damage L:", m_columns[1],
              DamageText(CIDNumber(item, 48), CIDNumber(item, 49), CIDNumber(item, 47)));
}

void CBundlePrintView::PrintMagic(const CID& item) {
    // Number 20 switches the block on, and at least one of 21 to 36 must differ from 0, or the
    // heading would stand alone.
    if (CIDNumber(item, 20) == 0 || AllEqual(item, 21, 36, 0))
        return;
    const int c2 = m_columns[2];
    const int c3 = m_columns[3];
    // Zero means no adjustment and takes no line. Negative values are printed, except -99, which
    // PrintIntValue drops.
    auto line = [&](int number, const char* label) {
        const int value = CIDNumber(item, number);
        if (value != 0)
            PrintIntValue(c2, label, c3, value);
    };
    SelectPrintFont(m_fontHeading);
    PrintLine(c2, "Magic:");
    SelectPrintFont(m_fontBody);
    const std::pair<int, const char*> abilities[] = {
        {21, "XP Value:"},
        {22, "Strength Adjustment:"},
        {23, "Dexterity Adjustment:"},
        {24, "Constitution Adjustment:"},
        {25, "Intelligence Adjustment:"},
        {26, "Wisdom Adjustment:"},
        {27, "Charisma Adjustment:"},
        {28, "Exceptional Strength:"},
    };
    for (const auto& [number, label] : abilities)
        line(number, label);
    if (!AllEqual(item, 29, 33, 0)) {
        PrintLine(c2, "Saving Throw Adjustment for:");
        // Each label prints its own number: 32 is the save against spells,
        // 33 against breath weapons, as the item dialog stores them.
        const std::pair<int, const char*> saves[] = {
            {29, "  Paralization, Poison or Death Magic:"},
            {30, "  Rod, Staff, or Wand:"},
            {31, "  Petrification or Polymorph:"},
            {33, "  Breath Weapon:"},
            {32, "  Spell:"},
        };
        for (const auto& [number, label] : saves)
            line(number, label);
    }
    line(34, "Armor Class Adjustment:");
    line(35, "To Hit Adjustment:");
    line(36, "To Damage Adjustment:");
}

CEncounterBundle::CEncounterBundle(const CString& bundleName) : m_name(bundleName) {
    if (bundleName.IsEmpty())
        return;
    CFileList store(CFileList::kBundles);
    const CString path = store.FindByName(bundleName);
    // Set before the search, so a name that is not found leaves the state at missing. An empty
    // name returns earlier and keeps the initial state.
    m_state = State::missing;
    if (path.IsEmpty())
        return;
    m_bundle = std::make_unique<CBundleDoc>();
    m_state =
        records::OpenRecord(*m_bundle, bundleName, path) ? State::readable : State::unreadable;
    // The title then shows the name as the store's index has it. Without an entry, the name given
    // by the caller stays.
    const int entry = store.FindEntry(bundleName, path);
    if (entry >= 0)
        m_name = store.GetNames().GetAt(entry);
}

CEncounterBundle::~CEncounterBundle() = default;

void CEncounterBundle::PrintPages(CDC* dc, CPrintInfo* info) {
    if (m_state != State::readable)
        return;
    // The view borrows the item array from m_bundle, which outlives this local object.
    CBundlePrintView view(&m_bundle->m_items, m_name, m_bundle->m_platinum, m_bundle->m_gold,
                          m_bundle->m_silver, m_bundle->m_copper, m_bundle->m_electrum);
    view.m_bContinuePrinting = 1;
    do {
        // The caller's page must be open on entry, since it is closed first and the bundle starts
        // on a fresh one. The last page is left open for the caller to end.
        dc->EndPage();
        // A page that cannot be started ends the job when the sheet returns.
        if (dc->StartPage() <= 0)
            return;
        // This loop does not go through OnPrepareDC, so the mapping mode is set here. OnPrint
        // works in twips and also reads m_rectDraw, which the caller must supply in the same
        // units.
        dc->SetMapMode(MM_TWIPS);
        view.OnPrint(dc, info);
    } while (view.m_bContinuePrinting);
}

void PrintEncounterBundle(const CString& bundleName, CDC* dc, CPrintInfo* info) {
    // The temporary lives until PrintPages returns, so the bundle stays loaded while it prints. An
    // empty, missing or unreadable bundle adds no page.
    CEncounterBundle(bundleName).PrintPages(dc, info);
}
