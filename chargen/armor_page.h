#pragma once
// CPPArmor: page 12 of the new-character sheet, the armour and shield shop.
// The first visit after race and class were chosen gives the character its
// starting armour; buying warns a wizard, thief, bard or druid about armour
// the class should not wear.

#include "chargen/shop_page.h"

constexpr UINT IDD_PPARMOR = 207;
inline constexpr int kArmorCategory = 880;

class CPPArmor : public CShopPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CPPArmor();

    // The sheet's hand-over: the starting gold (before the first visit),
    // the class text and flags (before every visit).
    void SetMoney(int gold);
    void SetClassText(const CString& text) { m_strClassText = text; }
    // Leaving by Next: the armour in the order of its list.
    void CommitPurchases();

    void BuySelected() override;
    void ShowSelectedPicture() override;
    // The starting armour of the character's class, bought without warnings.
    void BuyStartingArmor();

    int m_nStartingGold = 0;
    CString m_strClassText;
    chargen::ArmorClassFlags m_classFlags;
    // Set by the sheet: the first visit since race and class were chosen.
    int m_bStartingArmorPending = 0;
    // Class warnings are asked only while this is 1.
    int m_bWarnings = 1;
    // The bitmap resource the picture button shows.
    int m_nPicture = 646;

protected:
    void FillForSaleList() override;
    void AfterLoad() override;

private:
    // Asks the class warnings of buying `name`; FALSE when one is answered No.
    BOOL ConfirmWarnings(const CString& name) const;
    void SetPictureForId(int id);
};

// The armour pictures 628 to 648, drawn with the armour's name; registered once.
void RegisterArmorPictures();
// One armour picture: a plate with the armour's name (`name` must outlive it).
void RegisterArmorPicture(int resource, const char* name);
