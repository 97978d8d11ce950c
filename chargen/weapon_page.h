#pragma once
// CPPWeapon: page 13 of the new-character sheet, the weapon shop. The sale
// list keeps the catalogue's order with its heading lines ("Bow", "Sword",
// ...), which cannot be bought. The first visit after race and class were
// chosen buys up to two weapons the character is proficient in, with
// ammunition for the missile weapons among them.

#include "chargen/shop_page.h"

#include <vector>

constexpr UINT IDD_PPWEAPON = 237;
inline constexpr int kWeaponCategory = 881;
inline constexpr const char* kFirstWeaponPicture = "491.BMP";
// The picture id without a selection (no weapon's: the picture stays).
inline constexpr int kNoWeaponSelected = 491;

class CPPWeapon : public CShopPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CPPWeapon();

    int OnCreate(LPCREATESTRUCT cs) override;
    void BuySelected() override;
    void ShowSelectedPicture() override;

    // Set by the sheet before every visit: the automatic purchase is due,
    // and the weapons the character is proficient in, in the proficiency
    // page's order.
    int m_bAutoPurchasePending = 0;
    std::vector<CString> m_proficiencies;

protected:
    void FillForSaleList() override;
    void AfterLoad() override;
};
