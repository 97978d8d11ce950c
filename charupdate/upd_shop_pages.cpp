/*
 * Turns the shared update shop page into three shops, for armour, weapons and equipment, by
 * supplying its hooks for sale lines, purchase checks, pictures and storage. Filling a sale list
 * walks the shown catalogue and adds lines that keep their record and picture key, and a later
 * selection looks its picture up through that key. Armour pictures are bitmap resources, the other
 * two pages use picture files, and the page remembers the last one it found. The equipment page
 * further filters the catalogue by the category chosen in its combo box.
 */
#include "charupdate/upd_shop_pages.h"

#include "chargen/armor_page.h"
#include "chargen/page_support.h"
#include "chargen/rules/movement_table.h"
#include "chargen/rules/shop_pictures.h"
#include "platform/core/message_box.h"
#include "records/catalogue_mends.h"
#include "records/char_record.h"

#include <algorithm>

using namespace chargen;
using namespace charupdate;

namespace {

// File-scope objects, so the templates are registered during static initialisation, before a page
// is constructed at run time.
vyx::DialogTemplateRegistrar armourTemplate(UpdShopTemplate(ushop::kArmourPage));
vyx::DialogTemplateRegistrar weaponTemplate(UpdShopTemplate(ushop::kWeaponPage));

DialogTemplate EquipmentTemplate() {
    DialogTemplate t = UpdShopTemplate(ushop::kEquipmentPage);
    // Integer division truncates, so the four measures come to 24, 91, 120 and 12. Each product
    // must be taken before its division: 18 * (4 / 3) would give 18, not 24. AfterShow later moves
    // the box to kCategoryPlace.
    t.items.push_back({static_cast<int>(ushop::kCategoryCombo), "COMBOBOX", "", 18 * 4 / 3,
                       74 * 16 / 13, 180 * 2 / 3, 20 * 8 / 13,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN});
    return t;
}
vyx::DialogTemplateRegistrar equipmentTemplate(EquipmentTemplate());

// The key OnForSaleSelChange passes to ShowWeaponPicture when no sale line is selected.
constexpr int kNoWeaponSelected = 491;

// Every CID of a catalogue, in its order.
template <typename Visit> void ForEachRecord(CIDRay* catalogue, Visit visit) {
    // A null catalogue counts as an empty one, so the fill methods need no check of their own.
    // Entries that are not a CID are skipped.
    if (!catalogue)
        return;
    for (int i = 0; i < catalogue->m_items.GetSize(); ++i)
        if (auto* record = dynamic_cast<CID*>(catalogue->m_items.GetAt(i)))
            visit(*record);
}

// The weight-limit row as the armour page keeps it: each limit right-aligned
// in five, "-" for one that repeats the last number written.
CString WeightLimitText(const int* limits) {
    CString text = "Weight Carried->";
    // Starts empty, so the first limit is always written as a number. Only a written number
    // replaces it, so a whole run of repeats becomes dashes: 35, 40, 40, 40, 55 gives "   35   40
    // -    -   55".
    CString last;
    for (int c = 0; c < MovementTable::kColumns; ++c) {
        CString number;
        number.Format("%d", limits[c]);
        CString cell;
        cell.Format("%5s", number == last ? "-" : static_cast<const char*>(number));
        if (number != last)
            last = number;
        text += cell;
    }
    return text;
}

} // namespace

// --- armour -----------------------------------------------------------------

const CRuntimeClass CPPUArmor::runtimeClass =
    CRuntimeClass::Dynamic<CPPUArmor>("CPPUArmor", &CMyPage::runtimeClass);

// The flag makes later calls return at once, so every construction of the armour page may call
// this.
void RegisterUpdateArmorPictures() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterArmorPictures();
    const std::pair<int, const char*> pictures[] = {
        {682, "Elven chain"}, {683, "Command"},     {706, "Sea elf scale"}, {707, "Drow chain"},
        {708, "Gnomish"},     {709, "Coin armour"}, {710, "Spiked plate"},  {711, "Dwarven plate"}};
    for (const auto& [resource, name] : pictures)
        RegisterArmorPicture(resource, name);
}

CPPUArmor::CPPUArmor() : CUpdShopPage(ushop::kArmourPage, ShopModel::kArmor) {
    RegisterUpdateArmorPictures();
}

// The base class runs first for both showing and hiding; the rest applies to showing only.
void CPPUArmor::OnShowWindow(BOOL show, UINT status) {
    CUpdShopPage::OnShowWindow(show, status);
    if (!show)
        return;
    ShowArmorPicture(kNoArmorSelected);
    // Built only while the text is empty, so m_nStrength, m_nExceptional and m_nBaseMove must be
    // set before the first showing. Later showings keep the text as it is.
    if (m_strWeightText.IsEmpty())
        m_strWeightText =
            WeightLimitText(MovementTable::Lookup(0, m_nStrength, m_nExceptional, m_nBaseMove,
                                                  MovementTable::HighStrength::kOwnRows)
                                .thresholds);
}

void CPPUArmor::FillForSaleList() {
    CIDRay* catalogue = ShownCatalogue();
    m_listForSale.m_pItems = catalogue ? &catalogue->m_items : nullptr;
    ClearSaleList();
    ForEachRecord(catalogue, [this](CID& record) {
        // The line shows the record as loaded; the mends then stay in it.
        const CString line = FormatUpdateArmorSaleLine(record);
        // The order matters: the line is formatted before the mend, and the picture key is then
        // taken from that line together with the record's ID.
        MendArmorForSale(record);
        AddSaleLine(line, &record, ArmorSaleLineKey(line, record.m_nID));
    });
    ShowRateRow();
}

// Asks the warnings one after another. The first answer other than Yes stops the purchase and the
// remaining questions; with no warnings it goes ahead unasked.
bool CPPUArmor::ConfirmPurchase(const CString& name) {
    for (const CString& sentence : UpdateArmorWarnings(name, m_classFlags, m_nRace))
        if (VyxMessageBox(sentence + kArmorWarningTail, kArmorWarningCaption,
                          MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    return true;
}

void CPPUArmor::AfterPurchase(CID& item) {
    // Only an empty string is filled in; one the item already carries is kept.
    if (item.GetStringA().IsEmpty())
        item.SetStringA("armor");
}

void CPPUArmor::StorePageList(CCharRecord& record) {
    record.SetArmorPageList(m_pageList);
}

void CPPUArmor::OnForSaleSelChange() {
    // Without a list window the selection counts as none (-1), so this can run before the controls
    // exist.
    const int selected = m_listForSale.GetSafeHwnd() ? m_listForSale.GetCurSel() : -1;
    if (selected < 0) {
        ShowArmorPicture(kNoArmorSelected);
    } else if (!ShowsMagic()) {
        ShowArmorPicture(SaleKey(selected));
    } else {
        CString line;
        m_listForSale.GetText(selected, line);
        ShowMagicArmorPicture(line, SaleKey(selected));
    }
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void CPPUArmor::ShowArmorPicture(int id) {
    m_nPicture = ArmorPictureFor(id);
    ShowPictureResource(static_cast<UINT>(m_nPicture));
}

void CPPUArmor::ShowMagicArmorPicture(const CString& line, int id) {
    // A result of 0 leaves m_nPicture at the resource found before.
    if (const int resource = MagicArmorPictureFor(line, id))
        m_nPicture = resource;
    ShowPictureResource(static_cast<UINT>(MagicArmorPictureFor(line, id)));
}

// --- weapons ----------------------------------------------------------------

const CRuntimeClass CPPUWeapon::runtimeClass =
    CRuntimeClass::Dynamic<CPPUWeapon>("CPPUWeapon", &CMyPage::runtimeClass);

CPPUWeapon::CPPUWeapon() : CUpdShopPage(ushop::kWeaponPage, ShopModel::kWeapons) {}

void CPPUWeapon::DoDataExchange(CDataExchange* dx) {
    CUpdShopPage::DoDataExchange(dx);
    // Runs in both directions: UpdateData(FALSE) in this class writes the two members into the
    // hidden edits, and a saving exchange reads them back.
    DDX_Text(dx, static_cast<int>(ushop::kHiddenEdits[0]), m_fHidden1352);
    DDX_Text(dx, static_cast<int>(ushop::kHiddenEdits[1]), m_fHidden1353);
}

void CPPUWeapon::FillForSaleList() {
    CIDRay* catalogue = ShownCatalogue();
    m_listForSale.m_pItems = catalogue ? &catalogue->m_items : nullptr;
    ClearSaleList();
    ForEachRecord(catalogue, [this](CID& record) {
        // Mended before formatting, so the sale line shows the mended damage, unlike the armour
        // list, whose lines are made before the mend.
        MendWeaponDamage(record, TRUE);
        if (IsWeaponHeading(record))
            AddHeading(record.GetName());
        else
            AddSaleLine(FormatWeaponSaleLine(record, DieText::kPadded), &record, record.m_nID);
    });
    ShowRateRow();
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

// Stops without a list window, a selection or a record behind the line. Only then is the picture
// changed and the purchase handed to the base class.
void CPPUWeapon::OnBuyItem() {
    if (!m_listForSale.GetSafeHwnd() || m_listForSale.GetCurSel() < 0)
        return;
    if (!SaleRecord(m_listForSale.GetCurSel()))
        return; // a heading: nothing, not even a picture
    ShowWeaponPicture(SaleKey(m_listForSale.GetCurSel()));
    CUpdShopPage::OnBuyItem();
}

void CPPUWeapon::OnForSaleSelChange() {
    const int selected = m_listForSale.GetSafeHwnd() ? m_listForSale.GetCurSel() : -1;
    if (selected < 0) {
        ShowWeaponPicture(kNoWeaponSelected);
    } else if (!ShowsMagic()) {
        ShowWeaponPicture(SaleKey(selected));
    } else {
        CString name = SelectedSaleName();
        // ShowMagicWeaponPicture expects a lower-case name; the ordinary branch goes by the line's
        // key instead.
        name.MakeLower();
        ShowMagicWeaponPicture(name);
    }
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void CPPUWeapon::ShowWeaponPicture(int id) {
    const CString file = WeaponPictureFile(id);
    // An empty file name means no picture was found: m_strPicture keeps the last one, and
    // ShowPictureFile leaves the button's face alone.
    if (!file.IsEmpty())
        m_strPicture = file;
    ShowPictureFile(file);
}

void CPPUWeapon::ShowMagicWeaponPicture(const CString& lowerName) {
    const CString file = MagicWeaponPictureFile(lowerName);
    if (!file.IsEmpty())
        m_strPicture = file;
    ShowPictureFile(file);
}

void CPPUWeapon::StorePageList(CCharRecord& record) {
    record.SetWeaponPageList(m_pageList);
}

// --- equipment --------------------------------------------------------------

const CRuntimeClass CPPUEquip1::runtimeClass =
    CRuntimeClass::Dynamic<CPPUEquip1>("CPPUEquip1", &CMyPage::runtimeClass);

CPPUEquip1::CPPUEquip1() : CUpdShopPage(ushop::kEquipmentPage, ShopModel::kEquipment) {
    // The handler is bound to the control's ID, so it can be set here before the combo box exists.
    OnControlNotify(ushop::kCategoryCombo, CBN_SELCHANGE, [this] { OnCategoryChange(); });
}

BOOL CPPUEquip1::OnInitDialog() {
    CUpdShopPage::OnInitDialog();
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(ushop::kCategoryCombo))) {
        // Added in category order to a box without CBS_SORT, so a combo index is also a category
        // index. SelectCategory and OnCategoryChange depend on this.
        for (int i = 0; i < kEquipmentCategoryCount; ++i)
            combo->AddString(EquipmentCategoryAt(i).text);
        combo->SetCurSel(0);
    }
    return TRUE;
}

void CPPUEquip1::AfterShow() {
    MoveDoubled(GetDlgItem(ushop::kCategoryCombo), ushop::kCategoryPlace.x,
                ushop::kCategoryPlace.y);
    m_nCategory = 0;
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(ushop::kCategoryCombo)))
        combo->SetCurSel(0);
}

void CPPUEquip1::FillForSaleList() {
    CIDRay* catalogue = ShownCatalogue();
    ClearSaleList();
    const EquipmentCategory& category = EquipmentCategoryAt(m_nCategory);
    ForEachRecord(catalogue, [&](CID& record) {
        // Only records whose string equals the category's code get a line, so a line number is not
        // a catalogue position; go through SaleRecord and SaleKey.
        if (record.GetStringA() == category.code)
            AddSaleLine(FormatUpdateEquipmentSaleLine(record, ShowsStarWeight(category, record)),
                        &record, record.m_nID);
    });
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void CPPUEquip1::SelectCategory(int index) {
    // An index outside the range goes to the nearest end, so -3 selects category 0. The member
    // must be set before FillForSaleList, which reads it.
    m_nCategory = std::clamp(index, 0, kEquipmentCategoryCount - 1);
    // Relies on SetCurSel sending no CBN_SELCHANGE, as in MFC; otherwise OnCategoryChange would
    // call back into this method.
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(ushop::kCategoryCombo)))
        combo->SetCurSel(m_nCategory);
    FillForSaleList();
    m_strPicture = EquipmentCategoryAt(m_nCategory).updatePicture;
    ShowPictureFile(m_strPicture);
}

void CPPUEquip1::OnCategoryChange() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(ushop::kCategoryCombo));
    // The box is an editable drop-down, so it may have no selection (-1); the category then stays.
    if (combo && combo->GetCurSel() >= 0)
        SelectCategory(combo->GetCurSel());
}

// Reads starWeight from the category selected at the moment of purchase, not from the item, and
// marks the item with level -1.
void CPPUEquip1::AfterPurchase(CID& item) {
    // Food, transport, animals and services are never carried.
    if (EquipmentCategoryAt(m_nCategory).starWeight)
        item.m_nLevel = -1;
}

void CPPUEquip1::OnForSaleSelChange() {
    const int selected = m_listForSale.GetSafeHwnd() ? m_listForSale.GetCurSel() : -1;
    // With no selection the picture stays as it is, where the armour and weapon pages go back to
    // their unselected one.
    if (selected >= 0)
        ShowItemPicture(SaleKey(selected));
}

void CPPUEquip1::ShowItemPicture(int id) {
    const CString file = EquipmentPictureFile(id);
    if (!file.IsEmpty())
        m_strPicture = file;
    ShowPictureFile(file);
}

void CPPUEquip1::StorePageList(CCharRecord& record) {
    record.SetEquipmentPageList(m_pageList);
}
