#pragma once
// CPPChar3: page 9 of the new-character sheet, the character's weapon
// proficiencies (with specializations for a single-class Fighter) and either
// nonweapon proficiencies or rolled secondary skills with languages. The
// lists and counters live in a window-free ProficiencyLists; the page's eight
// list boxes show its lists as they stand (both sort alike, so an item's
// index is the same in both), and every double click or button runs one of
// its operations and shows the result.

#include "chargen/rules/proficiency_layout.h"
#include "chargen/rules/proficiency_lists.h"
#include "kit/help_list_box.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"

#include <array>
#include <vector>

constexpr UINT IDD_PPCHAR3 = chargen::proficiency::kTemplateId;

class CCharRecord;

class CPPChar3 : public CMyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr int kMaxHotRegions = 85;

    CPPChar3();

    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DoDataExchange(CDataExchange* dx) override;

    // Groups, slots and a fresh suggestion of every list; nonweapon mode.
    void InitProficiencies();
    void OnNonweaponMode();
    void OnSecondaryMode();
    void OnResetWeapons();
    void OnResetNonweapon();
    void OnResetLanguages();
    void OnRollSkill();
    // The double clicks of the eight lists, on their selections.
    void TakeWeaponChoice();
    void ReturnWeaponProficiency();
    void TakeSpecializationChoice();
    void ReturnSpecialization();
    void TakeNonweaponChoice();
    void ReturnNonweaponProficiency();
    void TakeLanguageChoice();
    void ReturnLanguage();

    // For the sheet: the weapon shop's list, the specializations and the
    // weapon proficiencies, from the weapon lists as they stand.
    void CollectWeaponLists();
    const std::vector<CString>* GetWeaponProficiencyList() const { return &m_weaponProficiencies; }
    const std::vector<CString>* GetSpecializationList() const { return &m_weaponSpecializations; }
    // The acquired nonweapon proficiencies (or skills) and languages, in list order.
    void BuildNonweaponList();
    const CStringArray* GetNonweaponList() const { return &m_nonweaponList; }
    void BuildSecondaryList();
    const CStringArray* GetSecondaryList() const { return &m_secondaryList; }
    // Whether Next must ask about slots left.
    bool SlotsLeft() const { return m_lists.SlotsLeft(); }
    // The help topic a right click at `point` opens in the current mode (0: none).
    int HelpTopicAt(CPoint point) const;

    const chargen::ProficiencyLists& Lists() const { return m_lists; }

    // Set by the sheet before initialisation: six abilities and
    // exceptional Strength, race and classes.
    std::array<int, 7> m_abilities{};
    int m_nRace = 0;
    int m_nClassCount = 1;
    std::array<int, 3> m_classCodes{};

    // What the page shows, as its lists left it.
    int m_bSpecialize = 0;
    int m_nMode = 0;
    CString m_strBackground = chargen::proficiency::kBackgroundNames[0];
    int m_nNonweaponSlots = 0, m_nWeaponSlots = 0;
    int m_nNonweaponStart = 0, m_nWeaponStart = 0;
    int m_nLanguages = 0, m_nLanguagesLeft = 0, m_nSkillsOwed = 0;
    int m_bWarrior = 0, m_bPriest = 0, m_bRogue = 0, m_bWizard = 0;
    std::array<int, 16> m_classFlags{};
    int m_bMultiClass = 0;
    std::vector<CString> m_proficientWeapons, m_weaponSpecializations, m_weaponProficiencies;
    CStringArray m_nonweaponList, m_secondaryList;

    CHelpListBox m_weaponChoices, m_weapons, m_specializationChoices, m_specializations;
    CHelpListBox m_nonweaponChoices, m_nonweapons, m_languageChoices, m_languages;
    CDibButton m_rollSkill, m_resetNonweapon, m_resetWeapons, m_resetLanguages;
    CRadioDibButton m_nonweaponMode, m_secondaryMode;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kMaxHotRegions);

private:
    using ListOp = void (chargen::ProficiencyLists::*)(int);
    // Runs a list operation on the selection of `from`; the item it put into
    // `into` (if any) becomes that list's selection.
    void RunListOp(ListOp op, CHelpListBox& from, CHelpListBox* into);
    // Shows the lists, counters, displays and controls as the model has them.
    void ShowLists(CHelpListBox* selectIn = nullptr);
    void ShowList(CHelpListBox& box, const chargen::SortedItemList& items, bool select);
    void CopyCounters();
    void ShowControls();
    void ShowDisplay(CDigitButton& display, int& shown, int value);
    // Loads the mode's background and repaints the areas that differ.
    void ShowBackground(std::initializer_list<chargen::layout::Box> areas);
    CCharRecord* Record() const;

    chargen::ProficiencyLists m_lists;
    CDigitButton m_weaponSlotsDisplay, m_nonweaponSlotsDisplay, m_languagesDisplay;
    // The values the displays show (-1: not drawn yet).
    int m_nShownWeaponSlots = -1, m_nShownNonweaponSlots = -1, m_nShownLanguages = -1;
    int m_nFirstShow = 1;
};
