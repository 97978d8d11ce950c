#pragma once
// The update sheet's three shops: armour (page 4), weapons (page 5) and
// equipment (page 6), each over CUpdShopPage with its own catalogues, sale
// lines, checks and pictures.

#include "chargen/rules/shop_model.h"
#include "charupdate/upd_shop_page.h"

constexpr UINT IDD_PPUARMOR = 229;
constexpr UINT IDD_PPUWEAPON = 230;
constexpr UINT IDD_PPUEQUIP = 231;

class CPPUArmor : public CUpdShopPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CPPUArmor();

    void OnShowWindow(BOOL show, UINT status) override;
    void OnForSaleSelChange() override;
    // The picture of an ordinary armour by its key; of a magic armour by
    // its key and, for the armour of many kinds, its line's words.
    void ShowArmorPicture(int id);
    void ShowMagicArmorPicture(const CString& line, int id);

    // Set by the sheet before every showing: the class flags the questions
    // read and the race (4 an elf); while the page is pending, the coins.
    chargen::ArmorClassFlags m_classFlags;
    int m_nRace = 0;
    int m_nPlatinum = 0, m_nGold = 0, m_nElectrum = 0, m_nSilver = 0, m_nCopper = 0;
    // The limits of the Strength row as text, built once (the sheet's copy).
    CString m_strWeightText;
    // The bitmap resource the picture button shows.
    int m_nPicture = 0;

protected:
    void FillForSaleList() override;
    bool ConfirmPurchase(const CString& name) override;
    void AfterPurchase(CID& item) override;
    void StorePageList(CCharRecord& record) override;
};

class CPPUWeapon : public CUpdShopPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CPPUWeapon();

    void DoDataExchange(CDataExchange* dx) override;
    void OnBuyItem() override;
    void OnForSaleSelChange() override;
    void ShowWeaponPicture(int id);
    void ShowMagicWeaponPicture(const CString& lowerName);

    // The hidden edits' values, handed by the sheet and never changed here.
    float m_fHidden1352 = 0, m_fHidden1353 = 0;
    // The proficiency page's weapons, handed by the sheet (kept, not read).
    CStringArray m_proficiencies;
    // The picture file shown last ("" while the first face shows).
    CString m_strPicture;

protected:
    void FillForSaleList() override;
    void StorePageList(CCharRecord& record) override;
};

class CPPUEquip1 : public CUpdShopPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CPPUEquip1();

    BOOL OnInitDialog() override;
    void OnForSaleSelChange() override;
    void OnCategoryChange();
    // Shows category `index` (0 to 7) as the combo box's choice does.
    void SelectCategory(int index);
    void ShowItemPicture(int id);
    // The sheet's call on the first entry: the shown weight follows the running one.
    void SyncShownWeight() { m_fShownWeight = m_fRunningWeight; }

    int m_nCategory = 0;
    CString m_strPicture;

protected:
    void FillForSaleList() override;
    void AfterPurchase(CID& item) override;
    void StorePageList(CCharRecord& record) override;
    bool LimitsEveryTime() const override { return true; }
    void AfterShow() override;
};

// The armour pictures of the update shop (682, 683, 706 to 711); once.
void RegisterUpdateArmorPictures();
