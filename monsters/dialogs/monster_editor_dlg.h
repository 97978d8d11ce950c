#pragma once
// CMonsterEditorDlg: dialog 302 "Monsters", one monster record field by
// field. It writes the record only on a successful OK; its callers save the
// record. Custom mode (0) keeps a picture as a full path; database mode (1)
// shows the catalogue number and the encounter templates and keeps the
// picture as a file name of the Bitmaps folders.
//
// A changed name is checked against the catalogue monsters, the custom
// monsters and the encounter templates. So is an unchanged one in the forms
// that make a new custom monster (new, and converting a catalogue monster):
// a custom monster must never share a name that a catalogue look-up would
// answer with another monster.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "monsters/dialogs/monster_sub_dialogs.h"
#include "monsters/mon_record.h"
#include "monsters/mon_rules.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "records/data_store.h"

#include <memory>

class CMonsterEditorDlg : public CDialog {
public:
    // Edits the caller's record in mode `nMode` (0 custom, 1 database).
    CMonsterEditorDlg(CMon* pMon, int nMode, CWnd* pParent);
    // A new monster: a blank record of the dialog's own.
    explicit CMonsterEditorDlg(CWnd* pParent = nullptr);
    // Converting a catalogue monster: the caller's record in custom mode.
    CMonsterEditorDlg(CMon* pMon, CWnd* pParent);
    ~CMonsterEditorDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    void OnSelectTerrain();
    void OnSelectTreasure();
    void OnFrequencyChoice(int index);
    void OnOtherFrequency();
    void OnOtherPercentFocus();
    void OnMovement();
    void OnDamageDice();
    void OnSpecialAttacks();
    void OnSpecialDefenses();
    void OnText(CString& text, const char* caption);
    void SetTHAC0FromHitDice();
    void CheckExperience();
    void OnChoosePicture();
    void OnShowPicture();

    void ShowFrequency();
    void ShowSize();
    CString BuildSizeText() const;
    void LoadAttackGroups();
    void StoreAttackCounts();
    monsters::CExperienceFactors ExperienceFactors() const;

    CMon* GetMonster() const { return m_pMon; }

    int m_bDatabase = 0;
    CMonsterDamageDlg m_dlgDamage;
    CString m_strVariants, m_strEcology, m_strHabitat, m_strDamageText, m_strAppearance;
    CString m_strOldName;
    CListBox m_listEncounters;
    CString m_strName;
    int m_nOtherPercent = 0;
    CString m_strOrganization, m_strActivityCycle, m_strDiet, m_strIntelligence, m_strAlignment;
    int m_nArmorClass = 0, m_nHitDice = 0, m_nTHAC0 = 0, m_nAppearingMax = 0, m_nAppearingMin = 0,
        m_nXP = 0, m_nMoraleHigh = 0, m_nMoraleLow = 0, m_nMonsterID = 0, m_nMagicResistance = 0,
        m_nHitDiceBonus = 0;
    CString m_strBitmap;
    int m_nAttacks = 0;
    std::unique_ptr<CFileList> m_pCatalogue;
    std::unique_ptr<CFileList> m_pCustom;
    CSpecialDefensesDlg m_dlgDefenses;
    CSpecialAttacksDlg m_dlgAttacks;
    CMon* m_pMon = nullptr;
    int m_bExternalRecord = 0;
    int m_bFirstXPWarning = 1;
    int m_nTerrain[CMon::kTerrainCount] = {};
    int m_nTreasure[CMon::kTreasureCount] = {};
    int m_nFrequency = 0;
    CString m_strManeuverClass;
    int m_nMoveFly = 0, m_nMoveSwim = 0, m_nMoveBurrow = 0, m_nMoveClimb = 0, m_nMoveWeb = 0,
        m_nMoveLand = 0;
    CString m_strSize;
    // The fields whose focus changes the editor acts on.
    CEdit m_editOtherPercent, m_editTHAC0, m_editXP;
    // Whether an unchanged name is checked too (the forms that add a monster).
    int m_bCheckUnchangedName = 0;

private:
    void InitFields();
    void CopyRecordIn();
    void CopyFieldsOut();
    bool NameIsFree();
};
