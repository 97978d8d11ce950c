/*
 * Runs the armour shop page on top of the shared shop page. The catalogue is listed with item ids
 * as line data, the selected id picks the picture, and every purchase made here goes through
 * BuySelected, which checks the price and then the class warnings. The starting armour takes that
 * same path with the warnings switched off. On leaving, the armour is sorted either in the live
 * shop model or, when the page is no longer loaded, in the character record.
 */
#include "chargen/armor_page.h"

#include "chargen/char_sheet.h"
#include "chargen/page_support.h"
#include "chargen/rules/shop_pictures.h"
#include "platform/core/message_box.h"
#include "platform/ui/dib.h"

#include <QFont>
#include <QPainter>

using namespace chargen;

namespace {

vyx::DialogTemplateRegistrar registrar(ShopTemplate(shop::kArmorLayout));

// What each armour picture shows, by resource 628 to 648.
const char* const kArmorPictureNames[kArmorPictureLast - kArmorPictureFirst + 1] = {
    "Banded mail", "Brigandine",   "Bronze plate", "Chain mail",  "Field plate", "Full plate",
    "Hide",        "Leather",      "Padded",       "Plate mail",  "Ring mail",   "Scale mail",
    "Splint mail", "Studded",      "Buckler",      "Body shield", "Basinet",     "Great helm",
    "Armour",      "Small shield", "No armour"};

// A 64 by 64 plate with a shield outline and the armour's name.
QImage ArmorPicture(const char* name) {
    // The shield ends at y 44 and the name gets the strip from 44 to 64, so a long name wraps
    // without covering the shield.
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(58, 38, 22));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(196, 160, 84), 2));
    p.setBrush(QColor(92, 96, 104));
    QPolygonF shield;
    shield << QPointF(14, 6) << QPointF(50, 6) << QPointF(50, 30) << QPointF(32, 44)
           << QPointF(14, 30);
    p.drawPolygon(shield);
    QFont font("Liberation Serif");
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(236, 214, 150));
    p.drawText(QRect(0, 44, 64, 20), Qt::AlignCenter | Qt::TextWordWrap, QString::fromLatin1(name));
    return image;
}

} // namespace

const CRuntimeClass CPPArmor::runtimeClass =
    CRuntimeClass::Dynamic<CPPArmor>("CPPArmor", &CMyPage::runtimeClass);

void RegisterArmorPicture(int resource, const char* name) {
    // The lambda keeps only the pointer and draws when it is called, not now. The table's string
    // literals live as long as the program, so they meet this need.
    vyx::RegisterBitmapResource(static_cast<UINT>(resource), [name] { return ArmorPicture(name); });
}

void RegisterArmorPictures() {
    // The constructor calls this for every page made; the flag lets only the first call register.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // Both ends are included, and the name's index is the resource minus the first one: 646 gives
    // index 18, "Armour", the page's picture before a selection.
    for (int resource = kArmorPictureFirst; resource <= kArmorPictureLast; ++resource)
        RegisterArmorPicture(resource, kArmorPictureNames[resource - kArmorPictureFirst]);
}

CPPArmor::CPPArmor() : CShopPage(shop::kArmorLayout, ShopModel::kArmor) {
    RegisterArmorPictures();
}

void CPPArmor::SetMoney(int gold) {
    m_nStartingGold = gold;
    // The shop model counts in copper, as the price test in BuySelected does: 15 gold becomes
    // 1500.
    m_shop.SetMoney(gold * 100);
}

void CPPArmor::FillForSaleList() {
    // The catalogue is loaded before the window test, so it is there even when the list box is
    // not.
    LoadCatalogue(kArmorCategory);
    if (!m_listForSale.GetSafeHwnd())
        return;
    m_listForSale.ResetContent();
    for (const CID* item : CatalogueItems()) {
        const int index = m_listForSale.AddString(FormatArmorSaleLine(*item));
        // The id goes to the index AddString returned, which in a sorted list need not be the last
        // line.
        m_listForSale.SetItemData(index, static_cast<DWORD_PTR>(item->m_nID));
    }
    ShowSelectedPicture();
}

void CPPArmor::AfterLoad() {
    // Once a visit from the name page's side: Back from the weapon shop
    // finds it done.
    if (m_bStartingArmorPending)
        BuyStartingArmor();
    // Cleared after the purchase, so loading the page again does not buy the armour twice.
    m_bStartingArmorPending = 0;
    m_bWarnings = 1;
}

// Buys by selecting each name in the sale list and calling BuySelected. A name that is not listed
// is skipped, and one that costs too much is passed over by the price test there.
void CPPArmor::BuyStartingArmor() {
    m_bWarnings = 0;
    for (const CString& name : StartingArmorNames(m_classFlags))
        if (SelectSaleLine(name))
            BuySelected();
    m_bWarnings = 1;
}

// Asks one question for each warning sentence and stops at the first answer other than Yes. With
// no sentences the purchase goes ahead unasked.
BOOL CPPArmor::ConfirmWarnings(const CString& name) const {
    if (!m_bWarnings)
        return TRUE;
    for (const CString& sentence : ArmorWarnings(name, m_classFlags))
        if (VyxMessageBox(sentence + kArmorWarningTail, kArmorWarningCaption,
                          MB_YESNO | MB_ICONQUESTION) != IDYES)
            return FALSE;
    return TRUE;
}

void CPPArmor::BuySelected() {
    const CID* item = SelectedSaleItem();
    // A price equal to the money left is still allowed.
    if (!item || PriceInCopper(*item) > m_shop.Money())
        return;
    CString name = item->GetName();
    // Trims a local copy for the warnings; the item itself is bought unchanged.
    name.Trim();
    if (!ConfirmWarnings(name))
        return;
    Buy(*item);
}

void CPPArmor::ShowSelectedPicture() {
    SetPictureForId(SelectedSaleId(kNoArmorSelected));
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void CPPArmor::SetPictureForId(int id) {
    m_nPicture = ArmorPictureFor(id);
    // The picture number is already stored at this point, so it is right even before the button
    // has a window.
    if (!m_pageButton.GetSafeHwnd())
        return;
    m_pageButton.SetUpFace(static_cast<UINT>(m_nPicture));
    m_pageButton.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CPPArmor::CommitPurchases() {
    if (GetSafeHwnd())
        UpdateData(TRUE);
    if (m_bLoaded) {
        m_shop.SortByName(ShopModel::kArmor);
        return;
    }
    // Next hides the page first, which stores the armour in the record.
    if (CCharRecord* record = Record()) {
        // The page's own model is not used here: the record is read into a temporary one, sorted
        // and written back.
        ShopModel stored;
        stored.Load(*record);
        stored.SortByName(ShopModel::kArmor);
        stored.Store(*record);
    }
}
