#pragma once
// CCustomTreasureItemDlg: dialog 290 "Custom Treasure Item", the fields of
// one custom catalogue item. Only the custom item editor opens it, for New
// and Edit; the dialog finds the editor as its parent window and fills the
// records the editor hands over (the item, and a container item's record
// in the Contain category). Which fields apply depends on the category and
// on whether the item is magical. The values, their checks and how they
// reach a record are CCustomItemValues' (treasure/engine).
//
// CContainerCapacityDlg: dialog 295 "Container Capacity", what a container
// holds: its capacity in pounds and the kinds of things that fit in it.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "treasure/engine/custom_item_fields.h"

#include <span>
#include <utility>
#include <vector>

class CCustomItemEditorDlg;
class CID;

constexpr UINT IDD_CUSTOM_TREASURE_ITEM = 290;
constexpr UINT IDD_CONTAINER_CAPACITY = 295;
inline constexpr int kCustomTreasureItemHelp = 999211;

// Ids of dialog 290 that the code and the tests name.
constexpr int IDC_CUSTOM_ITEM_NAME = 1956;
constexpr int IDC_ITEM_WEIGHT = 1976;
constexpr int IDC_ITEM_COST = 1957;
constexpr int IDC_ITEM_MONEY = 1958;
constexpr int IDC_ITEM_EQUIP_GROUP = 2057;
constexpr int IDC_ITEM_ARMOR_CLASS = 1353;
constexpr int IDC_ITEM_ARMOR_TYPE = 1966;
constexpr int IDC_ITEM_XP = 2009;
constexpr int IDC_ITEM_DESCRIPTION = 2002;
constexpr int IDC_ITEM_MISSILE = 1936;
constexpr int IDC_ITEM_MELEE = 1937;
constexpr int IDC_ITEM_WEAPON_TYPE = 1969;
constexpr int IDC_ITEM_WEAPON_SIZE = 1968;
constexpr int IDC_ITEM_WEAPON_GROUP = 1970;
constexpr int IDC_ITEM_TO_HIT = 2006;
constexpr int IDC_ITEM_WORN_NO = 2055;
constexpr int IDC_ITEM_WORN_YES = 2056;
constexpr int IDC_ITEM_CONTAINER_NO = 2043;
constexpr int IDC_ITEM_CONTAINER_YES = 2044;
constexpr int IDC_ITEM_CAPACITY = 2114;
constexpr int IDC_ITEM_SAVE_SPELL = 2022;
constexpr int IDC_ITEM_SAVE_BREATH = 2024;

constexpr int IDC_CAPACITY_POUNDS = 1353;
constexpr int IDC_CAPACITY_ARROWS = 2103;
constexpr int IDC_CAPACITY_KNIFE = 2104;
constexpr int IDC_CAPACITY_QUARREL = 2105;
constexpr int IDC_CAPACITY_SWORD = 2106;
constexpr int IDC_CAPACITY_BOOT = 2107;
constexpr int IDC_CAPACITY_HAT = 2108;

// One entry of the weapon group list: the name and its weapon id.
struct WeaponGroupEntry {
    const char* name;
    int id;
};
std::span<const WeaponGroupEntry> WeaponGroups();

class CCustomTreasureItemDlg : public CDialog, public CCustomItemValues {
public:
    CCustomTreasureItemDlg(int nCategory, int nMagical, CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    void OnContainerNo();
    void OnContainerYes();
    void OnCapacity();
    void OnWornNo();
    void OnWornYes();
    void LoadFromItem();
    void SetSpinRanges();
    void FillContainerRecord(CID* record);

    CSpinButtonCtrl m_spinHands;
    CComboBox m_comboEquipGroup;
    CComboBox m_comboWeaponType;
    CSpinButtonCtrl m_spinStrPercent;
    CComboBox m_comboWeaponGroup;
    CSpinButtonCtrl m_spinCha;
    CSpinButtonCtrl m_spinCon;
    CSpinButtonCtrl m_spinDex;
    CSpinButtonCtrl m_spinInt;
    CSpinButtonCtrl m_spinWis;
    CSpinButtonCtrl m_spinStr;
    CComboBox m_comboMoney;
    CSpinButtonCtrl m_spinSaveBreath;
    CSpinButtonCtrl m_spinSaveSpell;
    CSpinButtonCtrl m_spinSavePetrify;
    CSpinButtonCtrl m_spinSaveRod;
    CSpinButtonCtrl m_spinSaveParalyze;
    CSpinButtonCtrl m_spinSpeed;
    CSpinButtonCtrl m_spinToDamage;
    CSpinButtonCtrl m_spinDamageSmBonus;
    CSpinButtonCtrl m_spinDamageLBonus;
    CSpinButtonCtrl m_spinArmorClass;
    CSpinButtonCtrl m_spinAcAdjust;
    CSpinButtonCtrl m_spinToHit;
    CComboBox m_comboWeaponSize;
    CComboBox m_comboArmorType;

    CCustomItemEditorDlg* m_pOwner = nullptr;
    CID* m_pItem = nullptr;
    CID* m_pContainerRecord = nullptr;

private:
    // The states OK stores that have no member.
    CCustomItemChoices ReadChoices() const;
    void ShowChoices(const CCustomItemChoices& choices);
    void EnableGroup(std::span<const int> ids, BOOL enable);
    void SetChecked(int id, bool checked);
    bool IsEditing() const;
    // TRUE while a combo box has the entry the load selected in it.
    bool KeepsLoadedEntry(const CComboBox& combo) const;
    // The text OK stores for a combo box: the loaded record's own string
    // while the box keeps the entry the load selected for it (a box selects
    // "None" for "NONE"), else the entry chosen.
    CString ChosenText(const CComboBox& combo, const CString& loaded) const;

    // The record's strings as loaded, and the entry each box selected then.
    CCustomItemChoices m_loaded;
    std::vector<std::pair<const CComboBox*, int>> m_loadedSelections;
};

class CContainerCapacityDlg : public CDialog {
public:
    explicit CContainerCapacityDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;

    float GetCapacity() const { return m_fCapacity; }
    int GetHoldsQuarrels() const { return m_bHoldsQuarrels; }
    int GetHoldsBootItems() const { return m_bHoldsBootItems; }
    int GetHoldsKnives() const { return m_bHoldsKnives; }
    int GetHoldsHatItems() const { return m_bHoldsHatItems; }
    int GetHoldsArrows() const { return m_bHoldsArrows; }
    int GetHoldsSwords() const { return m_bHoldsSwords; }

    int m_bHoldsBootItems = 0;
    int m_bHoldsQuarrels = 0;
    int m_bHoldsArrows = 0;
    int m_bHoldsSwords = 0;
    int m_bHoldsKnives = 0;
    float m_fCapacity = 0;
    int m_bHoldsHatItems = 0;
};
