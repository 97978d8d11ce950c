/*
 * Keeps the scores, floors, maxima, arrow ranges and points left of a rogue's skills in step while
 * points are spent. Show builds them from the record and the level fields, SetAdjusted changes one
 * score and recounts, and Hide writes the result back. Floors and a few flags outlive a Hide, so a
 * second showing may differ from the first. The ranges follow from the other arrays and are
 * rewritten whole, by opening, locking and then capping them.
 */
#include "charupdate/rules/thief_training.h"

#include "chargen/rules/thief_skill_record.h"
#include "records/char_record.h"

#include <algorithm>
#include <numeric>

namespace charupdate {

using namespace chargen;

namespace {

constexpr SkillValues kThiefInitial = {20, 10, 5, 20, 10, 15, 70, 0};
constexpr SkillValues kBardInitial = {15, 0, 0, 0, 0, 20, 60, 5};

// An all-zero set stands for one not filled in yet; Show tests the recorded scores and the floors
// this way.
bool AllZero(const SkillValues& values) {
    return std::all_of(values.begin(), values.end(), [](int v) { return v == 0; });
}

} // namespace

int CThiefSkillTraining::Race() const {
    // A race the tables do not know reads as Human.
    return m_nRace >= 0 && m_nRace <= 5 ? m_nRace : 0;
}

// The thief flag wins: with both flags set, every skill counts.
bool CThiefSkillTraining::HasSkill(int skill) const {
    if (IsThief())
        return true;
    return m_bBard != 0 && IsBardSkill(skill);
}

const SkillRange& CThiefSkillTraining::Range(int skill) const {
    return m_ranges[static_cast<std::size_t>(std::clamp(skill, 0, kThiefSkillCount - 1))];
}

int CThiefSkillTraining::InitialShown(int skill) const {
    if (IsBardOnly() && !IsBardSkill(skill))
        return kEmpty;
    return m_initial[static_cast<std::size_t>(skill)];
}

int CThiefSkillTraining::AdjustedShown(int skill) const {
    if (IsBardOnly() && !IsBardSkill(skill))
        return kEmpty;
    return m_adjusted[static_cast<std::size_t>(skill)];
}

// A lowered level, say 5 before and 4 now, counts only until the page has been hidden once;
// m_bReassign counts at any showing.
bool CThiefSkillTraining::ReassignDue() const {
    return m_bReassign != 0 || (!m_bLeftOnce && m_nStartingLevel > m_nLevel);
}

void CThiefSkillTraining::ComputeAllowance(bool reassign) {
    const int L = m_nLevel, S = m_nStartingLevel;
    if (L == 1)
        m_nAllowance = 30;
    else if (L == S || L < 1)
        m_nAllowance = 0;
    else
        m_nAllowance = 15 * (L - S);
    m_bNoNewPoints = m_nAllowance == 0;
    // A negative value means the level went down. With S = 5 and L = 3 the first showing
    // re-assigns and gets 15, which Show multiplies by L + 1 to 60. Once the page was left at
    // level 3, a plain showing does not multiply, so the factor is put in here and the span is
    // again 60.
    if (m_nAllowance < 0)
        m_nAllowance = m_nLevelWhenLeft == L ? 15 * (L + 1) : 15;
    // Only the Dexterity went down: the points are re-assigned as after a
    // lower level, or the reset points could never be spent again.
    if (reassign && m_nAllowance == 0 && L > 1) {
        // Show multiplies this by L + 1 as well: at L = S = 4 a skill may rise 75 above its floor.
        m_nAllowance = 15;
        m_bNoNewPoints = false;
    }
}

void CThiefSkillTraining::ComputeInitialScores() {
    const int race = Race();
    const int dexterity = std::clamp(m_nDexterity, 0, 25);
    for (int s = 0; s < kThiefSkillCount; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const int adjustment =
            ThiefSkillRaceAdjustment(race, s) + ThiefSkillDexterityAdjustment(dexterity, s);
        // Tested before the bard flag, so a character with both gets the thief's base scores.
        if (IsThief())
            m_initial[i] = kThiefInitial[i] + adjustment;
        else if (m_bBard && IsBardSkill(s))
            m_initial[i] = kBardInitial[i] + adjustment;
        // A bard's other four keep their earlier values; neither class computes nothing.
    }
}

bool CThiefSkillTraining::Show(const CCharRecord& record) {
    const bool reassign = ReassignDue();
    // A showing is no change of a skill: an excess found now comes off nothing.
    m_nLastChanged = 0;
    ComputeAllowance(reassign);
    ComputeInitialScores();

    m_adjusted = RecordedThiefSkills(record);
    if (AllZero(m_adjusted))
        m_adjusted = m_initial;
    auto clearBardOnly = [this](SkillValues& values) {
        if (!IsBardOnly())
            return;
        for (int s = 0; s < kThiefSkillCount; ++s)
            if (!IsBardSkill(s))
                values[static_cast<std::size_t>(s)] = 0;
    };
    clearBardOnly(m_adjusted);

    if (reassign) {
        m_floors = m_initial;
        m_adjusted = m_initial;
    }
    // Follows the re-assign copy, so that a fresh start counts as nothing spent. Only the points
    // matter here; the ranges it sets are rebuilt below, once floors and maxima are known.
    RecountPoints();

    // Floors already worked out by an earlier showing are kept, so points spent since then can
    // still be taken back.
    if (AllZero(m_floors)) {
        if (m_nLevel > m_nStartingLevel) {
            m_floors = m_adjusted;
        } else {
            // With no new points the recorded floors are not read; the floors, still zero, then
            // become the adjusted scores below and no skill can be lowered.
            if (!m_bNoNewPoints)
                std::copy(std::begin(record.m_thiefSkillFloors),
                          std::end(record.m_thiefSkillFloors), m_floors.begin());
            // A floor above its score would turn the arrow range upside down: floor 35 with score
            // 30 becomes 30.
            for (std::size_t i = 0; i < m_floors.size(); ++i)
                m_floors[i] = std::min(m_floors[i], m_adjusted[i]);
            if (AllZero(m_floors))
                m_floors = m_adjusted;
        }
    }
    const int span = reassign ? (m_nLevel + 1) * m_nAllowance : m_nAllowance;
    for (std::size_t i = 0; i < m_maxima.size(); ++i)
        m_maxima[i] = m_floors[i] + span;
    // Needed again because a re-assign copied m_initial, where a bard's other four skills may hold
    // earlier values.
    clearBardOnly(m_adjusted);
    clearBardOnly(m_floors);

    OpenArrowRanges();
    // Nothing left to spend: the arrows stay shut until a skill is lowered.
    if (m_nPointsLeft <= 0)
        LockArrowRanges();
    CapArrowRanges();
    return reassign;
}

void CThiefSkillTraining::Hide(CCharRecord& record) {
    m_bReassign = 0;
    m_bLeftOnce = 1;
    // ComputeAllowance compares this with the level at the next showing.
    m_nLevelWhenLeft = m_nLevel;
    StoreThiefSkills(record, m_adjusted);
    StoreBaseThiefSkills(record, m_initial);
    std::copy(m_floors.begin(), m_floors.end(), std::begin(record.m_thiefSkillFloors));
}

void CThiefSkillTraining::SetAdjusted(int skill, int value) {
    if (skill < 0 || skill >= kThiefSkillCount)
        return;
    m_adjusted[static_cast<std::size_t>(skill)] = value;
    // Set before the recount, which takes any excess off this skill. The + 1 leaves 0 free to mean
    // none.
    m_nLastChanged = skill + 1;
    RecountPoints();
}

void CThiefSkillTraining::RecountPoints() {
    const int spent = std::accumulate(m_adjusted.begin(), m_adjusted.end(), 0) -
                      std::accumulate(m_initial.begin(), m_initial.end(), 0);
    // At level 3 a thief has 30 * 4 = 120 points in all and a bard 15 * 3 + 5 = 50.
    if (IsThief())
        m_nPointsLeft = 30 * (m_nLevel + 1) - spent;
    else if (m_bBard)
        m_nPointsLeft = 15 * m_nLevel + 5 - spent;
    if (m_nPointsLeft <= 0)
        LockArrowRanges();
    if (m_nPointsLeft < 0) {
        // The skill just raised gives the excess back, never below its floor.
        if (m_nLastChanged > 0) {
            // With 3 points overspent, a skill just raised to 45 goes back to 42, or to its floor
            // if that is higher.
            const auto i = static_cast<std::size_t>(m_nLastChanged - 1);
            m_adjusted[i] = std::max(m_adjusted[i] + m_nPointsLeft, m_floors[i]);
        }
        m_nPointsLeft = 0;
        // Locked a second time because the score may just have come down, and the upper end must
        // follow it.
        LockArrowRanges();
    }
    // Ranges locked at 0 points open up to the maxima again when lowering a skill frees the first
    // point.
    if (m_nPointsLeft == 1)
        OpenArrowRanges();
    CapArrowRanges();
}

void CThiefSkillTraining::OpenArrowRanges() {
    for (std::size_t i = 0; i < m_ranges.size(); ++i)
        m_ranges[i] = {m_floors[i], m_maxima[i]};
}

void CThiefSkillTraining::LockArrowRanges() {
    // With the current score as upper end a skill can still be lowered to its floor but not
    // raised.
    for (std::size_t i = 0; i < m_ranges.size(); ++i)
        m_ranges[i] = {m_floors[i], m_adjusted[i]};
}

// Runs after opening or locking, since both rewrite the upper end: a score of 180 locked at 180 is
// brought to 170 here.
void CThiefSkillTraining::CapArrowRanges() {
    for (std::size_t i = 0; i < m_ranges.size(); ++i)
        if (m_adjusted[i] > kMostSkill)
            m_ranges[i] = {m_floors[i], kMostSkill};
}

} // namespace charupdate
