#pragma once
// CPPUChar2: page 0 of the update sheet, the character data page. It shows
// the character record when it is shown and writes it back when hidden;
// between the two every edit of a watched field recomputes levels, hit
// points and the derived values (CAdvancement holds them and the rules).
// Race, class, alignment, gender and a human's new class are picked from
// drop-down lists; experience grows only through Add; fields are checked
// when they lose the focus and the whole page when the sheet moves on.

#include "charupdate/rules/advancement.h"
#include "charupdate/rules/char_data_ids.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"

#include <functional>

class CUpdSheet;

class CPPUChar2 : public CMyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr int kHelpCapacity = 85;

    CPPUChar2();
    ~CPPUChar2() override;

    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DoDataExchange(CDataExchange* dx) override;

    void LoadFromRecord();
    void Recalculate();
    // What hiding does: the values computed again and stored into the record.
    void RecalculateAndStore();
    // 1 lets the sheet go on; 0 after telling the user what is wrong.
    int Validate();
    void CheckField();
    void OnFieldFocus(UINT id);
    void OnAddExperience();
    void OnHistory();
    void OnRaceSelect();
    void OnClassSelect();
    void OnAlignmentSelect();
    void OnGenderSelect();
    void OnDualClassSelect();
    void OnStrengthChange();
    void FillClassList();
    void FillDualClassList();

    CString GetName() const { return m_rules.m_strName; }
    CString GetRaceText() const { return m_rules.m_strRace; }
    bool IsShown() const { return m_bShown; }
    // How many times the page wrote itself into the record.
    int StoreCount() const { return m_nStores; }

    charupdate::CAdvancement m_rules;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpCapacity);

private:
    enum Display {
        kLevel1,
        kLevel2,
        kLevel3,
        kLevel4,
        kLevelSep2,
        kLevelSep3,
        kLevelSep4,
        kBaseMove,
        kBaseAC,
        kBaseThac0,
        kAdjustedAC,
        kMeleeThac0,
        kDamage,
        kMissileThac0,
        kSaveParalyzation,
        kSaveRod,
        kSavePetrification,
        kSaveBreath,
        kSaveSpell,
        kRangerMove, // under its label at the left, Hide in Shadows at the right
        kRangerHide,
        kRangerMovePercent,
        kRangerHidePercent,
        kStrengthSep,
        kDisplayCount
    };
    CUpdSheet* Sheet() const;
    CCharRecord* Record() const;
    // Reads the controls into the rules; FALSE (nothing read) after refusing
    // a field whose value its type cannot hold.
    bool ReadControls();
    bool FieldsReadable();
    void WriteControls();
    void WriteEachControl();
    // Runs a change of the user's in field `id`: the page's writes leave
    // that field's text as typed (an empty field counts as 0 but stays
    // empty) until the focus leaves it, where it is checked.
    void WhileTypingIn(UINT id, const std::function<void()>& change);
    void WriteEdit(UINT id, const CString& text);
    void ShowDisplays();
    void ShowValue(Display display, int value);
    void StoreToRecord();
    void RefreshAfterLoad();
    void UpdateExceptionalStrength();
    void ChooseBackground();
    void FillCombo(UINT id, const std::vector<CString>& entries, const CString& select);
    // The text a drop-down list holds: its selected entry, else what was typed.
    CString ComboText(UINT id, bool* selected = nullptr) const;
    CString EditText(UINT id) const;
    void SetEditText(UINT id, const CString& text);

    CDigitButton m_displays[kDisplayCount];
    CDibButton m_addButton, m_historyButton;
    UINT m_nFocused = 0;
    UINT m_nTypingIn = 0;     // the field whose typing runs the recomputation
    bool m_bChecking = false; // CheckField does not run inside itself (nor while hidden)
    bool m_bExchange = false; // the controls are exchanged only while the page is shown
    bool m_bShown = false;
    bool m_bRecalculating = false;
    bool m_bWriting = false;        // the page is writing its own controls
    bool m_bHitPointsTyped = false; // the user typed a total since the last reading
    bool m_bSpinRangesSet = false;
    bool m_bRefusing = false; // a field's refusal is on the screen
    int m_nStores = 0;
    CString m_strBackground;
};
