#pragma once
// CPPChar2: page 8 of the new-character sheet, name and looks. The sheet
// hands it the chosen combination and six final scores and has it roll the
// defaults: a name, gender, the first alignment the classes allow, age,
// height, weight and every first-level figure. The player edits the name and
// picks gender and alignment; a new gender rolls height and weight again.

#include "chargen/rules/combinations.h"
#include "chargen/rules/first_level_rules.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"

constexpr UINT IDD_PPCHAR2 = 136;
constexpr UINT IDC_CHAR2_NAME = 1289;
constexpr UINT IDC_CHAR2_ALIGNMENT = 1094;
constexpr UINT IDC_CHAR2_GENDER = 1288;
constexpr UINT IDC_CHAR2_RACE = 1158;
constexpr UINT IDC_CHAR2_CLASS = 1290;

class CPPChar2 : public CMyPage {
public:
    static constexpr int kDefaultNames = 48;
    static const char* const kAlignments[9];

    CPPChar2();

    BOOL OnInitDialog() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DoDataExchange(CDataExchange* dx) override;

    // The sheet's copy of the chosen combination and scores.
    void ReceiveCombination(const chargen::Scores& scores, int exceptional, const CString& race,
                            const CString& className, int raceIndex, int classCount,
                            const std::array<int, 3>& classes, int combination, int picture);
    // Rolls and computes every default.
    void RollDefaults();
    // Writes what the page stores when hidden (the two ranger values) into the record.
    void StoreToRecord();
    // The alignments the classes allow, in list order.
    std::vector<CString> AllowedAlignments() const;
    // The name the user typed over the rolled one (empty when none).
    CString TypedName() const;
    // Whether the user chose a gender or alignment other than the rolled one.
    bool ChoicesMade() const;
    void OnGenderChange();
    void OnAlignmentChange();
    static const char* DefaultName(int index);

    int GetStartingGold() const { return m_nStartingGold; }
    int GetAge() const { return m_nAge; }
    int GetHeight() const { return m_nHeight; }
    int GetWeight() const { return m_nWeight; }
    int GetStrength() const { return m_scores[chargen::kStrength]; }
    int GetExceptionalStrength() const { return m_nExceptional; }
    int GetDexterity() const { return m_scores[chargen::kDexterity]; }
    int GetConstitution() const { return m_scores[chargen::kConstitution]; }
    int GetIntelligence() const { return m_scores[chargen::kIntelligence]; }
    int GetWisdom() const { return m_scores[chargen::kWisdom]; }
    int GetCharisma() const { return m_scores[chargen::kCharisma]; }
    int GetHitPoints() const { return m_nHitPoints; }
    int GetMaxHitPoints() const { return m_nHitPoints; }
    int GetBaseMove() const { return m_nBaseMove; }
    int GetAdjustedArmorClass() const { return m_nAdjustedAC; }
    int GetMissileThac0() const { return m_nMissileThac0; }
    int GetMeleeThac0() const { return m_nMeleeThac0; }
    int GetStrengthDamageBonus() const { return m_nDamageBonus; }
    int GetLevel() const { return m_nLevel; }
    int GetExperience() const { return m_nExperience; }
    int GetBaseArmorClass() const { return m_nBaseAC; }
    int GetBaseThac0() const { return m_nBaseThac0; }
    int GetSaveParalyzation() const { return m_saves.paralyzation; }
    int GetSaveRodStaffWand() const { return m_saves.rodStaffWand; }
    int GetSavePetrification() const { return m_saves.petrification; }
    int GetSaveBreathWeapon() const { return m_saves.breathWeapon; }
    int GetSaveSpell() const { return m_saves.spell; }
    CString GetName() const { return m_strName; }
    CString GetRace() const { return m_strRace; }
    CString GetClassName() const { return m_strClass; }
    CString GetGender() const { return m_strGender; }
    CString GetAlignment() const { return m_strAlignment; }
    int GetClassCount() const { return m_nClassCount; }
    const chargen::ClassFlags& Flags() const { return m_flags; }
    const chargen::RangerSkills& Ranger() const { return m_ranger; }

    // Values received.
    chargen::Scores m_scores{};
    int m_nExceptional = 0;
    CString m_strRace, m_strClass;
    int m_nRace = 0, m_nClassCount = 1, m_nCombination = 0, m_nPicture = 0;
    std::array<int, 3> m_classes{};
    // Values computed.
    CString m_strName, m_strGender = "Male", m_strAlignment;
    int m_nLevel = 1, m_nExperience = 0, m_nBaseAC = 10, m_nAdjustedAC = 10, m_nBaseThac0 = 20;
    int m_nMeleeThac0 = 20, m_nMissileThac0 = 20, m_nDamageBonus = 0, m_nStrengthIndex = 0;
    int m_nHitPoints = 0, m_nHitDiceTotal = 0, m_nBaseMove = 12, m_nStartingGold = 0;
    int m_nAge = 0, m_nHeight = 0, m_nWeight = 0;
    chargen::SavingThrows m_saves;
    chargen::RangerSkills m_ranger;
    chargen::ClassFlags m_flags;
    // RollDefaults has run: the values above belong to the received basis.
    bool m_bDefaultsRolled = false;
    // What RollDefaults gave, to tell the user's own entries from it.
    CString m_strRolledName, m_strRolledGender, m_strRolledAlignment;

    CHelpRegions m_helpRegions = CHelpRegions::InPixels(85);

private:
    enum Display {
        kLevel1,
        kLevel2,
        kLevel3,
        kLevelSep1,
        kLevelSep2,
        kExperience,
        kAge,
        kHeight,
        kWeight,
        kHitPoints,
        kBaseMove,
        kMoney,
        kStr,
        kExc,
        kExcSep,
        kCon,
        kWis,
        kDex,
        kInt,
        kCha,
        kBaseAC,
        kAdjustedAC,
        kDamage,
        kBaseThac0,
        kMeleeThac0,
        kMissileThac0,
        kSaveParalyzation,
        kSaveRod,
        kSavePetrification,
        kSaveBreath,
        kSaveSpell,
        kRangerMove,
        kRangerHide,
        kRangerMovePercent,
        kRangerHidePercent,
        kDisplayCount
    };
    void ShowValue(Display display, int value);
    void FillAlignmentList();
    void RollHitDice();
    void ShowPictures();
    class CPSheet* Sheet() const;

    CDigitButton m_displays[kDisplayCount];
    CDibButton m_racePicture, m_classPicture;
    int m_nFirstShown = 1;
    int m_nGenderIndex = 0;
};
