#pragma once
// CThiefSkillTraining: the update sheet's thief skills page without its
// windows. A thief or bard who gained a level spends the new training
// points on the skills: each skill starts from its initial score (class,
// race and Dexterity), may not drop below its floor (what earlier levels
// fixed) nor rise above its maximum (the floor plus what this visit
// allows), and the points left are the level's whole total less what the
// adjusted scores spend above the initial ones. The page shows the model
// and hands it each arrow click; showing reads the record, hiding writes it.

#include "chargen/rules/thief_skills.h"

#include <array>

class CCharRecord;

namespace charupdate {

using chargen::SkillRange;
using chargen::SkillValues;

class CThiefSkillTraining {
public:
    static constexpr int kMostSkill = 170; // an arrow never raises a skill above it
    static constexpr int kEmpty = 9999;    // a display that shows nothing

    // Written by the sheet before each showing.
    int m_nDexterity = 0;
    int m_nRace = 0;
    int m_bThief = 0;
    int m_bBard = 0;
    int m_nLevel = 0;         // the rogue level now (L)
    int m_nStartingLevel = 0; // the rogue level before this update (S)
    int m_bReassign = 0;      // set by the sheet; cleared when the page is hidden

    // Showing: reads the record and works out initial scores, floors,
    // maxima, points and ranges. True when the user must be told to
    // re-assign the points (every skill then starts again from its initial score).
    bool Show(const CCharRecord& record);
    // Hiding: the adjusted scores, the initial scores and the floors into the record.
    void Hide(CCharRecord& record);
    // An arrow moved skill `skill` to `value`: it is recorded as the skill
    // changed last, then the points are recounted.
    void SetAdjusted(int skill, int value);
    void RecountPoints();

    bool IsThief() const { return m_bThief != 0; }
    // A bard that is no thief: four skills only.
    bool IsBardOnly() const { return m_bBard != 0 && m_bThief == 0; }
    // Whether the page shows and moves `skill` at all.
    bool HasSkill(int skill) const;
    // Arrows hidden because this visit brings no new points (the page
    // shows them again by class).
    bool NoNewPoints() const { return m_bNoNewPoints; }

    const SkillValues& Initial() const { return m_initial; }
    const SkillValues& Adjusted() const { return m_adjusted; }
    const SkillValues& Floors() const { return m_floors; }
    const SkillValues& Maxima() const { return m_maxima; }
    const SkillRange& Range(int skill) const;
    int PointsLeft() const { return m_nPointsLeft; }
    int Allowance() const { return m_nAllowance; }
    int LastChanged() const { return m_nLastChanged; } // 0 none, else skill + 1
    // What a display shows for the initial or adjusted score of `skill`.
    int InitialShown(int skill) const;
    int AdjustedShown(int skill) const;

private:
    void ComputeAllowance(bool reassign);
    void ComputeInitialScores();
    void OpenArrowRanges();
    void LockArrowRanges();
    void CapArrowRanges();
    bool ReassignDue() const;
    int Race() const;

    SkillValues m_initial{}, m_adjusted{}, m_floors{}, m_maxima{};
    std::array<SkillRange, chargen::kThiefSkillCount> m_ranges{};
    int m_nPointsLeft = 0;
    int m_nAllowance = 0;
    int m_nLastChanged = 0;
    bool m_bNoNewPoints = false;
    int m_bLeftOnce = 0;
    int m_nLevelWhenLeft = 0;
};

} // namespace charupdate
