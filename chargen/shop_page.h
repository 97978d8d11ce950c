#pragma once
// CShopPage: what the armour, weapon and equipment shops of the
// new-character sheet share. The page shows a ShopModel: its money as gold,
// silver and copper, the weight carried (clothing, carried purchases and
// coins) and the movement rate it leaves, the shop's own purchases and all
// purchases of the three shops with their carried marks. While the page is
// shown the model holds copies of the character record's armour, weapons
// and equipment; hiding the page writes them back, so the three shops see
// each other's purchases through the record.
//
// Every list line keeps its item's catalogue ID as item data; lines and
// purchases are found by it.

#include "chargen/rules/shop_layouts.h"
#include "chargen/rules/shop_model.h"
#include "kit/help_list_box.h"
#include "kit/help_regions.h"
#include "kit/hundredths_display.h"
#include "kit/my_page.h"
#include "records/item_catalogue.h"

#include <memory>
#include <vector>

class CPSheet;
class CCharRecord;

class CShopPage : public CMyPage {
public:
    static constexpr int kMaxHelpRegions = 60;

    CShopPage(const chargen::shop::Layout& layout, chargen::ShopModel::List ownList);

    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DoDataExchange(CDataExchange* dx) override;

    // Money left, in copper pieces.
    int MoneyCp() const { return m_shop.Money(); }
    void SetMoneyCp(int copperPieces) { m_shop.SetMoney(copperPieces); }
    const chargen::ShopModel& Shop() const { return m_shop; }
    // Writes the three purchase lists into the character record (what
    // hiding the page stores).
    void StoreToRecord();

    // Double clicks: buy the selected sale line, sell the selected line of
    // the shop's own purchases, switch the carried mark of the selected line
    // of all purchases.
    virtual void BuySelected() = 0;
    void SellSelected();
    void ToggleCarried();
    // Shows the picture of the selected sale line.
    virtual void ShowSelectedPicture() = 0;

    // Selects the first sale line whose text begins with `prefix` (case
    // ignored); FALSE when there is none.
    BOOL SelectSaleLine(const CString& prefix);

    // Set by the sheet before the page is entered.
    int m_nStrength = 0;
    int m_nExceptional = 0;
    int m_nBaseMove = 12;
    // The purchase lines the sheet hands from page to page.
    CStringArray m_purchaseLines;
    // The two caption strings of the table rows.
    CString m_strMovementCaption;
    CString m_strWeightCaption;

    CHelpListBox m_listAllPurchases;
    CHelpListBox m_listPurchased;
    CHelpListBox m_listForSale;

    // The form values of the hidden edits.
    int m_nGold = 0, m_nSilver = 0, m_nCopper = 0, m_nMovement = 0;
    float m_fWeightCarried = 0, m_fCoinWeight = 0, m_fClothing = chargen::kClothingWeight;

protected:
    // Fills the sale list from the loaded catalogue.
    virtual void FillForSaleList() = 0;
    // What the page does after its purchases were loaded on showing.
    virtual void AfterLoad() {}

    CPSheet* Sheet() const;
    CCharRecord* Record() const;
    // The catalogue record of a sale line's item data; nullptr for a heading.
    const CID* CatalogueItem(int id) const;
    // The item data of the selected sale line; `none` without a selection.
    int SelectedSaleId(int none) const;
    const CID* SelectedSaleItem() const { return CatalogueItem(SelectedSaleId(0)); }
    // Buys one unit (or `count`) of a catalogue item into the shop's own
    // list and refreshes everything; FALSE when the money does not reach.
    BOOL Buy(const CID& item, int count = 1);
    // Rebuilds both purchase lists from the model (selections kept by ID).
    void FillPurchaseLists();
    // Money, weight and movement displays, then the form.
    void Refresh();
    void ShowMovementRow();
    // Loads a catalogue category (without the user's items) for the sale
    // list and the lists' help; the loaded records in catalogue order.
    void LoadCatalogue(int category);
    std::vector<const CID*> CatalogueItems() const;
    // Loads a picture file onto the picture button; an empty name keeps the picture.
    void ShowPictureFile(const CString& name);

    const chargen::shop::Layout& m_layout;
    chargen::ShopModel::List m_ownList;
    chargen::ShopModel m_shop;
    // Made on the first showing, when the program's folders are known.
    std::unique_ptr<CIDRay> m_catalogue;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kMaxHelpRegions);
    int m_bWeightRowShown = 0;
    // The model holds the record's purchases (from showing to hiding).
    bool m_bLoaded = false;

private:
    void CreateDisplays();
    void PlaceLists();
    CDigitButton m_weightRow[chargen::shop::kRowCells];
    CDigitButton m_movementRow[chargen::shop::kRowCells];
    CDigitButton m_coins[3];
    CDigitButton m_movement;
    CDigitButton m_weightWhole, m_weightPoint;
    CHundredthsDisplay m_weightHundredths;
    bool m_displaysMade = false;
};

// The shops' page templates: the lists, the hidden edits of the figures and
// the hidden labels whose ids are the help topics.
DialogTemplate ShopTemplate(const chargen::shop::Layout& layout);
