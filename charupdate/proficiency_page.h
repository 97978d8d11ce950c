#pragma once
// CPPUChar3: page 1 of the update sheet, the character's weapon
// proficiencies (with specializations for a single-class Fighter) and either
// nonweapon proficiencies or, under the older rules, one secondary skill and
// the known languages. The lists and counters live in a window-free
// ProficiencyPageModel; every showing rebuilds it from the values the sheet
// handed over and the record, every double click or mode button runs one of
// its operations, and hiding writes the record.

#include "charupdate/rules/proficiency_page_model.h"
#include "charupdate/rules/upd_prof_layout.h"
#include "kit/help_list_box.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"

constexpr UINT IDD_PPUCHAR3 = charupdate::prof_layout::kTemplateId;

class CCharRecord;
class CUpdSheet;

class CPPUChar3 : public CMyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr int kMaxHotRegions = 25;

    CPPUChar3();

    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DoDataExchange(CDataExchange* dx) override;

    void OnTakeWeapon();
    void OnDropWeapon();
    void OnSpecialize();
    void OnDropSpecialization();
    void OnTakeSkill();
    void OnDropSkill();
    void OnLearnLanguage();
    void OnForgetLanguage();
    void OnNonweaponMode();
    void OnSecondaryMode();

    // The topic a right click at `point` opens (0: none).
    int HelpTopicAt(CPoint point) const;

    // The sheet's values (m_nInt, m_nRace, the classes and group levels) and
    // everything the page derives from them.
    charupdate::ProficiencyPageModel m_model;
    // What the sheet reads back: a flag per class code.
    int HasClass(int code) const { return m_model.Classes().Has(code) ? 1 : 0; }

    CHelpListBox m_lstWeaponsAvail, m_lstWeaponsTaken, m_lstSpecAvail, m_lstSpecTaken;
    CHelpListBox m_lstSkillsAvail, m_lstSkillsTaken, m_lstLangAvail, m_lstLangKnown;
    CRadioDibButton m_btnNonweapon, m_btnSecondary;
    CDigitButton m_digWeapon, m_digNonweapon, m_digLanguages;
    int m_nWeaponSlots = 0, m_nNonweaponSlots = 0, m_nLanguages = 0;
    CString m_strBackground = "UProf1.BMP";
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kMaxHotRegions);

private:
    using Move = void (charupdate::ProficiencyPageModel::*)(int);
    void RunMove(Move move, CHelpListBox& from);
    // Lists, counters, control states and background as the model has them.
    void ShowModel();
    void ShowModeBackground();
    void PlaceControls();
    CUpdSheet* Sheet() const;
    CCharRecord* Record() const;

    bool m_bFirstShow = true;
    bool m_bShown = false;
};
