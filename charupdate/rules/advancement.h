#pragma once
// CAdvancement: what the character data page holds besides its controls,
// and the rules it applies to it. Levels follow from the experience (shared
// among the classes of a demi-human, the whole of it for a human's newest
// class), hit points are rolled level by level and slot by slot, a change
// of Constitution is carried into the levels already rolled, and saving
// throws, THAC0, armour class, Strength and ranger values follow from
// groups, levels, race and scores. The page reads its controls into these
// members, calls the rules and writes the members back.
//
// Every table look-up clamps its index: levels from a file index tables of
// 100 entries, scores index tables of 0 to 25.

#include "chargen/rules/combinations.h"
#include "chargen/rules/first_level_rules.h"
#include "platform/core/cstring.h"
#include "records/char_document.h"

#include <array>
#include <vector>

namespace charupdate {

inline constexpr int kSlots = 4;
inline constexpr int kLevelEntries = 100;
inline constexpr int kTopLevel = 20;
inline constexpr long kMostExperience = 99999999;
inline constexpr long kMostMoney = 999999999;
// A druid at the top of its ranks: the share that asks it to step down, and
// the experience its later levels count from once it did.
inline constexpr long kGrandDruidShare = 3500000;
inline constexpr long kStepDownExperience = 3499999;
inline constexpr int kWornAdjustments = 15;

enum Coin { kPlatinum, kGold, kElectrum, kSilver, kCopper };
inline constexpr int kCoinCount = 5;

// The texts of the lists.
inline constexpr int kMultiClassCount = 15;
extern const char* const kMultiClassTexts[kMultiClassCount];
inline constexpr const char* kNoAvailableClasses = "No Available Classes";
const char* RaceName(int race);
// The class list of a race: the sixteen classes, and the multi-class texts
// for every race but "Human".
std::vector<CString> ClassListFor(const CString& race);
std::vector<CString> RaceList();
std::vector<CString> AlignmentList();
std::vector<CString> GenderList();
// The class code of an exact class name, -1 for none.
int ClassCodeOf(const CString& name);
// The classes a human may take up after the classes `taken` (one of each
// group, and none that an earlier class rules out), in list order; empty
// when none may follow.
std::vector<CString> DualClassesAfter(const chargen::ClassFlags& taken);

// Experience points a class needs for a level (1 to 20; level 1 needs 0).
long ExperienceFor(int classCode, int level);

class CAdvancement {
public:
    CAdvancement();

    // --- what the controls show ---
    CString m_strName = "No Name";
    CString m_strRace, m_strClass, m_strAlignment, m_strGender, m_strDualClass;
    long m_nExperience = 0;
    long m_nAddExperience = 0;
    int m_nAge = 0, m_nHeight = 0, m_nWeight = 0;
    std::array<int, kCoinCount> m_money{};
    // Money left over from the new-character shops (or given to a blank
    // character), in copper pieces: not on the page, kept as the record has it.
    int m_nFundsLeftCopper = 0;
    int m_nHitPoints = 0;
    chargen::Scores m_scores{1, 1, 1, 1, 1, 1};
    int m_nExceptional = 0;
    std::array<int, kSlots> m_levels{};
    int m_nBaseMove = 0, m_nBaseAC = 10, m_nBaseThac0 = 0, m_nAdjustedAC = 0;
    int m_nMeleeThac0 = 0, m_nDamageBonus = 0, m_nMissileThac0 = 0;
    int m_nStrengthGrade = 0;
    chargen::SavingThrows m_saves;
    chargen::RangerSkills m_ranger;

    // --- classes, levels and hit points ---
    int m_nClassCount = 1;
    std::array<int, kSlots> m_classCodes{};
    // The class text names a fifth class: no slot holds it, so the class is invalid.
    bool m_bClassOverrun = false;
    int m_nRace = -1; // -1 until a race is known: race-dependent values keep their values
    int m_bDualClass = 0;
    int m_bNewestAhead = 0, m_nNewestClass = 0;
    int m_bDruidHeld15 = 0, m_bDruidPast15 = 0;
    int m_levelHp[kSlots][kLevelEntries] = {};
    std::array<int, kSlots> m_rolledFrom{}, m_previousLevel{};
    std::array<int, 3> m_rollCounts{};
    int m_nPrevConstitution = 0;

    // --- groups (SetClassFlags) ---
    int m_bWarrior = 0, m_bPriest = 0, m_bRogue = 0, m_bWizard = 0;
    int m_bFighter = 0, m_bPaladin = 0, m_bRanger = 0, m_bCleric = 0, m_bDruid = 0;
    int m_bThief = 0, m_bBard = 0;
    int m_nWarriorLevel = 0, m_nPriestLevel = 0, m_nRogueLevel = 0, m_nWizardLevel = 0;
    int m_nPaladinLevel = 0, m_nRangerLevel = 0, m_nBardLevel = 0, m_nClericLevel = 0;
    int m_nDruidLevel = 0;
    int m_nFirstRogueLevel = 0; // the first rogue level above 0 seen; never changed after

    int m_nSaveAdjustment = 0;
    std::array<int, kWornAdjustments> m_wornAdjustments{};
    // What the page held when it was last shown (the thief page's re-assignment).
    int m_nShownRogueLevel = 100, m_nShownDexterity = 25;

    // --- record ---
    void LoadFromRecord(const CCharRecord& record);
    // What the page writes when hidden, in its order (after Recalculate).
    void StoreToRecord(CCharRecord& record) const;
    // The main view's seven class-group flags.
    CClassGroupFlags GroupFlags() const;

    // --- classes and race ---
    void ParseClass();
    void SetRaceIndex();
    void SetClassFlags();
    // The member part of showing the loaded record: dual class, flags, the
    // druid's flags, then Recalculate.
    void AfterLoad();
    // The classes a human may take up, or "No Available Classes".
    std::vector<CString> DualClassCandidates() const;
    // A human takes up `name`: false when nothing was taken up.
    bool TakeUpDualClass(const CString& name);
    // Height and weight rolled again for race and gender.
    void RerollHeightWeight();

    // --- the whole recomputation; false when a score outside its range stopped it ---
    bool Recalculate();
    void DeriveLevels();
    void RollHitPoints();
    void ApplyConstitutionChange();
    int TakeConstitutionRemainder();
    int GetConstitutionHpBonus(int constitution) const;
    static bool IsHitDieLevel(int level, int classCode);
    bool ScoresInRange() const;
    void DeriveCombatValues();
    void ComputeRangerSkills();
    // Whether exceptional Strength applies; sets it to 1 from 0 when it does,
    // to 0 when it does not.
    bool UpdateExceptionalStrength();
    int TotalHitPoints() const;
    // A total typed over the sum of the levels' entries: the difference goes
    // into slot 1's entry at its level, so the next roll keeps it.
    void SetTypedHitPoints(int total);

    // --- adding experience ---
    // Adds m_nAddExperience; false (nothing changed) when the sum leaves 0 to 99,999,999.
    bool AddExperience();
    bool AsksDruidStepDown() const;
    void AnswerDruidStepDown(bool stepDown);
    // A druid below 16 that had stepped down counts its experience whole again.
    void SettleDruidPast15();
    // The message ids of what each class gained from `oldLevels` to the levels now.
    std::vector<int> NewAbilityMessages(const std::array<int, kSlots>& oldLevels) const;

    // True when neither a wizard class nor a Bard level above 1 keeps spell books.
    bool LosesSpellBooks() const { return !m_bWizard && m_nBardLevel <= 1; }

private:
    int Level(int slot) const;
    int& Entry(int slot, int level);
    int Entry(int slot, int level) const;
    void RollSlot(int slot, int constitutionBonus);
};

} // namespace charupdate
