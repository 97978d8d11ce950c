#pragma once
// CPPEquip1: page 14 of the new-character sheet, the equipment shop. Its
// goods come in eight categories chosen in a drop-down list; animals,
// transport, services, food and lodging show "*" in place of a weight.

#include "chargen/shop_page.h"

constexpr UINT IDD_PPEQUIP1 = 201;
inline constexpr int kEquipmentCategoryCode = 887;
inline constexpr const char* kFirstEquipmentPicture = "396.BMP";

class CPPEquip1 : public CShopPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CPPEquip1();

    BOOL OnInitDialog() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void BuySelected() override;
    void ShowSelectedPicture() override;

    // Shows the goods of category `index` (0 to 7, the list's order) and its picture.
    void SelectCategory(int index);
    void OnCategoryChange();
    int CategoryIndex() const { return m_nCategory; }

    // The list the sheet stores as the record's equipment-page list: the
    // page never adds to it.
    const CStringArray& GetEquipmentPageList() const { return m_equipmentPageList; }

protected:
    void FillForSaleList() override;

private:
    int m_nCategory = 0;
    CStringArray m_equipmentPageList;
};
