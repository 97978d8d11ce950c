/*
 * Fills the weapon shop's sale list, buys the weapon selected in it and makes the automatic
 * purchase. FillForSaleList stores each item's id with its row, and 0 with a heading's;
 * BuySelected gets the item back through SelectedSaleItem. AfterLoad clears the pending flag once
 * it has bought, so the next load buys nothing until the flag is set again.
 */
#include "chargen/weapon_page.h"

#include "chargen/rules/shop_pictures.h"

using namespace chargen;

namespace {

vyx::DialogTemplateRegistrar registrar(ShopTemplate(shop::kWeaponLayout));

} // namespace

const CRuntimeClass CPPWeapon::runtimeClass =
    CRuntimeClass::Dynamic<CPPWeapon>("CPPWeapon", &CMyPage::runtimeClass);

CPPWeapon::CPPWeapon() : CShopPage(shop::kWeaponLayout, ShopModel::kWeapons) {}

int CPPWeapon::OnCreate(LPCREATESTRUCT cs) {
    if (CShopPage::OnCreate(cs) == -1)
        return -1;
    ShowPictureFile(kFirstWeaponPicture);
    return 0;
}

void CPPWeapon::FillForSaleList() {
    // Loaded ahead of the window check, so the catalogue is read even while the list box has no
    // window to fill.
    LoadCatalogue(kWeaponCategory);
    if (!m_listForSale.GetSafeHwnd())
        return;
    m_listForSale.ResetContent();
    for (const CID* item : CatalogueItems()) {
        // A heading reads as its bare name and carries no item.
        const BOOL heading = IsWeaponHeading(*item);
        const int index =
            m_listForSale.AddString(heading ? item->GetName() : FormatWeaponSaleLine(*item));
        m_listForSale.SetItemData(index, heading ? 0 : static_cast<DWORD_PTR>(item->m_nID));
    }
}

void CPPWeapon::AfterLoad() {
    if (!m_bAutoPurchasePending)
        return;
    BuyProficientWeapons(m_shop, CatalogueItems(), m_proficiencies);
    m_bAutoPurchasePending = 0;
}

void CPPWeapon::BuySelected() {
    const CID* item = SelectedSaleItem();
    if (!item)
        return; // nothing selected, or a heading
    ShowSelectedPicture();
    Buy(*item);
}

void CPPWeapon::ShowSelectedPicture() {
    ShowPictureFile(WeaponPictureFile(SelectedSaleId(kNoWeaponSelected)));
}
