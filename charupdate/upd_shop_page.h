#pragma once
// CUpdShopPage: what the update sheet's armour, weapons and equipment pages
// (4 to 6) share. The page shows a ShopModel in its update mode: what the
// character owns, with prices shown but never paid. Showing the page copies
// the record's four item lists into the model; hiding writes all four back
// (the carried switch reaches every kind) and empties the page's own list
// in the record.
//
// Every line keeps what it shows: a sale line its catalogue record (with
// the ID its picture goes by), a purchase line the owned copy. Lines are
// found by that, never by their text.

#include "chargen/rules/shop_model.h"
#include "charupdate/rules/upd_shop_layouts.h"
#include "kit/help_list_box.h"
#include "kit/help_regions.h"
#include "kit/hundredths_display.h"
#include "kit/my_page.h"
#include "records/item_catalogue.h"

#include <array>
#include <memory>
#include <vector>

class CCharRecord;

class CUpdShopPage : public CMyPage {
public:
    CUpdShopPage(const charupdate::ushop::ShopPage& page, chargen::ShopModel::List ownList);
    ~CUpdShopPage() override;

    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    // Double clicks: add one of the selected sale line's item, take away the
    // selected owned line's whole stack, switch the selected possession's
    // carried mark.
    virtual void OnBuyItem();
    void OnRemoveItem();
    void OnToggleCarried();
    virtual void OnForSaleSelChange() = 0;
    // Opens the custom item editor on the shown catalogue's category; on OK
    // the catalogues are read again and the sale list refilled.
    void OnCustomItem();

    const chargen::ShopModel& Shop() const { return m_shop; }
    // The weight carried and the movement rate it leaves.
    float WeightCarried() const { return m_shop.WeightCarried(); }
    int MovementRate() const { return m_nMovement; }
    // The sale list's catalogue record and picture key of a line (nullptr
    // and 0 for a heading).
    const CID* SaleRecord(int line) const;
    int SaleKey(int line) const;
    // Whether the magic catalogue is the one shown (the kind buttons).
    bool ShowsMagic() const;
    // Chooses the ordinary or magic kind and refills the sale list.
    void ChooseKind(bool magic);
    // The catalogue shown, and both (the magic one only once it is loaded).
    CIDRay* ShownCatalogue();
    bool MagicLoaded() const { return m_bMagicLoaded != 0; }

    // Set by the sheet before the page is shown.
    int m_nBaseMove = 12;
    int m_nStrength = 0;
    int m_nExceptional = 0;
    // The all-purchases lines, kept on hiding; the sheet hands them on.
    CStringArray m_carriedLines;
    // Never filled: written as the record's list of this page on hiding.
    CStringArray m_pageList;
    // The weight twice (the running total and the shown value) and the two
    // caption rows the sheet hands from page to page.
    float m_fRunningWeight = 0;
    float m_fShownWeight = 0;
    CString m_strMovementCaption;
    CString m_strWeightCaption;
    int m_nMovement = 0;

    CHelpListBox m_listForSale;
    CHelpListBox m_listPurchased;
    CHelpListBox m_listAllPurchases;
    CRadioDibButton m_kindButtons[2];

protected:
    CCharRecord* Record() const;
    // Fills the sale list from the shown catalogue.
    virtual void FillForSaleList() = 0;
    // Whether the selected sale line may be bought (the armour questions).
    virtual bool ConfirmPurchase(const CString&) { return true; }
    // What a purchase sets beyond the count and carried mark.
    virtual void AfterPurchase(CID&) {}
    // Writes the page list into the record's list of this page.
    virtual void StorePageList(CCharRecord& record) = 0;
    // Whether every rate computation writes the limits (else once a showing).
    virtual bool LimitsEveryTime() const { return false; }
    // After the lists were filled on showing.
    virtual void AfterShow() {}

    // Adds a sale line with its record and picture key.
    void AddSaleLine(const CString& line, CID* record, int key);
    void AddHeading(const CString& line);
    void ClearSaleList();
    // The rate row from the base movement rate.
    void ShowRateRow();
    // Weight digits, movement rate and limits.
    void ComputeMovementRate();
    void ShowWeight();
    // Loads the magic catalogue once, under the wait cursor.
    void EnsureMagicCatalogue();
    // The picture button's face from a file (empty: kept) and a repaint.
    void ShowPictureFile(const CString& name);
    void ShowPictureResource(UINT resource);
    CString SelectedSaleName() const;

    const charupdate::ushop::ShopPage& m_page;
    chargen::ShopModel::List m_ownList;
    chargen::ShopModel m_shop{chargen::ShopModel::Mode::kUpdate};
    std::unique_ptr<CIDRay> m_catalogue;
    std::unique_ptr<CIDRay> m_magicCatalogue;
    int m_bMagicLoaded = 0;
    CHelpRegions m_helpRegions;
    int m_bLimitsShown = 0;
    bool m_bLoaded = false;

private:
    struct SaleEntry {
        CID* record;
        int key;
    };
    void CreateDisplays();
    void DestroyDisplays();
    void PlaceControls();
    void AddOwnedLine(CHelpListBox& list, const CString& line, CID* item);
    // The line of `list` that shows `item`; -1 when none does.
    static int LineOf(const CHelpListBox& list, const CID* item);
    // Replaces the line that shows `item`, or adds one.
    void PutOwnedLine(CHelpListBox& list, const CString& line, CID* item);
    void LoadCatalogues();

    std::vector<SaleEntry> m_saleEntries;
    std::array<CDigitButton, charupdate::ushop::kRowCells> m_weightRow;
    std::array<CDigitButton, charupdate::ushop::kRowCells> m_rateRow;
    CDigitButton m_movement, m_weightWhole, m_weightPoint;
    CHundredthsDisplay m_weightHundredths;
    CDibButton m_customButton;
    bool m_displaysMade = false;
};

// The pages' templates: the lists, the hidden edits and statics, the kind
// buttons or the category box.
DialogTemplate UpdShopTemplate(const charupdate::ushop::ShopPage& page);
