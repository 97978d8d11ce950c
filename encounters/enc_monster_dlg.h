#pragma once
// CEncMonsterDlg: dialog 417 "Monster", one monster entry of a saved
// encounter: how many there are, their armor class and THAC0, the weapon
// they use (from the catalogue's weapons and magic weapons) and their rolled
// hit points, with the monster's hit dice, XP and special attacks and
// defenses shown for reference. The encounter dialog builds it, sets the
// encounter, the entry, the two monster names and the mode, and runs it; OK
// writes the entry, Cancel leaves it.
//
// The numbers taken from the monster record are shown only: OK reads the
// armor class, the number and the THAC0 and nothing else. The dialog seeds
// the random generator from the whole clock when it is built.

#include "encounters/engine/entry_ranges.h"
#include "encounters/engine/hit_point_tally.h"
#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"
#include "platform/ui/controls.h"

#include <memory>

class CEncounterServices;
class CUsrEnc;
class CUsrMon;

class CEncMonsterDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 25;
    // The count of an entry: the most a template may ask for.
    static constexpr int kMaxNumber = encounters::kMaxAppearingHigh;
    static constexpr const char* kNoWeapon = "No Weapon";
    static constexpr const char* kDuplicateWeapon =
        "This weapon name has already been selected for this encounter.  Please choose a new "
        "name.";

    explicit CEncMonsterDlg(CWnd* parent = nullptr);
    ~CEncMonsterDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnWeaponChosen();
    void OnNumberChanged();
    void RollHitPoints();
    void AddHelpRegion(int topic, int left, int top, int right, int bottom);

    const CHelpRegions& HelpRegions() const { return m_helpRegions; }

    // Set by the caller before DoModal (none owned).
    CUsrEnc* m_pEncounter = nullptr;
    CUsrMon* m_pEntry = nullptr;
    CString m_strMainMonster;
    CString m_strEntryMonster;
    int m_bEditing = 0; // 0 a new entry, 1 an existing one

    int m_nArmorClass = 0;
    int m_nNumber = 0;
    int m_nThac0 = 0;
    CString m_strWeapon;
    int m_nHitDice = 0;
    int m_nHitDiceBonus = 0;
    int m_nXP = 0;
    CString m_strSpecialAttacks;
    CString m_strSpecialDefenses;
    CString m_strHitPoints;
    CString m_strWeaponAtOpen;
    CListBox m_listWeapons;

private:
    void Initialise();
    // Reads the fields; FALSE after the framework's message.
    bool ReadFields();
    void FillWeaponList();
    void SelectWeaponLine();

    std::unique_ptr<CEncounterServices> m_services;
    CHitPointTally m_hpTally;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
    CDibButton m_btnOK;
    CDibButton m_btnCancel;
    bool m_bShown = false;
    bool m_bReady = false; // the number's changes roll only once the fields are shown
};
