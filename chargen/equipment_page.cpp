/*
 * Runs the equipment shop page: a combo picks the category held in m_nCategory, and
 * FillForSaleList lists that category's goods from the catalogue. A choice in the combo goes
 * through OnCategoryChange to SelectCategory, which brings the combo, the list and the picture
 * into step. The selling itself is left to CShopPage; this page copies the purchase lines into
 * m_purchaseLines when it is hidden. Showing the page again starts at the first category.
 */
#include "chargen/equipment_page.h"

#include "chargen/page_support.h"
#include "chargen/rules/shop_pictures.h"

using namespace chargen;

namespace {

DialogTemplate EquipmentTemplate() {
    DialogTemplate t = ShopTemplate(shop::kEquipmentLayout);
    const shop::Box& c = shop::kCategoryCombo;
    // The height is the closed box's; the list opens below it.
    t.items.push_back({static_cast<int>(shop::kCategoryComboId), "COMBOBOX", "", UnitsX(c.left),
                       UnitsY(c.top), UnitsX(c.right - c.left), UnitsY(c.bottom - c.top),
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST});
    return t;
}
// Built during static initialisation, so the template is registered before normal program code
// constructs the page.
vyx::DialogTemplateRegistrar registrar(EquipmentTemplate());

} // namespace

const CRuntimeClass CPPEquip1::runtimeClass =
    CRuntimeClass::Dynamic<CPPEquip1>("CPPEquip1", &CMyPage::runtimeClass);

CPPEquip1::CPPEquip1() : CShopPage(shop::kEquipmentLayout, ShopModel::kEquipment) {
    OnControlNotify(shop::kCategoryComboId, CBN_SELCHANGE, [this] { OnCategoryChange(); });
}

BOOL CPPEquip1::OnInitDialog() {
    CShopPage::OnInitDialog();
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(shop::kCategoryComboId))) {
        // The combo has no CBS_SORT style, so the strings keep the order they are added in and a
        // combo position is also a category index.
        for (int i = 0; i < kEquipmentCategoryCount; ++i)
            combo->AddString(EquipmentCategoryAt(i).text);
        combo->SetCurSel(0);
    }
    return TRUE;
}

int CPPEquip1::OnCreate(LPCREATESTRUCT cs) {
    if (CShopPage::OnCreate(cs) == -1)
        return -1;
    ShowPictureFile(kFirstEquipmentPicture);
    return 0;
}

void CPPEquip1::OnShowWindow(BOOL show, UINT status) {
    if (!show && m_bLoaded && m_listAllPurchases.GetSafeHwnd()) {
        // The sheet hands these lines back to the weapon shop.
        m_purchaseLines.RemoveAll();
        for (int i = 0; i < m_listAllPurchases.GetCount(); ++i) {
            CString line;
            m_listAllPurchases.GetText(i, line);
            m_purchaseLines.Add(line);
        }
    }
    if (show) {
        // SetCurSel sends no CBN_SELCHANGE, so the member and the combo are each reset by hand,
        // before the base class handles the show.
        m_nCategory = 0;
        if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(shop::kCategoryComboId)))
            combo->SetCurSel(0);
    }
    CShopPage::OnShowWindow(show, status);
}

void CPPEquip1::FillForSaleList() {
    LoadCatalogue(kEquipmentCategoryCode);
    if (!m_listForSale.GetSafeHwnd())
        return;
    const EquipmentCategory& category = EquipmentCategoryAt(m_nCategory);
    m_listForSale.ResetContent();
    for (const CID* item : CatalogueItems()) {
        if (item->GetStringA() != category.code)
            continue;
        const int index = m_listForSale.AddString(
            FormatEquipmentSaleLine(*item, ShowsStarWeight(category, *item)));
        // AddString returns the position the line really got; the id stored there ties the line to
        // its goods whatever its text says.
        m_listForSale.SetItemData(index, static_cast<DWORD_PTR>(item->m_nID));
    }
}

void CPPEquip1::SelectCategory(int index) {
    // With eight categories, 9 becomes 7 and -1 becomes 0, so the table lookups below stay in
    // range.
    m_nCategory = std::clamp(index, 0, kEquipmentCategoryCount - 1);
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(shop::kCategoryComboId)))
        combo->SetCurSel(m_nCategory);
    FillForSaleList();
    ShowPictureFile(EquipmentCategoryAt(m_nCategory).picture);
}

void CPPEquip1::OnCategoryChange() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(shop::kCategoryComboId));
    // Without a selection GetCurSel gives -1, which SelectCategory would clamp to category 0; the
    // test leaves the page as it is instead.
    if (combo && combo->GetCurSel() >= 0)
        SelectCategory(combo->GetCurSel());
}

void CPPEquip1::BuySelected() {
    if (const CID* item = SelectedSaleItem())
        Buy(*item);
}

void CPPEquip1::ShowSelectedPicture() {
    // Without a selection the picture stays.
    ShowPictureFile(EquipmentPictureFile(SelectedSaleId(0)));
}
