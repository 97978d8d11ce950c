#pragma once
// CPPUOtherMagic: page 7 of the update sheet, where the character gets gems,
// objects of art and magic items from the catalogue, loses magic items
// again, and has every owned item marked carried or not. The page shows
// COtherMagicItems (copies of the record's four item lists, taken when the
// page is shown and written back when it is hidden): every line of its
// magic and owned lists keeps its item's key as item data, and every
// catalogue line the index of its record. It also shows the weight
// carried, the movement rate that follows, and a picture of the category
// or of the catalogue item selected.

#include "charupdate/rules/other_magic.h"
#include "kit/help_list_box.h"
#include "kit/help_regions.h"
#include "kit/hundredths_display.h"
#include "kit/my_page.h"
#include "records/item_catalogue.h"

#include <memory>

constexpr UINT IDD_PPUOTHERMAGIC = 298;

class CPPUOtherMagic : public CMyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr int kHelpCapacity = 35;

    CPPUOtherMagic();
    ~CPPUOtherMagic() override;

    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    void OnMagicItems();
    void OnGemsAndArt();
    void OnSelchangeCategory();
    void OnSelchangeCatalogue();
    void OnDblclkCatalogue();
    void OnDblclkMagicList();
    void OnDblclkOwnedList();
    void OnCustomItems();
    void UpdateMovementRate();
    void ShowCategoryPicture(int code);
    void ShowItemPicture(const CString& name, int code);
    static int SplitWeight(float weight, int whole) {
        return charupdate::SplitWeight(weight, whole);
    }

    CHelpListBox& MagicList() { return m_magicList; }
    CHelpListBox& CatalogueList() { return m_catalogueList; }
    CHelpListBox& OwnedList() { return m_ownedList; }
    CComboBox* CategoryCombo() const;
    const charupdate::COtherMagicItems& Items() const { return m_items; }
    // The picture file shown on the page's picture button.
    const CString& PictureShown() const { return m_strPicture; }
    int MovementShown() const { return m_nMovement; }
    float WeightShown() const { return m_fWeightShown; }
    const CDigitButton& RateDisplay(int column) const { return m_rateRow[column]; }
    const CDigitButton& ThresholdDisplay(int column) const { return m_thresholdRow[column]; }

    // Owned lines: handed by the sheet from the equipment page, and the
    // owned list's lines, top to bottom, once the page is hidden.
    CStringArray m_saOwnedLines;
    // Written by the sheet.
    float m_fWeightCarried = 0;
    int m_nBaseMove = 0;
    int m_nStrength = 0;
    int m_nExceptional = 0;
    // Kept for the sheet; the page neither shows nor uses them.
    CString m_strHiddenA, m_strHiddenB;
    int m_nHidden = 0;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpCapacity);

private:
    int CurrentCode() const;
    void FillCombo(bool gemsAndArt);
    void ShowPicture(const CString& file);
    // Applies an add, remove or carried change to the two lists.
    void ShowChange(const charupdate::COtherMagicItems::Change& change);
    void ReplaceLine(CHelpListBox& list, int key, const CString& text, bool select);
    void CreateDisplays();
    void DestroyDisplays();
    void PlaceControls();

    charupdate::COtherMagicItems m_items;
    std::unique_ptr<CIDRay> m_catalogue;
    CRadioDibButton m_magicButton, m_gemsButton;
    CHelpListBox m_magicList, m_catalogueList, m_ownedList;
    CDibButton m_customButton;
    CDigitButton m_movementDisplay, m_weightWhole, m_weightPoint;
    CHundredthsDisplay m_weightHundredths;
    CDigitButton m_rateRow[chargen::MovementTable::kColumns];
    CDigitButton m_thresholdRow[chargen::MovementTable::kColumns];
    CString m_strPicture;
    int m_nMovement = 0;
    float m_fWeightShown = 0;
    int m_bFirstShowing = 1;
    bool m_bShown = false;
    bool m_bDisplaysMade = false;
};
