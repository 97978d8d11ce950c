/*
 * Runs a shop page from showing to hiding on a ShopModel. Showing loads the record's purchases
 * into the model, fills the lists and ends in Refresh; buying, selling and toggling change the
 * model first, then rebuild the purchase lists and refresh. Refresh derives money, weight and
 * movement from the model and pushes them to the digit displays and the form. Hiding stores the
 * model in the record and clears it, with m_bLoaded guarding against storing an empty one.
 * Purchase lines carry catalogue IDs, so an item is found by ID and not by line position.
 */
#include "chargen/shop_page.h"

#include "chargen/char_sheet.h"
#include "chargen/page_support.h"
#include "chargen/rules/movement_table.h"
#include "kit/program_services.h"
#include "platform/core/message_box.h"
#include "platform/ui/app.h"

#include <algorithm>

using namespace chargen;

namespace {

// Pixels to the template's dialog units (the page is 774 by 476 pixels,
// 516 by 293 units).
DialogItem ListItem(const shop::ListPlace& list) {
    return {static_cast<int>(list.id),
            "LISTBOX",
            "",
            UnitsX(list.left),
            UnitsY(list.top),
            UnitsX(list.width),
            UnitsY(list.height),
            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
                LBS_NOINTEGRALHEIGHT | (list.sorted ? LBS_SORT : 0)};
}

} // namespace

// Builds the controls that DoDataExchange later looks up by id, so the two must agree: a form id
// of 0 means the shop has no such field, and both skip it. The edits and labels lack WS_VISIBLE
// and exist to hold values or help topics; the figures the player sees are the digit displays.
DialogTemplate ShopTemplate(const shop::Layout& layout) {
    DialogTemplate t = PageTemplate(layout.templateId);
    t.items = {ListItem(layout.allPurchases), ListItem(layout.purchased), ListItem(layout.forSale)};
    const shop::FormIds& f = layout.form;
    for (unsigned id : {f.gold, f.silver, f.copper, f.weight, f.coinWeight, f.movement, f.clothing})
        if (id)
            t.items.push_back(
                {static_cast<int>(id), "EDIT", "", 0, 0, 0, 0, WS_CHILD | ES_AUTOHSCROLL});
    // Ids 1580 and 1581 hold the movement and weight row captions, bound by the same numbers in
    // DoDataExchange.
    t.items.push_back({1580, "STATIC", "", 0, 0, 0, 0, WS_CHILD});
    t.items.push_back({1581, "STATIC", "", 0, 0, 0, 0, WS_CHILD});
    for (const shop::Caption& caption : layout.captions)
        if (caption.topic && caption.topic != 5016 && caption.topic != 5007)
            t.items.push_back({caption.topic, "STATIC", caption.text, UnitsX(caption.box.left),
                               UnitsY(caption.box.top),
                               UnitsX(caption.box.right - caption.box.left),
                               UnitsY(caption.box.bottom - caption.box.top), WS_CHILD});
    return t;
}

// The page keeps a reference to the layout, not a copy, so the layout must outlive the page.
// `ownList` selects which of the model's purchase lists Buy and SellSelected work on.
CShopPage::CShopPage(const shop::Layout& layout, ShopModel::List ownList)
    : CMyPage(layout.templateId), m_layout(layout), m_ownList(ownList) {
    m_strScriptPath += layout.script;
    for (const char* sound : layout.sounds)
        m_saSounds.Add(m_strWizardFolder + sound);
    m_strBackgroundName = layout.background;
    for (const layout::HelpRegion& region : layout.regions)
        m_helpRegions.Add(region.topic, region.box.left, region.box.top, region.box.right,
                          region.box.bottom);
    m_strMovementCaption = shop::kMovementCaption;
    m_strWeightCaption = shop::kWeightCaption;
    OnControlNotify(layout.forSale.id, LBN_DBLCLK, [this] { BuySelected(); });
    OnControlNotify(layout.forSale.id, LBN_SELCHANGE, [this] { ShowSelectedPicture(); });
    OnControlNotify(layout.purchased.id, LBN_DBLCLK, [this] { SellSelected(); });
    OnControlNotify(layout.allPurchases.id, LBN_DBLCLK, [this] { ToggleCarried(); });
}

// Null when the parent is not a CPSheet; Record passes that on as a null record, and loading and
// storing are then skipped.
CPSheet* CShopPage::Sheet() const {
    return dynamic_cast<CPSheet*>(GetParent());
}

CCharRecord* CShopPage::Record() const {
    CPSheet* sheet = Sheet();
    return sheet ? &sheet->CharacterHost().GetCharRecord() : nullptr;
}

void CShopPage::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(m_layout.allPurchases.id), m_listAllPurchases);
    DDX_Control(dx, static_cast<int>(m_layout.purchased.id), m_listPurchased);
    DDX_Control(dx, static_cast<int>(m_layout.forSale.id), m_listForSale);
    const shop::FormIds& f = m_layout.form;
    auto exchange = [dx](unsigned id, auto& value) {
        if (id)
            DDX_Text(dx, static_cast<int>(id), value);
    };
    exchange(f.gold, m_nGold);
    exchange(f.silver, m_nSilver);
    exchange(f.copper, m_nCopper);
    exchange(f.weight, m_fWeightCarried);
    exchange(f.coinWeight, m_fCoinWeight);
    exchange(f.movement, m_nMovement);
    exchange(f.clothing, m_fClothing);
    DDX_Text(dx, 1580, m_strMovementCaption);
    DDX_Text(dx, 1581, m_strWeightCaption);
}

int CShopPage::OnCreate(LPCREATESTRUCT cs) {
    if (CMyPage::OnCreate(cs) == -1)
        return -1;
    const shop::Box& p = shop::kPictureButton;
    m_pageButton.Create("", WS_VISIBLE | BS_OWNERDRAW, CRect(p.left, p.top, p.right, p.bottom),
                        this, 216);
    CreateDisplays();
    return 0;
}

void CShopPage::CreateDisplays() {
    for (int c = 0; c < shop::kRowCells; ++c) {
        const int left = shop::kRowLeft + c * shop::kRowStep;
        // Both rows use the same left edge for column c, kRowLeft + c * kRowStep, so a movement
        // rate lines up with its weight threshold.
        for (auto [row, top] : {std::pair{m_movementRow, shop::kMovementRowTop},
                                std::pair{m_weightRow, shop::kWeightRowTop}}) {
            CreateDigitButton(row[c], left, top, left + 30, top + 10, 0);
            row[c].m_cells = 3;
            row[c].m_rightAligned = 1;
        }
    }
    for (int coin = 0; coin < 3; ++coin) {
        const CRect cell = MakeCellRect(shop::kCoinTop, shop::kCoinLeft[coin]);
        CreateDigitButton(m_coins[coin], cell.left, cell.top, cell.right + 20, cell.bottom, 0);
    }
    const CRect movement = MakeCellRect(shop::kMovementTop, shop::kMovementLeft);
    CreateDigitButton(m_movement, movement.left, movement.top, movement.right, movement.bottom, 0);
    auto make = [this](CDigitButton& button, const shop::Box& box, int cells, int value) {
        CreateDigitButton(button, box.left, box.top, box.right, box.bottom, value);
        button.m_cells = cells;
        button.m_rightAligned = cells > 2 ? 1 : 0;
    };
    // Four digits' cells fill the box of the whole pounds.
    make(m_weightWhole, shop::kWeightWhole, 4, 5);
    make(m_weightPoint, shop::kWeightPoint, 1, 99999);
    const shop::Box& h = shop::kWeightHundredths;
    m_weightHundredths.Create(*this, CRect(h.left, h.top, h.right, h.bottom));
    // Set last: ShowMovementRow and Refresh test it before they touch a display.
    m_displaysMade = true;
}

void CShopPage::OnDestroy() {
    for (CDigitButton* row : {m_weightRow, m_movementRow})
        for (int c = 0; c < shop::kRowCells; ++c)
            row[c].DestroyWindow();
    for (CDigitButton& coin : m_coins)
        coin.DestroyWindow();
    for (CDigitButton* d : {&m_movement, &m_weightWhole, &m_weightPoint})
        d->DestroyWindow();
    m_weightHundredths.Destroy();
    m_displaysMade = false;
    CMyPage::OnDestroy();
}

void CShopPage::PlaceLists() {
    CFont* font = nullptr;
    if (CProgramServices* services = GetProgramServices())
        font = services->FixedFont();
    for (auto [list, place] : {std::pair{&m_listAllPurchases, m_layout.allPurchases},
                               std::pair{&m_listPurchased, m_layout.purchased},
                               std::pair{&m_listForSale, m_layout.forSale}}) {
        if (!list->GetSafeHwnd())
            continue;
        list->MoveWindow(place.left, place.top, place.width, place.height);
        if (font)
            list->SetFont(font);
        list->SetCurSel(-1);
    }
}

void CShopPage::LoadCatalogue(int category) {
    CWaitCursor wait;
    if (!m_catalogue)
        m_catalogue = std::make_unique<CIDRay>();
    m_catalogue->LoadCategory(category, FALSE);
    // The lists borrow the catalogue's item array for their help, so the catalogue must stay alive
    // as long as they use it.
    for (CHelpListBox* list : {&m_listAllPurchases, &m_listPurchased, &m_listForSale})
        list->m_pItems = &m_catalogue->m_items;
}

// Returns borrowed pointers in catalogue order; entries that are not a CID are dropped. Do not
// keep them across LoadCatalogue, which loads into the same object again.
std::vector<const CID*> CShopPage::CatalogueItems() const {
    std::vector<const CID*> items;
    if (m_catalogue)
        for (int i = 0; i < m_catalogue->m_items.GetSize(); ++i)
            if (const auto* item = dynamic_cast<const CID*>(m_catalogue->m_items.GetAt(i)))
                items.push_back(item);
    return items;
}

const CID* CShopPage::CatalogueItem(int id) const {
    if (id == 0)
        return nullptr;
    for (const CID* item : CatalogueItems())
        if (item->m_nID == id)
            return item;
    return nullptr;
}

// SelectedSaleItem passes 0 as `none`, which CatalogueItem turns into nullptr, so a missing
// selection and a heading end the same way.
int CShopPage::SelectedSaleId(int none) const {
    if (!m_listForSale.GetSafeHwnd() || m_listForSale.GetCurSel() < 0)
        return none;
    return static_cast<int>(m_listForSale.GetItemData(m_listForSale.GetCurSel()));
}

BOOL CShopPage::SelectSaleLine(const CString& prefix) {
    if (!m_listForSale.GetSafeHwnd())
        return FALSE;
    const int index = m_listForSale.FindString(-1, prefix);
    if (index < 0)
        return FALSE;
    CString text;
    m_listForSale.GetText(index, text);
    // The list's search wraps round and ignores case; only a true beginning counts.
    if (text.Left(prefix.GetLength()).CompareNoCase(prefix) != 0)
        return FALSE;
    m_listForSale.SetCurSel(index);
    return TRUE;
}

void CShopPage::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show) {
        // Only purchases loaded by a showing go back: a page hidden twice
        // must not empty the record.
        if (!m_bLoaded)
            return;
        if (GetSafeHwnd())
            UpdateData(TRUE);
        // Must run while m_bLoaded is still true, or StoreToRecord would write nothing. The model
        // is cleared after that, once its purchases are in the record.
        StoreToRecord();
        m_shop.Clear();
        m_bLoaded = false;
        for (CHelpListBox* list : {&m_listAllPurchases, &m_listPurchased})
            if (list->GetSafeHwnd())
                list->ResetContent();
        return;
    }
    SetBackground(m_layout.background);
    PlaceLists();
    m_fClothing = kClothingWeight;
    if (CCharRecord* record = Record())
        m_shop.Load(*record);
    m_bLoaded = true;
    FillForSaleList();
    AfterLoad();
    FillPurchaseLists();
    // Makes Refresh write the weight thresholds again, since the Strength values may have changed
    // since the last showing.
    m_bWeightRowShown = 0;
    ShowMovementRow();
    Refresh();
}

void CShopPage::StoreToRecord() {
    // m_bLoaded keeps a call on a hidden page from replacing the record's lists with the cleared
    // model.
    if (CCharRecord* record = Record(); record && m_bLoaded)
        m_shop.Store(*record);
}

BOOL CShopPage::Buy(const CID& item, int count) {
    if (!m_shop.Buy(m_ownList, item, count))
        return FALSE;
    FillPurchaseLists();
    Refresh();
    return TRUE;
}

void CShopPage::SellSelected() {
    if (!m_listPurchased.GetSafeHwnd())
        return;
    const int selected = m_listPurchased.GetCurSel();
    if (selected < 0)
        return;
    // The ID goes to the model, not the line number, because the lines of a sorted list need not
    // follow the order of the purchases.
    if (!m_shop.Sell(m_ownList, static_cast<int>(m_listPurchased.GetItemData(selected))))
        return;
    FillPurchaseLists();
    Refresh();
}

void CShopPage::ToggleCarried() {
    if (!m_listAllPurchases.GetSafeHwnd())
        return;
    UpdateData(TRUE);
    const int selected = m_listAllPurchases.GetCurSel();
    if (selected < 0)
        return;
    const int id = static_cast<int>(m_listAllPurchases.GetItemData(selected));
    // An ID the model does not know raises the message box, an unchanged mark is passed over in
    // silence, and a switched mark rebuilds the lists and recounts weight and movement.
    switch (m_shop.ToggleCarried(id)) {
    case ShopModel::Toggle::kNotFound:
        VyxMessageBox(kCarriedErrorText, kCarriedErrorCaption, MB_OK);
        return;
    case ShopModel::Toggle::kUnchanged:
        return;
    case ShopModel::Toggle::kSwitched:
        FillPurchaseLists();
        Refresh();
        return;
    }
}

void CShopPage::FillPurchaseLists() {
    if (!m_listPurchased.GetSafeHwnd() || !m_listAllPurchases.GetSafeHwnd())
        return;
    auto refill = [](CHelpListBox& list, auto&& fill) {
        const int selected = list.GetCurSel();
        const DWORD_PTR keep = selected >= 0 ? list.GetItemData(selected) : 0;
        list.ResetContent();
        fill();
        for (int i = 0; selected >= 0 && i < list.GetCount(); ++i)
            if (list.GetItemData(i) == keep) {
                list.SetCurSel(i);
                break;
            }
    };
    auto add = [](CHelpListBox& list, const CString& line, const CID& item) {
        // A sorted list may insert the line anywhere, so the ID is attached at the index AddString
        // returns.
        const int index = list.AddString(line);
        list.SetItemData(index, static_cast<DWORD_PTR>(item.m_nID));
    };
    refill(m_listPurchased, [&] {
        for (const auto& item : m_shop.Purchases(m_ownList))
            add(m_listPurchased, FormatPurchasedLine(*item), *item);
    });
    refill(m_listAllPurchases, [&] {
        for (ShopModel::List list : {ShopModel::kArmor, ShopModel::kWeapons, ShopModel::kEquipment})
            for (const auto& item : m_shop.Purchases(list))
                add(m_listAllPurchases, FormatAllPurchasesLine(*item), *item);
    });
}

void CShopPage::ShowMovementRow() {
    if (!m_displaysMade)
        return;
    // Rates are shown for a base move of 12 or 6; with another value the row keeps what it showed.
    if (m_nBaseMove != 12 && m_nBaseMove != 6)
        return;
    // Weight 0, Strength 3 and no exceptional Strength are fixed arguments, so the rates written
    // here vary with the base move alone. The character's own Strength enters in Refresh, with the
    // thresholds.
    const MovementTable::Result result = MovementTable::Lookup(0, 3, 0, m_nBaseMove);
    for (int c = 0; c < shop::kRowCells; ++c)
        SetDigitButtonValue(m_movementRow[c], result.rates[c]);
}

void CShopPage::Refresh() {
    const CoinSplit coins = m_shop.Coins();
    m_nGold = coins.gold;
    m_nSilver = coins.silver;
    m_nCopper = coins.copper;
    m_fCoinWeight = coins.weight;
    m_fWeightCarried = m_shop.WeightCarried();
    const MovementTable::Result movement =
        MovementTable::Lookup(m_fWeightCarried, m_nStrength, m_nExceptional, m_nBaseMove);
    m_nMovement = movement.rate;
    if (m_displaysMade) {
        const int values[3] = {m_nGold, m_nSilver, m_nCopper};
        for (int coin = 0; coin < 3; ++coin) {
            SetDigitButtonValue(m_coins[coin], 9999);
            SetDigitButtonValue(m_coins[coin], values[coin]);
        }
        // The last argument picks the part: 1 gives the whole pounds, 0 the hundredths.
        SetDigitButtonValue(m_weightWhole, WeightSplit(m_fWeightCarried, 1));
        m_weightHundredths.Show(WeightSplit(m_fWeightCarried, 0));
        SetDigitButtonValue(m_movement, m_nMovement);
        // The thresholds are written once per showing, and OnShowWindow clears the flag. It is set
        // inside the m_displaysMade test, so a Refresh without displays leaves the row still to be
        // written.
        if (!m_bWeightRowShown) {
            for (int c = 0; c < shop::kRowCells; ++c)
                SetDigitButtonValue(m_weightRow[c], movement.thresholds[c]);
            m_bWeightRowShown = 1;
        }
    }
    // Comes last, so that the form's edits receive the figures computed above.
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void CShopPage::ShowPictureFile(const CString& name) {
    if (!m_pageButton.GetSafeHwnd())
        return;
    if (!name.IsEmpty())
        m_pageButton.LoadUpFaceFile(name);
    // RDW_UPDATENOW paints at once instead of waiting for the next paint message; this happens for
    // an empty name too.
    m_pageButton.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CShopPage::OnRButtonDown(UINT, CPoint point) {
    // HitTest gives 0 outside the help regions, and then no help opens.
    if (const int topic = m_helpRegions.HitTest(point))
        OpenPageHelp(*this, topic);
}
