/*
 * Works out a rogue's thief skills and keeps the discretionary points within the pool.
 * SetCharacter stores the character, ComputeBases turns it into base values, and then Distribute,
 * Restore or Reset fills the current values and sets floors, caps and ranges; in another order
 * they would work from old bases. After that Step moves one skill, and Recount weighs the points
 * above the floors against the pool, closing the ranges through Freeze or widening them through
 * Open.
 */
#include "chargen/rules/thief_skills.h"

#include <algorithm>
#include <numeric>

namespace chargen {

namespace {

constexpr const char* kNames[kThiefSkillCount] = {
    "Pick Pockets",    "Open Locks",   "Find/Remove Traps", "Move Silently",
    "Hide in Shadows", "Detect Noise", "Climb Walls",       "Read Languages"};

// By race (Human, Half-Elf, Gnome, Halfling, Elf, Dwarf), in skill order.
constexpr int kRaceAdjustment[6][kThiefSkillCount] = {
    {0, 0, 0, 0, 0, 0, 0, 0},      {10, 0, 0, 0, 5, 0, 0, 0},  {0, 5, 10, 5, 5, 10, -15, 0},
    {5, 5, 5, 10, 15, 5, -15, -5}, {5, -5, 0, 5, 10, 5, 0, 0}, {0, 10, 15, 0, 0, 0, -10, -5}};

// Dexterity 9 to 19 for the first five skills; everything else is 0.
constexpr int kDexterityAdjustment[11][5] = {
    {-15, -10, -10, -20, -10}, {-10, -5, -10, -15, -5}, {-5, 0, -5, -10, 0}, {0, 0, 0, -5, 0},
    {0, 0, 0, 0, 0},           {0, 0, 0, 0, 0},         {0, 0, 0, 0, 0},     {0, 5, 0, 0, 0},
    {5, 10, 0, 5, 5},          {10, 15, 5, 10, 10},     {15, 20, 10, 15, 15}};

constexpr SkillValues kThiefBase = {20, 10, 5, 20, 10, 15, 70, 0};
constexpr SkillValues kBardBase = {15, 0, 0, 0, 0, 20, 60, 5};

int SkillIndex(int skill) {
    return std::clamp(skill, 0, kThiefSkillCount - 1);
}

} // namespace

const char* ThiefSkillName(int skill) {
    return kNames[SkillIndex(skill)];
}

bool IsBardSkill(int skill) {
    return skill == kPickPockets || skill == kDetectNoise || skill == kClimbWalls ||
           skill == kReadLanguages;
}

int ThiefSkillRaceAdjustment(int race, int skill) {
    return kRaceAdjustment[std::clamp(race, 0, 5)][SkillIndex(skill)];
}

int ThiefSkillDexterityAdjustment(int dexterity, int skill) {
    const int dex = std::clamp(dexterity, 0, 19);
    if (dex < 9 || SkillIndex(skill) > kHideInShadows)
        return 0;
    // Row 0 is Dexterity 9, so 17 reads row 8, where Open Locks gets +10. Scores below 9 have
    // returned above, so the row is never negative.
    return kDexterityAdjustment[dex - 9][SkillIndex(skill)];
}

void ThiefSkillPoints::SetCharacter(int race, int dexterity, bool thief, bool bard) {
    m_race = race;
    m_dexterity = dexterity;
    m_thief = thief;
    // Someone who is both counts as a thief alone, so the pool is 60 and no skill is barred.
    m_bard = bard && !thief;
}

int ThiefSkillPoints::Pool() const {
    return m_thief ? 60 : m_bard ? 20 : 0;
}

int ThiefSkillPoints::Bonus() const {
    return m_thief ? 30 : m_bard ? 20 : 0;
}

void ThiefSkillPoints::ComputeBases() {
    m_base = {};
    if (!m_thief && !m_bard)
        return;
    for (int s = 0; s < kThiefSkillCount; ++s) {
        if (ThiefOnlyOfBard(s))
            continue;
        const auto i = static_cast<std::size_t>(s);
        // A dwarf thief (race 5) with Dexterity 17 gets 10 + 10 + 10 = 30 for Open Locks, and with
        // the thief's bonus of 30 a cap of 60.
        m_base[i] = (m_thief ? kThiefBase[i] : kBardBase[i]) + ThiefSkillRaceAdjustment(m_race, s) +
                    ThiefSkillDexterityAdjustment(m_dexterity, s);
    }
}

void ThiefSkillPoints::SetFloorsAndCaps() {
    for (int s = 0; s < kThiefSkillCount; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const bool none = (!m_thief && !m_bard) || ThiefOnlyOfBard(s);
        m_floor[i] = none ? 0 : m_base[i];
        m_cap[i] = none ? 0 : m_base[i] + Bonus();
        if (none)
            m_current[i] = 0;
    }
}

void ThiefSkillPoints::Distribute() {
    for (int s = 0; s < kThiefSkillCount; ++s) {
        const auto i = static_cast<std::size_t>(s);
        // The four thief-only skills take 5 each, the bard's four 10 from a
        // thief and 5 from a bard: exactly the pool.
        const int increment = !IsBardSkill(s) ? (m_thief ? 5 : 0) : m_thief ? 10 : m_bard ? 5 : 0;
        m_current[i] = m_base[i] + increment;
    }
    SetFloorsAndCaps();
    // Recount finds nothing left and freezes the ranges; Open then widens them to the caps. A
    // click upward is therefore let through by the range and taken back by the next Recount.
    Recount();
    Open();
}

void ThiefSkillPoints::Restore(const SkillValues& current) {
    SetFloorsAndCaps();
    for (std::size_t i = 0; i < m_current.size(); ++i)
        m_current[i] = std::clamp(current[i], m_floor[i], m_cap[i]);
    Recount();
    Open();
}

void ThiefSkillPoints::Reset() {
    m_current = m_base;
    SetFloorsAndCaps();
    m_pointsLeft = Pool();
    Open();
}

bool ThiefSkillPoints::Step(int skill, int delta) {
    if (skill < 0 || skill >= kThiefSkillCount)
        return false;
    const auto i = static_cast<std::size_t>(skill);
    const int moved = std::clamp(m_current[i] + delta, m_range[i].low, m_range[i].high);
    if (moved == m_current[i])
        return false;
    const int before = m_current[i];
    m_current[i] = moved;
    // Recorded before the recount, which takes overspent points back from this skill.
    m_lastChanged = skill;
    Recount();
    return m_current[i] != before;
}

const SkillRange& ThiefSkillPoints::Range(int skill) const {
    return m_range[static_cast<std::size_t>(SkillIndex(skill))];
}

void ThiefSkillPoints::Recount() {
    const int spent = std::accumulate(m_current.begin(), m_current.end(), 0) -
                      std::accumulate(m_floor.begin(), m_floor.end(), 0);
    m_pointsLeft = Pool() - spent;
    // With nothing left, Freeze sets the upper limits to the current values, so no skill can rise
    // further.
    if (m_pointsLeft < 1)
        Freeze();
    if (m_pointsLeft < 0) {
        // More than the pool: the skill that caused it gives the excess back.
        m_current[static_cast<std::size_t>(m_lastChanged)] += m_pointsLeft;
        m_pointsLeft = 0;
        // One point too many gives -1, which lowered the skill by 1 above. The ranges are frozen
        // again because the first Freeze took the value that was too high.
        Freeze();
    }
    // A click down from an empty pool leaves exactly 1, the moment the frozen upper limits give
    // way to the caps.
    if (m_pointsLeft == 1)
        Open();
}

void ThiefSkillPoints::Freeze() {
    for (std::size_t i = 0; i < m_range.size(); ++i)
        m_range[i] = {m_floor[i], m_current[i]};
}

void ThiefSkillPoints::Open() {
    for (std::size_t i = 0; i < m_range.size(); ++i)
        m_range[i] = {m_floor[i], m_cap[i]};
}

} // namespace chargen
