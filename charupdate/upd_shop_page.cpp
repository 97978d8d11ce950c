/*
 * Runs a shop page: a list of goods from the item catalogues, the page's own purchases, and the
 * purchases of all lists, with weight and movement displays. Showing the page loads the record
 * into m_shop and fills the lists; hiding it stores the model back and empties it. Each change to
 * the purchases is followed by ShowWeight and then ComputeMovementRate, because the rate is looked
 * up from the shown weight. Purchase lines carry raw pointers to items the model owns, so such a
 * pointer must not be used once its item has left the model.
 */
#include "charupdate/upd_shop_page.h"

#include "chargen/page_support.h"
#include "chargen/rules/movement_table.h"
#include "charupdate/custom_item_editor_link.h"
#include "charupdate/upd_sheet.h"
#include "kit/program_services.h"
#include "platform/core/message_box.h"
#include "platform/ui/app.h"

using namespace chargen;
using namespace charupdate;

namespace {

// Pixels to the template's dialog units (774 by 476 pixels, 516 by 293 units).
DialogItem ListItem(const ushop::ListPlace& list, bool tabStops) {
    // The pixel places are converted to dialog units here; PlaceControls later moves the lists to
    // the exact pixels. Without LBS_SORT a list keeps the order in which lines are added.
    return {static_cast<int>(list.id),
            "LISTBOX",
            "",
            UnitsX(list.left),
            UnitsY(list.top),
            UnitsX(list.width),
            UnitsY(list.height),
            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
                LBS_NOINTEGRALHEIGHT | (list.sorted ? LBS_SORT : 0) |
                (tabStops ? LBS_USETABSTOPS : 0)};
}

// Created without WS_VISIBLE: the edit gives DoDataExchange a control to write the weight or
// movement to.
DialogItem HiddenEdit(unsigned id) {
    return {static_cast<int>(id), "EDIT", "", 0, 0, 30, 10, WS_CHILD | ES_READONLY};
}

} // namespace

// The template id is compared with the armour page's, so that page's sale list alone expands tab
// stops.
DialogTemplate UpdShopTemplate(const ushop::ShopPage& page) {
    DialogTemplate t = PageTemplate(page.layout.templateId);
    t.fontFace = "Courier New";
    t.items = {ListItem(page.layout.forSale,
                        page.layout.templateId == ushop::kArmourPage.layout.templateId),
               ListItem(page.layout.purchased, false), ListItem(page.layout.allPurchases, false)};
    t.items.push_back(HiddenEdit(page.weightEdit));
    t.items.push_back(HiddenEdit(page.movementEdit));
    // These two hold no place on the page but must exist, since DoDataExchange exchanges the
    // movement and weight captions with them.
    t.items.push_back({1580, "STATIC", "", 0, 0, 0, 0, WS_CHILD});
    t.items.push_back({1581, "STATIC", "", 0, 0, 0, 0, WS_CHILD});
    for (int k = 0; k < 2; ++k) {
        // An id of 0 means the page has no such button; the same test guards each later use of the
        // ids.
        if (!page.kindButtons[k])
            continue;
        const ushop::Box& b = page.kindPlaces[k];
        t.items.push_back({static_cast<int>(page.kindButtons[k]), "BUTTON", "", UnitsX(b.left),
                           UnitsY(b.top), UnitsX(b.right - b.left), UnitsY(b.bottom - b.top),
                           WS_CHILD | WS_VISIBLE | BS_OWNERDRAW});
    }
    return t;
}

// All page differences come from the `page` table; `ownList` names the model list that this page
// buys into and removes from.
CUpdShopPage::CUpdShopPage(const ushop::ShopPage& page, ShopModel::List ownList)
    : CMyPage(page.layout.templateId), m_page(page), m_ownList(ownList),
      m_helpRegions(CHelpRegions::InPixels(page.helpCapacity)) {
    m_strScriptPath += page.layout.script;
    for (const char* sound : page.layout.sounds)
        m_saSounds.Add(m_strWizardFolder + sound);
    m_strBackgroundName = page.layout.background;
    for (const ushop::HelpRegion& region : page.layout.regions)
        m_helpRegions.Add(region.topic, region.box.left, region.box.top, region.box.right,
                          region.box.bottom);
    // Set once here, because the cells' windows are destroyed and made again with each hiding and
    // showing while the objects stay.
    for (auto& row : {&m_weightRow, &m_rateRow})
        for (CDigitButton& cell : *row) {
            cell.m_cells = 3;
            cell.m_rightAligned = 1;
        }
    const auto& l = page.layout;
    OnControlNotify(l.forSale.id, LBN_DBLCLK, [this] { OnBuyItem(); });
    OnControlNotify(l.forSale.id, LBN_SELCHANGE, [this] { OnForSaleSelChange(); });
    OnControlNotify(l.purchased.id, LBN_DBLCLK, [this] { OnRemoveItem(); });
    OnControlNotify(l.allPurchases.id, LBN_DBLCLK, [this] { OnToggleCarried(); });
    OnCommandId(page.customButton, [this] { OnCustomItem(); });
    // Both buttons share one handler that needs no index: which kind is wanted can be read from
    // the buttons' selected state, as ShowsMagic does.
    for (int k = 0; k < 2; ++k)
        if (page.kindButtons[k])
            OnCommandId(page.kindButtons[k], [this] { FillForSaleList(); });
}

CUpdShopPage::~CUpdShopPage() = default;

// Null when the parent is not the update sheet. The record is asked for on each call, so the page
// keeps no pointer to it.
CCharRecord* CUpdShopPage::Record() const {
    auto* sheet = dynamic_cast<CUpdSheet*>(GetParent());
    return sheet ? &sheet->CharacterHost().GetCharRecord() : nullptr;
}

// A non-null m_catalogue marks the work as done. The second catalogue is only created here and
// stays empty until EnsureMagicCatalogue loads it.
void CUpdShopPage::LoadCatalogues() {
    if (m_catalogue)
        return;
    m_catalogue = std::make_unique<CIDRay>();
    m_catalogue->LoadCategory(m_page.categories[0], TRUE);
    m_magicCatalogue = std::make_unique<CIDRay>();
    // The lists keep the address of the catalogue's item container, so this CIDRay must live on
    // and be reloaded in place, never replaced.
    for (CHelpListBox* list : {&m_listForSale, &m_listPurchased, &m_listAllPurchases})
        list->m_pItems = &m_catalogue->m_items;
}

// Needs LoadCatalogues to have run, since it uses m_magicCatalogue unchecked. A negative category
// means that the page has no magic goods; otherwise they are loaded once, on first need.
void CUpdShopPage::EnsureMagicCatalogue() {
    if (m_bMagicLoaded || m_page.categories[1] < 0)
        return;
    CWaitCursor wait;
    m_magicCatalogue->LoadCategory(m_page.categories[1], TRUE);
    m_bMagicLoaded = 1;
}

bool CUpdShopPage::ShowsMagic() const {
    return m_page.kindButtons[1] && m_kindButtons[1].m_selected;
}

// Takes care of the loading order itself, so callers can ask for the catalogue at any time.
CIDRay* CUpdShopPage::ShownCatalogue() {
    LoadCatalogues();
    if (!ShowsMagic())
        return m_catalogue.get();
    EnsureMagicCatalogue();
    return m_magicCatalogue.get();
}

// Before the button has a window its Select cannot be used, so both flags are set by hand, keeping
// exactly one of them on.
void CUpdShopPage::ChooseKind(bool magic) {
    CRadioDibButton& button = m_kindButtons[magic ? 1 : 0];
    if (button.GetSafeHwnd())
        button.Select();
    else {
        m_kindButtons[0].m_selected = magic ? 0 : 1;
        m_kindButtons[1].m_selected = magic ? 1 : 0;
    }
    FillForSaleList();
}

void CUpdShopPage::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(m_page.layout.forSale.id), m_listForSale);
    DDX_Control(dx, static_cast<int>(m_page.layout.purchased.id), m_listPurchased);
    DDX_Control(dx, static_cast<int>(m_page.layout.allPurchases.id), m_listAllPurchases);
    // DDX_Control fails on an id with no control in the dialog, so buttons the page lacks must be
    // skipped.
    for (int k = 0; k < 2; ++k)
        if (m_page.kindButtons[k])
            DDX_Control(dx, static_cast<int>(m_page.kindButtons[k]), m_kindButtons[k]);
    DDX_Text(dx, static_cast<int>(m_page.weightEdit), m_fShownWeight);
    DDX_Text(dx, static_cast<int>(m_page.movementEdit), m_nMovement);
    DDX_Text(dx, 1580, m_strMovementCaption);
    DDX_Text(dx, 1581, m_strWeightCaption);
}

BOOL CUpdShopPage::OnInitDialog() {
    CMyPage::OnInitDialog();
    for (int k = 0; k < 2; ++k) {
        m_kindButtons[k].m_group = 0;
        m_kindButtons[k].m_smallFaces = 1; // their 14 by 14 places take the small gems
    }
    // The ordinary kind starts out selected. The flag and the group's selection are set to the
    // same button before the group is initialised.
    if (m_page.kindButtons[0]) {
        m_kindButtons[0].m_selected = 1;
        m_pGroup0Selection = &m_kindButtons[0];
        InitRadioGroups(0);
    }
    return TRUE;
}

// Returning -1 makes Windows give up creating the page, so the picture is not built on a failed
// base.
int CUpdShopPage::OnCreate(LPCREATESTRUCT cs) {
    if (CMyPage::OnCreate(cs) == -1)
        return -1;
    InitClientRect();
    // The cell supplies the top left corner only; the size comes from kPictureSize.
    const CRect cell = MakeCellRect(ushop::kPictureTop, ushop::kPictureLeft);
    m_pageButton.Create(
        "", WS_VISIBLE | BS_OWNERDRAW,
        CRect(cell.left, cell.top, cell.left + ushop::kPictureSize, cell.top + ushop::kPictureSize),
        this, 216);
    // A picture file takes precedence; the resource is used when the page names no file.
    if (m_page.firstPicture)
        m_pageButton.LoadUpFaceFile(m_page.firstPicture);
    else
        m_pageButton.SetUpFace(m_page.firstPictureResource);
    return 0;
}

// The page's own child windows go first, while their parent still exists. DestroyDisplays does
// nothing if hiding has already removed them.
void CUpdShopPage::OnDestroy() {
    DestroyDisplays();
    m_pageButton.DestroyWindow();
    CMyPage::OnDestroy();
}

// Called on every showing; the flag keeps a second call from creating the same windows twice.
void CUpdShopPage::CreateDisplays() {
    if (m_displaysMade)
        return;
    for (int c = 0; c < ushop::kRowCells; ++c) {
        // Columns are evenly spaced: column 0 lies at kRowLeft, column 2 at kRowLeft + 2 *
        // kRowStep. Each column gets one cell in the rate row and one in the weight row.
        const int left = ushop::kRowLeft + c * ushop::kRowStep;
        for (auto [row, top] : {std::pair{&m_rateRow, ushop::kRateRowTop},
                                std::pair{&m_weightRow, ushop::kWeightRowTop}}) {
            const CRect cell = MakeCellRect(top, left);
            CreateDigitButton((*row)[static_cast<std::size_t>(c)], cell.left, cell.top,
                              cell.left + 30, cell.bottom, 0);
        }
    }
    const CRect movement = MakeCellRect(ushop::kMovementTop, ushop::kMovementLeft);
    CreateDigitButton(m_movement, movement.left, movement.top, movement.right, movement.bottom, 0);
    auto make = [this](CDigitButton& button, const ushop::Box& box, int cells, int right,
                       int value) {
        button.m_cells = cells;
        button.m_rightAligned = right;
        CreateDigitButton(button, box.left, box.top, box.right, box.bottom, value);
    };
    // Four digits' cells fill the box of the whole pounds.
    make(m_weightWhole, ushop::kWeightWhole, 4, 1, 0);
    make(m_weightPoint, ushop::kWeightPoint, 1, 1, 99999);
    const ushop::Box& h = ushop::kWeightHundredths;
    m_weightHundredths.Create(*this, CRect(h.left, h.top, h.right, h.bottom));
    const ushop::Box& b = ushop::kCustomButton;
    m_customButton.Create("CustomBtn", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                          CRect(b.left, b.top, b.right, b.bottom), this, m_page.customButton);
    m_customButton.SetUpFace(ushop::kCustomFaces[0]);
    m_customButton.SetDownFace(ushop::kCustomFaces[1]);
    m_customButton.SetAltFace(ushop::kCustomFaces[2]);
    m_customButton.LoadBitmaps(ushop::kCustomBitmap, ushop::kCustomBitmap);
    // Comes after LoadBitmaps, because the size is taken from the loaded bitmap.
    m_customButton.SizeToContent();
    m_displaysMade = true;
}

// Clearing the flag at the end lets the next showing build the displays again.
void CUpdShopPage::DestroyDisplays() {
    if (!m_displaysMade)
        return;
    m_customButton.DestroyWindow();
    for (auto* row : {&m_weightRow, &m_rateRow})
        for (CDigitButton& cell : *row)
            cell.DestroyWindow();
    for (CDigitButton* d : {&m_movement, &m_weightWhole, &m_weightPoint})
        d->DestroyWindow();
    m_weightHundredths.Destroy();
    m_displaysMade = false;
}

// Runs on every showing, so it also clears old selections. Without program services the lists keep
// the font they have.
void CUpdShopPage::PlaceControls() {
    CFont* font = nullptr;
    if (CProgramServices* services = GetProgramServices())
        font = services->FixedFont();
    const auto& l = m_page.layout;
    for (auto [list, place] :
         {std::pair{&m_listForSale, l.forSale}, std::pair{&m_listPurchased, l.purchased},
          std::pair{&m_listAllPurchases, l.allPurchases}}) {
        if (!list->GetSafeHwnd())
            continue;
        list->MoveWindow(place.left, place.top, place.width, place.height);
        list->SetCurSel(-1);
        if (font)
            list->SetFont(font);
    }
    for (const ushop::Doubled& edit : m_page.editPlaces)
        MoveDoubled(GetDlgItem(static_cast<int>(edit.id)), edit.x, edit.y);
    for (int k = 0; k < 2; ++k) {
        if (!m_page.kindButtons[k] || !m_kindButtons[k].GetSafeHwnd())
            continue;
        const ushop::Box& b = m_page.kindPlaces[k];
        m_kindButtons[k].MoveWindow(b.left, b.top, b.right - b.left, b.bottom - b.top);
    }
    // Each showing starts again with the ordinary goods, whatever was chosen before. This has to
    // precede FillForSaleList, which follows in OnShowWindow.
    if (m_page.kindButtons[0] && m_kindButtons[0].GetSafeHwnd())
        m_kindButtons[0].Select();
    else
        m_kindButtons[0].m_selected = 1, m_kindButtons[1].m_selected = 0;
}

// Showing and hiding are the page's load and save points: between them the purchases live in
// m_shop, and changes reach the record at the hide.
void CUpdShopPage::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show) {
        DestroyDisplays();
        // A hide without an earlier load must stop here, or an empty model would be stored over
        // the record's purchases.
        if (!m_bLoaded)
            return;
        if (CCharRecord* record = Record()) {
            StorePageList(*record);
            m_shop.Store(*record);
        }
        // From here the item pointers in the list lines are no longer valid. The loop below reads
        // only the texts, which the list boxes hold themselves, and then the lines are dropped.
        m_shop.Clear();
        m_bLoaded = false;
        m_carriedLines.RemoveAll();
        if (m_listAllPurchases.GetSafeHwnd())
            for (int i = 0; i < m_listAllPurchases.GetCount(); ++i) {
                CString line;
                m_listAllPurchases.GetText(i, line);
                m_carriedLines.Add(line);
            }
        for (CHelpListBox* list : {&m_listPurchased, &m_listAllPurchases})
            if (list->GetSafeHwnd())
                list->ResetContent();
        return;
    }
    SetBackground(m_page.layout.background);
    CreateDisplays();
    PlaceControls();
    LoadCatalogues();
    for (CHelpListBox* list : {&m_listPurchased, &m_listAllPurchases})
        if (list->GetSafeHwnd())
            list->ResetContent();
    CCharRecord* record = Record();
    if (record) {
        m_shop.Load(*record);
        // Page 0 stores these on hiding: a new race's rate shows on every page.
        m_nStrength = record->GetStrength();
        m_nExceptional = record->GetExceptionalStrength();
        // A base move of 0 in the record leaves the value the sheet handed over: with 12 handed
        // over and 0 recorded, 12 stays.
        if (record->GetBaseMove() > 0)
            m_nBaseMove = record->GetBaseMove();
    }
    m_bLoaded = true;
    // An item of the page's own list gets two lines, one in each purchase list; an item of any
    // other list appears only among all purchases.
    for (int index = 0; index < ShopModel::kListCount; ++index) {
        const auto list = static_cast<ShopModel::List>(index);
        for (const auto& item : m_shop.Purchases(list)) {
            if (list == m_ownList)
                AddOwnedLine(m_listPurchased, FormatPurchasedLine(*item), item.get());
            AddOwnedLine(m_listAllPurchases, FormatCarriedLine(*item), item.get());
        }
    }
    // Makes ComputeMovementRate fill the threshold row again, since its cells were created anew
    // for this showing.
    m_bLimitsShown = 0;
    AfterShow();
    FillForSaleList();
    ShowWeight();
    ComputeMovementRate();
}

// The index AddString returns is used for the item data, because a sorted list may put the line
// anywhere.
void CUpdShopPage::AddOwnedLine(CHelpListBox& list, const CString& line, CID* item) {
    if (!list.GetSafeHwnd())
        return;
    const int index = list.AddString(line);
    list.SetItemData(index, reinterpret_cast<DWORD_PTR>(item));
}

// Searches by item pointer, not by text, as the text changes with the item's state. Gives -1 when
// there is no such line or no list window.
int CUpdShopPage::LineOf(const CHelpListBox& list, const CID* item) {
    if (!list.GetSafeHwnd())
        return -1;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetItemData(i) == reinterpret_cast<DWORD_PTR>(item))
            return i;
    return -1;
}

// InsertString does not sort, so a changed line stays where it was. Deleting a line discards its
// item data and selection; the data is set again here, while the selection is left to the caller.
void CUpdShopPage::PutOwnedLine(CHelpListBox& list, const CString& line, CID* item) {
    const int index = LineOf(list, item);
    if (index < 0) {
        AddOwnedLine(list, line, item);
        return;
    }
    list.DeleteString(index);
    list.InsertString(index, line);
    list.SetItemData(index, reinterpret_cast<DWORD_PTR>(item));
}

// Entries and lines must be cleared together, as each line's item data counts into m_saleEntries.
void CUpdShopPage::ClearSaleList() {
    m_saleEntries.clear();
    if (m_listForSale.GetSafeHwnd())
        m_listForSale.ResetContent();
}

void CUpdShopPage::AddSaleLine(const CString& line, CID* record, int key) {
    if (!m_listForSale.GetSafeHwnd())
        return;
    m_saleEntries.push_back({record, key});
    const int index = m_listForSale.AddString(line);
    // The item data is the entry's position counted from 1: the first entry gets 1, not 0. It
    // stays right even if the list box sorts its lines.
    m_listForSale.SetItemData(index, static_cast<DWORD_PTR>(m_saleEntries.size()));
}

// Leaves the item data at the list box's default of 0, which matches no entry and so marks the
// line as not for sale.
void CUpdShopPage::AddHeading(const CString& line) {
    if (m_listForSale.GetSafeHwnd())
        m_listForSale.AddString(line);
}

// Item data 3 leads to m_saleEntries[2]; a heading's 0 and anything above the entry count give
// null.
const CID* CUpdShopPage::SaleRecord(int line) const {
    if (!m_listForSale.GetSafeHwnd() || line < 0 || line >= m_listForSale.GetCount())
        return nullptr;
    const auto entry = static_cast<std::size_t>(m_listForSale.GetItemData(line));
    return entry >= 1 && entry <= m_saleEntries.size() ? m_saleEntries[entry - 1].record : nullptr;
}

// Works as SaleRecord does, but gives 0 for a heading or a bad line, so a stored key of 0 cannot
// be told from those.
int CUpdShopPage::SaleKey(int line) const {
    if (!m_listForSale.GetSafeHwnd() || line < 0 || line >= m_listForSale.GetCount())
        return 0;
    const auto entry = static_cast<std::size_t>(m_listForSale.GetItemData(line));
    return entry >= 1 && entry <= m_saleEntries.size() ? m_saleEntries[entry - 1].key : 0;
}

CString CUpdShopPage::SelectedSaleName() const {
    CString name;
    if (m_listForSale.GetSafeHwnd() && m_listForSale.GetCurSel() >= 0) {
        m_listForSale.GetText(m_listForSale.GetCurSel(), name);
        // The name is taken from the first 40 characters of the line, and trimming removes the
        // padding. A longer name is cut off at 40.
        name = name.Left(40);
        name.Trim();
    }
    return name;
}

void CUpdShopPage::OnBuyItem() {
    if (!m_listForSale.GetSafeHwnd() || m_listForSale.GetCurSel() < 0)
        return;
    const CID* record = SaleRecord(m_listForSale.GetCurSel());
    if (!record)
        return; // a heading
    if (!ConfirmPurchase(SelectedSaleName()))
        return;
    if (!m_shop.Buy(m_ownList, *record))
        return;
    // The lists must point to the model's own item, not to the catalogue record, so it is looked
    // up after the purchase. If it already has a line, PutOwnedLine rewrites that line instead of
    // adding a second.
    CID* item = m_shop.FindSame(m_ownList, *record);
    // Comes before the lines are formatted, so that whatever it changes in the item shows in them.
    AfterPurchase(*item);
    PutOwnedLine(m_listPurchased, FormatPurchasedLine(*item), item);
    PutOwnedLine(m_listAllPurchases, FormatCarriedLine(*item), item);
    ShowWeight();
    ComputeMovementRate();
}

void CUpdShopPage::OnRemoveItem() {
    if (!m_listPurchased.GetSafeHwnd())
        return;
    const int selected = m_listPurchased.GetCurSel();
    if (selected < 0)
        return;
    auto* item = reinterpret_cast<CID*>(m_listPurchased.GetItemData(selected));
    // The pointer from the line is checked against the model before it is used.
    if (!m_shop.Owns(item))
        return;
    // Both lines go before the model removes the item, so no line is left with a pointer to it.
    m_listPurchased.DeleteString(selected);
    if (const int line = LineOf(m_listAllPurchases, item); line >= 0)
        m_listAllPurchases.DeleteString(line);
    m_shop.Remove(m_ownList, item);
    ShowWeight();
    ComputeMovementRate();
}

void CUpdShopPage::OnToggleCarried() {
    if (!m_listAllPurchases.GetSafeHwnd())
        return;
    const int selected = m_listAllPurchases.GetCurSel();
    if (selected < 0)
        return;
    auto* item = reinterpret_cast<CID*>(m_listAllPurchases.GetItemData(selected));
    if (!m_shop.Owns(item)) {
        VyxMessageBox(kCarriedErrorText, kCarriedErrorCaption, MB_OK);
        return;
    }
    // Any result other than a switch leaves the line and the weight as they are.
    if (ShopModel::ToggleItem(item) != ShopModel::Toggle::kSwitched)
        return;
    PutOwnedLine(m_listAllPurchases, FormatCarriedLine(*item), item);
    // Rewriting the line lost the selection. The line kept its index, so the same number selects
    // it again.
    m_listAllPurchases.SetCurSel(selected);
    ShowWeight();
    ComputeMovementRate();
}

void CUpdShopPage::OnCustomItem() {
    const int category = m_page.categories[ShowsMagic() ? 1 : 0];
    // Leaving the editor in any way but OK changes nothing, so no catalogue is read again.
    if (RunCustomItemEditor(static_cast<UINT>(category), 0, nullptr) != IDOK)
        return;
    {
        CWaitCursor wait;
        LoadCatalogues();
        // Both catalogues are reloaded inside the existing objects, which keeps the lists'
        // m_pItems valid. Magic goods not loaded so far are left for EnsureMagicCatalogue to read
        // when needed.
        m_catalogue->LoadCategory(m_page.categories[0], TRUE);
        if (m_bMagicLoaded)
            m_magicCatalogue->LoadCategory(m_page.categories[1], TRUE);
    }
    // Must follow the reload, so that the sale lines refer to the newly read records.
    FillForSaleList();
}

// The two weights are set even without displays, since the rate calculation and the sheet's
// hand-overs read them.
void CUpdShopPage::ShowWeight() {
    m_fRunningWeight = m_shop.WeightCarried();
    m_fShownWeight = m_fRunningWeight;
    if (!m_displaysMade)
        return;
    // The weight is shown in two parts: 12.35 pounds gives 12 in the whole display and 35 in the
    // hundredths.
    SetDigitButtonValue(m_weightWhole, WeightSplit(m_fShownWeight, 1));
    m_weightHundredths.Show(WeightSplit(m_fShownWeight, 0));
}

// Weight and Strength are fixed in this lookup, so the row varies with the base move alone.
void CUpdShopPage::ShowRateRow() {
    if (!m_displaysMade)
        return;
    const MovementTable::Result rates = MovementTable::Lookup(0, 3, 0, m_nBaseMove);
    for (int c = 0; c < ushop::kRowCells; ++c)
        SetDigitButtonValue(m_rateRow[static_cast<std::size_t>(c)], rates.rates[c]);
}

// Call ShowWeight first when purchases have changed, because the lookup uses the shown weight.
void CUpdShopPage::ComputeMovementRate() {
    const MovementTable::Result result =
        MovementTable::Lookup(m_fShownWeight, m_nStrength, m_nExceptional, m_nBaseMove,
                              MovementTable::HighStrength::kOwnRows);
    m_nMovement = result.rate;
    // The equipment page sets its rate row here; the others when they fill their lists.
    if (LimitsEveryTime())
        ShowRateRow();
    if (m_displaysMade) {
        SetDigitButtonValue(m_movement, m_nMovement);
        // Thresholds are written once per showing unless the page asks for them every time. The
        // flag is set only when displays exist, so a call without them does not use up that one
        // time.
        if (!m_bLimitsShown || LimitsEveryTime())
            for (int c = 0; c < ushop::kRowCells; ++c)
                SetDigitButtonValue(m_weightRow[static_cast<std::size_t>(c)], result.thresholds[c]);
        m_bLimitsShown = 1;
    }
    // Sends the new weight and rate to the hidden edits; without a window there is nothing to
    // exchange with.
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

// An empty name keeps the present picture but still repaints it, at once because of RDW_UPDATENOW.
void CUpdShopPage::ShowPictureFile(const CString& name) {
    if (!m_pageButton.GetSafeHwnd())
        return;
    if (!name.IsEmpty())
        m_pageButton.LoadUpFaceFile(name);
    m_pageButton.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The resource form of ShowPictureFile: 0 keeps the picture, as an empty name does there.
void CUpdShopPage::ShowPictureResource(UINT resource) {
    if (!m_pageButton.GetSafeHwnd())
        return;
    if (resource)
        m_pageButton.SetUpFace(resource);
    m_pageButton.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUpdShopPage::OnRButtonDown(UINT, CPoint point) {
    // A topic of 0 means that the click hit no help region, and nothing opens.
    if (const int topic = m_helpRegions.HitTest(point))
        OpenPageHelp(*this, topic);
}
