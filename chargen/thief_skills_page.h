#pragma once
// CPPChar5: page 11 of the new-character sheet, the thief skills of a thief
// or a bard. The page shows ThiefSkillPoints: the base of each skill from
// race and Dexterity, the current values the player moves with spin buttons
// (each spin's buddy is a hidden edit holding the value), and the points
// left of the pool. The current values go into the character record each
// time the page is hidden and come back from it when it is shown again,
// unless a new character was chosen since.

#include "chargen/rules/thief_skills.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"

constexpr UINT IDD_PPCHAR5 = 199;
constexpr UINT IDC_SKILLS_RESET = 1660;
// The skills' hidden edits and their spin buttons, in the skills' order.
inline constexpr UINT kSkillEditIds[chargen::kThiefSkillCount] = {1090, 1091, 1092, 1094,
                                                                  1098, 1099, 1100, 1101};
inline constexpr UINT kSkillSpinIds[chargen::kThiefSkillCount] = {1646, 1653, 1655, 1657,
                                                                  1659, 1623, 1649, 1651};

class CPSheet;
class CCharRecord;

class CPPChar5 : public CMyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr int kMaxHotRegions = 85;

    CPPChar5();
    ~CPPChar5() override;

    BOOL OnInitDialog() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DoDataExchange(CDataExchange* dx) override;

    // Base values from race and Dexterity; when showing, the opening
    // distribution, or the record's values when the page comes back without
    // a new character; otherwise the current values go into the record.
    void ComputeSkills(BOOL bShowing);
    // What the sheet runs when it leads to the page for the first time.
    void InitSkills(int bShowing) { ComputeSkills(bShowing); }
    // The next showing starts from the opening distribution again.
    void MarkForRecompute() { m_bFreshRequested = 1; }
    void OnReset() override;
    // A skill's edit changed (its spin was pressed).
    void OnSkillChange(int skill);
    // Writes the current values into the record (what hiding stores).
    void StoreToRecord();

    int GetPickPockets() const { return Current(chargen::kPickPockets); }
    int GetOpenLocks() const { return Current(chargen::kOpenLocks); }
    int GetFindRemoveTraps() const { return Current(chargen::kFindRemoveTraps); }
    int GetMoveSilently() const { return Current(chargen::kMoveSilently); }
    int GetHideInShadows() const { return Current(chargen::kHideInShadows); }
    int GetDetectNoise() const { return Current(chargen::kDetectNoise); }
    int GetClimbWalls() const { return Current(chargen::kClimbWalls); }
    int GetReadLanguages() const { return Current(chargen::kReadLanguages); }
    int GetBasePickPockets() const { return Base(chargen::kPickPockets); }
    int GetBaseOpenLocks() const { return Base(chargen::kOpenLocks); }
    int GetBaseFindRemoveTraps() const { return Base(chargen::kFindRemoveTraps); }
    int GetBaseMoveSilently() const { return Base(chargen::kMoveSilently); }
    int GetBaseHideInShadows() const { return Base(chargen::kHideInShadows); }
    int GetBaseDetectNoise() const { return Base(chargen::kDetectNoise); }
    int GetBaseClimbWalls() const { return Base(chargen::kClimbWalls); }
    int GetBaseReadLanguages() const { return Base(chargen::kReadLanguages); }
    const chargen::ThiefSkillPoints& Points() const { return m_points; }

    // Set by the sheet before the page is shown.
    int m_nDexterity = 0;
    int m_nRace = 0;
    int m_bThief = 0;
    int m_bBard = 0;
    int m_nPointsLeft = 0;

    CSpinButtonCtrl* Spin(int skill) const;

private:
    int Current(int skill) const { return m_points.Current()[static_cast<std::size_t>(skill)]; }
    int Base(int skill) const { return m_points.Base()[static_cast<std::size_t>(skill)]; }
    CPSheet* Sheet() const;
    CCharRecord* Record() const;
    // Spin ranges and positions (and so the edits) from the model.
    void WriteControls();
    void ShowBases();
    void ShowCurrents();
    void ShowPointsLeft();
    void ShowControlsForClass();

    chargen::ThiefSkillPoints m_points;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kMaxHotRegions);
    CDigitButton m_base[chargen::kThiefSkillCount];
    CDigitButton m_current[chargen::kThiefSkillCount];
    CDigitButton m_pointsLeft;
    CDibButton m_resetButton;
    bool m_bDisplaysMade = false;
    int m_bActive = 0;
    int m_bFreshRequested = 0;
    bool m_bWriting = false;
};
