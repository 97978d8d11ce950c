#pragma once
// CSpecialMonsterDlg: dialog 415 "Special Monster", one leader entry of a
// saved encounter: its name, monster type (custom and catalogue monsters in
// one sorted list), class and level, how many there are with their rolled
// hit points, the combat values taken from the monster record, its treasure,
// and its weapons, armour, equipment and spells picked from seven catalogue
// categories. The encounter dialog builds it, sets the encounter, the leader
// and the mode, and runs it.
//
// Choosing a monster writes the leader's monster type at once (it stays
// after Cancel); everything else reaches the leader only on OK. The
// dialog seeds the random generator from the whole clock when it is built.

#include "encounters/engine/entry_ranges.h"
#include "encounters/engine/hit_point_tally.h"
#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"
#include "platform/ui/controls.h"

#include <array>
#include <memory>

class CEncounterServices;
class CUsrEnc;
class CUsrLeader;

class CSpecialMonsterDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 25;
    // The count of an entry: the most a template may ask for.
    static constexpr int kMaxCount = encounters::kLeaderAppearingHigh;
    static constexpr int kMaxBonus = encounters::kHitDiceBonusHigh;
    static constexpr const char* kNameRequired =
        "A Leader name is required.  Please enter a leader name.";
    // The seven categories of list 3151, in the order of the catalogues
    // they load (encounters::kLeaderCategories).
    static const std::array<const char*, 7> kCategoryNames;

    explicit CSpecialMonsterDlg(CWnd* parent = nullptr);
    ~CSpecialMonsterDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMonsterChosen();
    void OnSelchangeClass();
    void OnSelchangeCategory();
    void OnDblclkCatalog();
    void OnChangeCount();
    void RollHitPoints();
    void AddHelpRegion(int topic, int left, int top, int right, int bottom);

    const CHelpRegions& HelpRegions() const { return m_helpRegions; }

    // Set by the caller before DoModal (not owned).
    CUsrEnc* m_pEncounter = nullptr;
    CUsrLeader* m_pLeader = nullptr;
    int m_bEditing = 0; // 1 when the caller shows an existing entry

    CListBox m_listClasses;
    CListBox m_listCategories;
    CListBox m_listCatalog;
    CListBox m_listWeapons;
    CListBox m_listSpells;
    CListBox m_listEquipment;
    CListBox m_listArmor;
    CListBox m_listMonsters;

    int m_nArmorClass = 0;
    CString m_strSpecialAttacks;
    int m_nHitDice = 0;
    int m_nHitDiceBonus = 0;
    int m_nLevel = 0;
    CString m_strName;
    int m_nCount = 0;
    int m_nThac0 = 0;
    CString m_strTreasureText;
    int m_nTreasureGold = 0;
    int m_nXP = 0;
    CString m_strMonsterType;
    CString m_strHitPoints;
    CString m_strSpecialDefenses;
    CString m_strClass;

private:
    void Initialise();
    // Reads the edits; FALSE after the framework's message.
    bool ReadValues();
    void TakeMonsterRecord(const CString& name, bool withNumbers);
    void EnableLevel(bool enable);
    CListBox& TargetOfCategory(int category);

    std::unique_ptr<CEncounterServices> m_services;
    CHitPointTally m_hpTally;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
    CDibButton m_btnOK;
    CDibButton m_btnCancel;
    bool m_bShown = false;
    bool m_bReady = false; // the count's changes roll only once the fields are shown
};
