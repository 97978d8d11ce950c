/*
 * Registers the item dialog's layout at start-up and moves one encounter item between m_pItem and
 * the edit controls. OnInitDialog loads the item into the dialog's members and pushes the numbers
 * to the controls through DoDataExchange; OnOK pulls them back, checks them and writes the item
 * last. The name bypasses the data exchange and is read and checked separately. m_pItem must point
 * to a live item before the dialog opens, because both steps go through it.
 */
#include "encounters/template_item_dlg.h"

#include "encounters/encounter_ids.h"
#include "encounters/engine/entry_ranges.h"
#include "encounters/required_name.h"
#include "monsters/dialogs/template_items.h"

using namespace monsters::layout;

namespace {

DialogTemplate ItemTemplate() {
    DialogTemplate t = Dialog(IDD_TEMPLATE_ITEM, "Item Detail", 234, 128);
    t.items = {
        Label("Item Name:", 7, 9, 45),
        Edit(IDC_ITEM_NAME, 55, 7, 172),
        Label("Odds that this item will be there:", 7, 27, 120),
        Edit(IDC_ITEM_PERCENT, 130, 25, 30),
        Label("%", 164, 27, 10),
        Group("Number Appearing", 7, 43, 220, 30),
        Edit(IDC_ITEM_MIN_COUNT, 15, 55, 50),
        Label("to", 71, 57, 12),
        Edit(IDC_ITEM_MAX_COUNT, 87, 55, 50),
        Label("per", 143, 57, 14),
        Edit(IDC_ITEM_PER_MONSTERS, 161, 55, 50),
        Label("Total Gold Piece Value of Each Item:", 7, 84, 130),
        Edit(IDC_ITEM_GOLD_VALUE, 140, 82, 60),
        Button(IDOK, "OK", 120, 107, 50, 14, true),
        Button(IDCANCEL, "Cancel", 177, 107, 50, 14),
    };
    return t;
}

const vyx::DialogTemplateRegistrar kTemplate(ItemTemplate());

} // namespace

CTemplateItemDlg::CTemplateItemDlg(CWnd* parent) : CDialog(IDD_TEMPLATE_ITEM, parent) {}

void CTemplateItemDlg::DoDataExchange(CDataExchange* dx) {
    using namespace encounters;
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_ITEM_PERCENT, m_nPercent);
    // Each range check directly follows the exchange of its own field, since MFC's DDV routines
    // report a bad value on the control exchanged last.
    DDV_MinMaxInt(dx, m_nPercent, kPercentLow, kPercentHigh);
    DDX_Text(dx, IDC_ITEM_MIN_COUNT, m_nMinCount);
    DDV_MinMaxInt(dx, m_nMinCount, 0, kItemNumberHigh);
    DDX_Text(dx, IDC_ITEM_MAX_COUNT, m_nMaxCount);
    DDV_MinMaxInt(dx, m_nMaxCount, 0, kItemNumberHigh);
    DDX_Text(dx, IDC_ITEM_PER_MONSTERS, m_nPerMonsters);
    DDV_MinMaxInt(dx, m_nPerMonsters, 0, kItemNumberHigh);
    DDX_Text(dx, IDC_ITEM_GOLD_VALUE, m_nGoldValue);
    DDV_MinMaxInt(dx, m_nGoldValue, 0, kItemNumberHigh);
}

BOOL CTemplateItemDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // No longer than the encounter item it makes may be named.
    if (auto* name = dynamic_cast<CEdit*>(GetDlgItem(IDC_ITEM_NAME)))
        name->LimitText(encounters::kItemNameLength);
    SetDlgItemText(IDC_ITEM_NAME, m_pItem->m_strName);
    m_nPercent = m_pItem->m_nPercent;
    m_nPerMonsters = m_pItem->m_nPerMonsters;
    m_nMinCount = m_pItem->m_nNumber;
    m_nMaxCount = m_pItem->m_nMaxNumber;
    m_nGoldValue = m_pItem->m_nGoldValue;
    // The base call above already ran an exchange, but with the members not yet loaded, so the
    // item's numbers need this second one.
    UpdateData(FALSE);
    return TRUE;
}

void CTemplateItemDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    CString name;
    if (!encounters::ReadRequiredName(
            *this, IDC_ITEM_NAME, "An item name is required.  Please enter an item name.", name))
        return;
    // Nothing is written to the item until both the numbers and the name have passed, so a refused
    // OK leaves it as it was.
    m_pItem->m_strName = name;
    m_pItem->m_nPercent = m_nPercent;
    m_pItem->m_nPerMonsters = m_nPerMonsters;
    m_pItem->m_nNumber = m_nMinCount;
    m_pItem->m_nMaxNumber = m_nMaxCount;
    m_pItem->m_nGoldValue = m_nGoldValue;
    EndDialog(IDOK);
}
