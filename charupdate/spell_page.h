#pragma once
// CPPUChar4: page 2 of the update sheet, a wizard's or bard's spell books
// and memorised spells. The lists and counters live in a window-free
// SpellPageModel over the record's books; every showing rebuilds it from the
// values the sheet handed over and the record and makes the page's gems,
// displays and pictures, every double click, Cast, Delete or dialog runs one
// of its operations, and hiding writes the record and frees what the
// showing made.

#include "charupdate/rules/custom_spell_source.h"
#include "charupdate/rules/spell_page_model.h"
#include "charupdate/rules/upd_spell_layout.h"
#include "kit/help_list_box.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"
#include "records/item_catalogue.h"

#include <map>
#include <memory>

constexpr UINT IDD_PPUCHAR4 = charupdate::spell_layout::kTemplateId;

class CPPUChar4 : public CMyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr int kMaxHotRegions = 85;

    CPPUChar4();
    ~CPPUChar4() override;

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    void OnSelchangeLevel();
    void OnDblclkAvailable();
    void OnDblclkSchool();
    void OnDblclkBook();
    void OnCast();
    void OnDeleteSpell();
    void OnCustomSpell();
    void OnSpellBooks();

    // The sheet's values (m_nInt, m_bWizardClass, m_bBard, m_nWizardLevel,
    // m_nBardLevel) and everything the page derives from them.
    charupdate::SpellPageModel m_model;

    CHelpListBox m_lstAvailable, m_lstSchool, m_lstBook, m_lstMemorized;
    CComboBox m_cbLevel;
    CDibButton m_btnCustomSpell, m_btnSpellBooks, m_btnCast;
    CDigitButton m_digLeft, m_digSpecLeft, m_digAvail;
    CDibButton m_btnSchool, m_btnOutcome;
    CString m_strBackground = charupdate::spell_layout::kMageBackground;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kMaxHotRegions);

    // The picture a picture button shows now (0: none).
    int SchoolPicture() const { return m_nSchoolPicture; }
    int OutcomePicture() const { return m_nOutcomePicture; }

private:
    using Copy = charupdate::CopyResult (charupdate::SpellPageModel::*)(int);
    void RunCopy(Copy copy, CHelpListBox& from);
    void RegisterHelpRegions();
    void PlaceControls();
    void CreateShownControls(bool specialist);
    void DestroyShownControls();
    void ShowPicture(CDibButton& button, int& shown, int resource);
    // Lists, filter, counters, pictures and the school list as the model has them.
    void ShowModel();
    void ShowLevelEntries();
    CListBox* ListOf(charupdate::SpellPageModel::ListId id);

    charupdate::CStoreCustomSpells m_customs;
    std::unique_ptr<CIDRay> m_catalogue;
    // The school headings and outcome pictures by resource (the page owns them).
    std::map<int, HDIB> m_pictures;
    int m_nSchoolPicture = 0, m_nOutcomePicture = 0;
    bool m_bShown = false;
};
